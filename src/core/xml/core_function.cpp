/*
 * Reads a function's items from the model on first need, tracks which one is current, and records
 * selections of one item per function. The function owns its items, while current_ is a plain
 * pointer to one of them, so code that swaps or drops an item must move current_ as well. A
 * selection may refer to a function that has not been read yet: that function's first load then
 * puts its item into the selection.
 */
#include "core/xml/core_function.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "core/xml/model_documents.h"
#include "core/xml/rules.h"

namespace UICore {
namespace {

// The attribute's presence marks an item as added and its value says by whom. DeleteItem tests
// presence alone, so it also accepts items added by the driver.
void MarkAsAdded(CCoreItemInfo& item, ItemOwner owner) {
  item.SetAttribute(attr::kUserItem, owner == kUserItem ? token::kTrue : token::kFalse);
}

}  // namespace

bool CCoreFunction::LoadItems() {
  if (!items_.empty()) return true;
  if (!model_) return false;
  // An empty answer leaves the function unloaded, so the next call asks the model again.
  items_ = model_->GetItemList(id_, GetAttributeInt(attr::kInsertBefore));
  if (items_.empty()) return false;
  const auto marked = std::ranges::find_if(items_, &CCoreItemInfo::IsDefault);
  // Without a marked default the last item becomes current, whereas GetDefaultItem gives null.
  current_ = (marked == items_.end() ? items_.back() : *marked).get();
  // Clearing the pointer makes this happen once, so the selection gets the item chosen at load
  // time and not a later one.
  if (CCoreDevmode* snapshot = std::exchange(firstLoadSnapshot_, nullptr)) snapshot->AddItem(id_, current_);
  return true;
}

CCoreItemInfo* CCoreFunction::GetCurrentItem() { return LoadItems() ? current_ : nullptr; }

CCoreItemInfo* CCoreFunction::GetDefaultItem() {
  LoadItems();
  const auto marked = std::ranges::find_if(items_, &CCoreItemInfo::IsDefault);
  return marked == items_.end() ? nullptr : marked->get();
}

CCoreItemInfo* CCoreFunction::FindItem(ItemID id) {
  LoadItems();
  const auto position = Position(id);
  return position == items_.end() ? nullptr : position->get();
}

std::vector<CCoreItemInfo*> CCoreFunction::GetItemList() {
  LoadItems();
  std::vector<CCoreItemInfo*> items;
  items.reserve(items_.size());
  for (const auto& item : items_) items.push_back(item.get());
  return items;
}

bool CCoreFunction::SetItem(CCoreItemInfo* item, CCoreProhibit* rules, ProhibitCheck check,
                            const CCoreBaseInfo** message) {
  if (!item || (rules && check == kCheckProhibit && rules->Check(id_, item, message))) return false;
  if (!LoadItems() || Position(item) == items_.end()) return false;
  current_ = item;
  // This also runs when the check was skipped, so that later checks see the new item.
  if (rules) rules->UpdateBase(id_, item);
  return true;
}

// On failure the item has not been moved from, so the caller still owns it, already marked as
// added.
bool CCoreFunction::AddItem(std::unique_ptr<CCoreItemInfo>&& item, ItemOwner owner) {
  if (!item) return false;
  MarkAsAdded(*item, owner);
  if (!LoadItems()) return false;
  Place(std::move(item), items_.end());
  return true;
}

bool CCoreFunction::InsertItem(std::unique_ptr<CCoreItemInfo>&& item, ItemID position, ItemOwner owner) {
  if (!item) return false;
  MarkAsAdded(*item, owner);
  LoadItems();
  const auto before = Position(position);
  if (Position(item->GetID()) == items_.end()) {
    SetAttributeInt(attr::kInsertBefore, position);
    if (before == items_.end()) return false;
  }
  Place(std::move(item), before);
  return true;
}

bool CCoreFunction::DeleteItem(const CCoreItemInfo* item) {
  if (!item || !item->GetAttribute(attr::kUserItem) || !LoadItems()) return false;
  const auto id = item->GetID();
  return id && ExchangeItem(*id, nullptr);
}

bool CCoreFunction::MoveItem(const CCoreItemInfo* item, int offset) {
  const auto from = Position(item);
  // The offset counts in final positions: moving B by 2 in A B C D gives index 3, and after the
  // erase B is inserted there, for A C D B.
  const ptrdiff_t to = from - items_.begin() + offset;
  if (from == items_.end() || to < 0 || to >= std::ssize(items_)) return false;
  auto moved = std::move(*from);
  items_.erase(from);
  items_.insert(items_.begin() + to, std::move(moved));
  return true;
}

std::unique_ptr<CCoreItemInfo> CCoreFunction::ExchangeItem(ItemID id, std::unique_ptr<CCoreItemInfo> replacement) {
  const auto position = Position(id);
  if (position == items_.end()) return nullptr;
  // The current choice passes to the replacement; with a null replacement the function has no
  // current item.
  if (current_ == position->get()) current_ = replacement.get();
  auto old = std::exchange(*position, std::move(replacement));
  if (!*position) items_.erase(position);
  return old;
}

void CCoreFunction::ReplaceItems(OwnedItems items) {
  const CCoreItemInfo* noted = GetCurrentItem();
  if (!noted) noted = GetDefaultItem();
  // The id is copied now because the next assignment destroys the old items.
  const ItemID id = noted ? noted->GetID().value_or(0) : 0;
  items_ = std::move(items);
  const auto position = Position(id);
  current_ = position == items_.end() ? nullptr : position->get();
}

void CCoreFunction::MergeStoredItems(OwnedItems stored) {
  if (stored.empty()) return;
  const std::optional<ItemID> currentId = current_ ? current_->GetID() : std::nullopt;
  OwnedItems own = std::exchange(items_, {});
  // Ids are noted first, since ownCopyOf empties slots of `own` that the second loop still has to
  // place.
  std::vector<std::optional<ItemID>> order;
  order.reserve(own.size());
  for (const auto& item : own) order.push_back(item->GetID());
  const auto ownCopyOf = [&](const CCoreItemInfo& item) {
    const auto found = std::ranges::find_if(
        own, [&](const auto& kept) { return kept && !kept->IsUserItem() && kept->GetID() == item.GetID(); });
    return found == own.end() ? nullptr : std::move(*found);
  };

  // The stored list sets the order, but a driver item already held here keeps its own object, so
  // its address survives.
  for (auto& item : stored) {
    auto kept = item->IsUserItem() ? nullptr : ownCopyOf(*item);
    items_.push_back(kept ? std::move(kept) : std::move(item));
  }
  // Own driver items absent from the stored list go behind their nearest listed predecessor; own
  // user items absent from it are dropped. Own 1 2 3 4 with stored 3 U 1 gives 3 4 U 1 2.
  auto next = items_.begin();
  for (size_t index = 0; index < own.size(); ++index) {
    if (const auto listed = Position(order[index]); listed != items_.end()) {
      next = std::next(listed);
    } else if (own[index] && !own[index]->IsUserItem()) {
      next = std::next(items_.insert(next, std::move(own[index])));
    }
  }

  // The lookup goes by id because the former current object may be about to die with `own`.
  const auto position = Position(currentId);
  if (position != items_.end()) {
    current_ = position->get();
  } else {
    const auto marked = std::ranges::find_if(items_, &CCoreItemInfo::IsDefault);
    current_ = (marked == items_.end() ? items_.back() : *marked).get();
  }
}

const CCoreItemInfo* CCoreFunction::SuccessorOf(std::optional<ItemID> id) noexcept {
  const auto position = Position(id);
  return position == items_.end() ? current_ : position->get();
}

OwnedItems::iterator CCoreFunction::Position(std::optional<ItemID> id) {
  // Without this test, a missing id would match an item that has none.
  return id ? std::ranges::find(items_, id, &CCoreItemInfo::GetID) : items_.end();
}

OwnedItems::iterator CCoreFunction::Position(const CCoreItemInfo* item) {
  return std::ranges::find(items_, item, &std::unique_ptr<CCoreItemInfo>::get);
}

void CCoreFunction::Place(std::unique_ptr<CCoreItemInfo> item, OwnedItems::iterator before) {
  const auto id = item->GetID();
  // A listed id is replaced in its old slot and `before` is ignored, which keeps ids unique.
  if (id && Position(id) != items_.end()) {
    ExchangeItem(*id, std::move(item));
  } else {
    items_.insert(before, std::move(item));
  }
}

bool CCoreDevmode::AddItem(FunctionID function, const CCoreItemInfo* item) {
  if (!item) return false;
  if (ownsItems_) item = copies_.emplace_back(CCoreItemInfo::CopyOf(*item)).get();
  // The first entry for a function wins; later calls leave it and still return true.
  items_.try_emplace(function, item);
  return true;
}

// Function and selection hold pointers to each other from here on, so both must live until the
// first load.
void CCoreDevmode::AddUnread(CCoreFunction& function) {
  function.RecordFirstLoadIn(this);
  unread_.insert_or_assign(function.GetFunctionID(), &function);
}

const CCoreItemInfo* CCoreDevmode::ReadUnread(FunctionID function) const {
  const auto unread = unread_.find(function);
  if (unread == unread_.end()) return nullptr;
  // The function holds this selection as writable, and records its item here as it reads its items.
  CCoreFunction& read = *unread->second;
  unread_.erase(unread);
  read.LoadItems();
  const auto entry = items_.find(function);
  return entry == items_.end() ? nullptr : entry->second;
}

// Follows a replaced item in a selection that borrows its items; one with its own copies needs
// nothing. An unread function is read first, and a function unknown to the selection is not added.
void CCoreDevmode::Repoint(FunctionID function, const CCoreItemInfo* item) {
  if (ownsItems_) return;
  auto entry = items_.find(function);
  if (entry == items_.end()) {
    if (unread_.empty() || !ReadUnread(function)) return;
    entry = items_.find(function);
  }
  entry->second = item;
}

}  // namespace UICore
