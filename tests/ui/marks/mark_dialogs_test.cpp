// A tint block designed and registered in its dialog, and what the Defaults buttons of both mark dialogs bring back.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/bytes.h"
#include "core/dictionary.h"
#include "host/ui/sheets.h"
#include "printer/driver_devmode.h"
#include "tests/support/user_items.h"
#include "tests/ui/marks/mark_sheet.h"
#include "ui/framework/ids/control_ids.h"
#include "vqui.h"

namespace {

// As typed: the Enter key makes a line break.
constexpr auto kFourLines = L"ONE\nTWO\nTHREE\nFOUR";
// What is left of the four lines once tiles cut them, with the line breaks as the text box and the
// record hold them.
constexpr auto kThreeLines = L"ONE\r\nTWO\r\nTHREE";

// Copies the record out of the job byte by byte in effect, since its place in the driver's part of
// the job need not be aligned for direct access.
StampRecord TintOf(host::Devmode& devmode) {
  return LoadUnaligned<StampRecord>(&devmode.as<DriverDevmode>().tintBlock);
}

// Both helpers click OK themselves because a message may come up in between, which has to be
// answered before the test can go on.
class MarkDialogs : public testing::Test {
 protected:
  // Clicks OK in a mark dialog, which must then close.
  void Close(host::DocumentSheet& sheet, const host::Dialog& dialog) {
    dialog[IDOK].Click();
    // A dialog that is still there has refused its input with a message. Answering it puts the
    // reason into the failure, which does not end the test.
    if (dialog.Exists()) ADD_FAILURE() << "refused: " << testing::PrintToString(sheet.user().AnswerMessage(dialog));
  }

  // The security dialog asks before a job takes a tint block.
  static void Ok(host::DocumentSheet& sheet, const host::Dialog& security) {
    // This fits only a job that takes a tint block, as the question is expected without fail. The
    // tests that only look at stamps leave the security dialog with Cancel instead.
    security[IDOK].Click();
    sheet.user().AnswerMessage(security, IDYES);
    EXPECT_FALSE(security.Exists());
  }

