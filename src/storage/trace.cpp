/*
 * Appends trace text to a log in the store's folder, and keeps a trace mode per thread in a TLS
 * slot. The outermost TraceModeScope on a thread fills the slot and clears it at its end; scopes
 * within it find it filled and leave it alone. The slot must be allocated before the first scope
 * is made, or that scope has no effect.
 */
#include "storage/trace.h"

#include <cstdint>
#include <cstdio>

#include "base/error_trap.h"
#include "base/files.h"
#include "base/handles.h"
#include "storage/facade.h"
#include "storage/key_map.h"

namespace {

// The mode plus one, so that null means no scope.
DWORD traceModeSlot = TLS_OUT_OF_INDEXES;

}  // namespace

// A failed TlsAlloc returns TLS_OUT_OF_INDEXES, the same value that marks a missing slot, so the
// other functions need no separate check.
void AllocateTraceModeSlot() noexcept { traceModeSlot = TlsAlloc(); }

void FreeTraceModeSlot() noexcept {
  if (traceModeSlot != TLS_OUT_OF_INDEXES) TlsFree(traceModeSlot);
  traceModeSlot = TLS_OUT_OF_INDEXES;
}

std::optional<DWORD> ScopedTraceMode() noexcept {
  if (traceModeSlot == TLS_OUT_OF_INDEXES) return std::nullopt;
  // A successful TlsGetValue clears the thread's last error, which the caller may still need.
  const DWORD error = GetLastError();
  const auto value = reinterpret_cast<uintptr_t>(TlsGetValue(traceModeSlot));
  SetLastError(error);
  if (value == 0) return std::nullopt;
  // Undoes the shift by one: a mode of 0 is stored as 1 and comes back as 0, while a stored 0
  // means no scope.
  return static_cast<DWORD>(value - 1);
}

void NoteScopedTraceMode(DWORD mode) noexcept {
  // Outside a scope nothing is stored, since no destructor would clear the slot again.
  if (ScopedTraceMode()) TlsSetValue(traceModeSlot, reinterpret_cast<void*>(uintptr_t{mode} + 1));
}

TraceModeScope::TraceModeScope() noexcept {
  if (traceModeSlot == TLS_OUT_OF_INDEXES || ScopedTraceMode()) return;
  const DWORD mode = DDI::CIFAUDF::GetTraceMode();
  // Only the scope that filled the slot becomes its owner, so the end of an inner scope does not
  // wipe the outer one's mode.
  owner_ = TlsSetValue(traceModeSlot, reinterpret_cast<void*>(uintptr_t{mode} + 1)) != FALSE;
}

TraceModeScope::~TraceModeScope() {
  if (owner_) TlsSetValue(traceModeSlot, nullptr);
}

std::string TraceLogLine(std::string_view operation, const SYSTEMTIME& time, DWORD processId, DWORD threadId) {
  constexpr size_t kLongestLine = 255;
  char stamp[64];
  const auto length =
      static_cast<size_t>(std::snprintf(stamp, sizeof stamp, " %02d::%02d::%02d.%03d,%lx,%lx\r\n", time.wHour,
                                        time.wMinute, time.wSecond, time.wMilliseconds, processId, threadId));
  // The operation is cut, never the stamp, to keep the line within 255 characters with its line
  // end. A stamp such as " 09::05::07.042,1a2c,3f0\r\n" takes 26 and leaves 229. The stamp cannot
  // exceed 46, so the subtraction does not wrap.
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
    // Added after the line was cut, so the length limit does not apply to it.
    text += extra;

    const auto folder = GetStoreFolder();
    if (!folder) return;
    // Append access puts the text at the end of the log, which is created when missing; other
    // processes may only read it meanwhile.
    const auto log = OpenFileHandle(JoinPath(*folder, L"trace.log"), FILE_APPEND_DATA, FILE_SHARE_READ, OPEN_ALWAYS);
    if (log) WriteAll(log.get(), BytesOfText(text));
  });
}
