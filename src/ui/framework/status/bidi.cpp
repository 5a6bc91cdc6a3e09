#include "ui/framework/status/bidi.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "base/handles.h"
#include "base/text.h"
#include "core/model_names.h"
#include "printer/model_info.h"
#include "storage/locator.h"
#include "ui/framework/ids/string_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/managers/xbapi_dll.h"
#include "ui/framework/status/message_dialog.h"

namespace DDI {
namespace {

using UIProc::CUIProcMgr;
using UIProc::CXbapiDll;
using UIProc::MessageMode;
using UIProc::UIProcFlags;

constexpr UINT IDS_BIDI_FAILED = 7005;
constexpr UINT IDS_STATUS_FAILED = 7017;

// Bits of the model's status-query options.
constexpr DWORD kQueryUsbMemoryAsStatus = 0x08;
constexpr DWORD kQuerySnmpInParts = 0x40;

constexpr int kFamilyUsbMemory = 2;
constexpr int kFamilyStatus = 3;
constexpr DWORD kFamily2Channels[] = {kChannelUsbMemory, kChannelSnmp};
constexpr DWORD kFamily3Channels[] = {kChannelJobLanguage, kChannelSnmp, kChannelStatus};

constexpr std::string_view kModelField = "MDL:";
constexpr auto kCommunityKey = L"SNMPReadCommunity";
constexpr auto kEnterpriseKey = L"SNMPEnterprise";
constexpr std::wstring_view kDefaultCommunity = L"tovask";
constexpr DWORD kDefaultEnterprise = 32473;

constexpr size_t kMaxSnmpParts = 9;
constexpr size_t kSnmpPartRecord = 251;
constexpr size_t kJoinedSnmpRoom = 2259;

constexpr DWORD kDefaultTimeoutMs = 5000;
constexpr DWORD kLongestTimeoutSeconds = 60;
constexpr WORD kHighestLevel = 100;

// Items and marks that the device information names.
constexpr ItemID kNoUnit = 399;
constexpr ItemID kMailboxUnit = 371;
constexpr ItemID kStackerUnit = 375;
constexpr ItemID kCustomPaper = 256;
constexpr uint32_t kNoDeviceCode = 0xFFFFFFFF;
constexpr uint32_t IDS_TRAY_FEED_0 = 60086;
constexpr uint32_t IDS_TRAY_FEED_1 = 60087;
constexpr uint32_t kOptionGroups = 7;
constexpr std::wstring_view kMemoryField = attr::kMemoryAmount;

// The status reply's option bytes, after the device-information base.
constexpr size_t kMemoryAt = 4;
constexpr size_t kOptionByte1 = 27;
constexpr size_t kOptionByte2 = 28;
constexpr BYTE kOutputUnitsFitted = 0x80;

// Closes a channel of the library when it goes.
class OpenedChannel {
 public:
  OpenedChannel(const CBidi& bidi, int channel) noexcept : bidi_{bidi}, channel_{channel} {}
  OpenedChannel(const OpenedChannel&) = delete;
  OpenedChannel& operator=(const OpenedChannel&) = delete;
  ~OpenedChannel() { bidi_.CloseChannel(channel_); }

