// The XML engine: changing item lists, and keeping the user's items and favourites.
#include <algorithm>
#include <utility>

#include "base/handles.h"
#include "core/xml/model_documents.h"
#include "core/xml/xml_core.h"

namespace UICore {
namespace {

// Stored as the insertBefore attribute, this means that there is no position. WriteUserItems and
// RefreshUserItems turn it into an empty optional before they pass the position on, so the
// documents never see it as an item ID.
constexpr uint32_t kNoPosition = 0xFFFFFFFF;

// A copy keeps everything of its source except the ID, the string ID and the name. The string ID
// becomes 0, so that the copy does not carry the source's string beside its own new name.
std::unique_ptr<CCoreItemInfo> NamedItem(ItemID id, std::wstring_view name, const CCoreItemInfo* source = nullptr) {
  auto item = source ? CCoreItemInfo::CopyOf(*source) : std::make_unique<CCoreItemInfo>();
  item->SetAttributeInt(attr::kId, id);
  item->SetAttributeInt(attr::kStringId, 0);
  item->SetItemName(name);
  return item;
}

}  // namespace

// A change may free the node that the baseline points at. The baseline then takes the item that has its id now, or else
// whatever is current.
template <typename Change>
auto CUICore::ChangeItems(CCoreFunction& function, Change change) {
  // After the change this pointer may dangle, so below it is only compared with null. The ID is
  // read out now for the same reason.
  const CCoreItemInfo* seen = baseline_ ? baseline_->GetItem(function.GetFunctionID()) : nullptr;
  const auto seenId = seen ? seen->GetID() : std::nullopt;
  // Runs once change() has delivered its result, so SuccessorOf looks at the list as it is
  // afterwards. It also runs when the change fails or throws.
  const ScopeExit repoint{[&] {
    if (seen) baseline_->Repoint(function.GetFunctionID(), function.SuccessorOf(seenId));
  }};
  return change();
}

// The result speaks of the list in memory only. A caller that must know whether the save worked
// calls SaveUserItems itself, as AddItemFromCurrentSettings does.
bool CUICore::AddItemNode(FunctionID function, std::unique_ptr<CCoreItemInfo>&& item, ItemOwner owner, SaveMode save) {
  CCoreFunction* node = GetFunction(function);
  if (!node || !ChangeItems(*node, [&] { return node->AddItem(std::move(item), owner); })) return false;
  if (save == kSave) SaveUserItems(function);
  return true;
}

// The position is the ID of an item, not an index. As in AddItemNode, a failed save does not
// change the result.
bool CUICore::InsertItemNode(FunctionID function, ItemID position, std::unique_ptr<CCoreItemInfo>&& item,
                             ItemOwner owner, SaveMode save) {
  CCoreFunction* node = GetFunction(function);
  if (!node || !ChangeItems(*node, [&] { return node->InsertItem(std::move(item), position, owner); })) return false;
  if (save == kSave) SaveUserItems(function);
  return true;
}

bool CUICore::AddItem(FunctionID function, ItemID item, std::wstring_view name, ItemOwner owner, SaveMode save) {
  return AddItemNode(function, NamedItem(item, name), owner, save);
}

// The source is looked up in the same function, and a missing one adds nothing. The copy is
// complete before the list changes, so the pointer to the original is not needed afterwards.
bool CUICore::CopyItem(FunctionID function, ItemID item, ItemID source, std::wstring_view name, ItemOwner owner,
                       SaveMode save) {
  const CCoreItemInfo* original = GetItem(function, source);
  return original && AddItemNode(function, NamedItem(item, name, original), owner, save);
}

bool CUICore::InsertItem(FunctionID function, ItemID item, std::wstring_view name, ItemID position, ItemOwner owner,
                         SaveMode save) {
  return InsertItemNode(function, position, NamedItem(item, name), owner, save);
}

bool CUICore::DeleteItemNode(FunctionID function, const CCoreItemInfo* item, SaveMode save) {
  CCoreFunction* node = GetFunction(function);
  if (!node || !item) return false;
  // Has to be asked before the deletion, which may free the item. Without a current ID, 0 stands
  // in for it, so deleting an item with ID 0 then counts as deleting the current one; an item
  // without an ID never matches.
  const bool wasCurrent = GetCurrentItemID(function).value_or(0) == item->GetID();
  if (!ChangeItems(*node, [&] { return node->DeleteItem(item); })) return false;
  if (wasCurrent) SetDefaultItem(function);
  if (save == kSave) SaveUserItems(function);
  // After the loss of the current item, success also requires that a default item is left. False
  // can therefore come back although the item is gone.
  return !wasCurrent || node->GetDefaultItem();
}

bool CUICore::DeleteItem(FunctionID function, ItemID item, SaveMode save) {
  return DeleteItemNode(function, GetItem(function, item), save);
}

// Changes only the list in memory; there is no save mode here.
bool CUICore::MoveItem(FunctionID function, const CCoreItemInfo* item, int offset) {
  CCoreFunction* node = GetFunction(function);
  return node && node->MoveItem(item, offset);
}

bool CUICore::CopyItemList(FunctionID source, FunctionID target) {
  CCoreFunction* node = GetFunction(target);
  if (!node) return false;
  OwnedItems copies;
  // All copies exist before the target is touched, so source and target may be the same function.
  for (const CCoreItemInfo* item : GetItemList(source)) copies.push_back(CCoreItemInfo::CopyOf(*item));
  // An empty source list leaves the target as it was, and the result is still true.
  if (!copies.empty()) ChangeItems(*node, [&] { node->ReplaceItems(std::move(copies)); });
  return true;
}

// The item goes both ways. It is moved into the list on success, and handed back through the same
// reference when the save fails. For an owner other than kUserItem it is only completed with the
// recommendation: false then means that it was not added, and the caller still holds it.
bool CUICore::AddItemFromCurrentSettings(FunctionID function, std::span<const FunctionID> settings,
                                         std::unique_ptr<CCoreItemInfo>& item, ItemOwner owner) {
  if (!item) return false;
  CCoreBaseInfo& recommendation = item->AddChild(tag::kRecommend);
  recommendation.SetAttributeInt(attr::kId, 1);
  RecordSettings(settings, recommendation);
  if (owner != kUserItem) {
    recommendation.SetAttribute(attr::kUserItem, token::kTrue);
    return false;
  }

  CCoreFunction* node = GetFunction(function);
  const auto id = item->GetID();
  if (!node || !id) return false;
  const CCoreItemInfo* existing = node->FindItem(*id);
  // Adding may displace an item with the same ID, so a copy is taken first for the way back. It
  // stays null when the ID is new to the function.
  auto replaced = existing ? CCoreItemInfo::CopyOf(*existing) : nullptr;
  if (!AddItemNode(function, std::move(item), kUserItem)) return false;
  // This outcome decides whether the addition stays, and AddItemNode would not report it.
  if (SaveUserItems(function)) return true;

  // The document is rewritten too, or the next save of another function would store the item after all.
  item = ChangeItems(*node, [&] { return node->ExchangeItem(*id, std::move(replaced)); });
  WriteUserItems(*node);
  return false;
}

void CUICore::RecordSettings(std::span<const FunctionID> settings, CCoreBaseInfo& recommendation) {
  for (const FunctionID function : settings) {
    if (!HasFunction(function)) continue;
    const CCoreItemInfo* current = GetCurrentItem(function);
    if (!current) return;
    // The whole current item is copied, with its value and attributes, and then labelled with the
    // function that it belongs to.
    CCoreBaseInfo& setting = recommendation.AddChild(CCoreItemInfo::CopyOf(*current));
    setting.SetAttributeInt(attr::kFunction, function);
    setting.SetAttributeInt(attr::kId, current->GetID().value_or(0));
    // The function or the item alone can be the reason; the recorded mark does not tell which of
    // them it was.
    if (!IsFunctionVisible(function) || !IsItemNodeVisible(current)) {
      setting.SetAttribute(attr::kHidden, token::kMarked);
    }
    if (!IsFunctionEnabled(function) || !IsItemNodeEnabled(current)) {
      setting.SetAttribute(attr::kDisabled, token::kMarked);
    }
  }
}

bool CUICore::SaveUserItems(FunctionID function) {
  const CModelInfoHandler* document = documents_ ? documents_->GetUserItems() : nullptr;
  if (!document) return false;
  // A single function is written even when it has no user items left, so that the deletion of the
  // last one reaches the document.
  if (function != kAllFunctions) {
    CCoreFunction* node = GetFunction(function);
    return node && WriteUserItems(*node) && documents_->SaveUserDocument(*document);
  }
  bool written = true;
  // One function that cannot be written does not keep the others from being written. Functions
  // without user items are passed over.
  for (const auto& [id, node] : functions_) {
    if (std::ranges::any_of(node->GetItemList(), &CCoreItemInfo::IsUserItem)) written &= WriteUserItems(*node);
  }
  // The save stands in front of `written`, because the short circuit would otherwise skip it after
  // a partial failure.
  return documents_->SaveUserDocument(*document) && written;
}

// Updates the document object only; SaveUserDocument is the step that stores it.
bool CUICore::WriteUserItems(CCoreFunction& function) {
  CModelInfoHandler* document = documents_->GetUserItems();
  auto insertBefore = function.GetAttributeInt(attr::kInsertBefore);
  if (insertBefore == kNoPosition) insertBefore.reset();
  return document && document->WriteFunction(function.GetFunctionID(), function.GetItemList(), insertBefore,
                                             /*userItemsOnly=*/true);
}

bool CUICore::ReloadUserDocuments() {
  return Guarded(false, [&] {
    if (!documents_ || !documents_->ReloadUserDocuments()) return false;
    // Only the functions that the engine has: a document cannot add one now.
    const std::vector<FunctionID> known = GetFunctionIDList();
    // Both documents are read into the same functions, the user's items first. Either may be null.
    for (CModelInfoHandler* document : {documents_->GetUserItems(), documents_->GetItemLists()}) {
      if (document) document->ReadFunctions(functions_, &known, CModelInfoHandler::Damage::kIsSkipped);
    }
    return true;
  });
}

bool CUICore::RefreshUserItems(FunctionID function) {
  CCoreFunction* node = GetFunction(function);
  if (!node || !documents_) return false;
  // Nothing has been loaded that could be out of date, so this counts as success.
  if (!node->HasLoadedItems()) return true;
  auto insertBefore = node->GetAttributeInt(attr::kInsertBefore);
  if (insertBefore == kNoPosition) insertBefore.reset();
  return Guarded(false, [&] {
    OwnedItems stored = documents_->GetItemList(function, insertBefore);
    // An empty answer leaves the present list alone and is reported as failure.
    if (stored.empty()) return false;
    ChangeItems(*node, [&] { node->MergeStoredItems(std::move(stored)); });
    return true;
  });
}

// Unlike SaveUserItems, this writes the complete list, whoever owns the items, and into the
// document of item lists. No insert position goes with it.
bool CUICore::SaveItemList(FunctionID function) {
  CModelInfoHandler* document = documents_ ? documents_->GetItemLists() : nullptr;
  return document && document->WriteFunction(function, GetItemList(function), std::nullopt, /*userItemsOnly=*/false) &&
         documents_->SaveUserDocument(*document);
}

}  // namespace UICore
