#include "devmode/field_tables.h"

#include <algorithm>
#include <cstddef>

#include "core/dictionary.h"
#include "printer/device_property.h"
#include "printer/driver_devmode.h"

namespace {

struct Field {
  uint16_t offset = 0;
  uint16_t width = 0;
};

// NOLINTBEGIN(bugprone-macro-parentheses): a member's name cannot stand in parentheses.
#define JOB(member) (Field{offsetof(DriverDevmode, member), sizeof(DriverDevmode{}.member)})
#define DEVICE(member) (Field{offsetof(DeviceProperty, member), sizeof(DeviceProperty{}.member)})
#define COLOR_SETS(member) \
  { JOB(colorSets[0].member), JOB(colorSets[1].member), JOB(colorSets[2].member) }
// NOLINTEND(bugprone-macro-parentheses)

constexpr ConvFieldDesc Number(FunctionID setting, Field field, int factor = 1) {
  return {setting, ConvFieldKind::kNumber, {field.offset}, field.width, 0, factor};
}

constexpr ConvFieldDesc Level(FunctionID setting, const std::array<Field, 3>& sets, int factor = 1) {
  return {setting, ConvFieldKind::kNumber, {sets[0].offset, sets[1].offset, sets[2].offset}, sets[0].width, 0, factor};
}

constexpr ConvFieldDesc Flag(FunctionID setting, Field field, uint32_t mask, ItemID on = kOn,
                             std::optional<ItemID> off = kOff) {
  return {setting, ConvFieldKind::kFlag, {field.offset}, field.width, mask, 1, on, off};
}

// A flag that is set by the second of two items.
constexpr ConvFieldDesc InverseFlag(FunctionID setting, Field field, uint32_t mask) {
  return Flag(setting, field, mask, kOff, kOn);
}

constexpr ConvFieldDesc Public(FunctionID setting, Field field, uint32_t validBit, Field copy = {}) {
  return {setting, ConvFieldKind::kPublic, {field.offset, copy.offset}, field.width, validBit};
}

constexpr ConvFieldDesc Text(FunctionID setting, Field field) {
  return {setting, ConvFieldKind::kText, {field.offset}, field.width};
}

constexpr ConvFieldDesc Nibble(FunctionID setting, Field field, uint32_t index) {
  return {setting, ConvFieldKind::kNibble, {field.offset}, field.width, index};
}

constexpr std::array kPublicFields{
    // The source has a converter of its own, which maps the public codes to the model's; the row says where it lies.
    Public(FID_PAPER_SOURCE, JOB(dm.dmDefaultSource), DM_DEFAULTSOURCE),
    Public(FID_COPIES, JOB(dm.dmCopies), DM_COPIES),
    Public(FID_ORIENTATION, JOB(dm.dmOrientation), DM_ORIENTATION),
    Public(FID_COLOR_MODE, JOB(dm.dmColor), DM_COLOR, JOB(colorMode)),
    Flag(FID_PUBLIC_PRINT_QUALITY, JOB(compatibilityFlags), CompatibilityFlags::kPublicPrintQuality),
    Flag(FID_PUBLIC_COLLATE, JOB(compatibilityFlags), CompatibilityFlags::kPublicCollate),
    Number(FID_804, JOB(setting804)),
};

constexpr std::array kPrivateFields{
    Number(FID_OUTPUT_TRAY, JOB(outputTray)),
    Number(FID_BOOKLET_BINDING, JOB(bookletBinding)),
    Number(FID_FRONT_WIDTH, JOB(frontWidth), 10),
    Number(FID_BACK_WIDTH, JOB(backWidth), 10),
    Number(FID_OFFSET_TOP, JOB(offsetTop)),
    Number(FID_OFFSET_LEFT, JOB(offsetLeft)),
    Number(FID_HALFTONE_406, JOB(halftone406)),
    Number(FID_HALFTONE_407, JOB(halftone407)),
    Number(FID_816, JOB(setting816)),
    Number(FID_217, JOB(setting217)),
    Number(FID_215, JOB(setting215)),
    Number(FID_218, JOB(setting218)),
    Number(FID_QPE_EFFECT, JOB(qpeEffect)),
    Number(FID_826, JOB(setting826)),
    Number(FID_240, JOB(setting240)),
    Number(FID_BOOK_PAPER_NUM, JOB(bookPaperCount)),
    Number(FID_BACK_OFFSET_TOP, JOB(backOffsetTop)),
    Number(FID_BACK_OFFSET_LEFT, JOB(backOffsetLeft)),
    Number(FID_245, JOB(setting245)),
    Number(FID_248, JOB(setting248)),
    Number(FID_OUTPUT_SETTINGS, JOB(outputSettings)),
    Number(FID_FAVORITE, JOB(favorite)),

    Level(FID_BRIGHTNESS, COLOR_SETS(brightness)),
    Level(FID_CONTRAST, COLOR_SETS(contrast)),
    Level(FID_SATURATION, COLOR_SETS(saturation)),
    Level(FID_CYAN, COLOR_SETS(red), -1),
    Level(FID_MAGENTA, COLOR_SETS(green), -1),
    Level(FID_YELLOW, COLOR_SETS(blue), -1),

    Flag(FID_ZOOM, JOB(layoutFlags), LayoutFlags::kZoom),
    Flag(FID_ZOOM_BY_RATE, JOB(layoutFlags), LayoutFlags::kZoomByRate),
    Flag(FID_PAGE_MERGE, JOB(layoutFlags), LayoutFlags::kPageMerge),
    Flag(FID_UPSIDE_DOWN, JOB(layoutFlags), 0x10),
    Flag(FID_PAGE_MERGE_BORDER, JOB(layoutFlags), 0x80),
    Flag(FID_510, JOB(layoutFlags), LayoutFlags::kSetting510),
    Flag(FID_BACKWARD, JOB(layoutFlags), 0x800),
    Flag(FID_803, JOB(layoutFlags), 0x1000, 1, 0),

    Flag(FID_521, JOB(engineFlags), 0x1),
    Flag(FID_522, JOB(engineFlags), 0x8),
    Flag(FID_520, JOB(engineFlags), 0x100),
    Flag(FID_543, JOB(engineFlags), 0x1000),

    Flag(FID_524, JOB(colorFlags), 0x2),
    Flag(FID_549, JOB(colorFlags), 0x8),
    Flag(FID_512, JOB(colorFlags), 0x10),
    Flag(FID_558, JOB(colorFlags), 0x100),
    Flag(FID_559, JOB(colorFlags), 0x200),
    Flag(FID_557, JOB(colorFlags), 0x400),

    Flag(FID_513, JOB(imageFlags), 0x1),

    InverseFlag(FID_528, JOB(jobFlags), 0x2),
    InverseFlag(FID_808, JOB(jobFlags), 0x10),
    Flag(FID_563, JOB(jobFlags), 0x80),
    // These two share their bit. In a model with both, the second has the last word.
    Flag(FID_PASSWORD_JOB, JOB(jobFlags), 0x800),
    Flag(FID_564, JOB(jobFlags), 0x800),
    Flag(FID_552, JOB(jobFlags), 0x2000),
    Flag(FID_544, JOB(jobFlags), 0x10000000),

    InverseFlag(FID_809, JOB(featureFlags), 0x1),
    Flag(FID_HEADER, JOB(featureFlags), 0x2),
    Flag(FID_818, JOB(featureFlags), 0x8),
    Flag(FID_548, JOB(featureFlags), 0x10),
    Flag(FID_523, JOB(featureFlags), 0x20),
    Flag(FID_553, JOB(featureFlags), 0x100),
    Flag(FID_546, JOB(featureFlags), 0x800),
    Flag(FID_223, JOB(featureFlags), 0x4000, 0, std::nullopt),

    Flag(FID_526, JOB(compatibilityFlags), 0x1),
    Flag(FID_525, JOB(compatibilityFlags), 0x4),
    Flag(FID_590, JOB(compatibilityFlags), 0x8),
    Flag(FID_589, JOB(compatibilityFlags), 0x200),
    Flag(FID_588, JOB(compatibilityFlags), 0x400),

    Flag(FID_560, JOB(stateFlags), 0x40),

    Nibble(FID_HEADER_ITEM_1, JOB(headerItems), 0),
    Nibble(FID_HEADER_ITEM_2, JOB(headerItems), 1),
    Nibble(FID_HEADER_ITEM_3, JOB(headerItems), 2),
    Nibble(FID_HEADER_ITEM_4, JOB(headerItems), 3),
    Nibble(FID_HEADER_ITEM_5, JOB(headerItems), 4),
    Nibble(FID_HEADER_ITEM_6, JOB(headerItems), 5),
};

constexpr std::array kJapaneseOverlayFields{
    Number(FID_832, JOB(setting832)),
};

constexpr std::array kOverlayFields{
    Number(FID_242, JOB(overlay.setting242)),
    Number(FID_827, JOB(overlay.setting827)),
    Number(FID_244, JOB(overlay.setting244)),
    InverseFlag(FID_828, JOB(overlay.setting828), 0x1),
    InverseFlag(FID_829, JOB(overlay.setting829), 0x1),
    InverseFlag(FID_825, JOB(overlay.moreFlags), 0x1),
    Flag(FID_547, JOB(overlay.moreFlags), 0x2),
    Text(FID_619, JOB(overlay.setting619)),
    Text(FID_621, JOB(overlay.setting621)),
    Text(FID_622, JOB(overlay.setting622)),
    Text(FID_632, JOB(overlay.setting632)),
    Text(FID_633, JOB(overlay.setting633)),
    Text(FID_634, JOB(overlay.setting634)),
    Text(FID_697, JOB(overlay.setting697)),
    Text(FID_698, JOB(overlay.setting698)),
    Text(FID_699, JOB(overlay.setting699)),
};

constexpr std::array kDeviceFields{
    Number(FID_224, DEVICE(setting224)),
    Number(FID_ADMIN_TINT_BLOCK, DEVICE(adminTintBlock)),
    Number(FID_ADMIN_STAMP, DEVICE(adminStamp)),

    Flag(FID_DUPLEX_UNIT, DEVICE(optionFlags), 0x1),
    Flag(FID_EQUIP_INFO_MODE, DEVICE(optionFlags), 0x2),
    Flag(FID_538, DEVICE(optionFlags), 0x4),
    Flag(FID_542, DEVICE(optionFlags), 0x40),
    Flag(FID_595, DEVICE(optionFlags), 0x80),
    Flag(FID_539, DEVICE(optionFlags), 0x100),
    Flag(FID_514, DEVICE(optionFlags), 0x200),
    Flag(FID_540, DEVICE(optionFlags), 0x400),
    Flag(FID_541, DEVICE(optionFlags), 0x800),
    Flag(FID_596, DEVICE(optionFlags), 0x1000),

    Flag(FID_NOT_ALLOW_HEADER, DEVICE(adminFlags), 0x1),
    Flag(FID_ADMIN_HEADER, DEVICE(adminFlags), 0x2),
    Flag(FID_USE_SYSTEM_FORMS, DEVICE(adminFlags), 0x8),
    Flag(FID_NOT_ALLOW_TINT_BLOCK, DEVICE(adminFlags), 0x10),
    Flag(FID_NOT_ALLOW_STAMP, DEVICE(adminFlags), 0x20),
    Flag(FID_NOT_ALLOW_PASSWORD, DEVICE(adminFlags), 0x40),
    Flag(FID_ADMIN_PASSWORD, DEVICE(adminFlags), 0x80),

    Nibble(FID_ADMIN_HEADER_ITEM_1, DEVICE(adminHeaderItems), 0),
    Nibble(FID_ADMIN_HEADER_ITEM_2, DEVICE(adminHeaderItems), 1),
    Nibble(FID_ADMIN_HEADER_ITEM_3, DEVICE(adminHeaderItems), 2),
    Nibble(FID_ADMIN_HEADER_ITEM_4, DEVICE(adminHeaderItems), 3),
    Nibble(FID_ADMIN_HEADER_ITEM_5, DEVICE(adminHeaderItems), 4),
    Nibble(FID_ADMIN_HEADER_ITEM_6, DEVICE(adminHeaderItems), 5),
};

}  // namespace

constexpr ConvFieldTable PublicDevmodeFieldTable{kPublicFields};
constexpr ConvFieldTable PrivateDevmodeFieldTable{kPrivateFields};
constexpr ConvFieldTable SecondaryDevmodeFieldTable{kJapaneseOverlayFields};
constexpr ConvFieldTable DevmodeArrayFieldTable{kOverlayFields};
constexpr ConvFieldTable DevicePropertyFieldTable{kDeviceFields};

const ConvFieldDesc* FindField(ConvFieldTable table, FunctionID setting) noexcept {
  const auto row = std::ranges::find(table, setting, &ConvFieldDesc::setting);
  return row == table.end() ? nullptr : &*row;
}
