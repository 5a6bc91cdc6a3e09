// What a call learns from a model: its files, its information and its limits.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/identity.h"
#include "printer/capabilities.h"
#include "printer/xml_reader.h"
#include "tests/printer/offline_model.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

std::vector<DWORD> NumbersOf(const UIProc::CLogPrinter& model) {
  return {model.wLoadedMark,
          model.wLangID,
          model.wCacheCalcType,
          model.wCapabilities1,
          model.wCapabilities2,
          model.wPanel,
          model.wSlotStatus,
          model.wPrintRatePPM,
          model.wBPP,
          model.wBaseRes,
          model.dwCapabilities3,
          model.dwCapabilities4,
          model.dwCapabilities5,
          model.dwMinCollatableMem,
          model.ModelLangFlag};
}

TEST(ModelInformation, IsTheSameFromTheXmlAndFromARecord) {
  const OfflineModel model{R"(<i>
    <a><v><A ag="0x11"><B ai="1"/></A></v><e w="2"/><G aa="3"/><u aa="4"/><O aa="5"/><N w="7"/><Q w="8"/><t w="9"/>
       <X a="10"/><I aa="0x1000B"/><J aa="12"/><K aa="13"/><P w="14"/><V y="64" ap="32"/><ag a="Ours"/></a>
    <d><U a="15"/><S aa="16"/><Y aa="17"/></d></i>
    <g><F a="298"><E a="6"/></F></g>)"};
  const UIProc::CLogPrinter& fromXml = model.info().LogPrinter();
  // The model is Japanese, and the tests run in English.
  EXPECT_THAT(NumbersOf(fromXml), ElementsAre(99, 1041, 2, 3, 4, 5, 7, 8, 9, 10, 0x1000B, 12, 13, 14, false));
  EXPECT_EQ(fromXml.wSetting298, 6);
  EXPECT_EQ(fromXml.strArchText, L"64");
  EXPECT_EQ(fromXml.strInfoText, L"Ours");
  const auto uiNumbers = [](const UIProc::CUIInfo& ui) {
    return std::vector<DWORD>{ui.wPrtDlgTimeOutType, ui.dwUICapabilities1, ui.dwUICapabilities2};
  };
  EXPECT_THAT(uiNumbers(model.info().UIInfo()), ElementsAre(15, 16, 17));

  const UICore::ModelInfoBlock record{1041, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0x1000B, 12, 13, 14, 15, 16};
  UIProc::CLogPrinter fromRecord;
  UIProc::CUIInfo ui;
  ASSERT_TRUE(fromRecord.SetModelInfoRecord(record) && ui.SetModelInfoRecord(record));
  EXPECT_EQ(NumbersOf(fromRecord), NumbersOf(fromXml));
  EXPECT_THAT(uiNumbers(ui), ElementsAre(15, 16, 0));
}

TEST(ModelInformation, NeedsBothHalvesOfALanguage) {
  const OfflineModel model{R"(<i><a><v><A ag="0x11"/></v></a></i><g><F a="1"/></g>)"};
  EXPECT_THAT(NumbersOf(model.info().LogPrinter()), ElementsAre(99, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, true));
}

TEST(ModelLimits, ComeFromVisibleItems) {
  OfflineModel model{R"(<g>
    <F a="400"><E a="1" H="1200" V="300"/><E a="2" H="600" V="600"/><E a="3" H="-1"/><E a="4" h="m" H="2400"/></F>
    <F a="304" n="2"><E a="0" ch="1" ci="2" cj="3" ck="4"/></F><F a="305" n="2"><E a="0" cj="7"/></F>
    <F a="210"><E a="0" A="l"/><E a="1"/></F><F a="591"><E a="1" A="l"/><E a="2"/></F></g>)"};
  UICore::IUICore& core = model.core();
  EXPECT_THAT(GetMaxResolution(core), testing::FieldsAre(1200, 600));
  EXPECT_THAT(GetDefaultMargins(core), testing::Each(240));
  EXPECT_THAT(GetCustomPaperExtent(core, ExtentLimit::kLargest, ExtentUnit::kInch), testing::FieldsAre(3, 7));
  EXPECT_THAT(GetCustomPaperExtent(core, ExtentLimit::kSmallest, ExtentUnit::kInch), testing::FieldsAre(4, 0));
  EXPECT_EQ(GetMaxCopies(core), 0);

  EXPECT_FALSE(IsStampSettingOn(core));
  core.SetCurrentItemID(FID_STAMP, 1);
  EXPECT_TRUE(IsStampSettingOn(core));
  core.SetCurrentItemID(FID_591, kOff);
  EXPECT_FALSE(IsStampSettingOn(core));
}

