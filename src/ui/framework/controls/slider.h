// A track bar: over the visible items of a list function, or over the range of a number.
#pragma once

#include <vector>

#include "ui/framework/controls/control.h"

namespace UIProc {

class CNumericText;

class CSlider : public CComCtrl, public ISlider {
 public:
  using CComCtrl::CComCtrl;

  ControlType GetType() const final { return CTRLTYPE_SLIDER; }
  void ShowValue() override;
  ItemID GetItemID() const override;
  // A number is only written into its item: no rule sees it.
  bool StoreValue(Propagation propagation) override;
  bool SetDefault() override;
  bool OnScroll() override;

  int GetPos() const;
  void SetPos(int position) const;

 private:
  friend class CNumericText;

  bool IsList() const { return GetUIData().GetFunctionType() == FUNCTION_TYPE_SELECT; }
  void ShowList();
  void ShowNumber();
  void ShowScale(const UICore::CCoreItemInfo& steps, int minimum, int maximum, int position);
  void SnapToStep() const;

  CNumericText* linkedText_ = nullptr;
  std::vector<ItemID> items_;  // By position.
  bool scrolling_ = false;
};

}  // namespace UIProc
