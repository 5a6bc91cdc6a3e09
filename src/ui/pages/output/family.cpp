// The output-settings dialog, which the main page and the maker's programs both open: a picture for each way of
// separating the copies.
#include "core/model_names.h"
#include "core/xml/xml_core.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/controls/statics.h"
#include "ui/pages/factory/families.h"

namespace UIProc {
namespace {

// Shows the icon that the item at this index of the dialog's setting names in its number.
template <size_t kIndex>
class COutputIconTmpl : public CIcon {
 public:
  using CIcon::CIcon;

  void Init() override {
    const auto items = GetCtrlItemList(page_, IDC_OUTPUT_DEFAULT);
    if (kIndex >= items.size()) return;
    if (const auto icon = items[kIndex]->GetAttributeInt(attr::kPictureId)) SetIcon(LOWORD(*icon));
  }
};

using CDefaultIcon = COutputIconTmpl<0>;
using COppositeIcon = COutputIconTmpl<1>;
using CAltIcon = COutputIconTmpl<2>;

constexpr CtrlRow kControls[] = {
    {IDC_OUTPUT_DEFAULT_ICON, Make<CDefaultIcon>},
    {IDC_OUTPUT_OPPOSITE_ICON, Make<COppositeIcon>},
    {IDC_OUTPUT_ALTERNATE_ICON, Make<CAltIcon>},
};

}  // namespace

constexpr Family kOutputFamily{kControls};

}  // namespace UIProc
