// What the parts of the host have in common: their way to fail, and folders to work in.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The host reports every failure by a std::runtime_error, which fails a test and ends the demo.
[[noreturn]] void Fail(std::wstring_view what);

template <typename Condition>
void Require(const Condition& condition, std::wstring_view what) {
  if (!condition) Fail(what);
}

inline constexpr DWORD kPatience = 30'000;  // ms
// Waits until `condition` holds, and fails with `what` when it never does.
void WaitUntil(const std::function<bool()>& condition, std::wstring_view what);
// Told of each wait of WaitUntil as it begins and once it is over, on the thread that waits: so that a process that
// waits for this one sees it get on.
using WaitObserver = void (*)(std::wstring_view what, bool over);
void ObserveWaits(WaitObserver observer);

std::wstring TemporaryFolder();
// The folder of the running program, where the build puts the DLL, the models and the stand-ins.
std::wstring ProgramFolder();
// Empty when the variable is not set.
std::wstring EnvironmentValue(const wchar_t* name);
std::vector<std::wstring> NamesIn(const std::wstring& folder);
void CopyFiles(const std::wstring& fromFolder, const std::wstring& toFolder);
void RemoveTree(const std::wstring& path) noexcept;

// A new, empty folder that is removed with all that it then holds.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() { RemoveTree(path_); }

  const std::wstring& path() const { return path_; }
  std::wstring operator/(std::wstring_view name) const;

 private:
  std::wstring path_;
};

// Removes what the driver keeps on the machine: the settings store, the trace log, caches and help files.
void ForgetDriverState() noexcept;

}  // namespace host
