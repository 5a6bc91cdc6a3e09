// The maker's bidirectional library, through which the driver asks a printer about itself.
#pragma once

#include <windows.h>

#include "base/bytes.h"
#include "printer/bidi_library.h"
#include "printer/dll_module.h"

namespace UIProc {

// Each operation gives the library's result, which is negative for a failure, and kNoExport for an export that the
// library lacks. `size` goes in as the room in `buffer`, which may be null, and comes out as the size of the answer,
// never more than the room when there is a buffer.
class CXbapiDll : public CDllModule {
 public:
  static constexpr int kNoExport = -100;

  int Initialize() const noexcept;
  int Release() const noexcept;
  int GetDeviceID(const char* printerName, void* buffer, DWORD& size) const noexcept;
  int GetAvailableChannel(const char* printerName, void* buffer, DWORD& size) const noexcept;
  int OpenChannel(const char* printerName, DWORD channelType) const noexcept;
  int Send(int channel, ByteView message) const noexcept;
  int GetStatus(int channel, void* buffer, DWORD& size);
  int Receive(int channel, void* buffer, DWORD& size, DWORD timeoutMs) const noexcept;
  int CloseChannel(int channel) const noexcept;

  // What the latest successful GetStatus put into a buffer.
  const Bytes& GetLastStatus() const noexcept { return lastStatus_; }

 private:
  Bytes lastStatus_;
};

}  // namespace UIProc
