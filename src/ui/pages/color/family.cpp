// Colour, print quality and the colour-adjustment dialog.
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/lists.h"
#include "ui/framework/controls/slider.h"
#include "ui/framework/controls/statics.h"
#include "ui/pages/color/color_controls.h"
#include "ui/pages/color/color_radios.h"
#include "ui/pages/factory/families.h"

namespace UIProc {
namespace {

constexpr CtrlRow kControls[] = {
    {IDC_RESOLUTION, Make<CSlider>},
    {IDC_QUALITY_AUTOMATIC, Make<CRadio>},
    {IDC_COLOR, Make<CColRadio>},
    {IDC_QUALITY_MANUAL, Make<CRadio>},
    {IDC_MONOCHROME, Make<CMonoRadioBasic>},
    {IDC_QUALITY_1, Make<CRadio>},
    {IDC_QUALITY_2, Make<CRadio>},
    {IDC_QUALITY_3, Make<CRadio>},
    {IDC_QUALITY_4, Make<CRadio>},
    {IDC_QUALITY_5, Make<CRadio>},
    {IDC_QUALITY_6, Make<CRadio>},
    {IDC_QUALITY_7, Make<CRadio>},
    {IDC_QUALITY_8, Make<CRadio>},
    {IDC_BRIGHTNESS, Make<CSlider>},
    {IDC_SETTING_816_3, Make<CRadio>},
    {IDC_CONTRAST, Make<CSlider>},
    {IDC_EXT_COLOR, Make<CRadio>},
    {IDC_SETTING_816_1, Make<CRadio>},
    {IDC_CYAN, Make<CSlider>},
    {IDC_SETTING_216, Make<CCombo>},
    {IDC_MAGENTA, Make<CSlider>},
    {IDC_SETTING_419, Make<CSlider>},
    {IDC_SETTING_549, Make<CCheckBox>},
    {IDC_SATURATION, Make<CSlider>},
    {IDC_SETTING_214, Make<CCombo>},
    {IDC_SETTING_512, Make<CCheckBox>},
    {IDC_SETTING_816_2, Make<CRadio>},
    {IDC_YELLOW, Make<CSlider>},
    {IDC_SETTING_816_4, Make<CRadio>},
    {IDC_COLOR_ADJUST_GROUP, Make<CStaticForPageData>},
    {IDC_SETTING_513, Make<CCheckBox>},
    {IDC_SETTING_217, Make<CCombo>},
    {IDC_QPE_MODE, Make<CCombo>},
    {IDC_SETTING_215, Make<CCombo>},
    {IDC_COLOR_METHOD_GROUP, Make<CStaticForPageData>},
    {IDC_EXT_OPTION_1, Make<CCheckBox>},
    {IDC_HALFTONE_1, Make<CRadio>},
    {IDC_HALFTONE_2, Make<CRadio>},
    {IDC_HALFTONE_3, Make<CRadio>},
    {IDC_HALFTONE_406, Make<CSlider>},
    {IDC_HALFTONE_407, Make<CSlider>},
    {IDC_EXT_OPTION_2, Make<CCheckBox>},
    {IDC_EXT_OPTION_3, Make<CCheckBox>},
    {IDC_BRIGHTNESS_EDIT, Make<CBrightText>},
    {IDC_CONTRAST_EDIT, Make<CContrastText>},
    {IDC_SATURATION_EDIT, Make<CSaturationText>},
    {IDC_CYAN_EDIT, Make<CCyanText>},
    {IDC_MAGENTA_EDIT, Make<CMazentaText>},
    {IDC_YELLOW_EDIT, Make<CYellowText>},
    {IDC_COLOR_ICON, Make<CColorIcon>},
    {IDC_MONO_ICON, Make<CMonoIcon>},
    {IDC_CYAN_ICON, Make<CCyanIcon>},
    {IDC_MAGENTA_ICON, Make<CMazentaIcon>},
    {IDC_YELLOW_ICON, Make<CYellowIcon>},
    {IDC_COLOR_MATCH_ICON, Make<CColorMatchIcon>},
    {IDC_SHARP_PICTURE, Make<CSharpImage>},
    {IDC_SMOOTH_PICTURE, Make<CSmoothImage>},
    {IDC_DARK_PICTURE, Make<CDarkImage>},
    {IDC_LIGHT_PICTURE, Make<CLightImage>},
    {IDC_QPE_EFFECT, Make<CQpeEffectSlider>},
    {IDC_QPE_PREVIEW, Make<CQPEIcon>},
};

}  // namespace

constexpr Family kColorFamily{kControls};

}  // namespace UIProc
