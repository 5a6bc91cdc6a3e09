// A stamp record seen as numbered properties, which is how the settings are tied to it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "base/error_trap.h"
#include "stamp/record.h"

enum StampPropertyId : int {
  STAMP_PROP_NAME = 0,
  STAMP_PROP_NUMBER = 1,
  STAMP_PROP_VERSION = 2,
  STAMP_PROP_RECORD_SIZE = 3,
  STAMP_PROP_NAME_ID = 4,
  STAMP_PROP_TEXT = 5,
  STAMP_PROP_FILE = 6,
  STAMP_PROP_BITMAP_ID = 7,
  STAMP_PROP_CATEGORY = 8,  // follows from the number, and cannot be set
  STAMP_PROP_KIND = 9,
  STAMP_PROP_LAYOUT = 10,
  STAMP_PROP_POSITION_ALIAS = 11,
  STAMP_PROP_POSITION = 12,
  STAMP_PROP_OFFSET = 13,  // x in the low half, y in the high half
  STAMP_PROP_OFFSET_LOW = 14,
  STAMP_PROP_OFFSET_HIGH = 15,
  STAMP_PROP_SIZE_MODE = 16,
  STAMP_PROP_SCALE = 17,
  STAMP_PROP_DENSITY = 18,
  STAMP_PROP_DENSITY_ALIAS = 19,
  STAMP_PROP_ANGLE = 20,
  STAMP_PROP_FONT = 21,
  STAMP_PROP_COLOR = 22,
  STAMP_PROP_BOLD = 23,
  STAMP_PROP_ITALIC = 24,
  STAMP_PROP_UNDERLINE = 25,
  STAMP_PROP_CIRCLE = 26,
  STAMP_PROP_BOX = 27,
  STAMP_PROP_SIZE = 28,  // the row spacing
  STAMP_PROP_29 = 29,
  STAMP_PROP_30 = 30,
  STAMP_PROP_31 = 31,
  STAMP_PROP_32 = 32,
  STAMP_PROP_CHG_TOP_STR = 33,  // the line step
  STAMP_PROP_34 = 34,
  STAMP_PROP_MOTTLE = 35,
  STAMP_PROP_BLOCK = 36,
  STAMP_PROP_COLOR_MODE = 37,
  STAMP_PROP_38 = 38,
  STAMP_PROP_39 = 39,  // 1, 2 or 3, in bits that depend on the colour mode
  STAMP_PROP_40 = 40,
  STAMP_PROP_INVERT = 41,
  STAMP_PROP_42 = 42,
  STAMP_PROP_TILE_SIZE = 43,
  STAMP_PROP_USES_MACHINE_MACRO = 44,
  STAMP_PROP_USES_COPY_MACRO = 45,
};

enum StampValueType {
  STAMP_VALUE_EMPTY,
  STAMP_VALUE_INT,
  STAMP_VALUE_INT64,
  STAMP_VALUE_BLOCK,
  STAMP_VALUE_COLOR,
  STAMP_VALUE_STRING,
};

namespace Stamp {

// The value of one property. Asked for another type than its own, it answers zero, black or an empty text, except that
// colours and integers convert as 0xRRGGBB.
class CStampDataValue {
 public:
  using Block = std::array<BYTE, sizeof(StampRecord::block)>;
  struct Color {
    COLORREF value;
  };

  CStampDataValue() = default;
  explicit CStampDataValue(int value) noexcept : value_{value} {}
  explicit CStampDataValue(int64_t value) noexcept : value_{value} {}
  explicit CStampDataValue(const Block& value) noexcept : value_{value} {}
  explicit CStampDataValue(Color value) noexcept : value_{value} {}
  explicit CStampDataValue(std::wstring_view text) : value_{std::wstring{text}} {}
  explicit CStampDataValue(const wchar_t* textOrNull);

  StampValueType type() const noexcept { return static_cast<StampValueType>(value_.index()); }
  int GetInt() const noexcept;
  int64_t GetInt64() const noexcept;
  Block GetBlock() const noexcept;
  COLORREF GetColor() const noexcept;
  // Valid while the value lives.
  std::wstring_view GetString() const noexcept;

 private:
  std::variant<std::monostate, int, int64_t, Block, Color, std::wstring> value_;
};

// Neither operation throws.
class IStampData : public CErrorTrap {
 public:
  // Empty for an unknown property.
  virtual CStampDataValue GetValue(StampPropertyId id) const = 0;
  // Cuts a text to its field and a number to its width. False, with nothing written, for an empty value and for a
  // property that is unknown or derived.
  virtual bool SetValue(const CStampDataValue& value, StampPropertyId id) = 0;
};

// The properties of a record that lies elsewhere. A buffer that is too small for a record has none.
class CStampWrapper : public IStampData {
 public:
  explicit CStampWrapper(std::span<BYTE> buffer) noexcept : buffer_{buffer} {}
  explicit CStampWrapper(StampRecord& record) noexcept : buffer_{WritableBytesOf(record)} {}
  CStampWrapper(const CStampWrapper&) = delete;
  CStampWrapper& operator=(const CStampWrapper&) = delete;

  CStampDataValue GetValue(StampPropertyId id) const override;
  bool SetValue(const CStampDataValue& value, StampPropertyId id) override;

 private:
  std::span<BYTE> buffer_;
};

}  // namespace Stamp

StampCategory GetStampCategory(const Stamp::IStampData& stamp);
bool IsTextStamp(const Stamp::IStampData& stamp);
bool IsPictureStamp(const Stamp::IStampData& stamp);
// Whether it is a text that is repeated over the page, in rows or tiles.
bool IsTextLayoutStamp(const Stamp::IStampData& stamp);
// Whether its scale or density makes it invisible.
bool StampCompositionTest(const Stamp::IStampData& stamp);
// The normalised angle of a text; 0 for the kinds that never turn.
int GetTextStampAngle(const Stamp::IStampData& stamp);
