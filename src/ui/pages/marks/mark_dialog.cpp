#include "ui/pages/marks/mark_dialog.h"

#include <algorithm>
#include <optional>

#include "core/xml/xml_core.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/controls/messages.h"
#include "ui/framework/controls/texts.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/pages/marks/fields.h"
#include "ui/pages/marks/registration.h"

namespace UIProc {

bool CMarkDlg::OnCreateControls() {
  if (!CNormalDlg::OnCreateControls()) return false;
  const UINT title = newMark_ ? kind_.strings.newTitle : kind_.strings.editTitle;
  SetWindowTextW(GetHWND(), GetManager().Strings().Text(title).c_str());
  return true;
}

// Unlike the dialog of a new mark, this one keeps the settings as the user left them: the template is chosen without
// its recommendations. The name box holds the name of the mark that was edited.
void CMarkDlg::KeepAsNewMark() {
  newMark_ = true;
  UICore::CUICore& core = GetManager().GetUICore();
  SetDesigningMark(core, kind_, true);
  if (const auto start = core.GetItemAttribute(FID_ENTRY_LIMITS, kind_.apply, attr::kTemplateItem)) {
    core.SetItemByID(kind_.apply, *start);
  }
  // The mark's record is made from the new mark's settings from now on.
  ReselectMark(core, kind_, kNoPropagate);
  SetWindowTextW(GetHWND(), GetManager().Strings().Text(kind_.strings.newTitle).c_str());
}

// Windows gives the focus to the first control, unless it is told that a new mark's text has taken it.
bool CMarkDlg::OnInitDialog() { return CNormalDlg::OnInitDialog() && !IsChild(GetHWND(), GetFocus()); }

bool CMarkDlg::OnCommand(WPARAM command) {
  const bool handled = CNormalDlg::OnCommand(command);
  auto* addField = FindControl<CSecurityStrAddButton>(kind_.controls.addField);
  const bool leftText = LOWORD(command) == kind_.controls.text && HIWORD(command) == EN_KILLFOCUS;
  if (!addField || !(handled || leftText)) return handled;
  addField->SetCaretValid(!handled);
  return true;
}

bool IsDesigningMark(const CPsDlgObj& page, const MarkKind& kind) {
  const auto* dialog = dynamic_cast<const CMarkDlg*>(&page);
  return dialog && dialog->GetDlgID() == kind.dialog && dialog->IsNewMark();
}

bool IsOwnMark(const CPsDlgObj& page, const MarkKind& kind) {
  return IsDesigningMark(page, kind) || GetMarkNumber(page, kind) >= MARK_FIRST_REGISTERED;
}

bool CMarkOKButton::OnClick() {
  if (MayManageMarks(page_, kind_) && !Register()) return true;
  return COKButton::OnClick();
}

bool CMarkOKButton::Register() {
  if (!CheckText()) return false;

  std::optional<std::wstring> newName;
  if (IsDesigningMark(page_, kind_)) {
    const CComCtrl* nameBox = page_.FindControl(kind_.controls.name);
    newName = nameBox ? nameBox->GetText() : std::wstring{};
    if (!CheckName(*newName)) return false;
  }
  if (kind_.tint && IsTintInTiles(page_)) {
    const auto text = GetCtrlText(page_, IDC_TINT_TEXT);
    if (text) SetCtrlText(page_, IDC_TINT_TEXT, PrintedLinesOf(page_, kind_, *text));
  }

  const MarkChange change =
      RegisterMarkItem(GetManager(), kind_, newName, [&](const std::wstring& name) { return IsNameTaken(name); });
  if (change == MarkChange::kDone) return true;
  if (change == MarkChange::kGone) {
    OfferAsNewMark();
    return false;
  }
  // The lists show the marks as they are stored now, which may not be what the sheet had.
  page_.RefreshControls();
  if (change == MarkChange::kNameTaken) {
    RefuseName();
  } else if (change == MarkChange::kNoRoom) {
    ShowRefusal(page_, kind_.strings.tooMany);
  } else {
    // The user's work stays on the screen, to try again or to give up.
    ShowRefusal(page_, kind_.strings.notSaved);
  }
  return false;
}

bool CMarkOKButton::CheckText() {
  if (!kind_.tint && !IsCtrlItemCurrent(page_, IDC_STAMP_KIND_TEXT)) return true;
  const auto text = GetCtrlText(page_, kind_.controls.text);
  if (!text) return false;
  if (PrintedLinesOf(page_, kind_, *text).find_first_not_of(L" \u3000\r\n") != std::wstring::npos) return true;
  ShowRefusal(page_, kind_.strings.noText);
  return false;
}

bool CMarkOKButton::CheckName(const std::wstring& name) {
  if (name.empty()) {
    ShowRefusal(page_, kind_.strings.noName);
    return false;
  }
  if (!IsNameTaken(name)) return true;
  RefuseName();
  return false;
}

bool CMarkOKButton::IsNameTaken(const std::wstring& name) const {
  const CComCtrl* list = page_.FindControl(kind_.controls.nameList);
  const auto hasName = [&](const CUIData::Item* mark) { return list->GetUIData().GetItemText(*mark) == name; };
  return list && std::ranges::any_of(list->GetUIData().GetItemList(), hasName);
}

void CMarkOKButton::RefuseName() {
  ShowRefusal(page_, kind_.strings.nameTaken);
  OfferName();
}

void CMarkOKButton::OfferName() const {
  if (const auto* nameBox = page_.FindControl<CText>(kind_.controls.name)) {
    SetFocus(nameBox->GetHWND());
    nameBox->SetSel({0, -1});
  }
}

void CMarkOKButton::OfferAsNewMark() {
  auto* dialog = dynamic_cast<CMarkDlg*>(&page_);
  if (dialog && dialog->GetDlgID() == kind_.dialog) dialog->KeepAsNewMark();
  // The lists show the marks as they are stored now, without the one that was edited.
  page_.RefreshControls();
  ShowRefusal(page_, kind_.strings.gone);
  OfferName();
}

bool CMarkCancelButton::OnClick() {
  if (!CCancelButton::OnClick()) return false;
  // The selection that was put back holds the marks as they were when the dialog opened. One that was deleted since
  // may have given its number to a mark of another sheet, which must not take its place.
  ReadStoredMarks(GetCore(), kind_);
  SetDesigningMark(GetCore(), kind_, false);
  // A mark that was being edited may be deleted by now, and the one in its place must not get its settings.
  return ReselectMark(GetCore(), kind_, IsDesigningMark(page_, kind_) ? kNoPropagate : kPropagate);
}

CtrlState CMarkDefaultButton::FilterState(CtrlState /*state*/) {
  if (page_.GetDlgID() != kind_.dialog || IsDesigningMark(page_, kind_)) return CTRLSTATE_HIDDEN;
  return EnabledIf(MayManageMarks(page_, kind_));
}

bool CMarkDefaultButton::OnClick() {
  if (!ResetMark(GetCore(), kind_)) {
    ShowRefusal(page_, IDS_MARK_DEFAULTS_MISSING);
    return true;
  }
  page_.RefreshControls();
  return true;
}

CtrlState CMarkDeleteButton::FilterState(CtrlState /*state*/) {
  if (IsDesigningMark(page_, kind_)) return CTRLSTATE_HIDDEN;
  return EnabledIf(!GetCore().IsOn(FID_SECURITY_PRINT_MODE) && IsOwnMark(page_, kind_) && MayManageMarks(page_, kind_));
}

bool CMarkDeleteButton::OnClick() {
  if (!AskYesNo(page_, kind_.strings.askDelete)) return true;
  if (!DeleteMark(GetCore(), kind_)) ShowRefusal(page_, kind_.strings.notSaved);
  if (!IsOwnMark(page_, kind_)) PassFocusToOK();
  return CButton::OnClick();
}

}  // namespace UIProc
