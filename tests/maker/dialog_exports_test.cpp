// The dialogs that the maker's programs show through the DLL's exports, clicked as a user would.
#include <cstring>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "base/identity.h"
#include "base/text.h"
#include "host/spooler/model.h"
#include "host/spooler/printer.h"
#include "host/ui/user.h"
#include "ui/framework/ids/control_ids.h"
#include "vqui.h"

namespace {

// The record starts zeroed and each copy stops one byte short of the field, so every field keeps
// its terminator however long the text is.
ConfidentialJobRecord Record(const char* user, const char* job, const char* password) {
  ConfidentialJobRecord record{};
  strncpy(record.userName, user, sizeof record.userName - 1);
  strncpy(record.jobName, job, sizeof record.jobName - 1);
  strncpy(record.password, password, sizeof record.password - 1);
  return record;
}

// "user|job|password", each read up to the end of its field.
std::string Fields(const ConfidentialJobRecord& record) {
  // Takes the array by reference, so sizeof is the length of the field and not of a pointer. With
  // strnlen a field that is filled to its last byte is still read within its bounds.
  const auto field = [](const auto& text) { return std::string{text, strnlen(text, sizeof text)}; };
  return field(record.userName) + '|' + field(record.jobName) + '|' + field(record.password);
}

class DialogExports : public testing::Test {
 protected:
  // Runs the export while `play` works the dialog that it shows.
  static int Show(const std::function<int()>& call, const std::function<void(host::User&)>& play) {
    // The export blocks while its dialog is open, so `play` works beside it. The result may be
    // read only after Finish(), when the call has returned.
    int result = 0;
    host::User user{[&] { result = call(); }};
    play(user);
    user.Finish();
    return result;
  }

  // Hands `play` the topmost dialog. The record is changed in place, so the caller's object must
  // outlive the call, as it does here because Show waits.
  int Password(ConfidentialJobRecord& record, const std::function<void(const host::Dialog&)>& play) {
    return Show([&] { return EXPORT_OF(printer_, DispPasswordDialog)(printer_.handle(), &record, nullptr); },
                [&](host::User& user) { play(user.Top()); });
  }