 private:
  const CBidi& bidi_;
  int channel_;
};

// The two-step read of a library answer: its size, then the bytes, never more than the room.
template <typename Read>
std::optional<Bytes> ReadAnswer(Read read) {
  DWORD size = 0;
  const int probe = read(nullptr, size);
  if (probe < 0 && probe != kBidiBufferTooSmall && probe != kBidiBufferTooSmallAlt) return std::nullopt;
  if (size == 0) return std::nullopt;
  // The size is the library's claim: room that cannot be had fails the read, not the caller.
  Bytes answer;
  if (!Attempt([&] { answer.resize(size); })) return std::nullopt;
  DWORD room = size;
  if (read(answer.data(), room) < 0) return std::nullopt;
  answer.resize(std::min<size_t>(room, size));
  return answer;
}

// Whether a model field of the device id is the start of the driver's model name. An empty field names no model.
bool ModelMatches(std::string_view deviceId, std::string_view modelName) {
  for (size_t at = deviceId.find(kModelField); at != std::string_view::npos; at = deviceId.find(kModelField, at + 1)) {
    std::string_view model = deviceId.substr(at + kModelField.size());
    model = model.substr(0, model.find(';'));
    if (!model.empty() && modelName.starts_with(model)) return true;
  }
  return false;
}

int FamilyOf(CUIProcMgr& manager) {
  if (!manager.HasFlag(UIProcFlags::kUsbMemoryPort)) return kFamilyStatus;
  return (manager.UIInfo().dwUICapabilities2 & kQueryUsbMemoryAsStatus) ? kFamilyStatus : kFamilyUsbMemory;
}

StatusRequestSettings RequestSettings(CUIProcMgr& manager, std::string& community) {
  const std::wstring& dataFile = manager.Locator().dataFile();
  community = WideToAnsiString(CIniFile::GetString(kCommunityKey, dataFile).value_or(std::wstring{kDefaultCommunity}));
  const auto enterprise = CIniFile::GetString(kEnterpriseKey, dataFile);
  const long number = enterprise ? ParseLong(*enterprise) : 0;
  return {community, number > 0 ? static_cast<DWORD>(number) : kDefaultEnterprise};
}

CIFAUDF StoreOf(CUIProcMgr& manager) {
  CIFAUDF store;
  store.Init(manager.PrinterInfo().PrinterName(), manager.PrinterInfo().DriverName());
  return store;
}

// Each works on the settings core, without rules, and leaves a function that the model lacks alone.
class DeviceDecoder {
 public:
  explicit DeviceDecoder(UICore::IUICore& core) noexcept : core_{core} {}

  void Switch(FunctionID function, bool on) {
    if (core_.HasFunction(function)) core_.SetCurrentItemID(function, OnOrOff(on), kNoPropagate);
  }
  void Select(FunctionID function, ItemID item) { core_.SetCurrentItemID(function, item, kNoPropagate); }
  std::optional<uint32_t> Attribute(FunctionID function, ItemID item, std::wstring_view name) {
    return core_.GetItemAttribute(function, item, name);
  }
  bool HasItem(FunctionID function, ItemID item) {
    const auto items = core_.GetItemIDList(function);
    return std::ranges::find(items, item) != items.end();
  }

  // Every unit of a multi-select list off, or the list's own "none".
  void ClearUnits(FunctionID list) {
    if (!core_.HasFunction(list)) return;
    if (core_.GetFunctionType(list) != FUNCTION_TYPE_MULTI_SELECT) {
      Select(list, kNoUnit);
      return;
    }
    for (const ItemID item : core_.GetItemIDList(list))
      if (const auto unit = Attribute(list, item, attr::kLinkedFunction)) Switch(*unit, false);
  }

  // A list that the printer left with no unit at all shows its entry for none, as one chosen by hand would.
  void ChooseNoneWhenEmpty(FunctionID list) {
    if (!core_.HasFunction(list) || core_.GetFunctionType(list) != FUNCTION_TYPE_MULTI_SELECT) return;
    std::optional<FunctionID> none;
    for (const ItemID item : core_.GetItemIDList(list)) {
      const auto unit = Attribute(list, item, attr::kLinkedFunction);
      if (!unit) continue;
      if (core_.IsOn(*unit)) return;
      if (!none && Attribute(list, item, attr::kUnitLevel).value_or(0) == 0) none = *unit;
    }
    if (none) Switch(*none, true);
  }

  void FitSources(std::span<const TrayReport> trays) {
    ClearUnits(FID_OPT_SOURCE);
    std::array<uint32_t, kOptionGroups> highest{};
    std::array<std::optional<FunctionID>, kOptionGroups> fitted{};
    for (const TrayReport& tray : trays) {
      if (!tray.present) continue;
      const auto unit = Attribute(FID_PAPER_SOURCE, tray.source, attr::kFirstOption);
      if (!unit) continue;
      const auto function = Attribute(FID_OPT_SOURCE, *unit, attr::kLinkedFunction);
      if (!function) {
        if (HasItem(FID_OPT_SOURCE, *unit)) Select(FID_OPT_SOURCE, *unit);
        continue;
      }
      const uint32_t rank = Attribute(FID_OPT_SOURCE, *unit, attr::kOptionRank).value_or(0);
      const uint32_t group = Attribute(FID_OPT_SOURCE, *unit, attr::kOptionGroup).value_or(0);
      if (group >= kOptionGroups || rank <= highest[group]) continue;
      if (fitted[group]) Switch(*fitted[group], false);
      Switch(*function, true);
      highest[group] = rank;
      fitted[group] = *function;
    }
    ChooseNoneWhenEmpty(FID_OPT_SOURCE);
  }

