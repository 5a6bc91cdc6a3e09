/*
 * Receives the driver's entry calls and passes each to an implementation object made for that one
 * call. MakeImp asks CreateImp for the kind that the interface names; a call that carries a code
 * then finds its method through a route table, a switch or a plain comparison. When no object can
 * be made, the entry point gives its own fixed answer, which is success for some and failure for
 * others. The property dialogs also run the other way: PrinterProperties and
 * DocumentPropertiesCommon open the system's sheet, and DispatchReason sorts the reasons with
 * which a sheet calls in.
 */
#include "entry/dispatch/dispatcher.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/handles.h"
#include "base/module.h"

namespace DDI {
namespace {

// Pairs a code with a member pointer of the interface. The call through it stays virtual and so
// reaches whichever implementation CreateImp made.
template <typename Operation>
struct Route {
  int code;
  Operation operation;
};

// The first match wins. An unknown code gives a null pointer, which the caller must test before it
// calls through it.
template <typename Operation, size_t Count>
Operation FindRoute(const Route<Operation> (&routes)[Count], int code) {
  const auto* route = std::ranges::find(routes, code, &Route<Operation>::code);
  return route != std::end(routes) ? route->operation : nullptr;
}

using Capabilities = IDrvDeviceCapabilitiesImp;
// A code without an entry here is answered with kCapabilityFailed before any method sees it.
constexpr Route<DWORD (Capabilities::*)(const CapabilityQuery&)> kCapabilities[] = {
    {DC_FIELDS, &Capabilities::DCFields},
    {DC_PAPERS, &Capabilities::DCPapers},
    {DC_PAPERSIZE, &Capabilities::DCPaperSize},
    {DC_MINEXTENT, &Capabilities::DCMinExtent},
    {DC_MAXEXTENT, &Capabilities::DCMaxExtent},
    {DC_BINS, &Capabilities::DCBins},
    {DC_DUPLEX, &Capabilities::DCDuplex},
    {DC_SIZE, &Capabilities::DCSize},
    {DC_EXTRA, &Capabilities::DCExtra},
    {DC_VERSION, &Capabilities::DCVersion},
    {DC_DRIVER, &Capabilities::DCDriver},
    {DC_BINNAMES, &Capabilities::DCBinNames},
    {DC_ENUMRESOLUTIONS, &Capabilities::DCEnumResolutions},
    {DC_FILEDEPENDENCIES, &Capabilities::DCFileDependencies},
    {DC_TRUETYPE, &Capabilities::DCTrueType},
    {DC_PAPERNAMES, &Capabilities::DCPaperNames},
    {DC_ORIENTATION, &Capabilities::DCOrientation},
    {DC_COPIES, &Capabilities::DCCopies},
    {DC_BINADJUST, &Capabilities::DCBinAdjust},
    {DC_COLLATE, &Capabilities::DCCollate},
    {DC_PERSONALITY, &Capabilities::DCPersonality},
    {DC_PRINTRATE, &Capabilities::DCPrintRate},
    {DC_PRINTRATEUNIT, &Capabilities::DCPrintRateUnit},
    {DC_PRINTERMEM, &Capabilities::DCPrinterMem},
    {DC_MEDIAREADY, &Capabilities::DCMediaReady},
    {DC_STAPLE, &Capabilities::DCStaple},
    {DC_PRINTRATEPPM, &Capabilities::DCPrintRatePPM},
    {DC_COLORDEVICE, &Capabilities::DCColorDevice},
    {DC_NUP, &Capabilities::DCNup},
    {DC_MEDIATYPENAMES, &Capabilities::DCMediaTypeNames},
    {DC_MEDIATYPES, &Capabilities::DCMediaTypes},
};

using PrinterEvents = IDrvPrinterEventImp;
// PRINTER_EVENT_ATTRIBUTES_CHANGED has no entry because its method also takes the lParam, which
// does not fit this signature; DrvPrinterEvent handles it before the search.
constexpr Route<BOOL (PrinterEvents::*)(const wchar_t*, DWORD)> kPrinterEvents[] = {
    {PRINTER_EVENT_CONFIGURATION_CHANGE, &PrinterEvents::ConfigurationChange},
    {PRINTER_EVENT_ADD_CONNECTION, &PrinterEvents::AddConnection},
    {PRINTER_EVENT_DELETE_CONNECTION, &PrinterEvents::DeleteConnection},
    {PRINTER_EVENT_INITIALIZE, &PrinterEvents::Initialize},
    {PRINTER_EVENT_DELETE, &PrinterEvents::Delete},
    {PRINTER_EVENT_CACHE_REFRESH, &PrinterEvents::CacheRefresh},
    {PRINTER_EVENT_CACHE_DELETE, &PrinterEvents::CacheDelete},
    {PRINTER_EVENT_CONFIGURATION_UPDATE, &PrinterEvents::ConfigurationUpdate},
};

using DocumentEvents = IDrvDocumentEventImp;
// DOCUMENTEVENT_STARTDOCPOST has no entry because StartDocPost takes a printer and a number
// instead of the event.
constexpr Route<int (DocumentEvents::*)(const DocumentEvent&)> kDocumentEvents[] = {
    {DOCUMENTEVENT_CREATEDCPRE, &DocumentEvents::CreateDCPre},
    {DOCUMENTEVENT_CREATEDCPOST, &DocumentEvents::CreateDCPost},
    {DOCUMENTEVENT_RESETDCPRE, &DocumentEvents::ResetDCPre},
    {DOCUMENTEVENT_RESETDCPOST, &DocumentEvents::ResetDCPost},
    {DOCUMENTEVENT_STARTDOC, &DocumentEvents::StartDocPre},
    {DOCUMENTEVENT_STARTPAGE, &DocumentEvents::StartPage},
    {DOCUMENTEVENT_ENDPAGE, &DocumentEvents::EndPage},
    {DOCUMENTEVENT_ENDDOC, &DocumentEvents::EndDocPre},
    {DOCUMENTEVENT_ABORTDOC, &DocumentEvents::AbortDoc},
    {DOCUMENTEVENT_DELETEDC, &DocumentEvents::DeleteDC},
    {DOCUMENTEVENT_ESCAPE, &DocumentEvents::Escape},
    {DOCUMENTEVENT_ENDDOCPOST, &DocumentEvents::EndDocPost},
    {DOCUMENTEVENT_QUERYFILTER, &DocumentEvents::QueryFilter},
};

BOOL FailWith(DWORD error) {
  SetLastError(error);
  return FALSE;
}

template <typename Imp>
LONG DispatchReason(Imp& imp, PROPSHEETUI_INFO* info, LPARAM lParam) {
  // The header is required for each reason, even for those that do not read it. HeaderType comes
  // from the implementation, so the same lParamInit is read as a device or a document header.
  if (!info || !info->lParamInit) return kSheetFailed;
  auto& header = *reinterpret_cast<typename Imp::HeaderType*>(info->lParamInit);
  switch (info->Reason) {
    case PROPSHEETUI_REASON_INIT:
      return imp.Init(*info, header);
    case PROPSHEETUI_REASON_GET_INFO_HEADER:
      // What lParam points to depends on the reason: an info header here, a SETRESULT_INFO under
      // PROPSHEETUI_REASON_SET_RESULT, and it is ignored for the others.
      return imp.GetInfoHeader(*info, header, reinterpret_cast<PROPSHEETUI_INFO_HEADER*>(lParam));
    case PROPSHEETUI_REASON_DESTROY:
      return imp.Destroy(*info);
    case PROPSHEETUI_REASON_SET_RESULT:
      return imp.SetResult(*info, header, reinterpret_cast<const SETRESULT_INFO*>(lParam));
    case PROPSHEETUI_REASON_GET_ICON:
      return imp.GetIcon();
    default:
      return kSheetFailed;
  }
}

// Shows a sheet and gives its result, which stays `result` when the system's library is not to be had.
DWORD CallCommonPropertySheetUI(HWND owner, PFNPROPSHEETUI callback, void* header, DWORD result) {
  // Holds the library until this function returns, so its code stays mapped while the sheet is
  // shown.
  const UniqueModule library{LoadLibraryA("compstui.dll")};
  if (auto* show = FindExport<CommonPropertySheetUIFunction>(library.get(), "CommonPropertySheetUIW")) {
    show(owner, callback, reinterpret_cast<LPARAM>(header), &result);
  }
  return result;
}

// The spooler has no call that asks for this right, so a harmless write tests it.
bool MayChangePrinter(HANDLE printer) {
  // A writable array, since SetPrinterDataW takes the name without const. A test that succeeds
  // leaves the value 1 stored under this name.
  wchar_t name[] = L"VQPermission";
  DWORD value = 1;
  return SetPrinterDataW(printer, name, REG_DWORD, WritableBytesOf(value).data(), sizeof value) == ERROR_SUCCESS;
}

}  // namespace

template <typename Interface>
std::unique_ptr<Interface> CVQCommonDDI::MakeImp() {
  std::unique_ptr<CErrorTrap> imp;
  if (FAILED(CreateImp(Interface::kKind, &imp))) return nullptr;
  // CreateImp hands back the common base, and the cast down is not checked at run time, so the
  // object must be of the kind asked for. The release moves ownership, which leaves a single
  // pointer to delete the object.
  return std::unique_ptr<Interface>{static_cast<Interface*>(imp.release())};
}

BOOL CVQCommonDDI::DrvConvertDevMode(LPWSTR printerName, DEVMODEW* in, DEVMODEW* out, LONG* needed, DWORD mode) {
  const auto imp = MakeImp<IDrvConvertDevModeImp>();
  // A missing implementation is reported before the arguments are looked at, and `needed` is
  // dereferenced only after both tests.
  if (!imp) return FailWith(ERROR_INVALID_FUNCTION);
  if (!needed) return FailWith(ERROR_INVALID_PARAMETER);
  switch (mode) {
    case CDM_CONVERT:
      return imp->CDMConvert(printerName, in, out, *needed);
    case CDM_CONVERT351:
      return imp->CDMConvert351(printerName, in, out, *needed);
    case CDM_DRIVER_DEFAULT:
      return imp->CDMDriverDefault(printerName, in, out, *needed);
    default:
      return FailWith(ERROR_INVALID_PARAMETER);
  }
}

DWORD CVQCommonDDI::DrvDeviceCapabilities(const CapabilityQuery& query) {
  const auto imp = MakeImp<Capabilities>();
  const auto operation = FindRoute(kCapabilities, query.capability);
  return imp && operation ? (*imp.*operation)(query) : kCapabilityFailed;
}

LONG CVQCommonDDI::DrvDevicePropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam) {
  const auto imp = MakeImp<IDrvDevicePropertySheetsImp>();
  return imp ? DispatchReason(*imp, info, lParam) : kSheetFailed;
}

