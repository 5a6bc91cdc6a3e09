// Favourites through the sample printer's own page and save dialog, by real clicks through the DLL.
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/ui/sheets.h"
#include "printer/driver_devmode.h"
#include "ui/framework/ids/control_ids.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Favorites : public testing::Test {
 protected:
  // Saves the sheet's settings as they are now, and closes the save dialog.
  static void Save(host::DocumentSheet& sheet, const std::wstring& name, const std::wstring& comment = {}) {
    const host::Dialog dialog = sheet[IDC_FAVORITE_SAVE_DIALOG].Open();
    dialog[IDC_FAVORITE_NAME].Type(name);
    if (!comment.empty()) dialog[IDC_FAVORITE_COMMENT].Type(comment);
    dialog[IDC_FAVORITE_SAVE].Click();
    dialog.Cancel();
  }

  host::Printer printer_;
};

TEST_F(Favorites, AreSavedAndRestoreTheirSettingsAfterReopening) {
  const std::wstring german = L"Prüfdruck – Größe ½ 日本";
  {
    host::DocumentSheet sheet{printer_};
    sheet[IDC_DUPLEX].Check();
    Save(sheet, L"Both sides", L"For the minutes");
    sheet.Accept();
  }
  {
    host::DocumentSheet sheet{printer_};
    EXPECT_THAT(sheet[IDC_FAVORITE_LIST].Items(), Contains(L"Both sides"));
    sheet[IDC_DUPLEX].Check(false);
    sheet[IDC_COPIES_EDIT].Enter(L"3");
    Save(sheet, german);
    sheet.Accept();
  }
  host::DocumentSheet sheet{printer_};
  // The basic page was visited first, and its controls must not put their old values back.
  sheet[IDC_COPIES_EDIT].Enter(L"5");
  const host::Control list = sheet[IDC_FAVORITE_LIST];
  EXPECT_THAT(list.Items(), Contains(L"Both sides"));
  EXPECT_THAT(list.Items(), Contains(german));

  list.Select(L"Both sides");
  EXPECT_EQ(sheet[IDC_FAVORITE_EXPLANATION].Text(), L"For the minutes");
  EXPECT_TRUE(sheet[IDC_DUPLEX].Checked());
  EXPECT_EQ(sheet[IDC_COPIES_EDIT].Text(), L"1");

  sheet[IDC_FAVORITE_LIST].Select(german);
  EXPECT_FALSE(sheet[IDC_DUPLEX].Checked());
  EXPECT_EQ(sheet[IDC_COPIES_EDIT].Text(), L"3");
  const host::Devmode accepted = sheet.Accept();
  EXPECT_EQ(accepted->dmCopies, 3);
  EXPECT_EQ(accepted->dmDuplex, DMDUP_SIMPLEX);
}

}  // namespace
