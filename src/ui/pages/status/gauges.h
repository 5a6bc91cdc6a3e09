// The consumables of the main page: toner and photoconductor gauges, their frames and the warning marks, all drawn
// from the status that the printer last reported.
#pragma once

#include "ui/framework/controls/statics.h"
#include "ui/pages/common/filters.h"
#include "ui/pages/common/picture_controls.h"

namespace UIProc {

// Draws through the mask onto the page's background.
void DrawMaskedPicture(const DRAWITEMSTRUCT& item, HMODULE module, UINT imageId, UINT maskId);

// The pictures that repaint at every refresh.
using CStatusPicture = CRepaintingCtrlTmpl<CStatic>;

// Its bound setting tells whether it has drawn a level: item 1 when it has, 2 when not.
class CTonerImage : public CStatusPicture {
 public:
  using CStatusPicture::CStatusPicture;

  bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
};

class CWrnStsImage : public CStatusPicture {
 public:
  using CStatusPicture::CStatusPicture;

  bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
};

class CPhotoConStatus : public CStatusPicture {
 public:
  using CStatusPicture::CStatusPicture;

  bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
};

// Lies under its gauge, whose id follows its own.
class CPhotoConFrame : public CStatusPicture {
 public:
  using CStatusPicture::CStatusPicture;

  bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
};

class CStatusMonitorImage : public CFullHeightCtrlTmpl<CIcon> {
 public:
  using CFullHeightCtrlTmpl::CFullHeightCtrlTmpl;

  bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
};

bool DrawTonerGauge(const DRAWITEMSTRUCT& item, CComCtrl& gauge);
bool DrawPhotoConFrame(const DRAWITEMSTRUCT& item, HMODULE module);
void DrawStatusMonitorPicture(const DRAWITEMSTRUCT& item, HMODULE module);

}  // namespace UIProc
