#include "entry/events/printer_event_imp.h"

#include <winspool.h>

#include <string>
#include <string_view>

#include "base/spooler.h"
#include "devmode/stored_device_property.h"
#include "printer/core_creator.h"
#include "printer/installation.h"
#include "storage/facade.h"
#include "storage/printer_data.h"
#include "storage/registry.h"
#include "storage/trace.h"
#include "ui/framework/managers/ui_proc_mgr.h"

namespace DDI {
namespace {

using Imp = CVQPageDrvPrinterEventImp;

// A user may connect to a printer without any right to change it.
constexpr ACCESS_MASK kConnectionAccess = SERVER_READ;

BOOL Trace(std::string_view operation) {
  WriteTrace(std::string{"DrvPrinterEvent::"}.append(operation));
  return TRUE;
}

// What a driver needs on a computer that has one of its printers: the settings store, its key there, and the job
// preview program's entry in the browser's policy.
BOOL PrepareComputer(HANDLE printer, std::wstring_view printerName) {
  CIFAUDF::CreateStoreFile();
  UserIF::CPrinterHandleInfo info;
  if (!info.Init(printer)) return FALSE;
  const std::wstring installName = GetDriverNameForInstall(printerName, info.DataFile());
  if (installName.empty()) return FALSE;

  OpenDriverSettingsKey(installName);
  RegisterAppElevationPolicy(printerName, info.DataFile(), installName);
  return TRUE;
}

}  // namespace

// FALSE makes the spooler drop the new printer, so it is kept for a driver that is not properly installed.
BOOL Imp::Initialize(const wchar_t* printerName, DWORD) {
  Trace(__func__);
  const UniquePrinter printer = OpenPrinterByName(printerName, PRINTER_ALL_ACCESS);
  if (!printer) return TRUE;
  return Guarded(TRUE, [&] {
    RestorePrinterDataFromAUD(printer.get());
    WriteDevicePropertyToPrinterData(printer.get());
    return PrepareComputer(printer.get(), printerName);
  });
}

BOOL Imp::AddConnection(const wchar_t* printerName, DWORD) {
  Trace(__func__);
  const UniquePrinter printer = OpenPrinterByName(printerName, kConnectionAccess);
  if (!printer) return TRUE;
  return Guarded(TRUE, [&] {
    RestorePrinterDataFromAUD(printer.get());
    UIProc::CUIProcMgr manager{printer.get(), UIProc::kReadOnly, UIProc::SheetKind::kDocument};
    if (!manager.Init(nullptr)) return FALSE;
    return PrepareComputer(printer.get(), printerName);
  });
}

BOOL Imp::Delete(const wchar_t*, DWORD) { return Trace(__func__); }
BOOL Imp::DeleteConnection(const wchar_t*, DWORD) { return Trace(__func__); }
BOOL Imp::AttributesChanged(const wchar_t*, DWORD, LPARAM) { return Trace(__func__); }
BOOL Imp::CacheDelete(const wchar_t*, DWORD) { return Trace(__func__); }
BOOL Imp::CacheRefresh(const wchar_t*, DWORD) { return Trace(__func__); }
BOOL Imp::ConfigurationChange(const wchar_t*, DWORD) { return Trace(__func__); }
BOOL Imp::ConfigurationUpdate(const wchar_t*, DWORD) { return Trace(__func__); }

}  // namespace DDI
