/*
 * Tests how stamps are kept: CStampList turns records into the bytes of a list file and back, and
 * CStampManager works on top of it with a current record, the model's presets and the user's own
 * stamps. Changes stay in the manager's memory until SaveAll, and LoadAll returns to what the file
 * holds. The fixture therefore builds further managers over the same locator, file access and
 * presets, whose only way to learn of a change is the disk. Failing writes, locked files and
 * damaged bytes check that stored stamps survive.
 */
#include "stamp/manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "host/spooler/host.h"
#include "stamp/list.h"
#include "stamp/render/image.h"
#include "storage/file_streams.h"
#include "storage/locator.h"
#include "tests/stamp/presets.h"
#include "tests/support/mutator.h"

namespace Stamp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A header, and as many bytes of records as asked for.
Bytes ListOf(DWORD version, DWORD headerSize, DWORD recordSize, DWORD count, size_t recordBytes) {
  // Four fields of 4 bytes and 24 zero bytes make a header of 40 bytes, whatever headerSize
  // claims.
  ByteWriter out;
  for (const DWORD field : {version, headerSize, recordSize, count}) out.U32(field);
  out.Append(Bytes(24 + recordBytes));
  return out.Release();
}

TEST(StampList, RefusesAHeaderThatDoesNotFitItsBytes) {
  CStampList list;
  EXPECT_EQ(list.Serialize(CStampList::Selection::Both), ListOf(0x20000, 40, 904, 0, 0));
  // Only the high word of the version has to match: 0x20000 to 0x2FFFF pass at both ends, while
  // 0x1FFFF and 0x30000 are refused below.
  EXPECT_TRUE(list.Deserialize(ListOf(0x2FFFF, 40, 904, 1, 904)));
  // After the two versions come sizes that would slip past a careless check. Three records are
  // claimed where 1808 bytes hold two; 0x10000 times 0x10000 wraps to 0 in 32 bits; a record size
  // of 0 makes any count fit. With a header size of 0, the 40 + 864 bytes would pass for one whole
  // record of 904. The last input is one byte short of a header.
  for (const Bytes& refused : {ListOf(0x30000, 40, 904, 1, 904), ListOf(0x1FFFF, 40, 904, 1, 904),
                               ListOf(0x20000, 40, 904, 3, 1808), ListOf(0x20000, 40, 0x10000, 0x10000, 0),
                               ListOf(0x20000, 40, 0, 0xFFFFFFFF, 0), ListOf(0x20000, 0, 904, 1, 864), Bytes(39)}) {
    EXPECT_FALSE(list.Deserialize(refused));
  }
}

TEST(StampList, ExtendsShortRecordsAndKeepsOneOfEachNumber) {
  Bytes stored = ListOf(0x20000, 40, 800, 4, 0);
  for (const auto& [number, text] : {std::pair{770, L"old"}, {768, L"fixed"}, {769, L"other"}, {770, L"new"}}) {
    StampRecord record = TextStamp(text);
    record.number = static_cast<SHORT>(number);
    // Each record claims 800 bytes and stores just that many of its 904, as the header says.
    record.size = 800;
    stored.insert(stored.end(), BytesOf(record).begin(), BytesOf(record).begin() + 800);
  }
  CStampList list;
  ASSERT_TRUE(list.Deserialize(stored));
  // The second record numbered 770 replaces the first in its place, so it still comes before 769.
  const StampRecord& first = list.Records(STAMP_CATEGORY_REGISTERED)[0];
  EXPECT_EQ(FieldText(first.text), L"new");
  EXPECT_EQ(std::tuple(first.size, first.colorMode), std::tuple(904U, 0));
  EXPECT_TRUE(list.Get(768));
  // Stamp 768 can be looked up but belongs to neither category written here, so only 770 and 769
  // take up space after the header.
  EXPECT_EQ(list.Serialize(CStampList::Selection::Both).size(), 40U + 2 * 904);
  EXPECT_EQ(list.Serialize(CStampList::Selection::BuiltIn).size(), 40U);

  EXPECT_EQ(list.GetAt(1, STAMP_CATEGORY_REGISTERED)->number, 769);
  EXPECT_FALSE(list.GetAt(2, STAMP_CATEGORY_REGISTERED));
  EXPECT_FALSE(list.GetAt(0, STAMP_CATEGORY_BUILT_IN));
  for (const int category : {0, 4}) EXPECT_TRUE(list.Records(StampCategory(category)).empty());
}

