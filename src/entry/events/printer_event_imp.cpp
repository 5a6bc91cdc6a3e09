#include "entry/events/printer_event_imp.h"

#include <winspool.h>

#include <string>
#include <string_view>

#include "base/files.h"
#include "base/spooler.h"
#include "base/text.h"
#include "devmode/stored_device_property.h"
#include "printer/core_creator.h"
#include "printer/installation.h"
#include "storage/facade.h"
#include "storage/locator.h"
#include "storage/printer_data.h"
#include "storage/registry.h"
#include "storage/store_key.h"
#include "storage/trace.h"
#include "ui/framework/managers/ui_proc_mgr.h"

std::optional<std::wstring> ConnectionDataKeyPath(const wchar_t* serverName, std::wstring_view printerName) {
  // "\\server" and "\\server\printer".
  const std::wstring_view server = TextOrEmpty(serverName);
  const std::wstring_view printer = printerName.substr(printerName.find_last_of(L'\\') + 1);
  if (server.size() <= 2 || !IsBareName(server.substr(2)) || !IsBareName(printer)) return std::nullopt;
  return L"SYSTEM\\CurrentControlSet\\Control\\Print\\Providers\\LanMan Print Services\\Servers\\" +
         std::wstring{server.substr(2)} + L"\\Printers\\" + std::wstring{printer} + L"\\PrinterDriverData";
}

namespace DDI {
namespace {

using Imp = CVQPageDrvPrinterEventImp;

// A user may connect to a printer without any right to change it.
constexpr ACCESS_MASK kConnectionAccess = SERVER_READ;

BOOL Trace(std::string_view operation) {
  WriteTrace(std::string{"DrvPrinterEvent::"}.append(operation));
  return TRUE;
}

// The names of the modules that serve a connection, as the data file gives them.
void StoreConnectionValues(const UserIF::CPrinterHandleInfo& info, std::wstring_view printerName,
                           const UICore::IFilePath& locator) {
  struct ConnectionValue {
    const wchar_t* value;
    DriverInfoIndex name;
  };
  constexpr ConnectionValue kValues[] = {{L"SPLUserModePrinterDriver", DriverInfoIndex::kUMDModule},
                                         {L"XBPBIDIName", DriverInfoIndex::kXBPBidi}};
  const auto path = ConnectionDataKeyPath(info.Printer()->pServerName, printerName);
  if (!path) return;
  const CNamePageAnswer names{locator};
  StoreKey key = StoreKey::Create(*path);
  for (const auto& [value, name] : kValues) {
    if (const auto module = names.GetName(name)) key.SetText(value, *module);
  }
}

// What a driver needs on a computer that has one of its printers: the settings store, its key there, and the job
// preview program's entry in the browser's policy. A connection's model also names the modules that serve it.
BOOL PrepareComputer(HANDLE printer, std::wstring_view printerName, const UICore::IFilePath* connection = nullptr) {
  CIFAUDF::CreateStoreFile();
  UserIF::CPrinterHandleInfo info;
  if (!info.Init(printer)) return FALSE;
  const std::wstring installName = GetDriverNameForInstall(printerName, info.DataFile());
  if (installName.empty()) return FALSE;

  OpenDriverSettingsKey(installName);
  if (connection) StoreConnectionValues(info, printerName, *connection);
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
    return PrepareComputer(printer.get(), TextOrEmpty(printerName));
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
    return PrepareComputer(printer.get(), TextOrEmpty(printerName), &manager.Locator());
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
