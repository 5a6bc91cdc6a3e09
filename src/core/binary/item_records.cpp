#include "core/binary/item_records.h"

#include <algorithm>

#include "base/text.h"

namespace {

struct StoredAttribute {
  uint16_t zero;
  wchar_t name[3];
  uint32_t value;
};
static_assert(sizeof(StoredAttribute) == 12);

}  // namespace

std::vector<FunctionID> FunctionInfo::GetFunctions() const {
  std::vector<FunctionID> list;
  for (const auto& [id, function] : functions_) {
    if (function.defaultItem) list.push_back(id);
  }
  return list;
}

std::optional<uint32_t> FunctionInfo::GetFlags(FunctionID function) const {
  const Function* found = FindValue(functions_, function);
  return found ? found->flags : std::nullopt;
}

FunctionType FunctionInfo::GetType(FunctionID function) const {
  return static_cast<FunctionType>(GetFlags(function).value_or(0) & kFunctionTypeBits);
}

void FunctionInfo::AddFlags(FunctionID function, uint32_t flags) {
  auto& word = functions_[function].flags;
  word = word.value_or(0) | flags;
}

const std::vector<ItemID>* FunctionInfo::GetItems(FunctionID function) const {
  const Function* found = FindValue(functions_, function);
  return found && found->items ? &*found->items : nullptr;
}

bool FunctionInfo::HasItem(FunctionID function, ItemID item) const {
  const auto* items = GetItems(function);
  return items && std::ranges::find(*items, item) != items->end();
}

void FunctionInfo::AddItem(FunctionID function, ItemID item) {
  auto& items = functions_[function].items;
  (items ? *items : items.emplace()).push_back(item);
}

std::optional<uint32_t> FunctionInfo::GetBound(FunctionID function, size_t index) const {
  const auto* items = GetItems(function);
  if (GetType(function) != FUNCTION_TYPE_NUMERIC || !items || index >= items->size()) return std::nullopt;
  return (*items)[index];
}

std::optional<ItemID> FunctionInfo::GetDefaultItem(FunctionID function) const {
  const Function* found = FindValue(functions_, function);
  return found ? found->defaultItem : std::nullopt;
}

void FunctionInfo::OfferDefaultItem(FunctionID function, ItemID item) {
  Function& entry = functions_[function];
  if (!entry.defaultItem) entry.defaultItem = item;
  if (!entry.current) entry.current = entry.defaultItem;
}

std::optional<ItemID> FunctionInfo::GetCurrentItem(FunctionID function) const {
  const Function* found = FindValue(functions_, function);
  return found ? found->current : std::nullopt;
}

std::optional<std::wstring> FunctionInfo::GetItemName(FunctionID function, ItemID item) const {
  const std::wstring* name = FindValue(names_, MakeFunctionItemKey(function, item));
  return name ? std::optional{*name} : std::nullopt;
}

void FunctionInfo::SetItemName(FunctionID function, ItemID item, std::wstring_view name) {
  names_[MakeFunctionItemKey(function, item)] = name;
}

bool FunctionInfo::CheckConditionList(const ConditionList& conditions, MissingOutcome missing) const {
  return std::ranges::all_of(conditions, [&](FunctionItemKey key) {
    const auto current = GetCurrentItem(FunctionOf(key));
    return current ? (*current == LOWORD(ItemOf(key))) != IsNegated(key) : missing == kMissingHolds;
  });
}

size_t FunctionInfo::EntryCount() const noexcept {
  return std::ranges::count_if(functions_, [](const auto& entry) { return entry.second.items.has_value(); });
}

void FunctionInfo::WriteEntries(BlobWriter& out) const {
  out.U16(version_);
  for (const auto& [id, function] : functions_) {
    if (!function.items) continue;
    out.Count(function.items->size());
    out.U16(LOWORD(function.flags.value_or(0)));
    out.Key(MakeFunctionItemKey(LOWORD(id), function.defaultItem.value_or(0)));
    for (const ItemID item : *function.items) out.U32(item);
  }
}

