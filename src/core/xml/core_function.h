// A function with its items, and a snapshot of which item every function has.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/core_types.h"
#include "core/xml/nodes.h"

namespace UICore {

class CCoreDevmode;
class CCoreProhibit;
class CModelInfo;

// The node holds the function's own attributes and rules. Its items are read when they are first needed. Change the
// list through CUICore, which keeps the rules' baseline in step.
class CCoreFunction : public CCoreBaseInfo {
 public:
  explicit CCoreFunction(FunctionID id) noexcept : id_{id} {}

  FunctionID GetFunctionID() const noexcept { return id_; }
  FunctionType GetFunctionType() const noexcept {
    return static_cast<FunctionType>(GetAttributeInt(attr::kType).value_or(FUNCTION_TYPE_SELECT));
  }
  // Whether attr::kFunctionFlags has any of these bits.
  bool HasFlag(uint32_t flags) const noexcept {
    return (GetAttributeInt(attr::kFunctionFlags).value_or(0) & flags) != 0;
  }
  // Where the items come from. Not owned.
  void SetModelInfo(const CModelInfo* model) noexcept { model_ = model; }

  // The default item becomes current, or the last one when none is marked.
  bool LoadItems();
  bool HasLoadedItems() const noexcept { return !items_.empty(); }
  // The snapshot gets the function's current item once the items are first read; null forgets it.
  void RecordFirstLoadIn(CCoreDevmode* snapshot) noexcept { firstLoadSnapshot_ = snapshot; }
  CCoreItemInfo* GetCurrentItem();
  CCoreItemInfo* GetDefaultItem();
  CCoreItemInfo* FindItem(ItemID id);
  std::vector<CCoreItemInfo*> GetItemList();

  // Makes one of the function's own items current. With `rules`, their baseline follows, and `check` lets them refuse.
  bool SetItem(CCoreItemInfo* item, CCoreProhibit* rules, ProhibitCheck check, const CCoreBaseInfo** message = nullptr);
  void ClearCurrentItem() noexcept { current_ = nullptr; }

  // Both take the item only when they succeed. An item with the same id is replaced in its place.
  bool AddItem(std::unique_ptr<CCoreItemInfo>&& item, ItemOwner owner);
  bool InsertItem(std::unique_ptr<CCoreItemInfo>&& item, ItemID position, ItemOwner owner);
  // Only an item that was added can be deleted.
  bool DeleteItem(const CCoreItemInfo* item);
  bool MoveItem(const CCoreItemInfo* item, int offset);
  // Puts `replacement`, or nothing, in the place of the item with that id, and hands that item out.
  std::unique_ptr<CCoreItemInfo> ExchangeItem(ItemID id, std::unique_ptr<CCoreItemInfo> replacement);
  // The new item with the id of the current one (else of the default one) becomes current.
  void ReplaceItems(OwnedItems items);
  // Takes the user's items from `stored`, the list as the documents give it now, in its order: those that are no longer
  // stored go, and their nodes are new. Every other item keeps its node and what was changed in it, and one that no
  // document lists stays behind the item that was in front of it. The current item stays when it is still listed;
  // else the default one, or the last, becomes current.
  void MergeStoredItems(OwnedItems stored);
  // After such a change: the item that has this id now, or else the current one, if any.
  const CCoreItemInfo* SuccessorOf(std::optional<ItemID> id) noexcept;

 private:
  OwnedItems::iterator Position(std::optional<ItemID> id);
  OwnedItems::iterator Position(const CCoreItemInfo* item);
  void Place(std::unique_ptr<CCoreItemInfo> item, OwnedItems::iterator before);

  FunctionID id_;
  CCoreItemInfo* current_ = nullptr;
  OwnedItems items_;
  const CModelInfo* model_ = nullptr;
  CCoreDevmode* firstLoadSnapshot_ = nullptr;
};

using FunctionMap = std::map<FunctionID, std::unique_ptr<CCoreFunction>>;

// One item for each function: either copies of its own, or the live items.
class CCoreDevmode {
 public:
  explicit CCoreDevmode(bool ownsItems) noexcept : ownsItems_{ownsItems} {}

  // A function that is there already keeps its item.
  bool AddItem(FunctionID function, const CCoreItemInfo* item);
  // A live function whose items are still unread. They are read when the function is first asked for, and its item
  // then joins; the function must outlive the selection.
  void AddUnread(CCoreFunction& function);
  const CCoreItemInfo* GetItem(FunctionID function) const {
    const auto entry = items_.find(function);
    if (entry != items_.end()) return entry->second;
    return unread_.empty() ? nullptr : ReadUnread(function);
  }
  // Points a function that is there at another live item, or at none.
  void Repoint(FunctionID function, const CCoreItemInfo* item);

 private:
  // Reads the items of a function that was added unread, which records its item here. Null for any other function.
  const CCoreItemInfo* ReadUnread(FunctionID function) const;

  bool ownsItems_;
  std::unordered_map<FunctionID, const CCoreItemInfo*> items_;
  OwnedItems copies_;
  mutable std::unordered_map<FunctionID, CCoreFunction*> unread_;
};

}  // namespace UICore
