// Colour modes of the user's own, through the layout page's dialog.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/handles.h"
#include "host/ui/sheets.h"
#include "printer/driver_devmode.h"
#include "tests/support/second_process.h"
#include "ui/framework/ids/control_ids.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

// Compared as a whole, for a failed save and a failed delete alike.
constexpr auto kNotSaved = L"The modes could not be saved. They are as they were.";

// Chooses manual quality first, because the modes belong to it. Once a sheet is on manual quality,
// the tests also press the button directly.
host::Dialog OpenModes(host::DocumentSheet& sheet) {
  sheet[IDC_QUALITY_MANUAL].Click();
  return sheet[IDC_SAVE_DELETE].Open();
}

// The cyan of the colour settings, which a mode keeps.
void SetCyan(host::DocumentSheet& sheet, int cyan) {
  // The value stays in the sheet, so the next SaveMode stores it with the mode. The tests give
  // modes different cyans to tell later whose settings they see.
  sheet[IDC_QUALITY_MANUAL].Click();
  const host::Dialog colours = sheet[IDC_EXT_SETTINGS].Open();
  colours[IDC_CYAN].Slide(cyan);
  colours.Ok();
}

// The cyan of the colour settings as they are now.
std::wstring ShownCyan(host::DocumentSheet& sheet) {
  // Expects manual quality to be chosen already and does not choose it, and cancels the dialog, so
  // that reading changes nothing in the sheet.
  const host::Dialog colours = sheet[IDC_EXT_SETTINGS].Open();
  std::wstring cyan = colours[IDC_CYAN_EDIT].Text();
  colours.Cancel();
  return cyan;
}

// The cyan that the mode brings.
std::wstring CyanOf(host::DocumentSheet& sheet, const std::wstring& mode) {
  // This applies the mode to the sheet and does not just look it up: afterwards the mode is the
  // sheet's choice.
  sheet[IDC_MANUAL_SETTING].Select(mode);
  return ShownCyan(sheet);
}

// The dialog, with a name typed in.
host::Dialog NameMode(host::DocumentSheet& sheet, const std::wstring& name) {
  // The dialog is returned open and unsaved, so that a test can let another sheet or program
  // change the stored modes between the typing of the name and the save.
  host::Dialog dialog = OpenModes(sheet);
  dialog[IDC_USER_SETTING_NAME].Type(name);
  return dialog;
}

// For a name that is free while there is room. A question or a refusal would leave the dialog
// open, and the check would fail.
void SaveMode(host::DocumentSheet& sheet, const std::wstring& name) {
  const host::Dialog dialog = NameMode(sheet, name);
  dialog[IDC_USER_SETTING_SAVE].Click();
  EXPECT_FALSE(dialog.Exists());
}

// Picks the mode from what this sheet lists, which may be older than what is stored. The dialog
// must close even if another sheet has deleted the mode already.
void DeleteMode(host::DocumentSheet& sheet, const std::wstring& name) {
  const host::Dialog dialog = OpenModes(sheet);
  dialog[IDC_USER_SETTING_LIST].Select(name);
  dialog[IDC_USER_SETTING_DELETE].Click();
  sheet.user().AnswerMessage(dialog, IDYES);
  EXPECT_FALSE(dialog.Exists());
}

// GoogleTest makes a new fixture for each test, so every test starts with a printer of its own and
// without modes from another.
class UserSettings : public testing::Test {
 protected:
  host::Printer printer_;
};

// Follows one name through its life: refused while it is a name that the user may not take, saved,
// replaced and deleted. A replacement asks first and leaves one entry, not two.
TEST_F(UserSettings, AreSavedUnderTheirNameReplacedAndDeleted) {
  host::DocumentSheet sheet{printer_};
  host::Dialog dialog = OpenModes(sheet);
  // Without a name there is nothing to save yet.
  EXPECT_FALSE(dialog[IDC_USER_SETTING_SAVE].Enabled());
  dialog[IDC_USER_SETTING_NAME].Type(L"Photo");
  dialog[IDC_USER_SETTING_SAVE].Click();
  // "Photo" is taken although the user has saved nothing, so it is refused outright, whereas a
  // name of the user's own leads to the question about replacing. The dialog stays open, and the
  // next name is typed into it.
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
  // Still one entry: the second save replaced the mode instead of adding another of the same name.
  EXPECT_EQ(dialog[IDC_USER_SETTING_LIST].Items().size(), 1u);
  dialog[IDC_USER_SETTING_LIST].Select(L"Mine");
  dialog[IDC_USER_SETTING_DELETE].Click();
  sheet.user().AnswerMessage(dialog, IDYES);
  EXPECT_FALSE(dialog.Exists());
  EXPECT_THAT(sheet[IDC_MANUAL_SETTING].Items(), Not(Contains(L"Mine")));
  sheet.Accept();
}

