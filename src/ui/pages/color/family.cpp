// Colour, print quality and the colour-adjustment dialog.
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/lists.h"
#include "ui/framework/controls/slider.h"
#include "ui/framework/controls/statics.h"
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
};

}  // namespace

constexpr Family kColorFamily{kControls};

}  // namespace UIProc
