#include "ui/framework/controls/messages.h"

#include "ui/framework/ids/string_ids.h"
#include "ui/framework/ps_dlg_obj.h"

namespace UIProc {

void ShowRefusal(CPsDlgObj& page, UINT stringId) {
  MessageBoxFromResource(page, stringId, IDS_ERROR_CAPTION, MB_ICONEXCLAMATION);
}

void ShowNotice(CPsDlgObj& page, UINT stringId) {
  MessageBoxFromResource(page, stringId, IDS_WARNING_CAPTION, MB_ICONEXCLAMATION);
}

bool AskYesNo(CPsDlgObj& page, UINT stringId) {
  return MessageBoxFromResource(page, stringId, IDS_WARNING_CAPTION, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

}  // namespace UIProc
