#include "ui/pages/marks/registration.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/xml/stored_items_edit.h"
#include "core/xml/xml_core.h"
#include "stamp/settings.h"
#include "ui/framework/data/id_data.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/ps_dlg_obj.h"
#include "ui/pages/marks/mark_kind.h"

namespace UIProc {
namespace {

using UICore::CCoreBaseInfo;
using UICore::CCoreItemInfo;
using UICore::CUICore;

// The ids of a mark's recommendations.
enum MarkGroup : uint32_t { kRecordedGroup = 1, kColorGroup = 2, kMonochromeGroup = 3 };

constexpr uint32_t kUsualMarkLimit = 10;

bool IsInk(FunctionID function) { return function == FID_STAMP_COLOR || function == FID_TINT_COLOR; }

// What a setting of a colour group is to recommend from now on; nothing leaves it alone.
std::optional<ItemID> NewColorEntry(CUICore& core, uint32_t group, FunctionID function, bool inColor) {
  const auto current = core.GetCurrentItemID(function);
  if (group == kColorGroup && (function == FID_223 || (IsInk(function) && inColor))) return current;
  if (group != kMonochromeGroup || function != FID_223) return std::nullopt;
  return inColor && current == kTintTonerColor ? kTintTonerAsJob : current;
}

// From the marks as they are stored: one that another sheet registered meanwhile keeps its number.
ItemID FreeMarkNumber(CUICore& core, const MarkKind& kind) {
  const uint32_t limit =
      core.GetItemAttribute(FID_ENTRY_LIMITS, kind.apply, attr::kMaxEntries).value_or(kUsualMarkLimit);
  ItemID number = MARK_FIRST_REGISTERED;
  while (number - MARK_FIRST_REGISTERED <= limit && core.GetItem(kind.store, number)) ++number;
  return number;
}

// Whether the store has a mark of the sheet's still: the model's always; a registered one under its number and name,
// which another sheet may have given to a new mark after it deleted this one.
bool IsStillStored(CUICore& core, const MarkKind& kind, ItemID number, const std::optional<std::wstring>& name) {
  const CCoreItemInfo* stored = core.GetItem(kind.store, number);
  return stored && (number < MARK_FIRST_REGISTERED || stored->GetItemName() == name);
}

// After a save that failed: the marks as the documents hold them, which the change did not reach.
void ForgetUnsavedChange(UICore::CStoredItemsEdit& edit, CUICore& core, const MarkKind& kind) {
  edit.ReadAgain();
  ListStoredMarks(core, kind);
}

// After the store has saved a new mark that the apply list could not: each save writes its list into the document
// before it stores that, so the last one that works stores both lists as they were.
void TakeBackNewMark(CUICore& core, const MarkKind& kind, ItemID number) {
  core.DeleteItem(kind.apply, number, kSave);
  core.DeleteItem(kind.store, number, kSave);
}

void MakeNewMark(CCoreItemInfo& mark, ItemID number, const std::wstring& name) {
  mark.SetAttributeInt(attr::kId, number);
  mark.SetAttributeInt(attr::kStringId, 0);
  mark.SetItemName(name);
  mark.SetAttribute(attr::kHidden, token::kUnmarked);
  mark.SetAttribute(attr::kDisabled, token::kUnmarked);
  mark.SetAttribute(attr::kDefault, token::kFalse);
}

std::vector<FunctionID> SettingsToRecord(CUIProcMgr& manager, const MarkKind& kind) {
  CUICore& core = manager.GetUICore();
  const IDDataTable table = manager.GetIDData().GetIDTable(kind.dialog).value_or(IDDataTable{});
  std::vector<FunctionID> settings;
  for (const DlgFunction& entry : CollectDlgFunctions(manager, table)) {
    if (entry.function == kind.selector || entry.function == FID_223 || IsInk(entry.function)) continue;
    if (core.GetFunctionType(entry.function) != FUNCTION_TYPE_MULTI_SELECT) {
      settings.push_back(entry.function);
      continue;
    }
    for (const CCoreItemInfo* item : core.GetItemList(entry.function)) {
      if (const auto linked = item->GetAttributeInt(attr::kLinkedFunction)) settings.push_back(*linked);
    }
  }
  return settings;
}

}  // namespace

void SetDesigningMark(CUICore& core, const MarkKind& kind, bool designing) {
  if (CCoreItemInfo* blank = core.GetDefaultItem(kind.apply)) blank->SetAttributeInt(attr::kUsesApplyList, designing);
}

bool ReselectMark(CUICore& core, const MarkKind& kind, Propagation propagation) {
  return core.SetItem(kind.selector, core.GetCurrentItem(kind.selector), propagation);
}

void AdjustMarkColorEntries(CUICore& core, CCoreItemInfo& mark) {
  const auto mode = core.GetCurrentItemID(FID_COLOR_MODE);
  if (!mode) return;
  for (CCoreBaseInfo* recommendation : mark.GetRecommendNodes()) {
    const uint32_t group = recommendation->GetID().value_or(0);
    if (group == kRecordedGroup) {
      mark.RemoveChild(recommendation);
      continue;
    }
    for (CCoreBaseInfo* setting : recommendation->GetChildren(tag::kItem)) {
      const FunctionID function = setting->GetAttributeInt(attr::kFunction).value_or(0);
      const auto item = NewColorEntry(core, group, function, *mode == DMCOLOR_COLOR);
      if (item) setting->SetAttributeInt(attr::kId, *item);
    }
  }
}

void ListStoredMarks(CUICore& core, const MarkKind& kind) {
  const CCoreItemInfo* shown = core.GetCurrentItem(kind.selector);
  const auto number = shown ? shown->GetID() : std::nullopt;
  const auto name = shown ? shown->GetItemName() : std::nullopt;
  core.CopyItemList(kind.store, kind.selector);
  if (number && !IsStillStored(core, kind, *number, name)) core.SetDefaultItem(kind.selector);
}

bool ReadStoredMarks(CUICore& core, const MarkKind& kind) {
  const UICore::CStoredItemsEdit edit{core, {kind.store, kind.apply}};
  ListStoredMarks(core, kind);
  return static_cast<bool>(edit);
}

bool HasRoomForMark(CUICore& core, const MarkKind& kind) {
  const auto registered =
      std::ranges::count_if(core.GetItemIDList(kind.store), [](ItemID mark) { return mark >= MARK_FIRST_REGISTERED; });
  const auto limit = core.GetItemAttribute(FID_ENTRY_LIMITS, kind.apply, attr::kMaxEntries);
  return std::cmp_less(registered, limit.value_or(0));
}

// The checks, the new number and the saves all work on the marks as they are stored now, under the store's lock.
MarkChange RegisterMarkItem(CUIProcMgr& manager, const MarkKind& kind, const std::optional<std::wstring>& newName,
                            const std::function<bool(const std::wstring&)>& isTaken) {
  CUICore& core = manager.GetUICore();
  const CCoreItemInfo* shown = core.GetCurrentItem(kind.selector);
  const auto shownNumber = shown ? shown->GetID() : std::nullopt;
  const auto shownName = shown ? shown->GetItemName() : std::nullopt;

  UICore::CStoredItemsEdit edit{core, {kind.store, kind.apply}};
  ListStoredMarks(core, kind);
  if (!edit) return MarkChange::kFailed;
  if (newName && isTaken(*newName)) return MarkChange::kNameTaken;
  if (newName && !HasRoomForMark(core, kind)) return MarkChange::kNoRoom;
  if (!newName && (!shownNumber || !IsStillStored(core, kind, *shownNumber, shownName))) return MarkChange::kGone;

  const CCoreItemInfo* source = newName ? core.GetDefaultItem(kind.apply) : core.GetCurrentItem(kind.selector);
  if (!source) return MarkChange::kFailed;
  auto mark = CCoreItemInfo::CopyOf(*source);
  AdjustMarkColorEntries(core, *mark);
  if (newName) MakeNewMark(*mark, FreeMarkNumber(core, kind), *newName);
  const ItemID number = mark->GetID().value_or(0);

  std::vector<FunctionID> settings = SettingsToRecord(manager, kind);
  // Copies can only be numbered when they are collated.
  if (core.IsOn(FID_591)) {
    core.SetItemByID(FID_COLLATE, kOn, kPropagate);
    settings.insert(settings.end(), {FID_591, FID_COLLATE});
  }
  if (!core.AddItemFromCurrentSettings(kind.store, settings, mark, kUserItem)) return MarkChange::kFailed;

  const CCoreItemInfo* stored = core.GetItem(kind.store, number);
  if (!stored) return MarkChange::kFailed;
  if (newName) {
    core.AddItemNode(kind.apply, CCoreItemInfo::CopyOf(*stored), kUserItem);
    if (!core.SaveUserItems(kind.apply)) {
      TakeBackNewMark(core, kind, number);
      ForgetUnsavedChange(edit, core, kind);
      return MarkChange::kFailed;
    }
  }
  core.SetItem(kind.store, core.GetItem(kind.store, number));
  SetDesigningMark(core, kind, false);

  auto listed = CCoreItemInfo::CopyOf(*core.GetItem(kind.store, number));
  listed->SetAttribute(tag::kRecommend, attr::kUserItem, token::kFalse);
  if (core.AddItemNode(kind.selector, std::move(listed))) core.SetItemByID(kind.selector, number);
  return MarkChange::kDone;
}

bool ResetMark(CUICore& core, const MarkKind& kind) {
  const auto number = core.GetCurrentItemID(kind.selector);
  if (!number) return false;
  if (*number >= MARK_FIRST_REGISTERED) {
    if (!core.SetItemByID(kind.apply, *number, kPropagate)) return false;
  } else if (const auto original = core.FindModelItem(kind.store, *number)) {
    core.ApplyRecommend(*original);
  } else {
    return false;
  }
  // The mark's record does not hear of recommended settings.
  ReselectMark(core, kind, kNoPropagate);
  return true;
}

bool DeleteMark(CUICore& core, const MarkKind& kind) {
  const CCoreItemInfo* shown = core.GetCurrentItem(kind.selector);
  const auto number = shown ? shown->GetID() : std::nullopt;
  if (!number) return false;
  const auto name = shown->GetItemName();
  // The one before it as the sheet lists it, which the user sees take its place.
  const std::vector<ItemID> marks = core.GetItemIDList(kind.selector);
  const auto doomed = std::ranges::find(marks, *number);
  const ItemID* before = doomed == marks.begin() || doomed == marks.end() ? nullptr : &*std::prev(doomed);

  UICore::CStoredItemsEdit edit{core, {kind.store, kind.apply}};
  ListStoredMarks(core, kind);
  if (!edit) return false;
  // Another sheet may have deleted it, and given its number to a new mark: the list no longer shows it then.
  const bool stored = IsStillStored(core, kind, *number, name);
  if (stored) {
    // Without the store's entry the apply list's is never reached, and a new mark of that number replaces it.
    core.DeleteItem(kind.store, *number);
    if (core.GetItem(kind.store, *number) || !core.SaveUserItems(kind.store)) {
      ForgetUnsavedChange(edit, core, kind);
      return false;
    }
    if (*number >= MARK_FIRST_REGISTERED) core.DeleteItem(kind.apply, *number, kSave);
  }
  if (before && core.GetItem(kind.selector, *before)) core.SetItemByID(kind.selector, *before, kPropagate);
  if (stored) core.DeleteItem(kind.selector, *number);
  return true;
}

}  // namespace UIProc
