/*
 * Turns the current print settings into the record that the form library reads. BuildFormRequest
 * fills it step by step and returns at the first setting the model lacks, so what was filled
 * before stays and the rest is zero, including the kind, which is set only after the last such
 * check. The record points at paper names in global memory that FormRequest owns, so it is valid
 * only while that object lives.
 */
#include "ui/framework/forms/form_request.h"

#include <optional>

#include "base/error_trap.h"
#include "base/text.h"
#include "core/xml/xml_core.h"
#include "ui/framework/managers/ui_proc_mgr.h"

namespace UIProc {
namespace {

constexpr ItemID kFourPages = 3;  // Of FID_PAGE_MERGE_COUNT.
constexpr WORD kFullSize = 100;

bool DescribePaper(CUIProcMgr& manager, FunctionID function, PaperBlock& block, UniqueGlobalText& name) {
  const UICore::CCoreItemInfo* item = manager.GetUICore().GetCurrentItem(function);
  if (!item) return false;
  const ItemID id = item->GetID().value_or(0);
  const UINT stringId = item->GetStringID().value_or(0);
  const auto word = [&](std::wstring_view attribute, uint32_t fallback = 0) {
    return static_cast<WORD>(item->GetAttributeInt(attribute).value_or(fallback));
  };
  // The block below holds a bare pointer to this text, so `name` must outlive it. A paper without
  // a string id goes by its item name and gets the code DMPAPER_USER.
  name.reset(
      WideToAnsiGlobal(stringId ? manager.Strings().Text(stringId) : item->GetItemName().value_or(std::wstring{})));
  // Only the width falls back to the item's id when its attribute is missing; the other sizes
  // become 0.
  block = {.width = word(attr::kPaperWidth, id),
           .height = word(attr::kPaperHeight),
           .printableWidth = word(attr::kPrintableWidth),
           .printableHeight = word(attr::kPrintableHeight),
           .code = static_cast<WORD>(stringId ? id : DMPAPER_USER),
           .name = name.get()};
  return true;
}

// Nothing is returned only when the model has no page merging. Merging wins over a booklet: item 3
// of the count gives 4 pages and any other gives 2. Without merging, a booklet gives 2 and a plain
// job 0.
std::optional<WORD> PagesPerSheet(UICore::CUICore& core) {
  if (!core.GetCurrentItemID(FID_PAGE_MERGE)) return std::nullopt;
  if (core.IsOn(FID_PAGE_MERGE)) return core.GetCurrentItemID(FID_PAGE_MERGE_COUNT) == kFourPages ? 4 : 2;
  return core.IsOn(FID_BOOKLET) ? 2 : 0;
}

// Zoom that is off or absent means 100 percent; nothing is returned only when it is on but has no
// number.
std::optional<WORD> ZoomPercent(UICore::CUICore& core) {
  if (!core.IsOn(FID_ZOOM)) return kFullSize;
  return core.GetNumericValue(FID_ZOOM_RATE);
}

WORD HalftoneCode(UICore::CUICore& core, bool monochrome) {
  constexpr WORD kUnadjusted = 3;
  constexpr WORD kColorAdjusted = 2;
  constexpr WORD kSecondScreen = 16;
  constexpr WORD kThirdScreen = 32;

  // An adjustment of 0 or none gives 3, and one above 2 gives 0. For 1 and 2, color gives 2, while
  // monochrome goes by the screen: item 2 gives 16, item 3 gives 32 and others 0.
  const ItemID adjustment = core.GetCurrentItemID(FID_220).value_or(0);
  if (adjustment == 0) return kUnadjusted;
  if (adjustment > 2) return 0;
  if (!monochrome) return kColorAdjusted;
  const ItemID screen = core.GetCurrentItemID(FID_HALFTONE).value_or(0);
  if (screen == 2) return kSecondScreen;
  return screen == 3 ? kThirdScreen : 0;
}

}  // namespace

char* WideToAnsiGlobal(std::wstring_view text) noexcept {
  return Guarded(static_cast<char*>(nullptr), [&] {
    const std::string ansi = WideToAnsiString(text);
    // Empty output from text that was not empty means the conversion failed; empty input is valid
    // and yields an empty string.
    if (ansi.empty() && !text.empty()) return static_cast<char*>(nullptr);
    // GPTR zeroes the memory, so the extra byte is already the terminator, which std::string::copy
    // does not write.
    auto* copy = static_cast<char*>(GlobalAlloc(GPTR, ansi.size() + 1));
    if (copy) ansi.copy(copy, ansi.size());
    return copy;
  });
}

FormRequest::FormRequest(CUIProcMgr& manager) { BuildFormRequest(manager); }

void FormRequest::BuildFormRequest(CUIProcMgr& manager) {
  UICore::CUICore& core = manager.GetUICore();
  const bool portrait = core.GetCurrentItemID(FID_ORIENTATION) == DMORIENT_PORTRAIT;
  // Any value other than portrait, even a missing setting, is reported as landscape.
  record_.orientation = portrait ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
  if (!DescribePaper(manager, FID_PAPER_SIZE, record_.paper, paperName_)) return;

  const auto pages = PagesPerSheet(core);
  if (!pages) return;
  record_.pagesPerSheet = *pages;

  const auto zoom = ZoomPercent(core);
  if (!zoom) return;
  record_.zoomPercent = *zoom;
  if (!DescribePaper(manager, FID_OUTPUT_PAPER_SIZE, record_.outputPaper, outputPaperName_)) return;

  const UICore::CCoreItemInfo* resolution = core.GetCurrentItem(FID_419);
  if (!resolution) return;
  record_.resolution = static_cast<WORD>(resolution->GetAttributeInt(attr::kResolutionX).value_or(0));

  const bool monochrome = core.GetCurrentItemID(FID_COLOR_MODE) == DMCOLOR_MONOCHROME;
  record_.kind = kFormRequestKind;
  record_.colorMode = monochrome ? kFormMonochrome : kFormColor;
  record_.format = monochrome ? kFormFormatMonochrome : kFormFormatColor;
  record_.modelId = ReadModelID(manager.GetNameAnswer()).value_or(0);
  record_.halftone = HalftoneCode(core, monochrome);
}

AnsiName::AnsiName(std::wstring_view name) : text_{WideToAnsiString(name)} {
  // An empty name passes; only text that converts to nothing is an error.
  ThrowUnless(name.empty() || !text_.empty());
}

}  // namespace UIProc
