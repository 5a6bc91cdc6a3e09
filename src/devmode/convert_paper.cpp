// The converters of papers, sources and media.

#include <algorithm>
#include <string_view>

#include "base/identity.h"
#include "devmode/conv_page_dev.h"
#include "devmode/paper_metrics.h"
#include "printer/capabilities.h"
#include "printer/forms.h"
#include "printer/model_info.h"
#include "storage/locator.h"

namespace {

constexpr uint32_t kNoDeviceCode = static_cast<uint32_t>(-1);
constexpr int64_t kPercent = 100;

}  // namespace

void CConvPageDev::ConvertPaperSize(Conversion how) {
  if (how.toCore) {
    LoadPaperSize();
  } else {
    StorePaperSize(how.source);
  }
}

void CConvPageDev::LoadPaperSize() {
  const DriverDevmode* withPaper = RecordWith(DM_PAPERSIZE);
  if (!withPaper) return;
  const auto paper = static_cast<WORD>(withPaper->dm.dmPaperSize);

  constexpr DWORD kBothSides = DM_PAPERWIDTH | DM_PAPERLENGTH;
  const DEVMODEW& dm = record_.dm;
  DevmodePaperSize size = record_.userPaper;
  if (dm.dmPaperSize == DMPAPER_USER && (dm.dmFields & kBothSides) == kBothSides) {
    size.width = static_cast<WORD>(dm.dmPaperWidth);
    size.length = static_cast<WORD>(dm.dmPaperLength);
  }
  const PaperExtent smallest = GetCustomPaperExtent(core(), ExtentLimit::kSmallest);
  const PaperExtent largest = GetCustomPaperExtent(core(), ExtentLimit::kLargest);
  size.width = std::min(std::max(size.width, smallest.width), largest.width);
  size.length = std::min(std::max(size.length, smallest.height), largest.height);
  SetUserPaperAttributes(size);

  if (cfgxNum_ == kCfgxSimpleDocProps) {
    SetValue(FID_PAPER_SIZE, paper);
    return;
  }
  SetValueIfVisible(FID_PAPER_SIZE, paper);
  if (!(record_.layoutFlags & LayoutFlags::kZoom)) {
    const ItemID selected = core().GetCurrentItemID(FID_PAPER_SIZE).value_or(paper);
    SelectOutputPaper(NeedsOutputPaper(core(), FID_PAPER_SIZE, selected) ? record_.outputPaper : paper);
  }
}

void CConvPageDev::SetUserPaperAttributes(DevmodePaperSize size) {
  const SIZE extent{size.width, size.length};
  for (const FunctionID setting : {FID_PAPER_SIZE, FID_OUTPUT_PAPER_SIZE}) {
    if (!core().HasFunction(setting)) continue;
    SetPaperSize(core(), setting, DMPAPER_USER, extent);
    core().SetItemAttribute(setting, DMPAPER_USER, attr::kUnit, size.unit != 0 ? 1 : 0);
    if (cfgxNum_ == kCfgxSimpleDocProps) continue;
    SetPrintableSize(core(), setting, DMPAPER_USER, extent, model() ? model()->wBaseRes : 0,
                     GetDefaultMargins(core()).front());
  }
}

// The model's rules know a paper by its class, which FID_995 and FID_996 hold.
void CConvPageDev::SelectOutputPaper(ItemID paper) {
  if (!SetValueIfVisible(FID_OUTPUT_PAPER_SIZE, paper)) return;
  const auto paperClass = core().GetItemAttribute(FID_OUTPUT_PAPER_SIZE, paper, attr::kPaperLink);
  if (!paperClass) return;
  // A model may have either alone, so one that refuses or lacks the class does not keep it from the other.
  SetValue(FID_996, *paperClass);
  SetValue(FID_995, *paperClass);
}

