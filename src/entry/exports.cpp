// The nine functions that Windows calls. Any exception makes the result 0.

#include "base/error_trap.h"
#include "base/printer_interface.h"
#include "entry/dispatch/dispatcher.h"

using DDI::CVQPageDDI;

// The CVQPageDDI object is made for this one call and is gone when it returns, so its members
// cannot carry anything over to the next call.
BOOL WINAPI DevQueryPrintEx(DEVQUERYPRINT_INFO* info) {
  return Guarded(0, [&] { return CVQPageDDI{}.DevQueryPrintEx(info); });
}

BOOL WINAPI DrvConvertDevMode(LPWSTR printerName, DEVMODEW* in, DEVMODEW* out, LONG* needed, DWORD mode) {
  return Guarded(0, [&] { return CVQPageDDI{}.DrvConvertDevMode(printerName, in, out, needed, mode); });
}

DWORD WINAPI DrvDeviceCapabilities(HANDLE printer, LPWSTR deviceName, WORD capability, void* output,
                                   DEVMODEW* devmode) {
  // The braces fill one argument structure by position, so the order here must follow the order of
  // its fields. The same holds for DrvDocumentEvent.
  return Guarded(0, [&] {
    return CVQPageDDI{}.DrvDeviceCapabilities({printer, deviceName, capability, output, devmode});
  });
}

LONG WINAPI DrvDevicePropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam) {
  return Guarded(0, [&] { return CVQPageDDI{}.DrvDevicePropertySheets(info, lParam); });
}

// The device context has no name because it is not passed on. An exception gives 0, which Windows
// reads as an event the driver does not support, not as the failure value -1, so printing goes on.
int WINAPI DrvDocumentEvent(HANDLE printer, HDC, int code, ULONG inSize, void* in, ULONG outSize, void* out) {
  return Guarded(0, [&] { return CVQPageDDI{}.DrvDocumentEvent(code, {printer, inSize, in, outSize, out}); });
}

// Windows also calls this with a null info when it wants the answer without a window; lParam is
// then the DOCUMENTPROPERTYHEADER itself.
LONG WINAPI DrvDocumentPropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam) {
  return Guarded(0, [&] { return CVQPageDDI{}.DrvDocumentPropertySheets(info, lParam); });
}

BOOL WINAPI DrvDriverEvent(DWORD event, DWORD level, BYTE* driverInfo, LPARAM lParam) {
  return Guarded(0, [&] { return CVQPageDDI{}.DrvDriverEvent(event, level, driverInfo, lParam); });
}

BOOL WINAPI DrvPrinterEvent(LPWSTR printerName, INT event, DWORD flags, LPARAM lParam) {
  return Guarded(0, [&] { return CVQPageDDI{}.DrvPrinterEvent(printerName, event, flags, lParam); });
}

BOOL WINAPI DrvUpgradePrinter(DWORD level, BYTE* upgradeInfo) {
  return Guarded(0, [&] { return CVQPageDDI{}.DrvUpgradePrinter(level, upgradeInfo); });
}
