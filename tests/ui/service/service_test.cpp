// The version dialog with its trace switch, and the buttons that start the maker's update and preview programs.

#include <shlobj.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "host/spooler/printer.h"
#include "host/spooler/runs.h"
#include "host/ui/sheets.h"
#include "storage/facade.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/pages/service/service_controls.h"
#include "ui/pages/status/status_buttons.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

// The percent signs in the name and the path must come through as they are: "%s" and "100%" reach
// the command line unchanged, so neither text may serve as a format string. The window handle
// 0x1A2B is written as eight hexadecimal digits, "00001a2b", and the language 0x409 as four,
// "0409".
TEST(UpdateProgram, TakesItsSwitchesAsTheyAre) {
  EXPECT_EQ(
      UIProc::UpdateToolParameters("VQ %s driver", "C:\\100%\\VQ4200CC.DAT", reinterpret_cast<HWND>(0x1A2B), 0x409),
      "/P \"VQ %s driver\" /D \"C:\\100%\\VQ4200CC.DAT\" /W \"00001a2b\" /U \"0\" /L \"0409\"");
}

TEST(UpdateProgram, StartsBesideTheDataFile) {
  const host::Printer printer;
  host::DeviceSheet sheet{printer};
  sheet[IDC_DRIVER_UPDATE].Click();
  const host::Run run = host::TakeRun(L"vqupdate.exe");
  EXPECT_THAT(run.commandLine, HasSubstr(L"vqupdate.exe"));
  // The folder before the data file and the window handle after /W differ from run to run, so the
  // command line is checked in fragments around them and not as a whole.
  EXPECT_THAT(run.commandLine, HasSubstr(L"/P \"VORLAQ VQ-C420\" /D \""));
  EXPECT_THAT(run.commandLine, HasSubstr(L"VQ4200CC.DAT\" /W \""));
  EXPECT_THAT(run.commandLine, HasSubstr(L"\" /U \"0\" /L \"0409\""));
  sheet.Cancel();
  sheet.Finish();
}

TEST(VersionDialog, ShowsTheVersionAndSwitchesTheTrace) {
  const host::Printer printer;
  // The trace mode outlasts the dialog, so it is set back to 0 even when the test ends early. The
  // guard is declared before the sheet and therefore runs after the sheet has been destroyed.
  const ScopeExit traceOff{[] { DDI::CIFAUDF::SetTraceMode(0); }};
  host::DeviceSheet sheet{printer};
  const host::Dialog about = sheet[IDC_VERSION].Open();
  EXPECT_EQ(about[IDC_ABOUT_VERSION].Text(), L"Version 1.0.0 (64-bit)");
  EXPECT_EQ(about[IDC_ABOUT_COPYRIGHT].Text(), L"Copyright © 2026 VORLAQ");
  EXPECT_TRUE(about[IDC_ABOUT_HELPER_VERSION].Usable());

  // Each radio button is paired with the mode that it must store. The mode is not the number of
  // the level: level 1 gives 19, level 2 gives 1 and level 3 gives 3.
  const std::pair<int, DWORD> levels[] = {{IDC_TRACE_LEVEL_1, 19}, {IDC_TRACE_LEVEL_2, 1}, {IDC_TRACE_LEVEL_3, 3}};
  about[IDC_TRACE_MODE].Check();
  for (const auto& [radio, mode] : levels) {
    about[radio].Click();
    // The mode is read only after the update button has been pressed, since that button, and not
    // the radio button alone, is what the test expects to apply the choice.
    about[IDC_TRACE_UPDATE].Click();
    EXPECT_EQ(DDI::CIFAUDF::GetTraceMode(), mode) << radio;
  }
  // The last round left level 3 chosen, so the 0 expected below has to come from the cleared check
  // box and not from a level.
  about[IDC_TRACE_MODE].Check(false);
  about[IDC_TRACE_UPDATE].Click();
  EXPECT_EQ(DDI::CIFAUDF::GetTraceMode(), 0u);
  about[IDOK].Click();
  EXPECT_FALSE(about.Exists());
  sheet.Cancel();
  sheet.Finish();
}

TEST(JobPreview, StartsWithTheQuotedProgramAndOneArgument) {
  const host::Printer printer;
  host::DocumentSheet sheet{printer};
  sheet[IDC_JOB_PREVIEW].Click();
  const host::Run run = host::TakeRun(L"vqpreview.exe");
  // The program's path needs its own pair of quotes, because a folder name with a space would
  // otherwise split it into several arguments.
  EXPECT_THAT(run.commandLine, StartsWith(L"\"C:\\"));
  EXPECT_THAT(run.commandLine, HasSubstr(L"vqpreview.exe\" \"VORLAQ VQ-C420,VORLAQ VQ-C420,"));
  sheet.Cancel();
  sheet.Finish();
  // A quote inside a name would end the quoted argument too early, so each one becomes an
  // exclamation mark: d"1 turns into d!1 and p"2 into p!2. The space in the program's path stays,
  // held by the outer quotes.
  EXPECT_EQ(UIProc::JobPreviewCommandLine(L"C:\\a b\\p.exe", L"d\"1", L"p\"2", L"u"),
            L"\"C:\\a b\\p.exe\" \"d!1,p!2,u\"");
}

