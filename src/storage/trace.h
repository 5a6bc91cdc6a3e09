// The trace log that all processes with the driver share, switched on by "TraceMode" in the settings store.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

// The bits of "TraceMode".
inline constexpr DWORD kTraceLog = 0x1;
inline constexpr DWORD kTraceWithoutDumps = 0x2;

// Appends a line for `operation`, unless that is empty, and then `extra` as it stands. Each call reads the settings
// store, so trace once for a call and never for an item. Any failure drops the text.
void WriteTrace(std::string_view operation, std::string_view extra = {}) noexcept;

// While one lives on a thread, the trace mode is the one that the settings store held when it was made, so that a call
// reads the store for it once and not for every line. The first on a thread counts; the ones within it change nothing.
class TraceModeScope {
 public:
  TraceModeScope() noexcept;
  ~TraceModeScope();
  TraceModeScope(const TraceModeScope&) = delete;
  TraceModeScope& operator=(const TraceModeScope&) = delete;

 private:
  bool owner_ = false;
};

// The mode of the scope that lives on this thread; nothing outside one.
std::optional<DWORD> ScopedTraceMode() noexcept;
// After this thread has stored a new mode: its scope, if any, goes on with that one.
void NoteScopedTraceMode(DWORD mode) noexcept;
// The slot for the scopes, from the loading of the DLL to its unloading. Without it a scope does nothing.
void AllocateTraceModeSlot() noexcept;
void FreeTraceModeSlot() noexcept;

// One line of the log, with its line end.
std::string TraceLogLine(std::string_view operation, const SYSTEMTIME& time, DWORD processId, DWORD threadId);
