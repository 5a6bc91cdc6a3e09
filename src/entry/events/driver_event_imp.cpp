#include "entry/events/driver_event_imp.h"

#include <shellapi.h>

#include <string>

#include "base/files.h"
#include "base/spooler.h"
#include "base/text.h"
#include "core/binary/data_file.h"
#include "devmode/stored_device_property.h"
#include "printer/core_creator.h"
#include "printer/installation.h"
#include "storage/facade.h"
#include "storage/registry.h"
#include "storage/trace.h"
#include "ui/framework/controls/hide_message.h"
#include "ui/framework/help/help_cab.h"

bool DeleteCfgxBinFolder(std::wstring_view driverName) {
  std::wstring folder = CfgxBinCache(driverName).value_or(std::wstring{});
  if (folder.empty() || folder.size() >= MAX_PATH) return false;
  if (!FolderExists(folder)) return true;

  folder += L'\0';  // A list of paths ends with an empty one.
  SHFILEOPSTRUCTW removal{
      .wFunc = FO_DELETE, .pFrom = folder.c_str(), .fFlags = FOF_NOCONFIRMATION | FOF_SIMPLEPROGRESS};
  SHFileOperationW(&removal);
  return true;
}

namespace DDI {
namespace {

// The spooler sends each driver event at several levels. This one has all that is needed.
constexpr DWORD kDriverInfoLevel = 3;

struct DriverNames {
  explicit DriverNames(const BYTE* driverInfo) {
    const auto info = LoadUnaligned<DRIVER_INFO_3W>(driverInfo);
    name = TextOrEmpty(info.pName);
    dataFile = TextOrEmpty(info.pDataFile);
  }

  std::wstring name;
  std::wstring dataFile;
};

bool LoadModel(UserIF::CCreateUICoreMgr& creator, int cfgxNum, const DriverNames& driver) {
  return creator.Create(nullptr, cfgxNum, UserIF::kWithoutUserFiles, {.dataFile = driver.dataFile}) && creator.Load();
}

void DeleteStoredSettings(const std::wstring& driverName, const std::wstring& dataFile) {
  UnregisterAppElevationPolicy(driverName, dataFile);
  // A printer's setup files the marker under the install name of the data file, which need not be the driver's.
  if (const std::wstring installName = GetDriverNameForInstall({}, dataFile);
      !installName.empty() && !EqualsNoCase(installName, driverName)) {
    UnregisterAppElevationPolicy(installName, dataFile);
  }
  DeleteHideMessages(driverName);
  CIFAUDF::DeleteMultiLanguage(driverName);
  CIFAUDF::DeletePresetData(driverName);
  CIFAUDF::DeleteCfgxBin(driverName);
  CIFAUDF::DeleteExtFilePaths(driverName);
}

}  // namespace

BOOL CVQPageDrvDriverEventImp::Initialize(DWORD level, const BYTE* driverInfo) {
  WriteTrace("DrvDriverEvent::Initialize");
  if (level != kDriverInfoLevel) return TRUE;
  if (!driverInfo) return FALSE;
  const DriverNames driver{driverInfo};
  CIFAUDF::DeleteExtFilePaths(driver.name, driver.dataFile);

  UserIF::CCreateUICoreMgr creator;
  if (!LoadModel(creator, kCfgxDriverInstall, driver)) return FALSE;
  CIFAUDF::CreateStoreFile();
  VQREG::CRegXbapi4{creator.Locator()}.Install();
  // Without a cache the driver is only slower.
  creator.BuildCache(driver.name);
  return TRUE;
}

BOOL CVQPageDrvDriverEventImp::Delete(DWORD level, const BYTE* driverInfo, DWORD) {
  WriteTrace("DrvDriverEvent::Delete");
  if (level != kDriverInfoLevel) return TRUE;
  if (!driverInfo) return FALSE;
  const DriverNames driver{driverInfo};
  // Empty parts of a key path are skipped, so an empty name would reach the keys of a driver named like a sub-key.
  if (!driver.name.empty()) DeleteStoredSettings(driver.name, driver.dataFile);

  UserIF::CCreateUICoreMgr creator;
  if (!LoadModel(creator, kCfgxEvent, driver)) return FALSE;
  if (const auto cabinet = creator.Locator().GetFilePath(ModelFileKind::kHelpCab, PathForm::kBareName)) {
    UIProc::CHelpCab::DeleteHelpFiles(driver.name, *cabinet);
  }
  DeleteCfgxBinFolder(driver.name);
  return TRUE;
}

BOOL CVQPageDrvUpgradePrinterImp::DrvUpgradePrinter(DWORD level, const BYTE* upgradeInfo) {
  WriteTrace("DrvUpgradePrinter::DrvUpgradePrinter");
  if (level != 1 || !upgradeInfo) return FALSE;
  const wchar_t* name = LoadUnaligned<DRIVER_UPGRADE_INFO_1>(upgradeInfo).pPrinterName;
  if (!name) return TRUE;
  UniquePrinter printer = OpenPrinterByName(name, PRINTER_ALL_ACCESS);
  if (!printer) {
    // The spooler may add a suffix such as ",LocalOnly".
    const std::wstring fullName = name;
    printer = OpenPrinterByName(fullName.substr(0, fullName.find(L',')).c_str(), PRINTER_ALL_ACCESS);
  }
  if (printer) WriteDevicePropertyToPrinterData(printer.get());
  return TRUE;
}

}  // namespace DDI
