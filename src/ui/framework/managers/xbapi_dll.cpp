#include "ui/framework/managers/xbapi_dll.h"

#include <algorithm>

#include "base/error_trap.h"
#include "base/module.h"

namespace UIProc {
namespace {

template <typename Function, typename... Arguments>
int CallExport(HMODULE library, const char* name, Arguments... arguments) noexcept {
  auto* function = FindExport<Function>(library, name);
  return function ? Guarded(CXbapiDll::kNoExport, [&] { return function(arguments...); }) : CXbapiDll::kNoExport;
}

// The library may claim more than it can have written.
int WithinRoom(int result, const void* buffer, DWORD room, DWORD& size) noexcept {
  if (result >= 0 && buffer) size = std::min(size, room);
  return result;
}

}  // namespace

int CXbapiDll::Initialize() const noexcept { return CallExport<XBInitializeFunction>(Module(), "XBInitialize"); }

int CXbapiDll::Release() const noexcept { return CallExport<XBReleaseFunction>(Module(), "XBRelease"); }

int CXbapiDll::GetDeviceID(const char* printerName, void* buffer, DWORD& size) const noexcept {
  const DWORD room = size;
  return WithinRoom(
      CallExport<XBGetDeviceIDFunction>(Module(), "XBGetDeviceID", kBidiByPrinterName, printerName, buffer, &size),
      buffer, room, size);
}

int CXbapiDll::GetAvailableChannel(const char* printerName, void* buffer, DWORD& size) const noexcept {
  const DWORD room = size;
  return WithinRoom(CallExport<XBGetAvailableChannelFunction>(Module(), "XBGetAvailableChannel", kBidiByPrinterName,
                                                              printerName, buffer, &size),
                    buffer, room, size);
}

int CXbapiDll::OpenChannel(const char* printerName, DWORD channelType) const noexcept {
  return CallExport<XBOpenChannelFunction>(Module(), "XBOpenChannel", kBidiByPrinterName, printerName, channelType);
}

int CXbapiDll::Send(int channel, ByteView message) const noexcept {
  return CallExport<XBSendFunction>(Module(), "XBSend", channel, static_cast<const void*>(message.data()),
                                    static_cast<DWORD>(message.size()));
}

int CXbapiDll::GetStatus(int channel, void* buffer, DWORD& size) {
  const DWORD room = size;
  const int result =
      WithinRoom(CallExport<XBGetStatusFunction>(Module(), "XBGetStatus", channel, buffer, &size), buffer, room, size);
  if (result >= 0 && buffer && room > 0)
    lastStatus_.assign(static_cast<const BYTE*>(buffer), static_cast<const BYTE*>(buffer) + size);
  return result;
}

int CXbapiDll::Receive(int channel, void* buffer, DWORD& size, DWORD timeoutMs) const noexcept {
  const DWORD room = size;
  return WithinRoom(CallExport<XBReceiveFunction>(Module(), "XBReceive", channel, buffer, &size, timeoutMs), buffer,
                    room, size);
}

int CXbapiDll::CloseChannel(int channel) const noexcept {
  return CallExport<XBCloseChannelFunction>(Module(), "XBCloseChannel", channel);
}

}  // namespace UIProc
