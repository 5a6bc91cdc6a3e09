// The controls that every dialog shares, and those of the hideable warning.
#include "ui/framework/controls/hideable_warning.h"
#include "ui/pages/common/dialog_buttons.h"
#include "ui/pages/factory/families.h"

namespace UIProc {
namespace {

constexpr CtrlRow kControls[] = {
    {IDOK, Make<COKButton>},
    {IDCANCEL, Make<CCancelButton>},
    {IDHELP, Make<CHelpButton>},
    {IDC_VERSION, Make<CVersionButton>},
    {IDC_DEFAULT, Make<CDefaultButton>},
    {IDC_VERSION_2, Make<CVersionButton>},
    {IDC_MESSAGE_ICON, Make<CMessageIcon>},
    {IDC_MESSAGE_TEXT, Make<CMessageLabel>},
    {IDC_MESSAGE_HIDE, Make<CNextHideChk>},
};

}  // namespace

constexpr Family kCommonFamily{kControls};

}  // namespace UIProc
