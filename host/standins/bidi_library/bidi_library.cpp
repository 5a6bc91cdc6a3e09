// Stands in for the maker's bidirectional library, and plays one printer. Without settings the printer is a VQ-C420
// with a duplex unit, a hard disk, the multipurpose tray and tray 1 with A4 plain paper, 256 MB, and consumables that
// are well on the way down.
//
// These environment variables steer it:
//   VQUI_BIDI_MODEL      the model in the device id ("VQ-C420"), which may be empty
//   VQUI_BIDI_FAMILY     the status reply's family byte, in hexadecimal ("92"; "81" is the other layout)
//   VQUI_BIDI_EQUIPMENT  what is fitted, from: duplex disk tray2 tray3 mailbox network card ("duplex disk")
//   VQUI_BIDI_MEMORY     megabytes (256)
//   VQUI_BIDI_LEVELS     eight levels, toner then photoconductor ("80 60 40 20 90 75 50 25")
//   VQUI_BIDI_REPLY      spoils the status reply: "cut", "mutated"
//   VQUI_BIDI_ANSWER     spoils the status request's answer: "short"; "parts" answers SNMP in parts
//   VQUI_BIDI_CHANNELS   the channel list: type:flags pairs ("0x10010002:7 4:7")
//   VQUI_BIDI_FAILS      the names of the exports that fail
// and it leaves these behind:
//   VQUI_BIDI_OPEN       how many channels are open
//   VQUI_BIDI_SENT       every message sent, in hexadecimal, one a line
//   VQUI_BIDI_STARTED    how many XBInitialize calls have no XBRelease yet

#include "printer/bidi_library.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

std::string Setting(const char* name, const char* fallback = "") {
  char value[512]{};
  SetLastError(ERROR_SUCCESS);
  // A variable that is set but empty stands for an empty value, not for the default.
  if (!GetEnvironmentVariableA(name, value, sizeof value) && GetLastError() == ERROR_ENVVAR_NOT_FOUND) return fallback;
  return value;
}

long Number(const std::string& text, int base = 10) { return std::strtol(text.c_str(), nullptr, base); }

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in{text};
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

bool Has(const std::string& list, const std::string& word) {
  for (const auto& entry : Words(list))
    if (entry == word) return true;
  return false;
}

bool Fails(const char* name) { return Has(Setting("VQUI_BIDI_FAILS"), name); }

void Count(const char* name, int step) {
  SetEnvironmentVariableA(name, std::to_string(Number(Setting(name, "0")) + step).c_str());
}

std::string Hex(const Bytes& bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (const BYTE byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 15]};
  return text;
}

int Answer(const Bytes& answer, void* buffer, DWORD* size) {
  const DWORD room = *size;
  *size = static_cast<DWORD>(answer.size());
  if (!buffer || room < answer.size()) return kBidiBufferTooSmall;
  std::memcpy(buffer, answer.data(), answer.size());
  return 0;
}

bool Fitted(const char* unit) { return Has(Setting("VQUI_BIDI_EQUIPMENT", "duplex disk"), unit); }

std::vector<BYTE> Levels() {
  std::vector<BYTE> levels;
  for (const auto& word : Words(Setting("VQUI_BIDI_LEVELS", "80 60 40 20 90 75 50 25")))
    levels.push_back(static_cast<BYTE>(Number(word)));
  levels.resize(8, 0xFF);
  return levels;
}

void PutWord(Bytes& bytes, size_t at, WORD value) {
  bytes[at] = static_cast<BYTE>(value >> 8);
  bytes[at + 1] = static_cast<BYTE>(value);
}

// The printer's own codes for A4 and plain paper.
constexpr BYTE kA4 = 1, kPlain = 1;

Bytes StatusReply() {
  const auto family = static_cast<BYTE>(Number(Setting("VQUI_BIDI_FAMILY", "92"), 16));
  const bool layoutA = family == 0x81;
  const size_t base = layoutA ? 21 : 28;
  Bytes reply(layoutA ? 50 : 73);
  reply[0] = family;
  PutWord(reply, 2, 0x0102);
  PutWord(reply, 4, static_cast<WORD>(Number(Setting("VQUI_BIDI_MEMORY", "256"))));
  const std::vector<BYTE> levels = Levels();
  for (size_t k = 0; k < 4; ++k) {
    reply[(layoutA ? 10 : 16) + k] = levels[k];
    reply[(layoutA ? 16 : 23) + k] = levels[4 + k];
  }
  if (layoutA) {
    PutWord(reply, 8, 0x0040);
    PutWord(reply, 6, 0x0007);
  } else {
    PutWord(reply, 12, 0x0000);
    PutWord(reply, 14, 0x1010);  // Bits 4 and 12.
    reply[6] = 0x82;
    PutWord(reply, 9, 0x0007);
  }
  const bool trays[5] = {true, true, Fitted("tray2"), Fitted("tray3"), false};
  for (size_t k = 0; k < 5; ++k) {
    reply[base + 4 * k] = trays[k] ? 1 : 0;
    reply[base + 4 * k + 1] = trays[k] ? kA4 : 0;
    reply[base + 4 * k + 2] = trays[k] ? kPlain : 0;
  }
  reply[base + 27] =
      static_cast<BYTE>((Fitted("duplex") ? 0x10 : 0) | (Fitted("disk") ? 0x20 : 0) | (Fitted("mailbox") ? 0x80 : 0));
  reply[base + 28] = static_cast<BYTE>((Fitted("network") ? 0x40 : 0) | (Fitted("card") ? 0x80 : 0));
  if (!layoutA) {
    reply[71] = 0x03;  // The flags of the first two trays are given: the first is set.
    reply[72] = 0x01;
  }
  std::string text = "@VQ STATUS REPLY:" + Hex(reply);
  const std::string spoil = Setting("VQUI_BIDI_REPLY");
  if (spoil == "cut") text.resize(17 + 2 * 20);
  if (spoil == "mutated") text[17 + 2 * (base + 27)] = 'G';
  return Bytes(text.begin(), text.end());
}

