// Form overlays.
#include "ui/pages/common/dialog_buttons.h"
#include "ui/pages/factory/families.h"

namespace UIProc {
namespace {

using CPageDecorButton = CSubDialogButton;

constexpr CtrlRow kControls[] = {
    {IDC_PAGE_DECOR, Make<CPageDecorButton>},
};

}  // namespace

constexpr Family kFormsFamily{kControls};

}  // namespace UIProc
