// The XML engine: loading, selecting, and the rules. Values are in xml_core_values.cpp, item lists in
// xml_core_items.cpp.
#include "core/xml/xml_core.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/handles.h"
#include "core/core_stamp.h"
#include "core/get_model_info.h"
#include "core/ui_resource.h"
#include "core/xml/model_documents.h"

namespace UICore {
namespace {

// The header, stamp and tint-block settings: they belong to a selection even while their dialogs hide them.
constexpr std::array kAlwaysIncluded{
    FID_HEADER_ITEM_1, FID_HEADER_ITEM_2, FID_HEADER_ITEM_3,    FID_HEADER_ITEM_4, FID_HEADER_ITEM_5, FID_HEADER_ITEM_6,
    FID_STAMP,         FID_TINT_BLOCK,    FID_STAMP_POSITION,   FID_223,           FID_TINT_POSITION, FID_HEADER,
    FID_STAMP_TEXT,    FID_STAMP_FILE,    FID_STAMP_MULTI_TEXT, FID_TINT_TEXT,     FID_STAMP_KIND,    FID_814};

bool Lists(std::span<const FunctionID> list, FunctionID function) {
  return std::ranges::find(list, function) != list.end();
}

using Settings = std::map<FunctionID, const CCoreBaseInfo*>;

Settings SettingsOf(const CCoreBaseInfo& recommendation) {
  Settings settings;
  for (const CCoreBaseInfo* setting : recommendation.GetChildren(tag::kItem)) {
    // The first setting for a function wins, as try_emplace leaves an existing key alone. A
    // setting without a function attribute is filed under 0.
    settings.try_emplace(setting->GetAttributeInt(attr::kFunction).value_or(0), setting);
  }
  return settings;
}

}  // namespace

CUICore::CUICore() = default;
CUICore::~CUICore() = default;

// Loads the documents, then the functions, priorities and prohibit entries through the virtual
// CreateModelInfo and Initialize, so a derived engine can replace either step. The locator is kept
// by address, not copied. The baseline is dropped whatever the outcome, and the first rule that is
// asked builds a new one.
bool CUICore::Init(const IFilePath& locator, IFile* userItemsFile, IFile* itemListsFile,
                   const std::vector<FunctionID>* filter) {
  locator_ = &locator;
  const bool loaded = Guarded(false, [&] {
    documents_ = CreateModelInfo();
    return documents_ && Initialize(userItemsFile, itemListsFile, filter);
  });
  // A load can fail after some functions were read. Lookups go through this map, so emptying it
  // makes a failed engine answer as one that has no functions.
  if (!loaded) functions_.clear();
  DropBaseline();
  return loaded;
}

std::unique_ptr<CModelInfo> CUICore::CreateModelInfo() { return std::make_unique<CModelInfo>(); }

// The order matters: the model fills the function map first, the user's documents then add to the
// same map, and only the finished map is given the documents. The model is required, while either
// of the user's documents may be absent.
bool CUICore::Initialize(IFile* userItemsFile, IFile* itemListsFile, const std::vector<FunctionID>* filter) {
  if (!documents_->Load(*locator_, userItemsFile, itemListsFile)) return false;
  CModelInfoHandler& model = *documents_->GetModel();
  if (!model.ReadFunctions(functions_, filter, CModelInfoHandler::Damage::kFailsTheLoad)) return false;
  // A user's documents never cost a load: what of them is damaged is left out.
  for (CModelInfoHandler* document : {documents_->GetUserItems(), documents_->GetItemLists()}) {
    if (document) document->ReadFunctions(functions_, filter, CModelInfoHandler::Damage::kIsSkipped);
  }
  for (const auto& [id, function] : functions_) function->SetModelInfo(documents_.get());

  auto order = model.GetPriorityList();
  // Functions that the filter left out must not stay in the order either, or they would still
  // count as listed when a conflict is decided.
  if (filter) std::erase_if(order, [&](FunctionID function) { return !Lists(*filter, function); });
  priority_.SetPriority(std::move(order));
  rules_.SetList(model.GetProhibitList());
  return true;
}

bool CUICore::GetModelInfo(IGetModelInfo& receiver) { return receiver.SetModelInfoNode(GetModelInfoNode()); }

CCoreBaseInfo* CUICore::GetModelInfoNode() {
  // The node is kept after the first successful read. A null result is not remembered, so the next
  // call asks the model again.
  if (!modelInfoNode_ && documents_ && documents_->GetModel()) {
    modelInfoNode_ = documents_->GetModel()->GetModelInfoNode();
  }
  return modelInfoNode_.get();
}

std::vector<FunctionID> CUICore::GetFunctionIDList() {
  std::vector<FunctionID> ids;
  ids.reserve(functions_.size());
  for (const auto& [id, function] : functions_) ids.push_back(id);
  return ids;
}

bool CUICore::HasFunction(FunctionID function) { return functions_.contains(function); }

std::vector<FunctionID> CUICore::GetPriority() { return priority_.GetPriority(); }

FunctionType CUICore::GetFunctionType(FunctionID function) {
  const CCoreFunction* node = GetFunction(function);
  // An unknown function is reported as a selection, so callers that must tell the two apart need
  // HasFunction.
  return node ? node->GetFunctionType() : FUNCTION_TYPE_SELECT;
}

CCoreFunction* CUICore::GetFunction(FunctionID function) const noexcept {
  const auto entry = functions_.find(function);
  return entry == functions_.end() ? nullptr : entry->second.get();
}

CCoreItemInfo* CUICore::GetCurrentItem(FunctionID function) const {
  CCoreFunction* node = GetFunction(function);
  return node ? node->GetCurrentItem() : nullptr;
}

CCoreItemInfo* CUICore::GetDefaultItem(FunctionID function) const {
  CCoreFunction* node = GetFunction(function);
  return node ? node->GetDefaultItem() : nullptr;
}

CCoreItemInfo* CUICore::GetItem(FunctionID function, ItemID item) const {
  CCoreFunction* node = GetFunction(function);
  return node ? node->FindItem(item) : nullptr;
}

std::vector<CCoreItemInfo*> CUICore::GetItemList(FunctionID function) const {
  CCoreFunction* node = GetFunction(function);
  return node ? node->GetItemList() : std::vector<CCoreItemInfo*>{};
}

std::unique_ptr<CCoreItemInfo> CUICore::FindModelItem(FunctionID function, ItemID item) const {
  return documents_ && documents_->GetModel() ? documents_->GetModel()->FindItem(function, item) : nullptr;
}

std::optional<ItemID> CUICore::GetCurrentItemID(FunctionID function) {
  const CCoreItemInfo* item = GetCurrentItem(function);
  if (!item) return std::nullopt;
  // An item without an id is reported as 0 here, and no value means that there is no current item.
  // GetDefaultItemID differs: it gives no value in both cases.
  return item->GetID().value_or(0);
}

std::optional<ItemID> CUICore::GetDefaultItemID(FunctionID function) {
  const CCoreItemInfo* item = GetDefaultItem(function);
  return item ? item->GetID() : std::nullopt;
}

std::vector<ItemID> CUICore::GetItemIDList(FunctionID function) {
  std::vector<ItemID> ids;
  for (const CCoreItemInfo* item : GetItemList(function)) ids.push_back(item->GetID().value_or(0));
  return ids;
}

std::map<FunctionID, CCoreItemInfo*> CUICore::GetCurrentItems(std::span<const FunctionID> filter, ItemScope scope) {
  std::map<FunctionID, CCoreItemInfo*> items;
  for (const auto& [id, function] : functions_) {
    CCoreItemInfo* item = filter.empty() || Lists(filter, id) ? function->GetCurrentItem() : nullptr;
    if (!item) continue;
    // Being always included waives the tests for visible and enabled only. With kChanged such a
    // function is still left out while it is at its default. The item has to pass the tests as
    // well as its function.
    const bool included =
        scope == ItemScope::kAll || IsAlwaysIncluded(*function) ||
        (IsFunctionVisible(id) && IsFunctionEnabled(id) && IsItemNodeVisible(item) && IsItemNodeEnabled(item));
    if (included && !(scope == ItemScope::kChanged && IsDefaultSelected(id))) items.emplace(id, item);
  }
  return items;
}

bool CUICore::IsAlwaysIncluded(const CCoreFunction& function) {
  return Lists(kAlwaysIncluded, function.GetFunctionID());
}

// A number or a text has one item for all its values, so a value other than the model's counts as a change too.
bool CUICore::IsDefaultSelected(FunctionID function) {
  // Missing ids count as 0 on both sides, so a function with neither a current nor a default item
  // passes this step as unchanged.
  if (GetCurrentItemID(function).value_or(0) != GetDefaultItemID(function).value_or(0)) return false;
  const FunctionType type = GetFunctionType(function);
  if (type != FUNCTION_TYPE_NUMERIC && type != FUNCTION_TYPE_NUMERIC_DECIMAL && type != FUNCTION_TYPE_STRING) {
    return true;
  }
  const CCoreItemInfo* live = GetCurrentItem(function);
  const auto stored = FindModelVersionOfCurrent(function);
  // Without a live item or a model version there is no value to compare, and the equal ids alone
  // decide.
  if (!live || !stored) return true;
  switch (type) {
    case FUNCTION_TYPE_NUMERIC:
      return live->GetNumericValue() == stored->GetNumericValue();
    case FUNCTION_TYPE_NUMERIC_DECIMAL:
      return live->GetNumericValueDouble() == stored->GetNumericValueDouble();
    default:
      return live->GetTextValue().value_or(std::wstring{}) == stored->GetTextValue().value_or(std::wstring{});
  }
}

// Selects in three steps: the function's own SetItem with the rules, then the item's
// recommendations if asked for and the selection succeeded, then the stamp bridge. A null item or
// an unknown function ends it before any of them. The result speaks for the selection only, not
// for the recommendations.
bool CUICore::SetItem(FunctionID function, CCoreItemInfo* item, Propagation propagation, ChangeOrigin origin,
                      ProhibitCheck check, const CCoreBaseInfo** message) {
  CCoreFunction* node = GetFunction(function);
  if (!node || !item) return false;

  bool selected = false;
  {
    std::optional<std::vector<FunctionID>> modelOrder;
    // Restores the order on every way out of this block, an exception included. The block ends
    // before the recommendations run, so those are judged in the model's order and not with the
    // user's function in front.
    const ScopeExit restoreOrder{[&] {
      if (modelOrder) priority_.SetPriority(std::move(*modelOrder));
    }};
    if (origin == kByUser) {
      modelOrder = priority_.GetPriority();
      // In front, the function is outranked by no other, so a prohibit entry can refuse the user's
      // choice only for a number out of range. With the order A, B, C and a choice in C, the check
      // sees C, A, B. A function that is not listed stays unlisted.
      priority_.MoveToFront(function);
    }
    // The baseline is made before an unchecked selection too, so that it never includes one.
    CCoreProhibit& rules = Rules();
    selected = node->SetItem(item, check == kCheckProhibit ? &rules : nullptr,
                             priority_.Contains(function) ? kCheckProhibit : kNoProhibitCheck, message);
  }
  if (selected && propagation == kPropagate) ApplyRecommend(*item);
  if (stampBridge_) stampBridge_->SetCurrentFromCore(function, item);
  return selected;
}

bool CUICore::SetItemByID(FunctionID function, ItemID item, Propagation propagation, ChangeOrigin origin,
                          ProhibitCheck check, const CCoreBaseInfo** message) {
  return SetItem(function, GetItem(function, item), propagation, origin, check, message);
}

bool CUICore::SetCurrentItemID(FunctionID function, ItemID item, Propagation propagation, ChangeOrigin origin) {
  return SetItemByID(function, item, propagation, origin);
}

bool CUICore::SetDefaultItem(FunctionID function) { return SetItem(function, GetDefaultItem(function)); }

bool CUICore::HasRecommendNode(const CCoreBaseInfo* item) noexcept { return item && item->GetChild(tag::kRecommend); }

bool CUICore::HasRecommend(FunctionID function, ItemID item) { return HasRecommendNode(GetItem(function, item)); }

// Every group is judged before any is applied. One that shares a function with an earlier group is dropped whole.
void CUICore::ApplyRecommend(const CCoreBaseInfo& item) {
  Settings claimed;
  for (const CCoreBaseInfo* group : item.GetRecommendNodes()) {
    if (!CheckCondition(group)) continue;
    Settings settings = SettingsOf(*group);
    // A dropped group claims nothing. With groups for functions {1, 2}, {2, 3} and {3}, the second
    // is dropped because of 2, and the third still applies because 3 was never claimed.
    if (std::ranges::none_of(settings, [&](const auto& setting) { return claimed.contains(setting.first); })) {
      claimed.merge(settings);
    }
  }
  // Conditions were all evaluated above, so a setting applied here cannot change which groups
  // count. The map applies them by ascending function number, not in document order.
  for (const auto& [id, setting] : claimed) {
    if (CCoreFunction* function = GetFunction(id)) ApplySetting(*function, *setting);
  }
}

void CUICore::ApplySetting(CCoreFunction& function, const CCoreBaseInfo& setting) {
  // This calls the function's own SetItem and not the engine's, so a recommended item does not set
  // off its own recommendations in turn, and two items that recommend each other cannot loop.
  function.SetItem(function.FindItem(setting.GetID().value_or(0)), &Rules(), kNoProhibitCheck);
  // The item is read again after the selection, because the value belongs in whichever item is
  // current now. A setting that carries no value leaves the item's own value as it is.
  CCoreItemInfo* item = function.GetCurrentItem();
  if (!item) return;
  switch (function.GetFunctionType()) {
    case FUNCTION_TYPE_NUMERIC:
      if (const auto number = setting.GetNumericValue()) item->SetNumericValue(*number);
      break;
    case FUNCTION_TYPE_NUMERIC_DECIMAL:
      if (const auto number = setting.GetNumericValueDouble()) item->SetNumericValueDouble(*number);
      break;
    case FUNCTION_TYPE_STRING:
      if (const CCoreBaseInfo* text = setting.GetChild(tag::kText)) item->SetTextValue(RecommendedText(*text));
      break;
    default:
      break;
  }
}

std::wstring CUICore::RecommendedText(const CCoreBaseInfo& text) const {
  const auto id = text.GetStringID();
  // A translation needs both a string id in the node and a string resource. If either is missing,
  // or the resource does not have the id, the node's own text is used.
  const auto translated = id && strings_ ? strings_->GetString(*id) : std::nullopt;
  return translated ? translated->substr(0, kMaxNodeText) : WithWindowsLineBreaks(text.GetText());
}

std::optional<std::vector<CCoreBaseInfo*>> CUICore::GetRecommendItems(FunctionID function, ItemID item) const {
  const CCoreItemInfo* node = GetItem(function, item);
  const CCoreBaseInfo* recommendation = node ? node->GetChild(tag::kRecommend) : nullptr;
  // No value means that the item has no recommendation. An empty list means that it has one whose
  // children are all marked hidden or disabled, or that has no children.
  if (!recommendation) return std::nullopt;
  std::vector<CCoreBaseInfo*> children;
  for (const auto& [name, child] : recommendation->GetChildMap()) {
    if (!child->IsMarkedHidden() && !child->IsMarkedDisabled()) children.push_back(child);
  }
  return children;
}

CCoreProhibit& CUICore::Rules() {
  if (!baseline_) MakeBaseline();
  // The rules hold a bare pointer, and the baseline may have been dropped or rebuilt since the
  // last call. Code that has something judged must therefore get the rules from here and not use
  // rules_ directly.
  rules_.SetBase(baseline_.get());
  return rules_;
}

bool CUICore::CheckCondition(const CCoreBaseInfo* condition) {
  return condition && Rules().EvaluateCondition(condition, kMissingHolds);
}

// The shared test behind visible and enabled: `mark` is the attribute that forbids outright, and
// `rule` the child whose conditions forbid while they hold. kRulesOnly skips the mark and
// kMarkOnly skips the conditions. Without a rule child only the mark counts.
bool CUICore::IsAllowed(const CCoreBaseInfo* node, std::wstring_view mark, std::wstring_view rule,
                        MissingOutcome missing, StateMode mode) {
  if (!node || (mode != kRulesOnly && node->IsAttribute(mark, token::kMarked))) return false;
  const CCoreBaseInfo* conditions = mode == kMarkOnly ? nullptr : node->GetChild(rule);
  // The sense is inverted: conditions that hold forbid the node. With kMissingHolds, a hide rule
  // whose first condition asks about a function without a current item therefore hides the node.
  return !conditions || !Rules().EvaluateCondition(conditions, missing);
}

bool CUICore::IsItemNodeVisible(const CCoreBaseInfo* item, MissingOutcome missing, StateMode mode) {
  return IsAllowed(item, attr::kHidden, tag::kHide, missing, mode);
}

bool CUICore::IsItemNodeEnabled(const CCoreBaseInfo* item, MissingOutcome missing, StateMode mode) {
  return IsAllowed(item, attr::kDisabled, tag::kDisable, missing, mode);
}

bool CUICore::IsItemVisible(FunctionID function, ItemID item, MissingOutcome missing, StateMode mode) {
  return IsItemNodeVisible(GetItem(function, item), missing, mode);
}

bool CUICore::IsItemEnabled(FunctionID function, ItemID item, MissingOutcome missing, StateMode mode) {
  return IsItemNodeEnabled(GetItem(function, item), missing, mode);
}

bool CUICore::IsFunctionVisible(FunctionID function, StateMode mode) {
  // A function is judged like an item, by its own node, and an unknown one is null and so not
  // visible.
  return IsItemNodeVisible(GetFunction(function), kMissingHolds, mode);
}

bool CUICore::IsFunctionEnabled(FunctionID function, StateMode mode) {
  return IsItemNodeEnabled(GetFunction(function), kMissingHolds, mode);
}

std::unique_ptr<CCoreDevmode> CUICore::CreateDevmode(bool deep) const {
  auto selection = std::make_unique<CCoreDevmode>(deep);
  for (const auto& [id, function] : functions_) selection->AddItem(id, function->GetCurrentItem());
  return selection;
}

// Reading the items of every function would cost more than the whole model's load, and most of them are never asked
// for. A function's items are read with its default current, so one that is read later joins the baseline with the
// item that it would have had in it from the start.
void CUICore::MakeBaseline() {
  DropBaseline();
  baseline_ = std::make_unique<CCoreDevmode>(false);
  for (const auto& [id, function] : functions_) {
    if (function->HasLoadedItems()) {
      baseline_->AddItem(id, function->GetCurrentItem());
    } else {
      baseline_->AddUnread(*function);
    }
  }
}

void CUICore::DropBaseline() noexcept {
  // The functions are told to stop recording before the baseline goes, so that an item read for
  // the first time later is not entered in a destroyed object.
  for (const auto& [id, function] : functions_) function->RecordFirstLoadIn(nullptr);
  baseline_.reset();
}

// A slot that is already in use is overwritten.
void CUICore::SaveDevmode(uint32_t slot) { savedSelections_[slot] = CreateDevmode(true); }

// An unknown slot changes nothing. Otherwise each function is set back by item id, and one whose
// saved item can no longer be found keeps its current item.
bool CUICore::RestoreDevmode(uint32_t slot) {
  const auto selection = savedSelections_.find(slot);
  if (selection == savedSelections_.end()) return false;
  for (const auto& [id, function] : functions_) {
    const CCoreItemInfo* saved = selection->second->GetItem(id);
    if (!saved) {
      function->ClearCurrentItem();
    } else if (CCoreItemInfo* live = function->FindItem(saved->GetID().value_or(0))) {
      // The saved copy is written into the live item and is not itself selected, because nodes in
      // use must be the function's own. This also brings back a number or text, which the id alone
      // would not.
      live->Assign(*saved);
      function->SetItem(live, nullptr, kNoProhibitCheck);
    }
  }
  // These selections bypassed the rules, so the old baseline still describes the selection from
  // before the restore. Later checks must start from the restored one.
  MakeBaseline();
  return true;
}

bool CUICore::DeleteDevmode(uint32_t slot) { return savedSelections_.erase(slot) != 0; }

bool CUICore::SetStringResource(IUIResource* resource) {
  // Null is refused and leaves an earlier resource in place, so a resource can be replaced but not
  // taken away. It is kept by address and has to stay alive while the engine uses it.
  if (resource) strings_ = resource;
  return resource != nullptr;
}

// This engine gives out no strings by id, whatever the arguments, and accordingly lists no
// languages. A resource that was set does not change that.
std::optional<std::wstring> CUICore::GetString(uint32_t, LANGID) { return std::nullopt; }

std::vector<LANGID> CUICore::GetLangIDList() { return {}; }

bool CUICore::UpdateStamp(StampRecord& record, bool tint) {
  // Without a stamp bridge the result is false and the record is left untouched.
  return stampBridge_ && stampBridge_->MakeRecordFromCore(record, tint);
}

}  // namespace UICore
