// The stamp and tint-block dialogs.
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/lists.h"
#include "ui/framework/controls/statics.h"
#include "ui/pages/factory/families.h"
#include "ui/pages/marks/position_combo.h"

namespace UIProc {
namespace {

constexpr CtrlRow kControls[] = {
    {IDC_TINT_COLOR_1, Make<CRadio>},
    {IDC_TINT_COLOR_2, Make<CRadio>},
    {IDC_TINT_COLOR_3, Make<CRadio>},
    {IDC_TINT_SETTING_223, Make<CCombo>},
    {IDC_STAMP_SETTING_510, Make<CCheckBox>},
    {IDC_STAMP_POSITION, Make<CPosCombo>},
    {IDC_STAMP_STYLE, Make<CTextArea>},
    {IDC_STAMP_814_1, Make<CRadio>},
    {IDC_STAMP_814_2, Make<CRadio>},
    {IDC_TINT_POSITION, Make<CCombo>},
    {IDC_TINT_821_1, Make<CRadio>},
    {IDC_TINT_821_2, Make<CRadio>},
    {IDC_TINT_821_3, Make<CRadio>},
    {IDC_TINT_STYLE, Make<CTextArea>},
    {IDC_TINT_823_1, Make<CRadio>},
    {IDC_TINT_823_2, Make<CRadio>},
    {IDC_FIELD_LABEL, Make<CStaticForPageData>},
};

}  // namespace

constexpr Family kMarksFamily{kControls};

}  // namespace UIProc
