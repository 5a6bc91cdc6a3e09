#include "ui/framework/controls/texts.h"

#include <commctrl.h>

#include <algorithm>

#include "core/xml/xml_core.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/controls/slider.h"
#include "ui/framework/ps_dlg_obj.h"

namespace UIProc {
namespace {

// An attribute that is no positive number sets no limit.
size_t LimitOf(uint32_t attribute) { return std::max(static_cast<int>(attribute), 0); }

}  // namespace

size_t CountTextLines(std::wstring_view text) {
  size_t lines = 1;
  for (size_t at = text.find(L"\r\n"); at != text.npos; at = text.find(L"\r\n", at + 2)) ++lines;
  return lines;
}

bool FitsLength(std::wstring_view text, size_t maximum, bool inBytes) {
  const size_t extraBytes = inBytes ? std::ranges::count_if(text, [](wchar_t c) { return c > 0xFF; }) : 0;
  return maximum == 0 || text.size() + extraBytes <= maximum;
}

void CText::Init() {
  if (const size_t length = GetMaxLength()) maxLength_ = length;
  if (const size_t lines = GetMaxLines()) maxLines_ = lines;
  CComCtrl::Init();
}

uint32_t CText::GetValueAttribute(std::wstring_view name) const {
  const UICore::CCoreItemInfo* item = GetValueItem();
  return item ? item->GetAttributeInt(name).value_or(0) : 0;
}

size_t CText::GetMaxLength() const { return LimitOf(GetValueAttribute(attr::kMaxLength)); }

size_t CText::GetMaxLines() const { return LimitOf(GetValueAttribute(attr::kMaxTextLines)); }

void CText::ShowValue() {
  if (const UICore::CCoreItemInfo* item = GetValueItem()) ShowText(item->GetTextValue().value_or(std::wstring{}));
}

void CText::ShowText(const std::wstring& text) {
  accepted_ = text;
  // Writing the same text again would still move the caret.
  if (GetText() == text) return;
  const auto update = BeginUpdate();
  SetText(text);
}

bool CText::IsChanged() const {
  const UICore::CCoreItemInfo* item = GetValueItem();
  return !item || item->GetTextValue().value_or(std::wstring{}) != accepted_;
}

bool CText::StoreValue(Propagation propagation) { return GetUIData().SetText(accepted_, propagation); }

bool CText::SetDefault() { return GetUIData().SetModelValue(tag::kText); }

bool CText::OnChange() {
  if (updating_) return true;
  const auto update = BeginUpdate();
  if (!ValidateInput()) return true;

  const Selection selection = GetSel();
  Commit(commitScope_);
  if (commitScope_ == kRefreshAll) {
    SetSel(selection);
    ScrollToCaret();
  }
  return true;
}

bool CText::ValidateInput() {
  std::wstring text = GetText();
  if (text.empty() || Passes(text)) {
    accepted_ = std::move(text);
    return true;
  }
  const auto [start, end] = GetSel();
  const int growth = static_cast<int>(text.size()) - static_cast<int>(accepted_.size());
  ShowText(accepted_);
  SetSel({std::max(start - growth, 0), std::max(end - growth, 0)});
  return false;
}

bool CText::Passes(std::wstring_view text) const {
  return CheckCharRanges(text) && CheckInvalidChars(text) && CheckLength(text) && CheckText(text) &&
         (maxLines_ == 0 || CountTextLines(text) <= maxLines_);
}

bool CText::CheckCharRanges(std::wstring_view text) const {
  return ranges_.empty() || std::ranges::all_of(text, [&](wchar_t c) {
           const bool listed = std::ranges::any_of(ranges_, [c](CharRange r) { return r.first <= c && c <= r.last; });
           return listed == (rangeMode_ == kRangesAllow);
         });
}

bool CText::CheckInvalidChars(std::wstring_view text) const { return text.find_first_of(invalidChars_) == text.npos; }

bool CText::CheckLength(std::wstring_view text) const {
  return FitsLength(text, maxLength_, GetValueAttribute(attr::kLengthInBytes) != 0);
}

CText::Selection CText::GetSel() const {
  DWORD start = 0;
  DWORD end = 0;
  Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {static_cast<int>(start), static_cast<int>(end)};
}

void CText::SetSel(Selection selection) const { Send(EM_SETSEL, selection.start, selection.end); }

void CNumericText::Init() {
  AddCharRange(L'0', L'9');
  AddCharRange(L'-', L'-');
  CText::Init();
}

void CNumericText::ShowValue() {
  if (slider_) ShowNumber(GetCtrlNumValue(page_, slider_->GetID()));
}

void CNumericText::ShowNumber(int value) {
  ShowText(std::to_wstring(value));
  editPending_ = false;
}

bool CNumericText::OnChange() {
  if (!IsUpdating() && ValidateInput()) editPending_ = true;
  return true;
}

bool CNumericText::OnNotify(UINT code) {
  if (code != EN_KILLFOCUS) return false;
  if (editPending_) {
    const int value = GetClampedValue();
    ShowNumber(value);
    CommitValue(value);
  }
  return true;
}

int CNumericText::GetClampedValue() const {
  const int typed = static_cast<int>(GetDlgItemInt(page_.GetHWND(), static_cast<int>(GetID()), nullptr, TRUE));
  // A model may give a minimum above its maximum, which std::clamp does not allow.
  return std::min(std::max(typed, GetMin()), GetMax());
}

void CNumericText::CommitValue(int value) {
  if (!slider_) {
    Commit();
    return;
  }
  slider_->SetPos(value);
  slider_->Commit(kRefreshDependents);
  slider_->Refresh(kWithDependents);
}

void CNumericText::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
}

