/*
 * Gives the rest of the host its way to fail, its waiting, and its work with files and folders.
 * Failures go through Fail, which throws with the last Windows error. ScratchFolder makes its
 * folder on construction and relies on RemoveTree, which walks the tree through NamesIn, to take
 * it away. RemoveTree reports nothing, since it also runs in destructors.
 */
#include "host/spooler/host.h"

#include <shlobj.h>

#include <atomic>
#include <stdexcept>

#include "base/files.h"
#include "base/text.h"

namespace host {

std::vector<std::wstring> NamesIn(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW entry{};
  const UniqueFind search{NullIfInvalid(FindFirstFileW(JoinPath(folder, L"*").c_str(), &entry))};
  for (bool found = bool{search}; found; found = FindNextFileW(search.get(), &entry)) {
    // RemoveTree descends into every name returned, so "." and ".." must not get through.
    if (IsBareName(entry.cFileName)) names.emplace_back(entry.cFileName);
  }
  return names;
}

void Fail(std::wstring_view what) {
  // Read first, before building the message can change it.
  const DWORD error = GetLastError();
  throw std::runtime_error{WideToUtf8(what) + " (last error " + std::to_string(error) + ")"};
}

namespace {
std::atomic<WaitObserver> waitObserver;
}  // namespace

void ObserveWaits(WaitObserver observer) { waitObserver = observer; }

void WaitUntil(const std::function<bool()>& condition, std::wstring_view what) {
  // Taken once, so that the start and the end of a wait reach the same observer even if another is
  // set meanwhile.
  const WaitObserver observer = waitObserver;
  if (observer) observer(what, false);
  const ULONGLONG deadline = GetTickCount64() + kPatience;
  while (!condition()) {
    if (GetTickCount64() > deadline) Fail(L"gave up waiting for " + std::wstring{what});
    Sleep(1);
  }
  if (observer) observer(what, true);
}

std::wstring TemporaryFolder() {
  wchar_t path[MAX_PATH]{};
  GetTempPathW(MAX_PATH, path);
  return path;
}

std::wstring ProgramFolder() {
  wchar_t path[MAX_PATH]{};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return std::wstring{FolderOf(path)};
}

std::wstring EnvironmentValue(const wchar_t* name) {
  // Asked for the size, the call counts the closing null, and the second call does not: "abc"
  // gives 4, then 3. An unset variable gives 0 twice and so an empty string.
  std::wstring value(GetEnvironmentVariableW(name, nullptr, 0), L'\0');
  value.resize(GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size())));
  return value;
}

void CopyFiles(const std::wstring& fromFolder, const std::wstring& toFolder) {
  for (const auto& name : NamesIn(fromFolder)) {
    const std::wstring source = JoinPath(fromFolder, name);
    if (!FileExists(source)) continue;
    Require(CopyFileW(source.c_str(), JoinPath(toFolder, name).c_str(), FALSE), L"cannot copy " + source);
  }
}

void RemoveTree(const std::wstring& path) noexcept {
  // A read-only file could not be deleted.
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  // DeleteFileW fails on a folder, which is then emptied first, as only an empty one can be
  // removed.
  if (DeleteFileW(path.c_str())) return;
  for (const auto& name : NamesIn(path)) RemoveTree(JoinPath(path, name));
  RemoveDirectoryW(path.c_str());
}

ScratchFolder::ScratchFolder() : path_{TemporaryFolder()} {
  static std::atomic<int> count;
  // The process id and the counter keep names apart between processes and within one: vq1234-1,
  // vq1234-2.
  const std::wstring name = L"vq" + std::to_wstring(GetCurrentProcessId()) + L'-' + std::to_wstring(++count);
  Require(CreateSubDirectory(path_, name), L"cannot make " + path_);
}

std::wstring ScratchFolder::operator/(std::wstring_view name) const { return JoinPath(path_, name); }

void ForgetDriverState() noexcept {
  if (const auto data = GetSpecialFolder(CSIDL_COMMON_APPDATA)) RemoveTree(JoinPath(*data, L"VORLAQ"));
}

}  // namespace host
