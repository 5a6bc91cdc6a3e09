#include "printer/ui_resource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/text.h"
#include "stamp/record.h"
#include "tests/printer/offline_model.h"
#include "tests/support/mutator.h"

namespace {

using testing::ElementsAre;
using UIProc::CUIPageResource;

class StringData : public testing::Test {
 protected:
  std::unique_ptr<CUIPageResource> Open(std::string_view xml, LANGID language = 0) {
    EXPECT_TRUE(ReplaceWholeFile(folder_ / L"strings.xml", BytesOfText(xml)));
    auto strings = std::make_unique<CUIPageResource>();
    strings->SetStringDataPath(folder_ / L"strings.xml");
    strings->SetConfiguredLanguage(language);
    return strings;
  }

  host::ScratchFolder folder_;
};

constexpr std::string_view kTwoLanguages = R"(<data><y>
  <F a="0x409"><E a="1" w="one\r\ntwo \t"/><E a="1" w="again"/><E a="2"/><E a="010" w="ten"/><h a="1" w="a\nb"/></F>
  <!-- a comment --><F a="0x40C"><E a="1" w="un"/></F><F a="0x0411"><E a="1" w="ichi"/></F></y></data>)";

TEST_F(StringData, GivesTextsByLanguage) {
  const auto strings = Open(kTwoLanguages, 0x409);
  EXPECT_EQ(strings->GetString(1), L"one\r\ntwo \\t");
  EXPECT_EQ(strings->GetString(10), L"ten");
  EXPECT_EQ(strings->GetString(2), std::nullopt);
  EXPECT_EQ(strings->GetStringID(1), 1u);
  EXPECT_EQ(strings->GetStringFromXML(1, 0x40C), L"un");
  EXPECT_EQ(strings->GetDynamicData(1, 0x409), L"a\\nb");
  EXPECT_EQ(strings->GetDynamicData(1, 0x40C), std::nullopt);

  EXPECT_THAT(strings->GetXMLLanguages(), ElementsAre(0x409, 0x40C, 0x411));
  EXPECT_EQ(strings->GetStringFromXML(1, 0x411), std::nullopt) << "the language is spelled with a leading zero";
}

TEST_F(StringData, ChoosesTheNearestLanguage) {
  const std::pair<std::string, LANGID> rows[] = {
      {R"(<F a="0x404"/><F a="0x804"/>)", 0x804},
      {R"(<F a="0x409"/><F a="0x404"/><F a="0xC04"/>)", 0x404},
      {R"(<F a="0x409"/><F a="0x407" A="l"/>)", 0x407},
      {R"(<F a="0x809"/><F a="1033"/>)", 0x409},
      {R"(<F a="0x407"/><F a="0x809"/>)", 0x809},
      {R"(<F a="0x407"/>)", 0},
      {"<F", 0},
  };
  for (const auto& [languages, chosen] : rows) {
    EXPECT_EQ(Open("<y>" + languages + "</y>", 0x804)->GetLangID(), chosen) << languages;
  }
}

TEST_F(StringData, SurvivesDamage) {
  ForEachMutation(BytesOfText(kTwoLanguages), 150, [&](const Bytes& damaged) {
    const auto strings = Open(CharsOf(damaged));
    strings->GetString(1);
    strings->GetDynamicData(1, strings->GetLangID());
  });
}

TEST(ResourceModule, HoldsTwoSetsOfStrings) {
  CUIPageResource strings;
  EXPECT_EQ(strings.GetString(5004), std::nullopt);
  const host::Model model{L"resource"};
  ASSERT_TRUE(strings.Load(model.PathOf(L"UIResourceModule"), UIProc::LoadAs::kDataFile));

  EXPECT_EQ(strings.GetStringID(5004), 15004u);
  EXPECT_NE(strings.Text(5004), L"");
  EXPECT_EQ(strings.GetString(15004), std::nullopt);
  strings.SetModelLangFlag(false);
  EXPECT_EQ(strings.GetStringID(5004), 5004u);
  EXPECT_NE(strings.Text(15004), L"");
}