class ListFiles : public UICore::IFilePath {
 public:
  void Init(std::wstring_view) override {}
  // Stamps and tint blocks get files of their own in one folder, so that saving one collection
  // can't show up in the other.
  std::optional<std::wstring> GetFilePath(ModelFileKind kind, PathForm) const override {
    return folder_ / (kind == ModelFileKind::kStampList ? L"stamps" : L"tints");
  }
  std::wstring GetFolder(ModelFileKind) const override { return folder_.path(); }

 private:
  host::ScratchFolder folder_;
};

// The disk is full.
class HalfWritingFile : public VQFILE::CVQFile {
 public:
  // The manager gets a pointer to a const file object, so writing needs a clone, and the clone has
  // to fail in the same way.
  std::unique_ptr<IFile> Clone() const override { return std::make_unique<HalfWritingFile>(); }
  // The count returned is that of the shorter write, which is how a caller can tell that bytes are
  // missing.
  size_t Write(ByteView bytes) override { return CVQFile::Write(bytes.first(bytes.size() / 2)); }
};

class StampManager : public testing::Test {
 protected:
  // Shares the disk and the presets with the fixture's manager, but none of its unsaved state.
  CStampManager Another(StampCollection collection = StampCollection::Stamps) {
    return {&locator, &files, &presets, collection};
  }
  // Inside the function the parameter is an lvalue, so this calls the overload below and not
  // itself.
  static std::vector<int> Registered(CStampManager&& other) { return Registered(other); }
  static std::vector<int> Registered(CStampManager& other) {
    return other.ListNumbers(STAMP_CATEGORY_REGISTERED).value();
  }
  bool Set(StampPropertyId id, auto value) { return manager.SetValue(CStampDataValue{value}, id); }
  std::wstring_view Text() const { return FieldText(manager.record().text); }
  // Text and name are the same, so the text tells which stamp is current.
  void Add(const wchar_t* name) { ASSERT_TRUE(Set(STAMP_PROP_TEXT, name) && manager.AddNamed(name)); }

  // The manager keeps pointers to the three members before it, so they must be declared first:
  // they are then built before it and destroyed after it.
  ListFiles locator;
  VQFILE::CVQFile files;
  TwoPresets presets;
  CStampManager manager = Another();
  const std::wstring path = *locator.GetFilePath(ModelFileKind::kStampList, {});
};

TEST_F(StampManager, StartsWithTheModelsMarks) {
  EXPECT_THAT(*manager.ListNumbers(STAMP_CATEGORY_FIXED), ElementsAre(0, 768));
  EXPECT_THAT(*manager.ListNumbers(STAMP_CATEGORY_BUILT_IN), ElementsAre(1, 2));
  EXPECT_EQ(manager.GetStampInfo(2)->name, L"string 102");
  EXPECT_TRUE(Set(STAMP_PROP_NUMBER, 2));
  // There is no stamp 3. The refused set leaves stamp 2 current, while a lookup by that number
  // answers with stamp 0.
  EXPECT_FALSE(Set(STAMP_PROP_NUMBER, 3));
  EXPECT_EQ(Text(), L"stamp 2");
  EXPECT_EQ(FieldText(manager.GetStampByNumber(3)->text), L"stamp 0");
  EXPECT_EQ(FieldText(Another(StampCollection::TintBlocks).GetStampByNumber(1)->text), L"tint 1");
  EXPECT_FALSE(manager.DeleteByNumber(2));
  EXPECT_FALSE((CStampManager{nullptr, &files, &presets, StampCollection::Stamps}.SetCurrentRecord(nullptr)));
}

