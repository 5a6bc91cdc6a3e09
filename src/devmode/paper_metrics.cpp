#include "devmode/paper_metrics.h"

#include <string_view>

#include "printer/capabilities.h"
#include "printer/forms.h"

void SetPaperSize(UICore::IUICore& core, FunctionID setting, ItemID item, SIZE size) {
  core.SetItemAttribute(setting, item, attr::kPaperWidth, size.cx);
  core.SetItemAttribute(setting, item, attr::kPaperHeight, size.cy);
}

void SetPrintableSize(UICore::IUICore& core, FunctionID setting, ItemID item, SIZE size, int dpi, int margin) {
  const auto dots = [&](LONG tenths) {
    return static_cast<uint32_t>(MulDiv(tenths, dpi, kTenthsPerInch)) - 2 * margin;
  };
  core.SetItemAttribute(setting, item, attr::kPrintableWidth, dots(size.cx));
  core.SetItemAttribute(setting, item, attr::kPrintableHeight, dots(size.cy));
}

RECTL GetPaperMargins(UICore::IUICore& core, FunctionID setting, ItemID item, SIZE size) {
  const auto attribute = [&](std::wstring_view name) {
    return static_cast<LONG>(core.GetItemAttribute(setting, item, name).value_or(0));
  };
  if (attribute(attr::kHasMargins) != 1) return InsideMargins(size);
  const RECTL area{attribute(attr::kMarginLeft), attribute(attr::kMarginTop), attribute(attr::kMarginRight),
                   attribute(attr::kMarginBottom)};
  return PrintableAreaOfForm(size, area, GetCustomPaperExtent(core, ExtentLimit::kLargest));
}