class PresetMarks : public testing::Test {
 protected:
  OfflineModel model_{R"(<g>
    <F a="213"><E a="4" E="1" G="2" R="3"/></F>
    <F a="238">
      <E a="0" j="7"/>
      <E a="5" j="1" _212="6" _401="-50" _402="0x20" _403="30" _404="80" _405="-450" _420="9" _510="1" _529="1"
               _603="#12000" _617="12000" _213="4" _814="2" _901="17" _77="1" x603="no"/>
      <E a="2" _212="0"/>
      <E a="800"/>
    </F>
    <F a="239"><E a="0"/><E a="1" _227="2" _229="4" _223="0" _821="3" _823="1" _531="2" _614="#5"/></F></g>)",
                      R"(<F a="0x409"><E a="1" w="Draft"/><E a="12000" w="DRAFT"/></F>)"};

  StampRecord Mark(uint32_t index, bool tint, bool byItemId = false) {
    StampRecord record;
    std::memset(&record, 0xFF, sizeof record);
    EXPECT_TRUE(model_.strings().GetPresetMark(record, index, tint, byItemId));
    return record;
  }

  static std::vector<SHORT> Words(const StampRecord& record, std::initializer_list<size_t> offsets) {
    std::vector<SHORT> words;
    for (const size_t offset : offsets) words.push_back(LoadUnaligned<SHORT>(&BytesOf(record)[offset]));
    return words;
  }
};

TEST_F(PresetMarks, BuildAStampFromItsItem) {
  const StampRecord stamp = Mark(1, false);
  EXPECT_THAT(Words(stamp, {2, 4, 728, 732, 736, 738, 740, 742}), ElementsAre(2, 904, 1, 0, 1, 3, 1, 6));
  EXPECT_THAT(Words(stamp, {744, 746, 748, 752, 754, 756, 758}), ElementsAre(-50, -1, 32, 1, 80, 30, -450));
  EXPECT_THAT(Words(stamp, {824, 826, 828, 832, 834, 836, 840, 842}), ElementsAre(0x0201, 3, 17, 9, 4, 2, 30, 1));
  EXPECT_THAT(Words(stamp, {846, 864, 866, 868, 902}), ElementsAre(1, 1, 1, 7, 0));
  EXPECT_EQ(FieldText(stamp.name), L"Draft");
  EXPECT_EQ(FieldText(stamp.text), L"DRAFT");
  EXPECT_EQ(FieldText(stamp.font), L"12000");

  EXPECT_THAT(Words(Mark(5, false, true), {736, 742}), ElementsAre(5, 6));
  EXPECT_THAT(Words(Mark(2, false), {740, 742}), ElementsAre(2, 2));
}

TEST_F(PresetMarks, BuildATintBlockFromItsItem) {
  const StampRecord tint = Mark(1, true);
  EXPECT_THAT(Words(tint, {740, 742, 752, 842, 846, 864, 866, 868}), ElementsAre(3, 2, 3, 0, 4, 3, 2, 0x49));
  EXPECT_EQ(FieldText(tint.text), L"");
}

TEST_F(PresetMarks, LeaveOutWhatIsNotBuiltIn) {
  StampRecord record{};
  EXPECT_FALSE(model_.strings().GetPresetMark(record, 4, false, false));
  EXPECT_FALSE(model_.strings().GetPresetMark(record, 1, false, true));
  EXPECT_FALSE(model_.strings().GetPresetMark(record, 800, false, true));
  const PresetMarkInfo info = model_.strings().GetPresetMarkInfo(false).value();
  EXPECT_EQ(info.count, 2u);
  EXPECT_EQ(info.stringId, 7u);
  EXPECT_EQ(OfflineModel{R"(<g><F a="1"/></g>)"}.strings().GetPresetMarkInfo(true).value().count, 0u);
}

}  // namespace