// Where Letter is the custom, it takes the place of a default of A4. Gives the source from which to go on.
ValueSource CConvPageDev::ApplyLocalePaper(FunctionID setting, ValueSource source) {
  if (source == kFromCurrent || !model() || IsJapaneseModel()) return source;
  if (core().GetCurrentItemID(setting) != ItemID{DMPAPER_A4} || GetDefaultPaperSizeFromLocale() != DMPAPER_LETTER) {
    return source;
  }
  core().SetCurrentItemID(setting, DMPAPER_LETTER);
  return kFromCurrent;
}

void CConvPageDev::StorePaperSize(ValueSource source) {
  const auto paper = GetValue(FID_PAPER_SIZE, ApplyLocalePaper(FID_PAPER_SIZE, source));
  if (!paper) return;
  const auto attribute = [&](ItemID item, std::wstring_view name, WORD missing) {
    return LowWord(core().GetItemAttribute(FID_PAPER_SIZE, item, name).value_or(missing));
  };

  DEVMODEW& dm = record_.dm;
  const SIZE size{attribute(*paper, attr::kPaperWidth, dm.dmPaperWidth),
                  attribute(*paper, attr::kPaperHeight, dm.dmPaperLength)};
  dm.dmPaperSize = LowShort(paper);
  dm.dmPaperWidth = static_cast<short>(size.cx);
  dm.dmPaperLength = static_cast<short>(size.cy);
  dm.dmFields |= DM_PAPERSIZE;
  if (dm.dmPaperSize >= DMPAPER_USER) dm.dmFields |= DM_PAPERWIDTH | DM_PAPERLENGTH;

  // Until the user defines a size, it is that of the default paper.
  const ItemID userPaper = source == kFromDefault ? *paper : DMPAPER_USER;
  DevmodePaperSize& user = record_.userPaper;
  user = {attribute(userPaper, attr::kUnit, user.unit), attribute(userPaper, attr::kPaperWidth, user.width),
          attribute(userPaper, attr::kPaperHeight, user.length)};

  DevmodeRenderBlock& render = record_.render;
  FillRenderPaper(render.paper, FID_PAPER_SIZE, *paper, size);
  if (cfgxNum_ == kCfgxCreateDCPre) render.printableA4 = GetPrintableSize(FID_PAPER_SIZE, DMPAPER_A4);
}

void CConvPageDev::ConvertOutputPaperSize(Conversion how) {
  if (how.toCore) {
    // Without zoom it has followed the paper size.
    if (record_.layoutFlags & LayoutFlags::kZoom) SelectOutputPaper(record_.outputPaper);
    return;
  }

  const auto paper = GetValue(FID_OUTPUT_PAPER_SIZE, ApplyLocalePaper(FID_OUTPUT_PAPER_SIZE, how.source));
  if (!paper) return;
  const auto attribute = [&](std::wstring_view name) {
    return LowWord(core().GetItemAttribute(FID_OUTPUT_PAPER_SIZE, *paper, name));
  };
  const DevmodePaperSize size{attribute(attr::kUnit), attribute(attr::kPaperWidth), attribute(attr::kPaperHeight)};
  record_.outputPaper = LowWord(paper);
  record_.outputPaperSize = size;

  DevmodeRenderPaper& render = record_.render.outputPaper;
  FillRenderPaper(render, FID_OUTPUT_PAPER_SIZE, *paper, {size.width, size.length});
  if (cfgxNum_ == kCfgxCreateDCPre && attribute(attr::kOutputPaperMark) == 1) {
    render.flags |= DevmodeRenderPaper::kMarkedByModel;
  }
}

void CConvPageDev::FillRenderPaper(DevmodeRenderPaper& paper, FunctionID setting, ItemID item, SIZE size) {
  paper.flags = item == DMPAPER_USER ? DevmodeRenderPaper::kUserDefined : 0;
  if (cfgxNum_ != kCfgxCreateDCPre) return;

  // A paper for which the printer has no code is printed as a user-defined one.
  if (core().GetItemAttribute(setting, item, attr::kHasMargins) == 1U ||
      core().GetItemAttribute(setting, item, attr::kDeviceCode) == kNoDeviceCode) {
    paper.flags |= DevmodeRenderPaper::kUserDefined;
  }
  paper.item = LowWord(item);
  paper.printable = GetPrintableSize(setting, item);
  paper.width = size.cx;
  paper.length = size.cy;
  paper.printableArea = GetPaperMargins(core(), setting, item, size);
}

