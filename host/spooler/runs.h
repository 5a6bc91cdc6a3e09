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

// Starts a program, in the folder given or in this one's, as CreateProcessW does, and gives its process. Under load,
// Wine now and then fails to set a new process up, which then ends before any of its code has run, and CreateProcessW
// gives ERROR_INTERNAL_ERROR: that start is made once more, and said on the standard error. Any other failure throws
// `what`. `threadId`, when given, gets the id of its first thread.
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