// Ten modes fit. The eleventh is refused with a message, and the list keeps its ten entries.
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

// Two sheets of one printer open at once, as when two programs show them: each has read the modes when it opened.
using UserSettingsInTwoSheets = UserSettings;

TEST_F(UserSettingsInTwoSheets, EachKeepsTheModeThatTheOtherSavedWithItsOwnSettings) {
  {
    // Both sheets are opened before anything is saved, so each starts from a list without modes.
    host::DocumentSheet first{printer_};
    host::DocumentSheet second{printer_};
    SetCyan(first, 5);
    SetCyan(second, 10);
    // Both begin to save before either has.
    const host::Dialog alpha = NameMode(first, L"Alpha");
    const host::Dialog beta = NameMode(second, L"Beta");
    // The second save is the critical one: if it wrote back the list that its sheet read at
    // opening, "Alpha" would be lost. It has to add "Beta" to what is stored by then, which is
    // also why the second sheet lists both.
    alpha[IDC_USER_SETTING_SAVE].Click();
    beta[IDC_USER_SETTING_SAVE].Click();
    EXPECT_FALSE(alpha.Exists() || beta.Exists());
    EXPECT_THAT(second[IDC_MANUAL_SETTING].Items(), IsSupersetOf({L"Alpha", L"Beta"}));

    // A name that the other sheet took meanwhile is asked about, as one that this sheet knew.
    SetCyan(first, 15);
    SetCyan(second, 20);
    const host::Dialog mine = NameMode(first, L"Mine");
    // The second sheet saves "Mine" with a cyan of 20 and is asked nothing, as the name is still
    // free. The first then replaces it with its own 15, so 15 is what the third sheet must find.
    SaveMode(second, L"Mine");
    mine[IDC_USER_SETTING_SAVE].Click();
    EXPECT_THAT(first.user().AnswerMessage(mine, IDYES), HasSubstr(L"Do you want to replace it?"));
    EXPECT_FALSE(mine.Exists());
  }
  // The test accepts neither of the two sheets, so the modes that a newly opened one lists were
  // stored by the saves themselves.
  host::DocumentSheet third{printer_};
  third[IDC_QUALITY_MANUAL].Click();
  const std::vector<std::wstring> modes = third[IDC_MANUAL_SETTING].Items();
  EXPECT_THAT(modes, IsSupersetOf({L"Alpha", L"Beta", L"Mine"}));
  // The replacement must not leave two modes of one name, which the check for the three names
  // would let through.
  EXPECT_EQ(std::ranges::count(modes, L"Mine"), 1);
  EXPECT_EQ(CyanOf(third, L"Alpha"), L"5");
  EXPECT_EQ(CyanOf(third, L"Beta"), L"10");
  EXPECT_EQ(CyanOf(third, L"Mine"), L"15");
}

