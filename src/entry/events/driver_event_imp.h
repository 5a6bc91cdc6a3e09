// The installation, upgrade and removal of the driver.
#pragma once

#include <windows.h>

#include <string_view>

#include "entry/dispatch/imps.h"

// Removes a driver's model caches. False for a name that would lead to another folder.
bool DeleteCfgxBinFolder(std::wstring_view driverName);

namespace DDI {

class CVQPageDrvDriverEventImp : public IDrvDriverEventImp {
 public:
  BOOL Initialize(DWORD level, const BYTE* driverInfo) override;
  BOOL Delete(DWORD level, const BYTE* driverInfo, DWORD flags) override;
};

class CVQPageDrvUpgradePrinterImp : public IDrvUpgradePrinterImp {
 public:
  BOOL DrvUpgradePrinter(DWORD level, const BYTE* upgradeInfo) override;
};

}  // namespace DDI