  host::Printer printer_;
};

TEST_F(DialogExports, PasswordDialogWaitsForAllThreeAndGivesThemBack) {
  ConfidentialJobRecord record = Record("alice", "", "");
  const int result = Password(record, [](const host::Dialog& dialog) {
    EXPECT_EQ(dialog[IDC_JOB_USER_NAME].Text(), L"alice");
    // The user name is filled in from the record, but OK stays disabled until there is also a job
    // name and a password. Three digits are still too few, and the fourth enables it.
    EXPECT_FALSE(dialog[IDOK].Enabled());
    dialog[IDC_JOB_JOB_NAME].Enter(L"Quarterly-report-2026");
    dialog[IDC_JOB_PASSWORD].Enter(L"123");
    EXPECT_FALSE(dialog[IDOK].Enabled());
    dialog[IDC_JOB_PASSWORD].Enter(L"1234");
    EXPECT_TRUE(dialog[IDOK].Enabled());
    dialog.Ok();
  });
  EXPECT_EQ(result, DISP_DIALOG_OK);
  // The model allows 15 characters, and the field holds them with the end.
  EXPECT_EQ(Fields(record), "alice|Quarterly-repor|1234");
}

TEST_F(DialogExports, PasswordDialogCancelledOrWithoutRecordChangesNothing) {
  ConfidentialJobRecord record = Record("bob", "letter", "9");

  EXPECT_EQ(Password(record,
                     [](const host::Dialog& dialog) {
                       // The typed password must stay in the dialog, as the record is written only
                       // on OK. Even the one-digit password given by the program is left as it
                       // was.
                       dialog[IDC_JOB_PASSWORD].Enter(L"5555");
                       dialog.Cancel();
                     }),
            DISP_DIALOG_CANCELLED);
  EXPECT_EQ(Fields(record), "bob|letter|9");
  // Without a record no dialog opens. No host::User is at work here, so a dialog would block the
  // test.
  EXPECT_EQ(EXPORT_OF(printer_, DispPasswordDialog)(printer_.handle(), nullptr, nullptr), DISP_DIALOG_CANCELLED);
}

TEST_F(DialogExports, PasswordDialogThatCannotBeShownCompletesTheRecord) {
  const auto dispPasswordDialog = EXPORT_OF(printer_, DispPasswordDialog);
  // No window can belong to an owner that does not exist.
  const auto nowhere = reinterpret_cast<HWND>(static_cast<LONG_PTR>(0x7FFF0001));

  // An empty record gets the user name and the password 0000, while the job name stays empty. The
  // result is DISP_DIALOG_OK although nobody pressed it, so a program can go on with the completed
  // record.
  ConfidentialJobRecord record{};
  EXPECT_EQ(dispPasswordDialog(printer_.handle(), &record, nowhere), DISP_DIALOG_OK);
  // The field holds 15 characters and the end, so a longer account name is expected cut.
  const std::string user = WideToAnsiString(GetUserNameString().value()).substr(0, 15);
  EXPECT_EQ(Fields(record), user + "||0000");

  // A password or a name that the program gives stays; a default that is no four digits is not used.
  host::Model model;
  // Has to be set before the printer is made from the model. The letter makes this default
  // unusable, and the password then stays empty instead of becoming 0000.
  model.SetKey(L"DefaultJobPassword", L"12a4");
  const host::Printer odd{model};
  // The previous call filled the record in, so it is emptied before the next case.
  record = Record("", "", "");
  EXPECT_EQ(dispPasswordDialog(odd.handle(), &record, nowhere), DISP_DIALOG_OK);
  EXPECT_EQ(record.password[0], '\0');
  record = Record("carol", "", "4321");
  EXPECT_EQ(dispPasswordDialog(printer_.handle(), &record, nowhere), DISP_DIALOG_OK);
  EXPECT_EQ(Fields(record), "carol||4321");
}

TEST_F(DialogExports, SecurityDialogGivesTheMarksHeaderAndConfidentialJob) {
  StampRecord stamp{}, tint{};
  BYTE header = 0;
  // The word goes in and must come out the same when the user does not touch the header's fields.
  HeaderFieldsWord fields = 0x543210;
  BYTE confidential = 0;
  ConfidentialJobRecord record = Record("dave", "plans", "");
  const int result = Show(
      [&] {
        return EXPORT_OF(printer_, DispSecurityPrintingDialog)(printer_.handle(), nullptr, printer_.name(), &stamp,
                                                               &tint, &header, &fields, &confidential, &record);
      },
      [](host::User& user) {
        const host::Dialog dialog = user.Top();
        // No mark can be designed from here, whoever the user is.
        EXPECT_FALSE(dialog[IDC_STAMP_ADD].Enabled());
        EXPECT_FALSE(dialog[IDC_TINT_ADD].Enabled());
        dialog[IDC_STAMP].Select(1);
        dialog[IDC_HEADER].Check();
        // Opens a second dialog over the first. That one has to be closed before the first can be
        // used again, and the buttons for new marks must still be disabled afterwards.
        dialog[IDC_PASSWORD_JOB].Click();
        user.Above(dialog).Ok();
        EXPECT_FALSE(dialog[IDC_STAMP_ADD].Enabled());
        dialog[IDC_PASSWORD].Enter(L"2468");
        dialog.Ok();
      });
  EXPECT_EQ(result, IDOK);
  // The chosen list index comes back as the stamp's number. The tint was left alone and keeps 0.
  EXPECT_EQ(stamp.number, 1);
  // The record was passed in zeroed, so the size has been filled in by the export.
  EXPECT_EQ(stamp.size, sizeof stamp);
  EXPECT_EQ(tint.number, 0);
  EXPECT_EQ(header, 1);
  EXPECT_EQ(fields, 0x543210u);
  EXPECT_EQ(confidential, 1);
  EXPECT_EQ(record.passwordRule, 3u);
  EXPECT_STREQ(record.password, "2468");
  EXPECT_STREQ(record.userName, "dave");

  // One null pointer among the outputs is enough for a refusal. This gives DISP_DIALOG_CANCELLED,
  // whereas the user's own Cancel in the next case gives IDCANCEL.
  EXPECT_EQ(EXPORT_OF(printer_, DispSecurityPrintingDialog)(printer_.handle(), nullptr, printer_.name(), &stamp, &tint,
                                                            &header, nullptr, &confidential, &record),
            DISP_DIALOG_CANCELLED);

  // Cancel gives back nothing of what was changed.
  const StampRecord stampBefore = stamp;
  const int cancelled = Show(
      [&] {
        return EXPORT_OF(printer_, DispSecurityPrintingDialog)(printer_.handle(), nullptr, printer_.name(), &stamp,
                                                               &tint, &header, &fields, &confidential, &record);
      },
      [](host::User& user) {
        const host::Dialog dialog = user.Top();
        dialog[IDC_STAMP].Select(2);
        dialog[IDC_HEADER].Check(false);
        dialog.Cancel();
      });
  EXPECT_EQ(cancelled, IDCANCEL);
  // Compares the whole record, so a change to any of its fields would show, not just one to the
  // number.
  EXPECT_EQ(memcmp(&stamp, &stampBefore, sizeof stamp), 0);
  EXPECT_EQ(header, 1);
  EXPECT_STREQ(record.password, "2468");
}

// The sample has neither dialog of its own, so the two-sided dialog's template stands in for each in turn.
void RenameTwoSidedDialog(const host::Model& model, const char* dialogId) {
  // Tests call this before they make their printer, so that it is built from the edited template.
  // With "1201" the entry a="1203" becomes a="1201", and 1203 is no longer there.
  model.Replace(L"DlgTmpl", R"(a="1203")", std::string{"a=\""} + dialogId + '"');
}

TEST_F(DialogExports, PageMergeFlagsComeBackAsTheyWent) {
  const host::Model model;
  RenameTwoSidedDialog(model, "1201");
  const host::Printer printer{model};
  for (const BYTE given : {BYTE{0x8F}, BYTE{0x31}, BYTE{0x50}, BYTE{0x00}}) {
    // The export writes through the pointer, so each round works on a copy and keeps the original
    // for the comparison. OK without a change must give back every bit, also in combinations such
    // as 0x8F.
    BYTE flags = given;
    const int result = Show([&] { return EXPORT_OF(printer, DispPageMergeDialog)(printer.handle(), nullptr, &flags); },
                            [](host::User& user) { user.Top().Ok(); });
    EXPECT_EQ(result, DISP_DIALOG_OK);
    // Shown as a number, because a BYTE would be printed as a character.
    EXPECT_EQ(flags, given) << int{given};
  }
  BYTE flags = 0x8F;
  EXPECT_EQ(Show([&] { return EXPORT_OF(printer, DispPageMergeDialog)(printer.handle(), nullptr, &flags); },
                 [](host::User& user) { user.Top().Cancel(); }),
            DISP_DIALOG_CANCELLED);
  EXPECT_EQ(flags, 0x8F);
  EXPECT_EQ(EXPORT_OF(printer, DispPageMergeDialog)(printer.handle(), nullptr, nullptr), DISP_DIALOG_CANCELLED);
}

TEST_F(DialogExports, OutputSettingsGiveTheChosenItem) {
  const host::Model model;
  RenameTwoSidedDialog(model, "1246");
  const host::Printer printer{model};
  WORD value = 2;
  // Here OK and Cancel come back as IDOK and IDCANCEL, unlike the page merge dialog with its
  // DISP_DIALOG codes. Just the null pointer below gives DISP_DIALOG_CANCELLED.
  EXPECT_EQ(Show([&] { return EXPORT_OF(printer, DispOutputSettingsDialog)(printer.handle(), nullptr, &value); },
                 [](host::User& user) { user.Top().Ok(); }),
            IDOK);
  EXPECT_EQ(value, 2);
  EXPECT_EQ(Show([&] { return EXPORT_OF(printer, DispOutputSettingsDialog)(printer.handle(), nullptr, &value); },
                 [](host::User& user) { user.Top().Cancel(); }),
            IDCANCEL);
  EXPECT_EQ(value, 2);
  EXPECT_EQ(EXPORT_OF(printer, DispOutputSettingsDialog)(printer.handle(), nullptr, nullptr), DISP_DIALOG_CANCELLED);
}

}  // namespace
