#include <algorithm>

#include <gtest/gtest.h>

#include "stamp/macros.h"
#include "stamp/render/image.h"
#include "stamp/stamp_data.h"
#include "tests/support/address_table.h"
#include "tests/support/stamp_samples.h"

namespace Stamp {
namespace {

class StampProperties : public testing::Test {
 protected:
  bool Set(StampPropertyId id, auto value) { return stamp.SetValue(CStampDataValue{value}, id); }
  int Int(StampPropertyId id) const { return stamp.GetValue(id).GetInt(); }

  // The wrapper works directly on this record's bytes, so the record comes first and is reset in
  // place.
  StampRecord record{};
  CStampWrapper stamp{record};
};

TEST_F(StampProperties, LieAtTheirStoredBytes) {
  struct Case {
    int id;
    size_t at;
    // The value of the byte at that offset once the property is set to 1. For a flag this is its
    // bit in a shared byte: properties 23 to 27 are the bits 1 to 16 of byte 828.
    BYTE one;
  };
  constexpr Case kCases[] = {
      {1, 736, 1},  {2, 0, 1},    {3, 4, 1},     {4, 728, 1},  {7, 732, 1},  {9, 738, 1},   {10, 740, 1}, {11, 742, 1},
      {12, 742, 1}, {14, 744, 1}, {15, 748, 1},  {16, 752, 1}, {17, 754, 1}, {18, 756, 1},  {19, 756, 1}, {20, 758, 1},
      {22, 826, 1}, {23, 828, 1}, {24, 828, 2},  {25, 828, 4}, {26, 828, 8}, {27, 828, 16}, {28, 832, 1}, {29, 834, 1},
      {30, 836, 1}, {31, 838, 1}, {32, 840, 1},  {33, 842, 1}, {34, 844, 1}, {35, 846, 1},  {37, 866, 1}, {38, 868, 1},
      {40, 868, 4}, {41, 868, 8}, {42, 868, 16}, {43, 864, 1}, {44, 872, 1}, {45, 872, 2}};
  for (const auto& [id, at, one] : kCases) {
    record = {};
    ASSERT_TRUE(Set(StampPropertyId(id), 1));
    // Comparing all 904 bytes also catches a write that spills into a neighbouring field.
    Bytes expected(904);
    expected[at] = one;
    EXPECT_TRUE(std::ranges::equal(BytesOf(record), expected)) << id;
    EXPECT_EQ(Int(StampPropertyId(id)), 1) << id;
  }
}

TEST_F(StampProperties, ConvertAndCutWhatTheyAreGiven) {
  Set(STAMP_PROP_SCALE, 70000);
  // The field has 16 bits, so 70000 - 65536 = 4464 remains.
  EXPECT_EQ(Int(STAMP_PROP_SCALE), 4464);
  Set(STAMP_PROP_SCALE, L"12");
  // Text is not parsed as a number but stored as 0.
  EXPECT_EQ(Int(STAMP_PROP_SCALE), 0);
  Set(STAMP_PROP_COLOR, 0xFF8000);
  // The property has red in its high byte, while a COLORREF has red in the low one.
  EXPECT_EQ(record.color, RGB(255, 128, 0));
  Set(STAMP_PROP_OFFSET, int64_t{0x0000'0007'FFFF'FFFE});
  // The low 32 bits, 0xFFFFFFFE, are X as a signed number, and the high 32 bits are Y.
  EXPECT_EQ(std::tuple(record.offsetX, record.offsetY), std::tuple(-2, 7));
  Set(STAMP_PROP_BLOCK, CStampDataValue::Block{1, 2, 3});
  EXPECT_EQ(BytesOf(record)[850], 3);

  Set(STAMP_PROP_NAME, std::wstring(40, L'n'));
  EXPECT_EQ(FieldText(record.name), std::wstring(31, L'n'));
  // The text has no terminator now, so reading must stop by itself after 63 characters. The letter
  // in the file field would betray a read that runs on.
  std::ranges::fill(record.text, L't');
  record.file[0] = L'f';
  EXPECT_EQ(stamp.GetValue(STAMP_PROP_TEXT).GetString(), std::wstring(63, L't'));
}

TEST_F(StampProperties, RefuseWhatCannotBeStored) {
  // The category follows from the stamp's number and can't be set by itself.
  EXPECT_FALSE(Set(STAMP_PROP_CATEGORY, 2));
  EXPECT_FALSE(Set(StampPropertyId(46), 2));
  EXPECT_FALSE(stamp.SetValue({}, STAMP_PROP_SCALE));
  // Four bytes short of a record is too short for any access, even to a property that would fit.
  CStampWrapper tooShort{WritableBytesOf(record).first(900)};
  EXPECT_FALSE(tooShort.SetValue(CStampDataValue{1}, STAMP_PROP_VERSION));
  EXPECT_EQ(tooShort.GetValue(STAMP_PROP_VERSION).type(), STAMP_VALUE_EMPTY);
  EXPECT_TRUE(std::ranges::equal(BytesOf(record), Bytes(904)));
}

TEST_F(StampProperties, TheThreeWayChoiceFollowsTheColourMode) {
  for (const auto& [mode, value, bits] :
       {std::tuple{1, 1, 0x00}, {1, 2, 0x02}, {2, 1, 0x40}, {2, 2, 0x00}, {2, 3, 0x60}, {0, 0, 0x00}}) {
    record.colorMode = static_cast<SHORT>(mode);
    record.options = 0xFF;
    Set(STAMP_PROP_39, value);
    // Three bits, 0x02, 0x20 and 0x40, encode the choice. They are cleared first, 0xFF becoming
    // 0x9D, and the other options stay as they were.
    EXPECT_EQ(record.options, 0x9DU | bits);
    EXPECT_EQ(Int(STAMP_PROP_39), value);
  }
  // The last case left colour mode 0, where the choice has no value; the 0 read above was an empty
  // value.
  EXPECT_EQ(stamp.GetValue(STAMP_PROP_39).type(), STAMP_VALUE_EMPTY);
}

TEST_F(StampProperties, CategoriesAndAnglesChangeAtTheirLimits) {
  // 0 and 768 are fixed, 1 to 767 built in and 769 upwards registered. The sign of a number
  // doesn't count.
  for (const auto& [number, category] : {std::pair{0, 1}, {1, 2}, {767, 2}, {768, 1}, {769, 3}, {-768, 1}, {-769, 3}}) {
    Set(STAMP_PROP_NUMBER, number);
    EXPECT_EQ(Int(STAMP_PROP_CATEGORY), category) << number;
  }
  // A full turn is 3600, and both ends of -1800 to 1800 are kept: 1801 - 3600 = -1799.
  for (const auto& [angle, normal] :
       {std::pair{1800, 1800}, {1801, -1799}, {-1800, -1800}, {-1801, 1799}, {-3600, 0}}) {
    EXPECT_EQ(NormalizeStampAngle(angle), normal);
  }
}

std::wstring Expanded(const StampRecord& record, MacroMap tokens = {}) {
  CStampImage image{record, nullptr};
  image.SetMacroMaps(std::move(tokens), {{StampMacroId::User, L"ann"}});
  return image.GetExpandedText().value().text;
}

TEST(StampFields, AreReplacedAsTheLayoutAndTheColourModeAllow) {
  // Fields are matched with regard to case, a stray quote stays as typed, and a text stamp uses
  // only its first line.
  EXPECT_EQ(Expanded(TextStamp(L"'doc' 'col' 'USER' 'user'user'\r\nmore")), L"Document Name 1 'USER' annuser'");
  EXPECT_EQ(Expanded(RowsStamp(L"'user'\r\n'col'")), L"ann\r\n1");
  EXPECT_EQ(Expanded(TileTintBlock(L"'doc' 'user' 'col'")), L"'doc' ann 'col'");
  // A token of one's own takes the place of the usual one, and an empty token switches the field
  // off.
  EXPECT_EQ(Expanded(TextStamp(L"%u 'user' 'col'"), {{StampMacroId::User, L"%u"}, {StampMacroId::CopyNumber, L""}}),
            L"ann 'user' 'col'");
  // Six times 13 characters: the result may outgrow the 63 that the record can hold.
  EXPECT_EQ(Expanded(TextStamp(L"'doc''doc''doc''doc''doc''doc'")).size(), 78U);

  wchar_t computer[MAX_COMPUTERNAME_LENGTH + 1];
  DWORD length = ARRAYSIZE(computer);
  ASSERT_TRUE(GetComputerNameW(computer, &length));
  EXPECT_EQ(Expanded(TextStamp(L"'pc'")), computer);
}

TEST(StampFields, TakeTheFirstAddressThatIsNotZeroOrFailWithTheLookup) {
  using Rows = std::vector<AddressTableStandIn::Address>;
  const std::pair<Rows, std::wstring> cases[] = {
      {{{0, 0, 0, 0}, {192, 0, 2, 7}, {10, 1, 1, 1}}, L"192.0.2.7"},
      {{{10, 0, 0, 255}}, L"10.0.0.255"},
      {{{0, 0, 0, 0}, {0, 0, 0, 0}}, L"0.0.0.0"},
      {{}, L""},
  };
  for (const auto& [rows, address] : cases) {
    // Lookups see these rows only while this object lives.
    const AddressTableStandIn table{rows};
    EXPECT_EQ(Expanded(TextStamp(L"at 'ip'")), L"at " + address);
  }

  for (const auto failure : {AddressTableStandIn::Failure::kAtSize, AddressTableStandIn::Failure::kAtRows}) {
    const AddressTableStandIn table{failure};
    const CStampImage image{TextStamp(L"'doc' at 'ip'"), nullptr};
    // One failed field fails the whole text, although the document name could be filled in.
    EXPECT_FALSE(image.GetExpandedText());
    EXPECT_FALSE(image.GetMacroUsage());
    EXPECT_EQ(Expanded(TextStamp(L"'user' 'doc'")), L"ann Document Name") << "only the address needs the table";
    EXPECT_GT(table.lookups(), 0);
  }
}

TEST(StampFields, CountAsUsedOnlyWhereTheyAreDrawn) {
  const AddressTableStandIn table{{{192, 0, 2, 7}}};
  const auto usage = [](const StampRecord& record) {
    const MacroUsage used = CStampImage{record, nullptr}.GetMacroUsage().value();
    return std::pair{used.machine, used.copy};
  };
  // The copy number is on the second line, which a text stamp doesn't draw. With rows, in the next
  // check, it counts.
  EXPECT_EQ(usage(TextStamp(L"'ip' 'date'\n'col'")), std::pair(true, false));
  EXPECT_EQ(usage(RowsStamp(L"'date'\n'col'")), std::pair(false, true));
  StampRecord picture = TextStamp(L"'user' 'col'");
  picture.kind = STAMP_KIND_PICTURE;
  EXPECT_EQ(usage(picture), std::pair(false, false));
}

}  // namespace
}  // namespace Stamp
