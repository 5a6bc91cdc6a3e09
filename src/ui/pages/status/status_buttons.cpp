#include "ui/pages/status/status_buttons.h"

#include <lmcons.h>

#include <algorithm>

#include "base/handles.h"
#include "base/spooler.h"
#include "base/text.h"
#include "printer/helper/seraph.h"
#include "storage/locator.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/ids/string_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/ps_dlg_obj.h"
#include "ui/framework/status/bidi.h"

namespace UIProc {
namespace {

constexpr UINT IDS_NO_CONSUMABLES = 7018;
// The labels beside the status button.
constexpr UINT kStatusNeighbours[] = {10504, 11303};

bool OnUsbMemory(const CComCtrl& control) { return control.GetManager().HasFlag(UIProcFlags::kUsbMemoryPort); }
bool MayAsk(const CComCtrl& control) { return control.GetManager().HasFlag(UIProcFlags::kStatusModule); }

CtrlState NoticeState(const CComCtrl& control) {
  if (OnUsbMemory(control)) return CTRLSTATE_HIDDEN;
  return MayAsk(control) ? CTRLSTATE_NORMAL : CTRLSTATE_GRAYED;
}

bool Launch(CButton& button, SeraphLaunchMode mode) {
  CSeraph::Launch(button.GetManager(), mode);
  return button.CButton::OnClick();
}

std::wstring WithoutQuotes(std::wstring text) {
  std::ranges::replace(text, L'"', L'!');
  return text;
}

}  // namespace

bool CSimpleStatusButton::OnClick() { return Launch(*this, SeraphLaunchMode::kStatusWindow); }

CtrlState CSimpleStatusButton::FilterState(CtrlState /*state*/) {
  const bool usbMemory = OnUsbMemory(*this);
  const CtrlState state = usbMemory ? CTRLSTATE_HIDDEN : MayAsk(*this) ? CTRLSTATE_NORMAL : CTRLSTATE_GRAYED;
  for (const UINT neighbour : kStatusNeighbours) {
    if (const HWND window = GetDlgItem(GetPsDlgObj().GetHWND(), static_cast<int>(neighbour))) {
      ShowWindow(window, usbMemory ? SW_HIDE : SW_SHOW);
      EnableWindow(window, state == CTRLSTATE_NORMAL);
    }
  }
  return state;
}

bool CNoticeSettingButton::OnClick() { return Launch(*this, SeraphLaunchMode::kNoticeSettings); }

CtrlState CNoticeSettingButton::FilterState(CtrlState /*state*/) { return NoticeState(*this); }

CtrlState CQMONGroup::FilterState(CtrlState /*state*/) { return NoticeState(*this); }

bool COrderOnlineButton::OnClick() { return Launch(*this, SeraphLaunchMode::kOrderOnline); }

CtrlState COrderOnlineButton::FilterState(CtrlState state) {
  if (state != CTRLSTATE_NORMAL) return state;
  const bool known = MayAsk(*this) && !OnUsbMemory(*this) && DDI::CBidi::ReadCachedStatus(GetManager());
  return known ? CTRLSTATE_NORMAL : CTRLSTATE_GRAYED;
}

std::wstring JobPreviewCommandLine(const std::wstring& program, std::wstring driver, std::wstring printer,
                                   std::wstring user) {
  return L'"' + program + L"\" \"" + WithoutQuotes(std::move(driver)) + L',' + WithoutQuotes(std::move(printer)) +
         L',' + WithoutQuotes(std::move(user)) + L'"';
}

bool CExecuteJobConPrvButton::OnClick() {
  CUIProcMgr& manager = GetManager();
  const auto printer = QuerySpooler<PRINTER_INFO_2W>(GetPrinterW, manager.PrinterHandle(), 2);
  if (!printer) return false;
  wchar_t user[UNLEN + 1]{};
  DWORD userLength = UNLEN + 1;
  const std::wstring userName = GetUserNameW(user, &userLength) ? user : L" ";
  const std::wstring driver{TextOrEmpty(printer->pDriverName)};
  const std::wstring printerName{TextOrEmpty(printer->pPrinterName)};
  if (driver.empty() || printerName.empty() || userName.empty()) return false;

  const auto program = manager.GetNameAnswer().GetName(DriverInfoIndex::kPreviewJobEditExe, MAX_PATH);
  // Without the driver's folder the name alone would be looked for in the current folder.
  const std::wstring folder = manager.Locator().GetFolder(ModelFileKind::kDataFile);
  if (!program || folder.empty()) return false;
  // The path is quoted and named as the program, so that a blank in a folder's name cannot start another one.
  const std::wstring path = folder + *program;
  StartSeraphProcess(JobPreviewCommandLine(path, driver, printerName, userName), SW_SHOW, path.c_str());
  return CButton::OnClick();
}

CtrlState CExecuteJobConPrvButton::FilterState(CtrlState /*state*/) {
  const bool shortName = GetManager().CheckPrinterNameLength();
  CtrlState state = EnabledIf(shortName);
  UICore::IUICore& core = GetManager().GetCore();
  if (core.HasFunction(FID_NOT_ALLOW_TINT_BLOCK)) {
    if (const auto item = core.GetCurrentItemID(FID_NOT_ALLOW_TINT_BLOCK)) state = EnabledIf(*item != kOn && shortName);
  }
  const auto locks = [&](FunctionID function) { return core.HasFunction(function) && core.IsOn(function); };
  if (locks(FID_NOT_ALLOW_STAMP) || locks(FID_NOT_ALLOW_HEADER)) return CTRLSTATE_GRAYED;
  if (locks(FID_NOT_ALLOW_PASSWORD) && core.IsFunctionEnabled(FID_NOT_ALLOW_PASSWORD)) return CTRLSTATE_GRAYED;
  return state;
}

bool CGetInformationButton::OnClick() {
  CUIProcMgr& manager = GetManager();
  DDI::CBidi bidi;
  if (!bidi.Init(manager, GetPsDlgObj().GetHWND(), true)) return false;
  value_ = kOn;
  Commit();
  if (!bidi.GetConsumableStatus(manager)) {
    MessageBoxW(nullptr, GetString(IDS_NO_CONSUMABLES).c_str(), GetString(IDS_STATUS_CAPTION).c_str(),
                MB_ICONEXCLAMATION);
    DDI::CBidi::ClearCachedStatus(manager);
  }
  value_ = kOff;
  Commit();
  manager.GetCore().SetCurrentItemID(FID_593, kOff, kNoPropagate);
  return CButton::OnClick();
}

bool CGetInformationButton::StoreValue(Propagation propagation) { return GetUIData().SetItemByID(value_, propagation); }

bool CDispTonerRadio::OnClick() {
  if (IsCurrent()) return true;
  GetManager().SetFlag(UIProcFlags::kStatusQueryPending);
  return CRadio::OnClick();
}

bool CNoDispTonerRadio::OnClick() {
  if (IsCurrent()) return true;
  DDI::CBidi::ClearCachedStatus(GetManager());
  return CRadio::OnClick();
}

}  // namespace UIProc
