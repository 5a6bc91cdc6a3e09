// The runs of the stand-ins for the maker's programs, and the environment variables that steer stand-ins.
#pragma once

#include <string>
#include <string_view>

#include "base/handles.h"

namespace host {

struct Run {
  std::wstring commandLine;
  std::string details;
};

// Waits until the program with that file name has run and ended.
Run TakeRun(std::wstring_view program);
// Whether it is running, or has left a run that nobody took.
bool WasStarted(std::wstring_view program);

// Starts a program, in the folder given or in this one's, as CreateProcessW does, and gives its process; a failure
// throws `what`, with the error. `threadId`, when given, gets the id of its first thread. Wine gives
// ERROR_INTERNAL_ERROR for a new process that died while Wine set it up: see the runner's word on shared user data.
UniqueKernelHandle StartProcess(const std::wstring& program, std::wstring command, const wchar_t* folder,
                                const wchar_t* what, DWORD* threadId = nullptr);
// Starts this program once more, which tells by its environment what part to play there. Gives its process.
UniqueKernelHandle StartThisProgramAgain();

class ScopedEnvironment {
 public:
  ScopedEnvironment(const wchar_t* name, const std::wstring& value);
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment();

 private:
  const wchar_t* name_;
};

}  // namespace host
