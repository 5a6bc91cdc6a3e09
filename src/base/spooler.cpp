#include "base/spooler.h"

SpoolerRecord<PRINTER_INFO_2W> GetPrinterInfo2(HANDLE printer) {
  if (!printer) return {};
  return QuerySpooler<PRINTER_INFO_2W>(GetPrinterW, printer, 2);
}

SpoolerRecord<DRIVER_INFO_2W> GetPrinterDriverInfo2(HANDLE printer) {
  if (!printer) return {};
  return QuerySpooler<DRIVER_INFO_2W>(GetPrinterDriverW, printer, nullptr, 2);
}

UniquePrinter OpenPrinterByName(const wchar_t* name, ACCESS_MASK access) {
  PRINTER_DEFAULTSW defaults{.pDatatype = nullptr, .pDevMode = nullptr, .DesiredAccess = access};
  HANDLE printer = nullptr;
  if (!name || !OpenPrinterW(const_cast<wchar_t*>(name), &printer, access ? &defaults : nullptr)) return {};
  return UniquePrinter{printer};
}
