// DocumentProperties without a prompt, which every application calls before it prints.

#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/handles.h"
#include "base/spooler.h"
#include "base/text.h"
#include "devmode/data_manager.h"
#include "entry/sheets/document_sheets_imp.h"
#include "printer/driver_devmode.h"
#include "storage/trace.h"

namespace DDI {
namespace {

// The short way to the printer's defaults, which needs no model.
std::optional<DriverDevmode> StoredDevmode(HANDLE printer) {
  const auto info = GetPrinterInfo2(printer);
  if (!info || !IsValidDEVMODE(info->pDevMode)) return std::nullopt;
  auto stored = LoadUnaligned<DriverDevmode>(info->pDevMode);
  // The spooler may leave anything behind the end of a name, and every call must give the same bytes.
  SetFieldText(stored.dm.dmDeviceName, std::wstring{FieldText(stored.dm.dmDeviceName)});
  SetFieldText(stored.dm.dmFormName, std::wstring{FieldText(stored.dm.dmFormName)});
  stored.dm.dmICMMethod = DMICMMETHOD_NONE;
  stored.dm.dmFields &= ~DWORD{DM_ICMMETHOD};
  return stored;
}

std::optional<DriverDevmode> ValidatedDevmode(HANDLE printer, const DEVMODEW* given) {
  UIProc::CDataMgr data;
  if (!data.Init(printer, given, kCfgxSimpleDocProps)) return std::nullopt;
  return data.GetDEVMODE();
}

}  // namespace

LONG CVQPageDrvDocumentPropertySheetsImp::SimpleDocumentProperties(DOCUMENTPROPERTYHEADER& header) {
  WriteTrace("DrvDocumentPropertySheets::SimpleDocumentProperties:" + std::to_string(static_cast<LONG>(header.fMode)));
  header.cbOut = kDevmodeSize;
  if (header.fMode == 0 || !header.pdmOut) return kDevmodeSize;

  // A print dialog may ask for the defaults by the printer's name alone, with no handle, and then starts from whatever
  // it was given: the printer is opened here, so that it gets them.
  const UniquePrinter named = header.hPrinter ? UniquePrinter{} : OpenPrinterByName(header.pszPrinterName);
  const HANDLE printer = header.hPrinter ? header.hPrinter : named.get();

  const bool hasInput = (header.fMode & DM_IN_BUFFER) != 0;
  auto devmode = hasInput ? std::nullopt : StoredDevmode(printer);
  if (!devmode) devmode = ValidatedDevmode(printer, hasInput ? header.pdmIn : nullptr);
  if (!devmode) return kSheetFailed;

  if ((header.fMode & (DM_OUT_BUFFER | DM_UPDATE)) != 0) StoreUnaligned(header.pdmOut, *devmode);
  return kSheetDone;
}

}  // namespace DDI
