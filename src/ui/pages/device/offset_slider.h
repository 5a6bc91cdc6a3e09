// The sliders that move the print on the sheet.
#pragma once

#include <windows.h>

#include "base/text.h"
#include "ui/framework/controls/slider.h"
#include "ui/framework/ps_dlg_obj.h"

namespace UIProc {

// A position is a tenth of the unit in which the label shows it.
template <UINT kLabelId>
class COffsetSliderTmpl : public CSlider {
 public:
  using CSlider::CSlider;

  void ShowValue() override {
    CSlider::ShowValue();
    UpdateOffsetLabel();
  }

  bool StoreValue(Propagation propagation) override {
    UpdateOffsetLabel();
    return CSlider::StoreValue(propagation);
  }

 private:
  void UpdateOffsetLabel() const {
    SetDlgItemTextW(page_.GetHWND(), kLabelId, FormatFixed(GetPos() / 10.0, 1).c_str());
  }
};

}  // namespace UIProc
