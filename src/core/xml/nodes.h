// The XML engine's copy of a model's elements: small nodes of a tag, a text, attributes and children.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_trap.h"
#include "core/core_types.h"
#include "core/model_names.h"

namespace UICore {

// The engine reads no more than this of a name, a text value or an explanation.
inline constexpr size_t kMaxNodeText = 255;

// An operation that takes a `child` works on the first child with that tag. What is missing gives nothing, null or
// false. Numbers are read as by wcstol with base 0, and written as signed decimals.
class CCoreBaseInfo : public CErrorTrap {
 public:
  struct Attribute {
    std::wstring name;
    std::wstring value;
    uint32_t number;  // The value, converted once: the rules ask for it all the time.
  };
  using ChildMap = std::multimap<std::wstring, CCoreBaseInfo*, std::less<>>;

  CCoreBaseInfo() = default;
  explicit CCoreBaseInfo(std::wstring_view tag) : tag_{tag} {}
  CCoreBaseInfo(const CCoreBaseInfo&) = delete;
  CCoreBaseInfo& operator=(const CCoreBaseInfo&) = delete;

  // Becomes a deep copy of `source`.
  void Assign(const CCoreBaseInfo& source);

  const std::wstring& GetNodeName() const noexcept { return tag_; }
  void SetNodeName(std::wstring_view tag) { tag_ = tag; }
  bool IsNodeName(std::wstring_view tag) const noexcept { return tag_ == tag; }

  std::span<const std::unique_ptr<CCoreBaseInfo>> GetChildren() const noexcept { return children_; }
  std::vector<CCoreBaseInfo*> GetChildren(std::wstring_view tag) const;
  CCoreBaseInfo* GetChild(std::wstring_view child) const noexcept;
  ChildMap GetChildMap() const;
  CCoreBaseInfo& AddChild(std::unique_ptr<CCoreBaseInfo> node);
  CCoreBaseInfo& AddChild(std::wstring_view tag);
  // Deletes it.
  bool RemoveChild(const CCoreBaseInfo* node);

  const std::wstring& GetText() const noexcept { return text_; }
  void SetText(std::wstring_view text) { text_ = text; }
  std::optional<std::wstring> GetChildText(std::wstring_view child) const;
  // Creates the child when it is missing.
  void SetChildText(std::wstring_view child, std::wstring_view text);

  std::span<const Attribute> GetAttributes() const noexcept { return attributes_; }
  std::optional<std::wstring> GetAttribute(std::wstring_view name) const;
  std::optional<std::wstring> GetAttribute(std::wstring_view child, std::wstring_view name) const;
  std::optional<uint32_t> GetAttributeInt(std::wstring_view name) const noexcept;
  std::optional<uint32_t> GetAttributeInt(std::wstring_view child, std::wstring_view name) const noexcept;
  bool IsAttribute(std::wstring_view name, std::wstring_view value) const noexcept;
  void SetAttribute(std::wstring_view name, std::wstring_view value);
  bool SetAttribute(std::wstring_view child, std::wstring_view name, std::wstring_view value);
  void SetAttributeInt(std::wstring_view name, uint32_t value);
  bool SetAttributeInt(std::wstring_view child, std::wstring_view name, uint32_t value);
  // Appends without looking for one of that name.
  void AddAttribute(std::wstring name, std::wstring value);
  void ReserveAttributes(size_t count) { attributes_.reserve(attributes_.size() + count); }
  bool RemoveAttribute(std::wstring_view name);

  // What the model's vocabulary means on an item or a function.
  CCoreBaseInfo* GetHideNode() const noexcept { return GetChild(tag::kHide); }
  CCoreBaseInfo* GetDisableNode() const noexcept { return GetChild(tag::kDisable); }
  std::vector<CCoreBaseInfo*> GetRecommendNodes() const { return GetChildren(tag::kRecommend); }
  std::optional<uint32_t> GetID() const noexcept { return GetAttributeInt(attr::kId); }
  bool IsDefault() const noexcept { return IsAttribute(attr::kDefault, token::kTrue); }
  bool IsUserItem() const noexcept { return IsAttribute(attr::kUserItem, token::kTrue); }
  bool IsMarkedHidden() const noexcept { return IsAttribute(attr::kHidden, token::kMarked); }
  bool IsMarkedDisabled() const noexcept { return IsAttribute(attr::kDisabled, token::kMarked); }
  std::optional<uint32_t> GetStringID() const noexcept { return GetAttributeInt(attr::kStringId); }
  std::optional<uint32_t> GetExplanationStringID() const noexcept { return GetAttributeInt(attr::kExplanationId); }
  // These three are cut at kMaxNodeText; GetChildText gives the whole text.
  std::optional<std::wstring> GetItemName() const { return GetCutText(tag::kName); }
  std::optional<std::wstring> GetTextValue() const { return GetCutText(tag::kText); }
  std::optional<std::wstring> GetExplanationText() const { return GetCutText(tag::kExplanation); }
  void SetItemName(std::wstring_view name) { SetChildText(tag::kName, name); }
  void SetTextValue(std::wstring_view text) { SetChildText(tag::kText, text); }
  std::optional<uint32_t> GetNumericValue() const;
  std::optional<double> GetNumericValueDouble() const;
  void SetNumericValue(uint32_t value);
  void SetNumericValueDouble(double value);

 private:
  const Attribute* FindAttribute(std::wstring_view name) const noexcept;
  std::optional<std::wstring> GetCutText(std::wstring_view child) const;

  std::vector<Attribute> attributes_;
  std::vector<std::unique_ptr<CCoreBaseInfo>> children_;
  std::wstring text_;
  std::wstring tag_;
};

// One choice of a function.
class CCoreItemInfo : public CCoreBaseInfo {
 public:
  CCoreItemInfo() : CCoreBaseInfo{tag::kItem} {}
  explicit CCoreItemInfo(ItemID id) : CCoreItemInfo{} { SetAttributeInt(attr::kId, id); }

  static std::unique_ptr<CCoreItemInfo> CopyOf(const CCoreBaseInfo& source);
};

using OwnedItems = std::vector<std::unique_ptr<CCoreItemInfo>>;

// A combination of items that must not be current together.
class CCoreProhibitInfo : public CCoreBaseInfo {
 public:
  struct Pair {
    FunctionID function;
    ItemID item;
    bool negated;
    const CCoreBaseInfo* node;
  };

  // Indexes the children, once they are all there.
  void Read();
  // Ordered by function, then item.
  std::span<const Pair> GetPairs() const noexcept { return pairs_; }
  const CCoreBaseInfo* GetMessageNode() const noexcept { return message_; }

 private:
  std::vector<Pair> pairs_;
  const CCoreBaseInfo* message_ = nullptr;
};

// How the model's files write a number: 0xFFFFFFFF is "-1".
std::wstring SignedDecimal(uint32_t value);
// A recommended text as it is stored: with a carriage return before every line feed, and cut at kMaxNodeText.
std::wstring WithWindowsLineBreaks(std::wstring_view text);

}  // namespace UICore
