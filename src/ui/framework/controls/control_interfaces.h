// What a page sees of a control: the operations of every control, and those that one kind of control adds.
#pragma once

#include <windows.h>

#include "core/core_types.h"

namespace UIProc {

class CPsDlgObj;

// A page keeps, initialises and refreshes its controls in this order.
enum ControlType {
  CTRLTYPE_BUTTON = 1,
  CTRLTYPE_SPINTEXT,
  CTRLTYPE_SLIDER,
  CTRLTYPE_CHECKBOX,
  CTRLTYPE_RADIO,
  CTRLTYPE_COMBO,
  CTRLTYPE_TEXT,
  CTRLTYPE_TEXTAREA,
  CTRLTYPE_ICON,
  CTRLTYPE_STATIC,
};

enum CtrlState { CTRLSTATE_NORMAL, CTRLSTATE_HIDDEN, CTRLSTATE_GRAYED };

constexpr CtrlState EnabledIf(bool enabled) noexcept { return enabled ? CTRLSTATE_NORMAL : CTRLSTATE_GRAYED; }
// Greys a control that is normal so far, unless `enabled`.
constexpr CtrlState GrayedUnless(bool enabled, CtrlState state) noexcept {
  return state == CTRLSTATE_NORMAL ? EnabledIf(enabled) : state;
}

// Whether a refresh goes on to the controls that the model lists as depending on this one.
enum RefreshScope : bool { kWithoutDependents, kWithDependents };

class ITargetObject {
 public:
  virtual ~ITargetObject() = default;

  virtual bool IsTarget(UINT controlId) const = 0;
  virtual UINT GetID() const = 0;
};

class IComCtrl : public ITargetObject {
 public:
  virtual ControlType GetType() const = 0;
  // Called once all controls of the page exist, and when its window is destroyed.
  virtual void Init() = 0;
  virtual void OnDestroy() = 0;
  // Brings the window's value and state in line with the settings.
  virtual void Refresh(RefreshScope scope) = 0;
  virtual void ShowValue() = 0;
  // Has the last word on the state that the settings ask for.
  virtual CtrlState FilterState(CtrlState state) = 0;
  // The item that the window shows or stands for.
  virtual ItemID GetItemID() const = 0;
  // Whether the window differs from the setting.
  virtual bool IsChanged() const = 0;
  virtual bool StoreValue(Propagation propagation) = 0;
  virtual bool SetDefault() = 0;
};

class IControl {
 public:
  virtual ~IControl() = default;

  // Null while the page has no window, or when its template lacks the control.
  virtual HWND GetHWND() const = 0;
  virtual CPsDlgObj& GetPsDlgObj() const = 0;
};

// From here on, true means "handled". A click or a change that was refused counts as not handled.
class IMeasureItem {
 public:
  virtual ~IMeasureItem() = default;

  virtual bool WantsMeasureItem() const { return false; }
  virtual bool OnMeasureItem(MEASUREITEMSTRUCT& /*item*/) { return true; }
};

// Three flags that a control carries for the help system, all on unless the factory turns them off.
class IHelp {
 public:
  virtual ~IHelp() = default;

  virtual bool GetHelpFlag1() const = 0;
  virtual bool GetHelpFlag2() const = 0;
  virtual bool GetHelpFlag3() const = 0;
};

// Part of the interface of every kind that can be owner-drawn.
class IDrawItem {
 public:
  virtual ~IDrawItem() = default;

  virtual bool OnDrawItem(const DRAWITEMSTRUCT& /*item*/) { return true; }
};

class IButton : public IDrawItem {
 public:
  virtual bool OnClick() = 0;
};

class ICheckBox {
 public:
  virtual ~ICheckBox() = default;

  virtual bool OnClick() = 0;
};

class IRadio {
 public:
  virtual ~IRadio() = default;

  virtual bool OnClick() = 0;
};

class ICombo : public IDrawItem {
 public:
  virtual bool OnSelChange() = 0;
  // Any notification but a click, a change of selection or a change of text.
  virtual bool OnNotify(UINT /*code*/) { return false; }
};

class ITextArea : public IDrawItem {
 public:
  virtual bool OnSelChange() = 0;
};

class IText {
 public:
  virtual ~IText() = default;

  virtual bool OnChange() = 0;
  // As for ICombo.
  virtual bool OnNotify(UINT /*code*/) { return false; }
};

class ISlider : public IDrawItem {
 public:
  virtual bool OnScroll() = 0;
};

class ISpin : public IDrawItem {
 public:
  // The id of the up-down control; the control's own id is that of its edit box.
  virtual UINT GetSpinID() const = 0;
  virtual bool OnScroll() = 0;
};

class IIcon : public IDrawItem {};
class IStatic : public IDrawItem {};

}  // namespace UIProc
