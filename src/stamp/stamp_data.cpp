/*
 * Reads and writes the fields of a stamp record in a raw byte buffer, each by its property id. A
 * table gives every id an offset and a coding, and GetValue and SetValue look up the row and
 * convert between the bytes and a CStampDataValue. That value holds one type at a time, and its
 * getters answer zero or empty for a type they do not convert. One property is coded by the
 * record's colour mode, so the mode has to be written before it. The functions at the end ask only
 * through IStampData, and so do not depend on the buffer.
 */
#include "stamp/stamp_data.h"

#include <algorithm>
#include <cstddef>

#include "base/text.h"

namespace Stamp {
namespace {

// Says how a field's bytes become a value, not just how wide it is. Category is worked out from
// the stamp's number and cannot be set, and ThreeWay also needs the colour mode.
enum class Coding { Text, Short, Long, Pair, Color, Block, Bit, Category, ThreeWay };

struct Property {
  StampPropertyId id;
  Coding coding;
  size_t offset = 0;
  // The characters of a text, or the mask of a bit.
  DWORD detail = 0;
};

// A row's place is its id. Rows may share a field, so that setting a property also changes its
// alias, and the bits of one DWORD are spread over several rows. The pair spans offsetX and
// offsetY, which therefore have to stay next to each other in the record.
constexpr Property kProperties[] = {
    {STAMP_PROP_NAME, Coding::Text, offsetof(StampRecord, name), ARRAYSIZE(StampRecord::name)},
    {STAMP_PROP_NUMBER, Coding::Short, offsetof(StampRecord, number)},
    {STAMP_PROP_VERSION, Coding::Long, offsetof(StampRecord, version)},
    {STAMP_PROP_RECORD_SIZE, Coding::Long, offsetof(StampRecord, size)},
    {STAMP_PROP_NAME_ID, Coding::Long, offsetof(StampRecord, nameId)},
    {STAMP_PROP_TEXT, Coding::Text, offsetof(StampRecord, text), ARRAYSIZE(StampRecord::text)},
    {STAMP_PROP_FILE, Coding::Text, offsetof(StampRecord, file), ARRAYSIZE(StampRecord::file)},
    {STAMP_PROP_BITMAP_ID, Coding::Long, offsetof(StampRecord, bitmapId)},
    {STAMP_PROP_CATEGORY, Coding::Category, offsetof(StampRecord, number)},
    {STAMP_PROP_KIND, Coding::Short, offsetof(StampRecord, kind)},
    {STAMP_PROP_LAYOUT, Coding::Short, offsetof(StampRecord, layout)},
    {STAMP_PROP_POSITION_ALIAS, Coding::Short, offsetof(StampRecord, position)},
    {STAMP_PROP_POSITION, Coding::Short, offsetof(StampRecord, position)},
    {STAMP_PROP_OFFSET, Coding::Pair, offsetof(StampRecord, offsetX)},
    {STAMP_PROP_OFFSET_LOW, Coding::Long, offsetof(StampRecord, offsetX)},
    {STAMP_PROP_OFFSET_HIGH, Coding::Long, offsetof(StampRecord, offsetY)},
    {STAMP_PROP_SIZE_MODE, Coding::Short, offsetof(StampRecord, sizeMode)},
    {STAMP_PROP_SCALE, Coding::Short, offsetof(StampRecord, scale)},
    {STAMP_PROP_DENSITY, Coding::Short, offsetof(StampRecord, density)},
    {STAMP_PROP_DENSITY_ALIAS, Coding::Short, offsetof(StampRecord, density)},
    {STAMP_PROP_ANGLE, Coding::Short, offsetof(StampRecord, angle)},
    {STAMP_PROP_FONT, Coding::Text, offsetof(StampRecord, font), ARRAYSIZE(StampRecord::font)},
    {STAMP_PROP_COLOR, Coding::Color, offsetof(StampRecord, color)},
    {STAMP_PROP_BOLD, Coding::Bit, offsetof(StampRecord, style), STAMP_STYLE_BOLD},
    {STAMP_PROP_ITALIC, Coding::Bit, offsetof(StampRecord, style), STAMP_STYLE_ITALIC},
    {STAMP_PROP_UNDERLINE, Coding::Bit, offsetof(StampRecord, style), STAMP_STYLE_UNDERLINE},
    {STAMP_PROP_CIRCLE, Coding::Bit, offsetof(StampRecord, style), STAMP_STYLE_CIRCLE},
    {STAMP_PROP_BOX, Coding::Bit, offsetof(StampRecord, style), STAMP_STYLE_BOX},
    {STAMP_PROP_SIZE, Coding::Short, offsetof(StampRecord, rowSpacing)},
    {STAMP_PROP_29, Coding::Short, offsetof(StampRecord, value29)},
    {STAMP_PROP_30, Coding::Short, offsetof(StampRecord, value30)},
    {STAMP_PROP_31, Coding::Short, offsetof(StampRecord, value31)},
    {STAMP_PROP_32, Coding::Short, offsetof(StampRecord, value32)},
    {STAMP_PROP_CHG_TOP_STR, Coding::Short, offsetof(StampRecord, lineStep)},
    {STAMP_PROP_34, Coding::Short, offsetof(StampRecord, value34)},
    {STAMP_PROP_MOTTLE, Coding::Short, offsetof(StampRecord, mottle)},
    {STAMP_PROP_BLOCK, Coding::Block, offsetof(StampRecord, block)},
    {STAMP_PROP_COLOR_MODE, Coding::Short, offsetof(StampRecord, colorMode)},
    {STAMP_PROP_38, Coding::Bit, offsetof(StampRecord, options), STAMP_OPTION_38},
    {STAMP_PROP_39, Coding::ThreeWay, offsetof(StampRecord, options)},
    {STAMP_PROP_40, Coding::Bit, offsetof(StampRecord, options), STAMP_OPTION_40},
    {STAMP_PROP_INVERT, Coding::Bit, offsetof(StampRecord, options), STAMP_OPTION_INVERT},
    {STAMP_PROP_42, Coding::Bit, offsetof(StampRecord, options), STAMP_OPTION_42},
    {STAMP_PROP_TILE_SIZE, Coding::Short, offsetof(StampRecord, tileSize)},
    {STAMP_PROP_USES_MACHINE_MACRO, Coding::Bit, offsetof(StampRecord, macroUsage), STAMP_USES_MACHINE_MACRO},
    {STAMP_PROP_USES_COPY_MACRO, Coding::Bit, offsetof(StampRecord, macroUsage), STAMP_USES_COPY_MACRO},
};
// FindProperty indexes by id, so a row out of order would reach another property's field. This
// stops the build instead.
static_assert(std::ranges::all_of(kProperties, [](const Property& row) { return &row - kProperties == row.id; }));

// Null for an unknown id or a buffer shorter than a whole record. That one check covers every
// offset in the table, so callers can index the buffer without another.
const Property* FindProperty(ByteView buffer, StampPropertyId id) noexcept {
  const bool known = id >= 0 && id < std::ssize(kProperties);
  return known && buffer.size() >= sizeof(StampRecord) ? &kProperties[id] : nullptr;
}

// All the bits of the property in either colour mode. They are cleared together, so none set under
// one mode stays behind when a value is stored under the other.
constexpr DWORD kThreeWayBits = STAMP_OPTION_39_STAMP | STAMP_OPTION_39_TINT_LOW | STAMP_OPTION_39_TINT_HIGH;

// With no bits set the answer is 1 in ink mode and 2 in light mode. In light mode the low bit
// counts only beside the high one: high alone is 1, both are 3, and low alone is still 2. Other
// modes have no such property and give an empty value.
CStampDataValue DecodeThreeWay(DWORD options, int colorMode) noexcept {
  if (colorMode == STAMP_COLOR_MODE_INK) return CStampDataValue{options & STAMP_OPTION_39_STAMP ? 2 : 1};
  if (colorMode != STAMP_COLOR_MODE_LIGHT) return {};
  if (!(options & STAMP_OPTION_39_TINT_HIGH)) return CStampDataValue{2};
  return CStampDataValue{options & STAMP_OPTION_39_TINT_LOW ? 3 : 1};
}

// The reverse of DecodeThreeWay. A value without bits of its own gives 0, so a 7 stored in light
// mode reads back as 2.
DWORD EncodeThreeWay(int value, int colorMode) noexcept {
  if (colorMode == STAMP_COLOR_MODE_INK && value == 2) return STAMP_OPTION_39_STAMP;
  if (colorMode == STAMP_COLOR_MODE_LIGHT && value == 1) return STAMP_OPTION_39_TINT_HIGH;
  if (colorMode == STAMP_COLOR_MODE_LIGHT && value == 3) return STAMP_OPTION_39_TINT_HIGH | STAMP_OPTION_39_TINT_LOW;
  return 0;
}

// The buffer must already have passed FindProperty, as its size is not checked here.
int ColorModeOf(ByteView buffer) noexcept { return LoadUnaligned<SHORT>(&buffer[offsetof(StampRecord, colorMode)]); }

// Leaves the bits outside the mask alone. `bits` must lie within the mask, since it is not masked
// itself: binary 1011 with mask 0011 and bits 0001 becomes 1001.
void StoreBits(BYTE* field, DWORD mask, DWORD bits) noexcept {
  StoreUnaligned<DWORD>(field, (LoadUnaligned<DWORD>(field) & ~mask) | bits);
}

// The room for a text, less that of its terminator.
size_t TextBytes(const Property& property) noexcept { return (property.detail - 1) * sizeof(wchar_t); }

// A COLORREF has red in its low byte, an integer value has blue there.
constexpr DWORD SwapRedAndBlue(DWORD color) noexcept {
  // 0x112233 becomes 0x332211. A second swap restores it, except for the top byte, which is
  // dropped.
  return RGB(GetBValue(color), GetGValue(color), GetRValue(color));
}

}  // namespace

CStampDataValue::CStampDataValue(const wchar_t* textOrNull) : CStampDataValue{TextOrEmpty(textOrNull)} {}

// A colour comes out with red in the high byte. A 64-bit value is not narrowed but gives 0, as a
// text or a block does.
int CStampDataValue::GetInt() const noexcept {
  if (const auto* color = std::get_if<Color>(&value_)) return static_cast<int>(SwapRedAndBlue(color->value));
  const auto* number = std::get_if<int>(&value_);
  return number ? *number : 0;
}

// A plain int is not widened, so the offset pair has to be set from a 64-bit value.
int64_t CStampDataValue::GetInt64() const noexcept {
  const auto* number = std::get_if<int64_t>(&value_);
  return number ? *number : 0;
}

CStampDataValue::Block CStampDataValue::GetBlock() const noexcept {
  const auto* block = std::get_if<Block>(&value_);
  return block ? *block : Block{};
}

COLORREF CStampDataValue::GetColor() const noexcept {
  const auto* color = std::get_if<Color>(&value_);
  // An integer 0xFF0000 is red and becomes the COLORREF 0x0000FF. A text or a block comes out
  // black.
  return color ? color->value : SwapRedAndBlue(GetInt());
}

// The view points into this value and must not outlive it, which matters when GetValue has
// returned a temporary.
std::wstring_view CStampDataValue::GetString() const noexcept {
  const auto* text = std::get_if<std::wstring>(&value_);
  return text ? std::wstring_view{*text} : std::wstring_view{};
}

CStampDataValue CStampWrapper::GetValue(StampPropertyId id) const {
  const Property* property = FindProperty(buffer_, id);
  if (!property) return {};
  const BYTE* field = &buffer_[property->offset];
  switch (property->coding) {
    case Coding::Text:
      // Making the text allocates, so this case has a fallback, the empty value. The field's last
      // character is left out, as it is kept for the terminator.
      return Guarded({}, [&] { return CStampDataValue{TextFromBytes({field, TextBytes(*property)})}; });
    case Coding::Short:
      return CStampDataValue{LoadUnaligned<SHORT>(field)};
    case Coding::Long:
      return CStampDataValue{LoadUnaligned<int>(field)};
    case Coding::Pair:
      // offsetX is the low half: offsets of 1 and 2 read as 0x0000000200000001.
      return CStampDataValue{LoadUnaligned<int64_t>(field)};
    case Coding::Color:
      // Loaded as a Color and not as a number, so that the value remembers its byte order.
      return CStampDataValue{LoadUnaligned<CStampDataValue::Color>(field)};
    case Coding::Block:
      return CStampDataValue{LoadUnaligned<CStampDataValue::Block>(field)};
    case Coding::Bit:
      return CStampDataValue{LoadUnaligned<DWORD>(field) & property->detail ? 1 : 0};
    case Coding::Category:
      return CStampDataValue{int{StampCategoryOf(LoadUnaligned<SHORT>(field))}};
    case Coding::ThreeWay:
      return DecodeThreeWay(LoadUnaligned<DWORD>(field), ColorModeOf(buffer_));
  }
  return {};
}

// False means that the buffer is unchanged. True means only that the field was written: a value of
// an unsuitable type is stored as the zero or empty text that its getter gives.
bool CStampWrapper::SetValue(const CStampDataValue& value, StampPropertyId id) {
  const Property* property = FindProperty(buffer_, id);
  // An empty value is refused here, or the getters would turn it into a zero and wipe the field.
  if (!property || value.type() == STAMP_VALUE_EMPTY) return false;
  BYTE* field = &buffer_[property->offset];
  switch (property->coding) {
    case Coding::Text:
      // Clearing the whole field first removes the tail of a longer old text and supplies the
      // terminator, since the copy stops one character short of the end.
      std::fill_n(field, property->detail * sizeof(wchar_t), BYTE{0});
      std::ranges::copy(BytesOfText(value.GetString().substr(0, property->detail - 1)), field);
      break;
    case Coding::Short:
      // Only the low 16 bits are kept, so 65537 is stored as 1.
      StoreUnaligned(field, static_cast<SHORT>(value.GetInt()));
      break;
    case Coding::Long:
      StoreUnaligned(field, value.GetInt());
      break;
    case Coding::Pair:
      StoreUnaligned(field, value.GetInt64());
      break;
    case Coding::Color:
      StoreUnaligned(field, value.GetColor());
      break;
    case Coding::Block:
      StoreUnaligned(field, value.GetBlock());
      break;
    case Coding::Bit:
      StoreBits(field, property->detail, value.GetInt() != 0 ? property->detail : 0);
      break;
    case Coding::Category:
      // The category follows from the number, so it changes by setting that.
      return false;
    case Coding::ThreeWay:
      // Coded for the colour mode in the buffer at this moment. A later change of mode leaves the
      // bits as they are: a 1 stored in ink mode sets none and then reads as 2 in light mode.
      StoreBits(field, kThreeWayBits, EncodeThreeWay(value.GetInt(), ColorModeOf(buffer_)));
      break;
  }
  return true;
}

}  // namespace Stamp

