// A document's properties: the property sheet, and the same request without a window.
#pragma once

#include <windows.h>

#include "base/printer_interface.h"
#include "entry/dispatch/imps.h"

namespace DDI {

class CVQPageDrvDocumentPropertySheetsImp : public IDrvDocumentPropertySheetsImp {
 public:
  LONG SimpleDocumentProperties(DOCUMENTPROPERTYHEADER& header) override;

  LONG Init(PROPSHEETUI_INFO& info, DOCUMENTPROPERTYHEADER& header) override;
  LONG GetInfoHeader(PROPSHEETUI_INFO& info, DOCUMENTPROPERTYHEADER& header,
                     PROPSHEETUI_INFO_HEADER* infoHeader) override;
  LONG SetResult(PROPSHEETUI_INFO& info, DOCUMENTPROPERTYHEADER& header, const SETRESULT_INFO* result) override;
  LONG Destroy(PROPSHEETUI_INFO& info) override;
  LONG GetIcon() override;
};

}  // namespace DDI
