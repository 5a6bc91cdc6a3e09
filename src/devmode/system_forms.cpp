// Adds the spooler's forms to the model's papers.

#include <algorithm>
#include <vector>

#include "devmode/conv_page_dev.h"
#include "devmode/paper_metrics.h"
#include "printer/core_manager.h"
#include "printer/forms.h"
#include "storage/locator.h"

namespace {

// The items of the sizes that users register lie between kFirstAddedPaper and this.
constexpr ItemID kLastRegisteredPaper = 1999;

// A fifth of an inch at the resolutions that engines have.
constexpr int FormMargin(int dpi) noexcept {
  constexpr int kLowestDpi = 300;
  return (dpi == 600 || dpi == 1200 ? dpi : kLowestDpi) / 5;
}

// A form takes from the user-defined size whatever it does not state itself.
bool AddFormItem(UICore::IUICore& core, FunctionID setting, const PrinterForm& form, ItemID position, FormFit fit,
                 int dpi) {
  const ItemID item = form.number;
  if (!core.InsertItem(setting, item, form.name, position)) return false;
  core.CopyItemAttributes(setting, item, setting, DMPAPER_USER);
  core.SetItemName(setting, item, form.name);
  core.SetItemStringID(setting, item, 0);
  core.SetItemAttributeString(setting, item, attr::kHidden, token::kUnmarked);
  core.SetItemAttributeString(setting, item, attr::kPaperFlags, fit == FormFit::kOversize ? L"0x1" : L"0x0");

  const SIZE size{form.size.cx / kFormUnitsPerTenth, form.size.cy / kFormUnitsPerTenth};
  SetPaperSize(core, setting, item, size);
  SetPrintableSize(core, setting, item, size, dpi, FormMargin(dpi));
  if (setting == FID_PAPER_SIZE) core.SetItemAttribute(setting, item, attr::kUnit, 1);
  core.SetItemAttribute(setting, item, attr::kPrintableLeft, 0);
  core.SetItemAttribute(setting, item, attr::kPrintableTop, 0);
  core.SetItemAttribute(setting, item, attr::kHasMargins, 1);
  core.SetItemAttribute(setting, item, attr::kMarginLeft, form.imageableArea.left);
  core.SetItemAttribute(setting, item, attr::kMarginTop, form.imageableArea.top);
  core.SetItemAttribute(setting, item, attr::kMarginRight, form.imageableArea.right);
  core.SetItemAttribute(setting, item, attr::kMarginBottom, form.imageableArea.bottom);
  return true;
}

}  // namespace

void CConvPageDev::AddSystemForms(ItemID paper) {
  if (!printer_ || !core().IsOn(FID_USE_SYSTEM_FORMS)) return;
  const std::vector<ItemID> papers = core().GetItemIDList(FID_PAPER_SIZE);

  // Where no list is shown, only the form that the record asks for is of use.
  const bool onlyOne = cfgxNum_ == kCfgxCreateDCPre || cfgxNum_ == kCfgxSimpleDocProps;
  const bool usersOwn = paper == DMPAPER_USER || (paper >= kFirstAddedPaper && paper <= kLastRegisteredPaper);
  if (onlyOne && (usersOwn || std::ranges::find(papers, paper) != papers.end())) return;

  const auto forms = EnumPrinterForms(printer_);
  if (!forms) return;
  const auto firstAdded = std::ranges::find_if(papers, [](ItemID item) { return item >= kFirstAddedPaper; });
  const ItemID position = firstAdded == papers.end() ? DMPAPER_USER : *firstAdded;
  const int dpi = model() ? model()->wBaseRes : 0;
  const FormFilter filter{core(), modelInfo_ ? &modelInfo_->Strings() : nullptr};

  for (const PrinterForm& form : *forms) {
    if ((onlyOne && form.number != paper) || filter.FindFormItem(form)) continue;
    const FormFit fit = filter.ClassifyFormSize(form);
    if (fit == FormFit::kTooSmall) continue;
    if (!AddFormItem(core(), FID_PAPER_SIZE, form, position, fit, dpi)) return;
    if (fit == FormFit::kFits && core().HasFunction(FID_OUTPUT_PAPER_SIZE) &&
        !AddFormItem(core(), FID_OUTPUT_PAPER_SIZE, form, position, fit, dpi)) {
      return;
    }
  }
}
