// The usual message boxes of a page, whose texts are the model's UI strings.
#pragma once

#include <windows.h>

#include <string>

namespace UIProc {

class CPsDlgObj;
class CUIPageResource;

// Each has the exclamation icon: a refusal under the error caption, a notice and a question under the warning caption.
// MessageBoxFromResource shows any other form.
void ShowRefusal(CPsDlgObj& page, UINT stringId);
void ShowNotice(CPsDlgObj& page, UINT stringId);
bool AskYesNo(CPsDlgObj& page, UINT stringId);

struct MessageTexts {
  std::wstring caption;
  std::wstring text;
};

// What a message box over a page says: the model's UI strings. A few failures are reported by the driver alone, and a
// model need not know their messages: where the model has no text for a message, the driver's own string table gives
// one, and also the caption when the model lacks that too. A text of the model's always wins.
MessageTexts TextsOfMessage(CUIPageResource& strings, HMODULE driver, UINT textId, UINT captionId);

}  // namespace UIProc
