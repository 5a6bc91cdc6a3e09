/*
 * Runs the property sheet for the settings of one document. Init picks the starting DEVMODE,
 * builds a manager with its pages and leaves it in info.UserData through OpenSheet. SetResult
 * takes the manager from there and, once all pages are applied, copies the final DEVMODE into the
 * caller's buffer; the printer's own settings are not written here. Destroy frees the manager, so
 * it has to be the last call for a sheet.
 */
#include "entry/sheets/document_sheets_imp.h"

#include <memory>
#include <string>

#include "base/bytes.h"
#include "base/spooler.h"
#include "entry/sheets/sheet_common.h"
#include "printer/driver_devmode.h"
#include "storage/trace.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/pages/sheet_pages.h"

using UIProc::CUIProcMgr;

namespace DDI {
namespace {

// The sheet starts from the caller's settings, else from the printer's, else from the model's.
void PrepareWithSettings(CUIProcMgr& manager, const DOCUMENTPROPERTYHEADER& header) {
  // The mode bit decides, not the pointer: with DM_IN_BUFFER set the spooler is not asked,
  // whatever pdmIn holds.
  if (header.fMode & DM_IN_BUFFER) return PrepareManager(manager, header.pdmIn, header.pszPrinterName);

  // The DEVMODE lies inside the data that this object holds, so the object must live until
  // PrepareManager has returned.
  const auto printer = GetPrinterInfo2(header.hPrinter);
  const bool usable = printer && IsValidDEVMODE(printer->pDevMode);
  if (usable) WriteTrace("DrvDocumentPropertySheets::Use Spooler Devmode");
  PrepareManager(manager, usable ? printer->pDevMode : nullptr, header.pszPrinterName);
}

}  // namespace

LONG CVQPageDrvDocumentPropertySheetsImp::Init(PROPSHEETUI_INFO& info, DOCUMENTPROPERTYHEADER& header) {
  WriteTrace("DrvDocumentPropertySheets::Init:" + std::to_string(static_cast<LONG>(header.fMode)));
  return OpenSheet(info, [&] {
    // The right is read-only for every user, because the result goes to the caller's buffer and
    // not to the printer.
    auto manager = std::make_unique<CUIProcMgr>(header.hPrinter, UIProc::kReadOnly, UIProc::SheetKind::kDocument);
    PrepareWithSettings(*manager, header);
    if (CreateDocumentPages(*manager, &info).empty()) CreatePsDlgObj(PAGEID_DOC_FALLBACK, *manager, &info);
    return manager;
  });
}

LONG CVQPageDrvDocumentPropertySheetsImp::GetInfoHeader(PROPSHEETUI_INFO& /*info*/, DOCUMENTPROPERTYHEADER& header,
                                                        PROPSHEETUI_INFO_HEADER* infoHeader) {
  WriteTrace("DrvDocumentPropertySheets::GetInfoHeader");
  return DescribeSheet(infoHeader, header.pszPrinterName);
}

LONG CVQPageDrvDocumentPropertySheetsImp::SetResult(PROPSHEETUI_INFO& info, DOCUMENTPROPERTYHEADER& header,
                                                    const SETRESULT_INFO* result) {
  WriteTrace("DrvDocumentPropertySheets::SetResult");
  CUIProcMgr* manager = ManagerOf(info);
  if (!result || !manager) return kSheetFailed;
  info.Result = result->Result;

  // The caller must have asked for output. A mode of 14 (input, prompt, output) contains
  // DM_OUT_BUFFER and gets the DEVMODE; 12 (input, prompt) gets nothing, though the call still
  // succeeds.
  if (AreAllPagesApplied(*manager) && (header.fMode & (DM_OUT_BUFFER | DM_UPDATE)) && header.pdmOut) {
    DriverDevmode devmode = manager->GetDEVMODE();
    // Cleared in the copy only, so the manager keeps its flags while the caller's DEVMODE goes out
    // without them.
    devmode.ClearTransientFlags();
    // Writes a whole DriverDevmode, so pdmOut needs room for the private part as well as the
    // public one. It may lie at any address.
    StoreUnaligned(header.pdmOut, devmode);
  }
  ClearUpdateFlag(*manager, ConfigUpdateKind::kDocument);
  return kSheetDone;
}

LONG CVQPageDrvDocumentPropertySheetsImp::Destroy(PROPSHEETUI_INFO& info) {
  WriteTrace("DrvDocumentPropertySheets::Destroy");
  return CloseSheet(info);
}

LONG CVQPageDrvDocumentPropertySheetsImp::GetIcon() {
  WriteTrace("DrvDocumentPropertySheets::GetIcon");
  return kSheetFailed;
}

}  // namespace DDI
