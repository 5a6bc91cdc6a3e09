#include "ui/pages/color/color_radios.h"

#include "ui/framework/controls/control_access.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"

namespace UIProc {

bool CColRadio::OnClick() {
  if (IsCurrent()) return true;
  if (GetManager().LogPrinter().wLangID == kJapanese) SetCtrlItemID(page_, IDC_MANUAL_SETTING, 0, kNoPropagate);
  return CRadio::OnClick();
}

}  // namespace UIProc
