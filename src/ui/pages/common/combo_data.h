// Bindings for lists whose items are not all named by the model's strings, and the combo that takes one.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "ui/framework/controls/lists.h"
#include "ui/framework/controls/ui_data.h"

namespace UIProc {

class CUIPageResource;

// A combo with a binding of the given class.
template <typename Data>
class CDataComboTmpl : public CCombo {
 public:
  CDataComboTmpl(CPsDlgObj& page, UINT id) : CCombo{page, id, std::make_unique<Data>(page, id)} {}

  Data& GetData() const { return static_cast<Data&>(GetUIData()); }
};

// An item without a string is one that the user has named.
class CUINameRegistData : public CUIData {
 public:
  using CUIData::CUIData;

  std::wstring GetItemText(const Item& item) const override;
};

// A tray's name is followed by what the printer has reported to be in it.
class CUIDataForPaperSource : public CUINameRegistData {
 public:
  using CUINameRegistData::CUINameRegistData;

  std::wstring GetItemText(const Item& item) const override;
  // Appends a text such as " (A4 Plain)". False when the printer has reported nothing.
  static bool AppendTrayInfo(const Item& item, CUIPageResource& strings, std::wstring& text);
};

// A registered mark goes by its name, even where it has kept the string of the mark that it was made from.
class CUINameRegistDataForStamp : public CUIData {
 public:
  using CUIData::CUIData;

  std::wstring GetItemText(const Item& item) const override;
};

// Choosing a tint block that is printed in colour switches the job to colour.
class CUINameRegistDataForTintSet : public CUINameRegistDataForStamp {
 public:
  using CUINameRegistDataForStamp::CUINameRegistDataForStamp;

  bool SetItem(Item& item, Propagation propagation) override;
  bool SetItemByID(ItemID item, Propagation propagation) override;

 private:
  bool FollowWithColor(Propagation propagation) const;
};

}  // namespace UIProc
