// The commands that each read or change one or a few functions directly.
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

// An on/off function that a number gives as 1 for on and 0 for off.
int GetOnOff(UICore::IUICore& core, FunctionID function, void* out) {
  // The answer is a plain 16-bit number, unlike the commands that fill a whole record.
  WriteWord(out, core.IsOn(function) ? 1 : 0);
  return VQDD_OK;
}

// 1 switches on, 0 off; the answer to any other value is `refusal`.
int SetOnOff(UICore::IUICore& core, FunctionID function, ULONG_PTR value, int refusal) {
  // The setting is the number itself, not an address, and only its low 16 bits are looked at.
  switch (LowWord(value)) {
    case 1:
      VqdiSetValue(core, function, kOn);
      return VQDD_OK;
    case 0:
      VqdiSetValue(core, function, kOff);
      return VQDD_OK;
    default:
      return refusal;
  }
}

// One row ties an attribute value of the items to the number that callers use for it.
struct CodePair {
  uint32_t attribute;
  WORD code;
};

// The media codes of the item attribute "P", and the media-type codes of "Q".
constexpr CodePair kMediaCodes[] = {{0, 1},     {1, 1000},  {2, 1002},  {4, 2},     {7, 1004},  {8, 1003},  {9, 1005},
                                    {10, 1006}, {11, 1007}, {12, 1008}, {13, 1011}, {14, 1009}, {15, 1010}, {16, 1012},
                                    {17, 1013}, {18, 1014}, {19, 1015}, {20, 1016}, {27, 1017}, {28, 1018}};
// Neither table repeats an attribute or a code, so a lookup can go both ways. The two columns must
// not be mixed up: attribute 8 has code 3, while code 8 belongs to attribute 5.
constexpr CodePair kMediaTypeCodes[] = {{0, 1},   {1, 2},   {2, 4},   {3, 6},   {4, 7},   {5, 8},
                                        {6, 9},   {7, 10},  {8, 3},   {9, 5},   {10, 11}, {12, 12},
                                        {13, 13}, {14, 17}, {15, 18}, {16, 16}, {17, 15}, {18, 19}};

// Empty both for a missing attribute and for one that the table does not list, such as 11 among
// the media types. The callers decide what that means.
std::optional<WORD> CodeOf(std::span<const CodePair> table, std::optional<uint32_t> attribute) {
  if (!attribute) return std::nullopt;
  const auto row = std::ranges::find(table, *attribute, &CodePair::attribute);
  return row == table.end() ? std::nullopt : std::optional{row->code};
}

// The way back, used when a caller sets a code. An unknown code gives an empty result, which
// SetMedia refuses.
std::optional<uint32_t> AttributeOf(std::span<const CodePair> table, WORD code) {
  const auto row = std::ranges::find(table, code, &CodePair::code);
  return row == table.end() ? std::nullopt : std::optional{row->attribute};
}

// The first visible medium with both values, or else the last visible one with the key's value.
std::optional<ItemID> VqdiFindMediaItem(UICore::IUICore& core, std::wstring_view key, uint32_t keyValue,
                                        std::wstring_view second, std::optional<uint32_t> secondValue) {
  std::optional<ItemID> fallback;
  for (const ItemID item : VisibleItems(core, FID_MEDIA_TYPE)) {
    // The comparison is with an optional, so a medium without the attribute is unequal and is
    // skipped.
    if (core.GetItemAttribute(FID_MEDIA_TYPE, item, key) != keyValue) continue;
    // Two missing values count as equal here, so a medium without the second attribute is an exact
    // match when the current one lacks it too.
    if (core.GetItemAttribute(FID_MEDIA_TYPE, item, second) == secondValue) return item;
    // Overwritten by each partial match, which is why the last one remains.
    fallback = item;
  }
  return fallback;
}

// Lists the codes in the order in which the visible media first show them.
int MediaRange(UICore::IUICore& core, std::span<const CodePair> table, std::wstring_view name, void* out) {
  std::vector<WORD> codes;
  for (const ItemID item : VisibleItems(core, FID_MEDIA_TYPE)) {
    const auto code = CodeOf(table, core.GetItemAttribute(FID_MEDIA_TYPE, item, name));
    // Several media can share a code, which is listed once. A medium whose attribute has no code
    // is left out.
    if (code && std::ranges::find(codes, *code) == codes.end()) codes.push_back(*code);
  }
  WriteItemList(out, codes);
  return VQDD_OK;
}

