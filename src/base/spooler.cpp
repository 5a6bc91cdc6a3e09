#include "base/spooler.h"

namespace {

// Room for either record with its texts, and for the printer's with a DEVMODE of this driver too.
constexpr size_t kPrinterRecordRoom = 8 * 1024;
constexpr size_t kDriverRecordRoom = 4 * 1024;

}  // namespace

SpoolerRecord<PRINTER_INFO_2W> GetPrinterInfo2(HANDLE printer) {
  if (!printer) return {};
  return QuerySpoolerFrom<PRINTER_INFO_2W>(kPrinterRecordRoom, GetPrinterW, printer, 2);
}

SpoolerRecord<DRIVER_INFO_2W> GetPrinterDriverInfo2(HANDLE printer) {
  if (!printer) return {};
  return QuerySpoolerFrom<DRIVER_INFO_2W>(kDriverRecordRoom, GetPrinterDriverW, printer, nullptr, 2);
}

UniquePrinter OpenPrinterByName(const wchar_t* name, ACCESS_MASK access) {
  PRINTER_DEFAULTSW defaults{.pDatatype = nullptr, .pDevMode = nullptr, .DesiredAccess = access};
  HANDLE printer = nullptr;
  if (!name || !OpenPrinterW(const_cast<wchar_t*>(name), &printer, access ? &defaults : nullptr)) return {};
  return UniquePrinter{printer};
}
