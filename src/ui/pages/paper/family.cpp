// Paper size, source and type, the output paper and the user-defined size.
#include "ui/framework/controls/lists.h"
#include "ui/framework/controls/statics.h"
#include "ui/pages/factory/families.h"

namespace UIProc {
namespace {

constexpr CtrlRow kControls[] = {
    {IDC_PLAIN_PAPER_SOURCE, Make<CCombo>},
    {IDC_OUTPUT_TRAY, Make<CCombo>},
    {IDC_SETTING_248, Make<CCombo>},
    {IDC_MEDIA_TYPE, Make<CCombo>},
    {IDC_OUT_PAPER_LABEL, Make<CStaticForPageData>},
    {IDC_PAPER_WIDTH_UNIT, Make<CStaticForPageData>},
    {IDC_PAPER_WIDTH_RANGE, Make<CStaticForPageData>},
    {IDC_PAPER_HEIGHT_UNIT, Make<CStaticForPageData>},
    {IDC_PAPER_HEIGHT_RANGE, Make<CStaticForPageData>},
};

}  // namespace

constexpr Family kPaperFamily{kControls};

}  // namespace UIProc
