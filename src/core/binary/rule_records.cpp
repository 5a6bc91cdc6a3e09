#include "core/binary/rule_records.h"

#include <algorithm>

namespace {

template <typename Element>
std::span<const Element> ListOrNone(const std::vector<Element>* list) {
  return list ? std::span{*list} : std::span<const Element>{};
}

// A prohibit blob keeps 16 bits of each item.
ConditionList WithShortItems(ConditionList keys) {
  constexpr FunctionItemKey kUpperHalfOfItem = 0xFFFF0000;
  for (FunctionItemKey& key : keys) key &= ~kUpperHalfOfItem;
  return keys;
}

}  // namespace

std::span<const ConditionList> HideInfo::FindConditionLists(FunctionID function, ItemID item) const {
  return ListOrNone(FindValue(lists_, MakeFunctionItemKey(function, item)));
}

void HideInfo::WriteEntries(BlobWriter& out) const {
  for (const auto& [key, lists] : lists_) {
    out.Count(lists.size());
    out.Key(key);
    for (const ConditionList& conditions : lists) {
      out.Count(conditions.size());
      out.Conditions(conditions);
    }
  }
}

void HideInfo::ReadEntries(ByteReader& in, size_t count) {
  for (; count > 0 && in.ok(); --count) {
    size_t listCount = in.U16();
    const FunctionItemKey key = ReadKey(in);
    for (; listCount > 0 && in.ok(); --listCount) {
      ConditionList conditions = ReadConditions(in, in.U16());
      if (!conditions.empty()) AddConditionList(key, std::move(conditions));
    }
  }
}

std::span<const RecommendInfo::Rule> RecommendInfo::FindRules(FunctionID function, ItemID item) const {
  return ListOrNone(FindValue(rules_, MakeFunctionItemKey(function, item)));
}

void RecommendInfo::WriteEntries(BlobWriter& out) const {
  for (const auto& [key, rules] : rules_) {
    out.Count(rules.size());
    out.Key(key);
    for (const auto& [settings, conditions] : rules) {
      out.Count(settings.size());
      out.Count(conditions.size());
      out.Conditions(settings, kKeyIsText);
      out.Conditions(conditions);
    }
  }
}

void RecommendInfo::ReadEntries(ByteReader& in, size_t count) {
  for (; count > 0 && in.ok(); --count) {
    size_t ruleCount = in.U16();
    const FunctionItemKey key = ReadKey(in);
    for (; ruleCount > 0 && in.ok(); --ruleCount) {
      const size_t settingCount = in.U16();
      const size_t conditionCount = in.U16();
      AddRule(key, {ReadConditions(in, settingCount, kKeyIsText), ReadConditions(in, conditionCount)});
    }
  }
}

bool PriorityInfo::Add(FunctionID function) {
  if (function == 0) return false;
  positions_.emplace(function, list_.size());
  list_.push_back(function);
  return true;
}

size_t PriorityInfo::GetPosition(FunctionID function) const {
  constexpr size_t kUnlisted = 1000;
  const size_t* position = FindValue(positions_, function);
  return position ? *position : kUnlisted;
}

void PriorityInfo::WriteBody(BlobWriter& out) const {
  out.Count(list_.size());
  for (const FunctionID function : list_) out.U32(function);
}

void PriorityInfo::ReadBody(ByteReader& in) {
  for (size_t count = in.U16(); count > 0 && in.ok(); --count) Add(in.U32());
}

bool ProhibitInfo::AddEntry(const ConditionList& pairs, const PriorityInfo& priority) {
  if (pairs.size() < 2) return false;
  const auto position = [&](FunctionItemKey key) { return priority.GetPosition(LOWORD(FunctionOf(key))); };
  const auto [winner, loser] = std::ranges::minmax(pairs[0], pairs[1], {}, position);
  if (position(winner) == position(loser)) return false;
  entries_[loser].push_back(winner);
  return true;
}

std::span<const FunctionItemKey> ProhibitInfo::FindEntry(FunctionID function, ItemID item) const {
  if (const ConditionList* plain = FindValue(entries_, MakeFunctionItemKey(function, item))) return *plain;
  auto negated = entries_.lower_bound(MakeFunctionItemKey(function, 0) | kKeyNegated);
  for (; negated != entries_.end() && FunctionOf(negated->first) == function; ++negated) {
    if (ItemOf(negated->first) != item) return negated->second;
  }
  return {};
}

void ProhibitInfo::WriteEntries(BlobWriter& out) const {
  for (const auto& [candidate, conditions] : entries_) {
    out.Conditions(WithShortItems({candidate}), kKeyNegated);
    out.Count(conditions.size());
    out.Conditions(WithShortItems(conditions), kKeyNegated);
  }
}

void ProhibitInfo::ReadEntries(ByteReader& in, size_t count) {
  for (; count > 0; --count) {
    const ConditionList candidate = ReadConditions(in, 1, kKeyNegated);
    if (!in.ok()) return;
    std::ranges::copy(ReadConditions(in, in.U16(), kKeyNegated),
                      std::back_inserter(ValueAtEnd(entries_, candidate.front())));
  }
}