TEST(CoreCreator, LoadsTheVariantOfItsCaller) {
  const host::Model files;
  for (const auto& [key, function] : {std::pair{L"CFGX", "1"}, {L"CFGX_DC", "2"}, {L"CFGX_DCPRE", "3"}}) {
    files.SetKey(key, key);
    const std::string xml = std::string{"<m><g><F a='"} + function + "'/><F a='9'/></g></m>";
    ASSERT_TRUE(ReplaceWholeFile(files.PathOf(key), BytesOfText(xml)));
  }
  for (const auto& [cfgxNum, function] : {std::pair{0, 1u}, {20, 2u}, {21, 3u}, {27, 2u}, {28, 3u}, {29, 2u}}) {
    UserIF::CCreateUICoreMgr creator;
    ASSERT_TRUE(creator.Create(nullptr, cfgxNum, UserIF::kWithUserFiles, {.dataFile = files.dataFile()}));
    ASSERT_TRUE(creator.Load(std::array{1u, 2u, 3u}));
    EXPECT_THAT(creator.Core()->GetFunctionIDList(), ElementsAre(function)) << cfgxNum;
  }
  EXPECT_FALSE(UserIF::CCreateUICoreMgr{}.Create(nullptr, kCfgxFull, UserIF::kWithUserFiles));
}

TEST(XmlReader, TurnsTwoLevelsIntoListsOfIds) {
  const host::ScratchFolder folder;
  constexpr std::string_view kXml = R"(<Z><f>
    <F a="1" n="5"><E a="0x10" n="6"/><!-- --><E/><X a="3"/><E a="4"/></F>
    <F a="2"><E a="16" n="7"/></F><F a="1"/><F a="8"><E/></F></f></Z>)";
  ASSERT_TRUE(ReplaceWholeFile(folder / L"a.xml", BytesOfText(kXml)));
  CXmlToSTL reader;
  ASSERT_TRUE(reader.Open(folder / L"a.xml"));

  XmlIdTree tree;
  CXmlToSTL::ReadSubtree(reader.SelectNodes(L"//Z/f/F"), tree);
  EXPECT_THAT(tree.children, ElementsAre(Pair(1, ElementsAre(16, 4)), Pair(2, ElementsAre(16)), Pair(8, IsEmpty())));
  EXPECT_THAT(tree.parents, ElementsAre(Pair(4, ElementsAre(1)), Pair(16, ElementsAre(1, 2))));
  EXPECT_EQ(tree.numbers.at(1), 5u);
  EXPECT_EQ(tree.numbers.at(16), 6u);

  EXPECT_FALSE(reader.Open(folder / L"missing.xml"));
  EXPECT_THAT(reader.SelectNodes(L"//F"), IsEmpty());
}

TEST(Identity, StripsAPrintersServerAndJob) {
  EXPECT_EQ(StripPrinterName(LR"(\\server\Office,Job 7\x)"), L"Office");
  EXPECT_EQ(StripPrinterName(L"Office"), L"Office");
  EXPECT_EQ(GetUncComputerName(), L"\\\\" + host::EnvironmentValue(L"COMPUTERNAME"));
}

}  // namespace
