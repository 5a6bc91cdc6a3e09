/*
 * Connects the button kinds to the refresh and commit cycle of CComCtrl: ShowValue brings the
 * setting into the window, and a click on a check box or radio sends the window's item back
 * through Commit and StoreValue.
 */
#include "ui/framework/controls/buttons.h"

#include "core/xml/xml_core.h"
#include "ui/framework/ps_dlg_obj.h"

namespace UIProc {

bool CButton::OnClick() {
  page_.RefreshControls();
  return true;
}

void CButton::PassFocusToOK() const {
  // Takes the default look off this button before the page makes OK its default and the focus
  // moves there.
  Send(BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  SendMessageW(page_.GetHWND(), DM_SETDEFID, IDOK, 0);
  SetFocus(GetDlgItem(page_.GetHWND(), IDOK));
}

void CCheckBox::ShowValue() {
  const ItemID current = GetUIData().GetCurrentItemID().value_or(0);
  // With any other current item, the box keeps the check it has.
  if (current == kOn || current == kOff) CheckButton(current == kOn);
}

bool CCheckBox::StoreValue(Propagation propagation) { return GetUIData().SetItemByID(GetItemID(), propagation); }

bool CRadio::IsCurrent() const { return GetUIData().GetCurrentItemID() == GetItemID(); }

// Only a checked radio whose item is already current counts as unchanged, which makes Commit stop
// early.
bool CRadio::IsChanged() const { return !IsButtonChecked() || !IsCurrent(); }

bool CRadio::StoreValue(Propagation propagation) { return GetUIData().SetItemByID(GetItemID(), propagation); }

CtrlState CRadio::GetRuleState() const {
  // Judges the radio's own item, not the whole function, so one radio of a group can be hidden
  // alone.
  if (!GetUIData().IsItemVisible(GetItemID())) return CTRLSTATE_HIDDEN;
  return EnabledIf(GetCore().IsItemEnabled(GetUIData().GetFunction(), GetItemID()));
}

// The click has also cleared the radio that was chosen before.
void CRadio::ShowOldValue(Exclusions exclusions) { page_.RefreshControls(kWithoutDependents, exclusions); }

}  // namespace UIProc
