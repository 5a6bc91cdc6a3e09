// Paper size, source and type, the output paper and the user-defined size.
#include "ui/framework/controls/lists.h"
#include "ui/framework/controls/statics.h"
#include "ui/pages/factory/families.h"
#include "ui/pages/paper/free_size_dlg.h"
#include "ui/pages/paper/paper_combos.h"

namespace UIProc {
namespace {

// The label of the output-paper dialog keeps the state of its template.
using COutPaperStatic = CStatic;

// The controls of the user-defined size work on their dialog's paper, and in any other dialog are not made.
template <typename Control>
std::unique_ptr<CComCtrl> MakeInFreeSize(CPsDlgObj& page, UINT id) {
  if (!dynamic_cast<CFreeSizeDlg*>(&page)) return nullptr;
  return Make<Control>(page, id);
}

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
    {IDC_OUT_PAPER_TEXT, Make<COutPaperStatic>},
    {IDC_UNIT_MILLIMETRES, MakeInFreeSize<CUnitMiliRadio>},
    {IDC_UNIT_INCHES, MakeInFreeSize<CUnitInchRadio>},
    {IDC_PAPER_WIDTH_UNIT, Make<CStaticForPageData>},
    {IDC_PAPER_WIDTH_RANGE, Make<CStaticForPageData>},
    {IDC_PAPER_HEIGHT_UNIT, Make<CStaticForPageData>},
    {IDC_PAPER_HEIGHT_RANGE, Make<CStaticForPageData>},
    {IDC_PAPER_WIDTH, MakeInFreeSize<CPaperWidthSpinText>},
    {IDC_PAPER_HEIGHT, MakeInFreeSize<CPaperHeightSpinText>},
    {IDC_PAPER_LIST, MakeInFreeSize<CPaperSizeTextArea>},
    {IDC_PAPER_SAVE, MakeInFreeSize<CPaperSaveButton>},
    {IDC_PAPER_DELETE, MakeInFreeSize<CPaperDeleteButton>},
    {IDC_PAPER_NAME, MakeInFreeSize<CPaperNameText>},
    {IDC_FREE_SIZE_OK, MakeInFreeSize<CFreeSizeOKButton>},
    {IDC_FREE_SIZE_CANCEL, MakeInFreeSize<CFreeSizeCancelButton>},
};

constexpr DialogRow kDialogs[] = {
    {DLGID_FREE_SIZE, MakeDialog<CFreeSizeDlg>},
};

}  // namespace

constexpr Family kPaperFamily{kControls, kDialogs};

}  // namespace UIProc
