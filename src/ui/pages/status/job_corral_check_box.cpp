#include "ui/pages/status/job_corral_check_box.h"

#include "base/text.h"
#include "core/xml/xml_core.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/controls/hideable_warning.h"
#include "ui/framework/ids/string_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"

namespace UIProc {

CtrlState CQuillonCheckBox::FilterState(CtrlState state) {
  return GrayedUnless(GetManager().CheckPrinterNameLength(), state);
}

bool CQuillonCheckBox::OnClick() {
  if (IsButtonChecked()) ShowHideableWarning(page_, BuildWarningText());
  return CCheckBox::OnClick();
}

std::wstring CQuillonCheckBox::BuildWarningText() const {
  std::wstring papers;
  for (const ItemID paper : {DMPAPER_A3, DMPAPER_A4, DMPAPER_B4, DMPAPER_B5}) {
    const UICore::CCoreItemInfo* item = GetCore().GetItem(FID_OUTPUT_PAPER_SIZE, paper);
    if (!item) continue;
    const std::wstring name = GetRegisteredName(page_, *item);
    if (!papers.empty()) papers += L',';
    papers += name.substr(0, name.find(L' '));
  }
  // The message is formatted into 1,024 characters, its end included.
  constexpr size_t kLongestWarning = 1023;
  return SubstituteArgument(GetString(HIDEMSG_WARNING), papers).substr(0, kLongestWarning);
}

}  // namespace UIProc
