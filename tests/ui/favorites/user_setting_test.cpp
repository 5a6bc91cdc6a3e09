// Colour modes of the user's own, through the layout page's dialog.
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/handles.h"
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

  host::Printer printer_;
};

TEST_F(UserSettings, AreSavedUnderTheirNameReplacedAndDeleted) {
  host::DocumentSheet sheet{printer_};
  host::Dialog dialog = OpenModes(sheet);
  EXPECT_FALSE(dialog[IDC_USER_SETTING_SAVE].Enabled());
  dialog[IDC_USER_SETTING_NAME].Type(L"Photo");
  dialog[IDC_USER_SETTING_SAVE].Click();
  EXPECT_THAT(sheet.user().AnswerMessage(dialog, IDOK), HasSubstr(L"This name is taken already."));
  dialog[IDC_USER_SETTING_NAME].Type(L"Mine");
  dialog[IDC_USER_SETTING_SAVE].Click();
  EXPECT_FALSE(dialog.Exists());
  EXPECT_EQ(sheet[IDC_MANUAL_SETTING].SelectedText(), L"Mine");

  dialog = sheet[IDC_SAVE_DELETE].Open();
  EXPECT_THAT(dialog[IDC_USER_SETTING_LIST].Items(), testing::ElementsAre(L"Mine"));
  dialog[IDC_USER_SETTING_NAME].Type(L"Mine");
  EXPECT_EQ(dialog[IDC_USER_SETTING_LIST].SelectedText(), L"Mine") << "the name chooses its entry";
  dialog[IDC_USER_SETTING_SAVE].Click();
  EXPECT_THAT(sheet.user().AnswerMessage(dialog, IDYES), HasSubstr(L"Do you want to replace it?"));
  EXPECT_FALSE(dialog.Exists());

  dialog = sheet[IDC_SAVE_DELETE].Open();
  EXPECT_EQ(dialog[IDC_USER_SETTING_LIST].Items().size(), 1u);
  dialog[IDC_USER_SETTING_LIST].Select(L"Mine");
  dialog[IDC_USER_SETTING_DELETE].Click();
  sheet.user().AnswerMessage(dialog, IDYES);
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
  EXPECT_THAT(sheet.user().AnswerMessage(dialog, IDOK), HasSubstr(L"no room for another mode"));
  EXPECT_EQ(dialog[IDC_USER_SETTING_LIST].Items().size(), 10u);
  dialog.Cancel();
}

// With the user's items in a file of their own, another program can hold that file and let nobody write it.
TEST(UserSettingsInAFile, AreNotLostWhileTheFileCannotBeWritten) {
  const host::Model model;
  model.SetKey(L"OUTSTREAM", L"FILE");
  const host::Printer printer{model};
  host::DocumentSheet sheet{printer};
  sheet[IDC_QUALITY_MANUAL].Click();
  host::Dialog dialog = sheet[IDC_SAVE_DELETE].Open();
  dialog[IDC_USER_SETTING_NAME].Type(L"Mine");
  dialog[IDC_USER_SETTING_SAVE].Click();
  ASSERT_FALSE(dialog.Exists());
  const std::wstring file = printer.files().PathOf(L"UCFX");
  const Bytes saved = ReadWholeFile(file).value_or(Bytes{});
  ASSERT_FALSE(saved.empty());
  {
    const UniqueKernelHandle holder{
        CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)};
    ASSERT_NE(holder.get(), INVALID_HANDLE_VALUE);
    dialog = sheet[IDC_SAVE_DELETE].Open();
    dialog[IDC_USER_SETTING_NAME].Type(L"Mine");
    dialog[IDC_USER_SETTING_SAVE].Click();
    sheet.user().Above(dialog).Answer(IDYES);
    EXPECT_TRUE(dialog.Exists()) << "the dialog stays for another try";
    dialog[IDC_USER_SETTING_NAME].Type(L"Other");
    dialog[IDC_USER_SETTING_SAVE].Click();
    EXPECT_TRUE(dialog.Exists());
    EXPECT_THAT(dialog[IDC_USER_SETTING_LIST].Items(), testing::ElementsAre(L"Mine"));
    dialog.Cancel();
  }
  EXPECT_EQ(ReadWholeFile(file).value_or(Bytes{}), saved);
  sheet.Accept();
}

}  // namespace
