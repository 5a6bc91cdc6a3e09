/*
 * Turns the current print settings into one record for a stamp or a tint block. A table of
 * function numbers for each collection lets one routine read the settings that both have, while
 * two helpers read the rest into the same record. The order matters: the mark's number is read
 * before the stamp helper, which picks the text kind by it, and the size mode is set after the
 * helpers, which choose the layout. The one selection made in the core is optional.
 */
#include "stamp/record_from_core.h"

#include <optional>
#include <string>

#include "base/text.h"
#include "core/ui_core.h"
#include "core/ui_resource.h"
#include "stamp/macros.h"
#include "stamp/settings.h"

namespace {

using UICore::IUICore;

// The settings that stamps and tint blocks both have, each under numbers of its own.
struct MarkSettings {
  FunctionID mark, adminMark, listedMark, name, scale, density, angle, lineStep, font, color, rowSpacing, styles;
};

constexpr MarkSettings kStampSettings = {.mark = FID_STAMP,
                                         .adminMark = FID_ADMIN_STAMP,
                                         .listedMark = FID_249,
                                         .name = FID_STAMP_NAME_TEXT,
                                         .scale = FID_404,
                                         .density = FID_403,
                                         .angle = FID_STAMP_ANGLE,
                                         .lineStep = FID_STAMP_CHG_TOP_STR,
                                         .font = FID_STAMP_FONT,
                                         .color = FID_STAMP_COLOR,
                                         .rowSpacing = FID_STAMP_SIZE,
                                         .styles = FID_STAMP_TEXT_AREA};
constexpr MarkSettings kTintSettings = {.mark = FID_TINT_BLOCK,
                                        .adminMark = FID_ADMIN_TINT_BLOCK,
                                        .listedMark = FID_250,
                                        .name = FID_TINT_NAME_TEXT,
                                        .scale = FID_422,
                                        .density = FID_424,
                                        .angle = FID_TINT_ANGLE,
                                        .lineStep = FID_TINT_CHG_TOP_STR,
                                        .font = FID_TINT_FONT,
                                        .color = FID_TINT_COLOR,
                                        .rowSpacing = FID_TINT_SIZE,
                                        .styles = FID_TINT_TEXT_AREA};

// Item numbers must fit a SHORT to arrive unchanged.
SHORT ItemOf(IUICore& core, FunctionID function) {
  return static_cast<SHORT>(core.GetCurrentItemID(function).value_or(0));
}

SHORT NumberOf(IUICore& core, FunctionID function) {
  return static_cast<SHORT>(core.GetNumericValue(function).value_or(0));
}

std::wstring TextOf(IUICore& core, FunctionID function) { return core.GetTextValue(function).value_or(std::wstring{}); }

// The listed mark goes first, even for an administrator. Its attribute must be exactly 1, so a
// missing one falls through to the administrator's or the user's setting.
FunctionID SelectorOf(IUICore& core, const MarkSettings& settings, bool administrator) {
  if (core.GetFunctionAttribute(settings.listedMark, attr::kUsesApplyList, kFromDefault) == 1U) {
    return settings.listedMark;
  }
  return administrator ? settings.adminMark : settings.mark;
}

// A string number takes precedence over the name box, which is read for a mark without one. A
// string that can't be loaded gives an empty name, not the box's text.
std::wstring NameOf(IUICore& core, IUIResource* strings, FunctionID nameBox, DWORD nameId) {
  if (nameId == 0) return TextOf(core, nameBox);
  return strings ? strings->GetString(nameId).value_or(std::wstring{}) : std::wstring{};
}

// In monochrome the result is black whatever the colour setting holds. Otherwise a missing channel
// counts as 0, so a setting with red 255 alone gives pure red.
COLORREF ColorOf(IUICore& core, FunctionID function) {
  if (core.GetCurrentItemID(FID_COLOR_MODE) == ItemID{DMCOLOR_MONOCHROME}) return RGB(0, 0, 0);
  const auto channel = [&](std::wstring_view name) { return core.GetFunctionAttribute(function, name).value_or(0); };
  return RGB(channel(attr::kRed), channel(attr::kGreen), channel(attr::kBlue));
}

// One bit for each check box of the list, by its position.
DWORD StyleOf(IUICore& core, FunctionID list) {
  DWORD style = 0;
  DWORD bit = 1;
  for (const ItemID item : core.GetItemIDList(list)) {
    const auto checkBox = core.GetItemAttribute(list, item, attr::kLinkedFunction);
    if (checkBox && core.IsOn(*checkBox)) style |= bit;
    // The bit moves on even for an item without a linked function, so later boxes keep their
    // places: with the first and third on, the style is 1 + 4 = 5. Past 32 items the bit is 0 and
    // adds nothing.
    bit <<= 1;
  }
  return style;
}

// Needs the record's number already set. Options and macro usage are added to, not replaced, so
// what the blank record brought stays.
void ReadStampSettings(IUICore& core, bool updateCopyMacroSetting, StampRecord& record) {
  if (const auto kind = core.GetCurrentItemID(FID_STAMP_KIND)) {
    // The text of a registered stamp is stored as user text, that of a lower number as preset
    // text. Without the kind setting the field keeps its blank value.
    const bool registered = record.number >= STAMP_NUMBER_FIRST_REGISTERED;
    const SHORT textKind = registered ? STAMP_KIND_USER_TEXT : STAMP_KIND_PRESET_TEXT;
    record.kind = *kind == kStampKindText ? textKind : SHORT{STAMP_KIND_PICTURE};
  }
  SetFieldText(record.file, TextOf(core, FID_STAMP_FILE));
  record.offsetX = static_cast<LONG>(core.GetNumericValue(FID_401).value_or(0));
  record.offsetY = static_cast<LONG>(core.GetNumericValue(FID_402).value_or(0));

  const auto position = core.GetCurrentItemID(FID_STAMP_POSITION);
  // Rows are a choice of position in the settings but a layout in the record, which then gets the
  // centre as its position.
  const bool rows = position == kStampPositionRows;
  if (position) {
    record.layout = rows ? STAMP_LAYOUT_ROWS : STAMP_LAYOUT_SINGLE;
    record.position = static_cast<SHORT>(rows ? ItemID{STAMP_POSITION_CENTER} : *position);
  }
  if (core.GetCurrentItemID(FID_814) == 2U) record.options |= STAMP_OPTION_39_STAMP;

  // Rows have a text box of their own. If the box gives no text, neither the macro flag nor the
  // core's selection changes.
  if (const auto text = core.GetTextValue(rows ? FID_STAMP_MULTI_TEXT : FID_STAMP_TEXT)) {
    SetFieldText(record.text, *text);
    const bool numbered = text->find(Stamp::kCopyNumberToken) != std::wstring::npos;
    if (numbered) record.macroUsage |= STAMP_USES_COPY_MACRO;
    // Switches off as well as on, so a selection left from an earlier text with the copy number
    // doesn't linger.
    if (updateCopyMacroSetting) core.SetCurrentItemID(FID_591, OnOrOff(numbered));
  }
}

// The position stays at the centre that the blank record brought. The setting decides between rows
// and tiles, and without it the layout keeps its blank value.
void ReadTintSettings(IUICore& core, StampRecord& record) {
  record.kind = STAMP_KIND_PRESET_TEXT;
  record.mottle = ItemOf(core, FID_TINT_MOTTLE);
  record.tileSize = ItemOf(core, FID_821);
  if (const auto position = core.GetCurrentItemID(FID_TINT_POSITION)) {
    record.layout = *position == kTintPositionRows ? STAMP_LAYOUT_ROWS : STAMP_LAYOUT_TILE;
  }
  SetFieldText(record.text, TextOf(core, FID_TINT_TEXT));

  if (core.IsOn(FID_823)) record.options |= STAMP_OPTION_INVERT;
  // Choice 0 sets the high option in any colour mode, choice 2 sets the low one in colour alone,
  // and other choices set neither.
  const auto choice = core.GetCurrentItemID(FID_223);
  if (choice == 0U) record.options |= STAMP_OPTION_39_TINT_HIGH;
  if (choice == 2U && core.GetCurrentItemID(FID_COLOR_MODE) == ItemID{DMCOLOR_COLOR}) {
    record.options |= STAMP_OPTION_39_TINT_LOW;
  }
}

}  // namespace

