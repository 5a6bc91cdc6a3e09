// The trace log that all processes with the driver share, switched on by "TraceMode" in the settings store.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The bits of "TraceMode".
inline constexpr DWORD kTraceLog = 0x1;
inline constexpr DWORD kTraceWithoutDumps = 0x2;

// Appends a line for `operation`, unless that is empty, and then `extra` as it stands. Each call reads the settings
// store, so trace once for a call and never for an item. Any failure drops the text.
void WriteTrace(std::string_view operation, std::string_view extra = {}) noexcept;

// One line of the log, with its line end.
std::string TraceLogLine(std::string_view operation, const SYSTEMTIME& time, DWORD processId, DWORD threadId);