TEST_F(StampManager, NamesChooseAndNumberTheUsersStamps) {
  for (const wchar_t* name : {L"a", L"b", L"c"}) Add(name);
  // The name is taken, so nothing is added, but its stamp 770 becomes the current one.
  EXPECT_FALSE(manager.AddNamed(L"b"));
  EXPECT_EQ(std::tuple(manager.record().number, Text()), std::tuple(770, L"b"));
  // Names are compared with regard to case. No stamp is called B, so the record becomes number 768
  // and keeps its text.
  EXPECT_TRUE(Set(STAMP_PROP_NAME, L"B"));
  EXPECT_EQ(std::tuple(manager.record().number, Text()), std::tuple(768, L"b"));

  EXPECT_TRUE(Set(STAMP_PROP_NUMBER, 770) && manager.DeleteByNumber(770));
  EXPECT_EQ(std::tuple(manager.record().number, Text()), std::tuple(768, L"stamp 0"));
  EXPECT_TRUE(manager.AddNamed(std::wstring(40, L'x')));
  EXPECT_FALSE(manager.AddNamed(std::wstring(41, L'x'))) << "both are cut to one name";
  // The number freed by the deletion is given out again, but the new stamp goes to the end of the
  // list.
  EXPECT_THAT(Registered(manager), ElementsAre(769, 771, 770));
}

// The stamp whose name can't be read might be the one typed, so the name neither selects nor makes a new stamp.
TEST_F(StampManager, ANameThatCantBeComparedChoosesNothing) {
  Add(L"mine");
  StampRecord unnamed = TextStamp(L"unnamed");
  // This number asks for the next free one, which is 770 here.
  unnamed.number = STAMP_NUMBER_NEW;
  unnamed.nameId = TwoPresets::kMissingName;
  ASSERT_TRUE(manager.SetCurrentRecord(&unnamed) && manager.AddCurrentAsNew());
  ASSERT_TRUE(Set(STAMP_PROP_NUMBER, 769));

  EXPECT_EQ(manager.FindByName(L"mine"), 769);
  EXPECT_FALSE(manager.FindByName(L"other"));
  const StampRecord chosen = manager.record();
  // The image exists before the refused set, so a change that reached only the image would be
  // noticed too.
  ASSERT_TRUE(manager.GetImage() && manager.GetImage()->Holds(chosen));
  EXPECT_FALSE(Set(STAMP_PROP_NAME, L"other"));
  EXPECT_EQ(manager.record().number, 769);
  EXPECT_EQ(FieldText(manager.record().name), FieldText(chosen.name));
  EXPECT_TRUE(std::ranges::equal(BytesOf(manager.record()), BytesOf(chosen))) << "a failed set changes nothing";
  EXPECT_TRUE(manager.GetImage()->Holds(chosen));
  EXPECT_FALSE(manager.AddNamed(L"other"));
  EXPECT_THAT(Registered(manager), ElementsAre(769, 770));
}

TEST_F(StampManager, KeepsACopyOnReplaceAndStoresOnlyOnSave) {
  Add(L"first");
  // The stamp just added can't be queried by its number yet, and a lookup falls back to stamp 0.
  EXPECT_FALSE(manager.QueryByNumber(769));
  EXPECT_EQ(FieldText(manager.GetStampByNumber(769)->text), L"stamp 0");
  EXPECT_TRUE(Set(STAMP_PROP_TEXT, L"kept") && manager.ReplaceByNumber(CStampManager::kCurrent));
  EXPECT_TRUE(Set(STAMP_PROP_TEXT, L"later") && manager.AddCurrentAsNew());
  EXPECT_THAT(Registered(Another()), IsEmpty());

  ASSERT_TRUE(manager.SaveAll() && manager.SaveAll());
  EXPECT_EQ(ReadWholeFile(path)->size(), 40U + 4 * 904);
  // Number 769 comes back with the text it was replaced with, not with the one added later.
  EXPECT_THAT(Registered(Another()), ElementsAre(769));
  EXPECT_THAT(Registered(Another(StampCollection::TintBlocks)), IsEmpty());
  EXPECT_EQ(FieldText(Another().GetStampByNumber(769)->text), L"kept");

  // The deletion is in memory only, so loading the file again brings the stamp back.
  EXPECT_TRUE(manager.DeleteByNumber(769));
  EXPECT_FALSE(manager.QueryByNumber(769));
  EXPECT_TRUE(manager.LoadAll() && manager.QueryByNumber(769));
}

