// A control's link to its setting: it selects items, names them, and asks or tells the user about a change.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/core_types.h"

namespace UICore {
class CCoreBaseInfo;
class CCoreItemInfo;
class CUICore;
}  // namespace UICore

namespace UIProc {

class CPsDlgObj;

// The item in which a numeric or a text setting keeps its value.
inline constexpr ItemID kValueItem = 0;

// A change is checked before it is stored, for warnings, and after the core has refused it, for the reason.
enum CheckPhase : bool { kAfterRefusal, kBeforeStore };

// A control that the page data does not bind has function 0: it finds no item, and every store fails.
class CUIData {
 public:
  using Item = UICore::CCoreItemInfo;
  // A message node of the model: a warning, or the reason for a refusal.
  using Message = const UICore::CCoreBaseInfo;

  // An item of a multi-select function, and the on/off function for which it stands.
  struct ListEntry {
    FunctionID function;
    ItemID item;
  };

  CUIData(CPsDlgObj& page, UINT controlId);
  CUIData(const CUIData&) = delete;
  CUIData& operator=(const CUIData&) = delete;
  virtual ~CUIData() = default;

  // The id under which the page data binds the control.
  UINT GetControlID() const noexcept { return controlId_; }
  FunctionID GetFunction() const noexcept { return function_; }
  bool IsBound() const noexcept { return function_ != 0; }
  FunctionType GetFunctionType() const;

  Item* GetItem(ItemID item) const;
  std::vector<Item*> GetItemList() const;
  bool IsItemVisible(ItemID item) const;
  std::optional<ItemID> GetCurrentItemID() const;
  // For a multi-select function, the current item of the first entry that is on.
  Item* GetCurrentItem() const;
  // The current item of the next entry that is on; null starts at the first.
  Item* GetNextListItem(const Item* previous) const;
  std::span<const ListEntry> GetListEntries() const noexcept { return entries_; }

  // Each selects on behalf of the program, so a prohibit rule can refuse it. The reason is kept for CheckChange.
  virtual bool SetItem(Item& item, Propagation propagation);
  virtual bool SetItemByID(ItemID item, Propagation propagation);
  // For a text or numeric function: each writes the value and selects its item. A refused value is taken out again.
  bool SetText(std::wstring_view text, Propagation propagation);
  bool SetNumber(int number, Propagation propagation);
  // The same with the value of the model file; `child` is tag::kText or tag::kNumber.
  bool SetModelValue(std::wstring_view child);

  // The item's UI string, or else its text.
  virtual std::wstring GetItemText(const Item& item) const;
  // The item's literal name.
  virtual std::optional<std::wstring> GetItemName(const Item& item) const;

  // True refuses the change: the user declined the item's warnings, or the core had refused it already.
  virtual bool CheckChange(HWND owner, CheckPhase phase, ItemID item);
  // The warnings of an item whose conditions hold.
  std::vector<Message*> CollectWarnings(FunctionID function, ItemID item) const;
  // Puts one question for all of them. True refuses; no warnings, no question.
  bool AskWarnings(HWND owner, std::span<Message* const> warnings) const;
  // Shows nothing for null.
  void ShowRefusalMessage(HWND owner, Message* message) const;

 protected:
  CPsDlgObj& page_;
  UICore::CUICore& core_;
  Message* refusal_ = nullptr;

 private:
  bool SetValue(Item* item, std::wstring_view child, std::wstring_view value, Propagation propagation);

  const UINT controlId_;
  const FunctionID function_;
  std::vector<ListEntry> entries_;
};

// The value of a numeric function's item, and its limits. What the item lacks is 0.
struct NumberRange {
  int minimum;
  int maximum;
};
int GetNumber(const UICore::CCoreItemInfo& item);
NumberRange GetNumberRange(const UICore::CCoreItemInfo& item);

// Writes a value into a child of the item and has `select` select the item. When that fails the old value is back.
bool SetValueAndSelect(UICore::CCoreItemInfo& item, std::wstring_view child, std::wstring_view value,
                       const std::function<bool()>& select);

}  // namespace UIProc
