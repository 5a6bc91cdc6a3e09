#include "ui/framework/controls/job_texts.h"

#include "base/text.h"
#include "core/model_names.h"
#include "ui/framework/managers/ui_proc_mgr.h"

namespace UIProc {
namespace {

// The values of attr::kCharacterClass. Any other allows every character.
constexpr uint32_t kDigits = 0;  // Passwords only.
constexpr uint32_t kPrintableAscii = 1;
constexpr uint32_t kLettersAndDigits = 2;  // Names only.

// A refresh in the middle of a composition would disturb a Japanese input method.
bool RefreshesWhileTyping(const CComCtrl& control) { return control.GetManager().LogPrinter().wLangID != kJapanese; }

}  // namespace

void CUserNameText::Init() {
  if (!GetValueItem()) return;
  if (RefreshesWhileTyping(*this)) commitScope_ = kRefreshAll;
  const uint32_t characters = GetValueAttribute(attr::kCharacterClass);
  if (characters == kPrintableAscii) AddCharRange(L'!', L'~');
  if (characters == kLettersAndDigits) {
    AddCharRange(L'0', L'9');
    AddCharRange(L'A', L'Z');
    AddCharRange(L'a', L'z');
  }
  CText::Init();
}

bool CUserNameText::CheckText(std::wstring_view text) const { return AnsiToWideString(WideToAnsiString(text)) == text; }

void CPasswordText::Init() {
  Send(EM_SETPASSWORDCHAR, L'*');
  if (!GetValueItem()) return;
  if (RefreshesWhileTyping(*this)) commitScope_ = kRefreshAll;
  const uint32_t characters = GetValueAttribute(attr::kCharacterClass);
  if (characters == kDigits) AddCharRange(L'0', L'9');
  if (characters == kPrintableAscii) AddCharRange(L'!', L'~');
  CText::Init();
}

}  // namespace UIProc
