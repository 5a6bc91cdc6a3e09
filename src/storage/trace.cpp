#include "storage/trace.h"

#include <cstdio>

#include "base/error_trap.h"
#include "base/files.h"
#include "base/handles.h"
#include "storage/facade.h"
#include "storage/key_map.h"

std::string TraceLogLine(std::string_view operation, const SYSTEMTIME& time, DWORD processId, DWORD threadId) {
  constexpr size_t kLongestLine = 255;
  char stamp[64];
  const auto length =
      static_cast<size_t>(std::snprintf(stamp, sizeof stamp, " %02d::%02d::%02d.%03d,%lx,%lx\r\n", time.wHour,
                                        time.wMinute, time.wSecond, time.wMilliseconds, processId, threadId));
  return std::string{operation.substr(0, kLongestLine - length)} + stamp;
}

void WriteTrace(std::string_view operation, std::string_view extra) noexcept {
  // The traced operation may have set an error for its caller already.
  const ScopeExit keepError{[error = GetLastError()] { SetLastError(error); }};
  Attempt([&] {
    if (!(DDI::CIFAUDF::GetTraceMode() & kTraceLog)) return;
    std::string text;
    if (!operation.empty()) {
      SYSTEMTIME now;
      GetSystemTime(&now);
      text = TraceLogLine(operation, now, GetCurrentProcessId(), GetCurrentThreadId());
    }
    text += extra;

    const auto folder = GetStoreFolder();
    if (!folder) return;
    const auto log = OpenFileHandle(JoinPath(*folder, L"trace.log"), FILE_APPEND_DATA, FILE_SHARE_READ, OPEN_ALWAYS);
    if (log) WriteAll(log.get(), BytesOfText(text));
  });
}
