// Installed options, extended options and font substitution.
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/lists.h"
#include "ui/framework/controls/statics.h"
#include "ui/pages/common/dialog_buttons.h"
#include "ui/pages/common/spin_text.h"
#include "ui/pages/device/font_table.h"
#include "ui/pages/device/offset_slider.h"
#include "ui/pages/device/options.h"
#include "ui/pages/factory/families.h"

namespace UIProc {
namespace {

using CEquipOptionSetButton = CSubDialogButton;
using CExOptionSetButton = CSubDialogButton;
using CMemorySpinText = CCommonSpinText;
using CTTFButton = CSubDialogButton;

using COffsetTopSlider = COffsetSliderTmpl<IDC_OFFSET_TOP_VALUE>;
using COffsetLeftSlider = COffsetSliderTmpl<IDC_OFFSET_LEFT_VALUE>;
using CBackOffsetTopSlider = COffsetSliderTmpl<IDC_BACK_OFFSET_TOP_VALUE>;
using CBackOffsetLeftSlider = COffsetSliderTmpl<IDC_BACK_OFFSET_LEFT_VALUE>;

constexpr CtrlRow kControls[] = {
    {IDC_EQUIP_INFO_GROUP, Make<CStaticForPageData>},
    {IDC_EQUIP_OPTIONS, Make<CEquipOptionSetButton>},
    {IDC_STATUS_SHEET_GROUP, Make<CStaticForPageData>},
    {IDC_EX_OPTIONS, Make<CExOptionSetButton>},
    {IDC_UI_LANGUAGE, Make<CCombo>},
    {IDC_DUPLEX_UNIT, Make<CCheckBox>},
    {IDC_OPTION_UNIT, Make<CCheckBox>},
    {IDC_OPTION_514, Make<CCheckBox>},
    {IDC_OPTION_541, Make<CCheckBox>},
    {IDC_MEMORY_SIZE, Make<CMemorySpinText, IDC_MEMORY_SIZE_EDIT>},
    {IDC_SETTING_220, Make<CCombo>},
    {IDC_FONT_SUBS_1, Make<CRadio>},
    {IDC_FONT_SUBS_2, Make<CRadio>},
    {IDC_TRUETYPE_SETTINGS, Make<CTTFButton>},
    {IDC_OFFSET_TOP, Make<COffsetTopSlider>},
    {IDC_OFFSET_LEFT, Make<COffsetLeftSlider>},
    {IDC_EX_OPTION_LIST, Make<CCombo>},
    {IDC_SETTING_520, Make<CCheckBox>},
    {IDC_SETTING_521, Make<CCheckBox>},
    {IDC_SETTING_522, Make<CCheckBox>},
    {IDC_SETTING_524, Make<CCheckBox>},
    {IDC_EX_OPTION_1, Make<CCheckBox>},
    {IDC_SETTING_818_1, Make<CRadio>},
    {IDC_SETTING_818_2, Make<CRadio>},
    {IDC_SETTING_528, Make<CCheckBox>},
    {IDC_EX_OPTION_2, Make<CCheckBox>},
    {IDC_BACK_OFFSET_TOP, Make<CBackOffsetTopSlider>},
    {IDC_BACK_OFFSET_LEFT, Make<CBackOffsetLeftSlider>},
    {IDC_SETTING_523, Make<CCheckBox>},
    {IDC_SETTING_219, Make<CCombo>},
    {IDC_PUBLIC_COLLATE, Make<CCheckBox>},
    {IDC_EX_OPTION_3, Make<CCheckBox>},
    {IDC_EX_OPTION_4, Make<CCheckBox>},
    {IDC_EX_OPTION_5, Make<CCheckBox>},
    {IDC_SETTING_525, Make<CCheckBox>},
    {IDC_SETTING_526, Make<CCheckBox>},
    {IDC_SETTING_560, Make<CCheckBox>},
    {IDC_EX_OPTION_6, Make<CCheckBox>},
    {IDC_MEMORY, Make<CMemoryCombo>},
    {IDC_OPT_SOURCE, Make<COptSourceTextArea>},
    {IDC_OPT_SOURCE_2, Make<COptSourceTextArea>},
    {IDC_OPTION_OK, Make<COptionOKButton>},
    {IDC_EQUIP_INFO_LIST, Make<CEquipInfoTextArea>},
    {IDC_EQUIP_INFO_TEXT, Make<CEquipInfoTextArea2>},
    {IDC_EQUIP_FROM_PRINTER, Make<CGetEquipInfoRadio>},
    {IDC_EQUIP_BY_HAND, Make<CSetEquipInfoRadio>},
    {IDC_BASE_DUPLEX_UNIT_PICTURE, Make<COptionImage>},
    {IDC_BASE_OPTION_538_PICTURE, Make<COptionImage>},
    {IDC_BASE_OPTION_539_PICTURE, Make<COptionImage>},
    {IDC_BASE_OPTION_514_PICTURE, Make<COptionImage>},
    {IDC_BASE_OPTION_540_PICTURE, Make<COptionImage>},
    {IDC_BASE_OPTION_542_PICTURE, Make<COptionImage>},
    {IDC_BASE_OPTION_541_PICTURE, Make<COptionImage>},
    {IDC_DUPLEX_UNIT_PICTURE, Make<COptionImage>},
    {IDC_OPTION_538_PICTURE, Make<COptionImage>},
    {IDC_OPTION_539_PICTURE, Make<COptionImage>},
    {IDC_OPTION_514_PICTURE, Make<COptionImage>},
    {IDC_OPTION_540_PICTURE, Make<COptionImage>},
    {IDC_OPTION_542_PICTURE, Make<COptionImage>},
    {IDC_OPTION_541_PICTURE, Make<COptionImage>},
    {IDC_FONT_TABLE, Make<CTTTableTextArea>},
    {IDC_PRINTER_FONT, Make<CPrinterFontCombo>},
    {IDC_FONT_SUBS_DEFAULT, Make<CFontSubsDefaultButton>},
};

}  // namespace

constexpr Family kDeviceFamily{kControls};

}  // namespace UIProc