  host::Printer printer_;
};

TEST_F(MarkDialogs, ANewTiledTintBlockIsRegisteredWithItsFirstThreeLinesAndDefaultsToThem) {
  // The first sheet and its dialogs live only inside this lambda, so just the accepted job reaches
  // the second sheet below.
  host::Devmode accepted = [&] {
    host::DocumentSheet sheet{printer_};
    const host::Dialog security = sheet[IDC_SECURITY].Open();
    // A new one starts from the model's template, whatever the job had.
    security[IDC_TINT_BLOCK].Select(L"Void");
    const host::Dialog designer = security[IDC_TINT_ADD].Open();
    // Void has tiles and waves, so rows and no mottle show that nothing was taken over from the
    // mark chosen above.
    EXPECT_EQ(designer[IDC_TINT_POSITION].SelectedText(), L"Rows");
    EXPECT_EQ(designer[IDC_TINT_MOTTLE].SelectedText(), L"None");
    // A mark that is being designed has nothing to go back to.
    EXPECT_FALSE(designer[IDC_DEFAULT].Visible());
    designer[IDC_TINT_NAME].Enter(L"Four lines");
    // In rows there is room for five lines.
    designer[IDC_TINT_TEXT].Enter(kFourLines);
    // The cut comes with the choice of the position, not with OK: FOUR is gone from the box at
    // once.
    designer[IDC_TINT_POSITION].Select(L"Tiles");
    EXPECT_EQ(designer[IDC_TINT_TEXT].Text(), kThreeLines);
    designer[IDC_TINT_821_3].Click();
    designer[IDC_TINT_MOTTLE].Select(L"Lattice");
    designer[IDC_TINT_ANGLE].Slide(-90);
    Close(sheet, designer);
    EXPECT_EQ(security[IDC_TINT_BLOCK].SelectedText(), L"Four lines");

    // Another mark brings its own settings, and the new one its recorded settings back.
    security[IDC_TINT_BLOCK].Select(L"Void");
    // Going to Void and back makes the settings come from what was registered, not from what the
    // designer left behind.
    security[IDC_TINT_BLOCK].Select(L"Four lines");
    {
      const host::Dialog editor = security[IDC_TINT_SETTINGS].Open();
      EXPECT_EQ(editor[IDC_TINT_NAME_LIST].SelectedText(), L"Four lines");
      EXPECT_EQ(editor[IDC_TINT_TEXT].Text(), kThreeLines);
      EXPECT_EQ(editor[IDC_TINT_POSITION].SelectedText(), L"Tiles");
      EXPECT_EQ(editor[IDC_TINT_MOTTLE].SelectedText(), L"Lattice");
      EXPECT_TRUE(editor[IDC_TINT_821_3].Checked());
      EXPECT_EQ(editor[IDC_TINT_ANGLE].Position(), -90);
      EXPECT_TRUE(editor[IDC_TINT_DELETE].Usable());
      // A later edit is registered too.
      editor[IDC_TINT_MOTTLE].Select(L"Rings");
      // Only the mottle and the tile size change here. Position and text stay, so these two are
      // what Defaults has to bring back below.
      editor[IDC_TINT_821_1].Click();
      Close(sheet, editor);
    }
    // Opened anew, so that the values shown are the ones the edit stored.
    const host::Dialog editor = security[IDC_TINT_SETTINGS].Open();
    EXPECT_EQ(editor[IDC_TINT_MOTTLE].SelectedText(), L"Rings");
    EXPECT_TRUE(editor[IDC_TINT_821_1].Checked());
    // Defaults go back to the settings with which it was first registered.
    editor[IDC_DEFAULT].Click();
    EXPECT_EQ(editor[IDC_TINT_NAME_LIST].SelectedText(), L"Four lines");
    EXPECT_EQ(editor[IDC_TINT_MOTTLE].SelectedText(), L"Lattice");
    EXPECT_TRUE(editor[IDC_TINT_821_3].Checked());
    EXPECT_EQ(editor[IDC_TINT_POSITION].SelectedText(), L"Tiles");
    // OK stores the first settings again. The job must therefore hold Lattice and size 3, not the
    // Rings and size 1 of the edit.
    Close(sheet, editor);
    Ok(sheet, security);
    return sheet.Accept();
  }();

  const StampRecord tint = TintOf(accepted);
  // Registered marks are numbered from this constant upwards, while the model's marks have small
  // numbers of their own, such as 2 for Void.
  EXPECT_GE(tint.number, STAMP_NUMBER_FIRST_REGISTERED);
  EXPECT_STREQ(tint.name, L"Four lines");
  EXPECT_STREQ(tint.text, kThreeLines);
  // The record holds numbers for the choices: 2 for Tiles, 3 for Lattice and 3 for the third size.
  // The angle is in tenths of a degree, so the slider's -90 becomes -900.
  EXPECT_EQ(tint.position, 2);
  EXPECT_EQ(tint.mottle, 3);
  EXPECT_EQ(tint.tileSize, 3);
  EXPECT_EQ(tint.angle, -900);

  // The next job finds it registered.
  host::DocumentSheet sheet{printer_, accepted};
  const host::Dialog security = sheet[IDC_SECURITY].Open();
  EXPECT_EQ(security[IDC_TINT_BLOCK].SelectedText(), L"Four lines");
  security.Cancel();
}

TEST_F(MarkDialogs, DefaultsBringAModelTintBlockBackAsTheModelHasItEvenAfterAnEdit) {
  host::DocumentSheet sheet{printer_};
  const host::Dialog security = sheet[IDC_SECURITY].Open();
  security[IDC_TINT_BLOCK].Select(L"Void");
  // The preview is captured before the first change and handed out of the lambda, to be compared
  // after the edit and again after Defaults.
  host::Picture original = [&] {
    const host::Dialog editor = security[IDC_TINT_SETTINGS].Open();
    host::Picture shown = editor[IDC_TINT_PREVIEW].Capture();
    editor[IDC_TINT_821_1].Click();
    editor[IDC_TINT_POSITION].Select(L"Rows");
    editor[IDC_TINT_MOTTLE].Select(L"Rings");
    editor[IDC_TINT_823_1].Click();
    editor[IDC_TINT_ANGLE].Slide(0);
    Close(sheet, editor);
    return shown;
  }();

  const host::Dialog editor = security[IDC_TINT_SETTINGS].Open();
  // Had the edit not been kept, Defaults would have nothing to undo and the checks below would
  // pass for no reason.
  ASSERT_EQ(editor[IDC_TINT_POSITION].SelectedText(), L"Rows");
  EXPECT_NE(editor[IDC_TINT_PREVIEW].Capture(), original);
  editor[IDC_DEFAULT].Click();
  EXPECT_EQ(editor[IDC_TINT_NAME_LIST].SelectedText(), L"Void");
  EXPECT_EQ(editor[IDC_TINT_TEXT].Text(), L"VOID");
  EXPECT_EQ(editor[IDC_TINT_POSITION].SelectedText(), L"Tiles");
  EXPECT_EQ(editor[IDC_TINT_MOTTLE].SelectedText(), L"Waves");
  EXPECT_TRUE(editor[IDC_TINT_821_2].Checked());
  EXPECT_TRUE(editor[IDC_TINT_823_2].Checked());
  EXPECT_EQ(editor[IDC_TINT_ANGLE].Position(), 45);
  // The picture also covers settings that are not compared one by one.
  EXPECT_EQ(editor[IDC_TINT_PREVIEW].Capture(), original);
  // The model's marks stay the model's.
  EXPECT_FALSE(editor[IDC_TINT_DELETE].Enabled());
  Close(sheet, editor);
  Ok(sheet, security);
  host::Devmode accepted = sheet.Accept();
  const StampRecord tint = TintOf(accepted);
  // The number is still the model's: neither the edit nor Defaults turned Void into a registered
  // mark. The slider's 45 degrees are 450 here.
  EXPECT_EQ(tint.number, 2);
  EXPECT_EQ(tint.position, 2);
  EXPECT_EQ(tint.mottle, 2);
  EXPECT_EQ(tint.tileSize, 2);
  EXPECT_EQ(tint.angle, 450);
}

// Top, 30 degrees and the second choice are registered first, then Bottom, 60 degrees and the
// first choice. Defaults must skip the later set and return to the earlier one.
TEST_F(MarkDialogs, DefaultsBringARegisteredStampBackAsItWasFirstRegistered) {
  host::DocumentSheet sheet{printer_};
  const host::Dialog security = sheet[IDC_SECURITY].Open();
  {
    const host::Dialog designer = security[IDC_STAMP_ADD].Open();
    EXPECT_FALSE(designer[IDC_DEFAULT].Visible());
    designer[IDC_STAMP_NAME].Enter(L"Ours");
    designer[IDC_STAMP_TEXT].Enter(L"OURS");
    designer[IDC_STAMP_POSITION].Select(L"Top");
    designer[IDC_STAMP_ANGLE].Slide(30);
    designer[IDC_STAMP_814_2].Click();
    Close(sheet, designer);
  }
  // The settings button opens the chosen mark, so with another one chosen the edit below would
  // change the wrong stamp.
  ASSERT_EQ(security[IDC_STAMP].SelectedText(), L"Ours");
  {
    // A later edit is registered too.
    const host::Dialog editor = security[IDC_STAMP_SETTINGS].Open();
    editor[IDC_STAMP_POSITION].Select(L"Bottom");
    editor[IDC_STAMP_ANGLE].Slide(60);
    editor[IDC_STAMP_814_1].Click();
    Close(sheet, editor);
  }
  const host::Dialog editor = security[IDC_STAMP_SETTINGS].Open();
  // Shows that the edit was stored, without which the return to the first settings could not be
  // told from an edit that was lost.
  EXPECT_EQ(editor[IDC_STAMP_POSITION].SelectedText(), L"Bottom");
  EXPECT_EQ(editor[IDC_STAMP_ANGLE].Position(), 60);
  EXPECT_TRUE(editor[IDC_STAMP_814_1].Checked());

  editor[IDC_DEFAULT].Click();
  EXPECT_EQ(editor[IDC_STAMP_NAME_LIST].SelectedText(), L"Ours");
  EXPECT_EQ(editor[IDC_STAMP_TEXT].Text(), L"OURS");
  EXPECT_EQ(editor[IDC_STAMP_POSITION].SelectedText(), L"Top");
  EXPECT_EQ(editor[IDC_STAMP_ANGLE].Position(), 30);
  EXPECT_TRUE(editor[IDC_STAMP_814_2].Checked());
  editor.Cancel();
  security.Cancel();
}

// Unlike the tint block test, this one never stores its changes: Defaults must also undo what was
// only set in the open editor.
TEST_F(MarkDialogs, DefaultsBringAModelStampBackAsTheModelHasIt) {
  host::DocumentSheet sheet{printer_};
  const host::Dialog security = sheet[IDC_SECURITY].Open();
  security[IDC_STAMP].Select(L"Draft");
  const host::Dialog editor = security[IDC_STAMP_SETTINGS].Open();
  const host::Picture original = editor[IDC_STAMP_PREVIEW].Capture();
  // Every setting moves away from the value expected below, for example the angle from 45 to 90
  // and the slider from 80 to 40, so none can pass by having stayed where it was.
  editor[IDC_STAMP_POSITION].Select(L"Top left");
  editor[IDC_STAMP_ANGLE].Slide(90);
  editor[IDC_STAMP_404].Slide(40);
  editor[IDC_STAMP_814_2].Click();
  editor[IDC_STAMP_SETTING_510].Check();
  editor[IDC_STAMP_COLOR].Select(L"Green");
  // Proves that the preview follows the changes, which gives the equal pictures at the end their
  // meaning.
  EXPECT_NE(editor[IDC_STAMP_PREVIEW].Capture(), original);

  editor[IDC_DEFAULT].Click();
  EXPECT_EQ(editor[IDC_STAMP_NAME_LIST].SelectedText(), L"Draft");
  EXPECT_EQ(editor[IDC_STAMP_TEXT].Text(), L"DRAFT");
  EXPECT_EQ(editor[IDC_STAMP_POSITION].SelectedText(), L"Centre");
  EXPECT_EQ(editor[IDC_STAMP_ANGLE].Position(), 45);
  EXPECT_EQ(editor[IDC_STAMP_404].Position(), 80);
  EXPECT_TRUE(editor[IDC_STAMP_814_1].Checked());
  EXPECT_FALSE(editor[IDC_STAMP_SETTING_510].Checked());
  EXPECT_EQ(editor[IDC_STAMP_COLOR].SelectedText(), L"Blue");
  EXPECT_EQ(editor[IDC_STAMP_PREVIEW].Capture(), original);
  EXPECT_FALSE(editor[IDC_STAMP_DELETE].Enabled());
  editor.Cancel();
  security.Cancel();
}

TEST_F(MarkDialogs, TheTintBlockLockKeepsTintBlocksAsTheAdministratorSetThemAndStampsFree) {
  {
    // The administrator's sheet is accepted and gone before the document's sheet opens, which then
    // starts with the lock in force.
    host::DeviceSheet device{printer_};
    const std::vector<std::wstring> titles = device.PageTitles();
    // The page is found by its title, so its place among the tabs may change.
    device.ShowPage(static_cast<int>(std::ranges::find(titles, L"Printer") - titles.begin()));
    const host::Dialog administration = device[IDC_PC_SETTINGS].Open();
    administration[IDC_NOT_ALLOW_TINT_BLOCK].Check();
    const host::Dialog forced = administration[IDC_STANDARD_SETTINGS].Open();
    forced[IDC_ADMIN_TINT_BLOCK].Select(L"Void");
    // OK brings up a question about copy protection, so the click and the answer are separate
    // steps.
    forced[IDOK].Click();
    EXPECT_THAT(device.user().AnswerMessage(forced, IDYES), testing::HasSubstr(L"Copy protection"));
    // The dialogs are accepted from the inside out; the settings count only once the device sheet
    // itself is accepted.
    administration.Ok();
    device.Accept();
  }
  host::DocumentSheet sheet{printer_};
  const host::Dialog security = sheet[IDC_SECURITY].Open();
  // No job was handed to this sheet, so Void can only come from the administrator's choice.
  EXPECT_EQ(security[IDC_TINT_BLOCK].SelectedText(), L"Void");
  EXPECT_FALSE(security[IDC_TINT_ADD].Enabled());
  EXPECT_TRUE(security[IDC_STAMP_ADD].Usable());
  {
    // The settings can still be opened under the lock, but only to be looked at.
    const host::Dialog editor = security[IDC_TINT_SETTINGS].Open();
    EXPECT_FALSE(editor[IDC_DEFAULT].Enabled());
    // Hidden for a model's mark, and brought back greyed by the lock.
    EXPECT_TRUE(editor[IDC_TINT_DELETE].Visible());
    EXPECT_FALSE(editor[IDC_TINT_DELETE].Enabled());
    EXPECT_FALSE(editor[IDC_TINT_TEXT_LABEL].Enabled());
    editor.Cancel();
  }
  // The same button under the same lock, now for a stamp, stays within reach.
  security[IDC_STAMP].Select(L"Draft");
  const host::Dialog editor = security[IDC_STAMP_SETTINGS].Open();
  EXPECT_TRUE(editor[IDC_DEFAULT].Usable());
  editor.Cancel();
  security.Cancel();
}

// Runs once for stamps and once for tint blocks; the parameter names the controls, so the test's
// body is the same for both.
class MarkDefaults : public testing::TestWithParam<MarkControls> {
 protected:
  host::Printer printer_;
};

// The settings that a registered mark first had are kept in a list of their own, which the store may lack.
TEST_P(MarkDefaults, WithoutTheFirstSettingsOfTheMarkTellTheUserAndChangeNothing) {
  const MarkControls& kind = GetParam();
  {
    // This sheet must be gone before the list is dropped, so that the next one reads the store
    // without it.
    MarkSheet sheet{printer_, kind};
    const host::Dialog designer = sheet.Design(L"Ours", L"OURS");
    designer[kind.angle].Slide(30);
    sheet.Close(designer);
  }
  DropStoredList(printer_, kind.selector == IDC_STAMP ? FID_249 : FID_250);

  MarkSheet sheet{printer_, kind};
  const host::Dialog editor = sheet.Edit(L"Ours");
  // The mark itself has survived with its 30 degrees; only the list of first settings is missing.
  ASSERT_EQ(editor[kind.angle].Position(), 30);
  // Changes that are not stored yet: a Defaults that did half its work would overwrite the 60 or
  // the text.
  editor[kind.angle].Slide(60);
  editor[kind.text].Enter(L"CHANGED");
  editor[IDC_DEFAULT].Click();
  EXPECT_EQ(sheet.sheet.user().AnswerMessage(editor),
            L"The settings that this mark first had could not be found. Nothing was changed.");
  EXPECT_EQ(editor[kind.angle].Position(), 60);
  EXPECT_EQ(editor[kind.text].Text(), L"CHANGED");
  editor.Cancel();
}

INSTANTIATE_TEST_SUITE_P(Marks, MarkDefaults, testing::Values(kStampControls, kTintControls));

}  // namespace