  void NoteTrayPapers(std::span<const TrayReport> trays) {
    std::map<uint32_t, ItemID> papers;
    for (const ItemID item : core_.GetItemIDList(FID_PAPER_SIZE)) {
      const auto code = Attribute(FID_PAPER_SIZE, item, attr::kDeviceCode);
      if (!code) return;
      if (*code != kNoDeviceCode || item == kCustomPaper) papers.try_emplace(*code, item);
    }
    std::map<uint32_t, uint32_t> media;
    for (const ItemID item : core_.GetItemIDList(FID_MEDIA_TYPE)) {
      const auto code = Attribute(FID_MEDIA_TYPE, item, attr::kDeviceCode);
      const auto link = Attribute(FID_MEDIA_TYPE, item, attr::kPaperLink);
      if (!code || !link) return;
      media.try_emplace(*code, *link);
    }
    for (const TrayReport& tray : trays) {
      if (!tray.present || !tray.sizeCode || !tray.mediaCode || !HasItem(FID_PAPER_SOURCE, tray.source)) continue;
      if (const auto paper = papers.find(tray.sizeCode); paper != papers.end()) {
        if (const auto name = core_.GetItemStringID(FID_PAPER_SIZE, paper->second))
          core_.SetItemAttribute(FID_PAPER_SOURCE, tray.source, attr::kTrayPaper, *name);
      }
      const uint32_t feed = tray.flag == 0 ? IDS_TRAY_FEED_0 : tray.flag == 1 ? IDS_TRAY_FEED_1 : 0;
      core_.SetItemAttribute(FID_PAPER_SOURCE, tray.source, attr::kTrayDirection, feed);
      if (const auto medium = media.find(tray.mediaCode); medium != media.end())
        core_.SetItemAttribute(FID_PAPER_SOURCE, tray.source, attr::kTrayMedia, medium->second);
    }
  }

  void SelectMemory(WORD amount) {
    for (const ItemID item : core_.GetItemIDList(FID_MEMORY)) {
      if (Attribute(FID_MEMORY, item, kMemoryField) == amount) {
        Select(FID_MEMORY, item);
        return;
      }
    }
  }

  // Whether the model lists every output unit that the printer reports.
  bool KnowsOutputUnits(BYTE options) {
    if (!(options & kOutputUnitsFitted)) return true;
    return HasItem(FID_906, kMailboxUnit) && HasItem(FID_906, kStackerUnit);
  }

  // False when the model lacks an output unit that the printer reports.
  bool FitOptions1(BYTE options) {
    for (const FunctionID function : {FID_541, FID_538}) Switch(function, (options & 0x20) != 0);
    Switch(FID_DUPLEX_UNIT, (options & 0x10) != 0);
    if (!core_.HasFunction(FID_906)) return true;
    ClearUnits(FID_906);
    if (options & kOutputUnitsFitted) {
      for (const ItemID unit : {kMailboxUnit, kStackerUnit}) {
        if (!HasItem(FID_906, unit)) return false;
        if (const auto function = Attribute(FID_906, unit, attr::kLinkedFunction)) {
          Switch(*function, true);
        } else {
          Select(FID_906, unit);
        }
      }
    }
    ChooseNoneWhenEmpty(FID_906);
    return true;
  }

  void FitOptions2(BYTE options) {
    if (core_.HasFunction(FID_542)) {
      switch (options & 0x03) {
        case 0:
          Switch(FID_542, false);
          Switch(FID_595, false);
          break;
        case 1:
          Switch(FID_542, true);
          Switch(FID_595, false);
          break;
        case 2:
          Switch(FID_542, true);
          Switch(FID_595, true);
          break;
        default:
          break;
      }
    }
    Switch(FID_539, (options & 0x40) != 0);
    Switch(FID_514, (options & 0x80) != 0);
  }

