// The stamp and tint-block dialogs, and the lists and buttons that lead to them.
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/lists.h"
#include "ui/framework/controls/statics.h"
#include "ui/pages/common/combo_data.h"
#include "ui/pages/factory/families.h"
#include "ui/pages/marks/appearance.h"
#include "ui/pages/marks/fields.h"
#include "ui/pages/marks/mark_dialog.h"
#include "ui/pages/marks/mark_texts.h"
#include "ui/pages/marks/mottle.h"
#include "ui/pages/marks/preview.h"
#include "ui/pages/marks/selectors.h"
#include "ui/pages/marks/stamp_controls.h"

namespace UIProc {
namespace {

using CStampMarkCombo = COfKindTmpl<CMarkSelectorCombo, kStamps>;
using CStampMarkButton = COfKindTmpl<CMarkEditButton, kStamps>;
using CStampAddButton = COfKindTmpl<CMarkAddButton, kStamps>;
using CPreviewStamp = COfKindTmpl<CMarkPreview, kStamps>;
using CMarkNameCombo = COfKindTmpl<CMarkListCombo, kStamps>;
using CMarkNameText = COfKindTmpl<CMarkNameBox, kStamps>;
using CTextStaticStamp = COfKindTmpl<CMarkContentStatic, kStamps>;
using CSecurityStrAddButtonStamp = COfKindTmpl<CSecurityStrAddButton, kStamps>;
using CStampSlider = COfKindTmpl<CMarkSlider, kStamps>;
using CAngleTextStamp = COfKindTmpl<CAngleText, kStamps>;
using CChgTopStrCheckBoxStamp = COfKindTmpl<CChgTopStrCheckBox, kStamps>;
using CDeleteButtonStamp = COfKindTmpl<CMarkDeleteButton, kStamps>;
using CStampOKButton = COfKindTmpl<CMarkOKButton, kStamps>;
using CStampCancelButton = COfKindTmpl<CMarkCancelButton, kStamps>;
using CStampDefaultButton = COfKindTmpl<CMarkDefaultButton, kStamps>;
using CFileNameStatic = CTextStaticStamp;
using CFileNameText = CText;

using CBlockCopyCombo = COfKindTmpl<CMarkSelectorCombo, kTintBlocks>;
using CTintSetButton = COfKindTmpl<CMarkEditButton, kTintBlocks>;
using CTintAddButton = COfKindTmpl<CMarkAddButton, kTintBlocks>;
using CPreviewTint = COfKindTmpl<CMarkPreview, kTintBlocks>;
using CTintNameCombo = COfKindTmpl<CMarkListCombo, kTintBlocks>;
using CTintNameText = COfKindTmpl<CMarkNameBox, kTintBlocks>;
using CTextStaticTint = COfKindTmpl<CMarkContentStatic, kTintBlocks>;
using CSecurityStrAddButtonTint = COfKindTmpl<CSecurityStrAddButton, kTintBlocks>;
using CTintSlider = COfKindTmpl<CMarkSlider, kTintBlocks>;
using CAngleTextTint = COfKindTmpl<CAngleText, kTintBlocks>;
using CChgTopStrCheckBoxTint = COfKindTmpl<CChgTopStrCheckBox, kTintBlocks>;
using CDeleteButtonTint = COfKindTmpl<CMarkDeleteButton, kTintBlocks>;
using CTintOKButton = COfKindTmpl<CMarkOKButton, kTintBlocks>;
using CTintCancelButton = COfKindTmpl<CMarkCancelButton, kTintBlocks>;
using CTintDefaultButton = COfKindTmpl<CMarkDefaultButton, kTintBlocks>;

using CUserNameButton = CFieldButtonTmpl<StampMacroId::User>;
using CPCNameButton = CFieldButtonTmpl<StampMacroId::Computer>;
using CIPButton = CFieldButtonTmpl<StampMacroId::Address>;
using CDocNameButton = CFieldButtonTmpl<StampMacroId::Document>;
using CDateButton = CFieldButtonTmpl<StampMacroId::Date>;
using CTimeButton = CFieldButtonTmpl<StampMacroId::Time>;
using CCollateNumButton = CFieldButtonTmpl<StampMacroId::CopyNumber>;

// The marks that an administrator's lock forces on every job.
using CStampCombo = CChangeAllowedCtrlTmpl<CDataComboTmpl<CUINameRegistDataForStamp>>;
using CTintBlockCombo = CStampCombo;

// Pairs each control id with the maker of its class. The id and the kind inside the class must
// agree: CAngleText, for one, finds its slider and preview through kind_.controls, so a stamp
// class in a tint row would compile and yet look for the stamp's controls. Classes that use only
// their own id and page, such as CFontCombo, serve both kinds unchanged. A replacement class must
// also still derive from the type others look it up by: CAngleText asks for its slider as a
// CSlider, and CSecurityStrAddButton asks for the text box as a CText.
constexpr CtrlRow kControls[] = {
    {IDC_STAMP_SETTINGS, Make<CStampMarkButton>},
    {IDC_STAMP, Make<CStampMarkCombo>},
    {IDC_TINT_BLOCK, Make<CBlockCopyCombo>},
    {IDC_TINT_COLOR_1, Make<CRadio>},
    {IDC_TINT_COLOR_2, Make<CRadio>},
    {IDC_TINT_COLOR_3, Make<CRadio>},
    {IDC_TINT_SETTING_223, Make<CCombo>},
    {IDC_TINT_SETTINGS, Make<CTintSetButton>},
    {IDC_STAMP_ADD, Make<CStampAddButton>},
    {IDC_TINT_ADD, Make<CTintAddButton>},
    {IDC_STAMP_PREVIEW, Make<CPreviewStamp>},
    {IDC_STAMP_NAME_LIST, Make<CMarkNameCombo>},
    {IDC_STAMP_NAME, Make<CMarkNameText>},
    {IDC_STAMP_DELETE, Make<CDeleteButtonStamp>},
    {IDC_STAMP_FILE_LABEL, Make<CFileNameStatic>},
    {IDC_STAMP_TEXT, Make<CTextTextStamp>},
    {IDC_STAMP_MULTI_TEXT, Make<CMultiTextText>},
    {IDC_STAMP_OPEN_FILE, Make<COpenFileButton>},
    {IDC_STAMP_ADD_FIELD, Make<CSecurityStrAddButtonStamp>},
    {IDC_STAMP_KIND_TEXT, Make<CTextRadio>},
    {IDC_STAMP_KIND_BITMAP, Make<CBitmapRadio>},
    {IDC_STAMP_SETTING_510, Make<CCheckBox>},
    {IDC_STAMP_POSITION, Make<CPosCombo>},
    {IDC_STAMP_X, Make<CStampSlider>},
    {IDC_STAMP_Y, Make<CStampSlider>},
    {IDC_STAMP_SIZE, Make<CStampSlider>},
    {IDC_STAMP_CHG_TOP_STR, Make<CChgTopStrCheckBoxStamp>},
    {IDC_STAMP_TEXT_LABEL, Make<CTextStaticStamp>},
    {IDC_STAMP_COLOR, Make<CColorCombo>},
    {IDC_STAMP_403, Make<CStampSlider>},
    {IDC_STAMP_404, Make<CStampSlider>},
    {IDC_STAMP_FONT, Make<CFontCombo>},
    {IDC_STAMP_STYLE, Make<CTextArea>},
    {IDC_STAMP_ANGLE_EDIT, Make<CAngleTextStamp>},
    {IDC_STAMP_ANGLE, Make<CStampSlider>},
    {IDC_STAMP_814_1, Make<CRadio>},
    {IDC_STAMP_814_2, Make<CRadio>},
    {IDC_STAMP_FILE, Make<CFileNameText>},
    {IDC_STAMP_OK, Make<CStampOKButton>},
    {IDC_STAMP_CANCEL, Make<CStampCancelButton>},
    {IDC_STAMP_DEFAULT, Make<CStampDefaultButton>},
    {IDC_TINT_PREVIEW, Make<CPreviewTint>},
    {IDC_TINT_NAME_LIST, Make<CTintNameCombo>},
    {IDC_TINT_NAME, Make<CTintNameText>},
    {IDC_TINT_MOTTLE_ICON, Make<CMottleIcon>},
    {IDC_TINT_DELETE, Make<CDeleteButtonTint>},
    {IDC_TINT_TEXT_LABEL, Make<CTextStaticTint>},
    {IDC_TINT_TEXT, Make<CTextTextTint>},
    {IDC_TINT_ADD_FIELD, Make<CSecurityStrAddButtonTint>},
    {IDC_TINT_POSITION, Make<CCombo>},
    {IDC_TINT_SIZE, Make<CTintSlider>},
    {IDC_TINT_821_1, Make<CRadio>},
    {IDC_TINT_821_2, Make<CRadio>},
    {IDC_TINT_821_3, Make<CRadio>},
    {IDC_TINT_422, Make<CTintSlider>},
    {IDC_TINT_FONT, Make<CFontCombo>},
    {IDC_TINT_STYLE, Make<CTextArea>},
    {IDC_TINT_ANGLE_EDIT, Make<CAngleTextTint>},
    {IDC_TINT_ANGLE, Make<CTintSlider>},
    {IDC_TINT_MOTTLE, Make<CMottleCombo>},
    {IDC_TINT_MOTTLE_ADD_DELETE, Make<CAddDelButton>},
    {IDC_TINT_CHG_TOP_STR, Make<CChgTopStrCheckBoxTint>},
    {IDC_TINT_424, Make<CTintSlider>},
    {IDC_TINT_823_1, Make<CRadio>},
    {IDC_TINT_823_2, Make<CRadio>},
    {IDC_TINT_OK, Make<CTintOKButton>},
    {IDC_TINT_CANCEL, Make<CTintCancelButton>},
    {IDC_TINT_DEFAULT, Make<CTintDefaultButton>},
    {IDC_FIELD_LABEL, Make<CStaticForPageData>},
    {IDC_FIELD_USER_NAME, Make<CUserNameButton>},
    {IDC_FIELD_PC_NAME, Make<CPCNameButton>},
    {IDC_FIELD_IP_ADDRESS, Make<CIPButton>},
    {IDC_FIELD_DOC_NAME, Make<CDocNameButton>},
    {IDC_FIELD_DATE, Make<CDateButton>},
    {IDC_FIELD_TIME, Make<CTimeButton>},
    {IDC_FIELD_COLLATE_NUMBER, Make<CCollateNumButton>},
    {IDC_ADMIN_TINT_BLOCK, Make<CTintBlockCombo>},
    {IDC_ADMIN_STAMP, Make<CStampCombo>},
};

// One field dialog serves both marks. CSecurityStrAddButton opens it with the id of the text box
// to fill, and InsertField takes IDC_TINT_TEXT to mean a tint block and any other target a stamp.
// The class in its row matters beyond the window: CFieldButton casts its page to
// CSecurityStringAddDlg, and with another class a click would return false and insert nothing. The
// id of the stamp row matters too, since CFieldButton compares the opener with DLGID_STAMP before
// it shows the document and copy-number fields.
constexpr DialogRow kDialogs[] = {
    {DLGID_STAMP, MakeDialog<CStampDlg>},
    {DLGID_TINT, MakeDialog<CTintDlg>},
    {DLGID_SECURITY_STRING, MakeDialog<CSecurityStringAddDlg>},
};

}  // namespace

// Stands outside the unnamed namespace, unlike the tables it joins. A constexpr object at
// namespace scope has internal linkage unless an earlier declaration makes it extern, so the
// declaration has to be seen before this line for other sources to link to it. The initializers go
// by position, controls first and dialogs second. Both tables have static storage and last as long
// as the program, so the family may refer to them without copying.
constexpr Family kMarksFamily{kControls, kDialogs};

}  // namespace UIProc