TEST_F(StampManager, NeverLosesStoredStamps) {
  Add(L"precious");
  ASSERT_TRUE(manager.SaveAll());
  const auto stored = ReadWholeFile(path);

  const HalfWritingFile fullDisk;
  EXPECT_FALSE((CStampManager{&locator, &fullDisk, &presets, StampCollection::Stamps}.SaveAll()));
  EXPECT_EQ(ReadWholeFile(path), stored);

  CStampManager unlucky = Another();
  {
    // A share mode of 0 keeps everyone else from opening the file until the handle closes at the
    // end of the block.
    const auto locked = OpenFileHandle(path, GENERIC_READ, 0, OPEN_EXISTING);
    // The manager was built before the lock and still finds nothing, because it reads the file on
    // first use.
    EXPECT_THAT(Registered(unlucky), IsEmpty());
    EXPECT_FALSE(manager.SaveAll());
  }
  // The lock is gone, but this manager never read the list, and saving its empty one would wipe
  // out the stored stamp. Only a successful LoadAll lets it save again.
  EXPECT_FALSE(unlucky.SaveAll());
  EXPECT_EQ(ReadWholeFile(path), stored);
  EXPECT_THAT(host::NamesIn(locator.GetFolder({})), ElementsAre(L"stamps"));
  EXPECT_TRUE(unlucky.LoadAll() && unlucky.SaveAll());
}

TEST_F(StampManager, SurvivesDamagedListFiles) {
  Add(L"one");
  ASSERT_TRUE(manager.SaveAll());
  ForEachMutation(*ReadWholeFile(path), 100, [&](const Bytes& damaged) {
    ASSERT_TRUE(ReplaceWholeFile(path, damaged));
    CStampManager other = Another();
    for (const int number : Registered(other)) EXPECT_LE(other.GetStampInfo(number).value().name.size(), 32U);
    // A damaged file, unlike one that can't be opened, doesn't block saving, and the built-in
    // stamps remain available.
    EXPECT_TRUE(other.GetStampInfo(1) && other.SaveAll());
  });
}

TEST_F(StampManager, APositionSetsTheOffsetsOnceTheImageHasASize) {
  StampRecord mark = TextStamp(L"'user'");
  mark.offsetX = 9;
  ASSERT_TRUE(manager.SetCurrentRecord(&mark));
  EXPECT_EQ(manager.GetCurrentRecord()->macroUsage, DWORD{STAMP_USES_MACHINE_MACRO});
  // Without an image size the offsets can't be worked out, so the position is stored and the old
  // offset of 9 stays.
  EXPECT_TRUE(Set(STAMP_PROP_POSITION, 3));
  EXPECT_EQ(std::tuple(manager.record().position, manager.record().offsetX), std::tuple(3, 9));

  // 200 by 100 pixels on an image of 400 by 500.
  ASSERT_TRUE(Set(STAMP_PROP_KIND, STAMP_KIND_BITMAP) && Set(STAMP_PROP_BITMAP_ID, int{TwoPresets::kBitmap}));
  ASSERT_TRUE(manager.GetImage()->SetImageSize(400, 500));
  // Offsets are percentages of the image, measured from its centre. The free space is 400 - 200 =
  // 200 pixels across, half of which is 25% of 400, and 500 - 100 = 400 pixels down, half of which
  // is 40% of 500. Negative Y is towards the top. The entries belong to positions 2 to 11, and the
  // last two positions give the same offsets.
  constexpr POINT kOffsets[] = {{0, 0},   {-25, -40}, {-25, 40}, {25, -40}, {25, 40},
                                {0, -40}, {-25, 0},   {25, 0},   {0, 40},   {0, 40}};
  for (int position = 2; const POINT& offset : kOffsets) {
    EXPECT_TRUE(Set(STAMP_PROP_POSITION, position++));
    EXPECT_EQ(std::tuple(manager.record().offsetX, manager.record().offsetY), std::tuple(offset.x, offset.y));
  }
  // From the centre at 250, the offset of 200 and half the mark's height of 50 reach the lower
  // edge exactly.
  EXPECT_EQ(manager.GetImage()->GetStampPosition()->bounds.bottom, 500);
}

}  // namespace
}  // namespace Stamp
