#include "base/files.h"

#include <shlobj.h>

#include <algorithm>

#include "base/lock.h"
#include "base/text.h"

namespace {

SRWLOCK commonDataLock = SRWLOCK_INIT;
wchar_t commonDataFolder[MAX_PATH];

}  // namespace

std::wstring JoinPath(std::wstring_view folder, std::wstring_view name) {
  std::wstring path{folder};
  if (!path.empty() && path.back() != L'\\') path += L'\\';
  return path += name;
}

std::wstring_view FolderOf(std::wstring_view path) noexcept { return path.substr(0, path.find_last_of(L"\\/:") + 1); }

std::wstring_view FileNameOf(std::wstring_view path) noexcept { return path.substr(FolderOf(path).size()); }

bool IsBareName(std::wstring_view name) noexcept {
  return name.find_first_not_of(L". ") != name.npos && name.find_first_of(L"\\/:*?\"<>|") == name.npos &&
         std::ranges::none_of(name, [](wchar_t unit) { return unit < L' '; });
}

std::optional<std::wstring> GetSpecialFolder(int csidl) {
  wchar_t path[MAX_PATH]{};
  if (!SHGetSpecialFolderPathW(nullptr, path, csidl, TRUE)) return std::nullopt;
  return path;
}

std::optional<std::wstring> GetCommonDataFolder() {
  if (const ScopedLock lock{commonDataLock}; commonDataFolder[0]) return commonDataFolder;
  const auto folder = GetSpecialFolder(CSIDL_COMMON_APPDATA);
  if (!folder) return std::nullopt;
  const ScopedLock lock{commonDataLock};
  SetFieldText(commonDataFolder, *folder);
  return folder;
}

bool FileExists(const std::wstring& path) noexcept {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const std::wstring& path) noexcept {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool CreateSubDirectory(std::wstring& folder, std::wstring_view name) {
  if (folder.empty()) return false;
  folder = JoinPath(folder, name);
  return CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

UniqueKernelHandle OpenFileHandle(const std::wstring& path, DWORD access, DWORD sharing, DWORD disposition,
                                  DWORD attributes, SECURITY_ATTRIBUTES* security) {
  return UniqueKernelHandle{
      NullIfInvalid(CreateFileW(path.c_str(), access, sharing, security, disposition, attributes, nullptr))};
}

std::optional<Bytes> ReadAll(HANDLE file) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size)) return std::nullopt;
  if (size.QuadPart > MAXLONG) {
    SetLastError(ERROR_FILE_TOO_LARGE);
    return std::nullopt;
  }
  Bytes bytes(size.LowPart);
  DWORD read = 0;
  if (!bytes.empty() && !ReadFile(file, bytes.data(), size.LowPart, &read, nullptr)) return std::nullopt;
  bytes.resize(read);
  return bytes;
}

bool WriteAll(HANDLE file, ByteView bytes) noexcept {
  if (bytes.empty()) return true;
  DWORD written = 0;
  return WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
}

std::optional<Bytes> ReadWholeFile(const std::wstring& path) {
  const auto file = OpenFileHandle(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, OPEN_EXISTING);
  return file ? ReadAll(file.get()) : std::nullopt;
}

bool ReplaceWholeFile(const std::wstring& path, ByteView bytes, DWORD attributes, SECURITY_ATTRIBUTES* security) {
  // Thread ids are unique on the machine, so writers never share a draft.
  const std::wstring draft = path + L'.' + std::to_wstring(GetCurrentThreadId()) + L".new";
  DeleteFileW(draft.c_str());
  auto file = OpenFileHandle(draft, GENERIC_WRITE, 0, CREATE_NEW, attributes, security);
  if (!file) return false;
  const bool written = WriteAll(file.get(), bytes);
  file.reset();
  if (written && MoveFileExW(draft.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return true;
  }
  const DWORD error = GetLastError();
  DeleteFileW(draft.c_str());
  SetLastError(error);
  return false;
}
