// Security settings, headers, confidential jobs and the administrator's locks.
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/job_texts.h"
#include "ui/framework/controls/lists.h"
#include "ui/framework/controls/statics.h"
#include "ui/pages/common/dialog_buttons.h"
#include "ui/pages/common/filters.h"
#include "ui/pages/factory/families.h"
#include "ui/pages/security/security_controls.h"

namespace UIProc {
namespace {

using CPcSetButton = CSubDialogButton;

// The administrator's settings, which every user of the printer shares.
using CPcSetStatic = CChangeAllowedCtrlTmpl<CStaticForPageData>;
using CNotAllowHederCheckBox = CChangeAllowedCtrlTmpl<CCheckBox>;
using CNotAllowTintBlockCheckBox = CChangeAllowedCtrlTmpl<CCheckBox>;
using CNotAllowStampCheckBox = CChangeAllowedCtrlTmpl<CCheckBox>;
using CNotAllowPasswordCheckBox = CChangeAllowedCtrlTmpl<CCheckBox>;
using CUseSysFormCheckBox = CChangeAllowedCtrlTmpl<CCheckBox>;
using CStandardSetButton = CChangeAllowedCtrlTmpl<CSubDialogButton>;
// The labels and hints of the confidential-job dialog keep the state of their template.
using CPasswordStatic = CStatic;

constexpr CtrlRow kControls[] = {
    {IDC_SECURITY, Make<CSecurityButton>},
    {IDC_PC_SETTINGS, Make<CPcSetButton>},
    {IDC_MARKS_GROUP, Make<CStaticForPageData>},
    {IDC_PASSWORD_JOB_GROUP, Make<CStaticForPageData>},
    {IDC_PC_SETTINGS_OPTION, Make<CCheckBox>},
    {IDC_JOB_PASSWORD_PROMPT, Make<CStaticForPageData>},
    {IDC_JOB_PASSWORD, Make<CPasswordTextTmpl<CPasswordText>>},
    {IDC_JOB_USER_NAME, Make<CPasswordTextTmpl<CUserNameText>>},
    {IDC_JOB_JOB_NAME, Make<CPasswordTextTmpl<CJobNameText>>},
    {IDC_HEADER_ITEM_1, Make<CCombo>},
    {IDC_HEADER_ITEM_2, Make<CCombo>},
    {IDC_HEADER_ITEM_3, Make<CCombo>},
    {IDC_HEADER_ITEM_4, Make<CCombo>},
    {IDC_HEADER_ITEM_5, Make<CCombo>},
    {IDC_HEADER_ITEM_6, Make<CCombo>},
    {IDC_ADMIN_HEADER_ITEM_1, Make<CCombo>},
    {IDC_ADMIN_HEADER_ITEM_2, Make<CCombo>},
    {IDC_ADMIN_HEADER_ITEM_3, Make<CCombo>},
    {IDC_ADMIN_HEADER_ITEM_4, Make<CCombo>},
    {IDC_ADMIN_HEADER_ITEM_5, Make<CCombo>},
    {IDC_ADMIN_HEADER_ITEM_6, Make<CCombo>},
    {IDC_RESERVE_JOB, Make<CCheckBox>},
    {IDC_RESERVE_KIND_1, Make<CRadio>},
    {IDC_RESERVE_KIND_2, Make<CRadio>},
    {IDC_RESERVE_KIND_3, Make<CRadio>},
    {IDC_RESERVE_KIND_4, Make<CRadio>},
    {IDC_PASSWORD, Make<CPasswordText>},
    {IDC_USER_NAME, Make<CUserNameText>},
    {IDC_JOB_NAME, Make<CJobNameText>},
    {IDC_RESERVE_OPTION, Make<CCheckBox>},
    {IDC_HEADER, Make<CHeaderCheckBox>},
    {IDC_HEADER_SETTINGS, Make<CHeaderButton>},
    {IDC_PASSWORD_JOB, Make<CPasswordCheckBox>},
    {IDC_SECURITY_OK, Make<CSecurityOKButton>},
    {IDC_HEADER_DEFAULT, Make<CHeaderDefaultButton>},
    {IDC_ADMIN_MARKS_GROUP, Make<CAdsecStatic>},
    {IDC_ADMIN_TINT_BLOCK_LABEL, Make<CAdsecStatic>},
    {IDC_ADMIN_STAMP_LABEL, Make<CAdsecStatic>},
    {IDC_ADMIN_PASSWORD_GROUP, Make<CAdsecStatic>},
    {IDC_ADMIN_HEADER, Make<CHeaderCheckBoxAdmin>},
    {IDC_ADMIN_HEADER_SETTINGS, Make<CHeaderButtonAdmin>},
    {IDC_ADMIN_PASSWORD, Make<CPasswordCheckBoxAdmin>},
    {IDC_ADMIN_SECURITY_OK, Make<CAdminSecurityOKButton>},
    {IDC_ADMIN_SECURITY_DEFAULT, Make<CAdminSecurityDefaultButton>},
    {IDC_JOB_PASSWORD_OK, Make<CPasswordOKButton>},
    {IDC_PC_SETTINGS_LABEL_1, Make<CPcSetStatic>},
    {IDC_NOT_ALLOW_HEADER, Make<CNotAllowHederCheckBox>},
    {IDC_USE_SYSTEM_FORMS, Make<CUseSysFormCheckBox>},
    {IDC_NOT_ALLOW_TINT_BLOCK, Make<CNotAllowTintBlockCheckBox>},
    {IDC_NOT_ALLOW_STAMP, Make<CNotAllowStampCheckBox>},
    {IDC_NOT_ALLOW_PASSWORD, Make<CNotAllowPasswordCheckBox>},
    {IDC_STANDARD_SETTINGS, Make<CStandardSetButton>},
    {IDC_PC_SETTINGS_LABEL_2, Make<CPcSetStatic>},
    {IDC_PC_SETTINGS_LABEL_3, Make<CPcSetStatic>},
    {IDC_PC_SETTINGS_LABEL_4, Make<CPcSetStatic>},
    {IDC_STANDARD_SETTINGS_2, Make<CStandardSetButton>},
    {IDC_JOB_PASSWORD_LABEL, Make<CPasswordStatic>},
    {IDC_JOB_PASSWORD_HINT, Make<CPasswordStatic>},
    {IDC_JOB_USER_NAME_LABEL, Make<CPasswordStatic>},
    {IDC_JOB_USER_NAME_HINT, Make<CPasswordStatic>},
    {IDC_JOB_JOB_NAME_LABEL, Make<CPasswordStatic>},
    {IDC_JOB_JOB_NAME_HINT, Make<CPasswordStatic>},
};

}  // namespace

constexpr Family kSecurityFamily{kControls};

}  // namespace UIProc