// An ItemID is given again once its mode is deleted, so a sheet with an old list cannot tell by
// the ItemID alone which mode it means. The test checks that neither a delete nor a save from such
// a sheet harms the new owner.
TEST_F(UserSettingsInTwoSheets, AModeThatOneDeletedStaysDeletedAndItsItemIDItsNewOwners) {
  {
    host::DocumentSheet sheet{printer_};
    SaveMode(sheet, L"Old");
    sheet.Accept();
  }
  {
    host::DocumentSheet first{printer_};
    host::DocumentSheet second{printer_};
    DeleteMode(first, L"Old");
    SetCyan(first, 10);
    SaveMode(first, L"Other");
    // The second sheet still lists the old mode, under the ItemID that the new one has now.
    {
      const host::Dialog dialog = OpenModes(second);
      EXPECT_THAT(dialog[IDC_USER_SETTING_LIST].Items(), Contains(L"Old"));
      dialog.Cancel();
    }
    // By its ItemID alone this delete would hit "Other". It must instead find that "Old" is gone,
    // close the dialog as after any delete, and leave "Other" stored.
    DeleteMode(second, L"Old");
    SaveMode(second, L"New");
    EXPECT_THAT(second[IDC_MANUAL_SETTING].Items(), IsSupersetOf({L"Other", L"New"}));
    EXPECT_THAT(second[IDC_MANUAL_SETTING].Items(), Not(Contains(L"Old")));
  }
  host::DocumentSheet third{printer_};
  third[IDC_QUALITY_MANUAL].Click();
  EXPECT_THAT(third[IDC_MANUAL_SETTING].Items(), IsSupersetOf({L"Other", L"New"}));
  EXPECT_THAT(third[IDC_MANUAL_SETTING].Items(), Not(Contains(L"Old")));
  // The name alone would not show that the entry is intact; its cyan of 10 shows that its settings
  // are still its own.
  EXPECT_EQ(CyanOf(third, L"Other"), L"10");
}

// The first sheet knows nine modes and would see room for one more, but the second has stored the
// tenth meanwhile. The save must therefore count again before it writes.
TEST_F(UserSettingsInTwoSheets, TheLimitCountsTheModesAsTheyAreStored) {
  host::DocumentSheet first{printer_};
  host::DocumentSheet second{printer_};
  // The second sheet was opened before these nine, so its save of "Tenth" also has to add to modes
  // that it never listed.
  for (int n = 1; n <= 9; ++n) SaveMode(first, L"Mode " + std::to_wstring(n));
  const host::Dialog late = NameMode(first, L"Late");
  SaveMode(second, L"Tenth");
  late[IDC_USER_SETTING_SAVE].Click();
  EXPECT_THAT(first.user().AnswerMessage(late, IDOK), HasSubstr(L"no room for another mode"));
  // The dialog has to be open for its list to be read, so the test stops here if it is not.
  ASSERT_TRUE(late.Exists());
  EXPECT_THAT(late[IDC_USER_SETTING_LIST].Items(), Contains(L"Tenth")) << "the list shows the modes as stored";
  late.Cancel();
}

// Another program on the machine saves the mode "Beta" with a cyan of 10, or deletes the mode "Old".
SECOND_PROCESS_PART(SavesTheModeBeta) {
  // The argument is the printer's name, passed by the test that starts this part, so that both
  // processes work on the same printer.
  const host::Printer printer = host::Printer::Installed(argument);
  host::DocumentSheet sheet{printer};
  SetCyan(sheet, 10);
  SaveMode(sheet, L"Beta");
  return 0;
}

SECOND_PROCESS_PART(DeletesTheModeOld) {
  const host::Printer printer = host::Printer::Installed(argument);
  host::DocumentSheet sheet{printer};
  DeleteMode(sheet, L"Old");
  return 0;
}

