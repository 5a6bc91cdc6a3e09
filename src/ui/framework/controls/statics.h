// Pictures and labels.
#pragma once

#include "base/handles.h"
#include "ui/framework/controls/control.h"

namespace UIProc {

// Keeps the state of its template until something refreshes it.
class CIcon : public CComCtrl, public IIcon {
 public:
  using CComCtrl::CComCtrl;

  ControlType GetType() const final { return CTRLTYPE_ICON; }
  void Init() override {}

 protected:
  // Shows an icon of the model's resource module. A missing one changes nothing.
  void SetIcon(UINT iconId);

 private:
  // The window shows this one and does not destroy it.
  UniqueIcon icon_;
};

// These two show the picture that the item of FID_PICTURE_LIST with the control's id names.
class CComIcon : public CIcon {
 public:
  using CIcon::CIcon;

  void Init() override;
};

class CComBitmap : public CIcon {
 public:
  using CIcon::CIcon;

  bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
};

// Keeps the state of its template until something refreshes it.
class CStatic : public CComCtrl, public IStatic {
 public:
  using CComCtrl::CComCtrl;

  ControlType GetType() const final { return CTRLTYPE_STATIC; }
  void Init() override {}
};

// A label that is hidden and greyed like a control from the start.
class CStaticForPageData : public CStatic {
 public:
  using CStatic::CStatic;

  void Init() override { Refresh(kWithDependents); }
};

}  // namespace UIProc
