// The printer's status and pictures, its status sheets and the helper programs.
#include "ui/framework/controls/lists.h"
#include "ui/pages/factory/families.h"
#include "ui/pages/status/job_corral_check_box.h"

namespace UIProc {
namespace {

constexpr CtrlRow kControls[] = {
    {IDC_JOB_CORRAL, Make<CQuillonCheckBox>},
    {IDC_TONER_REFRESH_INTERVAL, Make<CCombo>},
};

}  // namespace

constexpr Family kStatusFamily{kControls};

}  // namespace UIProc