// A medium has two values, and the caller changes one. The other is taken from the current medium
// and kept where some visible medium offers both.
int SetMedia(UICore::IUICore& core, std::span<const CodePair> table, std::wstring_view key, std::wstring_view second,
             ULONG_PTR value) {
  const auto keyValue = AttributeOf(table, LowWord(value));
  if (!keyValue) return VQDD_BAD_ARGUMENT;
  // If the current medium has second value 3, a medium with the new key and 3 is preferred.
  // Failing that, the last visible one with the new key is used and the second value changes with
  // it.
  const auto item = VqdiFindMediaItem(core, key, *keyValue, second, CurrentAttribute(core, FID_MEDIA_TYPE, second));
  // The code is known, but no visible medium has it.
  if (!item) return VQDD_BAD_ARGUMENT;
  VqdiSetValue(core, FID_MEDIA_TYPE, *item);
  return VQDD_OK;
}

// The limits of a number's value, which sit on the value of its current item.
WORD Highest(UICore::IUICore& core, FunctionID function) {
  // A missing limit reads as 0. A negative limit comes out as its 16-bit pattern, -30 as 65506,
  // and IsAllowedOffset casts it back to SHORT.
  return static_cast<WORD>(CurrentAttribute(core, function, attr::kMaximum).value_or(0));
}
WORD Lowest(UICore::IUICore& core, FunctionID function) {
  return static_cast<WORD>(CurrentAttribute(core, function, attr::kMinimum).value_or(0));
}
// A step of 0 would divide by zero; it allows every value.
int StepOf(UICore::IUICore& core, FunctionID function) {
  // The maximum also catches a negative step, which then counts as 1 like a step of 0.
  return std::max<int>(1, static_cast<SHORT>(CurrentAttribute(core, function, attr::kStep).value_or(1)));
}
// Both limits are allowed. Steps are counted from 0, not from the lowest value: with a step of 10,
// -20 passes and -15 leaves -5 and is refused.
bool IsAllowedOffset(UICore::IUICore& core, FunctionID function, SHORT value) {
  return static_cast<SHORT>(Lowest(core, function)) <= value && value <= static_cast<SHORT>(Highest(core, function)) &&
         value % StepOf(core, function) == 0;
}

}  // namespace

// ---- Copies -------------------------------------------------------------------------------------------------------

int CCopies::GetRange(IVqdiData& context, RecordView, void* out) {
  WriteWord(out, GetMaxCopies(context.GetUICore()));
  return VQDD_OK;
}

int CCopies::GetData(IVqdiData& context, RecordView record, void* out) {
  // Reading and writing both need the field flag in the record. GetRange does not, since the limit
  // does not depend on the record.
  if (!record.HasField(DM_COPIES)) return VQDD_BAD_ARGUMENT;
  WriteWord(out, static_cast<WORD>(context.GetUICore().GetNumericValue(FID_COPIES).value_or(0)));
  return VQDD_OK;
}

int CCopies::SetData(IVqdiData& context, RecordView record, ULONG_PTR value) {
  if (!record.HasField(DM_COPIES)) return VQDD_BAD_ARGUMENT;
  UICore::IUICore& core = context.GetUICore();
  // Read as signed, so 65535 becomes -1 and falls to the test for less than 1.
  const auto copies = static_cast<SHORT>(LowWord(value));
  if (copies < 1 || copies > GetMaxCopies(core)) return VQDD_BAD_ARGUMENT;
  VqdiSetValue(core, FID_COPIES, static_cast<uint32_t>(copies));
  return VQDD_OK;
}

// ---- Orientation --------------------------------------------------------------------------------------------------

int COrient::GetRange(IVqdiData&, RecordView, void*) { return VQDD_OK; }

int COrient::GetData(IVqdiData& context, RecordView record, void* out) {
  if (!record.HasField(DM_ORIENTATION)) return VQDD_BAD_ARGUMENT;
  // Anything other than portrait is reported as landscape, so the answer is one of two values.
  WriteWord(
      out, IsCurrent(context.GetUICore(), FID_ORIENTATION, DMORIENT_PORTRAIT) ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE);
  return VQDD_OK;
}

