#include "ui/pages/common/reset_settings.h"

#include <algorithm>
#include <set>

#include "base/identity.h"
#include "core/xml/xml_core.h"
#include "printer/capabilities.h"
#include "ui/framework/controls/ui_data.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/ps_dlg_obj.h"

namespace UIProc {
namespace {

// The functions from `first` to `last` are held while `lock` is on.
struct Lock {
  FunctionID first;
  FunctionID last;
  FunctionID lock;
};

constexpr Lock kLocks[] = {
    {FID_HEADER_ITEM_1, FID_HEADER_ITEM_6, FID_NOT_ALLOW_HEADER}, {FID_STAMP, FID_STAMP, FID_NOT_ALLOW_STAMP},
    {FID_TINT_BLOCK, FID_TINT_BLOCK, FID_NOT_ALLOW_TINT_BLOCK},   {FID_HEADER, FID_HEADER, FID_NOT_ALLOW_HEADER},
    {FID_PASSWORD_JOB, FID_PASSWORD_JOB, FID_NOT_ALLOW_PASSWORD},
};

// A locked header or stamp that prints the number of the copy needs collation to stay on.
bool IsCollateHeld(UICore::CUICore& core) {
  if (core.GetDefaultItemID(FID_COLLATE) == kOn || !core.GetCurrentItemID(FID_NOT_ALLOW_HEADER)) return false;
  bool numbersCopies = false;
  for (FunctionID field = FID_ADMIN_HEADER_ITEM_1; field <= FID_ADMIN_HEADER_ITEM_6; ++field) {
    const auto item = core.GetCurrentItemID(field);
    if (!item) return false;
    if (item == kHeaderCopyNumber) numbersCopies = true;
  }
  return (numbersCopies && core.IsOn(FID_NOT_ALLOW_HEADER)) ||
         (IsStampSettingOn(core) && core.IsOn(FID_NOT_ALLOW_STAMP));
}

bool SelectDefault(UICore::CUICore& core, FunctionID function) {
  return core.SetItem(function, core.GetDefaultItem(function), kPropagate);
}

bool ResetValue(UICore::CUICore& core, FunctionID function, std::wstring_view child) {
  const auto original = core.FindModelItem(function, kValueItem);
  const auto value = original ? original->GetChildText(child) : std::nullopt;
  UICore::CCoreItemInfo* item = core.GetItem(function, kValueItem);
  return value && item &&
         SetValueAndSelect(*item, child, *value, [&] { return core.SetItem(function, item, kPropagate); });
}

}  // namespace

void ResetMarkedSettings(const CPsDlgObj& page) {
  ResetMarkedSettings(page.GetManager().GetUICore(), page.GetManager().LogPrinter().wLangID);
}

void ResetMarkedSettings(UICore::CUICore& core, LANGID modelLanguage) {
  std::set<FunctionID> marked;
  for (const FunctionID function : core.GetFunctionIDList()) {
    const UICore::CCoreFunction* node = core.GetFunction(function);
    if (node && node->HasFlag(kFunctionResettable)) marked.insert(function);
  }
  const auto reset = [&](FunctionID function) {
    if (!IsResetAllowed(core, function)) return false;
    ResetToDefault(core, function, modelLanguage);
    return true;
  };

  // Collation comes last, after every setting on which its lock depends.
  const bool collate = marked.erase(FID_COLLATE) != 0;
  for (const FunctionID function : core.GetPriority()) {
    if (marked.contains(function) && reset(function)) marked.erase(function);
  }
  for (const FunctionID function : marked) reset(function);
  if (collate) reset(FID_COLLATE);
}

bool IsResetAllowed(UICore::CUICore& core, FunctionID function) {
  if (function == FID_COLLATE) return !IsCollateHeld(core);
  return std::ranges::none_of(kLocks, [&](const Lock& range) {
    return range.first <= function && function <= range.last && core.IsOn(range.lock);
  });
}

bool ResetToDefault(UICore::CUICore& core, FunctionID function, LANGID modelLanguage) {
  switch (core.GetFunctionType(function)) {
    case FUNCTION_TYPE_MULTI_SELECT:
      return std::ranges::all_of(core.GetItemList(function), [&](const UICore::CCoreItemInfo* entry) {
        return SelectDefault(core, entry->GetAttributeInt(attr::kLinkedFunction).value_or(0));
      });
    case FUNCTION_TYPE_NUMERIC:
      return ResetValue(core, function, tag::kNumber);
    case FUNCTION_TYPE_STRING:
      return ResetValue(core, function, tag::kText);
    default:
      break;
  }
  // A4 as a default means the office paper of the user's country.
  const bool isPaper = function == FID_PAPER_SIZE || function == FID_OUTPUT_PAPER_SIZE;
  if (isPaper && modelLanguage != kJapanese && core.GetDefaultItemID(function) == ItemID{DMPAPER_A4}) {
    return core.SetItemByID(function, GetDefaultPaperSizeFromLocale(), kPropagate);
  }
  return SelectDefault(core, function);
}

}  // namespace UIProc
