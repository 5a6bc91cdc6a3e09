#include "printer/bidi_status.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr size_t kFirstDigit = 17;

// Layout A.
constexpr size_t kDeviceInfoBaseA = 21;
constexpr size_t kTonerA = 10;
constexpr size_t kPhotoconductorA = 16;
constexpr size_t kFlagsA = 8;
constexpr size_t kWord2A = 6;
// Layout B.
constexpr size_t kDeviceInfoBaseB = 28;
constexpr size_t kTonerB = 16;
constexpr size_t kPhotoconductorB = 23;
constexpr size_t kFlagsB = 12;
constexpr size_t kWord2MarkB = 6;
constexpr BYTE kWord2Mark = 0x82;
constexpr size_t kWord2B = 7;
// Both.
constexpr size_t kWord1 = 2;
constexpr size_t kTrayFlagMask = 71;
constexpr size_t kTrayFlagValues = 72;
// Each tray's presence, size and media, in a block of its own.
constexpr size_t kTrayBytes = 4;

std::optional<BYTE> HexDigit(BYTE digit) noexcept {
  if (digit >= '0' && digit <= '9') return static_cast<BYTE>(digit - '0');
  if (digit >= 'A' && digit <= 'F') return static_cast<BYTE>(digit - 'A' + 10);
  if (digit >= 'a' && digit <= 'f') return static_cast<BYTE>(digit - 'a' + 10);
  return std::nullopt;
}

bool IsLayoutB(BYTE family) noexcept {
  return family == kFamilyLayoutB || family == kFamilyLayoutBTrays || family == kFamilyLayoutBTrays2;
}

// Reads four levels, one byte each, widened.
bool ReadLevels(const HexReply& reply, size_t first, std::array<WORD, 4>& levels) {
  for (size_t index = 0; index < levels.size(); ++index) {
    const auto level = reply.Byte(first + index);
    if (!level) return false;
    levels[index] = *level;
  }
  return true;
}

// BER, as SNMP speaks it.
void AppendLength(Bytes& out, size_t length) {
  if (length < 0x80) {
    out.push_back(static_cast<BYTE>(length));
  } else if (length <= 0xFF) {
    out.insert(out.end(), {0x81, static_cast<BYTE>(length)});
  } else {
    out.insert(out.end(), {0x82, static_cast<BYTE>(length >> 8), static_cast<BYTE>(length)});
  }
}

Bytes Tagged(BYTE tag, const Bytes& content) {
  Bytes out{tag};
  AppendLength(out, content.size());
  out.insert(out.end(), content.begin(), content.end());
  return out;
}

Bytes Joined(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

void AppendSubIdentifier(Bytes& out, DWORD value) {
  BYTE groups[5]{};
  int count = 0;
  do {
    groups[count++] = static_cast<BYTE>(value & 0x7F);
    value >>= 7;
  } while (value);
  while (count > 1) out.push_back(static_cast<BYTE>(groups[--count] | 0x80));
  out.push_back(groups[0]);
}

constexpr BYTE kInteger = 0x02, kOctetString = 0x04, kNull = 0x05, kObjectId = 0x06, kSequence = 0x30;
constexpr BYTE kGetRequest = 0xA0;
constexpr Bytes::value_type kOidStart[] = {0x2B, 6, 1, 4, 1};  // 1.3.6.1.4.1
constexpr DWORD kOidTail[] = {1, 2, 2, 40, 1, 1, 2, 4, 8, 0, 1};

Bytes Integer(BYTE value) { return {kInteger, 1, value}; }

int MinuteCount(const SYSTEMTIME& time) noexcept { return (time.wDay * 24 + time.wHour) * 60 + time.wMinute; }

}  // namespace

std::optional<BYTE> HexReply::Byte(size_t index) const noexcept {
  const size_t at = kFirstDigit + 2 * index;
  if (at + 1 >= text_.size()) return std::nullopt;
  const auto high = HexDigit(text_[at]);
  const auto low = HexDigit(text_[at + 1]);
  if (!high || !low) return std::nullopt;
  return static_cast<BYTE>(*high << 4 | *low);
}

std::optional<WORD> HexReply::Word(size_t index) const noexcept {
  const auto high = Byte(index);
  const auto low = Byte(index + 1);
  if (!high || !low) return std::nullopt;
  return static_cast<WORD>(*high << 8 | *low);
}

std::optional<DWORD> HexReply::Dword(size_t index) const noexcept {
  const auto high = Word(index);
  const auto low = Word(index + 2);
  if (!high || !low) return std::nullopt;
  return static_cast<DWORD>(*high) << 16 | *low;
}

std::optional<size_t> DeviceInfoBase(BYTE family) noexcept {
  if (family == kFamilyLayoutA) return kDeviceInfoBaseA;
  if (IsLayoutB(family)) return kDeviceInfoBaseB;
  return std::nullopt;
}

