// One interface for each entry point of the printer interface. An object behind it (an Imp) holds no data, lives for
// one dispatch operation, and begins each operation with its trace line.
#pragma once

#include <windows.h>

#include <cstdint>

#include "base/error_trap.h"
#include "base/printer_interface.h"

namespace DDI {

enum class DdiImpKind {
  ConvertDevMode = 1,
  DeviceCapabilities = 2,
  DevicePropertySheets = 3,
  DocumentPropertySheets = 4,
  PrinterEvent = 5,
  DevQueryPrintEx = 6,
  SplDeviceCaps = 7,
  DocumentEvent = 11,
  DriverEvent = 12,
  QueryColorProfile = 13,
  QueryJobAttributes = 14,
  UpgradePrinter = 15,
};

template <DdiImpKind Kind>
class IImp : public CErrorTrap {
 public:
  static constexpr DdiImpKind kKind = Kind;
};

class IDrvConvertDevModeImp : public IImp<DdiImpKind::ConvertDevMode> {
 public:
  virtual BOOL CDMConvert(const wchar_t* printerName, const DEVMODEW* in, DEVMODEW* out, LONG& needed) = 0;
  virtual BOOL CDMConvert351(const wchar_t* printerName, const DEVMODEW* in, DEVMODEW* out, LONG& needed) = 0;
  virtual BOOL CDMDriverDefault(const wchar_t* printerName, const DEVMODEW* in, DEVMODEW* out, LONG& needed) = 0;
};

// The arguments of a capability query. Every pointer may be null.
struct CapabilityQuery {
  HANDLE printer;
  const wchar_t* deviceName;
  WORD capability;
  void* output;
  const DEVMODEW* devmode;
  // The characters that `output` holds. Only the spooler's own query tells.
  size_t outputLength = SIZE_MAX;
};

inline constexpr DWORD kCapabilityFailed = static_cast<DWORD>(-1);

class IDrvDeviceCapabilitiesImp : public IImp<DdiImpKind::DeviceCapabilities> {
 public:
  virtual DWORD DCBinAdjust(const CapabilityQuery& query) = 0;
  virtual DWORD DCBinNames(const CapabilityQuery& query) = 0;
  virtual DWORD DCBins(const CapabilityQuery& query) = 0;
  virtual DWORD DCCollate(const CapabilityQuery& query) = 0;
  virtual DWORD DCColorDevice(const CapabilityQuery& query) = 0;
  virtual DWORD DCCopies(const CapabilityQuery& query) = 0;
  virtual DWORD DCDriver(const CapabilityQuery& query) = 0;
  virtual DWORD DCDuplex(const CapabilityQuery& query) = 0;
  virtual DWORD DCEnumResolutions(const CapabilityQuery& query) = 0;
  virtual DWORD DCExtra(const CapabilityQuery& query) = 0;
  virtual DWORD DCFields(const CapabilityQuery& query) = 0;
  virtual DWORD DCFileDependencies(const CapabilityQuery& query) = 0;
  virtual DWORD DCMaxExtent(const CapabilityQuery& query) = 0;
  virtual DWORD DCMediaReady(const CapabilityQuery& query) = 0;
  virtual DWORD DCMediaTypeNames(const CapabilityQuery& query) = 0;
  virtual DWORD DCMediaTypes(const CapabilityQuery& query) = 0;
  virtual DWORD DCMinExtent(const CapabilityQuery& query) = 0;
  virtual DWORD DCNup(const CapabilityQuery& query) = 0;
  virtual DWORD DCOrientation(const CapabilityQuery& query) = 0;
  virtual DWORD DCPaperNames(const CapabilityQuery& query) = 0;
  virtual DWORD DCPapers(const CapabilityQuery& query) = 0;
  virtual DWORD DCPaperSize(const CapabilityQuery& query) = 0;
  virtual DWORD DCPersonality(const CapabilityQuery& query) = 0;
  virtual DWORD DCPrinterMem(const CapabilityQuery& query) = 0;
  virtual DWORD DCPrintRate(const CapabilityQuery& query) = 0;
  virtual DWORD DCPrintRatePPM(const CapabilityQuery& query) = 0;
  virtual DWORD DCPrintRateUnit(const CapabilityQuery& query) = 0;
  virtual DWORD DCSize(const CapabilityQuery& query) = 0;
  virtual DWORD DCStaple(const CapabilityQuery& query) = 0;
  virtual DWORD DCTrueType(const CapabilityQuery& query) = 0;
  virtual DWORD DCVersion(const CapabilityQuery& query) = 0;
};

class IDrvSplDeviceCapsImp : public IImp<DdiImpKind::SplDeviceCaps> {
 public:
  virtual DWORD DCMediaReady(const CapabilityQuery& query) = 0;
  virtual DWORD DCPaperNames(const CapabilityQuery& query) = 0;
};

inline constexpr LONG kSheetDone = 1;
inline constexpr LONG kSheetFailed = -1;

// The reasons for which the common property sheet UI calls. The record of a reason may be null.
template <DdiImpKind Kind, typename Header>
class IPropertySheetsImp : public IImp<Kind> {
 public:
  using HeaderType = Header;

