// The interface through which everything reads and changes settings, whichever engine holds them.
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/core_types.h"
#include "core/dictionary.h"
#include "core/model_names.h"
#include "core/named_value.h"

class IUIResource;
struct StampRecord;

namespace UICore {

class IGetModelInfo;

// An absent function or item, or a refused selection, gives false or nothing and changes nothing. Numbers are 32 bits
// wide; cast those that may be negative. An engine serves one thread at a time.
class IUICore {
 public:
  virtual ~IUICore() = default;

  // Hands the model information to the receiver and gives the receiver's answer.
  virtual bool GetModelInfo(IGetModelInfo& receiver) = 0;

  // In ascending order.
  virtual std::vector<FunctionID> GetFunctionIDList() = 0;
  // Whether GetFunctionIDList names it.
  virtual bool HasFunction(FunctionID function) = 0;
  // The functions in the order in which they win conflicts.
  virtual std::vector<FunctionID> GetPriority() = 0;
  // FUNCTION_TYPE_SELECT for a function that the model lacks.
  virtual FunctionType GetFunctionType(FunctionID function) = 0;

  virtual std::optional<ItemID> GetCurrentItemID(FunctionID function) = 0;
  virtual std::optional<ItemID> GetDefaultItemID(FunctionID function) = 0;
  // Selects the item unless a prohibit rule refuses it.
  virtual bool SetCurrentItemID(FunctionID function, ItemID item, Propagation propagation = kNoPropagate,
                                ChangeOrigin origin = kByProgram) = 0;
  virtual bool HasRecommend(FunctionID function, ItemID item) = 0;
  // In list order; empty for an absent function.
  virtual std::vector<ItemID> GetItemIDList(FunctionID function) = 0;

  // An absent item is neither enabled nor visible for the XML engine, and both for the binary one.
  virtual bool IsItemEnabled(FunctionID function, ItemID item, MissingOutcome missing = kMissingHolds,
                             StateMode mode = kMarkAndRules) = 0;
  virtual bool IsItemVisible(FunctionID function, ItemID item, MissingOutcome missing = kMissingHolds,
                             StateMode mode = kMarkAndRules) = 0;
  virtual bool IsFunctionEnabled(FunctionID function, StateMode mode = kMarkAndRules) = 0;
  virtual bool IsFunctionVisible(FunctionID function, StateMode mode = kMarkAndRules) = 0;
  bool IsFunctionEnabledByRule(FunctionID function) { return IsFunctionEnabled(function, kRulesOnly); }

  // New items with a literal name: at the end, as a copy of `source`, or in front of `position`.
  virtual bool AddItem(FunctionID function, ItemID item, std::wstring_view name, ItemOwner owner = kDriverItem,
                       SaveMode save = kNoSave) = 0;
  virtual bool CopyItem(FunctionID function, ItemID item, ItemID source, std::wstring_view name,
                        ItemOwner owner = kDriverItem, SaveMode save = kNoSave) = 0;
  virtual bool InsertItem(FunctionID function, ItemID item, std::wstring_view name, ItemID position,
                          ItemOwner owner = kDriverItem, SaveMode save = kNoSave) = 0;

  // A "function attribute" is one of the function's current (or default) item. For a numeric function attr::kMinimum
  // and attr::kMaximum give its range.
  virtual std::optional<uint32_t> GetFunctionAttribute(FunctionID function, std::wstring_view name,
                                                       ValueSource source = kFromCurrent) = 0;
  virtual std::optional<uint32_t> GetItemAttribute(FunctionID function, ItemID item, std::wstring_view name) = 0;
  virtual std::optional<std::wstring> GetItemAttributeString(FunctionID function, ItemID item,
                                                             std::wstring_view name) = 0;
  virtual std::optional<std::wstring> GetFunctionAttributeString(FunctionID function, std::wstring_view name) = 0;
  virtual bool SetItemAttribute(FunctionID function, ItemID item, std::wstring_view name, uint32_t value) = 0;
  virtual bool SetItemAttributeString(FunctionID function, ItemID item, std::wstring_view name,
                                      std::wstring_view text) = 0;

  // The values of numeric and string functions. Setting one runs no rule.
  virtual bool SetNumericValue(FunctionID function, uint32_t value) = 0;
  virtual std::optional<uint32_t> GetNumericValue(FunctionID function, ValueSource source = kFromCurrent) = 0;
  virtual bool SetTextValue(FunctionID function, std::wstring_view text) = 0;
  virtual std::optional<std::wstring> GetTextValue(FunctionID function, ValueSource source = kFromCurrent) = 0;

  // An item is shown by the string with this id, or by its literal name.
  virtual std::optional<uint32_t> GetItemStringID(FunctionID function, ItemID item) = 0;
  virtual bool SetItemStringID(FunctionID function, ItemID item, uint32_t stringId) = 0;
  virtual std::optional<std::wstring> GetItemName(FunctionID function, ItemID item) = 0;
  virtual bool SetItemName(FunctionID function, ItemID item, std::wstring_view name) = 0;

  // Every attribute but attr::kId.
  virtual bool CopyItemAttributes(FunctionID targetFunction, ItemID targetItem, FunctionID sourceFunction,
                                  ItemID sourceItem) = 0;
  virtual size_t GetItemAttributeCount(FunctionID function, ItemID item) = 0;
  virtual std::optional<NamedValue> GetItemAttributeAt(FunctionID function, ItemID item, size_t index) = 0;

  // Where texts that rules give by id come from. Not owned; null is refused.
  virtual bool SetStringResource(IUIResource* resource) = 0;
  // Only the binary engine holds strings of its own.
  virtual std::optional<std::wstring> GetString(uint32_t stringId, LANGID language) = 0;
  virtual std::vector<LANGID> GetLangIDList() = 0;

  // XML engine: has the stamp bridge fill the record from the settings; false without a bridge. Binary engine: true,
  // and the record is left alone.
  virtual bool UpdateStamp(StampRecord& record, bool tint) = 0;

  // Shorthands.
  bool IsOn(FunctionID function) { return GetCurrentItemID(function) == kOn; }
  std::optional<ItemID> GetItemID(FunctionID function, ValueSource source) {
    return source == kFromDefault ? GetDefaultItemID(function) : GetCurrentItemID(function);
  }
};

// What the binary engine adds: building, storing and loading its records. An empty sub-folder means none.
class IUICore2 : public IUICore {
 public:
  // `source` is the path of a model description, or with `fromText` the XML itself.
  virtual bool LoadXML(const std::wstring& source, std::span<const FunctionID> reducedSet, bool fromText) = 0;
  virtual bool LoadStringXML(const std::wstring& path) = 0;
  virtual bool DumpAll(std::wstring_view driverName, bool toMessageBox) = 0;
  virtual bool SaveBin(std::wstring_view driverName, std::wstring_view subFolder) = 0;
  // Loads the cache files, then the user items from the printer's data value of that name.
  virtual bool Initialize(HANDLE printer, std::wstring_view driverName, const std::wstring& userItemsValue,
                          EngineKind engineKind, std::wstring_view subFolder) = 0;
};

}  // namespace UICore
