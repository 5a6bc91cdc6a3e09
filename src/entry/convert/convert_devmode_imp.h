// Converts any DEVMODE into this driver's current form, or gives the driver's default one.
#pragma once

#include <windows.h>

#include "entry/dispatch/imps.h"

namespace DDI {

class CVQPageDrvConvertDevModeImp : public IDrvConvertDevModeImp {
 public:
  BOOL CDMConvert(const wchar_t* printerName, const DEVMODEW* in, DEVMODEW* out, LONG& needed) override;
  BOOL CDMConvert351(const wchar_t* printerName, const DEVMODEW* in, DEVMODEW* out, LONG& needed) override;
  BOOL CDMDriverDefault(const wchar_t* printerName, const DEVMODEW* in, DEVMODEW* out, LONG& needed) override;
};

}  // namespace DDI