int COrient::SetData(IVqdiData& context, RecordView record, ULONG_PTR value) {
  if (!record.HasField(DM_ORIENTATION)) return VQDD_BAD_ARGUMENT;
  // No value is refused here: each number other than portrait, 0 included, selects landscape.
  VqdiSetValue(context.GetUICore(), FID_ORIENTATION,
               LowWord(value) == DMORIENT_PORTRAIT ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE);
  return VQDD_OK;
}

// ---- Paper source -------------------------------------------------------------------------------------------------

int CPaperSource::GetRange(IVqdiData& context, RecordView, void* out) {
  // The item ids serve as the source numbers, so no table is needed. Each is cut to 16 bits.
  std::vector<WORD> sources;
  for (const ItemID item : VisibleItems(context.GetUICore(), FID_PAPER_SOURCE))
    sources.push_back(static_cast<WORD>(item));
  WriteItemList(out, sources);
  return VQDD_OK;
}

int CPaperSource::GetData(IVqdiData& context, RecordView record, void* out) {
  if (!record.HasField(DM_DEFAULTSOURCE)) return VQDD_BAD_ARGUMENT;
  // Gives 0 when the function has no current item.
  WriteWord(out, static_cast<WORD>(CurrentItem(context.GetUICore(), FID_PAPER_SOURCE).value_or(0)));
  return VQDD_OK;
}

int CPaperSource::SetData(IVqdiData& context, RecordView record, ULONG_PTR value) {
  if (!record.HasField(DM_DEFAULTSOURCE)) return VQDD_BAD_ARGUMENT;
  UICore::IUICore& core = context.GetUICore();
  const auto visible = VisibleItems(core, FID_PAPER_SOURCE);
  // GetRange and GetData hand out the low word of an id, so the search compares low words and then
  // selects the full id. Of two sources with the same low word the first visible one is taken.
  const auto source = std::ranges::find(visible, LowWord(value), [](ItemID item) { return LOWORD(item); });
  if (source == visible.end()) return VQDD_BAD_ARGUMENT;
  VqdiSetValue(core, FID_PAPER_SOURCE, *source);
  return VQDD_OK;
}

// ---- Colour -------------------------------------------------------------------------------------------------------

constexpr ItemID kColour = 2;
// These are both the items of FID_COLOR_MODE and the numbers exchanged with callers, so SetData
// can pass an accepted number straight on.
constexpr ItemID kMonochrome = 1;

int CColor::GetRange(IVqdiData&, RecordView, void* out) {
  // A fixed answer: the higher of the two modes, without asking the core.
  WriteWord(out, kColour);
  return VQDD_OK;
}

int CColor::GetData(IVqdiData& context, RecordView, void* out) {
  // Any current item other than colour, or none, is reported as monochrome.
  WriteWord(out, IsCurrent(context.GetUICore(), FID_COLOR_MODE, kColour) ? kColour : kMonochrome);
  return VQDD_OK;
}

int CColor::SetData(IVqdiData& context, RecordView, ULONG_PTR value) {
  const WORD mode = LowWord(value);
  // Only the two modes get through. A wrong one is answered with VQDD_FAILED, not with the
  // VQDD_BAD_ARGUMENT that copies and media use.
  if (mode != kColour && mode != kMonochrome) return VQDD_FAILED;
  VqdiSetValue(context.GetUICore(), FID_COLOR_MODE, mode);
  return VQDD_OK;
}

// ---- Media and media types ----------------------------------------------------------------------------------------

int CMedia::GetRange(IVqdiData& context, RecordView, void* out) {
  return MediaRange(context.GetUICore(), kMediaCodes, attr::kMediaCode, out);
}

int CMedia::GetData(IVqdiData& context, RecordView, void* out) {
  const auto code = CodeOf(kMediaCodes, CurrentAttribute(context.GetUICore(), FID_MEDIA_TYPE, attr::kMediaCode));
  // A medium without a code is an error here and nothing is written, whereas CMType answers with a
  // substitute.
  if (!code) return VQDD_BAD_ARGUMENT;
  WriteWord(out, *code);
  return VQDD_OK;
}

int CMedia::SetData(IVqdiData& context, RecordView, ULONG_PTR value) {
  // The media code is the key and the media type the value to keep. CMType::SetData passes the two
  // the other way round.
  return SetMedia(context.GetUICore(), kMediaCodes, attr::kMediaCode, attr::kMediaTypeCode, value);
}

