// Push buttons, check boxes and radio buttons.
#pragma once

#include "ui/framework/controls/control.h"

namespace UIProc {

class CButton : public CComCtrl, public IButton {
 public:
  using CComCtrl::CComCtrl;

  ControlType GetType() const final { return CTRLTYPE_BUTTON; }
  // Refreshes the page. A derived button ends its own work with this.
  bool OnClick() override;

 protected:
  // For a button that its own click is about to grey, which would leave the keyboard without a target.
  void PassFocusToOK() const;
};

// Bound to an on/off function.
class CCheckBox : public CComCtrl, public ICheckBox {
 public:
  using CComCtrl::CComCtrl;

  ControlType GetType() const final { return CTRLTYPE_CHECKBOX; }
  void ShowValue() override;
  ItemID GetItemID() const override { return OnOrOff(IsButtonChecked()); }
  bool StoreValue(Propagation propagation) override;
  bool OnClick() override { return Commit(); }
};

// Stands for one item of its function.
class CRadio : public CComCtrl, public IRadio {
 public:
  using CComCtrl::CComCtrl;

  ControlType GetType() const final { return CTRLTYPE_RADIO; }
  void ShowValue() override { CheckButton(IsCurrent()); }
  bool IsChanged() const override;
  bool StoreValue(Propagation propagation) override;
  bool OnClick() override { return IsButtonChecked() && Commit(); }

  // Whether its item is the function's current one.
  bool IsCurrent() const;

 protected:
  CtrlState GetRuleState() const override;
  void ShowOldValue(Exclusions exclusions) override;
};

}  // namespace UIProc
