// The settings engine that works on the model description itself. Beyond IUICore it hands out its item nodes, tells why
// a selection was refused, saves and restores whole selections, and keeps the user's own items.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_trap.h"
#include "core/ui_core.h"
#include "core/xml/core_function.h"
#include "core/xml/nodes.h"
#include "core/xml/rules.h"

class IFile;

namespace UICore {

class CModelInfo;
class ICoreStamp;
class IFilePath;

// For SaveUserItems.
inline constexpr FunctionID kAllFunctions = 0xFFFFFFFF;

// What GetCurrentItems takes.
enum class ItemScope {
  kAll = 0,
  kAvailable = 1,  // neither hidden nor disabled, unless the function is always included
  kChanged = 2,    // of those, what is not at its default
};

// Nodes stay the engine's, and an item's is valid until the item is deleted or replaced. Any node argument may be null,
// which gives false.
class CUICore : public CErrorTrap, public IUICore {
 public:
  CUICore();
  ~CUICore() override;

  // Once. The locator and the files must outlive the engine. With a filter, only the functions that it lists are read.
  bool Init(const IFilePath& locator, IFile* userItemsFile = nullptr, IFile* itemListsFile = nullptr,
            const std::vector<FunctionID>* filter = nullptr);

  void SetStampBridge(ICoreStamp* bridge) noexcept { stampBridge_ = bridge; }
  // Kept for the dialogs; the engine does not look at it.
  bool ModifiedFlag() const noexcept { return modified_; }
  void SetModifiedFlag(bool modified) noexcept { modified_ = modified; }

  // Nodes.
  CCoreFunction* GetFunction(FunctionID function) const noexcept;
  CCoreItemInfo* GetCurrentItem(FunctionID function) const;
  CCoreItemInfo* GetDefaultItem(FunctionID function) const;
  CCoreItemInfo* GetItem(FunctionID function, ItemID item) const;
  std::vector<CCoreItemInfo*> GetItemList(FunctionID function) const;
  // A new node for the item as the model file holds it, or null.
  std::unique_ptr<CCoreItemInfo> FindModelItem(FunctionID function, ItemID item) const;
  // Read on first use; null when the model has none.
  CCoreBaseInfo* GetModelInfoNode();
  // An empty filter lists every function.
  std::map<FunctionID, CCoreItemInfo*> GetCurrentItems(std::span<const FunctionID> filter, ItemScope scope);
  virtual bool IsAlwaysIncluded(const CCoreFunction& function);
  virtual bool IsDefaultSelected(FunctionID function);

  // Selection. When a prohibit entry refuses it, `message` gets the entry's message node.
  bool SetItem(FunctionID function, CCoreItemInfo* item, Propagation propagation = kNoPropagate,
               ChangeOrigin origin = kByProgram, ProhibitCheck check = kCheckProhibit,
               const CCoreBaseInfo** message = nullptr);
  bool SetItemByID(FunctionID function, ItemID item, Propagation propagation = kNoPropagate,
                   ChangeOrigin origin = kByProgram, ProhibitCheck check = kCheckProhibit,
                   const CCoreBaseInfo** message = nullptr);
  bool SetDefaultItem(FunctionID function);

  // Rules.
  static bool HasRecommendNode(const CCoreBaseInfo* item) noexcept;
  void ApplyRecommend(const CCoreBaseInfo& item);
  // The children of the item's first recommendation by tag, without those marked hidden or disabled.
  std::optional<std::vector<CCoreBaseInfo*>> GetRecommendItems(FunctionID function, ItemID item) const;
  bool CheckCondition(const CCoreBaseInfo* condition);
  bool IsItemNodeVisible(const CCoreBaseInfo* item, MissingOutcome missing = kMissingHolds,
                         StateMode mode = kMarkAndRules);
  bool IsItemNodeEnabled(const CCoreBaseInfo* item, MissingOutcome missing = kMissingHolds,
                         StateMode mode = kMarkAndRules);