LONG CVQCommonDDI::DrvDocumentPropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam) {
  const auto imp = MakeImp<IDrvDocumentPropertySheetsImp>();
  if (!imp) return kSheetFailed;
  // An lParam without an info asks for the work without a sheet, and is then itself the document
  // header. With neither, DispatchReason fails the call.
  if (!info && lParam) return imp->SimpleDocumentProperties(*reinterpret_cast<DOCUMENTPROPERTYHEADER*>(lParam));
  return DispatchReason(*imp, info, lParam);
}

BOOL CVQCommonDDI::DrvPrinterEvent(LPWSTR printerName, int event, DWORD flags, LPARAM lParam) {
  const auto imp = MakeImp<PrinterEvents>();
  // Without an implementation the event counts as handled, and so does an event without a route at
  // the end.
  if (!imp) return TRUE;
  if (event == PRINTER_EVENT_ATTRIBUTES_CHANGED) return imp->AttributesChanged(printerName, flags, lParam);
  const auto operation = FindRoute(kPrinterEvents, event);
  return operation ? (*imp.*operation)(printerName, flags) : TRUE;
}

BOOL CVQCommonDDI::DevQueryPrintEx(DEVQUERYPRINT_INFO* info) {
  const auto imp = MakeImp<IDevQueryPrintExImp>();
  return imp ? imp->DevQueryPrintEx(info) : TRUE;
}

