#include "printer/installation.h"

#include "storage/facade.h"
#include "storage/key_map.h"
#include "storage/locator.h"

std::wstring GetDriverNameForInstall(std::wstring_view printerName, std::wstring_view dataFile) {
  CFilePagePath locator;
  locator.InitForPrinter(printerName, dataFile);
  return CNamePageAnswer{locator}.GetName(DriverInfoIndex::kDriverNameForInstall).value_or(std::wstring{});
}

StoreKey OpenDriverSettingsKey(std::wstring_view installName) {
  const std::wstring path = StoreKeyPath({installName});
  if (StoreKey key = StoreKey::Open(path, kKeyReadWrite)) return key;
  return DDI::CIFAUDF::CreateKeyWithAcl(path);
}