  // Item lists. A node is taken only on success, and the result does not tell whether the save worked.
  bool AddItemNode(FunctionID function, std::unique_ptr<CCoreItemInfo>&& item, ItemOwner owner = kDriverItem,
                   SaveMode save = kNoSave);
  bool InsertItemNode(FunctionID function, ItemID position, std::unique_ptr<CCoreItemInfo>&& item,
                      ItemOwner owner = kDriverItem, SaveMode save = kNoSave);
  // Only added items can be deleted. The default item follows a current one; without any, the result is false.
  bool DeleteItemNode(FunctionID function, const CCoreItemInfo* item, SaveMode save = kNoSave);
  bool DeleteItem(FunctionID function, ItemID item, SaveMode save = kNoSave);
  bool MoveItem(FunctionID function, const CCoreItemInfo* item, int offset);
  bool CopyItemList(FunctionID source, FunctionID target);

  // Makes a favourite: gives the item a recommendation of the current items of `settings`. As a kUserItem it is then
  // added to the function and saved. False, which a kDriverItem always gives, leaves the node with the caller.
  bool AddItemFromCurrentSettings(FunctionID function, std::span<const FunctionID> settings,
                                  std::unique_ptr<CCoreItemInfo>& item, ItemOwner owner);
  bool SaveUserItems(FunctionID function);
  bool SaveItemList(FunctionID function);
  // Read the user's documents afresh, and bring a function's user items in line with them, so that a change keeps what
  // other sheets and processes stored meanwhile: CStoredItemsEdit does both under the store's lock. A reload that fails
  // changes nothing. A refresh makes the nodes of the function's user items new; one of a function whose items were
  // never read does nothing, as they are read from the documents when first needed.
  bool ReloadUserDocuments();
  bool RefreshUserItems(FunctionID function);

  // Whole selections, values included, under a number of the caller's choice. Restoring runs no rule.
  std::unique_ptr<CCoreDevmode> CreateDevmode(bool deep) const;
  void SaveDevmode(uint32_t slot);
  bool RestoreDevmode(uint32_t slot);
  bool DeleteDevmode(uint32_t slot);

  // IUICore.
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

 protected:
  virtual std::unique_ptr<CModelInfo> CreateModelInfo();
  virtual bool Initialize(IFile* userItemsFile, IFile* itemListsFile, const std::vector<FunctionID>* filter);
  // What CreateModelInfo made; null before Init.
  CModelInfo* GetDocuments() const noexcept { return documents_.get(); }

 private:
  CCoreProhibit& Rules();
  bool IsAllowed(const CCoreBaseInfo* node, std::wstring_view mark, std::wstring_view rule, MissingOutcome missing,
                 StateMode mode);
  void ApplySetting(CCoreFunction& function, const CCoreBaseInfo& setting);
  std::wstring RecommendedText(const CCoreBaseInfo& text) const;
  std::optional<uint32_t> ReadAttribute(FunctionID function, const CCoreItemInfo* item, std::wstring_view name);
  std::unique_ptr<CCoreItemInfo> FindModelVersionOfCurrent(FunctionID function);
  template <typename Change>
  auto ChangeItems(CCoreFunction& function, Change change);
  // The rules' baseline: the current item of every function, as CreateDevmode(false) would give it.
  void MakeBaseline();
  void DropBaseline() noexcept;
  void RecordSettings(std::span<const FunctionID> settings, CCoreBaseInfo& recommendation);
  bool WriteUserItems(CCoreFunction& function);

  const IFilePath* locator_ = nullptr;
  std::unique_ptr<CModelInfo> documents_;
  FunctionMap functions_;
  CCorePriority priority_;
  CCoreProhibit rules_{priority_};
  std::unique_ptr<CCoreDevmode> baseline_;
  std::unique_ptr<CCoreBaseInfo> modelInfoNode_;
  std::map<uint32_t, std::unique_ptr<CCoreDevmode>> savedSelections_;
  ICoreStamp* stampBridge_ = nullptr;
  IUIResource* strings_ = nullptr;
  bool modified_ = false;
};

}  // namespace UICore