StampCategory GetStampCategory(const Stamp::IStampData& stamp) {
  return StampCategoryOf(stamp.GetValue(STAMP_PROP_NUMBER).GetInt());
}

bool IsTextStamp(const Stamp::IStampData& stamp) {
  const int kind = stamp.GetValue(STAMP_PROP_KIND).GetInt();
  return kind == STAMP_KIND_PRESET_TEXT || kind == STAMP_KIND_USER_TEXT;
}

bool IsPictureStamp(const Stamp::IStampData& stamp) {
  return stamp.GetValue(STAMP_PROP_KIND).GetInt() == STAMP_KIND_PICTURE;
}

// The layout counts only for a text, so a picture gives false even when its layout is rows or
// tile.
bool IsTextLayoutStamp(const Stamp::IStampData& stamp) {
  const int layout = stamp.GetValue(STAMP_PROP_LAYOUT).GetInt();
  return IsTextStamp(stamp) && (layout == STAMP_LAYOUT_ROWS || layout == STAMP_LAYOUT_TILE);
}

// True when the scale or the density is 0, but never in light mode. A scale or density that the
// stamp does not answer reads as 0 and so counts as well.
bool StampCompositionTest(const Stamp::IStampData& stamp) {
  if (stamp.GetValue(STAMP_PROP_COLOR_MODE).GetInt() == STAMP_COLOR_MODE_LIGHT) return false;
  return stamp.GetValue(STAMP_PROP_SCALE).GetInt() == 0 || stamp.GetValue(STAMP_PROP_DENSITY).GetInt() == 0;
}

// In tenths of a degree. A stamp that is not a text gives 0 whatever angle it holds.
int GetTextStampAngle(const Stamp::IStampData& stamp) {
  return IsTextStamp(stamp) ? NormalizeStampAngle(stamp.GetValue(STAMP_PROP_ANGLE).GetInt()) : 0;
}
