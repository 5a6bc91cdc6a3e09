#include "ui/framework/controls/control.h"

#include <commctrl.h>

#include <algorithm>

#include "core/xml/xml_core.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/controls/dependencies.h"
#include "ui/framework/controls/saved_selection.h"
#include "ui/framework/data/id_data.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/ps_dlg_obj.h"

namespace UIProc {

CComCtrl::CComCtrl(CPsDlgObj& page, UINT id, std::unique_ptr<CUIData> data)
    : page_{page}, id_{id}, data_{data ? std::move(data) : CreateUIData(page, id)} {}

std::unique_ptr<CUIData> CComCtrl::CreateUIData(CPsDlgObj& page, UINT id) {
  return std::make_unique<CUIData>(page, id);
}

HWND CComCtrl::GetHWND() const {
  // Finding a child by its id asks the window manager for the whole list of the page's children, and a refresh of
  // the page asks for every control's window many times over, so the answer is kept while that window lives.
  const HWND page = page_.GetHWND();
  if (!window_.page || window_.page != page || !IsWindow(window_.control)) {
    window_ = {page, GetDlgItem(page, static_cast<int>(id_))};
  }
  return window_.control;
}

CUIProcMgr& CComCtrl::GetManager() const { return page_.GetManager(); }

UICore::CUICore& CComCtrl::GetCore() const { return GetManager().GetUICore(); }

HMODULE CComCtrl::GetResources() const { return GetManager().Strings().Module(); }

std::wstring CComCtrl::GetString(UINT stringId) const { return GetManager().Strings().Text(stringId); }

void CComCtrl::Init() { Refresh(kWithDependents); }

void CComCtrl::Refresh(RefreshScope scope) {
  if (IsGovernedByDependency()) return;
  ShowValue();

  auto state = GetMarkedState(page_, id_);
  // A spin text has two ids, and may be marked under either.
  if (!state && data_->GetControlID() != id_) state = GetMarkedState(page_, data_->GetControlID());
  if (!state) {
    state = FilterState(data_->IsBound() ? GetRuleState() : CTRLSTATE_NORMAL);
    const bool takesText = GetType() == CTRLTYPE_TEXT || GetType() == CTRLTYPE_SPINTEXT;
    if (takesText) state = GrayedUnless(!GetManager().IsConfigMode(), *state);
  }
  ApplyState(*state);

  if (scope == kWithDependents) RefreshDependents();
}

bool CComCtrl::IsGovernedByDependency() const {
  return std::ranges::any_of(GetManager().GetDependData().GetSources(id_), [&](UINT sourceId) {
    const CComCtrl* source = page_.FindControl(sourceId);
    return source && source->data_->IsBound();
  });
}

CtrlState CComCtrl::GetRuleState() const {
  if (!GetCore().IsFunctionVisible(data_->GetFunction())) return CTRLSTATE_HIDDEN;
  return EnabledIf(GetCore().IsFunctionEnabled(data_->GetFunction()));
}

void CComCtrl::ApplyState(CtrlState state) { ApplyWindowState(GetHWND(), state); }

void CComCtrl::RefreshDependents() const {
  if (data_->IsBound()) UpdateDependentCtrls(page_, GetManager().GetDependData().GetDependents(id_));
}

void CComCtrl::RefreshDialogDependents() const {
  UpdateDependentCtrls(page_, GetManager().GetDependData().GetGroup(page_.GetDlgID()));
}

ItemID CComCtrl::GetItemID() const { return GetCtrlBoundItemID(page_, data_->GetControlID()); }

bool CComCtrl::SetDefault() {
  UICore::CCoreItemInfo* item = GetCore().GetDefaultItem(data_->GetFunction());
  return item && data_->SetItem(*item, kPropagate);
}

bool CComCtrl::Commit(CommitScope scope, Exclusions exclusions) {
  if (!IsChanged() || !TrialStore(exclusions)) return false;
  if (data_->CheckChange(page_.GetHWND(), kBeforeStore, GetItemID())) {
    ShowOldValue(exclusions);
    return false;
  }
  if (!StoreValue(kPropagate)) {
    RevertValue(exclusions);
    return false;
  }

  RefreshDialogDependents();
  if (scope == kRefreshAll && !page_.IsInitializing()) page_.RefreshControls(kWithoutDependents, exclusions);
  // What a dialog changes counts only once its OK is pressed.
  if (data_->IsBound() && page_.IsPage()) NotifyChanged(page_);
  return true;
}

// Spares the user a question about warnings when the rules would refuse the change anyway.
bool CComCtrl::TrialStore(Exclusions exclusions) {
  const UICore::CCoreFunction* function = GetCore().GetFunction(data_->GetFunction());
  if (!function || !function->HasFlag(kFunctionTrialStore)) return true;

  const SavedSelection before{GetCore(), kTrialSlot};
  if (!StoreValue(kPropagate)) {
    RevertValue(exclusions);
    return false;
  }
  before.Restore();
  return true;
}

void CComCtrl::RevertValue(Exclusions exclusions) {
  data_->CheckChange(page_.GetHWND(), kAfterRefusal, GetItemID());
  ShowOldValue(exclusions);
}

void CComCtrl::ShowOldValue(Exclusions /*exclusions*/) { ShowValue(); }

SubDialogRun CComCtrl::OpenSubDialog(const SubDialogOptions& options) const {
  const UINT dialogId = CIDData::GetSubDlgID(id_, options.alternate ? 1 : 0);
  const int slot = options.nested ? page_.GetSlot() + 1 : CPsDlgObj::kNoSlot;
  auto dialog = Guarded(nullptr, [&] { return CreateDialogObject(GetManager(), dialogId, slot, options.params); });
  if (!dialog) return {};

  const INT_PTR result = dialog->DoModal(page_.GetHWND());
  if (result <= 0) return {};
  return {std::move(dialog), result};
}

LRESULT CComCtrl::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
  HWND window = GetHWND();
  return window ? SendMessageW(window, message, wParam, lParam) : 0;
}