void CNumericText::LinkSlider(CSlider& slider) {
  slider_ = &slider;
  slider.linkedText_ = this;
  SetRange(static_cast<int>(slider.Send(TBM_GETRANGEMIN)), static_cast<int>(slider.Send(TBM_GETRANGEMAX)));
  LimitLengthToRange(GetMin(), GetMax());
}

void CNumericText::LimitLengthToRange(int minimum, int maximum) {
  const size_t sign = minimum < 0 ? 1 : 0;
  maxLength_ = std::max(std::to_wstring(std::max(maximum, 0)).size() + sign, std::to_wstring(minimum).size());
}

CSpinText::CSpinText(CPsDlgObj& page, UINT editId, UINT spinId, std::unique_ptr<CUIData> data)
    : CNumericText{page, editId, std::move(data)}, spinId_{spinId} {}

HWND CSpinText::GetSpinHWND() const { return GetDlgItem(page_.GetHWND(), static_cast<int>(spinId_)); }

void CSpinText::Init() {
  if (HWND spin = GetSpinHWND()) {
    const auto update = BeginUpdate();
    SendMessageW(spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(GetHWND()), 0);
    // The box would refuse a thousands separator like any other character that is no digit.
    SetWindowLongW(spin, GWL_STYLE, GetWindowLongW(spin, GWL_STYLE) | UDS_SETBUDDYINT | UDS_NOTHOUSANDS);
  }
  CNumericText::Init();
}

bool CSpinText::CheckText(std::wstring_view text) const { return text.find(L'-') == text.npos || GetMin() < 0; }

void CSpinText::ShowValue() {
  const UICore::CCoreItemInfo* item = GetValueItem();
  if (!item) return;
  const NumberRange range = GetNumberRange(*item);
  SetRange(range.minimum, range.maximum);
  ShowNumber(GetNumber(*item));
}

void CSpinText::ShowNumber(int value) {
  if (HWND spin = GetSpinHWND()) {
    const auto update = BeginUpdate();
    SendMessageW(spin, UDM_SETPOS32, 0, value);
    value = std::min(std::max(value, GetMin()), GetMax());
  }
  // Only an up-down control that was created with UDS_SETBUDDYINT writes the number itself.
  CNumericText::ShowNumber(value);
}

bool CSpinText::IsChanged() const {
  const UICore::CCoreItemInfo* item = GetValueItem();
  return !item || GetNumber(*item) != GetPos();
}

bool CSpinText::StoreValue(Propagation propagation) {
  return GetSpinHWND() && GetUIData().SetNumber(GetPos(), propagation);
}

bool CSpinText::SetDefault() { return GetUIData().SetModelValue(tag::kNumber); }

void CSpinText::ApplyState(CtrlState state) {
  CNumericText::ApplyState(state);
  ApplyWindowState(GetSpinHWND(), state);
}

bool CSpinText::OnScroll() {
  ShowNumber(GetPos());
  return Commit();
}

void CSpinText::SetRange(int minimum, int maximum) {
  LimitLengthToRange(minimum, maximum);
  const auto update = BeginUpdate();
  SendMessageW(GetSpinHWND(), UDM_SETRANGE32, minimum, maximum);
}

NumberRange CSpinText::GetRange() const {
  NumberRange range{};
  SendMessageW(GetSpinHWND(), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&range.minimum),
               reinterpret_cast<LPARAM>(&range.maximum));
  return range;
}

int CSpinText::GetPos() const { return static_cast<int>(SendMessageW(GetSpinHWND(), UDM_GETPOS32, 0, 0)); }

}  // namespace UIProc
