// A document's properties: the property sheet, and the same request without a window.
#pragma once

#include <windows.h>

#include "base/printer_interface.h"
#include "entry/dispatch/imps.h"

namespace DDI {

class CVQPageDrvDocumentPropertySheetsImp : public IDrvDocumentPropertySheetsImp {
 public:
  LONG SimpleDocumentProperties(DOCUMENTPROPERTYHEADER& header) override;

  LONG Init(PROPSHEETUI_INFO&, DOCUMENTPROPERTYHEADER&) override { return -1; }
  LONG GetInfoHeader(PROPSHEETUI_INFO&, DOCUMENTPROPERTYHEADER&, PROPSHEETUI_INFO_HEADER*) override { return -1; }
  LONG SetResult(PROPSHEETUI_INFO&, DOCUMENTPROPERTYHEADER&, const SETRESULT_INFO*) override { return -1; }
  LONG Destroy(PROPSHEETUI_INFO&) override { return -1; }
  LONG GetIcon() override { return -1; }
};

}  // namespace DDI