// With FID_546 on, some models print a larger area. FID_246 lists the papers on which they do.
DevmodePrintableSize CConvPageDev::GetPrintableSize(FunctionID setting, ItemID paper) const {
  const bool alternate =
      model() && (model()->dwCapabilities4 & UIProc::kCaps4AlternatePrintableSizes) && core().IsOn(FID_546);
  const auto dots = [&](std::wstring_view name) {
    const auto larger = alternate ? core().GetItemAttribute(FID_246, paper, name) : std::nullopt;
    return LowWord(larger ? larger : core().GetItemAttribute(setting, paper, name));
  };
  return {dots(attr::kPrintableWidth), dots(attr::kPrintableHeight)};
}

void CConvPageDev::ConvertZoomRate(Conversion how) {
  if (!how.toCore) {
    ConvertWord(FID_ZOOM_RATE, record_.zoomRate, how);
    record_.zoomRateCopy = record_.zoomRate;
    return;
  }
  const bool fitToPaper = !(record_.layoutFlags & LayoutFlags::kZoomByRate) && core().HasFunction(FID_PAPER_SIZE) &&
                          core().HasFunction(FID_OUTPUT_PAPER_SIZE);
  SetValue(FID_ZOOM_RATE, fitToPaper ? ComputeFitZoom() : record_.zoomRate);
}

// The percentage at which the paper just fits on the output paper.
int32_t CConvPageDev::ComputeFitZoom() const {
  const auto sizeOf = [&](FunctionID setting) {
    return GetAttributes(setting, attr::kPaperWidth, attr::kPaperHeight, kFromCurrent).value_or(AttributePair{});
  };
  const auto [width, length] = sizeOf(FID_PAPER_SIZE);
  const auto [outputWidth, outputLength] = sizeOf(FID_OUTPUT_PAPER_SIZE);
  if (width == 0 || length == 0) return 0;
  const int64_t rate = std::min(outputWidth * kPercent / width, outputLength * kPercent / length);
  return ClampToRange(FID_ZOOM_RATE, rate).value_or(0);
}

void CConvPageDev::ConvertPaperSource(Conversion how) {
  if (how.toCore) {
    if (const DriverDevmode* record = RecordWith(DM_DEFAULTSOURCE)) {
      SetValue(FID_PAPER_SOURCE, MapSourceCode(static_cast<WORD>(record->dm.dmDefaultSource)));
    }
    return;
  }
  record_.dm.dmFields |= DM_DEFAULTSOURCE;
  if (const auto source = GetValue(FID_PAPER_SOURCE, how.source)) record_.dm.dmDefaultSource = LowShort(source);
}

// Applications also ask for the standard sources of Windows, which a model may translate into its own.
ItemID CConvPageDev::MapSourceCode(uint32_t code) const {
  const auto entry = FindItem(FID_SOURCE_CODE_MAP, {{attr::kPublicSourceCode, code}});
  return entry ? core().GetItemAttribute(FID_SOURCE_CODE_MAP, *entry, attr::kSourceItem).value_or(code) : code;
}

void CConvPageDev::ConvertMediaType(Conversion how) {
  ConvertWord(FID_MEDIA_TYPE, record_.mediaType, how);
  if (how.toCore) return;
  if (const auto codes = GetAttributes(FID_MEDIA_TYPE, attr::kMediaCode, attr::kMediaTypeCode, how.source)) {
    record_.mediaCode = LowWord(codes->first);
    record_.mediaSubCode = LowWord(codes->second);
  }
}
