// The colour settings of the sample printer: boxes that follow their sliders, and the preview of the enhancement.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/ui/sheets.h"
#include "printer/driver_devmode.h"
#include "ui/framework/ids/control_ids.h"

namespace {

// The members are built in the order they are declared: the sheet needs the printer, and
// OpenDialog works on the sheet. So dialog_ has to stay the last of the three.
class ColourSettings : public testing::Test {
 protected:
  static host::Dialog OpenDialog(host::DocumentSheet& sheet) {
    sheet[IDC_QUALITY_MANUAL].Click();
    EXPECT_THAT(sheet[IDC_MANUAL_SETTING].Items(), testing::Not(testing::Contains(L"Custom settings")))
        << "listed only while it is chosen";
    return sheet[IDC_EXT_SETTINGS].Open();
  }

  host::Printer printer_;
  host::DocumentSheet sheet_{printer_};
  host::Dialog dialog_ = OpenDialog(sheet_);
};

TEST_F(ColourSettings, TheBoxesFollowTheirSliders) {
  dialog_[IDC_CYAN].Slide(10);
  EXPECT_EQ(dialog_[IDC_CYAN_EDIT].Text(), L"10");
  dialog_[IDC_BRIGHTNESS_EDIT].Enter(L"-15");
  EXPECT_EQ(dialog_[IDC_BRIGHTNESS].Position(), -15);
  dialog_.Ok();
  // OpenDialog found no such entry in the list, so it is the OK of the changed dialog that brings
  // it in and selects it.
  EXPECT_EQ(sheet_[IDC_MANUAL_SETTING].SelectedText(), L"Custom settings") << "settings of one's own are no mode";
}

TEST_F(ColourSettings, ThePreviewShowsTheToneAndTheStrengthOfTheEffect) {
  // Captures the preview anew at each call, so the result shows the settings chosen up to then.
  const auto preview = [&] { return dialog_[IDC_QPE_PREVIEW].Capture(); };
  const host::Picture normal = preview();
  ASSERT_GT(normal.CountColourful(), 100);

  dialog_[IDC_SETTING_217].Select(L"Grey");
  EXPECT_EQ(preview().CountColourful(), 0);
  dialog_[IDC_SETTING_217].Select(L"Sepia");
  const host::Picture sepia = preview();
  EXPECT_GT(sepia.CountColourful(), 0) << "a warm tone";
  // The photo is colourful before any tone is chosen too, so the count alone would not tell sepia
  // from a return to the normal picture.
  EXPECT_NE(sepia, normal);

  // Sepia stays selected from here on, so the differences below come from the texture and its
  // strength.
  dialog_[IDC_QPE_MODE].Select(L"Canvas");
  const host::Picture canvas = preview();
  EXPECT_NE(canvas, sepia);
  dialog_[IDC_QPE_EFFECT].Slide(3);
  EXPECT_NE(preview(), canvas) << "a stronger texture";
  dialog_.Cancel();
}

TEST(PaperTypeMenu, ListsTheRareTypesInItsSubmenuAndChoosesFromIt) {
  const host::Model model{L"pictorial"};
  const host::Printer printer{model};
  host::DocumentSheet sheet{printer};
  const host::Control menu = sheet[IDC_MEDIA_TYPE_MENU];
  EXPECT_THAT(menu.Items(), testing::IsSupersetOf({L"Plain", L"Coated", L"Labels", L"Transparency"}));
  EXPECT_THAT(menu.Items(), testing::Not(testing::Contains(L"Special media"))) << "the submenu is no choice";
  // The items are numbered through the menu and its submenu: Plain, Recycled, Letterhead, Thick, then Coated, Labels.
  sheet.user().Do([&] { menu.Send(WM_COMMAND, 6, 0); });
  EXPECT_EQ(menu.SelectedText(), L"Labels");
  // Counted from one, Coated is 5 and Labels 6, as the submenu's own entry takes no number. The
  // same 6 that was sent as the command is expected in the devmode.
  EXPECT_EQ(sheet.Accept().as<DriverDevmode>().mediaType, 6) << "the item of labels";
}

}  // namespace
