// Paper size, source and type, the output paper and the user-defined size.
#include "ui/framework/controls/lists.h"
#include "ui/framework/controls/statics.h"
#include "ui/pages/factory/families.h"
#include "ui/pages/paper/free_size_dlg.h"
#include "ui/pages/paper/paper_combos.h"

namespace UIProc {
namespace {

constexpr CtrlRow kControls[] = {
    {IDC_PAPER_SIZE, Make<CPaperSizeCombo>},
    {IDC_PAPER_SOURCE, Make<CPaperSourceCombo>},
    {IDC_MEDIA_TYPE_MENU, Make<CPaperKindMenuCombo>},
    {IDC_OUTPUT_SIZE, Make<COutSizeCombo>},
    {IDC_OUT_PAPER, Make<COutPaperCombo>},
    {IDC_OUT_PAPER_OK, Make<CZoomOutPaperOKButton>},
    {IDC_OUT_PAPER_CANCEL, Make<CZoomOutPaperCancelButton>},
    {IDC_PLAIN_PAPER_SOURCE, Make<CCombo>},
    {IDC_OUTPUT_TRAY, Make<CCombo>},
    {IDC_SETTING_248, Make<CCombo>},
    {IDC_MEDIA_TYPE, Make<CCombo>},
    {IDC_OUT_PAPER_LABEL, Make<CStaticForPageData>},
    {IDC_UNIT_MILLIMETRES, Make<CUnitMiliRadio>},
    {IDC_UNIT_INCHES, Make<CUnitInchRadio>},
    {IDC_PAPER_WIDTH_UNIT, Make<CStaticForPageData>},
    {IDC_PAPER_WIDTH_RANGE, Make<CStaticForPageData>},
    {IDC_PAPER_HEIGHT_UNIT, Make<CStaticForPageData>},
    {IDC_PAPER_HEIGHT_RANGE, Make<CStaticForPageData>},
    {IDC_PAPER_WIDTH, Make<CPaperWidthSpinText>},
    {IDC_PAPER_HEIGHT, Make<CPaperHeightSpinText>},
    {IDC_PAPER_LIST, Make<CPaperSizeTextArea>},
    {IDC_PAPER_SAVE, Make<CPaperSaveButton>},
    {IDC_PAPER_DELETE, Make<CPaperDeleteButton>},
    {IDC_PAPER_NAME, Make<CPaperNameText>},
    {IDC_FREE_SIZE_OK, Make<CFreeSizeOKButton>},
    {IDC_FREE_SIZE_CANCEL, Make<CFreeSizeCancelButton>},
};

constexpr DialogRow kDialogs[] = {
    {DLGID_FREE_SIZE, MakeDialog<CFreeSizeDlg>},
};

}  // namespace

constexpr Family kPaperFamily{kControls, kDialogs};

}  // namespace UIProc
