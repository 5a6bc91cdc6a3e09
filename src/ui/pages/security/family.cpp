// Security settings, headers, confidential jobs and the administrator's locks.
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/job_texts.h"
#include "ui/framework/controls/lists.h"
#include "ui/framework/controls/statics.h"
#include "ui/pages/common/dialog_buttons.h"
#include "ui/pages/factory/families.h"

namespace UIProc {
namespace {

using CPcSetButton = CSubDialogButton;
using CSecurityButton = CSubDialogButton;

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
};

}  // namespace

constexpr Family kSecurityFamily{kControls};

}  // namespace UIProc