 private:
  UICore::IUICore& core_;
};

}  // namespace

CBidi::~CBidi() {
  if (initialized_ && library_) library_->Release();
}

bool CBidi::Init(CUIProcMgr& manager, HWND owner, bool showErrors) {
  if (initialized_) return true;
  library_ = manager.GetBidiLibrary();
  const int result = library_ ? library_->Initialize() : CXbapiDll::kNoExport;
  if (result == 0) {
    initialized_ = true;
    return true;
  }
  library_ = nullptr;
  if (showErrors) {
    if (result == kBidiServiceMissing) {
      ShowMessageDialog(manager, IDS_PRINTER_UNREACHABLE, MessageMode::kModal, owner);
    } else {
      UIProc::ShowStringMessageBox(owner, manager, IDS_ERROR_CAPTION, IDS_BIDI_FAILED);
    }
  }
  return false;
}

bool CBidi::OpenChannel(CUIProcMgr& manager, const std::string& printer, int& channel, WORD mask, DWORD& channelType,
                        int& error, int family) {
  error = kBidiBadArguments;
  CXbapiDll* library = manager.GetBidiLibrary();
  if (!library || printer.empty()) return false;
  error = kBidiLibraryFailed;

  const auto deviceId =
      ReadAnswer([&](void* buffer, DWORD& size) { return library->GetDeviceID(printer.c_str(), buffer, size); });
  if (!deviceId) return false;
  const std::string modelName =
      WideToAnsiString(manager.GetNameAnswer().GetName(DriverInfoIndex::kModelName).value_or(std::wstring{}));
  const std::string_view idText{reinterpret_cast<const char*>(deviceId->data()), deviceId->size()};
  if (!ModelMatches(idText.substr(0, idText.find('\0')), modelName)) {
    error = kBidiOtherModel;
    return false;
  }

  const auto channels = ReadAnswer(
      [&](void* buffer, DWORD& size) { return library->GetAvailableChannel(printer.c_str(), buffer, size); });
  if (!channels) return false;
  const std::span<const DWORD> wanted =
      family == kFamilyUsbMemory ? std::span<const DWORD>{kFamily2Channels} : std::span<const DWORD>{kFamily3Channels};
  ByteReader entries{*channels};
  std::optional<DWORD> chosen;
  while (!chosen && entries.remaining() >= sizeof(BidiChannelEntry)) {
    const auto entry = entries.Read<BidiChannelEntry>();
    if (std::ranges::find(wanted, entry.type) != wanted.end() && (entry.flags & mask)) chosen = entry.type;
  }
  if (!chosen) {
    error = kBidiNoChannel;
    return false;
  }
  channelType = *chosen;
  channel = library->OpenChannel(printer.c_str(), *chosen);
  if (channel < 0) return false;
  error = 0;
  return true;
}

bool CBidi::Request(CUIProcMgr& manager, int& channel, WORD mask, DWORD& channelType, int& error) {
  return OpenChannel(manager, WideToAnsiString(manager.PrinterInfo().PrinterName()), channel, mask, channelType, error,
                     FamilyOf(manager));
}

bool CBidi::Receive(Bytes& reply, int channel) {
  const OpenedChannel closing{*this, channel};
  if (!library_) return false;
  const auto status = ReadAnswer([&](void* buffer, DWORD& size) { return library_->GetStatus(channel, buffer, size); });
  if (!status) return false;
  reply = *status;
  return true;
}

bool CBidi::ReceiveDeviceInfo(CUIProcMgr& manager, Bytes& reply) {
  int channel = -1;
  DWORD channelType = 0;
  int error = 0;
  return Request(manager, channel, kChannelForDeviceInfo, channelType, error) && Receive(reply, channel);
}

void CBidi::CloseChannel(int channel) const noexcept {
  if (library_) library_->CloseChannel(channel);
}

int CBidi::SendAndReceive(int channel, ByteView message, Bytes& reply, DWORD timeoutMs) const {
  if (!library_ || library_->Send(channel, message) < 0) return kBidiLibraryFailed;
  DWORD size = 0;
  const int probe = library_->Receive(channel, nullptr, size, timeoutMs);
  if ((probe < 0 && probe != kBidiBufferTooSmall && probe != kBidiBufferTooSmallAlt) || size == 0)
    return kBidiLibraryFailed;
  Bytes answer;
  if (!Attempt([&] { answer.resize(size); })) return 0;
  DWORD room = size;
  if (library_->Receive(channel, answer.data(), room, timeoutMs) < 0) return kBidiLibraryFailed;
  answer.resize(std::min<size_t>(room, size));
  reply = std::move(answer);
  return kBidiDone;
}

int CBidi::RequestStatus(CUIProcMgr& manager, StatusBlock& block, DWORD timeoutMs) {
  if (!library_) return kBidiBadArguments;
  int channel = -1;
  DWORD channelType = 0;
  int error = 0;
  if (!Request(manager, channel, kChannelForStatus, channelType, error)) return error;
  const OpenedChannel closing{*this, channel};

  std::string community;
  Bytes message = BidiStatusRequest(channelType, RequestSettings(manager, community));
  const bool jobLanguage = channelType == kChannelJobLanguage;
  Bytes record;
  if (!jobLanguage && (manager.UIInfo().dwUICapabilities2 & kQuerySnmpInParts)) {
    for (size_t part = 1; part <= kMaxSnmpParts; ++part) {
      message[SnmpPartOffset(message)] = static_cast<BYTE>(part);
      Bytes reply;
      if (const int result = SendAndReceive(channel, message, reply, timeoutMs); result != kBidiDone)
        return result ? result : kBidiLibraryFailed;
      const size_t start = part == 1 ? kFirstSnmpPartHeader : kLaterSnmpPartHeader;
      if (reply.size() > start) {
        const size_t take = std::min(reply.size() - start, kJoinedSnmpRoom - std::min(kJoinedSnmpRoom, record.size()));
        record.insert(record.end(), reply.begin() + static_cast<ptrdiff_t>(start),
                      reply.begin() + static_cast<ptrdiff_t>(start + take));
      }
      if (reply.size() < start + kSnmpPartRecord) break;
    }
  } else {
    Bytes reply;
    if (const int result = SendAndReceive(channel, message, reply, timeoutMs); result != kBidiDone)
      return result ? result : kBidiLibraryFailed;
    const size_t header = jobLanguage ? kJobLanguageHeader : kSnmpHeader;
    if (reply.size() < header + kLeastStatusRecord) return kBidiReplyTooShort;
    record.assign(reply.begin() + static_cast<ptrdiff_t>(header), reply.end());
  }
  block = StatusBlockFrom(record);
  return kBidiDone;
}

bool CBidi::GetDeviceInfo(CUIProcMgr& manager) {
  Bytes reply;
  const bool received = ReceiveDeviceInfo(manager, reply);
  const auto family = received ? HexReply{reply}.Byte(0) : std::nullopt;
  const auto base = family ? DeviceInfoBase(*family) : std::nullopt;
  bool decoded = false;
  if (base) {
    decoded = DecodeDeviceInfo(manager, *base, reply);
    if (decoded) {
      constexpr size_t kMarkAt = 16;
      const bool plain = reply.size() > kMarkAt && reply[0] == 0xFF && reply[kMarkAt] == 0xC2;
      manager.SetFlag(UIProcFlags::kReplyFormat, !plain);
    }
  }
  manager.SetFlag(UIProcFlags::kDeviceInfoValid, decoded);
  return decoded;
}

bool CBidi::GetInformationFromPrinter(CUIProcMgr& manager, bool showProgress) {
  UICore::IUICore& core = manager.GetCore();
  core.SetCurrentItemID(FID_596, kOff, kNoPropagate);
  if (!manager.HasFlag(UIProcFlags::kStatusModule)) return false;
  if (manager.GetBidiLibrary() && !Init(manager, nullptr, true)) return false;

  core.SetCurrentItemID(FID_EQUIP_INFO_MODE, kOn, kNoPropagate);
  core.SetCurrentItemID(FID_596, kOn, kNoPropagate);
  bool learned = false;
  {
    const UniqueWindow progress =
        showProgress ? ShowMessageDialog(manager, IDS_ASKING_PRINTER, MessageMode::kModeless, nullptr) : UniqueWindow{};
    learned = GetDeviceInfo(manager);
  }
  if (!learned) {
    constexpr ItemID kByHand = 2;
    core.SetCurrentItemID(FID_EQUIP_INFO_MODE, kByHand, kNoPropagate);
    core.SetCurrentItemID(FID_596, kOff, kNoPropagate);
    ShowMessageDialog(manager, IDS_PRINTER_UNREACHABLE, MessageMode::kModal, nullptr);
  }
  return learned;
}

bool CBidi::DecodeDeviceInfo(CUIProcMgr& manager, size_t base, ByteView reply) {
  const HexReply hex{reply};
  const auto trays = ReadTrays(hex, base);
  const auto memory = hex.Word(kMemoryAt);
  const auto options1 = hex.Byte(base + kOptionByte1);
  const auto options2 = hex.Byte(base + kOptionByte2);
  if (!trays || !memory || !options1 || !options2) return false;

  DeviceDecoder decoder{manager.GetCore()};
  // Refused before anything is changed, so that a failed query leaves the settings as they were.
  if (!decoder.KnowsOutputUnits(*options1)) return false;
  decoder.FitSources(*trays);
  decoder.NoteTrayPapers(*trays);
  decoder.SelectMemory(*memory);
  if (!decoder.FitOptions1(*options1)) return false;
  decoder.FitOptions2(*options2);
  return true;
}

bool CBidi::GetConsumableStatus(CUIProcMgr& manager) {
  // Whatever the printer answers, the pictures read the store afresh.
  const ScopeExit forget{[&] { manager.ForgetStatusRecord(); }};
  const CIFAUDF store = StoreOf(manager);
  const bool showProgress = store.GetTonerSetting(TonerSetting::kMessage) == 0;
  ConsumableStatusRecord record{};
  bool answered = false;
  {
    const UniqueWindow progress =
        showProgress ? ShowMessageDialog(manager, IDS_ASKING_PRINTER, MessageMode::kModeless, nullptr) : UniqueWindow{};
    if (store.GetTonerSetting(TonerSetting::kInquire) == 0) {
      Bytes reply;
      answered = ReceiveDeviceInfo(manager, reply) && DecodeConsumables(reply, record);
    } else {
      const DWORD seconds = store.GetTonerSetting(TonerSetting::kReceiveTimeOut);
      const DWORD timeout = seconds >= 1 && seconds <= kLongestTimeoutSeconds ? seconds * 1000 : kDefaultTimeoutMs;
      StatusBlock block{};
      answered = RequestStatus(manager, block, timeout) == kBidiDone;
      if (answered) DecodeStatusBlock(block, record);
    }
  }
  if (!answered) return false;
  if (record.toner[0] > kHighestLevel && record.toner[0] != ConsumableStatusRecord::kUnknownLevel) {
    store.DeleteTonerAndPhotoSts();
    return false;
  }
  return store.SetTonerAndPhotoSts(record);
}

bool CBidi::RefreshStatus(HWND owner, CUIProcMgr& manager) {
  if (!manager.HasFlag(UIProcFlags::kStatusModule) || !Init(manager, owner, false)) return false;
  UICore::IUICore& core = manager.GetCore();
  if (core.GetCurrentItemID(FID_831) == kOff) return false;
  if (core.GetCurrentItemID(FID_245).value_or(0) != 0 && !IsStatusRefreshDue(manager)) return true;
  if (GetConsumableStatus(manager)) return true;
  UIProc::ShowStringMessageBox(owner, manager, IDS_STATUS_CAPTION, IDS_STATUS_FAILED);
  ClearCachedStatus(manager);
  return false;
}

std::optional<ConsumableStatusRecord> CBidi::ReadCachedStatus(CUIProcMgr& manager) {
  if (const auto* kept = manager.KeptStatusRecord()) return *kept;
  auto record = StoreOf(manager).GetTonerAndPhotoSts();
  manager.KeepStatusRecord(record);
  return record;
}

bool CBidi::ClearCachedStatus(CUIProcMgr& manager) {
  manager.ForgetStatusRecord();
  const CIFAUDF store = StoreOf(manager);
  store.GetTonerAndPhotoSts();
  return store.DeleteTonerAndPhotoSts();
}

bool IsStatusRefreshDue(CUIProcMgr& manager) {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  const DWORD interval = manager.GetCore().GetCurrentItemID(FID_245).value_or(0);
  // Whether to ask is decided on the store itself, which the status service may have written meanwhile.
  return IsStatusRefreshDue(StoreOf(manager).GetTonerAndPhotoSts(), now, interval);
}

}  // namespace DDI
