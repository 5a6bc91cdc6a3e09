#include "ui/framework/controls/ui_data.h"

#include <algorithm>
#include <utility>

#include "core/xml/xml_core.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/ids/string_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/ps_dlg_obj.h"

namespace UIProc {
namespace {

// A message keeps each of its string ids and flags in a child of its own.
UINT MessageValue(CUIData::Message& message, std::wstring_view child) {
  return message.GetAttributeInt(child, attr::kId).value_or(0);
}

}  // namespace

CUIData::CUIData(CPsDlgObj& page, UINT controlId)
    : page_{page},
      core_{page.GetManager().GetUICore()},
      controlId_{controlId},
      function_{GetCtrlFunction(page, controlId)} {
  if (GetFunctionType() != FUNCTION_TYPE_MULTI_SELECT) return;
  for (const Item* item : GetItemList()) {
    entries_.push_back({item->GetAttributeInt(attr::kLinkedFunction).value_or(0), item->GetID().value_or(0)});
  }
}

FunctionType CUIData::GetFunctionType() const { return core_.GetFunctionType(function_); }

CUIData::Item* CUIData::GetItem(ItemID item) const { return core_.GetItem(function_, item); }

std::vector<CUIData::Item*> CUIData::GetItemList() const { return core_.GetItemList(function_); }

bool CUIData::IsItemVisible(ItemID item) const { return core_.IsItemVisible(function_, item); }

std::optional<ItemID> CUIData::GetCurrentItemID() const { return core_.GetCurrentItemID(function_); }

CUIData::Item* CUIData::GetCurrentItem() const {
  return GetFunctionType() == FUNCTION_TYPE_MULTI_SELECT ? GetNextListItem(nullptr) : core_.GetCurrentItem(function_);
}

CUIData::Item* CUIData::GetNextListItem(const Item* previous) const {
  auto entry = entries_.begin();
  if (previous) {
    // The walk goes on behind the entry that `previous` came from. Its link back to the list is the model's word only,
    // and one that names an earlier entry would never let the walk end.
    const auto last = std::find_if(entries_.rbegin(), entries_.rend(), [&](const ListEntry& candidate) {
      return core_.GetCurrentItem(candidate.function) == previous;
    });
    if (last == entries_.rend()) return nullptr;
    entry = last.base();
  }
  for (; entry != entries_.end(); ++entry) {
    Item* current = core_.GetCurrentItem(entry->function);
    if (!current || current->GetID() == kOn) return current;
  }
  return nullptr;
}

bool CUIData::SetItem(Item& item, Propagation propagation) {
  refusal_ = nullptr;
  return core_.SetItem(function_, &item, propagation, kByProgram, kCheckProhibit, &refusal_);
}

bool CUIData::SetItemByID(ItemID item, Propagation propagation) {
  refusal_ = nullptr;
  return core_.SetItemByID(function_, item, propagation, kByProgram, kCheckProhibit, &refusal_);
}

bool CUIData::SetText(std::wstring_view text, Propagation propagation) {
  return SetValue(GetItem(kValueItem), tag::kText, text, propagation);
}

bool CUIData::SetNumber(int number, Propagation propagation) {
  return SetValue(GetItem(kValueItem), tag::kNumber, std::to_wstring(number), propagation);
}

bool CUIData::SetModelValue(std::wstring_view child) {
  const auto original = core_.FindModelItem(function_, kValueItem);
  const auto value = original ? original->GetChildText(child) : std::nullopt;
  return value && SetValue(GetCurrentItem(), child, *value, kPropagate);
}

bool CUIData::SetValue(Item* item, std::wstring_view child, std::wstring_view value, Propagation propagation) {
  refusal_ = nullptr;
  return item && SetValueAndSelect(*item, child, value, [&] { return SetItem(*item, propagation); });
}

std::wstring CUIData::GetItemText(const Item& item) const {
  if (const UINT stringId = item.GetStringID().value_or(0)) return page_.GetManager().Strings().Text(stringId);
  return item.GetTextValue().value_or(std::wstring{});
}

std::optional<std::wstring> CUIData::GetItemName(const Item& item) const { return item.GetItemName(); }

bool CUIData::CheckChange(HWND owner, CheckPhase phase, ItemID item) {
  if (phase == kBeforeStore) return AskWarnings(owner, CollectWarnings(function_, item));
  // A reason is told once, and not again for a later store that fails without asking the core.
  ShowRefusalMessage(owner, std::exchange(refusal_, nullptr));
  return true;
}

std::vector<CUIData::Message*> CUIData::CollectWarnings(FunctionID function, ItemID item) const {
  std::vector<Message*> warnings;
  const Item* node = core_.GetItem(function, item);
  if (!node) return warnings;
  for (const auto* recommendation : node->GetRecommendNodes()) {
    for (Message* message : recommendation->GetChildren(tag::kMessage)) {
      if (core_.CheckCondition(message)) warnings.push_back(message);
    }
  }
  return warnings;
}

bool CUIData::AskWarnings(HWND owner, std::span<Message* const> warnings) const {
  if (warnings.empty()) return false;
  auto& strings = page_.GetManager().Strings();
  std::wstring text = strings.Text(IDS_WARNINGS_INTRO) + L'\n';
  for (Message* warning : warnings) {
    const std::wstring line = strings.Text(MessageValue(*warning, tag::kMessageText));
    if (!line.empty()) text += line + L'\n';
  }
  text += strings.Text(IDS_WARNINGS_QUESTION);
  return MessageBoxW(owner, text.c_str(), strings.Text(IDS_WARNING_CAPTION).c_str(), MB_YESNO | MB_ICONWARNING) !=
         IDYES;
}

void CUIData::ShowRefusalMessage(HWND owner, Message* message) const {
  if (!message) return;
  auto& strings = page_.GetManager().Strings();
  MessageBoxW(owner, strings.Text(MessageValue(*message, tag::kMessageText)).c_str(),
              strings.Text(MessageValue(*message, tag::kMessageCaption)).c_str(),
              MessageValue(*message, tag::kMessageType1) | MessageValue(*message, tag::kMessageType2));
}

int GetNumber(const UICore::CCoreItemInfo& item) { return static_cast<int>(item.GetNumericValue().value_or(0)); }

NumberRange GetNumberRange(const UICore::CCoreItemInfo& item) {
  return {static_cast<int>(item.GetAttributeInt(tag::kNumber, attr::kMinimum).value_or(0)),
          static_cast<int>(item.GetAttributeInt(tag::kNumber, attr::kMaximum).value_or(0))};
}

bool SetValueAndSelect(UICore::CCoreItemInfo& item, std::wstring_view child, std::wstring_view value,
                       const std::function<bool()>& select) {
  const std::wstring old = item.GetChildText(child).value_or(std::wstring{});
  item.SetChildText(child, value);
  if (select()) return true;
  item.SetChildText(child, old);
  return false;
}

}  // namespace UIProc
