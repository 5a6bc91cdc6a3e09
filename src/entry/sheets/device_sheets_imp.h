// The driver's pages of a printer's properties, which hold the settings that all its users share.
#pragma once

#include <windows.h>

#include "base/printer_interface.h"
#include "entry/dispatch/imps.h"

namespace DDI {

class CVQPageDrvDevicePropertySheetsImp : public IDrvDevicePropertySheetsImp {
 public:
  LONG Init(PROPSHEETUI_INFO& info, DEVICEPROPERTYHEADER& header) override;
  LONG GetInfoHeader(PROPSHEETUI_INFO& info, DEVICEPROPERTYHEADER& header,
                     PROPSHEETUI_INFO_HEADER* infoHeader) override;
  LONG SetResult(PROPSHEETUI_INFO& info, DEVICEPROPERTYHEADER& header, const SETRESULT_INFO* result) override;
  LONG Destroy(PROPSHEETUI_INFO& info) override;
  LONG GetIcon() override;
};

}  // namespace DDI
