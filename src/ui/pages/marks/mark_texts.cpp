#include "ui/pages/marks/mark_texts.h"

#include <algorithm>
#include <type_traits>

#include "core/xml/xml_core.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/managers/ui_mgr.h"
#include "ui/pages/marks/mark_dialog.h"

namespace UIProc {
namespace {

constexpr size_t kMaxMarkName = std::extent_v<decltype(StampRecord::name)> - 1;
constexpr size_t kMaxMarkText = std::extent_v<decltype(StampRecord::text)> - 1;

size_t Within(size_t limit, size_t room) { return limit == 0 ? room : std::min(limit, room); }

}  // namespace

size_t MarkTextLimit(size_t limit) { return Within(limit, kMaxMarkText); }

std::wstring_view LineLimitAttribute(const CPsDlgObj& page, const MarkKind& kind) {
  if (!kind.tint) return attr::kMaxTextLines;
  return IsTintInTiles(page) ? attr::kMaxLinesAtPosition2 : attr::kMaxLines;
}

// The number of a mark that is not registered yet counts as the user's own here, and nowhere else.
CtrlState MarkContentFilterState(const CPsDlgObj& page, const MarkKind& kind, CtrlState state) {
  return GrayedUnless(IsDesigningMark(page, kind) || GetMarkNumber(page, kind) >= STAMP_NUMBER_NEW, state);
}

void CMarkNameBox::Init() {
  // While a mark is edited the setting holds that mark's name, which goes into its record.
  if (IsDesigningMark(page_, kind_)) GetUIData().SetText(GetString(kind_.strings.proposedName), kPropagate);
  CText::Init();
}

CtrlState CMarkNameBox::FilterState(CtrlState state) {
  return IsDesigningMark(page_, kind_) ? state : CTRLSTATE_HIDDEN;
}

size_t CMarkNameBox::GetMaxLength() const { return Within(CText::GetMaxLength(), kMaxMarkName); }

void CMarkText::Init() {
  if (IsDesigningMark(page_, kind_)) GetUIData().SetText(GetString(kind_.strings.proposedName), kPropagate);
  CText::Init();
}

void CMarkText::OfferForTyping() const {
  if (!IsDesigningMark(page_, kind_) || !IsWindowEnabled(GetHWND())) return;
  SetFocus(GetHWND());
  SetSel({0, -1});
}

std::wstring CMarkText::GetShownLines() const {
  const UICore::CCoreItemInfo* item = GetValueItem();
  return item ? item->GetTextValue().value_or(std::wstring{}) : std::wstring{};
}

bool CMarkText::OnChange() {
  if (IsUpdating() || !ValidateInput() || GetText() == GetShownLines()) return true;
  CText::OnChange();
  for (const UINT id : {kind_.controls.preview, kind_.controls.addField, kind_.controls.topLine}) {
    page_.RefreshControl(id);
  }
  return true;
}

size_t CMarkText::GetMaxLength() const { return MarkTextLimit(CText::GetMaxLength()); }

void CTextTextStamp::Init() {
  CMarkText::Init();
  OfferForTyping();
}

std::wstring CTextTextStamp::GetShownLines() const {
  std::wstring text = CMarkText::GetShownLines();
  CutAtLineBreak(text);
  return text;
}

bool CTextTextStamp::StoreValue(Propagation propagation) {
  return CMarkText::StoreValue(propagation) && SetCtrlText(page_, IDC_STAMP_MULTI_TEXT, GetAcceptedText());
}

bool CMultiTextText::StoreValue(Propagation propagation) {
  return CMarkText::StoreValue(propagation) && SetCtrlText(page_, IDC_STAMP_TEXT, GetAcceptedText());
}

void CTextTextTint::Init() {
  CMarkText::Init();
  OfferForTyping();
}

void CTextTextTint::ShowValue() {
  if (const size_t lines = GetMaxLines()) maxLines_ = lines;
  CMarkText::ShowValue();
}

size_t CTextTextTint::GetMaxLines() const {
  return std::max(static_cast<int>(GetValueAttribute(LineLimitAttribute(page_, kind_))), 0);
}

std::wstring CTextTextTint::GetShownLines() const { return PrintedLinesOf(page_, kind_, CMarkText::GetShownLines()); }

CtrlState CMarkContentStatic::FilterState(CtrlState state) {
  return GrayedUnless(IsOwnMark(page_, kind_) && MayManageMarks(page_, kind_), state);
}

}  // namespace UIProc
