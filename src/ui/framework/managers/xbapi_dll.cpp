#include "ui/framework/managers/xbapi_dll.h"

#include <algorithm>

#include "base/error_trap.h"
#include "base/module.h"

namespace UIProc {
namespace {

// Tells the library that a printer is given by its name.
constexpr DWORD kByPrinterName = 1;

template <typename... Arguments>
int CallExport(HMODULE library, const char* name, Arguments... arguments) noexcept {
  auto* function = FindExport<int WINAPI(Arguments...)>(library, name);
  return function ? Guarded(CXbapiDll::kNoExport, [&] { return function(arguments...); }) : CXbapiDll::kNoExport;
}

}  // namespace

int CXbapiDll::GetDeviceID(const char* printerName, void* buffer, DWORD& size) const noexcept {
  return CallExport(Module(), "XBGetDeviceID", kByPrinterName, printerName, buffer, &size);
}

int CXbapiDll::GetAvailableChannel(const char* printerName, void* buffer, DWORD& size) const noexcept {
  return CallExport(Module(), "XBGetAvailableChannel", kByPrinterName, printerName, buffer, &size);
}

int CXbapiDll::OpenChannel(const char* printerName, DWORD channelType) const noexcept {
  return CallExport(Module(), "XBOpenChannel", kByPrinterName, printerName, channelType);
}

int CXbapiDll::GetStatus(int channel, void* buffer, DWORD& size) {
  const DWORD room = size;
  const int result = CallExport(Module(), "XBGetStatus", channel, buffer, &size);
  if (result >= 0 && buffer && room > 0) {
    // The library may claim more than it can have written.
    size = std::min(size, room);
    lastStatus_.assign(static_cast<const BYTE*>(buffer), static_cast<const BYTE*>(buffer) + size);
  }
  return result;
}

int CXbapiDll::Receive(int channel, void* buffer, DWORD& size, DWORD timeoutMs) const noexcept {
  return CallExport(Module(), "XBReceive", channel, buffer, &size, timeoutMs);
}

}  // namespace UIProc