int CMType::GetRange(IVqdiData& context, RecordView, void* out) {
  return MediaRange(context.GetUICore(), kMediaTypeCodes, attr::kMediaTypeCode, out);
}

int CMType::GetData(IVqdiData& context, RecordView, void* out) {
  // The calling programs take 2 for a type that has no code of its own.
  const auto code =
      CodeOf(kMediaTypeCodes, CurrentAttribute(context.GetUICore(), FID_MEDIA_TYPE, attr::kMediaTypeCode));
  // 2 is also the proper code of attribute 1, so a caller cannot tell that type from one without a
  // code.
  WriteWord(out, code.value_or(2));
  return VQDD_OK;
}

int CMType::SetData(IVqdiData& context, RecordView, ULONG_PTR value) {
  return SetMedia(context.GetUICore(), kMediaTypeCodes, attr::kMediaTypeCode, attr::kMediaCode, value);
}

// ---- Font substitution --------------------------------------------------------------------------------------------

constexpr ItemID kDeviceFonts = 2;
// Callers use 1 and 0 for these items 2 and 1, so the general on/off helpers do not fit.
constexpr ItemID kTrueTypeFonts = 1;

int CFontSubs::GetRange(IVqdiData& context, RecordView, void* out) {
  // Support is judged by the table function, a different one from the setting that GetData and
  // SetData use.
  WriteWord(out, context.GetUICore().HasFunction(FID_FONT_SUBS_TABLE) ? 1 : 0);
  return VQDD_OK;
}

int CFontSubs::GetData(IVqdiData& context, RecordView, void* out) {
  WriteWord(out, IsCurrent(context.GetUICore(), FID_FONT_SUBS, kDeviceFonts) ? 1 : 0);
  return VQDD_OK;
}

int CFontSubs::SetData(IVqdiData& context, RecordView, ULONG_PTR value) {
  // The choice is translated into an item, and a number other than 0 or 1 changes nothing.
  switch (LowWord(value)) {
    case 1:
      VqdiSetValue(context.GetUICore(), FID_FONT_SUBS, kDeviceFonts);
      return VQDD_OK;
    case 0:
      VqdiSetValue(context.GetUICore(), FID_FONT_SUBS, kTrueTypeFonts);
      return VQDD_OK;
    default:
      return VQDD_BAD_ARGUMENT;
  }
}

// ---- Two-sided printing -------------------------------------------------------------------------------------------

namespace {
// An item of FID_808. It equals the mode 2 of the record, which lets SetData store the mode as the
// item.
constexpr ItemID kStartOnBack = 2;
}

int CDuplex::GetRange(IVqdiData& context, RecordView, void* out) {
  VqddDuplexRange range = LoadUnaligned<VqddDuplexRange>(out);
  // The booklet bit decides here whether two-sided printing is offered. GetData and SetData look
  // at FID_DUPLEX_UNIT instead.
  const bool offered = (context.GetLogPrinter().wCapabilities1 & UIProc::kCaps1Booklet) != 0;
  range.available = offered ? 1 : 0;
  // One limit serves both sides and comes from the front width, as it does in SetData. Where
  // nothing is offered it is 0.
  range.frontLimit = range.backLimit = offered ? Highest(context.GetUICore(), FID_FRONT_WIDTH) : 0;
  StoreUnaligned(out, range);
  return VQDD_OK;
}

int CDuplex::GetData(IVqdiData& context, RecordView, void* out) {
  UICore::IUICore& core = context.GetUICore();
  VqddDuplex duplex = LoadUnaligned<VqddDuplex>(out);
  // Both are needed: the unit must be there and two-sided printing must be on. Otherwise mode and
  // widths are reported as 0 and the edge keeps the value the caller passed in.
  if (core.IsOn(FID_DUPLEX_UNIT) && core.IsOn(FID_DUPLEX)) {
    duplex.mode = IsCurrent(core, FID_808, kStartOnBack) ? 2 : 1;
    const ItemID edge = CurrentItem(core, FID_BINDING_EDGE).value_or(0);
    // The record knows the edges 0 to 2, so any other item is reported as 0.
    duplex.edge = static_cast<SHORT>(edge <= 2 ? edge : 0);
    duplex.front = static_cast<SHORT>(core.GetNumericValue(FID_FRONT_WIDTH).value_or(0));
    duplex.back = static_cast<SHORT>(core.GetNumericValue(FID_BACK_WIDTH).value_or(0));
  } else {
    duplex.mode = duplex.front = duplex.back = 0;
  }
  StoreUnaligned(out, duplex);
  return VQDD_OK;
}

