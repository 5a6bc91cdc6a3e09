#include "ui/pages/marks/registration.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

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

ItemID FreeMarkNumber(CUICore& core, const MarkKind& kind) {
  const uint32_t limit =
      core.GetItemAttribute(FID_ENTRY_LIMITS, kind.apply, attr::kMaxEntries).value_or(kUsualMarkLimit);
  ItemID number = MARK_FIRST_REGISTERED;
  while (number - MARK_FIRST_REGISTERED <= limit && core.GetItem(kind.selector, number)) ++number;
  return number;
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

bool RegisterMarkItem(CUIProcMgr& manager, const MarkKind& kind, const std::optional<std::wstring>& newName) {
  CUICore& core = manager.GetUICore();
  const CCoreItemInfo* source = newName ? core.GetDefaultItem(kind.apply) : core.GetCurrentItem(kind.selector);
  if (!source) return false;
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
  if (!core.AddItemFromCurrentSettings(kind.store, settings, mark, kUserItem)) return false;

  CCoreItemInfo* stored = core.GetItem(kind.store, number);
  core.SetItem(kind.store, stored);
  if (newName) core.AddItemNode(kind.apply, CCoreItemInfo::CopyOf(*stored), kUserItem, kSave);
  SetDesigningMark(core, kind, false);

  auto listed = CCoreItemInfo::CopyOf(*stored);
  listed->SetAttribute(tag::kRecommend, attr::kUserItem, token::kFalse);
  if (core.AddItemNode(kind.selector, std::move(listed))) core.SetItemByID(kind.selector, number);
  return true;
}

bool ResetMark(CUICore& core, const MarkKind& kind) {
  const auto number = core.GetCurrentItemID(kind.selector);
  if (!number) return false;
  if (*number >= MARK_FIRST_REGISTERED) {
    core.SetItemByID(kind.apply, *number, kPropagate);
  } else if (const auto original = core.FindModelItem(kind.store, *number)) {
    core.ApplyRecommend(*original);
  } else {
    return false;
  }
  // The mark's record does not hear of recommended settings.
  ReselectMark(core, kind, kNoPropagate);
  return true;
}

void DeleteMark(CUICore& core, const MarkKind& kind) {
  const auto number = core.GetCurrentItemID(kind.selector);
  if (!number) return;
  const std::vector<ItemID> marks = core.GetItemIDList(kind.selector);
  const auto doomed = std::ranges::find(marks, *number);
  if (doomed != marks.begin()) core.SetItemByID(kind.selector, *std::prev(doomed), kPropagate);

  core.DeleteItem(kind.store, *number, kSave);
  if (*number >= MARK_FIRST_REGISTERED) core.DeleteItem(kind.apply, *number, kSave);
  core.DeleteItem(kind.selector, *number);
}

}  // namespace UIProc
