// A model as eleven records, and how they are built from its XML.
#pragma once

#include <set>
#include <span>

#include "core/binary/item_records.h"
#include "core/binary/rule_records.h"

namespace UICore {

class XmlElement;

inline constexpr EngineKind kFullEngineKind = 21;

struct ModelRecords {
  bool IsFull() const noexcept { return engineKind == kFullEngineKind; }
  FunctionInfo& Functions() noexcept { return IsFull() ? allFunctions : reducedFunctions; }
  AttributeInfo& Attributes() noexcept { return IsFull() ? allAttributes : reducedAttributes; }
  // Both lists end with `model`.
  std::vector<ICFXClassInfo*> InUse();
  std::vector<ICFXClassInfo*> All();

  // Each is false for a document without a root.
  bool ReadDescription(const XmlElement& root, std::span<const FunctionID> reducedSet);
  // Adds the items of a user's document. One that is known already takes that document's attributes and rules.
  bool ReadUserItems(const XmlElement& root);
  // Takes only the strings that the description has named.
  bool ReadStrings(const XmlElement& root);

  EngineKind engineKind = kFullEngineKind;
  FunctionInfo allFunctions;
  FunctionInfo2 reducedFunctions;
  AttributeInfo allAttributes;
  AttributeInfo2 reducedAttributes;
  HideInfo hide{HideInfo::kHides};
  HideInfo disable{HideInfo::kDisables};
  RecommendInfo recommend;
  ProhibitInfo prohibit;
  PriorityInfo priority;
  StringInfo strings;
  ModelInfo model;
  std::set<uint32_t> usedStringIds;
};

}  // namespace UICore
