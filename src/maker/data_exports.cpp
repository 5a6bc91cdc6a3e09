// Three quick answers for the maker's programs, each built on a settings core of its own.

#include "base/bytes.h"
#include "base/error_trap.h"
#include "devmode/data_manager.h"
#include "entry/capabilities/papers.h"
#include "entry/dispatch/imps.h"
#include "printer/helper/job_report.h"
#include "storage/trace.h"
#include "vqui.h"

BOOL WINAPI ValidateVQMIPrint(HANDLE printer, const DEVMODEW* in, DEVMODEW* out, DWORD mode) {
  return Attempt([&] {
    UIProc::CDataMgr data;
    ThrowUnless(printer && out && data.Init(printer, in, static_cast<int>(mode)));
    StoreUnaligned(out, data.GetDEVMODE());
  });
}

WORD WINAPI GetFormBase(HANDLE printer, WORD* list) {
  WriteTrace("GetFormBase");
  const DWORD count = GetPaperCapability(printer, kCapabilityFormBase, list);
  return count == DDI::kCapabilityFailed ? 0 : LOWORD(count);
}

BOOL WINAPI ExecuteSeraph(HANDLE printer, DWORD jobID) {
  Attempt([&] {
    UserIF::CUICoreManager manager;
    if (!InitForJob(manager, printer) || manager.PrinterInfo().PortName() == kUsbMemoryPortName) return;
    UIProc::CSeraph::LaunchJobMonitor(printer, GatherJobDetails(printer, manager, jobID));
  });
  return TRUE;
}
