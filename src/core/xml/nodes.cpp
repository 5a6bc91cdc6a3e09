/*
 * Keeps XML elements as a tree of owned nodes that can be searched by tag or attribute name,
 * edited and deeply copied. An attribute holds its text and the number converted from it, so code
 * that changes the one must renew the other. Numbers are written through SignedDecimal and read
 * back through NumberOf to the same 32 bits. A prohibit node also indexes its children by pointer,
 * so its Read has to run once they are complete and again after they change.
 */
#include "core/xml/nodes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "base/text.h"

namespace UICore {
namespace {

// As with wcstol and base 0, "0x10" is 16, "010" is 8 and "-1" becomes 0xFFFFFFFF; text that is no
// number gives 0.
uint32_t NumberOf(std::wstring_view text) { return static_cast<uint32_t>(ParseLong(text, 0)); }

}  // namespace

// Everything is copied before anything is dropped, because the source may be one of the children.
void CCoreBaseInfo::Assign(const CCoreBaseInfo& source) {
  std::vector<std::unique_ptr<CCoreBaseInfo>> children;
  children.reserve(source.children_.size());
  for (const auto& child : source.children_) children.emplace_back(std::make_unique<CCoreBaseInfo>())->Assign(*child);
  attributes_ = source.attributes_;
  text_ = source.text_;
  tag_ = source.tag_;
  // The old children are freed here, so pointers to them end, including those in the pairs of a
  // CCoreProhibitInfo until Read runs again.
  children_ = std::move(children);
}

std::vector<CCoreBaseInfo*> CCoreBaseInfo::GetChildren(std::wstring_view tag) const {
  std::vector<CCoreBaseInfo*> children;
  for (const auto& child : children_) {
    if (child->IsNodeName(tag)) children.push_back(child.get());
  }
  return children;
}

CCoreBaseInfo* CCoreBaseInfo::GetChild(std::wstring_view child) const noexcept {
  for (const auto& node : children_) {
    if (node->IsNodeName(child)) return node.get();
  }
  return nullptr;
}

// Children with equal tags keep their order, because a multimap inserts behind equal keys. Keys
// are copies, so a later SetNodeName does not show in the map.
CCoreBaseInfo::ChildMap CCoreBaseInfo::GetChildMap() const {
  ChildMap children;
  for (const auto& child : children_) children.emplace(child->tag_, child.get());
  return children;
}

// The node stays at its address when children_ grows, so the returned reference holds until the
// child is removed.
CCoreBaseInfo& CCoreBaseInfo::AddChild(std::unique_ptr<CCoreBaseInfo> node) {
  ThrowUnless(node);
  return *children_.emplace_back(std::move(node));
}

CCoreBaseInfo& CCoreBaseInfo::AddChild(std::wstring_view tag) { return AddChild(std::make_unique<CCoreBaseInfo>(tag)); }

// Compares addresses among the direct children only, so a grandchild or null gives false.
bool CCoreBaseInfo::RemoveChild(const CCoreBaseInfo* node) {
  return std::erase_if(children_, [&](const auto& child) { return child.get() == node; }) != 0;
}

std::optional<std::wstring> CCoreBaseInfo::GetChildText(std::wstring_view child) const {
  const CCoreBaseInfo* node = GetChild(child);
  if (!node) return std::nullopt;
  return node->text_;
}

void CCoreBaseInfo::SetChildText(std::wstring_view child, std::wstring_view text) {
  CCoreBaseInfo* node = GetChild(child);
  (node ? *node : AddChild(child)).SetText(text);
}

std::optional<std::wstring> CCoreBaseInfo::GetAttribute(std::wstring_view name) const {
  const Attribute* attribute = FindAttribute(name);
  if (!attribute) return std::nullopt;
  return attribute->value;
}

std::optional<std::wstring> CCoreBaseInfo::GetAttribute(std::wstring_view child, std::wstring_view name) const {
  const CCoreBaseInfo* node = GetChild(child);
  return node ? node->GetAttribute(name) : std::nullopt;
}

std::optional<uint32_t> CCoreBaseInfo::GetAttributeInt(std::wstring_view name) const noexcept {
  const Attribute* attribute = FindAttribute(name);
  if (!attribute) return std::nullopt;
  // A value that is no number gives 0 here; nothing comes back only when the attribute is missing.
  return attribute->number;
}

std::optional<uint32_t> CCoreBaseInfo::GetAttributeInt(std::wstring_view child, std::wstring_view name) const noexcept {
  const CCoreBaseInfo* node = GetChild(child);
  return node ? node->GetAttributeInt(name) : std::nullopt;
}

bool CCoreBaseInfo::IsAttribute(std::wstring_view name, std::wstring_view value) const noexcept {
  const Attribute* attribute = FindAttribute(name);
  return attribute && attribute->value == value;
}

void CCoreBaseInfo::SetAttribute(std::wstring_view name, std::wstring_view value) {
  const auto attribute = std::ranges::find(attributes_, name, &Attribute::name);
  if (attribute == attributes_.end()) {
    AddAttribute(std::wstring{name}, std::wstring{value});
    return;
  }
  attribute->value = value;
  // Without this, GetAttributeInt would go on giving the number of the old value.
  attribute->number = NumberOf(attribute->value);
}

// Unlike SetChildText, this does not create a missing child.
bool CCoreBaseInfo::SetAttribute(std::wstring_view child, std::wstring_view name, std::wstring_view value) {
  CCoreBaseInfo* node = GetChild(child);
  if (node) node->SetAttribute(name, value);
  return node != nullptr;
}

void CCoreBaseInfo::SetAttributeInt(std::wstring_view name, uint32_t value) {
  SetAttribute(name, SignedDecimal(value));
}

bool CCoreBaseInfo::SetAttributeInt(std::wstring_view child, std::wstring_view name, uint32_t value) {
  return SetAttribute(child, name, SignedDecimal(value));
}

void CCoreBaseInfo::AddAttribute(std::wstring name, std::wstring value) {
  // Converted before the push, which moves `value` away.
  const uint32_t number = NumberOf(value);
  attributes_.push_back({std::move(name), std::move(value), number});
}

bool CCoreBaseInfo::RemoveAttribute(std::wstring_view name) {
  const auto attribute = std::ranges::find(attributes_, name, &Attribute::name);
  if (attribute == attributes_.end()) return false;
  attributes_.erase(attribute);
  return true;
}

std::optional<uint32_t> CCoreBaseInfo::GetNumericValue() const {
  const CCoreBaseInfo* number = GetChild(tag::kNumber);
  if (!number) return std::nullopt;
  return NumberOf(number->text_);
}

// Not wcstod, which follows the locale of the host program.
std::optional<double> CCoreBaseInfo::GetNumericValueDouble() const {
  const auto text = GetCutText(tag::kNumber);
  if (!text) return std::nullopt;
  std::string digits = WideToUtf8(*text);
  // from_chars accepts neither leading blanks nor a plus sign, so " +1.5" is stripped to "1.5".
  // Text of nothing else is erased whole, and the value then stays 0, as it does for text that is
  // no number.
  digits.erase(0, digits.find_first_not_of(" \t\r\n+"));
  double value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

void CCoreBaseInfo::SetNumericValue(uint32_t value) { SetChildText(tag::kNumber, SignedDecimal(value)); }

// Ten significant digits, and always a point: "12.", "0.25", "1.e+20".
void CCoreBaseInfo::SetNumericValueDouble(double value) {
  std::array<char, 32> digits{};
  std::wstring text(digits.begin(),
                    std::to_chars(digits.begin(), digits.end(), value, std::chars_format::general, 10).ptr);
  // Without an exponent, find gives npos and min turns that into the end: "12" becomes "12.",
  // while "1e+20" gets its point in front of the e.
  if (text.find(L'.') == std::wstring::npos) text.insert(std::min(text.find(L'e'), text.size()), 1, L'.');
  SetChildText(tag::kNumber, text);
}

const CCoreBaseInfo::Attribute* CCoreBaseInfo::FindAttribute(std::wstring_view name) const noexcept {
  // Names are a letter or two, which a loop compares in less time than a call to wmemcmp takes.
  for (const Attribute& attribute : attributes_) {
    if (std::ranges::equal(attribute.name, name)) return &attribute;
  }
  return nullptr;
}

std::optional<std::wstring> CCoreBaseInfo::GetCutText(std::wstring_view child) const {
  const CCoreBaseInfo* node = GetChild(child);
  if (!node) return std::nullopt;
  return node->text_.substr(0, kMaxNodeText);
}

std::unique_ptr<CCoreItemInfo> CCoreItemInfo::CopyOf(const CCoreBaseInfo& source) {
  auto copy = std::make_unique<CCoreItemInfo>();
  copy->Assign(source);
  return copy;
}

void CCoreProhibitInfo::Read() {
  pairs_.clear();
  message_ = nullptr;
  for (const auto& child : GetChildren()) {
    if (child->IsNodeName(tag::kMessage)) message_ = child.get();
    if (!child->IsNodeName(tag::kItem)) continue;
    const Pair pair{child->GetAttributeInt(attr::kFunction).value_or(0), child->GetID().value_or(0),
                    child->IsAttribute(attr::kNegate, token::kTrue), child.get()};
    const auto keyOf = [](const Pair& any) { return MakeFunctionItemKey(any.function, any.item); };
    const auto place = std::ranges::lower_bound(pairs_, keyOf(pair), {}, keyOf);
    // Keeps the pairs sorted by key as they arrive and drops repeats: (5,2), (3,1), (5,2) become
    // (3,1), (5,2), where the first (5,2) in the document stays, with its own negation.
    if (place == pairs_.end() || keyOf(*place) != keyOf(pair)) pairs_.insert(place, pair);
  }
}

std::wstring SignedDecimal(uint32_t value) {
  std::array<char, 16> digits{};
  return {digits.begin(), std::to_chars(digits.begin(), digits.end(), static_cast<int32_t>(value)).ptr};
}

std::wstring WithWindowsLineBreaks(std::wstring_view text) {
  std::wstring result;
  for (const wchar_t c : text.substr(0, kMaxNodeText)) {
    if (c == L'\n' && !result.ends_with(L'\r')) result += L'\r';
    result += c;
  }
  // The second cut is needed because the text can grow: 255 line feeds become 510 characters. A
  // line feed that already follows a carriage return gains nothing.
  return result.substr(0, kMaxNodeText);
}

}  // namespace UICore
