#include "ui/framework/controls/slider.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdint>

#include "base/handles.h"
#include "core/xml/xml_core.h"
#include "ui/framework/controls/texts.h"

namespace UIProc {
namespace {

int StepOf(const UICore::CCoreItemInfo& item) {
  return std::max(static_cast<int>(item.GetAttributeInt(attr::kStep).value_or(1)), 1);
}

}  // namespace

int CSlider::GetPos() const { return static_cast<int>(Send(TBM_GETPOS)); }

void CSlider::SetPos(int position) const { Send(TBM_SETPOS, TRUE, position); }

void CSlider::ShowValue() { IsList() ? ShowList() : ShowNumber(); }

void CSlider::ShowList() {
  const CUIData& data = GetUIData();
  const auto all = data.GetItemList();
  items_.clear();
  if (all.empty()) return;
  for (const UICore::CCoreItemInfo* item : all) {
    if (const auto id = item->GetID(); id && data.IsItemVisible(*id)) items_.push_back(*id);
  }
  const auto current = std::find(items_.begin(), items_.end(), data.GetCurrentItemID());
  const int position = current == items_.end() ? 0 : static_cast<int>(current - items_.begin());
  ShowScale(*all.back(), 0, std::max(static_cast<int>(items_.size()) - 1, 0), position);
}

void CSlider::ShowNumber() {
  const UICore::CCoreItemInfo* item = GetUIData().GetItem(kValueItem);
  if (!item) return;
  const NumberRange range = GetNumberRange(*item);
  ShowScale(*item, range.minimum, range.maximum, GetNumber(*item));
}

void CSlider::ShowScale(const UICore::CCoreItemInfo& steps, int minimum, int maximum, int position) {
  Send(TBM_SETRANGEMIN, FALSE, minimum);
  Send(TBM_SETRANGEMAX, TRUE, maximum);
  if (linkedText_) linkedText_->SetRange(minimum, maximum);
  Send(TBM_SETPAGESIZE, 0, StepOf(steps));
  Send(TBM_SETLINESIZE, 0, StepOf(steps));
  const int ticks = static_cast<int>(steps.GetAttributeInt(attr::kTickFrequency).value_or(0));
  if (ticks > 1) Send(TBM_SETTICFREQ, ticks);
  SetPos(position);
}

ItemID CSlider::GetItemID() const {
  if (!IsList()) return kValueItem;
  const int position = GetPos();
  return position >= 0 && position < std::ssize(items_) ? items_[position] : 0;
}

bool CSlider::StoreValue(Propagation propagation) {
  if (IsList()) return GetUIData().SetItemByID(GetItemID(), propagation);
  UICore::CCoreItemInfo* item = GetUIData().GetItem(kValueItem);
  if (item) item->SetNumericValue(GetPos());
  return item != nullptr;
}

bool CSlider::SetDefault() {
  return IsList() ? GetCore().SetDefaultItem(GetUIData().GetFunction()) : GetUIData().SetModelValue(tag::kNumber);
}

bool CSlider::OnScroll() {
  if (scrolling_) return false;
  scrolling_ = true;
  const ScopeExit done{[this] { scrolling_ = false; }};

  SnapToStep();
  // No rule sees a number, so only its edit box has anything new to show.
  if (IsList()) return Commit();
  if (!Commit(kRefreshDependents)) return false;
  if (linkedText_) linkedText_->Refresh(kWithDependents);
  return true;
}

void CSlider::SnapToStep() const {
  const auto all = GetUIData().GetItemList();
  const UICore::CCoreItemInfo* item = IsList() && !all.empty() ? all.front() : GetUIData().GetItem(kValueItem);
  const int64_t step = item ? StepOf(*item) : 1;
  if (step == 1) return;

  const int64_t position = GetPos();
  const int64_t past = ((position + static_cast<int>(Send(TBM_GETRANGEMIN))) % step + step) % step;
  SetPos(static_cast<int>(past <= step - past ? position - past : position + step - past));
}

}  // namespace UIProc