// The same rule as between two sheets, but across processes, where no memory is shared: what the
// other program did can be learnt just from what is stored.
TEST_F(UserSettingsInTwoSheets, OfTwoProgramsKeepEachOthersModes) {
  {
    host::DocumentSheet sheet{printer_};
    SaveMode(sheet, L"Old");
  }
  {
    host::DocumentSheet sheet{printer_};
    SetCyan(sheet, 5);
    const host::Dialog alpha = NameMode(sheet, L"Alpha");
    // Each run has given its exit code before "Alpha" is saved, so that save meets one mode added
    // and one deleted since this sheet read them.
    EXPECT_EQ(RunInSecondProcess("SavesTheModeBeta", printer_.name()), 0);
    EXPECT_EQ(RunInSecondProcess("DeletesTheModeOld", printer_.name()), 0);
    alpha[IDC_USER_SETTING_SAVE].Click();
    EXPECT_FALSE(alpha.Exists());
    EXPECT_THAT(sheet[IDC_MANUAL_SETTING].Items(), IsSupersetOf({L"Alpha", L"Beta"}));
    EXPECT_THAT(sheet[IDC_MANUAL_SETTING].Items(), Not(Contains(L"Old")));
  }
  host::DocumentSheet third{printer_};
  third[IDC_QUALITY_MANUAL].Click();
  EXPECT_THAT(third[IDC_MANUAL_SETTING].Items(), Not(Contains(L"Old")));
  EXPECT_EQ(CyanOf(third, L"Alpha"), L"5");
  EXPECT_EQ(CyanOf(third, L"Beta"), L"10");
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
  // A file that cannot be read gives empty bytes, which the next line rejects. Otherwise two
  // failed reads would compare as equal at the end of the test.
  const Bytes saved = ReadWholeFile(file).value_or(Bytes{});
  ASSERT_FALSE(saved.empty());
  {
    // The handle shares the file for reading alone, so while it is open Windows refuses anyone who
    // wants to open the file for writing. It is closed at the end of this block.
    const UniqueKernelHandle holder{
        CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)};
    ASSERT_NE(holder.get(), INVALID_HANDLE_VALUE);
    dialog = sheet[IDC_SAVE_DELETE].Open();
    dialog[IDC_USER_SETTING_NAME].Type(L"Mine");
    dialog[IDC_USER_SETTING_SAVE].Click();
    // Two messages come one after the other here: the question about replacing, answered with yes,
    // and then the failure.
    sheet.user().Above(dialog).Answer(IDYES);
    EXPECT_EQ(sheet.user().AnswerMessage(dialog), kNotSaved);
    EXPECT_TRUE(dialog.Exists()) << "the dialog stays for another try";
    EXPECT_THAT(dialog[IDC_USER_SETTING_LIST].Items(), testing::ElementsAre(L"Mine")) << "the one to be replaced";
    dialog[IDC_USER_SETTING_NAME].Type(L"Other");
    dialog[IDC_USER_SETTING_SAVE].Click();
    // A new name brings no question, so the failure is the first message. "Other" must not remain
    // in the list, since it was never stored.
    EXPECT_EQ(sheet.user().AnswerMessage(dialog), kNotSaved);
    EXPECT_TRUE(dialog.Exists());
    EXPECT_THAT(dialog[IDC_USER_SETTING_LIST].Items(), testing::ElementsAre(L"Mine"));
    dialog[IDC_USER_SETTING_LIST].Select(L"Mine");
    dialog[IDC_USER_SETTING_DELETE].Click();
    sheet.user().AnswerMessage(dialog, IDYES);
    EXPECT_EQ(sheet.user().AnswerMessage(dialog), kNotSaved);
    EXPECT_TRUE(dialog.Exists()) << "a delete that could not be saved";
    EXPECT_THAT(dialog[IDC_USER_SETTING_LIST].Items(), testing::ElementsAre(L"Mine"));
    dialog.Cancel();
  }
  // Three failed attempts must leave the file as it was, byte for byte, and not merely still
  // readable.
  EXPECT_EQ(ReadWholeFile(file).value_or(Bytes{}), saved);
  sheet.Accept();
}