// The trace log that every process of the driver writes, where the version dialog finds it.
class TraceLog : public testing::Test {
 protected:
  // The folders have to exist before Write is called: CREATE_ALWAYS makes a missing file but not a
  // missing directory.
  TraceLog() {
    std::wstring folder = GetSpecialFolder(CSIDL_COMMON_APPDATA).value();
    for (const wchar_t* name : {L"VORLAQ", L"PRINTER"}) host::Require(CreateSubDirectory(folder, name), folder);
    log_ = JoinPath(folder, L"trace.log");
  }
  // The log lies in a folder shared by the whole machine and would still be there for the next
  // test. A test may have deleted it already; DeleteFileW then fails, and that is ignored.
  ~TraceLog() override { DeleteFileW(log_.c_str()); }

  // Each call replaces the whole log, because CREATE_ALWAYS empties an existing file. The handle
  // is closed on return, before the dialog goes to the log.
  void Write(std::string_view text) const {
    const UniqueKernelHandle file = OpenFileHandle(log_, GENERIC_WRITE, 0, CREATE_ALWAYS);
    host::Require(file && WriteAll(file.get(), ByteView{reinterpret_cast<const BYTE*>(text.data()), text.size()}),
                  L"cannot write the trace log");
  }

  // Answers the save dialog that the button shows with a path, or cancels it.
  static void SaveAs(const host::Dialog& about, const std::wstring& path) {
    const host::Dialog files = about[IDC_TRACE_SAVE].Open();
    EXPECT_EQ(files.Text(), L"Save");
    if (path.empty()) {
      files.Cancel();
      return;
    }
    HWND box = GetDlgItem(files.hwnd(), 0x47C);
    // The control with this id may hold an edit field of its own. If so, the text goes to that
    // field; otherwise the control itself receives it.
    if (HWND edit = FindWindowExW(box, nullptr, L"Edit", nullptr)) box = edit;
    // SendMessageW returns only once the text has been handled, so the path is in place before the
    // dialog is answered.
    SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    files.Answer(IDOK);
  }

  // A file that cannot be read gives "(missing)" and not an empty string, so a comparison can tell
  // it from an empty file and the failure message shows the reason.
  static std::string Content(const std::wstring& path) {
    const auto bytes = ReadWholeFile(path);
    return bytes ? std::string{bytes->begin(), bytes->end()} : std::string{"(missing)"};
  }

  const host::Printer printer_;
  const host::ScratchFolder folder_;
  std::wstring log_;
};

TEST_F(TraceLog, IsSavedAsAFileOfTheUsersChoiceWithATextExtension) {
  Write("first call\r\n");
  host::DeviceSheet sheet{printer_};
  const host::Dialog about = sheet[IDC_VERSION].Open();
  // The path has no extension, and the file is then looked for as calls.txt: the dialog has to add
  // the ending itself.
  SaveAs(about, folder_ / L"calls");
  EXPECT_EQ(Content(folder_ / L"calls.txt"), "first call\r\n");

  // A file of that name is replaced, once the user has agreed.
  Write("second call\r\n");
  // The steps of SaveAs are repeated here with a plain click on OK, because the question about
  // replacing the file has to be answered before the save dialog can close.
  const host::Dialog files = about[IDC_TRACE_SAVE].Open();
  HWND box = GetDlgItem(files.hwnd(), 0x47C);
  if (HWND edit = FindWindowExW(box, nullptr, L"Edit", nullptr)) box = edit;
  const std::wstring again = folder_ / L"calls.txt";
  SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(again.c_str()));
  files[IDOK].Click();
  sheet.user().AnswerMessage(files, IDYES);
  EXPECT_FALSE(files.Exists());
  EXPECT_EQ(Content(again), "second call\r\n");

  // Cancelled, or without a log, nothing is written and nothing is said.
  SaveAs(about, L"");
  // The log must really be gone, or the next step would prove nothing; hence an assertion that
  // ends the test.
  ASSERT_TRUE(DeleteFileW(log_.c_str()));
  // SaveAs expects the dialog to open even though there is no log. Only the file it names must not
  // appear.
  SaveAs(about, folder_ / L"none.txt");
  EXPECT_EQ(GetFileAttributesW((folder_ / L"none.txt").c_str()), INVALID_FILE_ATTRIBUTES);
  // The two dialogs are the device sheet and the version dialog. A third would be a message that
  // nobody asked for.
  EXPECT_EQ(sheet.user().OpenDialogs(), 2U);
  about[IDOK].Click();
  sheet.Cancel();
  sheet.Finish();
}

TEST_F(TraceLog, IsDeletedOnlyWhenTheUserSaysYes) {
  Write("a call\r\n");
  host::DeviceSheet sheet{printer_};
  const host::Dialog about = sheet[IDC_VERSION].Open();
  about[IDC_TRACE_DELETE].Click();
  // AnswerMessage returns the text of the message that it answers, so one line checks the question
  // and gives the reply.
  EXPECT_EQ(sheet.user().AnswerMessage(about, IDNO), L"Do you want to delete the trace log?");
  EXPECT_EQ(Content(log_), "a call\r\n");

  about[IDC_TRACE_DELETE].Click();
  EXPECT_EQ(sheet.user().AnswerMessage(about, IDYES), L"Do you want to delete the trace log?");
  EXPECT_EQ(GetFileAttributesW(log_.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(sheet.user().OpenDialogs(), 2U) << "a deleted log needs no word";

  // A log that is not there cannot be deleted, and the user hears of it.
  about[IDC_TRACE_DELETE].Click();
  // Two messages follow each other: the question, answered with yes, and then the report that the
  // deletion failed.
  sheet.user().AnswerMessage(about, IDYES);
  EXPECT_EQ(sheet.user().AnswerMessage(about), L"The trace log could not be deleted.");
  EXPECT_TRUE(about.Exists());
  about[IDOK].Click();
  sheet.Cancel();
  sheet.Finish();
}

}  // namespace
