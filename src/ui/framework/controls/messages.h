// The usual message boxes of a page, whose texts are the model's UI strings.
#pragma once

#include <windows.h>

namespace UIProc {

class CPsDlgObj;

// Each has the exclamation icon: a refusal under the error caption, a notice and a question under the warning caption.
// MessageBoxFromResource shows any other form.
void ShowRefusal(CPsDlgObj& page, UINT stringId);
void ShowNotice(CPsDlgObj& page, UINT stringId);
bool AskYesNo(CPsDlgObj& page, UINT stringId);

}  // namespace UIProc
