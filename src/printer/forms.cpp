#include "printer/forms.h"

#include <winspool.h>

#include <algorithm>

#include "base/spooler.h"
#include "base/text.h"
#include "core/ui_core.h"

namespace {

// Numbers from DMPAPER_USER on would collide with the user-defined size and the user's own papers.
constexpr ItemID kLateFormOffset = 2000;

constexpr LONG kMargin = 50;  // In tenths of a millimetre.
constexpr uint32_t kNeedsOutputPaper = 0x1;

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

bool NeedsOutputPaper(UICore::IUICore& core, FunctionID function, ItemID item) {
  return (core.GetItemAttribute(function, item, attr::kPaperFlags).value_or(0) & kNeedsOutputPaper) != 0;
}

RECTL InsideMargins(SIZEL size) noexcept {
  // A model's numbers may be anything, so the difference wraps.
  const auto less = [](LONG length) { return static_cast<LONG>(static_cast<DWORD>(length) - kMargin); };
  return {kMargin, kMargin, less(size.cx), less(size.cy)};
}

RECTL PrintableAreaOfForm(SIZEL size, const RECTL& imageableArea, PaperExtent largest) noexcept {
  constexpr LONG kUnit = kFormUnitsPerTenth;
  const auto [left, top, right, bottom] = imageableArea;
  const bool reachable = left >= kMargin * kUnit && top >= kMargin * kUnit &&
                         right <= (largest.width - kMargin) * kUnit && bottom <= (largest.height - kMargin) * kUnit;
  return reachable ? RECTL{left / kUnit, top / kUnit, right / kUnit, bottom / kUnit} : InsideMargins(size);
}

FormFilter::FormFilter(UICore::IUICore& core, IUIResource* strings)
    : smallest_{GetCustomPaperExtent(core, ExtentLimit::kSmallest)},
      largest_{GetCustomPaperExtent(core, ExtentLimit::kLargest)} {
  for (const ItemID item : core.GetItemIDList(FID_PAPER_SIZE)) {
    if (item >= kFirstAddedPaper || item == DMPAPER_USER) continue;
    papers_.push_back({item, GetItemDisplayName(core, FID_PAPER_SIZE, item, strings),
                       core.GetItemAttribute(FID_PAPER_SIZE, item, attr::kPaperWidth),
                       core.GetItemAttribute(FID_PAPER_SIZE, item, attr::kPaperHeight)});
  }
}

std::optional<ItemID> FormFilter::FindFormItem(const PrinterForm& form) const {
  const auto width = static_cast<uint32_t>(form.size.cx / kFormUnitsPerTenth);
  const auto height = static_cast<uint32_t>(form.size.cy / kFormUnitsPerTenth);
  const auto found = std::ranges::find_if(papers_, [&](const Paper& paper) {
    return paper.item == form.number || paper.name == form.name || (paper.width == width && paper.height == height);
  });
  if (found == papers_.end()) return std::nullopt;
  return found->item;
}

FormFit FormFilter::ClassifyFormSize(const PrinterForm& form) const noexcept {
  const auto [width, height] = form.size;
  if (width < smallest_.width * kFormUnitsPerTenth || height < smallest_.height * kFormUnitsPerTenth) {
    return FormFit::kTooSmall;
  }
  const bool fits = width <= largest_.width * kFormUnitsPerTenth && height <= largest_.height * kFormUnitsPerTenth;
  return fits ? FormFit::kFits : FormFit::kOversize;
}
