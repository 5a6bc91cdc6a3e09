/*
 * Starts programs and collects what they leave behind: a record in the temporary folder whose name
 * begins with the program's and ends in ".run". TakeRun waits for that record, reads it and
 * deletes it, while WasStarted only looks. A started process inherits this one's environment, so a
 * ScopedEnvironment must be set before the start to reach it.
 */
#include "host/spooler/runs.h"

#include <windows.h>

#include <tlhelp32.h>

#include <cstdio>

#include "base/files.h"
#include "base/text.h"
#include "host/spooler/host.h"

namespace host {
namespace {

bool IsRunning(std::wstring_view program) {
  const UniqueKernelHandle processes{NullIfInvalid(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0))};
  PROCESSENTRY32W process{.dwSize = sizeof process};
  for (bool found = Process32FirstW(processes.get(), &process); found;
       found = Process32NextW(processes.get(), &process)) {
    if (EqualsNoCase(process.szExeFile, program)) return true;
  }
  return false;
}

// Empty when there is none.
std::wstring FindRecord(std::wstring_view program) {
  // The name match is by prefix, so "tool.exe" finds "Tool.exe12.run"; the ending must be in lower
  // case.
  for (const auto& name : NamesIn(TemporaryFolder())) {
    if (StartsWithNoCase(name, program) && name.ends_with(L".run")) return JoinPath(TemporaryFolder(), name);
  }
  return {};
}

}  // namespace

Run TakeRun(std::wstring_view program) {
  // Waiting for the process to end as well keeps a half-written record from being read.
  WaitUntil([&] { return !FindRecord(program).empty() && !IsRunning(program); }, program);
  const std::wstring path = FindRecord(program);
  const std::string text{CharsOf(ReadWholeFile(path).value_or(Bytes{}))};
  // Once taken, the record no longer counts for WasStarted or the next TakeRun.
  DeleteFileW(path.c_str());
  const size_t end = text.find('\0');
  return {Utf8ToWide(text.substr(0, end)), text.substr(end + 1)};
}

bool WasStarted(std::wstring_view program) { return IsRunning(program) || !FindRecord(program).empty(); }

UniqueKernelHandle StartProcess(const std::wstring& program, std::wstring command, const wchar_t* folder,
                                const wchar_t* what, DWORD* threadId) {
  STARTUPINFOW startup{.cb = sizeof startup};
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into the command line, hence the by-value copy.
  const bool started = CreateProcessW(program.c_str(), command.empty() ? nullptr : command.data(), nullptr, nullptr,
                                      FALSE, 0, nullptr, folder, &startup, &process);
  // Read at once, before building the message can change it.
  const DWORD error = started ? ERROR_SUCCESS : GetLastError();
  Require(started, std::wstring{what} + L" (error " + std::to_wstring(error) + L")");
  const UniqueKernelHandle thread{process.hThread};
  if (threadId) *threadId = process.dwThreadId;
  return UniqueKernelHandle{process.hProcess};
}

UniqueKernelHandle StartThisProgramAgain() {
  wchar_t program[MAX_PATH]{};
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  return StartProcess(program, {}, nullptr, L"this program cannot be started again");
}

ScopedEnvironment::ScopedEnvironment(const wchar_t* name, const std::wstring& value) : name_{name} {
  SetEnvironmentVariableW(name, value.c_str());
}

// Removes the variable and does not restore an earlier value. The name is kept as a pointer, so
// its text must outlive this object.
ScopedEnvironment::~ScopedEnvironment() { SetEnvironmentVariableW(name_, nullptr); }

}  // namespace host
