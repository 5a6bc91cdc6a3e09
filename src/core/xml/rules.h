// The XML engine's rules: which function wins a conflict, what is prohibited, and whether a condition holds.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "base/error_trap.h"
#include "core/core_types.h"
#include "core/xml/nodes.h"

namespace UICore {

class CCoreDevmode;

// The functions in the order in which they win conflicts.
class CCorePriority : public CErrorTrap {
 public:
  const std::vector<FunctionID>& GetPriority() const noexcept { return order_; }
  void SetPriority(std::vector<FunctionID> order) noexcept { order_ = std::move(order); }
  bool Contains(FunctionID function) const noexcept;
  // Whether `first` is listed, and not behind `second`.
  bool Precedes(FunctionID first, FunctionID second) const noexcept;
  bool MoveToFront(FunctionID function) noexcept;

 private:
  std::vector<FunctionID> order_;
};

using ProhibitList = std::vector<std::unique_ptr<CCoreProhibitInfo>>;

// Judges everything against a baseline: the selection as the last checked changes left it.
class CCoreProhibit : public CErrorTrap {
 public:
  explicit CCoreProhibit(const CCorePriority& priority) noexcept : priority_{priority} {}

  void SetList(ProhibitList entries) noexcept { entries_ = std::move(entries); }
  // Not owned. Needed by all that follows.
  void SetBase(CCoreDevmode* baseline) noexcept { baseline_ = baseline; }
  void UpdateBase(FunctionID function, const CCoreItemInfo* item);

  // True when the candidate is prohibited. `message` then gets the entry's message node, which may be null.
  bool Check(FunctionID function, const CCoreItemInfo* candidate, const CCoreBaseInfo** message) const;
  // For a group of conditions, or a container of alternative groups.
  bool EvaluateCondition(const CCoreBaseInfo* node, MissingOutcome missing) const;

 private:
  bool Matches(const CCoreProhibitInfo& entry, FunctionID function, const CCoreItemInfo& candidate,
               bool& outOfRange) const;
  bool GroupHolds(const CCoreBaseInfo& group, MissingOutcome missing) const;

  const CCorePriority& priority_;
  CCoreDevmode* baseline_ = nullptr;
  ProhibitList entries_;
};

}  // namespace UICore