int CDuplex::SetData(IVqdiData& context, RecordView, ULONG_PTR value) {
  UICore::IUICore& core = context.GetUICore();
  // Without the unit even a request for one-sided printing is refused, and the record is not read.
  if (!core.IsOn(FID_DUPLEX_UNIT)) return VQDD_BAD_ARGUMENT;
  const auto duplex = LoadUnaligned<VqddDuplex>(reinterpret_cast<const void*>(value));
  const int limit = Highest(core, FID_FRONT_WIDTH);
  // Widths go in tens from 0 up to the limit. With a limit of 300, the values 0, 10 and 300 pass,
  // while 15, 310 and -10 do not.
  const auto isMargin = [&](SHORT margin) { return margin >= 0 && margin <= limit && margin % 10 == 0; };
  // All fields are checked before the first change, even for mode 0, where edge and widths are not
  // used afterwards.
  if (duplex.mode < 0 || duplex.mode > 2 || duplex.edge < 0 || duplex.edge > 2) return VQDD_BAD_ARGUMENT;
  if (!isMargin(duplex.front) || !isMargin(duplex.back)) return VQDD_BAD_ARGUMENT;
  const bool twoSided = duplex.mode != 0;
  VqdiSetValue(core, FID_DUPLEX, OnOrOff(twoSided));
  // One-sided printing puts edge, start side and widths back to their resting values 0, 1 and 0,
  // so the earlier choices are not kept for the next time.
  VqdiSetValue(core, FID_BINDING_EDGE, twoSided ? static_cast<ItemID>(duplex.edge) : 0);
  VqdiSetValue(core, FID_808, twoSided ? static_cast<ItemID>(duplex.mode) : 1);
  VqdiSetValue(core, FID_FRONT_WIDTH, twoSided ? static_cast<uint32_t>(duplex.front) : 0);
  VqdiSetValue(core, FID_BACK_WIDTH, twoSided ? static_cast<uint32_t>(duplex.back) : 0);
  return VQDD_OK;
}

// ---- Resolution ---------------------------------------------------------------------------------------------------

int CResolution::GetRange(IVqdiData& context, RecordView, void* out) {
  UICore::IUICore& core = context.GetUICore();
  // One entry for each visible item, so two items with the same horizontal resolution give the
  // same number twice.
  std::vector<WORD> dpi;
  for (const ItemID item : VisibleItems(core, FID_RESOLUTION))
    dpi.push_back(static_cast<WORD>(core.GetItemAttribute(FID_RESOLUTION, item, attr::kResolutionX).value_or(0)));
  WriteItemList(out, dpi);
  return VQDD_OK;
}

int CResolution::GetData(IVqdiData& context, RecordView, void* out) {
  const auto dpi = CurrentAttribute(context.GetUICore(), FID_RESOLUTION, attr::kResolutionX);
  // A missing resolution is reported as a failure instead of as 0, and the output stays untouched.
  if (!dpi) return VQDD_FAILED;
  WriteWord(out, static_cast<WORD>(*dpi));
  return VQDD_OK;
}

int CResolution::SetData(IVqdiData& context, RecordView, ULONG_PTR value) {
  UICore::IUICore& core = context.GetUICore();
  // Goes through GetItemIDList, not VisibleItems as GetRange does. Only the horizontal value is
  // compared, and the first item that has it is selected.
  for (const ItemID item : core.GetItemIDList(FID_RESOLUTION)) {
    if (core.GetItemAttribute(FID_RESOLUTION, item, attr::kResolutionX) != LowWord(value)) continue;
    VqdiSetValue(core, FID_RESOLUTION, item);
    return VQDD_OK;
  }
  return VQDD_BAD_ARGUMENT;
}

// ---- Offsets ------------------------------------------------------------------------------------------------------

