#include "printer/forms.h"

#include <winspool.h>

#include <algorithm>

#include "base/spooler.h"
#include "base/text.h"
#include "core/ui_core.h"

namespace {

// Numbers from DMPAPER_USER on would collide with the user-defined size and the user's own papers.
constexpr ItemID kLateFormOffset = 2000;

constexpr ItemID FormNumberAt(size_t position) {
  const auto number = static_cast<ItemID>(position + 1);
  return number < DMPAPER_USER ? number : number + kLateFormOffset;
}

}  // namespace

std::optional<std::vector<PrinterForm>> EnumPrinterForms(HANDLE printer) {
  DWORD count = 0;
  bool listed = false;
  const auto records = QuerySpooler<FORM_INFO_1W>([&](BYTE* buffer, DWORD size, DWORD* needed) {
    listed = EnumFormsW(printer, 1, buffer, size, needed, &count) != FALSE;
    return listed;
  });
  if (!listed) return std::nullopt;

  std::vector<PrinterForm> forms;
  forms.reserve(count);
  for (const FORM_INFO_1W& form : records.first(count)) {
    forms.push_back({FormNumberAt(forms.size()), std::wstring{TextOrEmpty(form.pName)}, form.Size, form.ImageableArea});
  }
  return forms;
}

FormFilter::FormFilter(UICore::IUICore& core, IUIResource* strings)
    : smallest_{GetCustomPaperExtent(core, ExtentLimit::kSmallest)},
      largest_{GetCustomPaperExtent(core, ExtentLimit::kLargest)} {
  for (const ItemID item : core.GetItemIDList(FID_PAPER_SIZE)) {
    if (item >= kFirstAddedPaper || item == DMPAPER_USER) continue;
    papers_.push_back({GetItemDisplayName(core, FID_PAPER_SIZE, item, strings),
                       core.GetItemAttribute(FID_PAPER_SIZE, item, attr::kPaperWidth),
                       core.GetItemAttribute(FID_PAPER_SIZE, item, attr::kPaperHeight)});
  }
}

bool FormFilter::IsFormListedAsPaper(const PrinterForm& form) const {
  const auto width = static_cast<uint32_t>(form.size.cx / kFormUnitsPerTenth);
  const auto height = static_cast<uint32_t>(form.size.cy / kFormUnitsPerTenth);
  return std::ranges::any_of(papers_, [&](const Paper& paper) {
    return paper.name == form.name || (paper.width == width && paper.height == height);
  });
}

FormFit FormFilter::ClassifyFormSize(const PrinterForm& form) const noexcept {
  const auto [width, height] = form.size;
  if (width < smallest_.width * kFormUnitsPerTenth || height < smallest_.height * kFormUnitsPerTenth) {
    return FormFit::kTooSmall;
  }
  const bool fits = width <= largest_.width * kFormUnitsPerTenth && height <= largest_.height * kFormUnitsPerTenth;
  return fits ? FormFit::kFits : FormFit::kOversize;
}
