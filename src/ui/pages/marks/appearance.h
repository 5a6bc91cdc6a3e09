// The controls for the look of a mark that stamps and tint blocks share.
#pragma once

#include <windows.h>

#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/lists.h"
#include "ui/framework/controls/slider.h"
#include "ui/framework/controls/texts.h"
#include "ui/pages/marks/mark_kind.h"

namespace UIProc {

// The preview follows the thumb.
class CMarkSlider : public CMarkCtrlTmpl<CSlider> {
 public:
  using CMarkCtrlTmpl::CMarkCtrlTmpl;

  bool StoreValue(Propagation propagation) override;
  bool OnScroll() override;
};

// The installed scalable fonts, for a text setting that holds a face name.
class CFontCombo : public CCombo {
 public:
  using CCombo::CCombo;

  void Init() override;
  void ShowValue() override;
  ItemID GetItemID() const override { return kValueItem; }
  bool IsChanged() const override;
  bool StoreValue(Propagation propagation) override;
};

// Moves its slider and the preview with each keystroke, where other numbers wait for the focus to leave.
class CAngleText : public CMarkCtrlTmpl<CNumericText> {
 public:
  using CMarkCtrlTmpl::CMarkCtrlTmpl;

  void Init() override;
  bool OnChange() override;
  bool OnNotify(UINT code) override;
};

// Lets each row begin with another line, which takes a text of several.
class CChgTopStrCheckBox : public CMarkCtrlTmpl<CCheckBox> {
 public:
  using CMarkCtrlTmpl::CMarkCtrlTmpl;

  CtrlState FilterState(CtrlState state) override;
};

}  // namespace UIProc