  virtual LONG Init(PROPSHEETUI_INFO& info, Header& header) = 0;
  virtual LONG GetInfoHeader(PROPSHEETUI_INFO& info, Header& header, PROPSHEETUI_INFO_HEADER* infoHeader) = 0;
  virtual LONG SetResult(PROPSHEETUI_INFO& info, Header& header, const SETRESULT_INFO* result) = 0;
  virtual LONG Destroy(PROPSHEETUI_INFO& info) = 0;
  virtual LONG GetIcon() = 0;
};

class IDrvDevicePropertySheetsImp : public IPropertySheetsImp<DdiImpKind::DevicePropertySheets, DEVICEPROPERTYHEADER> {
};

class IDrvDocumentPropertySheetsImp
    : public IPropertySheetsImp<DdiImpKind::DocumentPropertySheets, DOCUMENTPROPERTYHEADER> {
 public:
  virtual LONG SimpleDocumentProperties(DOCUMENTPROPERTYHEADER& header) = 0;
};

class IDrvPrinterEventImp : public IImp<DdiImpKind::PrinterEvent> {
 public:
  virtual BOOL Initialize(const wchar_t* printerName, DWORD flags) = 0;
  virtual BOOL Delete(const wchar_t* printerName, DWORD flags) = 0;
  virtual BOOL AddConnection(const wchar_t* printerName, DWORD flags) = 0;
  virtual BOOL DeleteConnection(const wchar_t* printerName, DWORD flags) = 0;
  virtual BOOL AttributesChanged(const wchar_t* printerName, DWORD flags, LPARAM attributes) = 0;
  virtual BOOL CacheDelete(const wchar_t* printerName, DWORD flags) = 0;
  virtual BOOL CacheRefresh(const wchar_t* printerName, DWORD flags) = 0;
  virtual BOOL ConfigurationChange(const wchar_t* printerName, DWORD flags) = 0;
  virtual BOOL ConfigurationUpdate(const wchar_t* printerName, DWORD flags) = 0;
};

class IDevQueryPrintExImp : public IImp<DdiImpKind::DevQueryPrintEx> {
 public:
  virtual BOOL DevQueryPrintEx(DEVQUERYPRINT_INFO* info) = 0;
};

// The arguments of a document event. Every pointer may be null.
struct DocumentEvent {
  HANDLE printer;
  ULONG inSize;
  void* in;
  ULONG outSize;
  void* out;
};

class IDrvDocumentEventImp : public IImp<DdiImpKind::DocumentEvent> {
 public:
  virtual int AbortDoc(const DocumentEvent& event) = 0;
  virtual int CreateDCPost(const DocumentEvent& event) = 0;
  virtual int CreateDCPre(const DocumentEvent& event) = 0;
  virtual int DeleteDC(const DocumentEvent& event) = 0;
  virtual int EndDocPost(const DocumentEvent& event) = 0;
  virtual int EndDocPre(const DocumentEvent& event) = 0;
  virtual int EndPage(const DocumentEvent& event) = 0;
  virtual int Escape(const DocumentEvent& event) = 0;
  virtual int QueryFilter(const DocumentEvent& event) = 0;
  virtual int ResetDCPost(const DocumentEvent& event) = 0;
  virtual int ResetDCPre(const DocumentEvent& event) = 0;
  virtual int StartDocPre(const DocumentEvent& event) = 0;
  virtual int StartPage(const DocumentEvent& event) = 0;
  virtual int StartDocPost(HANDLE printer, DWORD jobID) = 0;
};

class IDrvDriverEventImp : public IImp<DdiImpKind::DriverEvent> {
 public:
  virtual BOOL Initialize(DWORD level, const BYTE* driverInfo) = 0;
  virtual BOOL Delete(DWORD level, const BYTE* driverInfo, DWORD flags) = 0;
};

class IDrvQueryColorProfileImp : public IImp<DdiImpKind::QueryColorProfile> {
 public:
  virtual BOOL DrvQueryColorProfile(HANDLE printer, DEVMODEW* devmode, ULONG queryMode, void* profile, ULONG* size,
                                    FLONG* flags) = 0;
};

class IDrvQueryJobAttributesImp : public IImp<DdiImpKind::QueryJobAttributes> {
 public:
  virtual BOOL DrvQueryJobAttributes(HANDLE printer, DEVMODEW* devmode, DWORD level, BYTE* attributes) = 0;
};

class IDrvUpgradePrinterImp : public IImp<DdiImpKind::UpgradePrinter> {
 public:
  virtual BOOL DrvUpgradePrinter(DWORD level, const BYTE* upgradeInfo) = 0;
};

}  // namespace DDI
