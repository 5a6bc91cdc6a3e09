// The settings engine for calls without windows. It starts from precompiled records instead of parsing the model.
#pragma once

#include <windows.h>

#include "core/binary/model_records.h"
#include "core/ui_core.h"

namespace UICore {

// Its rules are simpler than the XML engine's: a prohibit entry binds only its pair of lower priority, and what a
// recommendation sets recommends nothing further.
class CUICore2 : public IUICore2 {
 public:
  bool LoadXML(const std::wstring& source, std::span<const FunctionID> reducedSet, bool fromText) override;
  bool LoadStringXML(const std::wstring& path) override;
  bool DumpAll(std::wstring_view driverName, bool toMessageBox) override;
  // After a failure the folder holds the old cache or none that loads.
  bool SaveBin(std::wstring_view driverName, std::wstring_view subFolder) override;
  // After a failure the engine is of no use.
  bool Initialize(HANDLE printer, std::wstring_view driverName, const std::wstring& userItemsValue,
                  EngineKind engineKind, std::wstring_view subFolder) override;

  bool GetModelInfo(IGetModelInfo& receiver) override;
  std::vector<FunctionID> GetFunctionIDList() override;
  bool HasFunction(FunctionID function) override;
  std::vector<FunctionID> GetPriority() override;
  FunctionType GetFunctionType(FunctionID function) override;
  std::optional<ItemID> GetCurrentItemID(FunctionID function) override;
  std::optional<ItemID> GetDefaultItemID(FunctionID function) override;
  bool SetCurrentItemID(FunctionID function, ItemID item, Propagation propagation = kNoPropagate,
                        ChangeOrigin origin = kByProgram) override;
  bool HasRecommend(FunctionID function, ItemID item) override;
  std::vector<ItemID> GetItemIDList(FunctionID function) override;
  bool IsItemEnabled(FunctionID function, ItemID item, MissingOutcome missing = kMissingHolds,
                     StateMode mode = kMarkAndRules) override;
  bool IsItemVisible(FunctionID function, ItemID item, MissingOutcome missing = kMissingHolds,
                     StateMode mode = kMarkAndRules) override;
  bool IsFunctionEnabled(FunctionID function, StateMode mode = kMarkAndRules) override;
  bool IsFunctionVisible(FunctionID function, StateMode mode = kMarkAndRules) override;
  bool AddItem(FunctionID function, ItemID item, std::wstring_view name, ItemOwner owner = kDriverItem,
               SaveMode save = kNoSave) override;
  bool CopyItem(FunctionID function, ItemID item, ItemID source, std::wstring_view name, ItemOwner owner = kDriverItem,
                SaveMode save = kNoSave) override;
  bool InsertItem(FunctionID function, ItemID item, std::wstring_view name, ItemID position,
                  ItemOwner owner = kDriverItem, SaveMode save = kNoSave) override;
  std::optional<uint32_t> GetFunctionAttribute(FunctionID function, std::wstring_view name,
                                               ValueSource source = kFromCurrent) override;
  std::optional<uint32_t> GetItemAttribute(FunctionID function, ItemID item, std::wstring_view name) override;
  std::optional<std::wstring> GetItemAttributeString(FunctionID function, ItemID item, std::wstring_view name) override;
  std::optional<std::wstring> GetFunctionAttributeString(FunctionID function, std::wstring_view name) override;
  bool SetItemAttribute(FunctionID function, ItemID item, std::wstring_view name, uint32_t value) override;
  bool SetItemAttributeString(FunctionID function, ItemID item, std::wstring_view name,
                              std::wstring_view text) override;
  bool SetNumericValue(FunctionID function, uint32_t value) override;
  std::optional<uint32_t> GetNumericValue(FunctionID function, ValueSource source = kFromCurrent) override;
  bool SetTextValue(FunctionID function, std::wstring_view text) override;
  std::optional<std::wstring> GetTextValue(FunctionID function, ValueSource source = kFromCurrent) override;
  std::optional<uint32_t> GetItemStringID(FunctionID function, ItemID item) override;
  bool SetItemStringID(FunctionID function, ItemID item, uint32_t stringId) override;
  std::optional<std::wstring> GetItemName(FunctionID function, ItemID item) override;
  bool SetItemName(FunctionID function, ItemID item, std::wstring_view name) override;
  bool CopyItemAttributes(FunctionID targetFunction, ItemID targetItem, FunctionID sourceFunction,
                          ItemID sourceItem) override;
  size_t GetItemAttributeCount(FunctionID function, ItemID item) override;
  std::optional<NamedValue> GetItemAttributeAt(FunctionID function, ItemID item, size_t index) override;
  bool SetStringResource(IUIResource* resource) override;
  std::optional<std::wstring> GetString(uint32_t stringId, LANGID language) override;
  std::vector<LANGID> GetLangIDList() override;
  bool UpdateStamp(StampRecord& record, bool tint) override;

  // `value` is an item, a number or a text id. kByUser applies the rules even to a value that is current already.
  bool SetItem(FunctionID function, ItemID value, Propagation propagation, ChangeOrigin origin, ProhibitCheck check);
  // Whether the item may be selected.
  bool CheckProhibit(FunctionID function, ItemID item);
  bool ApplyRecommend(FunctionID function, ItemID item);

 private:
  FunctionInfo& Functions() noexcept { return records_.Functions(); }
  AttributeInfo& Attributes() noexcept { return records_.Attributes(); }

  std::optional<ItemID> AcceptableValue(FunctionID function, ItemID value);
  bool Holds(FunctionItemKey condition);
  void ApplySetting(FunctionItemKey setting);
  bool IsRuledOut(const HideInfo& rules, FunctionID function, ItemID item, MissingOutcome missing, StateMode mode);
  bool IsItemMarked(FunctionID function, ItemID item, std::wstring_view mark, StateMode mode);
  bool IsFunctionMarked(FunctionID function, uint32_t flag, StateMode mode);

  ModelRecords records_;
  IUIResource* resource_ = nullptr;
};

}  // namespace UICore
