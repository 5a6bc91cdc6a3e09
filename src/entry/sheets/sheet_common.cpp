/*
 * Carries the manager of a sheet from its opening to its closing. OpenSheet turns the owning
 * pointer into a number in info.UserData, ManagerOf reads it without taking it, and CloseSheet
 * takes it back and deletes it. Zero there means that no sheet is open.
 */
#include "entry/sheets/sheet_common.h"

#include <algorithm>
#include <utility>

#include "base/module.h"
#include "base/text.h"
#include "printer/installation.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/ps_dlg_obj.h"

using UIProc::CUIProcMgr;

namespace DDI {

void PrepareManager(CUIProcMgr& manager, const DEVMODEW* devmode, const wchar_t* printerName) {
  // Init comes first, since the lines below use the manager's printer data. The exception ends in
  // the Attempt of OpenSheet.
  ThrowUnless(manager.Init(devmode));
  manager.SetPrinterName(TextOrEmpty(printerName));
  manager.SetStatusModuleFlag(UIProc::CSeraph::QueryStatusInfo(manager.PrinterInfo()));
  manager.WarnOfMissingStatusModule();
}

LONG OpenSheet(PROPSHEETUI_INFO& info, const std::function<std::unique_ptr<CUIProcMgr>()>& open) {
  // Both fields are set before the attempt: if it fails, ManagerOf gives null, and the result
  // stays a cancel until SetResult replaces it.
  info.UserData = 0;
  info.Result = CPSUI_CANCEL;
  return Attempt([&] { info.UserData = reinterpret_cast<ULONG_PTR>(open().release()); }) ? kSheetDone : kSheetFailed;
}

CUIProcMgr* ManagerOf(const PROPSHEETUI_INFO& info) noexcept { return reinterpret_cast<CUIProcMgr*>(info.UserData); }

LONG CloseSheet(PROPSHEETUI_INFO& info) noexcept {
  const std::unique_ptr<CUIProcMgr> manager{ManagerOf(info)};
  // Zeroed so that a second close deletes nothing and returns kSheetFailed.
  info.UserData = 0;
  return manager ? kSheetDone : kSheetFailed;
}

LONG DescribeSheet(PROPSHEETUI_INFO_HEADER* infoHeader, wchar_t* printerName) noexcept {
  if (!infoHeader) return kSheetFailed;
  infoHeader->Flags = PSUIHDRF_PROPTITLE;
  // The title is the caller's string, not a copy. PSUIHDRF_PROPTITLE has Windows add the word for
  // properties to it.
  infoHeader->pTitle = printerName;
  infoHeader->hInst = GetDriverModule();
  infoHeader->IconID = 0;
  return kSheetDone;
}

bool AreAllPagesApplied(const CUIProcMgr& manager) noexcept {
  // An empty page list also counts as applied.
  return std::ranges::all_of(manager.GetDlgObjList(), &UIProc::CPsDlgObj::IsApplied);
}

void ClearUpdateFlag(const CUIProcMgr& manager, ConfigUpdateKind kind) {
  const UserIF::CPrinterHandleInfo& printer = manager.PrinterInfo();
  if (!printer.IsComplete()) return;
  CIFAUDF::SetConfigUpdateFlag(printer.PrinterName(),
                               GetDriverNameForInstall(printer.PrinterName(), printer.DataFile()), kind);
}

}  // namespace DDI
