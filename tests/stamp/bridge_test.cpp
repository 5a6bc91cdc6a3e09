// The bridge as a property sheet has it: between the sample printer's settings and its two managers.
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/core_stamp.h"
#include "core/xml/xml_core.h"
#include "devmode/data_manager.h"
#include "host/spooler/printer.h"
#include "stamp/manager.h"
#include "stamp/record_from_core.h"
#include "stamp/render/image.h"
#include "tests/support/stamp_samples.h"

namespace UICore {
namespace {

using testing::ElementsAre;

// The sample's check boxes.
constexpr FunctionID kStampItalic = 575;
constexpr FunctionID kTintUnderline = 581;

class StampBridge : public testing::Test {
 protected:
  static void SetUpTestSuite() { printer.emplace(); }
  static void TearDownTestSuite() { printer.reset(); }
  void SetUp() override { Open(); }

  void Open(const DEVMODEW* devmode = nullptr) {
    host::Require(data.emplace().Init(printer->handle(), devmode, kCfgxFull), L"the settings do not load");
  }
  CUICore& Core() const { return *data->XmlCore(); }
  ICoreStamp& Bridge() const { return *data->StampBridge(); }
  const StampRecord& CurrentStamp() const { return data->StampManager()->record(); }
  StampRecord Built(bool tint) const {
    StampRecord record{};
    host::Require(Core().UpdateStamp(record, tint), L"no record");
    return record;
  }

  void Choose(FunctionID function, ItemID item) const {
    host::Require(Core().SetCurrentItemID(function, item, kPropagate, kByUser), L"the item is refused");
  }
  // As a control does: the value, and then a selection.
  void Type(FunctionID function, std::wstring_view text) const {
    Core().SetTextValue(function, text);
    Core().SetItem(function, Core().GetCurrentItem(function));
  }
  int Number(FunctionID function) const { return static_cast<int>(Core().GetNumericValue(function).value()); }

  // Every setting away from its default.
  void ChangeEverything() const {
    Choose(FID_COLOR_MODE, DMCOLOR_COLOR);
    Choose(FID_STAMP, 2);
    Choose(FID_TINT_BLOCK, 1);
    const std::pair<FunctionID, ItemID> items[] = {{FID_STAMP_POSITION, 6},
                                                   {FID_STAMP_COLOR, 6},
                                                   {FID_814, 2},
                                                   {FID_STAMP_CHG_TOP_STR, kOn},
                                                   {kStampItalic, kOn},
                                                   {FID_TINT_POSITION, 2},
                                                   {FID_TINT_COLOR, 2},
                                                   {FID_TINT_MOTTLE, 3},
                                                   {FID_821, 3},
                                                   {FID_823, kOn},
                                                   {FID_223, 0},
                                                   {kTintUnderline, kOn}};
    for (const auto& [function, item] : items) Choose(function, item);
    const std::pair<FunctionID, int> numbers[] = {
        {FID_401, -11},       {FID_402, 12}, {FID_403, 13}, {FID_404, 14},        {FID_STAMP_ANGLE, -45},
        {FID_STAMP_SIZE, 16}, {FID_424, 23}, {FID_422, 24}, {FID_TINT_ANGLE, 25}, {FID_TINT_SIZE, 26}};
    for (const auto& [function, number] : numbers) Core().SetNumericValue(function, number);
    Type(FID_STAMP_TEXT, L"Copy 'col'");
    Type(FID_STAMP_FONT, L"Courier New");
    Type(FID_STAMP_FILE, L"C:\\a.bmp");
    Type(FID_TINT_TEXT, L"A\r\nB");
  }

