#include "entry/events/document_event_imp.h"

#include <algorithm>
#include <memory>
#include <string>

#include "base/identity.h"
#include "base/spooler.h"
#include "core/dictionary.h"
#include "devmode/data_manager.h"
#include "printer/helper/job_report.h"
#include "printer/installation.h"
#include "storage/key_map.h"
#include "storage/store_key.h"
#include "storage/trace.h"

namespace DDI {
namespace {

using Imp = CVQPageDrvDocumentEventImp;

// The key, and the value in it, that say whether a user's next job goes to the job-combining program.
constexpr auto kCorral = L"CORRAL";

int Trace(std::string_view operation) {
  WriteTrace(std::string{"DrvDocumentEvent::"}.append(operation));
  return DOCUMENTEVENT_SUCCESS;
}

// The DEVMODE whose address an event's buffer holds.
DEVMODEW* DevmodeAt(const void* buffer) { return buffer ? *static_cast<DEVMODEW* const*>(buffer) : nullptr; }

int HandOutDevmode(const DocumentEvent& event, const DEVMODEW* source) {
  return Guarded(DOCUMENTEVENT_FAILURE, [&] {
    UIProc::CDataMgr data;
    ThrowUnless(event.out && data.Init(event.printer, source, kCfgxCreateDCPre));
    *static_cast<DEVMODEW**>(event.out) = &std::make_unique<DriverDevmode>(data.GetDEVMODE()).release()->dm;
    return DOCUMENTEVENT_SUCCESS;
  });
}

bool GoesToCorral(const DriverDevmode& devmode) {
  constexpr size_t kFlagsInPrivatePart = offsetof(DriverDevmode, stateFlags) - sizeof(DEVMODEW);
  ByteReader in{BytesOf(devmode).first(std::min(DevmodeSize(&devmode.dm), sizeof devmode))};
  in.Seek(devmode.dm.dmSize + kFlagsInPrivatePart);
  return devmode.dm.dmDriverVersion >= kDevmodeDriverVersion && (in.U32() & DevmodeStateFlags::kJobCorral);
}

void StoreCorralFlag(std::wstring_view printerName, bool on) {
  StoreKey key = StoreKey::Create(StoreKeyPath({kCorral, printerName, GetUserNameString().value_or(std::wstring{})}));
  key.SetDword(kCorral, on);
}

// Finding the flag clears those of all printers and users.
bool TakeCorralFlag(std::wstring_view printerName, std::wstring_view userName) {
  StoreKey key = StoreKey::Open(StoreKeyPath({kCorral, printerName, userName}));
  if (!key) return false;
  const bool on = key.GetDword(kCorral).value_or(0) != 0;
  key = {};
  VQAUDFDeleteKey(StoreKeyPath({kCorral}).c_str());
  return on;
}

}  // namespace

int Imp::CreateDCPre(const DocumentEvent& event) {
  const TraceModeScope traceMode;
  Trace(__func__);
  const DEVMODEW* source = event.in ? static_cast<const DOCEVENT_CREATEDCPRE*>(event.in)->pdm : nullptr;
  if (source) return HandOutDevmode(event, source);
  const auto printer = GetPrinterInfo2(event.printer);
  if (!printer || !IsValidDEVMODE(printer->pDevMode)) return HandOutDevmode(event, nullptr);
  WriteTrace("CreateDCPre::Use Spooler Devmode");
  return HandOutDevmode(event, printer->pDevMode);
}

int Imp::ResetDCPre(const DocumentEvent& event) {
  const TraceModeScope traceMode;
  Trace(__func__);
  return HandOutDevmode(event, DevmodeAt(event.in));
}

int Imp::CreateDCPost(const DocumentEvent& event) {
  const std::unique_ptr<DriverDevmode> devmode{reinterpret_cast<DriverDevmode*>(DevmodeAt(event.in))};
  Trace(__func__);
  constexpr FunctionID kNeeded[] = {FID_JOB_CORRAL};
  UserIF::CUICoreManager manager;
  if (!manager.Init(event.printer, kNeeded, kCfgxEvent)) return DOCUMENTEVENT_SUCCESS;
  StoreCorralFlag(manager.PrinterInfo().PrinterName(), devmode && GoesToCorral(*devmode));
  if (devmode) DumpDevModeToFile(BytesOf(*devmode).first(std::min(DevmodeSize(&devmode->dm), sizeof *devmode)));
  return DOCUMENTEVENT_SUCCESS;
}

int Imp::ResetDCPost(const DocumentEvent& event) {
  Trace(__func__);
  return CreateDCPost(event);
}

int Imp::StartDocPre(const DocumentEvent& event) {
  Trace(__func__);
  return Guarded(DOCUMENTEVENT_FAILURE, [&] {
    UserIF::CUICoreManager manager;
    UserIF::CNeedUICoreMgr model;
    ThrowUnless(InitForJob(manager, event.printer) &&
                model.Init(manager.Core(), manager.Locator(), {.fillUIInfo = true}));
    const auto& printer = manager.PrinterInfo();
    UpdateTempFilePathUser(printer.PrinterName(), printer.DataFile());
    if (!UIProc::CSeraph::QueryStatusInfo(printer) && model.UIInfo().Has(UIProc::kUiCapsWarnWithoutStatusModule)) {
      ShowMissingStatusToolWarning(model.Strings());
    }
    return DOCUMENTEVENT_SUCCESS;
  });
}

int Imp::StartDocPost(HANDLE printer, DWORD jobID) {
  Trace(__func__);
  UserIF::CUICoreManager manager;
  if (!InitForJob(manager, printer)) return DOCUMENTEVENT_SUCCESS;
  const auto& info = manager.PrinterInfo();
  if (GetDriverNameForInstall(info.PrinterName(), info.DataFile()).empty()) return DOCUMENTEVENT_SUCCESS;

  const SeraphJobTexts job = GatherJobDetails(printer, manager, jobID);
  if (!TakeCorralFlag(info.PrinterName(), job.user) && info.PortName() != kUsbMemoryPortName) {
    UIProc::CSeraph::LaunchJobMonitor(printer, job);
  }
  return DOCUMENTEVENT_SUCCESS;
}

int Imp::AbortDoc(const DocumentEvent&) { return Trace(__func__); }
int Imp::DeleteDC(const DocumentEvent&) { return Trace(__func__); }
int Imp::EndDocPost(const DocumentEvent&) { return Trace(__func__); }
int Imp::EndDocPre(const DocumentEvent&) { return Trace(__func__); }
int Imp::EndPage(const DocumentEvent&) { return Trace(__func__); }
int Imp::Escape(const DocumentEvent&) { return Trace(__func__); }
int Imp::QueryFilter(const DocumentEvent&) { return Trace(__func__); }
int Imp::StartPage(const DocumentEvent&) { return Trace(__func__); }

}  // namespace DDI