DWORD CVQCommonDDI::DrvSplDeviceCaps(const CapabilityQuery& query) {
  const auto imp = MakeImp<IDrvSplDeviceCapsImp>();
  if (imp && query.capability == DC_PAPERNAMES) return imp->DCPaperNames(query);
  if (imp && query.capability == DC_MEDIAREADY) return imp->DCMediaReady(query);
  // Reached for any other capability and when no implementation could be made.
  return kCapabilityFailed;
}

int CVQCommonDDI::DrvDocumentEvent(int code, const DocumentEvent& event) {
  const auto imp = MakeImp<DocumentEvents>();
  if (!imp) return DOCUMENTEVENT_UNSUPPORTED;
  if (code == DOCUMENTEVENT_STARTDOCPOST) {
    // For this event `in` points to the job number, which is read unaligned. Without it there is
    // no job to report, so the event is unsupported.
    return event.in ? imp->StartDocPost(event.printer, LoadUnaligned<DWORD>(event.in)) : DOCUMENTEVENT_UNSUPPORTED;
  }
  const auto operation = FindRoute(kDocumentEvents, code);
  return operation ? (*imp.*operation)(event) : DOCUMENTEVENT_UNSUPPORTED;
}

BOOL CVQCommonDDI::DrvDriverEvent(DWORD event, DWORD level, BYTE* driverInfo, LPARAM lParam) {
  const auto imp = MakeImp<IDrvDriverEventImp>();
  if (imp && event == DRIVER_EVENT_INITIALIZE) return imp->Initialize(level, driverInfo);
  if (imp && event == DRIVER_EVENT_DELETE) return imp->Delete(level, driverInfo, static_cast<DWORD>(lParam));
  // An unknown event fails here, whereas DrvPrinterEvent answers TRUE to one.
  return FALSE;
}

