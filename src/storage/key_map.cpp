#include "storage/key_map.h"

#include <windows.h>

#include "base/files.h"
#include "base/identity.h"

std::wstring StoreKeyPath(std::initializer_list<std::wstring_view> components) {
  std::wstring path = L"SOFTWARE\\VORLAQ\\PRINTER\\";
  for (const std::wstring_view component : components) path = JoinPath(path, component);
  return path;
}

std::wstring PresetDataKeyPath(std::wstring_view driverName, std::wstring_view printerName) {
  return StoreKeyPath({driverName, kPresetDataKey, GetUserNameString().value_or(std::wstring{}), printerName});
}

std::optional<std::wstring> GetStoreFolder() {
  const auto common = GetCommonDataFolder();
  if (!common) return std::nullopt;
  std::wstring folder = JoinPath(*common, L"VORLAQ\\PRINTER");
  if (folder.size() >= MAX_PATH) return std::nullopt;
  return folder;
}
