// The front door: each printer-interface call picks its Imp, and its sub-code one operation of that Imp.
#pragma once

#include <windows.h>

#include <memory>

#include "base/printer_interface.h"
#include "entry/dispatch/imps.h"

namespace DDI {

// What every printer interface module offers.
class IPrinterInterfaceDLL {
 public:
  virtual ~IPrinterInterfaceDLL() = default;
  virtual BOOL DrvConvertDevMode(LPWSTR printerName, DEVMODEW* in, DEVMODEW* out, LONG* needed, DWORD mode) = 0;
  virtual DWORD DrvDeviceCapabilities(const CapabilityQuery& query) = 0;
  virtual LONG DrvDevicePropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam) = 0;
  virtual LONG DrvDocumentPropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam) = 0;
  virtual BOOL DrvPrinterEvent(LPWSTR printerName, int event, DWORD flags, LPARAM lParam) = 0;
  virtual BOOL DevQueryPrintEx(DEVQUERYPRINT_INFO* info) = 0;
  virtual DWORD DrvSplDeviceCaps(const CapabilityQuery& query) = 0;
};

// What a printer interface module may offer.
class IOptionalPrinterInterfaceDLL {
 public:
  virtual ~IOptionalPrinterInterfaceDLL() = default;
  virtual int DrvDocumentEvent(int code, const DocumentEvent& event) = 0;
  virtual BOOL DrvDriverEvent(DWORD event, DWORD level, BYTE* driverInfo, LPARAM lParam) = 0;
  virtual BOOL DrvQueryColorProfile(HANDLE printer, DEVMODEW* devmode, ULONG queryMode, void* profile, ULONG* size,
                                    FLONG* flags) = 0;
  virtual BOOL DrvQueryJobAttributes(HANDLE printer, DEVMODEW* devmode, DWORD level, BYTE* attributes) = 0;
  virtual BOOL DrvUpgradePrinter(DWORD level, BYTE* upgradeInfo) = 0;
};

// The interface of older systems, in which the driver itself starts the common property sheet UI.
class IOldPrinterInterfaceDLL {
 public:
  virtual ~IOldPrinterInterfaceDLL() = default;
  virtual LONG DrvAdvancedDocumentProperties(HWND owner, HANDLE printer, LPWSTR deviceName, DEVMODEW* out, DEVMODEW* in,
                                             PFNPROPSHEETUI callback) = 0;
  virtual LONG DrvDocumentProperties(HWND owner, HANDLE printer, LPWSTR deviceName, DEVMODEW* out, DEVMODEW* in,
                                     DWORD mode, PFNPROPSHEETUI callback) = 0;
  virtual BOOL PrinterProperties(HWND owner, HANDLE printer, PFNPROPSHEETUI callback) = 0;
};

// The dispatch operations, for any family of printers.
class CVQCommonDDI : public IPrinterInterfaceDLL, public IOptionalPrinterInterfaceDLL, public IOldPrinterInterfaceDLL {
 public:
  BOOL DrvConvertDevMode(LPWSTR printerName, DEVMODEW* in, DEVMODEW* out, LONG* needed, DWORD mode) override;
  DWORD DrvDeviceCapabilities(const CapabilityQuery& query) override;
  LONG DrvDevicePropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam) override;
  LONG DrvDocumentPropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam) override;
  BOOL DrvPrinterEvent(LPWSTR printerName, int event, DWORD flags, LPARAM lParam) override;
  BOOL DevQueryPrintEx(DEVQUERYPRINT_INFO* info) override;
  DWORD DrvSplDeviceCaps(const CapabilityQuery& query) override;

  int DrvDocumentEvent(int code, const DocumentEvent& event) override;
  BOOL DrvDriverEvent(DWORD event, DWORD level, BYTE* driverInfo, LPARAM lParam) override;
  BOOL DrvQueryColorProfile(HANDLE printer, DEVMODEW* devmode, ULONG queryMode, void* profile, ULONG* size,
                            FLONG* flags) override;
  BOOL DrvQueryJobAttributes(HANDLE printer, DEVMODEW* devmode, DWORD level, BYTE* attributes) override;
  BOOL DrvUpgradePrinter(DWORD level, BYTE* upgradeInfo) override;

  LONG DrvAdvancedDocumentProperties(HWND owner, HANDLE printer, LPWSTR deviceName, DEVMODEW* out, DEVMODEW* in,
                                     PFNPROPSHEETUI callback) override;
  LONG DrvDocumentProperties(HWND owner, HANDLE printer, LPWSTR deviceName, DEVMODEW* out, DEVMODEW* in, DWORD mode,
                             PFNPROPSHEETUI callback) override;
  BOOL PrinterProperties(HWND owner, HANDLE printer, PFNPROPSHEETUI callback) override;

  virtual DWORD GetDevModeSize() const = 0;
  // E_INVALIDARG for a number that is no kind. The object that comes back implements the interface of that kind.
  virtual HRESULT CreateImp(DdiImpKind kind, std::unique_ptr<CErrorTrap>* imp) = 0;

 private:
  template <typename Interface>
  std::unique_ptr<Interface> MakeImp();
  LONG DocumentPropertiesCommon(HWND owner, HANDLE printer, LPWSTR deviceName, DEVMODEW* out, DEVMODEW* in, DWORD mode,
                                PFNPROPSHEETUI callback);
};

// The dispatcher of the page printers. It holds no data.
class CVQPageDDI : public CVQCommonDDI {
 public:
  DWORD GetDevModeSize() const override;
  HRESULT CreateImp(DdiImpKind kind, std::unique_ptr<CErrorTrap>* imp) override;
};

}  // namespace DDI