BOOL CVQCommonDDI::DrvQueryColorProfile(HANDLE printer, DEVMODEW* devmode, ULONG queryMode, void* profile, ULONG* size,
                                        FLONG* flags) {
  const auto imp = MakeImp<IDrvQueryColorProfileImp>();
  return imp ? imp->DrvQueryColorProfile(printer, devmode, queryMode, profile, size, flags) : TRUE;
}

BOOL CVQCommonDDI::DrvQueryJobAttributes(HANDLE printer, DEVMODEW* devmode, DWORD level, BYTE* attributes) {
  const auto imp = MakeImp<IDrvQueryJobAttributesImp>();
  return imp ? imp->DrvQueryJobAttributes(printer, devmode, level, attributes) : TRUE;
}

BOOL CVQCommonDDI::DrvUpgradePrinter(DWORD level, BYTE* upgradeInfo) {
  const auto imp = MakeImp<IDrvUpgradePrinterImp>();
  return imp ? imp->DrvUpgradePrinter(level, upgradeInfo) : TRUE;
}

LONG CVQCommonDDI::DrvAdvancedDocumentProperties(HWND owner, HANDLE printer, LPWSTR deviceName, DEVMODEW* out,
                                                 DEVMODEW* in, PFNPROPSHEETUI callback) {
  // Without an output buffer the caller is asking how large a DEVMODE it must provide.
  if (!out) return static_cast<LONG>(GetDevModeSize());
  // DM_IN_PROMPT is part of the mode, so DocumentPropertiesCommon takes the path with the sheet. A
  // result above 0 becomes 1; a cancelled sheet and an error both become 0.
  constexpr DWORD kMode = DM_ADVANCED | DM_IN_PROMPT | DM_OUT_BUFFER;
  return DocumentPropertiesCommon(owner, printer, deviceName, out, in, kMode, callback) > 0 ? 1 : 0;
}

LONG CVQCommonDDI::DrvDocumentProperties(HWND owner, HANDLE printer, LPWSTR deviceName, DEVMODEW* out, DEVMODEW* in,
                                         DWORD mode, PFNPROPSHEETUI callback) {
  // A mode of 0 asks for the size even when a buffer is given.
  if (!mode || !out) return static_cast<LONG>(GetDevModeSize());
  const LONG result = DocumentPropertiesCommon(owner, printer, deviceName, out, in, mode, callback);
  // Errors pass through as they are. The rest must be translated, because the sheet's cancel is 0
  // while IDCANCEL is 2: a result of 1 becomes IDOK and 0 becomes IDCANCEL.
  if (result < 0) return result;
  return result > 0 ? IDOK : IDCANCEL;
}

BOOL CVQCommonDDI::PrinterProperties(HWND owner, HANDLE printer, PFNPROPSHEETUI callback) {
  DEVICEPROPERTYHEADER header{.cbSize = sizeof header, .hPrinter = printer};
  // Tells the sheet that this user may look at the settings but not change them.
  if (!MayChangePrinter(printer)) header.Flags = DPS_NOPERMISSION;
  // The preset CPSUI_OK makes the answer TRUE when the system's library cannot be loaded; only a
  // cancel gives FALSE.
  return CallCommonPropertySheetUI(owner, callback, &header, CPSUI_OK) != CPSUI_CANCEL;
}

LONG CVQCommonDDI::DocumentPropertiesCommon(HWND owner, HANDLE printer, LPWSTR deviceName, DEVMODEW* out, DEVMODEW* in,
                                            DWORD mode, PFNPROPSHEETUI callback) {
  // Lives on the stack, and the sheet gets only its address, so it has to last until the call that
  // shows the sheet returns.
  DOCUMENTPROPERTYHEADER header{.cbSize = sizeof header,
                                .hPrinter = printer,
                                .pszPrinterName = deviceName,
                                .pdmIn = in,
                                .pdmOut = out,
                                .fMode = mode};
  // The preset here is CPSUI_CANCEL, the opposite of PrinterProperties: if no sheet could be
  // shown, the caller must not take the output for filled in.
  if (mode & DM_IN_PROMPT) return static_cast<LONG>(CallCommonPropertySheetUI(owner, callback, &header, CPSUI_CANCEL));
  // Without a prompt the same header goes straight to the implementation, and no sheet or callback
  // is involved. If none can be made, the 0 reads as a cancel in DrvDocumentProperties.
  const auto imp = MakeImp<IDrvDocumentPropertySheetsImp>();
  return imp ? imp->SimpleDocumentProperties(header) : 0;
}

}  // namespace DDI
