#include "ui/framework/help/help.h"

#include <commctrl.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "host/spooler/model.h"
#include "tests/ui/framework/hook_probe.h"
#include "ui/framework/help/help_cab.h"
#include "ui/framework/managers/ui_mgr.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::UnorderedElementsAre;
using namespace UIProc;

class HelpCache : public testing::Test {
 protected:
  ~HelpCache() override { host::ForgetDriverState(); }

  std::optional<std::wstring> Prepare(LANGID language, HelpCabMode mode = HelpCabMode::kExtractOnce) {
    return CHelpCab::PrepareHelpFile(model.folder(), L"Driver", cabinet, language, mode);
  }

  const host::Model model;
  const std::wstring cabinet = model.Key(L"HelpCab");
  const std::wstring cache = CHelpCab::GetHelpFolder(L"Driver").value();
};

TEST_F(HelpCache, ExtractsOneLanguageOnceAndForgetsItWithTheDriver) {
  const auto german = Prepare(0x407);
  ASSERT_EQ(german, cache + L"VQ420.0x407.chm");
  EXPECT_THAT(host::NamesIn(cache), UnorderedElementsAre(cabinet, L"VQ420.0x407.chm"));
  EXPECT_TRUE(IsTaggedHelpCabinet(model.PathOf(L"HelpCab")));
  EXPECT_TRUE(CharsOf(ReadWholeFile(cache + cabinet).value()).starts_with("MSCF"));

  const auto extracted = ReadWholeFile(*german);
  ReplaceWholeFile(*german, BytesOfText("old"));
  Prepare(0x407);
  EXPECT_NE(ReadWholeFile(*german), extracted);
  Prepare(0x407, HelpCabMode::kExtractAlways);
  EXPECT_EQ(ReadWholeFile(*german), extracted);

  ReplaceWholeFile(cache + L"OTHER.0x407.chm", {});
  EXPECT_FALSE(CHelpCab::DeleteHelpFiles(L"Driver", L""));
  EXPECT_TRUE(CHelpCab::DeleteHelpFiles(L"Driver", cabinet));
  EXPECT_THAT(host::NamesIn(cache), ElementsAre(L"OTHER.0x407.chm"));
}

TEST_F(HelpCache, ReadsAPlainCabinetWhereItIsAndRefusesADamagedOne) {
  ASSERT_TRUE(RestoreCabinetSignature(model.PathOf(L"HelpCab")));
  EXPECT_TRUE(Prepare(0x409));
  ReplaceWholeFile(model.PathOf(L"HelpCab"), BytesOfText("MSCF and nothing else"));
  EXPECT_FALSE(Prepare(0x407));
  EXPECT_THAT(host::NamesIn(cache), ElementsAre(L"VQ420.0x409.chm"));
  EXPECT_FALSE(CHelpCab::GetHelpFolder(L"..\\Driver"));
}

TEST(Help, StaysOnTheScreenAndNamesItsTopic) {
  constexpr SIZE kScreen{1200, 800};
  EXPECT_THAT(CHelp::GetHelpWindowRect(HelpMode::kPage, kScreen, {}), FieldsAre(799, 10, 1199, 410));
  EXPECT_THAT(CHelp::GetHelpWindowRect(HelpMode::kPopup, kScreen, {900, 600}), FieldsAre(900, 600, 1200, 800));
  EXPECT_THAT(CHelp::GetHelpWindowRect(HelpMode::kPopup, kScreen, {901, 601}), FieldsAre(601, 401, 901, 601));

  CHelp help;
  help.SetPath(L"a.chm");
  EXPECT_EQ(help.GetTopicUrl(HelpMode::kPage, 123), L"a.chm::/html/00123.htm>VQHelpType1");
  EXPECT_EQ(help.GetTopicUrl(HelpMode::kMenu, 100105), L"a.chm::/html/100105.htm>VQHelpType2");
}

TEST(ToolTips, ShareTheThreadsHookUntilTheLastOneCloses) {
  InitCommonControls();
  const HookProbe probe;
  const UniqueWindow dialog{
      CreateWindowW(WC_STATICW, nullptr, WS_POPUP, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr)};
  CUIMgr first{nullptr};
  CUIMgr second{nullptr};
  CToolTip page1{first};
  CToolTip page2{first};
  CToolTip other{second};
  CToolTip failed{second};
  for (CToolTip* toolTip : {&page1, &page2, &other}) ASSERT_TRUE(toolTip->Create(dialog.get()));
  ASSERT_FALSE(failed.Create(reinterpret_cast<HWND>(0xBAD)));

  for (CToolTip* toolTip : {&failed, &page1, &page2, &page2}) toolTip->Destroy();
  EXPECT_TRUE(probe.SeesAHook());
  other.Destroy();
  EXPECT_FALSE(probe.SeesAHook());
}

}  // namespace
