// The binary engine's cache files, and its answers about functions, items and attributes.

#include "core/binary/binary_core.h"

#include <algorithm>

#include "base/text.h"
#include "core/binary/data_file.h"
#include "core/xml/xml_handler.h"
#include "storage/printer_data.h"

namespace UICore {

bool CUICore2::LoadXML(const std::wstring& source, std::span<const FunctionID> reducedSet, bool fromText) {
  CXmlHandlerBase document;
  if (fromText) return document.LoadText(source) && records_.ReadUserItems(document.Root());
  return document.Load(source) && records_.ReadDescription(document.Root(), reducedSet);
}

bool CUICore2::LoadStringXML(const std::wstring& path) {
  CXmlHandlerBase document;
  return document.Load(path) && records_.ReadStrings(document.Root());
}

bool CUICore2::DumpAll(std::wstring_view driverName, bool toMessageBox) {
  for (const ICFXClassInfo* record : records_.InUse()) record->Dump(driverName, toMessageBox);
  return true;
}

bool CUICore2::SaveBin(std::wstring_view driverName, std::wstring_view subFolder) {
  // No engine starts without the model information, so its file goes first and comes back last.
  const CDataFile files{driverName, subFolder};
  return files.DeleteData(records_.model.GetKey()) &&
         std::ranges::all_of(records_.All(), [&](const ICFXClassInfo* record) {
           const auto blob = record->Save();
           return blob &&
                  (blob->empty() ? files.DeleteData(record->GetKey()) : files.OutputData(record->GetKey(), *blob));
         });
}

bool CUICore2::Initialize(HANDLE printer, std::wstring_view driverName, const std::wstring& userItemsValue,
                          EngineKind engineKind, std::wstring_view subFolder) {
  records_ = {.engineKind = engineKind};
  const CDataFile files{driverName, subFolder};
  for (ICFXClassInfo* record : records_.InUse()) {
    const Bytes blob = files.GetData(record->GetKey());
    if (blob.empty() ? record->IsRequired() : !record->Load(blob)) return false;
  }
  Bytes userItems;
  if (printer && !userItemsValue.empty()) ReadPrinterData(printer, userItemsValue.c_str(), userItems);
  if (const std::string_view text = FieldText(CharsOf(userItems)); !text.empty()) LoadXML(Utf8ToWide(text), {}, true);
  return true;
}

bool CUICore2::GetModelInfo(IGetModelInfo& receiver) { return receiver.SetModelInfoRecord(records_.model.fields); }

std::vector<FunctionID> CUICore2::GetFunctionIDList() { return Functions().GetFunctions(); }

bool CUICore2::HasFunction(FunctionID function) { return GetDefaultItemID(function).has_value(); }

std::vector<FunctionID> CUICore2::GetPriority() { return records_.priority.GetList(); }

FunctionType CUICore2::GetFunctionType(FunctionID function) { return Functions().GetType(function); }

std::optional<ItemID> CUICore2::GetCurrentItemID(FunctionID function) { return Functions().GetCurrentItem(function); }

std::optional<ItemID> CUICore2::GetDefaultItemID(FunctionID function) { return Functions().GetDefaultItem(function); }

std::vector<ItemID> CUICore2::GetItemIDList(FunctionID function) {
  const auto* items = Functions().GetItems(function);
  return items ? *items : std::vector<ItemID>{};
}

bool CUICore2::AddItem(FunctionID function, ItemID item, std::wstring_view name, ItemOwner, SaveMode) {
  if (Functions().HasItem(function, item)) return true;
  Functions().AddItem(function, item);
  return SetItemName(function, item, name);
}

bool CUICore2::CopyItem(FunctionID function, ItemID item, ItemID, std::wstring_view name, ItemOwner owner,
                        SaveMode save) {
  return AddItem(function, item, name, owner, save);
}

bool CUICore2::InsertItem(FunctionID function, ItemID item, std::wstring_view name, ItemID, ItemOwner owner,
                          SaveMode save) {
  return AddItem(function, item, name, owner, save);
}

std::optional<uint32_t> CUICore2::GetFunctionAttribute(FunctionID function, std::wstring_view name,
                                                       ValueSource source) {
  const FunctionType type = GetFunctionType(function);
  if (type == FUNCTION_TYPE_NUMERIC && name == attr::kMinimum) return Functions().GetMinimum(function);
  if (type == FUNCTION_TYPE_NUMERIC && name == attr::kMaximum) return Functions().GetMaximum(function);
  // The current "item" of these two is their value; their one real item is 0.
  const auto item = type == FUNCTION_TYPE_NUMERIC || type == FUNCTION_TYPE_STRING ? 0 : GetItemID(function, source);
  return item ? GetItemAttribute(function, *item, name) : std::nullopt;
}

std::optional<uint32_t> CUICore2::GetItemAttribute(FunctionID function, ItemID item, std::wstring_view name) {
  return Attributes().GetAttribute(function, item, name);
}

std::optional<std::wstring> CUICore2::GetItemAttributeString(FunctionID function, ItemID item, std::wstring_view name) {
  return Attributes().GetAttributeText(function, item, name);
}

std::optional<std::wstring> CUICore2::GetFunctionAttributeString(FunctionID function, std::wstring_view name) {
  const auto item = GetCurrentItemID(function);
  return item ? GetItemAttributeString(function, *item, name) : std::nullopt;
}

bool CUICore2::SetItemAttribute(FunctionID function, ItemID item, std::wstring_view name, uint32_t value) {
  Attributes().SetAttribute(function, item, name, value);
  return true;
}

bool CUICore2::SetItemAttributeString(FunctionID function, ItemID item, std::wstring_view name,
                                      std::wstring_view text) {
  const bool isText = AttributeInfo::IsTextAttribute(name);
  return SetItemAttribute(function, item, name,
                          isText ? Attributes().AddAttributeText(text) : ParseUnsigned(std::wstring{text}));
}

bool CUICore2::SetNumericValue(FunctionID function, uint32_t value) {
  return SetItem(function, value, kNoPropagate, kByProgram, kNoProhibitCheck);
}

std::optional<uint32_t> CUICore2::GetNumericValue(FunctionID function, ValueSource source) {
  return GetItemID(function, source);
}

bool CUICore2::SetTextValue(FunctionID function, std::wstring_view text) {
  const uint32_t id = text.empty() ? 0 : function + TEXT_ITEM_OFFSET;
  if (id != 0) Functions().SetText(id, text);
  return SetNumericValue(function, id);
}

std::optional<std::wstring> CUICore2::GetTextValue(FunctionID function, ValueSource source) {
  const auto id = GetItemID(function, source);
  if (!id) return std::nullopt;
  return *id == 0 ? L"" : FindText(Functions().Texts(), *id);
}

std::optional<uint32_t> CUICore2::GetItemStringID(FunctionID function, ItemID item) {
  return GetItemAttribute(function, item, attr::kStringId);
}

bool CUICore2::SetItemStringID(FunctionID function, ItemID item, uint32_t stringId) {
  return SetItemAttribute(function, item, attr::kStringId, stringId);
}

std::optional<std::wstring> CUICore2::GetItemName(FunctionID function, ItemID item) {
  return Functions().GetItemName(function, item);
}

bool CUICore2::SetItemName(FunctionID function, ItemID item, std::wstring_view name) {
  Functions().SetItemName(function, item, name);
  return true;
}

bool CUICore2::CopyItemAttributes(FunctionID targetFunction, ItemID targetItem, FunctionID sourceFunction,
                                  ItemID sourceItem) {
  const auto* source = Attributes().FindItem(MakeFunctionItemKey(sourceFunction, sourceItem));
  if (!source) return false;
  for (const auto& [name, value] : *source) {
    if (name != attr::kId) SetItemAttribute(targetFunction, targetItem, name, value);
  }
  return true;
}

size_t CUICore2::GetItemAttributeCount(FunctionID function, ItemID item) {
  const auto* attributes = Attributes().FindItem(MakeFunctionItemKey(function, item));
  return attributes ? attributes->size() : 0;
}

std::optional<NamedValue> CUICore2::GetItemAttributeAt(FunctionID function, ItemID item, size_t index) {
  constexpr size_t kMaxText = 511;
  if (index >= GetItemAttributeCount(function, item)) return std::nullopt;
  const std::wstring& name = (*Attributes().FindItem(MakeFunctionItemKey(function, item)))[index].name;
  return NamedValue{name, GetItemAttributeString(function, item, name).value_or(std::wstring{}).substr(0, kMaxText)};
}

bool CUICore2::SetStringResource(IUIResource* resource) {
  if (resource) resource_ = resource;
  return resource != nullptr;
}

std::optional<std::wstring> CUICore2::GetString(uint32_t stringId, LANGID language) {
  return records_.strings.GetString(language, stringId);
}

std::vector<LANGID> CUICore2::GetLangIDList() { return records_.strings.GetLanguages(); }

bool CUICore2::UpdateStamp(StampRecord&, bool) { return true; }

}  // namespace UICore
