/*
 * Settles conflicts between functions, judges whether an item may be selected and evaluates
 * conditions, comparing ids, numbers and texts. A check puts the candidate in place of its
 * function's item and takes the other functions' items from the baseline, so SetBase must come
 * first. A prohibit entry refuses through a function of higher priority or a number out of range.
 * Groups of conditions are alternatives, while the conditions within a group must hold together.
 */
#include "core/xml/rules.h"

#include <algorithm>

#include "core/xml/core_function.h"

namespace UICore {
namespace {

bool IsNegated(const CCoreBaseInfo& test) noexcept { return test.IsAttribute(attr::kNegate, token::kTrue); }

// Texts count only when both sides have one, and are never negated.
bool TextsAgree(const CCoreBaseInfo& item, const CCoreBaseInfo& test) {
  const auto expected = test.GetTextValue();
  if (!expected) return true;
  const auto actual = item.GetTextValue();
  return !actual || actual == expected;
}

bool NumberAgrees(uint32_t number, const CCoreBaseInfo& pair) {
  const CCoreBaseInfo* test = pair.GetChild(tag::kNumber);
  return !test || (pair.GetNumericValue() == number) != IsNegated(*test);
}

// Signed, because offsets and colour levels range around zero.
bool IsInRange(uint32_t number, const CCoreBaseInfo& item) noexcept {
  const auto limit = [&](std::wstring_view name) {
    // A bound the item lacks becomes the number itself and so passes. As unsigned values, a
    // minimum of -10 (0xFFFFFFF6) would exclude 5.
    return static_cast<int32_t>(item.GetAttributeInt(tag::kNumber, name).value_or(number));
  };
  const auto value = static_cast<int32_t>(number);
  return limit(attr::kMinimum) <= value && value <= limit(attr::kMaximum);
}

bool ConditionHolds(const CCoreBaseInfo& condition, const CCoreItemInfo& item) {
  const auto expected = condition.GetNumericValue();
  const auto actual = expected ? item.GetNumericValue() : std::nullopt;
  // Ids decide when either side has no number, and a missing id counts as 0. Negation flips this
  // result only, so a differing text still fails a negated condition.
  const bool equal = actual ? actual == expected : item.GetID().value_or(0) == condition.GetID().value_or(0);
  return equal != IsNegated(condition) && TextsAgree(item, condition);
}

}  // namespace

bool CCorePriority::Contains(FunctionID function) const noexcept {
  return std::ranges::find(order_, function) != order_.end();
}

bool CCorePriority::Precedes(FunctionID first, FunctionID second) const noexcept {
  // The first of the two to appear decides, so a listed function also precedes an unlisted one.
  const auto found = std::ranges::find_if(order_, [&](FunctionID any) { return any == first || any == second; });
  return found != order_.end() && *found == first;
}

bool CCorePriority::MoveToFront(FunctionID function) noexcept {
  const auto position = std::ranges::find(order_, function);
  if (position == order_.end()) return false;
  std::rotate(order_.begin(), position, position + 1);
  return true;
}

void CCoreProhibit::UpdateBase(FunctionID function, const CCoreItemInfo* item) {
  if (item) baseline_->Repoint(function, item);
}

bool CCoreProhibit::Check(FunctionID function, const CCoreItemInfo* candidate, const CCoreBaseInfo** message) const {
  if (!candidate) return true;
  const auto outranks = [&](const CCoreProhibitInfo::Pair& pair) {
    return pair.function != function && priority_.Precedes(pair.function, function);
  };
  bool prohibited = false;
  for (const auto& entry : entries_) {
    bool outOfRange = false;
    const bool matches = Matches(*entry, function, *candidate, outOfRange);
    // An entry that holds refuses only if another of its functions outranks this one; otherwise
    // the other function has to give way. After a mere range refusal the search goes on, and a
    // later refusing entry replaces the message.
    if (outOfRange || (matches && std::ranges::any_of(entry->GetPairs(), outranks))) {
      prohibited = true;
      if (message) *message = entry->GetMessageNode();
    }
    if (matches && prohibited) break;
  }
  return prohibited;
}

// A pair on a number is a range check: it holds only for a number outside the item's range, and such a number refuses
// the candidate even when the rest of the entry does not hold.
bool CCoreProhibit::Matches(const CCoreProhibitInfo& entry, FunctionID function, const CCoreItemInfo& candidate,
                            bool& outOfRange) const {
  for (const auto& pair : entry.GetPairs()) {
    const CCoreItemInfo* item = pair.function == function ? &candidate : baseline_->GetItem(pair.function);
    // With id 3 against pair item 3, a plain pair goes on and a negated one fails the entry.
    if (!item || (item->GetID().value_or(0) == pair.item) == pair.negated) return false;
    if (const auto number = item->GetNumericValue()) {
      if (!NumberAgrees(*number, *pair.node) || IsInRange(*number, *item)) return false;
      outOfRange = true;
    }
    if (!TextsAgree(*item, *pair.node)) return false;
  }
  return true;
}

bool CCoreProhibit::EvaluateCondition(const CCoreBaseInfo* node, MissingOutcome missing) const {
  if (!node) return false;
  if (node->IsNodeName(tag::kConditions)) return GroupHolds(*node, missing);
  bool conditional = false;
  for (const auto& child : node->GetChildren()) {
    if (!child->IsNodeName(tag::kConditions)) continue;
    if (GroupHolds(*child, missing)) return true;
    conditional = true;
  }
  // A container without any group sets no condition and therefore holds.
  return !conditional;
}

bool CCoreProhibit::GroupHolds(const CCoreBaseInfo& group, MissingOutcome missing) const {
  for (const auto& condition : group.GetChildren()) {
    if (!condition->IsNodeName(tag::kItem)) continue;
    const CCoreItemInfo* item = baseline_->GetItem(condition->GetAttributeInt(attr::kFunction).value_or(0));
    // The first function without an item settles the whole group: later conditions are not looked
    // at, but an earlier one that failed has already made it false.
    if (!item) return missing == kMissingHolds;
    if (!ConditionHolds(*condition, *item)) return false;
  }
  return true;
}

}  // namespace UICore
