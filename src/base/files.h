// Paths, folders and whole files.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/handles.h"

// Puts one backslash between the two, unless the folder is empty or ends in one.
std::wstring JoinPath(std::wstring_view folder, std::wstring_view name);
// The two halves of a path. The folder keeps its last separator.
std::wstring_view FolderOf(std::wstring_view path) noexcept;
std::wstring_view FileNameOf(std::wstring_view path) noexcept;
// Whether a name from outside stays within the folder that it is joined to: it is not empty or made of dots and blanks,
// and has no separator, drive or wildcard.
bool IsBareName(std::wstring_view name) noexcept;

// A folder by its CSIDL, created when it is missing.
std::optional<std::wstring> GetSpecialFolder(int csidl);
// CSIDL_COMMON_APPDATA, asked of the shell once for the process: the answer is the same for every account, and the
// shell reads and writes the registry for it each time.
std::optional<std::wstring> GetCommonDataFolder();

bool FileExists(const std::wstring& path) noexcept;
bool FolderExists(const std::wstring& path) noexcept;
// Makes `folder` the path of its sub-folder `name`, which exists afterwards when the result is true.
bool CreateSubDirectory(std::wstring& folder, std::wstring_view name);

// CreateFileW with an owner. When the result is empty, the last error tells why.
UniqueKernelHandle OpenFileHandle(const std::wstring& path, DWORD access, DWORD sharing, DWORD disposition,
                                  DWORD attributes = FILE_ATTRIBUTE_NORMAL, SECURITY_ATTRIBUTES* security = nullptr);
// Everything in a file that has just been opened.
std::optional<Bytes> ReadAll(HANDLE file);
bool WriteAll(HANDLE file, ByteView bytes) noexcept;

// When the result is empty, the last error tells why.
std::optional<Bytes> ReadWholeFile(const std::wstring& path);
// Writes a new file beside `path` and then puts it in its place, so that a failure or a crash leaves the old content.
bool ReplaceWholeFile(const std::wstring& path, ByteView bytes, DWORD attributes = FILE_ATTRIBUTE_NORMAL,
                      SECURITY_ATTRIBUTES* security = nullptr);
