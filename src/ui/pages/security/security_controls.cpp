#include "ui/pages/security/security_controls.h"

#include <array>
#include <optional>
#include <string>

#include "core/xml/xml_core.h"
#include "printer/capabilities.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/ids/string_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/ps_dlg_obj.h"
#include "ui/pages/marks/mark_kind.h"
#include "ui/pages/marks/registration.h"

namespace UIProc {
namespace {

constexpr size_t kPasswordLength = 4;
// Of FID_826: the password must have kPasswordLength characters.
constexpr ItemID kFullPasswordRule = 3;
// Of FID_564: the printer asks for no password, so the dialog needs none.
constexpr ItemID kNoPasswordAsked = 2;
constexpr ItemID kNoTintBlock = 0;

// A user who declines keeps the document without a tint block.
void ConfirmTintBlock(CPsDlgObj& page, UINT selector) {
  if (GetCtrlItemID(page, selector) == kNoTintBlock) return;
  if (MessageBoxFromResource(page, IDS_ASK_TINT_BLOCK, IDS_WARNING_CAPTION, MB_YESNO | MB_ICONEXCLAMATION) == IDYES) {
    return;
  }
  SetCtrlItemID(page, selector, kNoTintBlock, kPropagate);
}

bool IsTextEmpty(UICore::CUICore& core, FunctionID function) {
  return core.HasFunction(function) && core.GetTextValue(function).value_or(std::wstring{}).empty();
}

}  // namespace

bool CHeaderCheckBox::SetDefault() { return GetCore().IsOn(FID_NOT_ALLOW_HEADER) || CCheckBox::SetDefault(); }

bool CSecurityButton::OnClick() {
  const SubDialogRun run = OpenSubDialog({.nested = true});
  if (!run) return false;
  if (run.result != IDOK) {
    for (const MarkKind* kind : {&kStamps, &kTintBlocks}) ReadStoredMarks(GetCore(), *kind);
  }
  return CButton::OnClick();
}

bool CHeaderButton::OnClick() {
  OpenSubDialog({.nested = true});
  return CButton::OnClick();
}

CtrlState CHeaderDefaultButton::FilterState(CtrlState state) {
  if (state != CTRLSTATE_NORMAL) return state;
  return EnabledIf(!GetCore().IsOn(FID_NOT_ALLOW_HEADER));
}

bool CPasswordCheckBox::OnClick() {
  if (IsButtonChecked()) {
    MessageBoxFromResource(page_, IDS_CONFIDENTIAL_NOTICE, IDS_WARNING_CAPTION, MB_ICONEXCLAMATION);
  }
  return Commit();
}

bool CPasswordCheckBox::SetDefault() { return GetCore().IsOn(FID_NOT_ALLOW_PASSWORD) || CCheckBox::SetDefault(); }

bool CSecurityOKButton::OnClick() {
  if (const CComCtrl* password = page_.FindControl(IDC_PASSWORD); password && IsCtrlOn(page_, IDC_PASSWORD_JOB)) {
    const size_t length = GetCtrlText(page_, IDC_PASSWORD).value_or(std::wstring{}).size();
    if (length != 0 && length != kPasswordLength) {
      MessageBoxFromResource(page_, IDS_PASSWORD_LENGTH, IDS_ERROR_CAPTION, MB_ICONEXCLAMATION);
      SetFocus(password->GetHWND());
      return true;
    }
  }
  if (!GetCtrlItem(page_, IDC_TINT_BLOCK)) return false;
  ConfirmTintBlock(page_, IDC_TINT_BLOCK);

  // Numbered copies need collated copies.
  if (IsStampSettingOn(GetCore())) GetCore().SetCurrentItemID(FID_COLLATE, kOn);
  return COKButton::OnClick();
}

bool CAdminSecurityOKButton::OnClick() {
  if (GetCore().IsOn(FID_NOT_ALLOW_TINT_BLOCK)) ConfirmTintBlock(page_, IDC_ADMIN_TINT_BLOCK);
  return COKButton::OnClick();
}

CtrlState CPasswordOKButton::FilterState(CtrlState state) {
  if (state != CTRLSTATE_NORMAL) return state;
  UICore::CUICore& core = GetCore();
  if (core.HasFunction(FID_564) && core.GetCurrentItemID(FID_564) == kNoPasswordAsked) return CTRLSTATE_NORMAL;

  if (IsTextEmpty(core, FID_USER_NAME) || IsTextEmpty(core, FID_JOB_NAME)) return CTRLSTATE_GRAYED;
  const ItemID rule = core.HasFunction(FID_826) ? core.GetCurrentItemID(FID_826).value_or(0) : kFullPasswordRule;
  if (rule == kFullPasswordRule && core.HasFunction(FID_PASSWORD) &&
      core.GetTextValue(FID_PASSWORD).value_or(std::wstring{}).size() != kPasswordLength) {
    return CTRLSTATE_GRAYED;
  }
  return CTRLSTATE_NORMAL;
}

bool CSecuritySettingsDlg::OnInitDialog() {
  const bool result = CNormalDlg::OnInitDialog();
  DisableNewMarkButtons();
  return result;
}

bool CSecuritySettingsDlg::OnCommand(WPARAM command) {
  const bool handled = CNormalDlg::OnCommand(command);
  if (handled) DisableNewMarkButtons();
  return handled;
}

void CSecuritySettingsDlg::DisableNewMarkButtons() const {
  for (const UINT id : {IDC_STAMP_ADD, IDC_TINT_ADD}) EnableWindow(GetDlgItem(GetHWND(), static_cast<int>(id)), FALSE);
}

}  // namespace UIProc
