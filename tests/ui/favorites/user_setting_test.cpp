// Colour modes of the user's own, through the layout page's dialog.
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/ui/sheets.h"
#include "ui/framework/ids/control_ids.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class UserSettings : public testing::Test {
 protected:
  host::Dialog OpenModes(host::DocumentSheet& sheet) {
    sheet[IDC_QUALITY_MANUAL].Click();
    return sheet[IDC_SAVE_DELETE].Open();
  }

  static std::wstring Answer(host::DocumentSheet& sheet, const host::Window& below, int button) {
    const host::Dialog box = sheet.user().Above(below);
    std::wstring text = box.Message();
    box.Answer(button);
    return text;
  }

  host::Printer printer_;
};

TEST_F(UserSettings, AreSavedUnderTheirNameReplacedAndDeleted) {
  host::DocumentSheet sheet{printer_};
  host::Dialog dialog = OpenModes(sheet);
  EXPECT_FALSE(dialog[IDC_USER_SETTING_SAVE].Enabled());
  dialog[IDC_USER_SETTING_NAME].Type(L"Photo");
  dialog[IDC_USER_SETTING_SAVE].Click();
  EXPECT_THAT(Answer(sheet, dialog, IDOK), HasSubstr(L"This name is taken already."));
  dialog[IDC_USER_SETTING_NAME].Type(L"Mine");
  dialog[IDC_USER_SETTING_SAVE].Click();
  EXPECT_FALSE(dialog.Exists());
  EXPECT_EQ(sheet[IDC_MANUAL_SETTING].SelectedText(), L"Mine");

  dialog = sheet[IDC_SAVE_DELETE].Open();
  EXPECT_THAT(dialog[IDC_USER_SETTING_LIST].Items(), testing::ElementsAre(L"Mine"));
  dialog[IDC_USER_SETTING_NAME].Type(L"Mine");
  EXPECT_EQ(dialog[IDC_USER_SETTING_LIST].SelectedText(), L"Mine") << "the name chooses its entry";
  dialog[IDC_USER_SETTING_SAVE].Click();
  EXPECT_THAT(Answer(sheet, dialog, IDYES), HasSubstr(L"Do you want to replace it?"));
  EXPECT_FALSE(dialog.Exists());

  dialog = sheet[IDC_SAVE_DELETE].Open();
  EXPECT_EQ(dialog[IDC_USER_SETTING_LIST].Items().size(), 1u);
  dialog[IDC_USER_SETTING_LIST].Select(L"Mine");
  dialog[IDC_USER_SETTING_DELETE].Click();
  Answer(sheet, dialog, IDYES);
  EXPECT_FALSE(dialog.Exists());
  EXPECT_THAT(sheet[IDC_MANUAL_SETTING].Items(), Not(Contains(L"Mine")));
  sheet.Accept();
}

TEST_F(UserSettings, AreAsManyAsTheModelAllows) {
  host::DocumentSheet sheet{printer_};
  for (int n = 1; n <= 10; ++n) {
    const host::Dialog dialog = OpenModes(sheet);
    dialog[IDC_USER_SETTING_NAME].Type(L"Mode " + std::to_wstring(n));
    dialog[IDC_USER_SETTING_SAVE].Click();
  }
  const host::Dialog dialog = sheet[IDC_SAVE_DELETE].Open();
  dialog[IDC_USER_SETTING_NAME].Type(L"Mode 11");
  dialog[IDC_USER_SETTING_SAVE].Click();
  EXPECT_THAT(Answer(sheet, dialog, IDOK), HasSubstr(L"no room for another mode"));
  EXPECT_EQ(dialog[IDC_USER_SETTING_LIST].Items().size(), 10u);
  dialog.Cancel();
}

}  // namespace
