/*
 * Changes settings through the core, runs the reset of marked settings and reads back what is
 * left. The tests share one pattern: a small model is described, its values are moved away from
 * their defaults, and the result is compared. Together they cover the kinds of values and the
 * order of the reset, the locks that keep a marked setting as it is, and the choice between A4 and
 * Letter by the user's locale and the model's language.
 */
#include "ui/pages/common/reset_settings.h"

#include <gtest/gtest.h>

#include "tests/ui/controls/workbench.h"

namespace workbench {
namespace {

constexpr LANGID kEnglish = 0x409;

TEST(ResetMarkedSettings, ReturnsEveryTypeOfMarkedSettingToTheModelsValue) {
  // bg="1" marks the functions written out by hand. 570 has no mark, but an entry of the marked
  // list 950 stands for it, so it is reset through the list; 552 has neither and must stay on.
  Settings settings{{.functions = OnOff(550, kOn, "", kFunctionResettable) + OnOff(551, kOff, "", kFunctionResettable) +
                                  OnOff(552, kOff) + OnOff(570, kOff) + R"(
                       <F a="350" n="2" bg="1"><E a="0" A="l"><x s="0" ak="9">5</x></E></F>
                       <F a="650" n="4" bg="1"><E a="0" A="l"><y>Draft</y></E></F>
                       <F a="950" n="1" bg="1"><E a="10" A="l" g="570"/></F>)",
                     // 550 can go back only after 551 has.
                     .prohibits = Prohibit(550, kOn, 551, kOn),
                     .priority = R"(<F a="551"/><F a="550"/>)"}};
  UICore::CUICore& core = settings.core();
  // 550 goes off before 551 comes on, since the rules do not let 550 be on beside it.
  core.SetItemByID(550, kOff);
  for (const FunctionID function : {551, 552, 570}) core.SetItemByID(function, kOn);
  core.SetNumericValue(350, 8);
  core.SetTextValue(650, L"Final");

  UIProc::ResetMarkedSettings(core, kEnglish);
  EXPECT_TRUE(core.IsOn(550) && !core.IsOn(551) && !core.IsOn(570));
  EXPECT_TRUE(core.IsOn(552)) << "it is not marked";
  EXPECT_EQ(core.GetNumericValue(350), 5u);
  EXPECT_EQ(core.GetTextValue(650), L"Draft");
}

TEST(ResetMarkedSettings, LeavesWhatALockHolds) {
  Description description;
  description.functions = R"(<F a="210" bg="1"><E a="0" A="l"/><E a="1"/></F>)";
  for (const FunctionID function : {FID_HEADER_ITEM_6, FID_COLLATE, FID_HEADER, FID_PASSWORD_JOB}) {
    description.functions += OnOff(function, kOff, "", kFunctionResettable);
  }
  for (const FunctionID function : {FID_NOT_ALLOW_STAMP, FID_NOT_ALLOW_HEADER, FID_NOT_ALLOW_PASSWORD, FID_591}) {
    description.functions += OnOff(function, kOff);
  }
  // The loop counts through the ids, so the six fields must have consecutive numbers.
  for (FunctionID field = FID_ADMIN_HEADER_ITEM_1; field <= FID_ADMIN_HEADER_ITEM_6; ++field) {
    description.functions += R"(<F a=")" + std::to_string(field) + R"("><E a="0" A="l"/><E a="6"/></F>)";
  }
  description.functions += R"(<F a="238"><E a="0" A="l"/><E a="1"/></F>)";
  Settings settings{description};
  UICore::CUICore& core = settings.core();

  using Functions = std::vector<FunctionID>;
  // Returns the marked settings that are still on after a reset. The model is shared by the calls,
  // so everything first goes back to its default. The marked settings are switched on before the
  // locks in the second list. The result keeps the order of the marked list, and the expected
  // lists below must follow it.
  const auto survivorsOf = [&](const Functions& switchedOn, ItemID adminField = 0) {
    const Functions marked{FID_HEADER_ITEM_6, FID_STAMP, FID_COLLATE, FID_HEADER, FID_PASSWORD_JOB};
    for (const FunctionID function : core.GetFunctionIDList()) core.SetDefaultItem(function);
    for (const Functions& list : {marked, switchedOn}) {
      for (const FunctionID function : list) core.SetItemByID(function, kOn);
    }
    core.SetItemByID(FID_ADMIN_HEADER_ITEM_4, adminField);
    UIProc::ResetMarkedSettings(core, kEnglish);
    Functions survivors = marked;
    std::erase_if(survivors, [&](FunctionID function) { return !core.IsOn(function); });
    return survivors;
  };
  // Neither 591 nor the admin field holds anything by itself. They matter only for collating: it
  // is kept when the field is 6 and headers are locked, or when 591 is on and stamps are locked.
  EXPECT_EQ(survivorsOf({FID_591}, 6), Functions{});
  EXPECT_EQ(survivorsOf({FID_NOT_ALLOW_PASSWORD}), Functions{FID_PASSWORD_JOB});
  EXPECT_EQ(survivorsOf({FID_NOT_ALLOW_HEADER}), (Functions{FID_HEADER_ITEM_6, FID_HEADER}));
  EXPECT_EQ(survivorsOf({FID_NOT_ALLOW_HEADER}, 6), (Functions{FID_HEADER_ITEM_6, FID_COLLATE, FID_HEADER}));
  EXPECT_EQ(survivorsOf({FID_NOT_ALLOW_STAMP}), Functions{FID_STAMP});
  EXPECT_EQ(survivorsOf({FID_NOT_ALLOW_STAMP, FID_591}), (Functions{FID_STAMP, FID_COLLATE}));
}

TEST(ResetMarkedSettings, TakesLetterForA4InALetterCountryUnlessTheModelIsJapanese) {
  // The items carry the Windows paper numbers: 9 is A4, 1 is Letter and 8 is A3. A4 is the model's
  // default.
  Settings settings{{.functions = R"(<F a="200" bg="1"><E a="9" A="l"/><E a="1"/><E a="8"/></F>)"}};
  std::array<wchar_t, 8> before{};
  GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IPAPERSIZE, before.data(), before.size());
  // The paper size is a setting of the Windows user, not of this process, so it must be put back
  // even when an assertion ends the test early.
  const ScopeExit restore{[&] { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IPAPERSIZE, before.data()); }};

  for (const auto& [localePaper, language, paper] :
       {std::tuple{L"1", kEnglish, 1u}, {L"1", UIProc::kJapanese, 9u}, {L"9", kEnglish, 9u}}) {
    ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IPAPERSIZE, localePaper));
    // Starting from A3 makes both results, 1 and 9, the work of the reset.
    settings.core().SetItemByID(FID_PAPER_SIZE, DMPAPER_A3);
    UIProc::ResetMarkedSettings(settings.core(), language);
    EXPECT_EQ(settings.core().GetCurrentItemID(FID_PAPER_SIZE), paper);
  }
}

}  // namespace
}  // namespace workbench
