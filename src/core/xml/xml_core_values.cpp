// The XML engine: the attributes, names and values of items.
#include "core/xml/xml_core.h"

namespace UICore {

// The limits of a value sit on the child that holds the value.
std::optional<uint32_t> CUICore::ReadAttribute(FunctionID function, const CCoreItemInfo* item, std::wstring_view name) {
  if (!item) return std::nullopt;
  // The type of the function, not the item, decides where a limit is looked up. For a numeric
  // function, kMaximum is read from the item's kNumber child; for a function of another type, the
  // same name is read from the item itself.
  const FunctionType type = GetFunctionType(function);
  const bool numeric = type == FUNCTION_TYPE_NUMERIC || type == FUNCTION_TYPE_NUMERIC_DECIMAL;
  if (numeric && (name == attr::kMinimum || name == attr::kMaximum)) return item->GetAttributeInt(tag::kNumber, name);
  if (type == FUNCTION_TYPE_STRING && name == attr::kTextLimit) return item->GetAttributeInt(tag::kText, name);
  return item->GetAttributeInt(name);
}

// Here kFromDefault means the default item of the function. In GetNumericValue and GetTextValue it
// means the current item as the model has it, which can be a different item.
std::optional<uint32_t> CUICore::GetFunctionAttribute(FunctionID function, std::wstring_view name, ValueSource source) {
  return ReadAttribute(function, source == kFromDefault ? GetDefaultItem(function) : GetCurrentItem(function), name);
}

std::optional<uint32_t> CUICore::GetItemAttribute(FunctionID function, ItemID item, std::wstring_view name) {
  return ReadAttribute(function, GetItem(function, item), name);
}

// Reads from the item itself, without the detour to the child with the value that ReadAttribute
// makes for limits.
std::optional<std::wstring> CUICore::GetItemAttributeString(FunctionID function, ItemID item, std::wstring_view name) {
  const CCoreItemInfo* node = GetItem(function, item);
  return node ? node->GetAttribute(name) : std::nullopt;
}

std::optional<std::wstring> CUICore::GetFunctionAttributeString(FunctionID function, std::wstring_view name) {
  const CCoreItemInfo* node = GetCurrentItem(function);
  return node ? node->GetAttribute(name) : std::nullopt;
}

// Attributes are kept as text, so the number is written out and takes the way of the string
// setter.
bool CUICore::SetItemAttribute(FunctionID function, ItemID item, std::wstring_view name, uint32_t value) {
  return SetItemAttributeString(function, item, name, SignedDecimal(value));
}

// True means that the item exists. The change is made in memory and nothing is saved here.
bool CUICore::SetItemAttributeString(FunctionID function, ItemID item, std::wstring_view name, std::wstring_view text) {
  CCoreItemInfo* node = GetItem(function, item);
  if (node) node->SetAttribute(name, text);
  return node != nullptr;
}

// The caller owns the result, which is separate from the item in the list. It is null when the
// function has no current item.
std::unique_ptr<CCoreItemInfo> CUICore::FindModelVersionOfCurrent(FunctionID function) {
  const auto item = GetCurrentItemID(function);
  return item ? FindModelItem(function, *item) : nullptr;
}

// The result only tells whether there is a current item to take the value.
bool CUICore::SetNumericValue(FunctionID function, uint32_t value) {
  CCoreItemInfo* node = GetCurrentItem(function);
  if (node) node->SetNumericValue(value);
  return node != nullptr;
}

std::optional<uint32_t> CUICore::GetNumericValue(FunctionID function, ValueSource source) {
  // Owns the model's item until the value has been read. The raw pointer below may point into it,
  // so it must not be shortened to a temporary.
  const auto original = source == kFromDefault ? FindModelVersionOfCurrent(function) : nullptr;
  const CCoreItemInfo* node = source == kFromDefault ? original.get() : GetCurrentItem(function);
  return node ? node->GetNumericValue() : std::nullopt;
}

bool CUICore::SetTextValue(FunctionID function, std::wstring_view text) {
  CCoreItemInfo* node = GetCurrentItem(function);
  if (node) node->SetTextValue(text);
  return node != nullptr;
}

// Chooses its item like GetNumericValue. The text is returned as a string of its own, so it
// outlives the model's item that is freed on return.
std::optional<std::wstring> CUICore::GetTextValue(FunctionID function, ValueSource source) {
  const auto original = source == kFromDefault ? FindModelVersionOfCurrent(function) : nullptr;
  const CCoreItemInfo* node = source == kFromDefault ? original.get() : GetCurrentItem(function);
  return node ? node->GetTextValue() : std::nullopt;
}

// The string ID is an ordinary attribute of the item; items made by name in this engine start with
// 0.
std::optional<uint32_t> CUICore::GetItemStringID(FunctionID function, ItemID item) {
  return GetItemAttribute(function, item, attr::kStringId);
}

bool CUICore::SetItemStringID(FunctionID function, ItemID item, uint32_t stringId) {
  return SetItemAttribute(function, item, attr::kStringId, stringId);
}

std::optional<std::wstring> CUICore::GetItemName(FunctionID function, ItemID item) {
  const CCoreItemInfo* node = GetItem(function, item);
  return node ? node->GetItemName() : std::nullopt;
}

bool CUICore::SetItemName(FunctionID function, ItemID item, std::wstring_view name) {
  CCoreItemInfo* node = GetItem(function, item);
  if (node) node->SetItemName(name);
  return node != nullptr;
}

// Both items are looked up first, so a missing one changes nothing. Attributes of the source are
// added or overwrite, and those that only the target has stay: a source with id=5, x=1 and a
// target with id=7, y=2 give id=7, x=1, y=2. Child nodes, which hold the values, are not copied.
bool CUICore::CopyItemAttributes(FunctionID targetFunction, ItemID targetItem, FunctionID sourceFunction,
                                 ItemID sourceItem) {
  CCoreItemInfo* target = GetItem(targetFunction, targetItem);
  const CCoreItemInfo* source = GetItem(sourceFunction, sourceItem);
  if (!target || !source) return false;
  for (const auto& attribute : source->GetAttributes()) {
    // The target must keep its ID, or it could no longer be found under it.
    if (attribute.name != attr::kId) target->SetAttribute(attribute.name, attribute.value);
  }
  return true;
}

// 0 stands for a missing item as well as for one without attributes.
size_t CUICore::GetItemAttributeCount(FunctionID function, ItemID item) {
  const CCoreItemInfo* node = GetItem(function, item);
  return node ? node->GetAttributes().size() : 0;
}

// Valid indexes run from 0 to GetItemAttributeCount - 1, and the ID is counted like any other
// attribute. The pair is a copy, so later changes to the item do not reach it.
std::optional<NamedValue> CUICore::GetItemAttributeAt(FunctionID function, ItemID item, size_t index) {
  const CCoreItemInfo* node = GetItem(function, item);
  if (!node || index >= node->GetAttributes().size()) return std::nullopt;
  const auto& attribute = node->GetAttributes()[index];
  return NamedValue{attribute.name, attribute.value};
}

}  // namespace UICore
