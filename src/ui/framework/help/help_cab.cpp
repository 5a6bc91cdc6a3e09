#include "ui/framework/help/help_cab.h"

#include <setupapi.h>
#include <shlobj.h>
#include <strsafe.h>

#include <array>

#include "base/files.h"
#include "base/module.h"
#include "base/text.h"
#include "storage/security.h"

// Where the extracted files are kept: the common application data, then these, with the help's name between them.
// A user who cannot use that cache has one of the same shape in the user's own application data.
namespace HelpCache {

constexpr std::wstring_view kMakerFolder = L"VORLAQ";
constexpr std::wstring_view kFilesFolder = L"HELP";

}  // namespace HelpCache

namespace {

constexpr std::string_view kTag = "VOR";
constexpr std::string_view kSignature = "MSC";

// All the help files of one cabinet begin with the first characters of its name.
std::wstring PrefixOf(std::wstring_view cabinet) {
  constexpr size_t kPrefixLength = 5;
  return std::wstring{cabinet.substr(0, kPrefixLength)};
}

std::wstring HelpFileName(std::wstring_view cabinet, LANGID language) {
  wchar_t ending[std::size(L".0xffff.chm")];
  StringCchPrintfW(ending, std::size(ending), L".0x%x.chm", language);
  return PrefixOf(cabinet) + ending;
}

// The copy gets its name last, so that no other process can take a half-made one for the real thing.
bool CopyRestored(const std::wstring& source, const std::wstring& target) {
  const std::wstring draft = target + L'.' + std::to_wstring(GetCurrentThreadId());
  const bool copied = CopyFileW(source.c_str(), draft.c_str(), FALSE) &&
                      SetFileAttributesW(draft.c_str(), FILE_ATTRIBUTE_NORMAL) && RestoreCabinetSignature(draft) &&
                      MoveFileExW(draft.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING);
  if (!copied) DeleteFileW(draft.c_str());
  return copied;
}

// Whoever may rename or remove a folder on the way to the cache, or make it a link, can put another cache in its place
// once the cache has been checked. So no folder from the maker's down to the cache is a link, no account but the
// trusted ones may change the cache, and none may take the folders above it.
bool IsSafeCache(std::wstring_view cache) {
  std::wstring folder{cache.substr(0, cache.size() - 1)};
  for (const ACCESS_MASK rights : {VQREG::kFileChangeRights, VQREG::kFolderTakeRights, VQREG::kFolderTakeRights}) {
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY) ||
        (attributes & FILE_ATTRIBUTE_REPARSE_POINT) || !VQREG::OnlyTrustedCanChange(folder, rights)) {
      return false;
    }
    const size_t parent = FolderOf(folder).size();
    if (parent == 0) return false;
    folder.resize(parent - 1);
  }
  return true;
}

