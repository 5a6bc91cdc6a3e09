/*
 * Runs the property sheet for the settings of the printer itself. Init builds a manager with its
 * pages and tries to bring the equipment data up to date; OpenSheet then parks the manager in
 * info.UserData, where SetResult finds it again and Destroy frees it. The core inside the manager
 * is the one source of what is stored: a DeviceProperty block is made from it and written through
 * the printer handle. Storing needs the right to change the printer, while the language is stored
 * without it.
 */
#include "entry/sheets/device_sheets_imp.h"

#include <memory>

#include "base/bytes.h"
#include "entry/sheets/sheet_common.h"
#include "storage/printer_data.h"
#include "storage/trace.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/status/bidi.h"
#include "ui/pages/sheet_pages.h"

using UIProc::CUIProcMgr;
using UIProc::UIProcFlags;

namespace DDI {
namespace {

// The item of FID_EQUIP_INFO_MODE.
constexpr ItemID kEquipmentByHand = 2;

// Writes the whole block as the core holds it now, not just what changed, so the core must be in
// its final state before the call.
bool StoreDeviceProperty(CUIProcMgr& manager) {
  const DeviceProperty block = manager.PropertyConverter().GetDeviceProperty(manager.GetCore());
  return VQREG::CVQRegProp::SetDeviceProperty(manager.PrinterHandle(), BytesOf(block)) == ERROR_SUCCESS;
}

// Whether the core knows the printer's equipment afterwards.
bool LearnEquipment(CUIProcMgr& manager) {
  UICore::IUICore& core = manager.GetCore();
  // Equipment that was already entered by hand, with FID_596 on, counts as known, and the printer
  // is not asked.
  if (core.GetCurrentItemID(FID_EQUIP_INFO_MODE) == kEquipmentByHand && core.IsOn(FID_596)) return true;
  // The mode changes before the query and stays changed when the query fails.
  core.SetCurrentItemID(FID_EQUIP_INFO_MODE, kEquipmentByHand);
  const bool withProgress =
      manager.LogPrinter().SpeaksVqpls() && !(manager.LogPrinter().dwCapabilities4 & UIProc::kCaps4SilentDeviceQuery);
  // Each way of asking has its own precondition. A model that speaks VQPLS and lacks
  // kCaps4SilentDeviceQuery is asked with progress and needs the bidi library; any other is asked
  // silently and needs the status module flag.
  if (withProgress ? !manager.GetBidiLibrary() : !manager.HasFlag(UIProcFlags::kStatusModule)) return false;
  DDI::CBidi bidi;
  return bidi.GetInformationFromPrinter(manager, withProgress);
}

void RefreshDeviceProperty(CUIProcMgr& manager) {
  const bool noPrinterBehindPort =
      manager.HasFlag(UIProcFlags::kUsbMemoryPort) ||
      (manager.HasFlag(UIProcFlags::kFilePort) && manager.UIInfo().Has(UIProc::kUiCapsNoRefreshOnFilePort));
  // The order matters: the equipment is learned before the right is checked, so a read-only sheet
  // can show it too, and only the storing below is left out.
  if (noPrinterBehindPort || !LearnEquipment(manager) || !manager.IsChangeAllowed()) return;

  // While the flag is set the core holds the model's new defaults, which only the user's OK may store.
  const UserIF::CPrinterHandleInfo& printer = manager.PrinterInfo();
  if (!CIFAUDF::GetConfigUpdateFlag(printer.PrinterName(), printer.DriverName(), ConfigUpdateKind::kDevice)) {
    StoreDeviceProperty(manager);
  }
}

void StoreLanguage(CUIProcMgr& manager) {
  const UserIF::CPrinterHandleInfo& printer = manager.PrinterInfo();
  const auto language = manager.GetCore().GetCurrentItemID(FID_UI_LANGUAGE);
  // Only the low word is a language identifier: an item of 0x00000409 is stored as 0x0409. Without
  // a current item or complete printer names nothing is stored.
  if (language && printer.IsComplete())
    CIFAUDF::SetLangID(printer.DriverName(), printer.PrinterName(), LOWORD(*language));
}

// Has the spooler bring the printer's entry in the directory up to date.
void Republish(HANDLE printer) noexcept {
  constexpr DWORD kLevel = 7;
  PRINTER_INFO_7W update{nullptr, DSPRINT_UPDATE};
  // The result is ignored, so a directory that cannot be updated does not turn a stored sheet into
  // a failed one.
  SetPrinterW(printer, kLevel, WritableBytesOf(update).data(), 0);
}

}  // namespace

LONG CVQPageDrvDevicePropertySheetsImp::Init(PROPSHEETUI_INFO& info, DEVICEPROPERTYHEADER& header) {
  WriteTrace("DrvDevicePropertySheets::Init");
  return OpenSheet(info, [&] {
    const auto right = (header.Flags & DPS_NOPERMISSION) ? UIProc::kReadOnly : UIProc::kMayChange;
    auto manager = std::make_unique<CUIProcMgr>(header.hPrinter, right, UIProc::SheetKind::kDevice);
    PrepareManager(*manager, nullptr, header.pszPrinterName);
    // A sheet needs at least one page, so a model that yields none gets the fallback page.
    if (CreateDevicePages(*manager, &info).empty()) CreatePsDlgObj(PAGEID_DEV_FALLBACK, *manager, &info);
    // This step has its own Attempt: a printer that cannot be asked costs only the refresh.
    // Without it the exception would reach OpenSheet and the sheet would not open.
    Attempt([&] { RefreshDeviceProperty(*manager); });
    return manager;
  });
}

LONG CVQPageDrvDevicePropertySheetsImp::GetInfoHeader(PROPSHEETUI_INFO& /*info*/, DEVICEPROPERTYHEADER& header,
                                                      PROPSHEETUI_INFO_HEADER* infoHeader) {
  WriteTrace("DrvDevicePropertySheets::GetInfoHeader");
  return DescribeSheet(infoHeader, header.pszPrinterName);
}

LONG CVQPageDrvDevicePropertySheetsImp::SetResult(PROPSHEETUI_INFO& info, DEVICEPROPERTYHEADER& /*header*/,
                                                  const SETRESULT_INFO* result) {
  WriteTrace("DrvDevicePropertySheets::SetResult");
  CUIProcMgr* manager = ManagerOf(info);
  if (!result || !manager) return kSheetFailed;
  info.Result = result->Result;

  // While a page is still to be applied nothing is stored, yet the call succeeds.
  if (AreAllPagesApplied(*manager)) {
    // The language is the user's own, so it needs no permission.
    StoreLanguage(*manager);
    if (manager->IsChangeAllowed()) {
      // Leaving here skips Republish and ClearUpdateFlag, so the update flag outlives a failed
      // store.
      if (!StoreDeviceProperty(*manager)) return kSheetFailed;
      Republish(manager->PrinterHandle());
    }
  }
  ClearUpdateFlag(*manager, ConfigUpdateKind::kDevice);
  return kSheetDone;
}

LONG CVQPageDrvDevicePropertySheetsImp::Destroy(PROPSHEETUI_INFO& info) {
  WriteTrace("DrvDevicePropertySheets::Destroy");
  return CloseSheet(info);
}

LONG CVQPageDrvDevicePropertySheetsImp::GetIcon() {
  WriteTrace("DrvDevicePropertySheets::GetIcon");
  return kSheetFailed;
}

}  // namespace DDI
