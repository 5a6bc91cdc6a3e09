// The version, update and trace dialogs.
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/statics.h"
#include "ui/pages/factory/families.h"

namespace UIProc {
namespace {

constexpr CtrlRow kControls[] = {
    {IDC_TRACE_MODE, Make<CCheckBox>},
    {IDC_TRACE_LEVEL_1, Make<CRadio>},
    {IDC_TRACE_LEVEL_2, Make<CRadio>},
    {IDC_TRACE_LEVEL_3, Make<CRadio>},
    {IDC_ABOUT_LABEL_1, Make<CStaticForPageData>},
    {IDC_ABOUT_LABEL_2, Make<CStaticForPageData>},
};

}  // namespace

constexpr Family kServiceFamily{kControls};

}  // namespace UIProc