// The setup library is needed once in a driver's life, so the processes that print do not load it with the driver.
bool IterateCabinet(const std::wstring& cabinet, PSP_FILE_CALLBACK_W callback, void* context) noexcept {
  const UniqueModule setup{LoadLibraryExW(L"setupapi.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)};
  auto* iterate = FindExport<decltype(SetupIterateCabinetW)>(setup.get(), "SetupIterateCabinetW");
  return iterate && iterate(cabinet.c_str(), 0, callback, context);
}

}  // namespace

bool IsTaggedHelpCabinet(const std::wstring& path) {
  const auto file = OpenFileHandle(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  std::array<char, kTag.size()> start{};
  DWORD read = 0;
  return file && ReadFile(file.get(), start.data(), start.size(), &read, nullptr) &&
         std::string_view{start.data(), read} == kTag;
}

bool RestoreCabinetSignature(const std::wstring& path) {
  const auto file = OpenFileHandle(path, GENERIC_WRITE, 0, OPEN_EXISTING);
  return file && WriteAll(file.get(), BytesOfText(kSignature));
}

namespace UIProc {

std::optional<std::wstring> CHelpCab::GetHelpFolder(std::wstring_view name) {
  auto folder = GetSpecialFolder(CSIDL_COMMON_APPDATA);
  if (!folder || !IsBareName(name) || !CreateSubDirectory(*folder, HelpCache::kMakerFolder) ||
      !CreateSubDirectory(*folder, name)) {
    return std::nullopt;
  }
  // Every user opens what is in it, so no user may write it.
  *folder = JoinPath(*folder, HelpCache::kFilesFolder);
  const bool made = CreateDirectoryW(folder->c_str(), VQREG::CSecurity{VQREG::kAdministratorsWriteFolder}.attributes());
  if (!made && GetLastError() != ERROR_ALREADY_EXISTS) return std::nullopt;
  return *folder + L'\\';
}

std::optional<std::wstring> CHelpCab::GetUserHelpFolder(std::wstring_view name, bool create) {
  auto folder = GetSpecialFolder(CSIDL_LOCAL_APPDATA);
  if (!folder || !IsBareName(name)) return std::nullopt;
  if (!create) {
    *folder = JoinPath(JoinPath(JoinPath(*folder, HelpCache::kMakerFolder), name), HelpCache::kFilesFolder);
    if (!FolderExists(*folder)) return std::nullopt;
  } else if (!CreateSubDirectory(*folder, HelpCache::kMakerFolder) || !CreateSubDirectory(*folder, name) ||
             !CreateSubDirectory(*folder, HelpCache::kFilesFolder)) {
    return std::nullopt;
  }
  return *folder + L'\\';
}

std::optional<std::wstring> CHelpCab::PrepareHelpFile(std::wstring_view sourceFolder, std::wstring_view name,
                                                      std::wstring_view cabinet, LANGID language, HelpCabMode mode) {
  const std::wstring source = JoinPath(sourceFolder, cabinet);
  if (!IsBareName(name) || !IsBareName(cabinet) || !FileExists(source)) return std::nullopt;

  // HTML Help runs what a help file holds, so a file that another account could have written is never shown. Where
  // the shared cache is not safe, or this user may not write what it lacks, the user's own folder takes its place.
  for (const bool shared : {true, false}) {
    const auto folder = shared ? GetHelpFolder(name) : GetUserHelpFolder(name, true);
    if (!folder || !IsSafeCache(*folder)) continue;
    if (auto helpFile = PrepareIn(*folder, source, cabinet, language, mode)) return helpFile;
  }
  return std::nullopt;
}

std::optional<std::wstring> CHelpCab::PrepareIn(const std::wstring& folder, const std::wstring& source,
                                                std::wstring_view cabinet, LANGID language, HelpCabMode mode) {
  std::wstring helpFile = folder + HelpFileName(cabinet, language);
  const bool trusted = VQREG::OnlyTrustedCanChange(helpFile);
  if (mode == HelpCabMode::kExtractOnce && trusted) return helpFile;

  std::wstring working = source;
  if (IsTaggedHelpCabinet(source)) {
    const std::wstring copy = folder + std::wstring{cabinet};
    if (!VQREG::OnlyTrustedCanChange(copy) && !CopyRestored(source, copy)) return std::nullopt;
    working = copy;
  }
  // Written over, a file would keep the access list that someone else gave it.
  if (!trusted) DeleteFileW(helpFile.c_str());
  if (IterateCabinet(working, CabinetCallback, &helpFile) && VQREG::OnlyTrustedCanChange(helpFile)) return helpFile;
  // What a damaged cabinet left would pass for the finished file next time.
  DeleteFileW(helpFile.c_str());
  return std::nullopt;
}

UINT CHelpCab::CabinetCallback(void* context, UINT notification, UINT_PTR first, UINT_PTR /*second*/) noexcept {
  if (notification != SPFILENOTIFY_FILEINCABINET) return NO_ERROR;
  const auto& helpFile = *static_cast<const std::wstring*>(context);
  auto& entry = *reinterpret_cast<FILE_IN_CABINET_INFO_W*>(first);
  if (!EndsWithNoCase(FileNameOf(helpFile), TextOrEmpty(entry.NameInCabinet))) return FILEOP_SKIP;
  return SetFieldText(entry.FullTargetName, helpFile) ? FILEOP_DOIT : FILEOP_ABORT;
}

bool CHelpCab::DeleteHelpFiles(std::wstring_view name, std::wstring_view cabinet) {
  const auto folder = GetHelpFolder(name);
  if (!folder || !IsBareName(cabinet)) return false;
  // The caller's own copies go too; those of other users stay where this process cannot reach them.
  const auto own = GetUserHelpFolder(name, false);
  return DeleteFilesOf(*folder, cabinet) && (!own || DeleteFilesOf(*own, cabinet));
}

bool CHelpCab::DeleteFilesOf(const std::wstring& folder, std::wstring_view cabinet) {
  WIN32_FIND_DATAW found{};
  const std::wstring prefix = PrefixOf(cabinet);
  const UniqueFind search{NullIfInvalid(FindFirstFileW((folder + prefix + L'*').c_str(), &found))};
  bool deleted = true;
  for (bool more = static_cast<bool>(search); more; more = FindNextFileW(search.get(), &found)) {
    // The pattern also matches short names.
    if (StartsWithNoCase(found.cFileName, prefix) && !DeleteFileW((folder + found.cFileName).c_str())) deleted = false;
  }
  return deleted;
}

}  // namespace UIProc