// The status record behind a request's header.
Bytes StatusRecord() {
  Bytes block(sizeof(StatusBlock));
  auto& record = *reinterpret_cast<StatusBlock*>(block.data());
  const std::vector<BYTE> levels = Levels();
  record.toner0 = levels[0];
  record.toner1 = levels[1];
  record.toner2 = levels[2];
  record.toner3 = levels[3];
  record.photoconductor4 = levels[4];
  record.photoconductor5 = levels[5];
  record.photoconductor6 = levels[6];
  record.photoconductor7 = levels[7];
  record.statusFlags = 0x0060;
  record.validMark = StatusBlock::kValid;
  record.word1 = 0x0102;
  record.word2 = 7;
  return block;
}

std::map<int, Bytes> answers;
int nextChannel = 1;

Bytes AnswerTo(const BYTE* message, DWORD size) {
  const std::string spoil = Setting("VQUI_BIDI_ANSWER");
  const Bytes record = StatusRecord();
  Bytes answer;
  if (size > 0 && message[0] == 0x1B) {
    answer.assign(kJobLanguageHeader, ' ');
  } else if (spoil == "parts" && size >= 3) {
    const size_t part = message[size - 3];
    answer.assign(part == 1 ? kFirstSnmpPartHeader : kLaterSnmpPartHeader, 0x30);
    const size_t from = std::min<size_t>(record.size(), 251 * (part - 1));
    const size_t to = std::min<size_t>(record.size(), from + 251);
    answer.insert(answer.end(), record.begin() + static_cast<ptrdiff_t>(from),
                  record.begin() + static_cast<ptrdiff_t>(to));
    return answer;
  } else {
    answer.assign(kSnmpHeader, 0x30);
  }
  answer.insert(answer.end(), record.begin(), record.end());
  if (spoil == "short") answer.resize(kLeastStatusRecord);
  return answer;
}

}  // namespace

extern "C" {
XBInitializeFunction XBInitialize;
XBReleaseFunction XBRelease;
XBGetDeviceIDFunction XBGetDeviceID;
XBGetAvailableChannelFunction XBGetAvailableChannel;
XBOpenChannelFunction XBOpenChannel;
XBSendFunction XBSend;
XBReceiveFunction XBReceive;
XBGetStatusFunction XBGetStatus;
XBCloseChannelFunction XBCloseChannel;
}

int WINAPI XBInitialize() {
  if (Fails(__func__)) return Number(Setting("VQUI_BIDI_INIT_RESULT", "-1"));
  Count("VQUI_BIDI_STARTED", 1);
  return 0;
}

int WINAPI XBRelease() {
  Count("VQUI_BIDI_STARTED", -1);
  return 0;
}

int WINAPI XBGetDeviceID(DWORD addressing, const char* printer, void* buffer, DWORD* size) {
  if (Fails(__func__) || addressing != kBidiByPrinterName || !printer || !size) return -1;
  const std::string id =
      "MFG:VORLAQ;CMD:VJL,VQPL;MDL:" + Setting("VQUI_BIDI_MODEL", "VQ-C420") + ";CLS:PRINTER;DES:VORLAQ page printer;";
  return Answer(Bytes(id.begin(), id.end() + 1), buffer, size);
}

int WINAPI XBGetAvailableChannel(DWORD addressing, const char* printer, void* buffer, DWORD* size) {
  if (Fails(__func__) || addressing != kBidiByPrinterName || !printer || !size) return -1;
  Bytes list;
  for (const auto& pair : Words(Setting("VQUI_BIDI_CHANNELS", "0x10010002:7 4:7"))) {
    const BidiChannelEntry entry{static_cast<DWORD>(std::strtoul(pair.c_str(), nullptr, 0)),
                                 static_cast<WORD>(Number(pair.substr(pair.find(':') + 1), 0)), 0};
    const auto* bytes = reinterpret_cast<const BYTE*>(&entry);
    list.insert(list.end(), bytes, bytes + sizeof entry);
  }
  return Answer(list, buffer, size);
}

int WINAPI XBOpenChannel(DWORD addressing, const char* printer, DWORD /*type*/) {
  if (Fails(__func__) || addressing != kBidiByPrinterName || !printer) return -1;
  Count("VQUI_BIDI_OPEN", 1);
  answers[nextChannel] = {};
  return nextChannel++;
}

int WINAPI XBSend(int channel, const void* message, DWORD size) {
  if (Fails(__func__) || !answers.contains(channel) || !message) return -1;
  const auto* bytes = static_cast<const BYTE*>(message);
  SetEnvironmentVariableA("VQUI_BIDI_SENT",
                          (Setting("VQUI_BIDI_SENT") + Hex(Bytes(bytes, bytes + size)) + '\n').c_str());
  answers[channel] = AnswerTo(bytes, size);
  return 0;
}

int WINAPI XBReceive(int channel, void* buffer, DWORD* size, DWORD /*timeoutMs*/) {
  if (Fails(__func__) || !answers.contains(channel) || !size) return -1;
  return Answer(answers[channel], buffer, size);
}

int WINAPI XBGetStatus(int channel, void* buffer, DWORD* size) {
  if (Fails(__func__) || !answers.contains(channel) || !size) return -1;
  return Answer(StatusReply(), buffer, size);
}

int WINAPI XBCloseChannel(int channel) {
  if (!answers.erase(channel)) return -1;
  Count("VQUI_BIDI_OPEN", -1);
  return 0;
}