  static inline std::optional<host::Printer> printer;
  std::optional<UIProc::CDataMgr> data;
};

bool Same(const StampRecord& left, const StampRecord& right) {
  return std::ranges::equal(BytesOf(left), BytesOf(right));
}

TEST_F(StampBridge, BuildsBothRecordsFromTheSettings) {
  ChangeEverything();
  const StampRecord stamp = Built(false);
  EXPECT_EQ(FieldText(stamp.name), L"Draft");
  EXPECT_EQ(std::tuple(FieldText(stamp.text), FieldText(stamp.font), FieldText(stamp.file)),
            std::tuple(L"Copy 'col'", L"Courier New", L"C:\\a.bmp"));
  EXPECT_THAT((std::vector<int>{stamp.number, stamp.kind, stamp.layout, stamp.position, stamp.offsetX, stamp.offsetY,
                                stamp.sizeMode, stamp.density, stamp.scale, stamp.angle, stamp.rowSpacing,
                                stamp.lineStep, stamp.colorMode, stamp.value32}),
              ElementsAre(2, 2, 1, 6, -11, 12, 1, 13, 14, -450, 16, 1, 1, 30));
  EXPECT_EQ(std::tuple(stamp.color, stamp.style, stamp.options, stamp.macroUsage),
            std::tuple(RGB(255, 255, 0), 3U, 3U, 2U));
  EXPECT_TRUE(Core().IsOn(FID_591));
  EXPECT_TRUE(Same(CurrentStamp(), stamp));

  const StampRecord tint = Built(true);
  EXPECT_EQ(FieldText(tint.text), L"A\r\nB");
  EXPECT_THAT((std::vector<int>{tint.number, tint.kind, tint.layout, tint.position, tint.offsetX, tint.density,
                                tint.scale, tint.angle, tint.rowSpacing, tint.mottle, tint.tileSize, tint.colorMode}),
              ElementsAre(1, 2, 3, 2, 0, 23, 24, 250, 26, 3, 3, 2));
  EXPECT_EQ(std::tuple(tint.color, tint.style, tint.options), std::tuple(RGB(0, 0, 255), 5U, 0x49U));
  EXPECT_TRUE(Same(data->TintManager()->record(), tint));

  Choose(FID_COLOR_MODE, DMCOLOR_MONOCHROME);
  EXPECT_EQ(Built(false).color, RGB(0, 0, 0));
}

TEST_F(StampBridge, TakesTheNumberFromTheListThatIsInUse) {
  const auto number = [&](bool administrator) {
    return BuildStampRecordFromCore(Core(), nullptr, StampCollection::Stamps, {.administrator = administrator}).number;
  };
  Choose(FID_ADMIN_STAMP, 3);
  Choose(FID_STAMP, 1);
  EXPECT_EQ(std::pair(number(false), number(true)), (std::pair<SHORT, SHORT>{1, 3}));

  Choose(FID_249, 768);
  Core().GetDefaultItem(FID_249)->SetAttributeInt(attr::kUsesApplyList, 1);
  Core().SetTextValue(FID_STAMP_NAME_TEXT, std::wstring(40, L'n'));
  EXPECT_EQ(std::pair(number(false), number(true)), (std::pair<SHORT, SHORT>{768, 768}));
  EXPECT_EQ(FieldText(Built(false).name), std::wstring(31, L'n'));
}

TEST_F(StampBridge, APositionMovesTheOffsetsAndChoosesTheText) {
  Choose(FID_STAMP, 3);  // a circle, half as wide as the page
  Core().SetNumericValue(FID_401, 17);
  Choose(FID_STAMP_POSITION, STAMP_POSITION_TOP_LEFT);
  EXPECT_EQ(Number(FID_401), 17) << "without a preview, nothing knows better";

  ASSERT_TRUE(data->StampManager()->GetImage()->SetImageSize(200, 500));
  Choose(FID_STAMP_POSITION, STAMP_POSITION_BOTTOM_LEFT);
  EXPECT_EQ(std::pair(Number(FID_401), Number(FID_402)), std::pair(-25, 40));
  EXPECT_TRUE(Same(CurrentStamp(), Built(false)));

  // The core also reports an item that it has refused.
  EXPECT_TRUE(Bridge().SetCurrentFromCore(FID_STAMP_POSITION, Core().GetItem(FID_STAMP_POSITION, 5)));
  EXPECT_EQ(std::pair(Number(FID_401), Number(FID_402)), std::pair(-25, 40));

  Type(FID_STAMP_MULTI_TEXT, L"in rows");
  Choose(FID_STAMP_POSITION, 0);
  EXPECT_EQ(std::tuple(FieldText(CurrentStamp().text), CurrentStamp().layout, CurrentStamp().sizeMode),
            std::tuple(L"in rows", 2, 3));
  EXPECT_FALSE(Bridge().SetCurrentFromCore(FID_COPIES, Core().GetCurrentItem(FID_COPIES)));
}

TEST_F(StampBridge, MovesAWholeMarkEachWay) {
  for (const bool tint : {false, true}) {
    ChangeEverything();
    StampRecord changed = Built(tint);

    // Setting by setting, all but what only the builder knows.
    StampRecord collected = BlankMarkRecord(tint ? StampCollection::TintBlocks : StampCollection::Stamps);
    Stamp::CStampWrapper target{collected};
    ASSERT_TRUE(Bridge().ApplyCoreToStamp(target, kFromCurrent, tint));
    SetFieldText(collected.name, FieldText(changed.name));
    collected.macroUsage = changed.macroUsage;
    if (tint) collected.sizeMode = changed.sizeMode;
    EXPECT_TRUE(Same(collected, changed)) << tint;

    ASSERT_TRUE(Bridge().ApplyCoreToStamp(target, kFromDefault, tint));
    EXPECT_EQ(std::tuple(collected.number, collected.scale), std::tuple(0, tint ? 50 : 80));

    Open();
    Choose(FID_COLOR_MODE, DMCOLOR_COLOR);
    Stamp::CStampWrapper source{changed};
    ASSERT_TRUE(Bridge().ApplyStampToCore(source, tint, {}));
    EXPECT_TRUE(Same(Built(tint), changed)) << tint;
  }
}

TEST_F(StampBridge, GivesAnOddValueTheNearestMeaning) {
  const auto set = [&](FunctionID function, int value) {
    return Bridge().SetCoreFromStampValue(Stamp::CStampDataValue{value}, function, nullptr);
  };
  EXPECT_TRUE(set(FID_STAMP_ANGLE, 3605) && set(FID_STAMP_COLOR, 0x123456) && set(FID_STAMP_POSITION, 11));
  EXPECT_EQ(Number(FID_STAMP_ANGLE), 1);
  EXPECT_EQ(Core().GetCurrentItemID(FID_STAMP_COLOR), 3U);
  EXPECT_EQ(Core().GetCurrentItemID(FID_STAMP_POSITION), 2U);
  EXPECT_FALSE(set(FID_COPIES, 2));
}

TEST_F(StampBridge, AnswersWithTheValuesThatAMarkGoesBackTo) {
  Choose(FID_STAMP, 3);
  Core().SetNumericValue(FID_404, 99);
  Type(FID_STAMP_TEXT, L"edited");
  EXPECT_EQ(Bridge().GetStampValueCopy(FID_404, 0)->GetNumericValue(), 50U);
  EXPECT_EQ(Bridge().GetStampValueCopy(FID_404, -1)->GetNumericValue(), 0U);
  EXPECT_EQ(Bridge().GetStampValueCopy(FID_STAMP_TEXT, 0)->GetTextValue(), L"edited");
  EXPECT_EQ(Number(FID_404), 99);
  EXPECT_EQ(Bridge().GetStampValue(FID_404), Core().GetCurrentItem(FID_404));
  EXPECT_EQ(Number(FID_404), 50);
  EXPECT_FALSE(Bridge().GetStampValue(FID_STAMP));
}

TEST_F(StampBridge, StoresListsAndDeletesTheUsersStamps) {
  const auto listed = [&] {
    std::vector<std::wstring> lines;
    const auto items = Bridge().BuildStampItems(FID_STAMP).value();
    for (const auto& item : items) {
      lines.push_back(std::to_wstring(*item->GetID()) + (item->IsDefault() ? L" default" : L"") +
                      (item->IsMarkedHidden() ? L" hidden" : L"") +
                      (item->IsUserItem() ? L" " + *item->GetItemName() : L""));
    }
    return lines;
  };
  Choose(FID_STAMP, 1);
  Type(FID_STAMP_TEXT, L"Paid");
  CCoreItemInfo mine{769};
  mine.SetItemName(L"Mine");
  ASSERT_TRUE(Bridge().AddNamedStamp(FID_STAMP, mine, kSave));
  EXPECT_FALSE(Bridge().AddNamedStamp(FID_STAMP, mine, kSave));
  EXPECT_FALSE(Bridge().AddNamedStamp(FID_STAMP_TEXT, mine, kSave));
  EXPECT_TRUE(Bridge().ReplaceStamp(FID_STAMP, nullptr, kSave));

  Open();
  EXPECT_THAT(listed(), ElementsAre(L"0 default", L"768 hidden", L"1", L"2", L"3", L"4", L"769 Mine"));
  EXPECT_EQ(FieldText(data->StampManager()->GetStampByNumber(769)->text), L"Paid");
  EXPECT_TRUE(Bridge().DeleteStamp(FID_STAMP, mine));
  EXPECT_EQ(listed().size(), 6U);
  EXPECT_TRUE(Bridge().ReloadStamps(false));
  EXPECT_EQ(listed().size(), 7U);
  EXPECT_TRUE(Bridge().DeleteStamp(FID_STAMP, mine) && Bridge().AddStamp(false) && Bridge().ReloadStamps(false));
  EXPECT_EQ(listed().size(), 6U);
}

TEST_F(StampBridge, EveryBuiltInMarkOfTheSampleShowsAndReachesTheDevmode) {
  const ScopedWindowDC screen{nullptr};
  Choose(FID_COLOR_MODE, DMCOLOR_COLOR);
  for (const bool tint : {false, true}) {
    Stamp::CStampManager& manager = *(tint ? data->TintManager() : data->StampManager());
    const std::vector<int> numbers = manager.ListNumbers(STAMP_CATEGORY_BUILT_IN).value();
    EXPECT_GE(numbers.size(), 2U);
    for (const int number : numbers) {
      Choose(tint ? FID_TINT_BLOCK : FID_STAMP, number);
      const DriverDevmode devmode = data->GetDEVMODE();
      const StampRecord chosen = tint ? devmode.tintBlock : devmode.stamp;
      const StampRecord preset = manager.GetStampByNumber(number).value();
      const auto looks = [](const StampRecord& r) {
        return std::tuple(r.number, FieldText(r.text), r.layout, r.scale, r.density, r.angle, r.color, r.style);
      };
      EXPECT_EQ(looks(chosen), looks(preset));

      Stamp::CStampImage& image = *manager.GetImage();
      ASSERT_TRUE(image.SetImageSize(100, 140) && image.SetPageSize(4960, 7016));
      EXPECT_TRUE(image.Render(screen.get(), Stamp::RenderMode::Cropped).value_or(nullptr)) << number;
    }
  }
}

}  // namespace
}  // namespace UICore
