#include "storage/key_map.h"

#include <windows.h>

#include <shlobj.h>

#include "base/files.h"
#include "base/identity.h"
#include "base/lock.h"
#include "base/text.h"

namespace {

// Asking the shell costs more than reading the store, and the answer is the same for every account.
SRWLOCK storeFolderLock = SRWLOCK_INIT;
wchar_t storeFolder[MAX_PATH];

}  // namespace

std::wstring StoreKeyPath(std::initializer_list<std::wstring_view> components) {
  std::wstring path = L"SOFTWARE\\VORLAQ\\PRINTER\\";
  for (const std::wstring_view component : components) path = JoinPath(path, component);
  return path;
}

std::wstring PresetDataKeyPath(std::wstring_view driverName, std::wstring_view printerName) {
  return StoreKeyPath({driverName, kPresetDataKey, GetUserNameString().value_or(std::wstring{}), printerName});
}

std::optional<std::wstring> GetStoreFolder() {
  if (const ScopedLock lock{storeFolderLock}; storeFolder[0]) return storeFolder;

  const auto common = GetSpecialFolder(CSIDL_COMMON_APPDATA);
  if (!common) return std::nullopt;
  std::wstring folder = JoinPath(*common, L"VORLAQ\\PRINTER");
  if (folder.size() >= MAX_PATH) return std::nullopt;
  const ScopedLock lock{storeFolderLock};
  SetFieldText(storeFolder, folder);
  return folder;
}
