// The bases of the owner-drawn pictures.
#pragma once

#include <windows.h>

#include "ui/framework/controls/pictures.h"
#include "ui/framework/controls/statics.h"

namespace UIProc {

// For a picture that is the only entry of an owner-drawn list box: the entry gets the height of the control.
inline bool MeasureToClientHeight(const CComCtrl& control, MEASUREITEMSTRUCT& item) {
  RECT client{};
  GetClientRect(control.GetHWND(), &client);
  item.itemHeight = client.bottom;
  return true;
}

template <typename Control>
class CFullHeightCtrlTmpl : public Control {
 public:
  using Control::Control;

  bool WantsMeasureItem() const override { return true; }
  bool OnMeasureItem(MEASUREITEMSTRUCT& item) override { return MeasureToClientHeight(*this, item); }
};

// One bitmap of the resource module, drawn through a mask when it has one.
template <UINT kImageId, UINT kMaskId = 0>
class CPictureTmpl : public CFullHeightCtrlTmpl<CIcon> {
 public:
  using CFullHeightCtrlTmpl::CFullHeightCtrlTmpl;

  bool OnDrawItem(const DRAWITEMSTRUCT& item) override {
    if constexpr (kMaskId == 0) {
      DrawBitmapItem(item, GetResources(), kImageId);
    } else {
      DrawMaskedBitmapItem(item, GetResources(), kImageId, kMaskId);
    }
    return true;
  }
};

}  // namespace UIProc
