#include "ui/pages/common/dialog_buttons.h"

#include "core/xml/xml_core.h"
#include "ui/framework/ps_dlg_obj.h"
#include "ui/pages/common/reset_settings.h"

namespace UIProc {

bool COKButton::OnClick() {
  if (page_.GetSlot() != CPsDlgObj::kNoSlot) {
    GetCore().DeleteDevmode(page_.GetSlot());
    const CPsDlgObj* parent = page_.FindParentDlgObj();
    if (parent && parent->IsPage()) NotifyChanged(*parent);
  }
  EndDialog(page_.GetHWND(), IDOK);
  return true;
}

bool CCancelButton::OnClick() {
  // Every table has a Cancel row, and a page's multi-line edit box sends this for the Escape key. It is the sheet's.
  if (page_.IsPage()) return false;
  if (page_.GetSlot() != CPsDlgObj::kNoSlot) {
    GetCore().RestoreDevmode(page_.GetSlot());
    GetCore().DeleteDevmode(page_.GetSlot());
  }
  EndDialog(page_.GetHWND(), IDCANCEL);
  return true;
}

bool CHelpButton::OnClick() {
  page_.ShowPageHelp();
  return true;
}

bool CDefaultButton::OnClick() {
  if (!page_.IsPage()) {
    page_.SetDefaults();
    return true;
  }
  ResetMarkedSettings(page_);
  page_.RefreshControls();
  NotifyChanged(page_);
  return true;
}

bool OpenSubDialogAndRefresh(const CButton& button, const SubDialogOptions& options) {
  if (!button.OpenSubDialog(options)) return false;
  button.GetPsDlgObj().RefreshControls();
  return true;
}

}  // namespace UIProc
