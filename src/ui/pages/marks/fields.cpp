/*
 * Puts fields such as the user name or the date into the text of a mark, each on a line of its
 * own. CSecurityStrAddButton passes the target box and its caret to the field dialog, where a
 * CFieldButton hands its token to InsertField. That stores the new text if it fits and closes the
 * dialog either way; on IDOK the opener moves the caret behind the token.
 */
#include "ui/pages/marks/fields.h"

#include <algorithm>
#include <utility>

#include "core/xml/xml_core.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/controls/texts.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/pages/marks/mark_dialog.h"
#include "ui/pages/marks/mark_texts.h"

namespace UIProc {
namespace {

constexpr std::wstring_view kLineBreak = L"\r\n";

// The caret's line ends up no lower than the third in sight.
void ShowCaret(const CText& box, int caret) {
  constexpr LRESULT kLinesAbove = 2;
  box.SetSel({caret, caret});
  box.ScrollToCaret();
  const LRESULT above = box.Send(EM_LINEFROMCHAR, caret) - box.Send(EM_GETFIRSTVISIBLELINE);
  if (above > kLinesAbove) box.Send(EM_LINESCROLL, 0, above - kLinesAbove);
  SetFocus(box.GetHWND());
}

}  // namespace

TextWithCaret InsertTokenLine(std::wstring text, int caret, std::wstring_view token) {
  while (text.ends_with(kLineBreak)) text.resize(text.size() - kLineBreak.size());
  const auto tokenLength = static_cast<int>(token.size());
  if (text.empty()) return {std::wstring{token}, tokenLength};
  if (caret == 0) return {std::wstring{token}.append(kLineBreak) + text, tokenLength};

  size_t place = text.size();
  if (caret > 0 && caret < std::ssize(text)) {
    const bool atLineStart = std::wstring_view{text}.substr(0, caret).ends_with(kLineBreak);
    // At the start of a line the token goes before the preceding break, otherwise at the end of
    // the caret's line. In "AB\r\nCD", caret 4 gives place 2, and so does caret 1; caret 5 finds
    // no further break and gives 6, the end. A caret of -1 or past the text also appends.
    place = atLineStart ? caret - kLineBreak.size() : std::min(text.find(kLineBreak, caret), place);
  }
  text.insert(place, std::wstring{kLineBreak}.append(token));
  return {std::move(text), static_cast<int>(place + kLineBreak.size()) + tokenLength};
}

CtrlState CSecurityStrAddButton::FilterState(CtrlState state) {
  if (!kind_.tint) {
    // For stamps the incoming state is replaced, not narrowed: the button is hidden unless the
    // stamp is a text.
    state = IsCtrlItemCurrent(page_, IDC_STAMP_KIND_TEXT) ? EnabledIf(IsStampInRows(page_)) : CTRLSTATE_HIDDEN;
  }
  return GrayedUnless(IsOwnMark(page_, kind_) && MayManageMarks(page_, kind_), state);
}

bool CSecurityStrAddButton::OnClick() {
  const auto* target = page_.FindControl<CText>(kind_.controls.text);
  const int caret = caretValid_ && target ? target->GetSel().start : -1;
  const SubDialogRun run = OpenSubDialog({.params = {.targetId = kind_.controls.text, .caret = caret}});
  if (run.result != IDOK) return static_cast<bool>(run);

  CButton::OnClick();
  // The run still holds the dialog object after its window has closed, so the new caret can be
  // read here.
  const auto* fields = dynamic_cast<const CSecurityStringAddDlg*>(run.dialog.get());
  if (fields && target) ShowCaret(*target, fields->GetCaret());
  return true;
}

uint32_t CSecurityStringAddDlg::GetTargetAttribute(std::wstring_view name) const {
  return GetManager().GetUICore().GetItemAttribute(GetCtrlFunction(*this, targetId_), kValueItem, name).value_or(0);
}

bool CSecurityStringAddDlg::CheckTargetLength(std::wstring_view text) const {
  return FitsLength(text, MarkTextLimit(GetTargetAttribute(attr::kMaxLength)),
                    GetTargetAttribute(attr::kLengthInBytes) != 0);
}

bool CSecurityStringAddDlg::InsertField(std::wstring_view token) {
  auto old = GetCtrlText(*this, targetId_);
  if (!old) return false;
  const MarkKind& kind = targetId_ == IDC_TINT_TEXT ? kTintBlocks : kStamps;
  if (kind.tint && IsTintInTiles(*this)) KeepThreeLines(*old);

  const auto [text, caret] = InsertTokenLine(std::move(*old), caret_, token);
  const auto maxLines = static_cast<int>(GetTargetAttribute(LineLimitAttribute(*this, kind)));
  // A missing line limit reads as 0, and 0 means no limit.
  const bool fits = CheckTargetLength(text) && (maxLines <= 0 || std::cmp_less_equal(CountTextLines(text), maxLines));
  if (fits) {
    SetCtrlText(*this, targetId_, text);
    if (!kind.tint) SetCtrlText(*this, IDC_STAMP_TEXT, text);
    caret_ = caret;
  }
  // A text that does not fit is dropped whole; IDCANCEL tells the opener to leave its caret alone.
  EndDialog(GetHWND(), fits ? IDOK : IDCANCEL);
  return true;
}

CtrlState CFieldButton::FilterState(CtrlState state) {
  // The other fields keep the state they came with, whichever dialog opened this one.
  if (field_ != StampMacroId::Document && field_ != StampMacroId::CopyNumber) return state;
  const CPsDlgObj* opener = page_.FindParentDlgObj();
  return opener && opener->GetDlgID() == DLGID_STAMP ? CTRLSTATE_NORMAL : CTRLSTATE_HIDDEN;
}

bool CFieldButton::OnClick() {
  auto* fields = dynamic_cast<CSecurityStringAddDlg*>(&page_);
  return fields && fields->InsertField(Stamp::TokenOf(field_));
}

}  // namespace UIProc
