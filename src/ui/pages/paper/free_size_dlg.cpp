#include "ui/pages/paper/free_size_dlg.h"

#include <cwchar>

#include "core/dictionary.h"
#include "core/model_names.h"
#include "core/xml/xml_core.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/ids/string_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"

namespace UIProc {
namespace {

// What the dialog ends with when a paper was changed so that the combo must choose it again.
constexpr INT_PTR kPaperChanged = 1001;
// The longest name that a paper item holds.
constexpr size_t kMaxPaperName = 31;
// A paper size that could not be saved, changed or deleted.
constexpr UINT IDS_PAPER_NOT_SAVED = 7015;
// A paper size that was to be changed, and that another sheet has deleted meanwhile.
constexpr UINT IDS_PAPER_GONE = 7016;

bool IsUserPaper(int item) { return item >= static_cast<int>(kFirstUserPaper); }

void ShowNotSaved(CPsDlgObj& dialog) {
  MessageBoxFromResource(dialog, IDS_PAPER_NOT_SAVED, IDS_ERROR_CAPTION, MB_ICONEXCLAMATION);
}

// A chosen paper that was deleted, here or by another sheet, leaves the combo to choose the paper that took its place
// once the dialog ends, asking for an output paper when that one needs one.
void FollowLeftPaper(CPsDlgObj& dialog, const PaperLeft& left) {
  auto* ok = dialog.FindControl<CFreeSizeOKButton>(IDOK);
  auto* cancel = dialog.FindControl<CFreeSizeCancelButton>(IDCANCEL);
  if (!ok || !cancel) return;
  if (left.needsOutputPaper) {
    ok->resetOutput = true;
    cancel->result = kPaperChanged;
  } else if (left.wasCurrent && cancel->result != kPaperChanged) {
    cancel->result = IDOK;
  }
}

std::wstring RangeCaption(uint32_t minimum, uint32_t maximum) {
  wchar_t text[256];
  std::swprintf(text, std::size(text), L"(%5u ... %5u)", minimum, maximum);
  return text;
}

}  // namespace

CFreeSizeDlg::CFreeSizeDlg(CUIProcMgr& manager, UINT dialogId, int slot, const DialogParams& params)
    : CPsDlgObj{manager, dialogId, slot}, binding_{dynamic_cast<CUINormalPaperSizeData*>(params.binding)} {}

bool CFreeSizeDlg::OnCreateControls() {
  if (!binding_ || !CPsDlgObj::OnCreateControls()) return false;
  const UICore::CCoreItemInfo* userDefined = binding_->GetItem(kUserDefinedPaper);
  if (!userDefined) return false;
  SelectItem(*userDefined);
  return CreateControls();
}

void CFreeSizeDlg::SelectItem(const UICore::CCoreItemInfo& item) {
  name_ = binding_->GetItemText(item);
  selected_ = static_cast<int>(item.GetID().value_or(0));
  SetUnit(item.GetAttributeInt(attr::kUnit).value_or(1) != 0);
  millimetreSize_ = {item.GetAttributeInt(attr::kPaperWidth).value_or(0),
                     item.GetAttributeInt(attr::kPaperHeight).value_or(0)};
  inchSize_ = {static_cast<uint32_t>(binding_->MillimetresToInches(millimetreSize_.width)),
               static_cast<uint32_t>(binding_->MillimetresToInches(millimetreSize_.height))};
}

void CFreeSizeDlg::SetName(const std::wstring& name) {
  name_ = name;
  selected_ = kNewPaper;
  for (const UICore::CCoreItemInfo* item : binding_->GetItemList()) {
    if (binding_->GetItemText(*item) == name) {
      SelectItem(*item);
      return;
    }
  }
}

void CFreeSizeDlg::FollowStoredPapers() {
  // Its number may have gone to a new paper of another sheet's.
  const UICore::CCoreItemInfo* chosen =
      IsUserPaper(selected_) ? binding_->GetItem(static_cast<ItemID>(selected_)) : nullptr;
  const bool gone = IsUserPaper(selected_) && (!chosen || binding_->GetItemText(*chosen) != name_);
  if (gone || selected_ == kNewPaper) SetName(std::wstring{name_});
  RefreshControls();
}

void CFreeSizeDlg::SetUnit(bool millimetres) {
  millimetres_ = millimetres;
  PaperLength minimum;
  PaperLength maximum;
  if (!binding_->GetPaperRange(minimum, maximum, millimetres)) return;
  SetDlgItemTextW(GetHWND(), IDC_PAPER_WIDTH_RANGE, RangeCaption(minimum.width, maximum.width).c_str());
  SetDlgItemTextW(GetHWND(), IDC_PAPER_HEIGHT_RANGE, RangeCaption(minimum.height, maximum.height).c_str());
}

void CFreeSizeDlg::SetWidth(uint32_t length) {
  if (millimetres_) {
    millimetreSize_.width = length;
    inchSize_.width = static_cast<uint32_t>(binding_->MillimetresToInches(length));
  } else {
    inchSize_.width = length;
    millimetreSize_.width = static_cast<uint32_t>(binding_->InchesToMillimetres(length));
  }
}

void CFreeSizeDlg::SetHeight(uint32_t length) {
  if (millimetres_) {
    millimetreSize_.height = length;
    inchSize_.height = static_cast<uint32_t>(binding_->MillimetresToInches(length));
  } else {
    inchSize_.height = length;
    millimetreSize_.height = static_cast<uint32_t>(binding_->InchesToMillimetres(length));
  }
}

CtrlState CUnitRadio::FilterState(CtrlState state) {
  if (IsUserDefinedSize()) return CTRLSTATE_NORMAL;
  return AdministratorFilterState(*this, state);
}

bool CUnitRadio::StoreValue(Propagation /*propagation*/) {
  if (IsButtonChecked()) Dialog().SetUnit(millimetres_);
  return true;
}

uint32_t CPaperLengthSpinText::Shown() const {
  const PaperLength size = Dialog().GetShownSize();
  return width_ ? size.width : size.height;
}

void CPaperLengthSpinText::ShowValue() {
  PaperLength minimum;
  PaperLength maximum;
  if (Dialog().GetBinding().GetPaperRange(minimum, maximum, Dialog().IsMillimetres())) {
    SetRange(static_cast<int>(width_ ? minimum.width : minimum.height),
             static_cast<int>(width_ ? maximum.width : maximum.height));
  }
  ShowNumber(static_cast<int>(Shown()));
}

CtrlState CPaperLengthSpinText::FilterState(CtrlState state) {
  if (IsUserDefinedSize()) return CTRLSTATE_NORMAL;
  return CCommonSpinText::FilterState(state);
}

bool CPaperLengthSpinText::IsChanged() const { return static_cast<int>(Shown()) != GetPos(); }

bool CPaperLengthSpinText::StoreValue(Propagation /*propagation*/) {
  const auto length = static_cast<uint32_t>(std::max(GetPos(), 0));
  if (width_) {
    Dialog().SetWidth(length);
  } else {
    Dialog().SetHeight(length);
  }
  return true;
}

void CPaperSizeTextArea::ShowValue() {
  ClearList();
  const CUIBasePaperSizeData& binding = Dialog().GetBinding();
  if (const auto* userDefined = binding.GetItem(kUserDefinedPaper)) {
    AddEntry(binding.GetItemText(*userDefined), kUserDefinedPaper);
  }
  for (const UICore::CCoreItemInfo* item : binding.GetItemList()) {
    const ItemID id = item->GetID().value_or(0);
    if (id >= kFirstUserPaper) AddEntry(binding.GetItemText(*item), id);
  }
  const int selected = Dialog().GetSelected();
  SetCurSel(selected < 0 ? -1 : FindEntry(static_cast<ItemID>(selected)));
}

bool CPaperSizeTextArea::StoreValue(Propagation /*propagation*/) {
  const auto chosen = GetEntryItem(GetCurSel());
  const UICore::CCoreItemInfo* item = chosen ? Dialog().GetBinding().GetItem(*chosen) : nullptr;
  if (!item) return false;
  Dialog().SelectItem(*item);
  return true;
}

void CPaperNameText::Init() {
  if (!GetManager().IsAdministrator()) Send(EM_SETREADONLY, TRUE);
  CText::Init();
}

size_t CPaperNameText::GetMaxLength() const {
  const auto length = GetCore().GetItemAttribute(FID_USER_PAPER_NAME, kValueItem, attr::kMaxLength);
  return length ? std::min<size_t>(*length, kMaxPaperName) : 0;
}

void CPaperNameText::ShowValue() {
  if (!source_) ShowText(Dialog().GetName());
}

bool CPaperNameText::OnChange() {
  if (IsUpdating() || !ValidateInput()) return true;
  source_ = true;
  StoreValue(kNoPropagate);
  page_.RefreshControls();
  source_ = false;
  return true;
}

bool CPaperNameText::StoreValue(Propagation /*propagation*/) {
  const std::wstring text = GetText();
  if (text.empty()) {
    Dialog().SetName({});
  } else if (text != Dialog().GetName()) {
    Dialog().SetName(text);
  }
  return true;
}

CtrlState CPaperSaveButton::FilterState(CtrlState state) {
  if (!GetManager().IsAdministrator()) return CTRLSTATE_HIDDEN;
  const int selected = Dialog().GetSelected();
  return GrayedUnless(selected < 0 || IsUserPaper(selected), state);
}

// The limit, the name and whether another paper has it are checked against the papers as they are stored now.
bool CPaperSaveButton::RegisterNew() {
  CFreeSizeDlg& dialog = Dialog();
  const std::wstring name = dialog.GetName();
  const PaperLength size = dialog.GetMillimetres();
  PaperLeft left;
  const RegisterResult result =
      dialog.GetBinding().RegisterUserPaper(name, dialog.IsMillimetres(), size.width, size.height, &left);
  FollowLeftPaper(page_, left);
  if (result == RegisterResult::kRegistered) {
    dialog.SetName(name);
    return true;
  }
  dialog.FollowStoredPapers();
  switch (result) {
    case RegisterResult::kListFull:
      MessageBoxFromResource(page_, IDS_TOO_MANY_PAPERS, IDS_ERROR_CAPTION, MB_ICONEXCLAMATION);
      break;
    case RegisterResult::kNoName:
      MessageBoxFromResource(page_, IDS_PAPER_NO_NAME, IDS_ERROR_CAPTION, MB_ICONEXCLAMATION);
      break;
    case RegisterResult::kNameTaken:
      MessageBoxFromResource(page_, IDS_PAPER_NAME_TAKEN, IDS_ERROR_CAPTION, MB_ICONEXCLAMATION);
      break;
    case RegisterResult::kFailed:
    case RegisterResult::kRegistered:
      ShowNotSaved(page_);
      break;
  }
  return false;
}

bool CPaperSaveButton::OnClick() {
  CFreeSizeDlg& dialog = Dialog();
  if (dialog.GetSelected() == CFreeSizeDlg::kNewPaper) {
    if (!RegisterNew()) return false;
  } else {
    if (MessageBoxFromResource(page_, IDS_ASK_CHANGE_PAPER, IDS_WARNING_CAPTION, MB_YESNO | MB_ICONEXCLAMATION) !=
        IDYES) {
      return false;
    }
    const PaperLength size = dialog.GetMillimetres();
    const std::wstring name = dialog.GetName();
    PaperLeft left;
    const PaperChange change = dialog.GetBinding().UpdateUserPaper(
        static_cast<ItemID>(dialog.GetSelected()), &name, dialog.IsMillimetres(), size.width, size.height, &left);
    FollowLeftPaper(page_, left);
    if (change != PaperChange::kChanged) {
      dialog.FollowStoredPapers();
      if (change == PaperChange::kGone) {
        MessageBoxFromResource(page_, IDS_PAPER_GONE, IDS_ERROR_CAPTION, MB_ICONEXCLAMATION);
      } else {
        ShowNotSaved(page_);
      }
      return false;
    }
  }
  return CButton::OnClick();
}

CtrlState CPaperDeleteButton::FilterState(CtrlState state) {
  if (!GetManager().IsAdministrator()) return CTRLSTATE_HIDDEN;
  return GrayedUnless(IsUserPaper(Dialog().GetSelected()), state);
}

bool CPaperDeleteButton::OnClick() {
  CFreeSizeDlg& dialog = Dialog();
  const int selected = dialog.GetSelected();
  const bool outputInUse =
      IsCtrlOn(page_, IDC_ZOOM) && GetCtrlItemID(page_, IDC_OUTPUT_SIZE) == static_cast<ItemID>(selected);
  const UINT question = outputInUse ? IDS_ASK_DELETE_OUTPUT_PAPER : IDS_ASK_DELETE_PAPER;
  if (MessageBoxFromResource(page_, question, IDS_WARNING_CAPTION, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
    return false;
  }
  PaperLeft left;
  const bool deleted =
      !IsUserPaper(selected) ||
      dialog.GetBinding().DeleteUserPaper(static_cast<ItemID>(selected), &left.wasCurrent, &left.needsOutputPaper);
  FollowLeftPaper(page_, left);
  if (!deleted) {
    dialog.FollowStoredPapers();
    ShowNotSaved(page_);
    return false;
  }
  if (const auto* userDefined = dialog.GetBinding().GetItem(kUserDefinedPaper)) dialog.SelectItem(*userDefined);
  Send(BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  SendMessageW(page_.GetHWND(), DM_SETDEFID, IDOK, 0);
  if (HWND okWindow = GetDlgItem(page_.GetHWND(), IDOK)) SetFocus(okWindow);
  return CButton::OnClick();
}

CtrlState CFreeSizeOKButton::FilterState(CtrlState state) { return GrayedUnless(Dialog().GetSelected() >= 0, state); }

bool CFreeSizeOKButton::OnClick() {
  CFreeSizeDlg& dialog = Dialog();
  CUINormalPaperSizeData& binding = dialog.GetBinding();
  const auto selected = static_cast<ItemID>(dialog.GetSelected());
  // The typed size goes in first, so that a fitting zoom is worked out for it and not for the size before.
  if (selected == kUserDefinedPaper) {
    const PaperLength size = dialog.GetMillimetres();
    binding.UpdateUserPaper(kUserDefinedPaper, nullptr, dialog.IsMillimetres(), size.width, size.height);
  }
  binding.SetPaperWithChecks(page_.GetHWND(), selected, nullptr, nullptr, false);
  if (resetOutput && IsCtrlOn(page_, IDC_ZOOM)) {
    SetCtrlItemID(page_, IDC_ZOOM, kOff, kNoPropagate);
    SetCtrlItemID(page_, IDC_OUTPUT_SIZE, selected, kNoPropagate);
    SetCtrlItemID(page_, IDC_ZOOM_BY_RATE, kOff, kNoPropagate);
    SetCtrlNumValueTo100(page_, IDC_ZOOM_RATE);
  }
  return COKButton::OnClick();
}

bool CFreeSizeCancelButton::OnClick() {
  EndDialog(page_.GetHWND(), result);
  return true;
}

}  // namespace UIProc