// This sheet chose "Old"; another deletes it and saves "New", which takes its number, or saves nothing. Whatever this
// sheet then does with the modes, it leaves "Old" as a delete of it would: the settings that "Old" made stay as the
// custom settings, and neither the page nor the job ever takes "New" or a mode that nobody chose for them.
TEST(UserSettingsInAFile, ChosenAndDeletedInAnotherSheetAreLeftAsDeletedWhenTheModesAreReadAgain) {
  // Each of the three edits makes the first sheet read the stored modes again, and none of them
  // saves a mode of its own: one deletes "Keep", one answers no to replacing, and one fails to
  // write.
  enum class Edit { kDeleteAnother, kSaveUnderANameTakenSince, kSaveUnstored };
  struct Case {
    Edit edit;
    bool numberTaken;
  };
  // The name taken since is tried just with the number taken, because without "New" the mode
  // "Late" would itself be the next one saved after the delete.
  for (const auto [edit, numberTaken] :
       {Case{Edit::kDeleteAnother, true}, Case{Edit::kSaveUnderANameTakenSince, true}, Case{Edit::kSaveUnstored, true},
        Case{Edit::kDeleteAnother, false}, Case{Edit::kSaveUnstored, false}}) {
    SCOPED_TRACE(testing::Message() << "edit " << static_cast<int>(edit) << (numberTaken ? ", number taken" : ""));
    const host::Model model;
    model.SetKey(L"OUTSTREAM", L"FILE");
    const host::Printer printer{model};
    {
      host::DocumentSheet sheet{printer};
      // Cyans of 5 for "Old", 0 for "Keep" and 10 for "New" show at every later check whose
      // settings the sheet has.
      SetCyan(sheet, 5);
      SaveMode(sheet, L"Old");
      SetCyan(sheet, 0);
      SaveMode(sheet, L"Keep");
      sheet.Accept();
    }
    // Declared outside the block, because the job must outlive the two sheets and open another one
    // after they are gone.
    std::optional<host::Devmode> job;
    {
      host::DocumentSheet first{printer};
      host::DocumentSheet second{printer};
      first[IDC_QUALITY_MANUAL].Click();
      // The choice is made before the other sheet deletes the mode, so the first sheet now holds a
      // number whose owner is about to change.
      first[IDC_MANUAL_SETTING].Select(L"Old");
      ASSERT_EQ(ShownCyan(first), L"5");
      DeleteMode(second, L"Old");
      if (numberTaken) {
        SetCyan(second, 10);
        SaveMode(second, L"New");
      }

      switch (edit) {
        case Edit::kDeleteAnother:
          DeleteMode(first, L"Keep");
          break;
        case Edit::kSaveUnderANameTakenSince: {
          // This sheet has not read the modes since, and lists no "Late".
          SaveMode(second, L"Late");
          const host::Dialog dialog = NameMode(first, L"Late");
          dialog[IDC_USER_SETTING_SAVE].Click();
          // Answering no stores nothing, but the question itself shows that the sheet has read the
          // modes again, as it listed no "Late" before.
          EXPECT_THAT(first.user().AnswerMessage(dialog, IDNO), HasSubstr(L"Do you want to replace it?"));
          ASSERT_TRUE(dialog.Exists());
          dialog.Cancel();
          break;
        }
        case Edit::kSaveUnstored: {
          const std::wstring file = printer.files().PathOf(L"UCFX");
          // The case has braces of its own so that this handle is closed at its end; the file can
          // be written again before the job is made.
          const UniqueKernelHandle holder{
              CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)};
          ASSERT_NE(holder.get(), INVALID_HANDLE_VALUE);
          const host::Dialog dialog = NameMode(first, L"Other");
          dialog[IDC_USER_SETTING_SAVE].Click();
          EXPECT_EQ(first.user().AnswerMessage(dialog), kNotSaved);
          ASSERT_TRUE(dialog.Exists()) << "a save that could not be stored";
          dialog.Cancel();
          break;
        }
      }
      // The name and the value are checked separately: the choice must fall back to the custom
      // settings, while the cyan stays at the 5 of "Old" and becomes neither 10 nor 0.
      EXPECT_EQ(first[IDC_MANUAL_SETTING].SelectedText(), L"Custom settings");
      EXPECT_EQ(ShownCyan(first), L"5");
      job.emplace(first.Accept());
    }
    // The job must carry 0, with which the reopened sheet shows the custom settings. Had it kept
    // the number of "Old", that sheet would take "New" and a cyan of 10 where the number was given
    // again.
    EXPECT_EQ(job->as<DriverDevmode>().manualSetting, 0);
    host::DocumentSheet reopened{printer, *job};
    reopened[IDC_QUALITY_MANUAL].Click();
    EXPECT_EQ(reopened[IDC_MANUAL_SETTING].SelectedText(), L"Custom settings");
    EXPECT_EQ(ShownCyan(reopened), L"5");
    if (numberTaken) {
      EXPECT_EQ(CyanOf(reopened, L"New"), L"10") << "the other sheet's mode stays as it was saved";
    }
  }
}

}  // namespace
