// Asks the printer, through the maker's bidirectional library, what it has fitted and how full its consumables are.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/error_trap.h"
#include "printer/bidi_status.h"

namespace UIProc {
class CUIProcMgr;
class CXbapiDll;
}  // namespace UIProc

namespace DDI {

// The failures of opening a channel.
enum BidiError : int {
  kBidiBadArguments = 2,
  kBidiLibraryFailed = 3,
  kBidiOtherModel = 4,
  kBidiNoChannel = 5,
  kBidiReplyTooShort = 6,
};
inline constexpr int kBidiDone = 1;

// The uses that a channel is asked for.
inline constexpr WORD kChannelForDeviceInfo = 4;
inline constexpr WORD kChannelForStatus = 3;

// Made for one action, on the stack. The library is released when the object goes.
class CBidi : public CErrorTrap {
 public:
  using CUIProcMgr = UIProc::CUIProcMgr;

  CBidi() = default;
  CBidi(const CBidi&) = delete;
  CBidi& operator=(const CBidi&) = delete;
  ~CBidi() override;

  bool Init(CUIProcMgr& manager, HWND owner, bool showErrors);

  bool OpenChannel(CUIProcMgr& manager, const std::string& printer, int& channel, WORD mask, DWORD& channelType,
                   int& error, int family);
  // OpenChannel for the manager's printer and family.
  bool Request(CUIProcMgr& manager, int& channel, WORD mask, DWORD& channelType, int& error);
  // The status reply; the channel is closed in every case.
  bool Receive(Bytes& reply, int channel);
  void CloseChannel(int channel) const noexcept;
  // 1, 3 when sending or receiving fails, 0 when there is no room for the answer.
  int SendAndReceive(int channel, ByteView message, Bytes& reply, DWORD timeoutMs) const;
  // kBidiDone, or a BidiError.
  int RequestStatus(CUIProcMgr& manager, StatusBlock& block, DWORD timeoutMs);

  bool GetDeviceInfo(CUIProcMgr& manager);
  // The action of the device sheet: takes the printer's equipment into the settings.
  bool GetInformationFromPrinter(CUIProcMgr& manager, bool showProgress);
  static bool DecodeDeviceInfo(CUIProcMgr& manager, size_t base, ByteView reply);
  static bool DecodeConsumables(ByteView reply, ConsumableStatusRecord& record) {
    return DecodeReplyConsumables(reply, record);
  }

  // Asks for the consumables and stores what the printer says.
  bool GetConsumableStatus(CUIProcMgr& manager);
  // The query when a main page opens, as often as the settings allow.
  bool RefreshStatus(HWND owner, CUIProcMgr& manager);
  static std::optional<ConsumableStatusRecord> ReadCachedStatus(CUIProcMgr& manager);
  static bool ClearCachedStatus(CUIProcMgr& manager);

 private:
  // Request and Receive on the channel of the device information.
  bool ReceiveDeviceInfo(CUIProcMgr& manager, Bytes& reply);

  bool initialized_ = false;
  UIProc::CXbapiDll* library_ = nullptr;
};

bool IsStatusRefreshDue(UIProc::CUIProcMgr& manager);

}  // namespace DDI