void FunctionInfo::ReadEntries(ByteReader& in, size_t count) {
  version_ = in.U16();
  for (; count > 0 && in.ok(); --count) {
    size_t itemCount = in.U16();
    const uint16_t flags = in.U16();
    const FunctionItemKey defaultKey = ReadKey(in);
    Function& function = ValueAtEnd(functions_, FunctionOf(defaultKey));
    function.flags = function.flags.value_or(flags);
    OfferDefaultItem(FunctionOf(defaultKey), ItemOf(defaultKey));
    auto& items = function.items ? *function.items : function.items.emplace();
    items.reserve(items.size() + itemCount);
    for (; itemCount > 0 && in.ok(); --itemCount) items.push_back(in.U32());
  }
}

bool AttributeInfo::IsTextAttribute(std::wstring_view name) noexcept {
  constexpr std::wstring_view kNames[] = {L"A", L"L", L"M", L"h", L"i", L"db", L"dc", L"de"};
  return std::ranges::find(kNames, name) != std::end(kNames);
}

void AttributeInfo::AddAttribute(FunctionItemKey key, std::wstring_view name, uint32_t value) {
  items_[key].push_back({std::wstring{name}, value});
}

void AttributeInfo::SetAttribute(FunctionID function, ItemID item, std::wstring_view name, uint32_t value) {
  const FunctionItemKey key = MakeFunctionItemKey(function, item);
  Attributes& attributes = items_[key];
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  if (found == attributes.end()) return AddAttribute(key, name, value);
  found->value = value;
}

std::optional<uint32_t> AttributeInfo::GetAttribute(FunctionID function, ItemID item, std::wstring_view name) const {
  const Attributes* attributes = FindItem(MakeFunctionItemKey(function, item));
  if (!attributes) return std::nullopt;
  const auto found = std::ranges::find(*attributes, name, &Attribute::name);
  return found != attributes->end() ? std::optional{found->value} : std::nullopt;
}

std::optional<std::wstring> AttributeInfo::GetAttributeText(FunctionID function, ItemID item,
                                                            std::wstring_view name) const {
  const auto value = GetAttribute(function, item, name);
  if (!value) return std::nullopt;
  return IsTextAttribute(name) ? FindText(Texts(), *value) : std::to_wstring(static_cast<int32_t>(*value));
}

void AttributeInfo::WriteEntries(BlobWriter& out) const {
  for (const auto& [key, attributes] : items_) {
    out.Count(attributes.size());
    out.Key(key);
    for (const auto& [name, value] : attributes) {
      StoredAttribute stored{.value = value};
      SetFieldText(stored.name, name);
      out.Write(stored);
    }
  }
}

void AttributeInfo::ReadEntries(ByteReader& in, size_t count) {
  for (; count > 0 && in.ok(); --count) {
    size_t attributeCount = in.U16();
    Attributes& attributes = ValueAtEnd(items_, ReadKey(in));
    attributes.reserve(attributes.size() + attributeCount);
    for (; attributeCount > 0 && in.ok(); --attributeCount) {
      const auto stored = in.Read<StoredAttribute>();
      attributes.push_back({std::wstring{FieldText(stored.name)}, stored.value});
    }
  }
}

std::optional<std::wstring> StringInfo::GetString(uint32_t language, uint32_t id) const {
  const TextMap* texts = FindValue(strings_, language);
  return texts ? FindText(*texts, id) : std::nullopt;
}

void StringInfo::WriteBody(BlobWriter& out) const {
  std::vector<uint32_t> shared;
  for (const auto& first : strings_.begin()->second) {
    const auto hasIt = [&](const auto& language) { return language.second.contains(first.first); };
    if (std::ranges::all_of(strings_, hasIt)) shared.push_back(first.first);
  }
  out.Count(shared.size());
  out.Count(strings_.size());
  for (const auto& [language, texts] : strings_) {
    out.U32(language);
    for (const uint32_t id : shared) out.IdentifiedText(id, texts.at(id));
  }
}

void StringInfo::ReadBody(ByteReader& in) {
  const size_t stringCount = in.U16();
  for (size_t count = in.U16(); count > 0 && in.ok(); --count) {
    const uint32_t language = in.U32();
    languages_.push_back(static_cast<LANGID>(language));
    ReadIdentifiedTexts(in, stringCount, strings_[language]);
  }
}
