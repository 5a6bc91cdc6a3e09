// The records that hold a model's rules.
#pragma once

#include <span>

#include "core/binary/record.h"

// For an item, or for ITEMID_WHOLE_FUNCTION, the lists of which one must hold to hide or disable it.
class HideInfo : public RecordWithTexts {
 public:
  enum Effect : bool { kDisables, kHides };

  explicit HideInfo(Effect effect) noexcept : effect_{effect} {}
  std::wstring_view GetKey() const noexcept override { return effect_ == kHides ? L"HideInfo" : L"DisInfo"; }

  void AddConditionList(FunctionItemKey key, ConditionList conditions) {
    ValueAtEnd(lists_, key).push_back(std::move(conditions));
  }
  std::span<const ConditionList> FindConditionLists(FunctionID function, ItemID item) const;

 private:
  size_t EntryCount() const noexcept override { return lists_.size(); }
  void WriteEntries(BlobWriter& out) const override;
  void ReadEntries(ByteReader& in, size_t count) override;

  std::map<FunctionItemKey, std::vector<ConditionList>> lists_;
  Effect effect_;
};

// For an item, what its selection sets.
class RecommendInfo : public RecordWithTexts {
 public:
  struct Rule {
    std::vector<FunctionItemKey> settings;
    ConditionList conditions;
  };

  std::wstring_view GetKey() const noexcept override { return L"RecoInfo"; }
  bool IsRequired() const noexcept override { return false; }

  void AddRule(FunctionItemKey key, Rule rule) { ValueAtEnd(rules_, key).push_back(std::move(rule)); }
  void RemoveRules(FunctionItemKey key) { rules_.erase(key); }
  std::span<const Rule> FindRules(FunctionID function, ItemID item) const;

 private:
  size_t EntryCount() const noexcept override { return rules_.size(); }
  void WriteEntries(BlobWriter& out) const override;
  void ReadEntries(ByteReader& in, size_t count) override;

  std::map<FunctionItemKey, std::vector<Rule>> rules_;
};

// The functions in the order in which they win conflicts.
class PriorityInfo : public ICFXClassInfo {
 public:
  std::wstring_view GetKey() const noexcept override { return L"PrioInfo"; }
  bool IsRequired() const noexcept override { return false; }

  // 0 is no function, and is refused.
  bool Add(FunctionID function);
  const std::vector<FunctionID>& GetList() const noexcept { return list_; }
  // A function that is not listed counts as the thousandth.
  size_t GetPosition(FunctionID function) const;

 private:
  bool IsEmpty() const noexcept override { return list_.empty(); }
  void WriteBody(BlobWriter& out) const override;
  void ReadBody(ByteReader& in) override;

  std::vector<FunctionID> list_;
  std::map<FunctionID, size_t> positions_;
};

// For an item, the conditions of which any one refuses it. A negated key stands for all other items of its function.
class ProhibitInfo : public RecordWithTexts {
 public:
  std::wstring_view GetKey() const noexcept override { return L"ProhInfo"; }
  bool IsRequired() const noexcept override { return false; }

  // Files the first two pairs under the one of lower priority. False when neither is lower.
  bool AddEntry(const ConditionList& pairs, const PriorityInfo& priority);
  // Only the first key that matches counts.
  std::span<const FunctionItemKey> FindEntry(FunctionID function, ItemID item) const;

 private:
  size_t EntryCount() const noexcept override { return entries_.size(); }
  void WriteEntries(BlobWriter& out) const override;
  void ReadEntries(ByteReader& in, size_t count) override;

  std::map<FunctionItemKey, ConditionList> entries_;
};
