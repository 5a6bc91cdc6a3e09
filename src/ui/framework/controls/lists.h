// Drop-down lists and list boxes, whose entries are the items of a function.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/framework/controls/control.h"

namespace UIProc {

// What the two kinds have in common. An index is -1 for "none".
class CItemList : public CComCtrl {
 public:
  using CComCtrl::CComCtrl;

  // The item of the selected entry; 0 when there is none.
  ItemID GetItemID() const override { return GetEntryItem(GetCurSel()).value_or(0); }
  bool IsChanged() const override;
  bool StoreValue(Propagation propagation) override;

  // Adds an entry for an item, which also becomes its item data, and gives its index.
  int AddEntry(const std::wstring& text, ItemID item);
  std::optional<ItemID> GetEntryItem(int index) const;
  int FindEntry(ItemID item) const;
  // Empties the window and forgets the entries' items.
  void ClearList();

  // The window alone. AddString is for lists whose entries stand for no item.
  virtual void ResetContent();
  int AddString(const std::wstring& text) const;
  int GetCount() const;
  int GetCurSel() const;
  void SetCurSel(int index) const;
  std::wstring GetLBText(int index) const;
  LONG_PTR GetItemData(int index) const;
  void SetItemData(int index, LONG_PTR data) const;

 protected:
  struct Entry {
    ItemID item;
    std::wstring text;

    bool operator==(const Entry&) const = default;
  };

  // Whether an item gets an entry (when it is visible), and with what text (that of the binding).
  virtual bool IsListed(ItemID item) const;
  virtual std::wstring GetEntryText(const UICore::CCoreItemInfo& item) const;
  std::vector<Entry> CollectEntries() const;
  // Whether the window holds these entries already.
  bool Shows(const std::vector<Entry>& entries) const;
  void AddEntries(const std::vector<Entry>& entries);
  int FindCurrentEntry() const;

 private:
  UINT Message(UINT combo, UINT listBox) const { return GetType() == CTRLTYPE_COMBO ? combo : listBox; }

  std::vector<Entry> entries_;
};

class CCombo : public CItemList, public ICombo {
 public:
  using CItemList::CItemList;

  ControlType GetType() const final { return CTRLTYPE_COMBO; }
  // Selects the first entry when the current item has none.
  void ShowValue() override;
  bool OnSelChange() override { return Commit(); }

  // Makes the open list as wide as its widest entry.
  void AdjustDroppedWidth() const;
};

// A list box. For a multi-select function each entry switches an on/off function of its own.
class CTextArea : public CItemList, public ITextArea {
 public:
  using CItemList::CItemList;

  ControlType GetType() const final { return CTRLTYPE_TEXTAREA; }
  // ClearList, FillList, SelectCurrent.
  void ShowValue() override;
  bool IsChanged() const override;
  bool StoreValue(Propagation propagation) override;
  bool SetDefault() override;
  // The list itself is not refreshed, so that it is not rebuilt under the user's cursor.
  bool OnSelChange() override { return Commit(kRefreshAll, {GetID()}); }

  virtual void FillList();
  virtual void SelectCurrent();

  // For a list with multiple selection.
  bool GetSel(int index) const;
  void SetSel(int index, bool selected) const;

 private:
  bool IsMultiSelect() const { return GetUIData().GetFunctionType() == FUNCTION_TYPE_MULTI_SELECT; }
  std::vector<ItemID> GetItemsThatAreOn() const;
  void StoreEntries(Propagation propagation);
};

}  // namespace UIProc
