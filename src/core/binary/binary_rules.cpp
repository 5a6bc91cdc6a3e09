// How the binary engine applies a model's rules. An engine of the reduced kind has loaded only the hide rules.

#include <algorithm>

#include "core/binary/binary_core.h"
#include "core/ui_resource.h"

namespace UICore {

bool CUICore2::SetCurrentItemID(FunctionID function, ItemID item, Propagation propagation, ChangeOrigin origin) {
  return SetItem(function, item, propagation, origin, kCheckProhibit);
}

bool CUICore2::SetItem(FunctionID function, ItemID value, Propagation propagation, ChangeOrigin origin,
                       ProhibitCheck check) {
  const auto item = AcceptableValue(function, value);
  if (!item) return false;
  if (origin == kByProgram && Functions().IsCurrentItem(function, *item)) return true;
  if (check == kCheckProhibit && !CheckProhibit(function, *item)) return false;
  Functions().SetCurrentItem(function, *item);
  if (propagation == kPropagate) ApplyRecommend(function, *item);
  return true;
}

// The value as the function takes it; nothing when it takes none such.
std::optional<ItemID> CUICore2::AcceptableValue(FunctionID function, ItemID value) {
  const FunctionInfo& functions = Functions();
  if (!functions.GetFlags(function)) return std::nullopt;
  const FunctionType type = functions.GetType(function);
  if (type == FUNCTION_TYPE_STRING) return value;
  if (type == FUNCTION_TYPE_SELECT ? !functions.HasItem(function, value) : !functions.GetItems(function))
    return std::nullopt;

  const auto minimum = functions.GetMinimum(function);
  const auto maximum = functions.GetMaximum(function);
  if (!minimum || !maximum) return value;
  if (static_cast<int32_t>(value) > static_cast<int32_t>(*maximum)) return maximum;
  return static_cast<int32_t>(value) < static_cast<int32_t>(*minimum) ? minimum : value;
}

bool CUICore2::Holds(FunctionItemKey condition) {
  return Functions().IsCurrentItem(FunctionOf(condition), ItemOf(condition)) != IsNegated(condition);
}

bool CUICore2::CheckProhibit(FunctionID function, ItemID item) {
  return std::ranges::none_of(records_.prohibit.FindEntry(function, item),
                              [&](FunctionItemKey key) { return Holds(key); });
}

bool CUICore2::HasRecommend(FunctionID function, ItemID item) {
  return !records_.recommend.FindRules(function, item).empty();
}

bool CUICore2::ApplyRecommend(FunctionID function, ItemID item) {
  for (const auto& [settings, conditions] : records_.recommend.FindRules(function, item)) {
    if (!std::ranges::all_of(conditions, [&](FunctionItemKey key) { return Holds(key); })) continue;
    // A rule that sets nothing is how a model says "in this case, no further rules".
    if (settings.empty()) break;
    for (const FunctionItemKey setting : settings) ApplySetting(setting & ~kKeyIsText);
  }
  return records_.IsFull();
}

void CUICore2::ApplySetting(FunctionItemKey setting) {
  const FunctionID function = FunctionOf(setting);
  const ItemID value = ItemOf(setting);
  const FunctionType type = GetFunctionType(function);
  if (type == FUNCTION_TYPE_SELECT || type == FUNCTION_TYPE_NUMERIC) {
    SetItem(function, value, kNoPropagate, kByProgram, kNoProhibitCheck);
  } else if (type == FUNCTION_TYPE_STRING && value >= INLINE_TEXT_ID_BASE) {
    SetTextValue(function, FindText(records_.recommend.Texts(), value).value_or(std::wstring{}));
  } else if (type == FUNCTION_TYPE_STRING) {
    SetTextValue(function, resource_ ? resource_->GetString(value).value_or(std::wstring{}) : L"");
  }
}

bool CUICore2::IsRuledOut(const HideInfo& rules, FunctionID function, ItemID item, MissingOutcome missing,
                          StateMode mode) {
  const auto holds = [&](const ConditionList& conditions) {
    return Functions().CheckConditionList(conditions, missing);
  };
  return mode != kMarkOnly && std::ranges::any_of(rules.FindConditionLists(function, item), holds);
}

bool CUICore2::IsItemMarked(FunctionID function, ItemID item, std::wstring_view mark, StateMode mode) {
  return mode != kRulesOnly && GetItemAttributeString(function, item, mark) == token::kMarked;
}

// A function that the model lacks counts as marked.
bool CUICore2::IsFunctionMarked(FunctionID function, uint32_t flag, StateMode mode) {
  return mode != kRulesOnly && (Functions().GetFlags(function).value_or(flag) & flag) != 0;
}

bool CUICore2::IsItemEnabled(FunctionID function, ItemID item, MissingOutcome missing, StateMode mode) {
  return !IsItemMarked(function, item, attr::kDisabled, mode) &&
         !IsRuledOut(records_.disable, function, item, missing, mode);
}

bool CUICore2::IsItemVisible(FunctionID function, ItemID item, MissingOutcome missing, StateMode mode) {
  return !IsItemMarked(function, item, attr::kHidden, mode) &&
         !IsRuledOut(records_.hide, function, item, missing, mode);
}

bool CUICore2::IsFunctionEnabled(FunctionID function, StateMode mode) {
  if (!records_.IsFull()) return true;
  return !IsFunctionMarked(function, FUNCTION_FLAG_DISABLED, mode) &&
         !IsRuledOut(records_.disable, function, ITEMID_WHOLE_FUNCTION, kMissingFails, mode);
}

bool CUICore2::IsFunctionVisible(FunctionID function, StateMode mode) {
  return !IsFunctionMarked(function, FUNCTION_FLAG_HIDDEN, mode) &&
         !IsRuledOut(records_.hide, function, ITEMID_WHOLE_FUNCTION, kMissingHolds, mode);
}

}  // namespace UICore
