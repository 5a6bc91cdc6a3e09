// The model's UI strings as controls use them, and the message boxes that are made of them.
#pragma once

#include <windows.h>

#include <string>

namespace UIProc {

class CPsDlgObj;

// Empty when the model lacks the string.
std::wstring GetPageString(const CPsDlgObj& page, UINT stringId);

// Each has the exclamation icon: a refusal under the error caption, a notice and a question under the warning caption.
// MessageBoxFromResource shows any other form.
void ShowRefusal(CPsDlgObj& page, UINT stringId);
void ShowNotice(CPsDlgObj& page, UINT stringId);
bool AskYesNo(CPsDlgObj& page, UINT stringId);

}  // namespace UIProc
