// Orientation, copies, zoom, pages per sheet and two-sided printing.
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/statics.h"
#include "ui/pages/common/dialog_buttons.h"
#include "ui/pages/common/spin_text.h"
#include "ui/pages/factory/families.h"
#include "ui/pages/layout/layout_controls.h"
#include "ui/pages/layout/summary_picture.h"

namespace UIProc {
namespace {

using CBackWidthSpinText = CCommonSpinText;
using CBookPaperNumSpinText = CCommonSpinText;
using CCopySpinText = CCommonSpinText;
using CDuplexButton = CSubDialogButton;
using CFrontWidthSpinText = CCommonSpinText;
using COutputSettingsButton = CSubDialogButton;
using CPageMergeButton = CSubDialogButton;
using CZoomRateSpinText = CCommonSpinText;

constexpr CtrlRow kControls[] = {
    {IDC_PORTRAIT, Make<CRadio>},
    {IDC_LANDSCAPE, Make<CRadio>},
    {IDC_BASE_OPTION_1, Make<CCheckBox>},
    {IDC_BASE_OPTION_2, Make<CCheckBox>},
    {IDC_COPIES, Make<CCopySpinText, IDC_COPIES_EDIT>},
    {IDC_COLLATE, Make<CCollateCheckBox>},
    {IDC_MANUAL_SETTING, Make<CManualCombo>},
    {IDC_EXT_SETTINGS, Make<CExtSetButton>},
    {IDC_SAVE_DELETE, Make<CSaveDeleteButton>},
    {IDC_EXT_SETTINGS_OK, Make<CExtSetOKButton>},
    {IDC_EXT_MONOCHROME, Make<CMonoRadioExtSet>},
    {IDC_ZOOM, Make<CZoomCheckBox>},
    {IDC_ZOOM_BY_RATE, Make<CZoomRateCheckBox>},
    {IDC_FRONT_ICON, Make<CFrontIcon>},
    {IDC_BACK_ICON, Make<CBackIcon>},
    {IDC_SUMMARY_PICTURE, Make<CCommonImageTextArea>},
    {IDC_LEFT_TO_RIGHT_PICTURE, Make<CLeftToRightBMP>},
    {IDC_RIGHT_TO_LEFT_PICTURE, Make<CRightToLeftBMP>},
    {IDC_TOP_TO_BOTTOM_PICTURE, Make<CTopToBottomBMP>},
    {IDC_RIGHT_TOP_TO_BOTTOM_PICTURE, Make<CRightTopToBottomBMP>},
    {IDC_LEFT_TOP_TO_RIGHT_PICTURE, Make<CLeftTopToRightBMP>},
    {IDC_LEFT_TOP_TO_BOTTOM_PICTURE, Make<CLeftTopToBottomBMP>},
    {IDC_RIGHT_TOP_TO_LEFT_PICTURE, Make<CRightTopToLeftBMP>},
    {IDC_LAYOUT_OPTION_1, Make<CCheckBox>},
    {IDC_BASE_OPTION_3, Make<CCheckBox>},
    {IDC_OUTPUT_SETTINGS, Make<COutputSettingsButton>},
    {IDC_ZOOM_RATE, Make<CZoomRateSpinText, IDC_ZOOM_RATE_EDIT>},
    {IDC_ZOOM_POSITION_0, Make<CRadio>},
    {IDC_ZOOM_POSITION_1, Make<CRadio>},
    {IDC_PAGE_MERGE, Make<CCheckBox>},
    {IDC_PAGE_MERGE_SETTINGS, Make<CPageMergeButton>},
    {IDC_UPSIDE_DOWN, Make<CCheckBox>},
    {IDC_DUPLEX, Make<CCheckBox>},
    {IDC_DUPLEX_SETTINGS, Make<CDuplexButton>},
    {IDC_BINDING_EDGE_0, Make<CRadio>},
    {IDC_BINDING_EDGE_1, Make<CRadio>},
    {IDC_BINDING_EDGE_2, Make<CRadio>},
    {IDC_MERGE_2_PAGES, Make<CRadio>},
    {IDC_MERGE_4_PAGES, Make<CRadio>},
    {IDC_ORDER_2_ITEM_4, Make<CRadio>},
    {IDC_ORDER_2_ITEM_5, Make<CRadio>},
    {IDC_ORDER_2_ITEM_6, Make<CRadio>},
    {IDC_ORDER_4_ITEM_0, Make<CRadio>},
    {IDC_ORDER_4_ITEM_1, Make<CRadio>},
    {IDC_ORDER_4_ITEM_2, Make<CRadio>},
    {IDC_ORDER_4_ITEM_3, Make<CRadio>},
    {IDC_MERGE_BORDER, Make<CCheckBox>},
    {IDC_FRONT_WIDTH, Make<CFrontWidthSpinText, IDC_FRONT_WIDTH_EDIT>},
    {IDC_BACK_WIDTH, Make<CBackWidthSpinText, IDC_BACK_WIDTH_EDIT>},
    {IDC_START_PAGE_1, Make<CRadio>},
    {IDC_START_PAGE_2, Make<CRadio>},
    {IDC_BOOKLET, Make<CCheckBox>},
    {IDC_BOOKLET_BINDING_0, Make<CRadio>},
    {IDC_BOOKLET_BINDING_1, Make<CRadio>},
    {IDC_BOOKLET_BINDING_2, Make<CRadio>},
    {IDC_BOOKLET_BINDING_3, Make<CRadio>},
    {IDC_BOOKLET_SPLIT_1, Make<CRadio>},
    {IDC_BOOKLET_SPLIT_2, Make<CRadio>},
    {IDC_BOOK_PAPER_NUM, Make<CBookPaperNumSpinText, IDC_BOOK_PAPER_NUM_EDIT>},
    {IDC_BOOKLET_GROUP, Make<CStaticForPageData>},
    {IDC_OUTPUT_DEFAULT, Make<CRadio>},
    {IDC_OUTPUT_OPPOSITE, Make<CRadio>},
    {IDC_OUTPUT_ALTERNATE, Make<CRadio>},
};

}  // namespace

constexpr Family kLayoutFamily{kControls};

}  // namespace UIProc