std::optional<std::array<TrayReport, kReportedTrays>> ReadTrays(const HexReply& reply, size_t base) {
  const auto family = reply.Byte(0);
  if (!family) return std::nullopt;
  std::optional<BYTE> mask = 0, values = 0;
  const bool flagged = *family == kFamilyLayoutBTrays || *family == kFamilyLayoutBTrays2;
  if (flagged) {
    mask = reply.Byte(kTrayFlagMask);
    values = reply.Byte(kTrayFlagValues);
    if (!mask || !values) return std::nullopt;
  }
  std::array<TrayReport, kReportedTrays> trays;
  for (size_t k = 0; k < kReportedTrays; ++k) {
    const size_t at = base + kTrayBytes * k;
    const auto presence = reply.Byte(at);
    const auto size = reply.Byte(at + 1);
    const auto media = reply.Byte(at + 2);
    if (!presence || !size || !media) return std::nullopt;
    TrayReport& tray = trays[k];
    tray.source = kTraySources[k];
    tray.present = *presence != 0 && *presence != 0xFF;
    tray.sizeCode = *size;
    tray.mediaCode = *media;
    const BYTE bit = static_cast<BYTE>(1 << k);
    tray.flag = flagged && (*mask & bit) ? static_cast<BYTE>((*values & bit) ? 1 : 0) : TrayReport::kNoFlag;
  }
  return trays;
}

WORD RemapStatusFlags(DWORD flags) noexcept {
  const auto has = [flags](int bit) { return (flags >> bit & 1) != 0; };
  WORD result = 0;
  if (has(4) && has(5)) {
    result |= 0x00E0;
  } else if (has(4)) {
    result |= 0x0060;
  } else if (has(5)) {
    result |= 0x0080;
  }
  constexpr std::pair<int, WORD> kSingles[] = {{6, 0x0100},  {7, 0x0200},  {12, 0x0001}, {14, 0x0400},
                                               {15, 0x0800}, {16, 0x1000}, {17, 0x2000}, {0, 0x0008}};
  for (const auto& [bit, mark] : kSingles)
    if (has(bit)) result |= mark;
  return result;
}

ConsumableStatusRecord UnknownConsumables() noexcept {
  ConsumableStatusRecord record{};
  GetLocalTime(&record.queried);
  record.toner.fill(ConsumableStatusRecord::kUnknownLevel);
  record.photoconductor.fill(ConsumableStatusRecord::kUnknownLevel);
  return record;
}

bool DecodeReplyConsumables(ByteView reply, ConsumableStatusRecord& record) {
  record = UnknownConsumables();
  const HexReply hex{reply};
  const auto family = hex.Byte(0);
  if (!family) return false;
  const bool layoutA = *family == kFamilyLayoutA;
  if (!layoutA && !IsLayoutB(*family)) return true;

  ConsumableStatusRecord decoded = record;
  if (!ReadLevels(hex, layoutA ? kTonerA : kTonerB, decoded.toner) ||
      !ReadLevels(hex, layoutA ? kPhotoconductorA : kPhotoconductorB, decoded.photoconductor))
    return false;
  const auto word1 = hex.Word(kWord1);
  if (!word1) return false;
  decoded.word1 = *word1;
  if (layoutA) {
    const auto flags = hex.Word(kFlagsA);
    const auto word2 = hex.Word(kWord2A);
    if (!flags || !word2) return false;
    decoded.statusFlags = *flags;
    decoded.word2 = *word2;
  } else {
    const auto flags = hex.Dword(kFlagsB);
    const auto mark = hex.Byte(kWord2MarkB);
    if (!flags || !mark) return false;
    decoded.statusFlags = RemapStatusFlags(*flags);
    if (*mark == kWord2Mark) {
      const auto word2 = hex.Dword(kWord2B);
      if (!word2) return false;
      decoded.word2 = LOWORD(*word2);
    }
  }
  record = decoded;
  return true;
}

void DecodeStatusBlock(const StatusBlock& block, ConsumableStatusRecord& record) noexcept {
  record = UnknownConsumables();
  record.statusFlags = record.word1 = record.word2 = 0;
  if (block.validMark != StatusBlock::kValid) return;
  record.toner = {block.toner0, block.toner1, block.toner2, block.toner3};
  record.photoconductor = {block.photoconductor4, block.photoconductor5, block.photoconductor6, block.photoconductor7};
  record.statusFlags = block.statusFlags;
  record.word1 = block.word1;
  record.word2 = block.word2;
}

StatusBlock StatusBlockFrom(ByteView record) noexcept {
  StatusBlock block{};
  std::memcpy(&block, record.data(), std::min(record.size(), sizeof block));
  return block;
}

Bytes BidiStatusRequest(DWORD channelType, const StatusRequestSettings& settings, BYTE part) {
  if (channelType == kChannelJobLanguage) {
    constexpr std::string_view kInquiry = "\x1B\x01@VJL INQUIRE TOTALSTATUS\n";
    return Bytes(kInquiry.begin(), kInquiry.end());
  }
  Bytes oid(std::begin(kOidStart), std::end(kOidStart));
  AppendSubIdentifier(oid, settings.enterprise);
  for (const DWORD sub : kOidTail) AppendSubIdentifier(oid, sub);
  oid.push_back(part);
  const Bytes binding = Tagged(kSequence, Joined({Tagged(kObjectId, oid), Bytes{kNull, 0}}));
  const Bytes pdu = Tagged(kGetRequest, Joined({Integer(1), Integer(0), Integer(0), Tagged(kSequence, binding)}));
  const Bytes community(settings.community.begin(), settings.community.end());
  return Tagged(kSequence, Joined({Integer(0), Tagged(kOctetString, community), pdu}));
}

bool IsStatusRefreshDue(const std::optional<ConsumableStatusRecord>& record, const SYSTEMTIME& now,
                        DWORD intervalHours) noexcept {
  if (!record) return true;
  const SYSTEMTIME& then = record->queried;
  if (then.wYear != now.wYear || then.wMonth != now.wMonth) return true;
  return MinuteCount(then) + 60 * static_cast<long long>(intervalHours) <= MinuteCount(now);
}
