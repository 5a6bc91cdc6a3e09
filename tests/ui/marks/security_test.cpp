// The security dialog of a job, and the locks with which an administrator forces its settings on every job.
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/bytes.h"
#include "host/ui/sheets.h"
#include "printer/driver_devmode.h"
#include "ui/framework/ids/control_ids.h"

namespace {

// The fixture is built anew for each test, so the two tests do not share a `printer_` object.
class Security : public testing::Test {
 protected:
  host::Printer printer_;
};

TEST_F(Security, OkChecksThePasswordAndAsksAboutTheTintBlock) {
  host::DocumentSheet sheet{printer_};
  const host::Dialog security = sheet[IDC_SECURITY].Open();
  // Choosing a password job brings up a notice at once, which has to be answered before the fields
  // are filled in.
  security[IDC_PASSWORD_JOB].Click();
  EXPECT_EQ(sheet.user().AnswerMessage(security),
            L"The printer holds the job until you type its password in at the printer.");
  security[IDC_USER_NAME].Enter(L"erin");
  // Three digits are one short of the four required, so OK is refused and the dialog stays for the
  // next attempt.
  security[IDC_PASSWORD].Enter(L"123");
  security[IDOK].Click();
  EXPECT_EQ(sheet.user().AnswerMessage(security), L"The password must have four digits, or none.");
  ASSERT_TRUE(security.Exists());

  // No password at all is for the printer to ask.
  security[IDC_PASSWORD].Enter(L"");
  security[IDC_TINT_BLOCK].Select(1);
  security[IDOK].Click();
  // Answering No still closes the dialog, but gives up the tint block: item 1 was selected, and
  // the reopened dialog shows 0. The password job chosen beside it is kept.
  EXPECT_THAT(sheet.user().AnswerMessage(security, IDNO), testing::HasSubstr(L"Copy protection"));
  EXPECT_FALSE(security.Exists());

  const host::Dialog again = sheet[IDC_SECURITY].Open();
  EXPECT_EQ(again[IDC_TINT_BLOCK].Selection(), 0);
  EXPECT_TRUE(again[IDC_PASSWORD_JOB].Checked());
  again.Cancel();
}

TEST_F(Security, ALockGreysTheJobsSettingAndForcesTheAdministratorsChoice) {
  // A job with a stamp of its own, from before the locks.
  host::Devmode own = [&] {
    host::DocumentSheet sheet{printer_};
    const host::Dialog security = sheet[IDC_SECURITY].Open();
    security[IDC_STAMP].Select(1);
    security.Ok();
    return sheet.Accept();
  }();
  std::wstring forcedStamp;
  {
    host::DeviceSheet device{printer_};
    const std::vector<std::wstring> titles = device.PageTitles();
    // The page is found by its title, and its place in the list is the index: a title in third
    // place gives 2.
    device.ShowPage(static_cast<int>(std::ranges::find(titles, L"Printer") - titles.begin()));
    const host::Dialog administration = device[IDC_PC_SETTINGS].Open();
    administration[IDC_NOT_ALLOW_HEADER].Check();
    administration[IDC_NOT_ALLOW_STAMP].Check();
    const host::Dialog forced = administration[IDC_STANDARD_SETTINGS].Open();
    forced[IDC_ADMIN_HEADER].Check();
    // Item 2 here against item 1 in the job, so that the forced stamp can be told from the job's
    // own.
    forced[IDC_ADMIN_STAMP].Select(2);
    forcedStamp = forced[IDC_ADMIN_STAMP].SelectedText();
    // The dialogs are confirmed from the innermost outwards, each before the one that opened it.
    forced.Ok();
    administration.Ok();
    device.Accept();
  }

  // The job must really carry its own stamp, or the forced one shown below would prove nothing.
  ASSERT_EQ(LoadUnaligned<StampRecord>(&own.as<DriverDevmode>().stamp).number, 1);
  host::DocumentSheet sheet{printer_, own};
  const host::Dialog security = sheet[IDC_SECURITY].Open();
  EXPECT_EQ(security[IDC_STAMP].SelectedText(), forcedStamp);
  EXPECT_FALSE(security[IDC_STAMP].Enabled());
  EXPECT_TRUE(security[IDC_HEADER].Checked());
  EXPECT_FALSE(security[IDC_HEADER].Enabled());
  // Defaults leave the forced header alone.
  security[IDC_DEFAULT].Click();
  EXPECT_TRUE(security[IDC_HEADER].Checked());
  // The button still opens the header's fields under the lock, but they are greyed, and so is that
  // dialog's own Defaults button.
  const host::Dialog fields = security[IDC_HEADER_SETTINGS].Open();
  EXPECT_FALSE(fields[IDC_HEADER_ITEM_1].Enabled());
  EXPECT_FALSE(fields[IDC_DEFAULT].Enabled());
  fields.Cancel();
  security.Cancel();
}

}  // namespace
