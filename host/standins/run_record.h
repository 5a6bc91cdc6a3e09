// How a stand-in for one of the maker's programs tells what it was started with. host::TakeRun reads it.
#pragma once

#include <windows.h>

#include <string>

#include "base/files.h"
#include "base/text.h"

// Leaves "<program>.<process id>.run" in the temporary folder: the command line, a zero, and then `details`.
inline bool RecordRun(std::string_view details = {}) {
  wchar_t program[MAX_PATH]{};
  wchar_t folder[MAX_PATH]{};
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  GetTempPathW(MAX_PATH, folder);
  const std::wstring path =
      JoinPath(folder, FileNameOf(program)) + L'.' + std::to_wstring(GetCurrentProcessId()) + L".run";
  return ReplaceWholeFile(path, BytesOfText(WideToUtf8(GetCommandLineW()) + '\0' += details));
}