int COffset::GetRange(IVqdiData& context, RecordView, void* out) {
  UICore::IUICore& core = context.GetUICore();
  // Highest values first, then lowest, each with top before left. The step is that of the top
  // offset and stands for both; a missing one is reported as 0, though StepOf counts it as 1.
  const VqddOffsetRange range{Highest(core, FID_OFFSET_TOP), Highest(core, FID_OFFSET_LEFT),
                              Lowest(core, FID_OFFSET_TOP), Lowest(core, FID_OFFSET_LEFT),
                              static_cast<WORD>(CurrentAttribute(core, FID_OFFSET_TOP, attr::kStep).value_or(0))};
  StoreUnaligned(out, range);
  return VQDD_OK;
}

int COffset::GetData(IVqdiData& context, RecordView, void* out) {
  UICore::IUICore& core = context.GetUICore();
  // The core holds the values as unsigned numbers, and the cast to SHORT brings back the sign of a
  // negative offset.
  const VqddOffset offset{static_cast<SHORT>(core.GetNumericValue(FID_OFFSET_TOP).value_or(0)),
                          static_cast<SHORT>(core.GetNumericValue(FID_OFFSET_LEFT).value_or(0))};
  StoreUnaligned(out, offset);
  return VQDD_OK;
}

int COffset::SetData(IVqdiData& context, RecordView, ULONG_PTR value) {
  UICore::IUICore& core = context.GetUICore();
  const auto offset = LoadUnaligned<VqddOffset>(reinterpret_cast<const void*>(value));
  // Both offsets are tested before either is stored, so a bad left one cannot leave the top one
  // changed.
  if (!IsAllowedOffset(core, FID_OFFSET_TOP, offset.top) || !IsAllowedOffset(core, FID_OFFSET_LEFT, offset.left))
    return VQDD_BAD_ARGUMENT;
  // A negative offset is widened with its sign: -20 is stored as 4294967276, and GetData reads it
  // back as -20.
  VqdiSetValue(core, FID_OFFSET_TOP, static_cast<uint32_t>(offset.top));
  VqdiSetValue(core, FID_OFFSET_LEFT, static_cast<uint32_t>(offset.left));
  return VQDD_OK;
}

// ---- On/off settings ----------------------------------------------------------------------------------------------

int CUpsideDown::GetRange(IVqdiData&, RecordView, void* out) {
  // Reported as available without asking the core, unlike CBackward.
  WriteWord(out, 1);
  return VQDD_OK;
}
int CUpsideDown::GetData(IVqdiData& context, RecordView, void* out) {
  return GetOnOff(context.GetUICore(), FID_UPSIDE_DOWN, out);
}
int CUpsideDown::SetData(IVqdiData& context, RecordView, ULONG_PTR value) {
  return SetOnOff(context.GetUICore(), FID_UPSIDE_DOWN, value, VQDD_FAILED);
}

int CBackward::GetRange(IVqdiData& context, RecordView, void* out) {
  // The range tells whether the printer has the function at all, which callers can ask before they
  // read or set it.
  WriteWord(out, context.GetUICore().HasFunction(FID_BACKWARD) ? 1 : 0);
  return VQDD_OK;
}
int CBackward::GetData(IVqdiData& context, RecordView, void* out) {
  // Without the function there is no state to report, so the call is refused instead of answering
  // 0.
  if (!context.GetUICore().HasFunction(FID_BACKWARD)) return VQDD_BAD_ARGUMENT;
  return GetOnOff(context.GetUICore(), FID_BACKWARD, out);
}
int CBackward::SetData(IVqdiData& context, RecordView, ULONG_PTR value) {
  // Only switching on needs the function. A 0 is accepted without it, and any other number is left
  // to SetOnOff, which answers VQDD_FAILED.
  if (LowWord(value) == 1 && !context.GetUICore().HasFunction(FID_BACKWARD)) return VQDD_BAD_ARGUMENT;
  return SetOnOff(context.GetUICore(), FID_BACKWARD, value, VQDD_FAILED);
}

int CCollate::GetRange(IVqdiData&, RecordView, void* out) {
  // A fixed answer, the same as for CUpsideDown.
  WriteWord(out, 1);
  return VQDD_OK;
}
int CCollate::GetData(IVqdiData& context, RecordView, void* out) {
  return GetOnOff(context.GetUICore(), FID_COLLATE, out);
}
int CCollate::SetData(IVqdiData& context, RecordView, ULONG_PTR value) {
  // 1 and 0 are the only accepted values, and others change nothing.
  return SetOnOff(context.GetUICore(), FID_COLLATE, value, VQDD_FAILED);
}

}  // namespace VQDI
