#include "stamp/bridge/core_stamp_page.h"

#include <algorithm>
#include <span>

#include "core/xml/nodes.h"
#include "core/xml/xml_core.h"
#include "stamp/settings.h"

namespace UICore {
namespace {

using Stamp::CStampDataValue;
using Stamp::IStampData;

// A property with its setting in each dialog; 0 where a dialog has none.
struct IdPair {
  StampPropertyId property;
  FunctionID stamp;
  FunctionID tint;
};

// The position comes before the kind and the text, since it decides the layout. The style boxes, which the model
// names, come between the two tables.
constexpr IdPair kBeforeStyles[] = {
    {STAMP_PROP_NUMBER, FID_STAMP, FID_TINT_BLOCK},
    {STAMP_PROP_POSITION, FID_STAMP_POSITION, FID_TINT_POSITION},
    {STAMP_PROP_KIND, FID_STAMP_KIND, 0},
    {STAMP_PROP_TEXT, FID_STAMP_TEXT, 0},
    {STAMP_PROP_TEXT, FID_STAMP_MULTI_TEXT, FID_TINT_TEXT},
    {STAMP_PROP_FILE, FID_STAMP_FILE, 0},
    {STAMP_PROP_COLOR, FID_STAMP_COLOR, FID_TINT_COLOR},
    {STAMP_PROP_DENSITY, FID_403, 0},
    {STAMP_PROP_DENSITY_ALIAS, 0, FID_424},
    {STAMP_PROP_TILE_SIZE, 0, FID_821},
    {STAMP_PROP_SCALE, FID_404, FID_422},
    {STAMP_PROP_OFFSET_LOW, FID_401, 0},
    {STAMP_PROP_OFFSET_HIGH, FID_402, 0},
    {STAMP_PROP_SIZE, FID_STAMP_SIZE, FID_TINT_SIZE},
    {STAMP_PROP_CHG_TOP_STR, FID_STAMP_CHG_TOP_STR, FID_TINT_CHG_TOP_STR},
    {STAMP_PROP_MOTTLE, 0, FID_TINT_MOTTLE},
    {STAMP_PROP_INVERT, 0, FID_823},
    {STAMP_PROP_FONT, FID_STAMP_FONT, FID_TINT_FONT},
};
constexpr IdPair kAfterStyles[] = {
    {STAMP_PROP_ANGLE, FID_STAMP_ANGLE, FID_TINT_ANGLE},
    {STAMP_PROP_39, FID_814, FID_223},
    {STAMP_PROP_40, FID_510, 0},
};

struct ValuePair {
  int stamp;
  int setting;
};

// Two codings of one choice. A value that has no pair takes its side of `otherwise`.
struct ValueTable {
  std::span<const ValuePair> pairs;
  ValuePair otherwise;
};

// Colours are 0xRRGGBB.
constexpr ValuePair kStampColors[] = {{0x000000, 0}, {0x0000FF, 1}, {0x00FF00, 2}, {0x00FFFF, 3},
                                      {0xFF0000, 4}, {0xFF00FF, 5}, {0xFFFF00, 6}};
constexpr ValuePair kTintColors[] = {{0xFF0000, 1}, {0x0000FF, 2}, {0x000000, 3}};
constexpr ValuePair kSwitch[] = {{1, kOn}, {0, kOff}};
constexpr ValuePair kTwoChoices[] = {{1, 1}, {2, 2}};
constexpr ValuePair kThreeChoices[] = {{1, 1}, {2, 2}, {3, 3}};
constexpr ValuePair kThreeFromZero[] = {{1, 0}, {2, 1}, {3, 2}};

std::optional<ValueTable> TableOf(StampPropertyId property, bool tint) noexcept {
  switch (property) {
    case STAMP_PROP_COLOR:
      return tint ? ValueTable{kTintColors, {0x000000, 3}} : ValueTable{kStampColors, {0x000000, 3}};
    case STAMP_PROP_BOLD:
    case STAMP_PROP_ITALIC:
    case STAMP_PROP_UNDERLINE:
    case STAMP_PROP_CIRCLE:
    case STAMP_PROP_BOX:
    case STAMP_PROP_CHG_TOP_STR:
    case STAMP_PROP_40:
      return ValueTable{kSwitch, {0, kOff}};
    case STAMP_PROP_39:
      return tint ? ValueTable{kThreeFromZero, {2, 1}} : ValueTable{kTwoChoices, {1, 1}};
    case STAMP_PROP_INVERT:
      return ValueTable{kSwitch, {1, kOn}};
    case STAMP_PROP_TILE_SIZE:
      return ValueTable{kThreeChoices, {1, 1}};
    default:
      return std::nullopt;
  }
}

CStampDataValue MapStampValue(const ValueTable& table, const CStampDataValue& value, int ValuePair::*from,
                              int ValuePair::*to) noexcept {
  const auto pair = std::ranges::find(table.pairs, value.GetInt(), from);
  return CStampDataValue{(pair != table.pairs.end() ? *pair : table.otherwise).*to};
}

CStampDataValue ItemValue(ItemID item) noexcept { return CStampDataValue{static_cast<int>(item)}; }

CStampDataValue TextKindOf(const IStampData& stamp) {
  const bool builtIn = GetStampCategory(stamp) == STAMP_CATEGORY_BUILT_IN;
  return CStampDataValue{builtIn ? STAMP_KIND_PRESET_TEXT : STAMP_KIND_USER_TEXT};
}

// Positions are the same numbers on both sides.
CStampDataValue PositionOrCenter(int position) noexcept {
  const bool known = position >= STAMP_POSITION_CENTER && position <= STAMP_POSITION_BOTTOM;
  return CStampDataValue{known ? position : int{STAMP_POSITION_CENTER}};
}

CStampDataValue PatternItemOf(const IStampData& stamp, bool tint) {
  if (!tint) return ItemValue(kStampPositionRows);
  const bool tile = stamp.GetValue(STAMP_PROP_LAYOUT).GetInt() == STAMP_LAYOUT_TILE;
  return ItemValue(tile ? kTintPositionTile : kTintPositionRows);
}

}  // namespace

std::vector<CCoreStampPage::Link> CCoreStampPage::InitIdMap() const {
  std::vector<Link> links;
  const auto add = [&](std::span<const IdPair> pairs) {
    for (const IdPair& pair : pairs) SetIdPair(links, pair.property, pair.stamp, pair.tint);
  };
  add(kBeforeStyles);
  MapTextAreaItems(FID_STAMP_TEXT_AREA, STAMP_PROP_BOX, /*tint=*/false, links);
  MapTextAreaItems(FID_TINT_TEXT_AREA, STAMP_PROP_UNDERLINE, /*tint=*/true, links);
  add(kAfterStyles);
  return links;
}

// The items of a list of check boxes, from 0 on, name the settings of the properties from bold to `last`.
void CCoreStampPage::MapTextAreaItems(FunctionID list, StampPropertyId last, bool tint,
                                      std::vector<Link>& links) const {
  for (int property = STAMP_PROP_BOLD; property <= last; ++property) {
    if (const CCoreItemInfo* item = Core().GetItem(list, property - STAMP_PROP_BOLD)) {
      links.push_back({item->GetAttributeInt(attr::kLinkedFunction).value(), StampPropertyId(property), tint});
    }
  }
}

int CCoreStampPage::GetDefaultStampNumber(bool tint) const {
  return static_cast<int>(Core().GetDefaultItemID(tint ? FID_DEFAULT_TINT_BLOCK : FID_DEFAULT_STAMP).value());
}

void CCoreStampPage::SetStampItemVisibility(CCoreItemInfo& item) const {
  item.SetAttribute(attr::kHidden, item.GetID().value() == STAMP_NUMBER_NEW ? token::kMarked : token::kUnmarked);
}

CStampDataValue CCoreStampPage::ReadStampProperty(const Link& link, const CStampDataValue& value,
                                                  const IStampData& stamp) const {
  if (const auto table = TableOf(link.property, link.tint)) {
    return MapStampValue(*table, value, &ValuePair::stamp, &ValuePair::setting);
  }
  switch (link.property) {
    case STAMP_PROP_KIND:
      return ItemValue(value.GetInt() == STAMP_KIND_PICTURE ? kStampKindPicture : kStampKindText);
    case STAMP_PROP_POSITION:
      return IsTextLayoutStamp(stamp) ? PatternItemOf(stamp, link.tint) : PositionOrCenter(value.GetInt());
    case STAMP_PROP_ANGLE:
      return CStampDataValue{ScaleAngleValue(NormalizeStampAngle(value.GetInt()), Transfer::kToSettings)};
    default:
      return value;
  }
}

CCoreStampPage::StampValues CCoreStampPage::ReadSettingValue(const Link& link, const CStampDataValue& value,
                                                             const IStampData& stamp) const {
  if (const auto table = TableOf(link.property, link.tint)) {
    return {{link.property, MapStampValue(*table, value, &ValuePair::setting, &ValuePair::stamp)}};
  }
  const auto item = static_cast<ItemID>(value.GetInt());
  switch (link.property) {
    case STAMP_PROP_KIND:
      return {{link.property, item == kStampKindPicture ? CStampDataValue{STAMP_KIND_PICTURE} : TextKindOf(stamp)}};
    case STAMP_PROP_POSITION:
      return ReadPositionItem(item, link.tint, stamp);
    case STAMP_PROP_ANGLE:
      return {{link.property, CStampDataValue{ScaleAngleValue(value.GetInt(), Transfer::kToStamp)}}};
    default:
      return {{link.property, value}};
  }
}

// The list of positions also offers the patterns, so its item decides several properties.
CCoreStampPage::StampValues CCoreStampPage::ReadPositionItem(ItemID item, bool tint, const IStampData& stamp) {
  const bool rows = item == (tint ? kTintPositionRows : kStampPositionRows);
  const bool pattern = rows || (tint && item == kTintPositionTile);
  const int layout = rows ? STAMP_LAYOUT_ROWS : pattern ? STAMP_LAYOUT_TILE : STAMP_LAYOUT_SINGLE;
  StampValues values = {
      {STAMP_PROP_LAYOUT, CStampDataValue{layout}},
      {STAMP_PROP_POSITION, PositionOrCenter(static_cast<int>(item))},
      {STAMP_PROP_SIZE_MODE, CStampDataValue{pattern ? STAMP_SIZE_PATTERN : STAMP_SIZE_FIT_PAGE}},
      {STAMP_PROP_COLOR_MODE, CStampDataValue{tint ? STAMP_COLOR_MODE_LIGHT : STAMP_COLOR_MODE_INK}},
      {STAMP_PROP_38, CStampDataValue{1}},
  };
  if (pattern) values[STAMP_PROP_KIND] = TextKindOf(stamp);
  if (tint) values[STAMP_PROP_40] = CStampDataValue{0};
  return values;
}

bool CCoreStampPage::AdjustCollectedValues(FunctionID /*function*/, StampPropertyId /*property*/,
                                           StampValues& /*values*/, const CStampDataValue& /*value*/) const {
  return true;
}

bool CCoreStampPage::IsSettingSkipped(FunctionID function, const IStampData& stamp) const {
  return function == (IsTextLayoutStamp(stamp) ? FID_STAMP_TEXT : FID_STAMP_MULTI_TEXT);
}

}  // namespace UICore
