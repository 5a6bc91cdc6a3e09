// Form overlays.
#include "ui/pages/common/dialog_buttons.h"
#include "ui/pages/factory/families.h"
#include "ui/pages/forms/form_controls.h"

namespace UIProc {
namespace {

using CPageDecorButton = CSubDialogButton;

constexpr CtrlRow kControls[] = {
    {IDC_PAGE_DECOR, Make<CPageDecorButton>},      {IDC_FORM_OVERLAY, Make<CFormOverlayCheckBox>},
    {IDC_FORM_SETTINGS, Make<CFormOverlayButton>}, {IDC_DECOR_OK, Make<CDecorOKButton>},
    {IDC_FORM_NAME, Make<CFormNameCombo>},         {IDC_FORM_PRINT, Make<CFormPrintRadio>},
    {IDC_FORM_DETAILS, Make<CFormDetailsButton>},  {IDC_FORM_CREATE_DATA, Make<CFormCreateDataRadio>},
    {IDC_FORM_SETTING, Make<CFormSettingButton>},  {IDC_FORM_EDIT, Make<CFormEditButton>},
};

}  // namespace

constexpr Family kFormsFamily{kControls};

}  // namespace UIProc