std::wstring CComCtrl::GetText() const {
  std::wstring text(static_cast<size_t>(Send(WM_GETTEXTLENGTH)), L'\0');
  text.resize(static_cast<size_t>(Send(WM_GETTEXT, text.size() + 1, reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

void CComCtrl::SetText(const std::wstring& text) const { Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())); }

void CComCtrl::Invalidate() const {
  // A null window would stand for the whole desktop.
  if (HWND window = GetHWND()) InvalidateRect(window, nullptr, TRUE);
}

UINT CComCtrl::GetCheck() const { return static_cast<UINT>(Send(BM_GETCHECK)); }

bool CComCtrl::IsButtonChecked() const { return GetCheck() == BST_CHECKED; }

void CComCtrl::CheckButton(bool checked) const {
  // Checking an automatic radio button walks its whole group to clear the others, even when it was checked already,
  // and a refresh checks every button of the page again: skip a button that already shows the state. A radio button
  // also takes the tab stop with the check, so it must show that too.
  const HWND window = GetHWND();
  if (!window) return;
  const UINT wanted = checked ? BST_CHECKED : BST_UNCHECKED;
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  const LONG kind = style & BS_TYPEMASK;
  const bool radio = kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
  if (GetCheck() == wanted && (!radio || ((style & WS_TABSTOP) != 0) == checked)) return;
  SendMessageW(window, BM_SETCHECK, wanted, 0);
}

void NotifyChanged(const CPsDlgObj& page) {
  page.GetManager().GetUICore().SetModifiedFlag(true);
  SendMessageW(GetParent(page.GetHWND()), PSM_CHANGED, reinterpret_cast<WPARAM>(page.GetHWND()), 0);
}

void ApplyWindowState(HWND window, CtrlState state) {
  if (!window) return;
  // Every change refreshes the whole page, and most of its windows stay as they are.
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  const bool shown = state != CTRLSTATE_HIDDEN;
  const bool enabled = state == CTRLSTATE_NORMAL;
  if (shown != ((style & WS_VISIBLE) != 0)) ShowWindow(window, shown ? SW_SHOW : SW_HIDE);
  if (enabled != ((style & WS_DISABLED) == 0)) EnableWindow(window, enabled);
}

}  // namespace UIProc