StampRecord BuildStampRecordFromCore(IUICore& core, IUIResource* strings, StampCollection collection,
                                     StampBuildOptions options) {
  const bool tint = collection == StampCollection::TintBlocks;
  const MarkSettings& settings = tint ? kTintSettings : kStampSettings;
  StampRecord record = BlankMarkRecord(collection);

  // The number and the string number come from the same selector, so the name belongs to the mark
  // that is chosen.
  const FunctionID selector = SelectorOf(core, settings, options.administrator);
  record.number = ItemOf(core, selector);
  record.nameId = core.GetFunctionAttribute(selector, attr::kStringId).value_or(0);
  SetFieldText(record.name, NameOf(core, strings, settings.name, record.nameId));

  if (tint) {
    ReadTintSettings(core, record);
  } else {
    ReadStampSettings(core, options.updateCopyMacroSetting, record);
  }

  // Depends on the layout that the helpers have just set, so it can't move above them.
  record.sizeMode = record.layout == STAMP_LAYOUT_ROWS ? STAMP_SIZE_PATTERN : STAMP_SIZE_FIT_PAGE;
  record.scale = NumberOf(core, settings.scale);
  record.density = NumberOf(core, settings.density);
  // The setting counts degrees and the record tenths of them, so 45 is stored as 450.
  record.angle = static_cast<SHORT>(NumberOf(core, settings.angle) * kTenthsPerDegree);
  record.lineStep = core.IsOn(settings.lineStep) ? 1 : 0;
  SetFieldText(record.font, TextOf(core, settings.font));
  record.color = ColorOf(core, settings.color);
  record.rowSpacing = NumberOf(core, settings.rowSpacing);
  record.style = StyleOf(core, settings.styles);
  if (core.IsOn(FID_510)) record.options |= STAMP_OPTION_40;
  return record;
}
