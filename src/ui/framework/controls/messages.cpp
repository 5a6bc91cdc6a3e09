#include "ui/framework/controls/messages.h"

#include "printer/ui_resource.h"
#include "ui/framework/ids/string_ids.h"
#include "ui/framework/ps_dlg_obj.h"

namespace UIProc {
namespace {

// Empty when the driver's table has no such string.
std::wstring DriverText(HMODULE driver, UINT id) {
  // A null module would stand for the host program.
  if (!driver) return {};
  // A buffer size of 0 gives the string where it lies in the module, without its length limit.
  const wchar_t* text = nullptr;
  const int length = LoadStringW(driver, id, reinterpret_cast<LPWSTR>(&text), 0);
  return length > 0 && text ? std::wstring(text, length) : std::wstring{};
}

}  // namespace

void ShowRefusal(CPsDlgObj& page, UINT stringId) {
  MessageBoxFromResource(page, stringId, IDS_ERROR_CAPTION, MB_ICONEXCLAMATION);
}

void ShowNotice(CPsDlgObj& page, UINT stringId) {
  MessageBoxFromResource(page, stringId, IDS_WARNING_CAPTION, MB_ICONEXCLAMATION);
}

bool AskYesNo(CPsDlgObj& page, UINT stringId) {
  return MessageBoxFromResource(page, stringId, IDS_WARNING_CAPTION, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

MessageTexts TextsOfMessage(CUIPageResource& strings, HMODULE driver, UINT textId, UINT captionId) {
  MessageTexts texts{strings.Text(captionId), strings.Text(textId)};
  if (!texts.text.empty()) return texts;
  texts.text = DriverText(driver, textId);
  if (!texts.text.empty() && texts.caption.empty()) texts.caption = DriverText(driver, captionId);
  return texts;
}

}  // namespace UIProc
