// The paper size with the zoom that follows it, the zoom itself, and pages per sheet with the booklet.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "base/bytes.h"
#include "maker/by_id/commands.h"
#include "printer/capabilities.h"
#include "printer/model_info.h"

namespace VQDI {
namespace {

// The paper code of this interface, on the items of both paper functions.
constexpr std::wstring_view kPaperCode = L"t";
// The one item whose size SetPaper writes before it selects it. The width and height passed along
// with other papers are ignored.
constexpr ItemID kUserPaper = 256;
// The zoom limits in percent, both included. CZoom::GetRange, the check in CZoom::SetData and the
// clamp in VqdiFitZoomRate share them, so what is reported is also what is accepted.
constexpr WORD kLowestRate = 50;
constexpr WORD kHighestRate = 200;
// The Ex records open with a version and a size from the caller, and both must match before the
// rest of the record is used.
constexpr DWORD kExVersion = 1;

// Width, height, printable width and height, and the two margins, in tenths of a millimetre.
using PaperMetrics = std::array<WORD, 6>;

// A missing attribute reads as 0, so callers cannot tell it from one stored as 0.
uint32_t ItemAttribute(UICore::IUICore& core, FunctionID function, ItemID item, std::wstring_view name) {
  return core.GetItemAttribute(function, item, name).value_or(0);
}

// Hidden items never match. With several matches the first in the order of VisibleItems wins.
std::optional<ItemID> FirstVisible(UICore::IUICore& core, FunctionID function, auto&& matches) {
  for (const ItemID item : VisibleItems(core, function))
    if (matches(item)) return item;
  return std::nullopt;
}

// Gives 0 for an item that is not visible as well as for one without a code, so the record handed
// back still gets a defined value.
WORD VqdiPaperItemToCode(UICore::IUICore& core, ItemID item) {
  const auto found = FirstVisible(core, FID_PAPER_SIZE, [&](ItemID each) { return each == item; });
  return found ? static_cast<WORD>(ItemAttribute(core, FID_PAPER_SIZE, *found, kPaperCode)) : 0;
}

// The reverse of VqdiPaperItemToCode. An item of 0 means that no visible paper carries the code,
// and SetPaper refuses on it.
ItemID VqdiPaperCodeToItem(UICore::IUICore& core, WORD code) {
  return FirstVisible(core, FID_PAPER_SIZE,
                      [&](ItemID item) { return ItemAttribute(core, FID_PAPER_SIZE, item, kPaperCode) == code; })
      .value_or(0);
}

// The function is a parameter because the paper and the output paper keep their sizes in separate
// item lists. An empty result means the item is not visible; a missing size attribute gives 0
// instead.
std::optional<std::pair<int, int>> VqdiGetItemSize(UICore::IUICore& core, ItemID item, FunctionID function) {
  if (!FirstVisible(core, function, [&](ItemID each) { return each == item; })) return std::nullopt;
  return std::pair{static_cast<int>(ItemAttribute(core, function, item, attr::kPaperWidth)),
                   static_cast<int>(ItemAttribute(core, function, item, attr::kPaperHeight))};
}

// Fails where a division would be by zero: no base resolution, or no visible resolution.
std::optional<PaperMetrics> VqdiGetPaperMetrics(UICore::IUICore& core, const UIProc::CLogPrinter& model, ItemID item) {
  if (!FirstVisible(core, FID_PAPER_SIZE, [&](ItemID each) { return each == item; })) return std::nullopt;
  // The resolutions are widened to 64 bits because a resolution times a length in dots, scaled
  // again for the unit, can pass the range of a 32-bit int.
  const int64_t base = model.wBaseRes;
  const Resolution highest = GetMaxResolution(core);
  const int64_t h = highest.horizontal;
  const int64_t v = highest.vertical;
  if (base == 0 || h == 0 || v == 0) return std::nullopt;
  const auto margins = GetDefaultMargins(core);
  const auto value = [&](std::wstring_view name) {
    return static_cast<int64_t>(ItemAttribute(core, FID_PAPER_SIZE, item, name));
  };
  // The printable extents are stored in dots of the base resolution, the margins in dots of the
  // highest one, hence the different divisors. The printable height is also scaled by h / v: at
  // 1200 by 600 it comes out about twice the plain conversion, at equal resolutions the factor
  // drops out.
  return PaperMetrics{static_cast<WORD>(value(attr::kPaperWidth)),
                      static_cast<WORD>(value(attr::kPaperHeight)),
                      static_cast<WORD>(DotsToTenths(value(attr::kPrintableWidth), base)),
                      static_cast<WORD>(DotsToTenths(h * value(attr::kPrintableHeight), base) / v),
                      static_cast<WORD>(DotsToTenths(margins[0], h)),
                      static_cast<WORD>(DotsToTenths(margins[1], v))};
}

// With null codes only the limits and the count are found, so a caller can ask for the count
// first. Otherwise codes must have room for one WORD for each visible paper.
PaperRangeEx VqdiGetPaperRange(UICore::IUICore& core, WORD* codes) {
  const PaperExtent largest = GetCustomPaperExtent(core, ExtentLimit::kLargest);
  const PaperExtent smallest = GetCustomPaperExtent(core, ExtentLimit::kSmallest);
  const auto visible = VisibleItems(core, FID_PAPER_SIZE);
  if (codes) {
    // The array belongs to the caller and may lie at an odd address, so each code goes through
    // StoreUnaligned instead of a plain assignment.
    for (size_t i = 0; i < visible.size(); ++i)
      StoreUnaligned(codes + i, static_cast<WORD>(ItemAttribute(core, FID_PAPER_SIZE, visible[i], kPaperCode)));
  }
  // Version, size and codes stay zero here. Both GetRange methods therefore take over only the
  // limits and the count.
  PaperRangeEx range{};
  range.largestWidth = largest.width;
  range.largestHeight = largest.height;
  range.smallestWidth = smallest.width;
  range.smallestHeight = smallest.height;
  range.count = static_cast<DWORD>(visible.size());
  return range;
}

// Dots of the base resolution for a length in tenths of a millimetre, rounded half away from zero.
int ToBaseDots(int length, int base) {
  // Division of ints cuts toward zero, so half a divisor is added first, with the sign of the
  // length. With 254 tenths to the inch, 2100 at base 600 gives 1260000, plus 127 is 1260127, and
  // the result is 4961 dots. The product must fit an int.
  const int scaled = length * base;
  constexpr int kHalf = kTenthsPerInch / 2;
  return (scaled + (scaled < 0 ? -kHalf : kHalf)) / kTenthsPerInch;
}

// Takes tenths of a millimetre. The limits are checked before the first write, so a refused size
// leaves the user paper as it was.
int VqdiSetUserPaperSize(UICore::IUICore& core, const UIProc::CLogPrinter& model, int width, int height) {
  const PaperExtent largest = GetCustomPaperExtent(core, ExtentLimit::kLargest);
  const PaperExtent smallest = GetCustomPaperExtent(core, ExtentLimit::kSmallest);
  if (width > largest.width || width < smallest.width || height > largest.height || height < smallest.height)
    return VQDD_BAD_ARGUMENT;
  // The default margins are in dots of the highest resolution; the printable extents in those of the base one.
  const Resolution highest = GetMaxResolution(core);
  const auto margins = GetDefaultMargins(core);
  const int base = model.wBaseRes;
  // Rescales a margin to the base resolution: 100 dots at 1200 become 50 at base 600. A resolution
  // of 0 gives no margin instead of a division by zero.
  const auto margin = [&](int dots, int resolution) { return resolution ? dots * base / resolution : 0; };
  // Margins 0 and 2 lie across the width, 1 and 3 along the height, and both of a pair come off. A
  // width of 2100 at base 600 is 4961 dots; with 50 dots on each side 4861 remain.
  const int printableWidth =
      ToBaseDots(width, base) - margin(margins[2], highest.horizontal) - margin(margins[0], highest.horizontal);
  const int printableHeight =
      ToBaseDots(height, base) - margin(margins[3], highest.vertical) - margin(margins[1], highest.vertical);
  // Each list holds its own copy of the size. Both must be written, since VqdiFitZoomRate reads
  // the output width from one and the paper width from the other. A list without the user paper is
  // skipped.
  for (const FunctionID function : {FID_PAPER_SIZE, FID_OUTPUT_PAPER_SIZE}) {
    const auto items = core.GetItemIDList(function);
    if (std::ranges::find(items, kUserPaper) == items.end()) continue;
    core.SetItemAttribute(function, kUserPaper, attr::kPaperWidth, static_cast<uint32_t>(width));
    core.SetItemAttribute(function, kUserPaper, attr::kPaperHeight, static_cast<uint32_t>(height));
    core.SetItemAttribute(function, kUserPaper, attr::kPrintableWidth, static_cast<uint32_t>(printableWidth));
    core.SetItemAttribute(function, kUserPaper, attr::kPrintableHeight, static_cast<uint32_t>(printableHeight));
  }
  return VQDD_OK;
}

// Fails, and changes nothing, for a paper without a width.
bool VqdiFitZoomRate(UICore::IUICore& core) {
  const auto output =
      VqdiGetItemSize(core, CurrentItem(core, FID_OUTPUT_PAPER_SIZE).value_or(0), FID_OUTPUT_PAPER_SIZE);
  const auto paper = VqdiGetItemSize(core, CurrentItem(core, FID_PAPER_SIZE).value_or(0), FID_PAPER_SIZE);
  // The test has to come before the division below. The height is not tested because the rate
  // depends on the widths alone.
  if (!output || !paper || paper->first == 0) return false;
  // From a width of 2970 to one of 2100 the rate is 210000 / 2970, cut to 70. From 2100 to 5000 it
  // would be 238 and is held at 200. The limits are converted to int because std::clamp needs one
  // type for its three arguments.
  const int rate = std::clamp(output->first * 100 / paper->first, int{kLowestRate}, int{kHighestRate});
  VqdiSetValue(core, FID_ZOOM_RATE, static_cast<uint32_t>(rate));
  return true;
}

// The common part of both GetData methods. The six metrics fill values 0 to 5 in the order of
// PaperMetrics and the paper code goes last; on failure the array is left alone.
int GetPaperData(IVqdiData& context, RecordView record, std::array<WORD, 7>& values) {
  if (!record.HasField(DM_PAPERSIZE)) return VQDD_BAD_ARGUMENT;
  UICore::IUICore& core = context.GetUICore();
  const ItemID item = CurrentItem(core, FID_PAPER_SIZE).value_or(0);
  const auto metrics = VqdiGetPaperMetrics(core, context.GetLogPrinter(), item);
  // Reached when the current paper is not visible or a resolution is 0.
  if (!metrics) return VQDD_FAILED;
  std::ranges::copy(*metrics, values.begin());
  values[6] = VqdiPaperItemToCode(core, item);
  return VQDD_OK;
}

// The common part of both SetData methods. The paper is selected before the zoom is brought in
// line, because VqdiFitZoomRate reads the current paper.
int SetPaper(IVqdiData& context, RecordView record, int width, int height, WORD code) {
  if (!record.HasField(DM_PAPERSIZE)) return VQDD_BAD_ARGUMENT;
  UICore::IUICore& core = context.GetUICore();
  const ItemID item = VqdiPaperCodeToItem(core, code);
  if (item == 0) return VQDD_BAD_ARGUMENT;
  if (item == kUserPaper) {
    // The size is stored before the item is selected, so a refusal keeps the former paper current.
    if (const int refused = VqdiSetUserPaperSize(core, context.GetLogPrinter(), width, height)) return refused;
  }
  VqdiSetValue(core, FID_PAPER_SIZE, item);
  // Without zoom the output paper has to equal the paper and the rate is 100. With zoom to fit the
  // rate is worked out again from the new width. With zoom by rate the chosen rate and output
  // paper both stay.
  if (IsCurrent(core, FID_ZOOM, kOff)) {
    VqdiSetValue(core, FID_ZOOM_RATE, 100);
    VqdiSetValue(core, FID_OUTPUT_PAPER_SIZE, item);
  } else if (IsCurrent(core, FID_ZOOM_BY_RATE, kOff)) {
    if (!VqdiFitZoomRate(core)) return VQDD_FAILED;
  }
  return VQDD_OK;
}

}  // namespace

// ---- Paper size ---------------------------------------------------------------------------------------------------

int CPaperSize::GetRange(IVqdiData& context, RecordView, void* out) {
  auto* bytes = static_cast<BYTE*>(out);
  // The caller passes the array for the codes inside the record that receives the answer, so the
  // pointer must be read before the record is overwritten.
  const auto codes = LoadWordPointer(bytes + offsetof(PaperRangeRecord, codes));
  const PaperRangeEx range = VqdiGetPaperRange(context.GetUICore(), codes);
  // This record has 16-bit fields, so the values are narrowed. The pointer is put back because the
  // store below replaces the whole record.
  const PaperRangeRecord small{static_cast<WORD>(range.largestWidth),  static_cast<WORD>(range.largestHeight),
                               static_cast<WORD>(range.smallestWidth), static_cast<WORD>(range.smallestHeight),
                               static_cast<WORD>(range.count),         codes};
  StoreUnaligned(out, small);
  return VQDD_OK;
}

int CPaperSize::GetData(IVqdiData& context, RecordView record, void* out) {
  std::array<WORD, 7> values{};
  const int result = GetPaperData(context, record, values);
  // The caller's record is written only on success.
  if (result == VQDD_OK)
    StoreUnaligned(out, VqddPaperData{values[0], values[1], values[2], values[3], values[4], values[5], values[6]});
  return result;
}

int CPaperSize::SetData(IVqdiData& context, RecordView record, ULONG_PTR value) {
  // The number is the address of a record here. It is copied out first because it need not be
  // aligned.
  const auto paper = LoadUnaligned<VqddPaperSet>(reinterpret_cast<const void*>(value));
  return SetPaper(context, record, paper.width, paper.height, paper.code);
}

int CPaperSizeEx::GetRange(IVqdiData& context, RecordView, void* out) {
  auto range = LoadUnaligned<PaperRangeEx>(out);
  // A different size means a different layout, so the call ends before the codes pointer is used
  // or anything is written.
  if (range.version != kExVersion || range.size != sizeof range) return VQDD_BAD_ARGUMENT;
  // This call already fills the caller's codes. Field by field the rest is then copied, which
  // keeps the version, size and pointer that came in.
  const PaperRangeEx found = VqdiGetPaperRange(context.GetUICore(), range.codes);
  range.largestWidth = found.largestWidth;
  range.largestHeight = found.largestHeight;
  range.smallestWidth = found.smallestWidth;
  range.smallestHeight = found.smallestHeight;
  range.count = found.count;
  StoreUnaligned(out, range);
  return VQDD_OK;
}

int CPaperSizeEx::GetData(IVqdiData& context, RecordView record, void* out) {
  auto data = LoadUnaligned<VqddPaperDataEx>(out);
  if (data.version != kExVersion || data.size != sizeof data) return VQDD_BAD_ARGUMENT;
  std::array<WORD, 7> values{};
  const int result = GetPaperData(context, record, values);
  if (result != VQDD_OK) return result;
  // The assignment replaces every field, so version and size have to be given again.
  data = {kExVersion, sizeof data, values[0], values[1], values[2], values[3], values[4], values[5], values[6]};
  StoreUnaligned(out, data);
  return VQDD_OK;
}

int CPaperSizeEx::SetData(IVqdiData& context, RecordView record, ULONG_PTR value) {
  const auto paper = LoadUnaligned<VqddPaperSetEx>(reinterpret_cast<const void*>(value));
  if (paper.version != kExVersion || paper.size != sizeof paper) return VQDD_BAD_ARGUMENT;
  // The code is wider in this record, and only its low 16 bits are compared with the paper codes.
  return SetPaper(context, record, paper.width, paper.height, LOWORD(paper.code));
}

// ---- Zoom ---------------------------------------------------------------------------------------------------------

int CZoom::GetRange(IVqdiData&, RecordView, void* out) {
  auto* bytes = static_cast<BYTE*>(out);
  // The limits travel in these two fields, the highest first. The other fields of the caller's
  // record are not touched.
  StoreUnaligned(bytes + offsetof(VqddZoom, unused1), kHighestRate);
  StoreUnaligned(bytes + offsetof(VqddZoom, unused2), kLowestRate);
  return VQDD_OK;
}

int CZoom::GetData(IVqdiData& context, RecordView, void* out) {
  UICore::IUICore& core = context.GetUICore();
  // Loaded first so that a field not set below keeps the caller's value, such as fit when the mode
  // is not zoom to fit.
  auto zoom = LoadUnaligned<VqddZoom>(out);
  FunctionID paper = FID_OUTPUT_PAPER_SIZE;
  if (!core.IsOn(FID_ZOOM)) {
    zoom.mode = VQDD_ZOOM_OFF;
    paper = FID_PAPER_SIZE;
  } else if (!core.IsOn(FID_ZOOM_BY_RATE)) {
    zoom.mode = VQDD_ZOOM_TO_FIT;
    // Item 1 is reported as 1 and any other item as 3. SetData stores 3 as item 0, which reads
    // back as 3.
    zoom.fit = IsCurrent(core, FID_803, 1) ? 1 : 3;
  } else {
    zoom.mode = VQDD_ZOOM_BY_RATE;
  }
  zoom.rate = static_cast<WORD>(core.GetNumericValue(FID_ZOOM_RATE).value_or(0));
  // The code is looked up in the paper list even when the item comes from the output list, so an
  // item id has to mean the same paper in both.
  zoom.paperCode = VqdiPaperItemToCode(core, CurrentItem(core, paper).value_or(0));
  StoreUnaligned(out, zoom);
  return VQDD_OK;
}

int CZoom::SetData(IVqdiData& context, RecordView, ULONG_PTR value) {
  UICore::IUICore& core = context.GetUICore();
  const auto zoom = LoadUnaligned<VqddZoom>(reinterpret_cast<const void*>(value));
  switch (zoom.mode) {
    case VQDD_ZOOM_OFF:
      // The same end state that SetPaper keeps while zoom is off: rate 100 and the output paper
      // equal to the paper.
      VqdiSetValue(core, FID_ZOOM, kOff);
      VqdiSetValue(core, FID_ZOOM_RATE, 100);
      VqdiSetValue(core, FID_OUTPUT_PAPER_SIZE, CurrentItem(core, FID_PAPER_SIZE).value_or(0));
      return VQDD_OK;
    case VQDD_ZOOM_BY_RATE: {
      const ItemID item = VqdiPaperCodeToItem(core, zoom.paperCode);
      const auto rate = static_cast<SHORT>(zoom.rate);
      // 50 and 200 pass, 49 and 201 do not. The test stands before the first change, so a refused
      // rate leaves the settings alone.
      if (rate < kLowestRate || rate > kHighestRate) return VQDD_BAD_ARGUMENT;
      VqdiSetValue(core, FID_ZOOM, kOn);
      VqdiSetValue(core, FID_OUTPUT_PAPER_SIZE, item);
      VqdiSetValue(core, FID_ZOOM_BY_RATE, kOn);
      VqdiSetValue(core, FID_ZOOM_RATE, static_cast<uint32_t>(rate));
      return VQDD_OK;
    }
    case VQDD_ZOOM_TO_FIT: {
      const ItemID item = VqdiPaperCodeToItem(core, zoom.paperCode);
      if (zoom.fit != 1 && zoom.fit != 3) return VQDD_BAD_ARGUMENT;
      VqdiSetValue(core, FID_ZOOM, kOn);
      // The output paper must be current before VqdiFitZoomRate runs, or the rate would follow the
      // former one.
      VqdiSetValue(core, FID_OUTPUT_PAPER_SIZE, item);
      VqdiSetValue(core, FID_ZOOM_BY_RATE, kOff);
      if (!VqdiFitZoomRate(core)) return VQDD_FAILED;
      // Comes after the rate, so this setting stays as it was when no rate can be found.
      VqdiSetValue(core, FID_803, zoom.fit == 1 ? 1 : 0);
      return VQDD_OK;
    }
    default:
      return VQDD_BAD_ARGUMENT;
  }
}

// ---- Pages per sheet and booklet ----------------------------------------------------------------------------------

namespace {
// Orders 1 to 4 name page orders; the two highest values of a WORD mark a booklet in the same
// field.
constexpr WORD kBookletLeft = 65535;   // -1
constexpr WORD kBookletRight = 65534;  // -2
// Items of FID_PAGE_MERGE_COUNT, not page counts: item 1 stands for two pages and item 3 for four.
constexpr ItemID kTwoPages = 1;
constexpr ItemID kFourPages = 3;
}  // namespace

int CThumbNail::GetRange(IVqdiData& context, RecordView, void* out) {
  std::vector<WORD> orders{1, 2, 3, 4};
  // SetData tests the same capability bit, so the booklet orders are listed exactly where that
  // test lets them through.
  if (context.GetLogPrinter().wCapabilities1 & UIProc::kCaps1Booklet) orders.insert(orders.end(), {65535, 65534});
  WriteItemList(out, orders);
  return VQDD_OK;
}

int CThumbNail::GetData(IVqdiData& context, RecordView, void* out) {
  UICore::IUICore& core = context.GetUICore();
  auto sheet = LoadUnaligned<VqddPagesPerSheet>(out);
  if (IsCurrent(core, FID_PAGE_MERGE, kOff) && IsCurrent(core, FID_BOOKLET, kOff)) {
    sheet = {0, 0, 0};
    StoreUnaligned(out, sheet);
    return VQDD_OK;
  }
  // Asked before the page merge, so the booklet is what gets reported if both are on.
  if (core.IsOn(FID_BOOKLET)) {
    sheet.pages = 2;
    // Binding 0 is a real choice, so a missing one is given a value that matches no case and
    // yields order 0.
    const ItemID binding = CurrentItem(core, FID_BOOKLET_BINDING).value_or(UINT32_MAX);
    sheet.order = binding == 0 || binding == 2 ? kBookletLeft : binding == 1 || binding == 3 ? kBookletRight : 0;
  } else if (IsCurrent(core, FID_PAGE_MERGE_COUNT, kTwoPages)) {
    sheet.pages = 2;
    // Undoes the table in SetData: items 4, 5 and 6 were stored for orders 1, 3 and 2.
    switch (CurrentItem(core, FID_PAGE_MERGE_ORDER_2).value_or(0)) {
      case 4:
        sheet.order = 1;
        break;
      case 5:
        sheet.order = 3;
        break;
      case 6:
        sheet.order = 2;
        break;
      default:
        sheet.order = 0;
    }
  } else if (IsCurrent(core, FID_PAGE_MERGE_COUNT, kFourPages)) {
    sheet.pages = 4;
    // Indexed by item, and the inverse of kItems in SetData: order 3 is stored as item 1, and
    // kOrders[1] is 3. A missing item fails the range test and gives 0.
    constexpr WORD kOrders[] = {1, 3, 2, 4};
    const ItemID order = CurrentItem(core, FID_PAGE_MERGE_ORDER_4).value_or(UINT32_MAX);
    sheet.order = order < 4 ? kOrders[order] : 0;
  }
  sheet.border = core.IsOn(FID_PAGE_MERGE_BORDER) ? 1 : 0;
  StoreUnaligned(out, sheet);
  return VQDD_OK;
}

int CThumbNail::SetData(IVqdiData& context, RecordView, ULONG_PTR value) {
  UICore::IUICore& core = context.GetUICore();
  const auto sheet = LoadUnaligned<VqddPagesPerSheet>(reinterpret_cast<const void*>(value));
  const bool booklet = sheet.order == kBookletLeft || sheet.order == kBookletRight;
  // The page count and the order are checked before any setting changes. A booklet order lies
  // outside 1 to 4 and is let through here, to be judged in the branches below.
  if (sheet.pages != 0 && sheet.pages != 2 && sheet.pages != 4) return VQDD_BAD_ARGUMENT;
  if (!booklet && (sheet.order < 1 || sheet.order > 4)) return VQDD_BAD_ARGUMENT;

  if (sheet.pages == 0) {
    VqdiSetValue(core, FID_BOOKLET, kOff);
    VqdiSetValue(core, FID_PAGE_MERGE, kOff);
    VqdiSetValue(core, FID_PAGE_MERGE_COUNT, kTwoPages);
    VqdiSetValue(core, FID_598, kOff);
    // Item 4 is the one that two pages in order 1 use, so switching off also returns the order to
    // the first choice.
    VqdiSetValue(core, FID_PAGE_MERGE_ORDER_2, 4);
  } else if (sheet.pages == 4) {
    constexpr ItemID kItems[] = {0, 2, 1, 3};
    // A booklet has two pages to a side. This also keeps the index below within the table, since
    // order - 1 would be 65533 or 65534.
    if (booklet) return VQDD_BAD_ARGUMENT;
    VqdiSetValue(core, FID_PAGE_MERGE, kOn);
    VqdiSetValue(core, FID_PAGE_MERGE_COUNT, kFourPages);
    VqdiSetValue(core, FID_598, kOff);
    VqdiSetValue(core, FID_PAGE_MERGE_ORDER_4, kItems[sheet.order - 1]);
  } else if (booklet) {
    if (!(context.GetLogPrinter().wCapabilities1 & UIProc::kCaps1Booklet)) return VQDD_NOT_OFFERED;
    // Page merge and booklet are not left on together, and a booklet switches two-sided printing
    // on.
    VqdiSetValue(core, FID_PAGE_MERGE, kOff);
    VqdiSetValue(core, FID_DUPLEX, kOn);
    VqdiSetValue(core, FID_BOOKLET, kOn);
    VqdiSetValue(core, FID_598, kOff);
    // The binding follows the orientation that the booklet has left.
    const bool portrait = IsCurrent(core, FID_ORIENTATION, DMORIENT_PORTRAIT);
    // The right-hand order gives 1 in portrait and 3 in landscape, the left-hand one 0 and 2.
    // GetData needs only the side, so it folds each pair back into one order.
    VqdiSetValue(core, FID_BOOKLET_BINDING, sheet.order == kBookletRight ? (portrait ? 1 : 3) : (portrait ? 0 : 2));
  } else {
    // Two pages side by side force the orientation that their order needs.
    struct TwoUp {
      ItemID orientation;
      ItemID order;
    };
    // One row for each order from 1 to 3. Order 2 takes row {2, 6}, which is landscape with item
    // 6, and GetData turns item 6 back into 2.
    constexpr TwoUp kTwoUp[] = {{1, 4}, {2, 6}, {1, 5}};
    // Order 4 exists for four pages only and would index past the three rows.
    if (sheet.order == 4) return VQDD_BAD_ARGUMENT;
    const TwoUp& row = kTwoUp[sheet.order - 1];
    VqdiSetValue(core, FID_ORIENTATION, row.orientation);
    VqdiSetValue(core, FID_PAGE_MERGE, kOn);
    VqdiSetValue(core, FID_PAGE_MERGE_COUNT, kTwoPages);
    VqdiSetValue(core, FID_598, kOn);
    VqdiSetValue(core, FID_PAGE_MERGE_ORDER_2, row.order);
  }
  // Reached from every branch that succeeds. Only a border of exactly 1 switches it on, and with
  // no pages per sheet it goes off whatever the caller asked.
  VqdiSetValue(core, FID_PAGE_MERGE_BORDER, OnOrOff(sheet.pages != 0 && sheet.border == 1));
  return VQDD_OK;
}

}  // namespace VQDI
