// The colour-adjustment dialog: the boxes that follow their sliders, the small pictures, and the live preview of the
// photo enhancement.
#pragma once

#include <windows.h>

#include <optional>

#include "base/bytes.h"
#include "base/handles.h"
#include "ui/framework/controls/slider.h"
#include "ui/framework/controls/texts.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/ps_dlg_obj.h"
#include "ui/pages/color/photo_engine.h"
#include "ui/pages/common/filters.h"
#include "ui/pages/common/picture_controls.h"

namespace UIProc {

// A number typed beside its slider. The two show each other's value, and the slider stores it.
template <UINT kSliderId>
class CSliderTextTmpl : public CNumericText {
 public:
  using CNumericText::CNumericText;

  void Init() override {
    if (auto* slider = this->page_.template FindControl<CSlider>(kSliderId)) LinkSlider(*slider);
    CNumericText::Init();
  }
};

using CBrightText = CSliderTextTmpl<IDC_BRIGHTNESS>;
using CContrastText = CSliderTextTmpl<IDC_CONTRAST>;
using CSaturationText = CSliderTextTmpl<IDC_SATURATION>;
using CCyanText = CSliderTextTmpl<IDC_CYAN>;
using CMazentaText = CSliderTextTmpl<IDC_MAGENTA>;
using CYellowText = CSliderTextTmpl<IDC_YELLOW>;

// The balance pictures are drawn through their masks on the dialog's own background.
void DrawColourPicture(const DRAWITEMSTRUCT& item, HMODULE resources, UINT imageId, UINT maskId);

template <UINT kImageId, UINT kMaskId>
class CColourPictureTmpl : public CFullHeightCtrlTmpl<CIcon> {
 public:
  using CFullHeightCtrlTmpl::CFullHeightCtrlTmpl;

  bool OnDrawItem(const DRAWITEMSTRUCT& item) override {
    DrawColourPicture(item, GetResources(), kImageId, kMaskId);
    return true;
  }
};

using CColorIcon = CPictureTmpl<2221>;
using CMonoIcon = CPictureTmpl<2222>;
using CSharpImage = CPictureTmpl<30303>;
using CSmoothImage = CPictureTmpl<30302>;
using CDarkImage = CPictureTmpl<30300>;
using CLightImage = CPictureTmpl<30301>;
using CCyanIcon = CColourPictureTmpl<2223, 2227>;
using CMazentaIcon = CColourPictureTmpl<2224, 2228>;
using CYellowIcon = CColourPictureTmpl<2225, 2229>;

// Help leaves this picture out.
class CColorMatchIcon : public CColourPictureTmpl<2220, 2226> {
 public:
  CColorMatchIcon(CPsDlgObj& page, UINT id) : CColourPictureTmpl{page, id} { SetHelpFlags(false, false, false); }

  void Init() override { Refresh(kWithDependents); }
};

// The strength of the enhancement: a new position shows at once in the preview.
class CQpeEffectSlider : public CSlider {
 public:
  using CSlider::CSlider;

  bool OnScroll() override;
};

// The model's sample photo: a bare header and rows of 24 bits, bottom up, without a colour table. Nothing when the
// resource is of another kind or too short for its rows.
struct SamplePhoto {
  BITMAPINFOHEADER header;
  ByteView rows;
  uint32_t stride;
};
std::optional<SamplePhoto> ReadSamplePhoto(ByteView resource);

// What the preview shows, from the current settings.
QpeSettings MakeQpeSettings(const CPsDlgObj& page);

// The model's sample photo as the enhancement would print it.
class CQPEIcon : public CRepaintingCtrlTmpl<CFullHeightCtrlTmpl<CIcon>> {
 public:
  using CFilteredCtrlTmpl::CFilteredCtrlTmpl;

  bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
  // Null when the photo is missing or damaged, or the engine refuses it.
  UniqueBitmap BuildPreview(const DRAWITEMSTRUCT& item) const;
};

}  // namespace UIProc
