#include "ui/framework/controls/lists.h"

#include <algorithm>

#include "base/handles.h"
#include "core/xml/xml_core.h"

namespace UIProc {

bool CItemList::IsChanged() const { return GetUIData().GetCurrentItemID() != GetItemID(); }

bool CItemList::StoreValue(Propagation propagation) { return GetUIData().SetItemByID(GetItemID(), propagation); }

int CItemList::AddEntry(const std::wstring& text, ItemID item) {
  // A sorted list chooses the place itself.
  const int index = AddString(text);
  if (index < 0) return -1;
  entries_.insert(entries_.begin() + std::min<ptrdiff_t>(index, std::ssize(entries_)), {item, text});
  SetItemData(index, item);
  return index;
}

void CItemList::AddEntries(const std::vector<Entry>& entries) {
  for (const Entry& entry : entries) AddEntry(entry.text, entry.item);
}

std::optional<ItemID> CItemList::GetEntryItem(int index) const {
  if (index < 0 || index >= std::ssize(entries_)) return std::nullopt;
  return entries_[index].item;
}

int CItemList::FindEntry(ItemID item) const {
  const auto entry = std::ranges::find(entries_, item, &Entry::item);
  return entry == entries_.end() ? -1 : static_cast<int>(entry - entries_.begin());
}

int CItemList::FindCurrentEntry() const {
  const auto current = GetUIData().GetCurrentItemID();
  return current ? FindEntry(*current) : -1;
}

void CItemList::ClearList() {
  ResetContent();
  entries_.clear();
}

bool CItemList::IsListed(ItemID item) const { return GetUIData().IsItemVisible(item); }

std::wstring CItemList::GetEntryText(const UICore::CCoreItemInfo& item) const { return GetUIData().GetItemText(item); }

std::vector<CItemList::Entry> CItemList::CollectEntries() const {
  std::vector<Entry> entries;
  for (const UICore::CCoreItemInfo* item : GetUIData().GetItemList()) {
    const auto id = item->GetID();
    if (id && IsListed(*id)) entries.push_back({*id, GetEntryText(*item)});
  }
  return entries;
}

bool CItemList::Shows(const std::vector<Entry>& entries) const {
  return entries == entries_ && GetCount() == std::ssize(entries);
}

void CItemList::ResetContent() { Send(Message(CB_RESETCONTENT, LB_RESETCONTENT)); }

int CItemList::AddString(const std::wstring& text) const {
  return static_cast<int>(Send(Message(CB_ADDSTRING, LB_ADDSTRING), 0, reinterpret_cast<LPARAM>(text.c_str())));
}

int CItemList::GetCount() const { return static_cast<int>(Send(Message(CB_GETCOUNT, LB_GETCOUNT))); }

int CItemList::GetCurSel() const { return static_cast<int>(Send(Message(CB_GETCURSEL, LB_GETCURSEL))); }

void CItemList::SetCurSel(int index) const { Send(Message(CB_SETCURSEL, LB_SETCURSEL), index); }

std::wstring CItemList::GetLBText(int index) const {
  const LRESULT length = Send(Message(CB_GETLBTEXTLEN, LB_GETTEXTLEN), index);
  if (length <= 0) return {};
  std::wstring text(length, L'\0');
  const LRESULT copied = Send(Message(CB_GETLBTEXT, LB_GETTEXT), index, reinterpret_cast<LPARAM>(text.data()));
  text.resize(std::clamp<LRESULT>(copied, 0, length));
  return text;
}

LONG_PTR CItemList::GetItemData(int index) const { return Send(Message(CB_GETITEMDATA, LB_GETITEMDATA), index); }

void CItemList::SetItemData(int index, LONG_PTR data) const {
  Send(Message(CB_SETITEMDATA, LB_SETITEMDATA), index, data);
}

void CCombo::ShowValue() {
  // Most refreshes leave the entries as they are. Not refilling them is faster, and an open list stays put.
  if (const auto entries = CollectEntries(); !Shows(entries)) {
    ClearList();
    AddEntries(entries);
    AdjustDroppedWidth();
  }
  if (const int index = std::max(FindCurrentEntry(), 0); index != GetCurSel()) SetCurSel(index);
}

void CCombo::AdjustDroppedWidth() const {
  const ScopedWindowDC dc{GetHWND()};
  const ScopedSelect font{dc.get(), reinterpret_cast<HFONT>(Send(WM_GETFONT))};
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc.get(), &metrics);

  LONG widest = 0;
  for (int index = 0, count = GetCount(); index < count; ++index) {
    const std::wstring text = GetLBText(index);
    SIZE extent{};
    GetTextExtentPoint32W(dc.get(), text.c_str(), static_cast<int>(text.size()), &extent);
    widest = std::max(widest, extent.cx + metrics.tmAveCharWidth);
  }
  Send(CB_SETDROPPEDWIDTH, widest + GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXEDGE));
}

void CTextArea::ShowValue() {
  ClearList();
  FillList();
  SelectCurrent();
}

void CTextArea::FillList() { AddEntries(CollectEntries()); }

void CTextArea::SelectCurrent() {
  if (!IsMultiSelect()) {
    if (const int index = FindCurrentEntry(); index >= 0) SetCurSel(index);
    return;
  }
  for (const ItemID item : GetItemsThatAreOn()) {
    // Index -1 would select them all.
    if (const int index = FindEntry(item); index >= 0) SetSel(index, true);
  }
}

std::vector<ItemID> CTextArea::GetItemsThatAreOn() const {
  std::vector<ItemID> items;
  const CUIData& data = GetUIData();
  for (const auto* on = data.GetCurrentItem(); on; on = data.GetNextListItem(on)) {
    if (const auto item = on->GetAttributeInt(attr::kLinkedItem)) items.push_back(*item);
  }
  return items;
}

bool CTextArea::IsChanged() const {
  if (!IsMultiSelect()) return CItemList::IsChanged();
  const std::vector<ItemID> on = GetItemsThatAreOn();
  for (int index = 0; const auto item = GetEntryItem(index); ++index) {
    if (GetSel(index) != (std::ranges::find(on, *item) != on.end())) return true;
  }
  return false;
}

bool CTextArea::StoreValue(Propagation propagation) {
  if (!IsMultiSelect()) return CItemList::StoreValue(propagation);
  StoreEntries(propagation);
  return true;
}

void CTextArea::StoreEntries(Propagation propagation) {
  bool refused = false;
  for (const CUIData::ListEntry& entry : GetUIData().GetListEntries()) {
    const int index = FindEntry(entry.item);
    if (index < 0 || !GetCore().HasFunction(entry.function)) continue;
    if (!GetCore().SetItemByID(entry.function, OnOrOff(GetSel(index)), propagation)) refused = true;
  }
  // The refresh that follows leaves this list out, so it would go on showing a choice that was not made.
  if (refused) ShowValue();
}

bool CTextArea::SetDefault() {
  if (!IsMultiSelect()) return CItemList::SetDefault();
  for (const CUIData::ListEntry& entry : GetUIData().GetListEntries()) {
    GetCore().SetItem(entry.function, GetCore().GetDefaultItem(entry.function), kPropagate);
  }
  return true;
}

bool CTextArea::GetSel(int index) const { return Send(LB_GETSEL, index) > 0; }

void CTextArea::SetSel(int index, bool selected) const { Send(LB_SETSEL, selected, index); }

}  // namespace UIProc
