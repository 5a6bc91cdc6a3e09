/*
 * Writes a DEVMODE of this driver into the caller's buffer, made either from the values of the
 * given record or from the defaults. The public methods check the buffer first, and only then does
 * Convert open the printer and build the record, so a call with the wrong size costs no access to
 * the printer.
 */
#include "entry/convert/convert_devmode_imp.h"

#include "base/bytes.h"
#include "base/spooler.h"
#include "devmode/data_manager.h"
#include "printer/driver_devmode.h"
#include "storage/trace.h"

namespace DDI {
namespace {

// Reports the size through `needed` together with the error, so that the caller can allocate and
// call again.
BOOL AskForRoom(LONG& needed) {
  needed = kDevmodeSize;
  SetLastError(ERROR_INSUFFICIENT_BUFFER);
  return FALSE;
}

BOOL Convert(const wchar_t* printerName, const DEVMODEW* in, DEVMODEW* out, int cfgxNum, ValueSource source) {
  const UniquePrinter printer = OpenPrinterByName(printerName);
  UIProc::CDataMgr data;
  if (!printer || !data.Init(printer.get(), in, cfgxNum)) return FALSE;
  // The caller's buffer may lie at any address, so the record is stored unaligned. It is touched
  // only after the printer and the data have loaded.
  StoreUnaligned(out, data.DevmodeConverter().GetDEVMODE(data.GetCore(), source));
  return TRUE;
}

}  // namespace

BOOL CVQPageDrvConvertDevModeImp::CDMConvert(const wchar_t* printerName, const DEVMODEW* in, DEVMODEW* out,
                                             LONG& needed) {
  WriteTrace("DrvConvertDevMode::CDMConvert");
  if (!in || !out) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // The output holds a record of the version that the caller wants, and this driver writes only its own.
  if (DevmodeSize(out) != kDevmodeSize) return AskForRoom(needed);
  return Convert(printerName, in, out, kCfgxConvert, kFromCurrent);
}

// No record of this driver is as old as Windows NT 3.51.
BOOL CVQPageDrvConvertDevModeImp::CDMConvert351(const wchar_t* printerName, const DEVMODEW* in, DEVMODEW* out,
                                                LONG& needed) {
  return CDMDriverDefault(printerName, in, out, needed);
}

BOOL CVQPageDrvConvertDevModeImp::CDMDriverDefault(const wchar_t* printerName, const DEVMODEW* in, DEVMODEW* out,
                                                   LONG& needed) {
  WriteTrace("DrvConvertDevMode::CDMDriverDefault");
  // On entry `needed` holds the room that the caller has; after this failure it holds the room
  // required.
  if (needed < LONG{kDevmodeSize} || !out) return AskForRoom(needed);
  return Convert(printerName, in, out, kCfgxConvertDefault, kFromDefault);
}

}  // namespace DDI
