// The status sheet button sends the printer a short job, which a port that is a file catches whole. The reports go
// through the driver.

#include <string>

#include <gtest/gtest.h>

#include "base/files.h"
#include "core/dictionary.h"
#include "core/xml/xml_core.h"
#include "host/spooler/printer.h"
#include "host/ui/sheets.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/pages/status/status_sheets.h"

namespace {

constexpr const wchar_t* kPort = L"C:\\status-sheet.prn";

// The file is deleted once it has been read, so each job can be fetched only once; a second call
// gives "no job" unless something was printed in between.
std::string JobOnThePort() {
  const auto bytes = ReadWholeFile(kPort);
  DeleteFileW(kPort);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string{"no job"};
}

// The prefix's spooler knows no print processor, so without one it ends no raw job.
void RegisterPrintProcessor() {
  // The names are writable arrays because AddPrintProcessorW takes pointers to non-const text. Its
  // result is not checked, so the tests can call this again when the processor is already
  // registered.
  wchar_t environment[] = L"Windows x64", file[] = L"winprint.dll", name[] = L"WinPrint";
  AddPrintProcessorW(nullptr, environment, file, name);
}

std::string PrintStatusSheet(const host::Printer& printer) {
  RegisterPrintProcessor();
  // A file left from before would otherwise pass for the job of this click.
  DeleteFileW(kPort);
  host::DeviceSheet sheet{printer};
  sheet[IDC_PRINT_STATUS_SHEET].Click();
  sheet.Cancel();
  // The sheet has finished before the port's file is read.
  sheet.Finish();
  return JobOnThePort();
}

TEST(StatusSheet, IsARawJobInTheModelsForm) {
  // A hexadecimal escape runs on for as long as hexadecimal digits follow. Here the @ ends \x01; a
  // letter from A to F in its place would be swallowed and change the byte.
  const std::string firstForm =
      "\x1B\x01@VJL \n"
      "@VJL PRINT STATUSSHEET\n"
      "@VJL JI PAGES=\"1\"\n"
      "\x1B\x01@VJL \n"
      "@VJL EJ\n"
      "\x1B\x01@VJL \n";
  // The size guards the expected text itself: three lead-in lines of 8 bytes, then lines of 23, 18
  // and 8, make 73.
  ASSERT_EQ(firstForm.size(), 73u);
  EXPECT_EQ(PrintStatusSheet(host::Printer{host::Model{}, {.port = kPort}}), firstForm);

  const host::Model secondForm;
  // With 10 in place of 11 the model gets the short form: the command follows the lead-in bytes
  // directly and one closing line ends the job, 25 + 8 = 33 bytes.
  secondForm.Replace(L"CFGX", R"(<S aa="11"/>)", R"(<S aa="10"/>)");
  const std::string job = PrintStatusSheet(host::Printer{secondForm, {.port = kPort}});
  EXPECT_EQ(job, "\x1B\x01@VJL PRINT STATUSSHEET\n\x1B\x01@VJL \n");
  EXPECT_EQ(job.size(), 33u);
}

TEST(StatusSheet, CannotBeAskedOfAModelWithout) {
  const host::Model model;
  // With the value 3 the model offers no status sheet, and the button must be disabled as soon as
  // the sheet opens.
  model.Replace(L"CFGX", R"(<S aa="11"/>)", R"(<S aa="3"/>)");
  const host::Printer printer{model, {.port = kPort}};
  host::DeviceSheet sheet{printer};
  EXPECT_FALSE(sheet[IDC_PRINT_STATUS_SHEET].Enabled());
  sheet.Cancel();
  sheet.Finish();
}

// The sheets that the driver prints take the model's defaults, leave the user's settings as they were, and say so when
// they cannot be printed.
TEST(StatusSheetThroughDriver, LeavesTheSettingsAlone) {
  RegisterPrintProcessor();
  const host::Printer printer{host::Model{}, {.port = kPort}};
  UIProc::CUIProcMgr manager{printer.handle(), UIProc::kReadOnly, UIProc::SheetKind::kDevice};
  ASSERT_TRUE(manager.Init(nullptr));
  UICore::CUICore& core = manager.GetUICore();
  // Known values are put into the core so that they can be compared after printing. Since the
  // printed sheet uses the model's defaults, a driver call that changed this core would show here.
  ASSERT_TRUE(core.SetCurrentItemID(FID_DUPLEX, kOn) && core.SetNumericValue(FID_COPIES, 5));
  const std::wstring name{manager.PrinterInfo().PrinterName()};

  // The calls that must fail come first: a kind outside the list, the kind that stands for none, a
  // printer that does not exist and a missing core. Each has to return false.
  EXPECT_FALSE(UIProc::PrintStatusSheetThroughDriver(&core, manager.DevmodeConverter(), name,
                                                     static_cast<StatusSheetKind>(4), -1))
      << "no such sheet";
  EXPECT_FALSE(
      UIProc::PrintStatusSheetThroughDriver(&core, manager.DevmodeConverter(), name, StatusSheetKind::kNone, -1));
  EXPECT_FALSE(UIProc::PrintStatusSheetThroughDriver(&core, manager.DevmodeConverter(), L"No such printer",
                                                     StatusSheetKind::kSupplies, -1));
  EXPECT_FALSE(
      UIProc::PrintStatusSheetThroughDriver(nullptr, manager.DevmodeConverter(), name, StatusSheetKind::kSupplies, -1));
  // The port's file is removed just before the one call that should succeed, so the job read below
  // can only be that call's.
  DeleteFileW(kPort);
  EXPECT_TRUE(
      UIProc::PrintStatusSheetThroughDriver(&core, manager.DevmodeConverter(), name, StatusSheetKind::kSupplies, -1));
  EXPECT_EQ(core.GetCurrentItemID(FID_DUPLEX), kOn);
  EXPECT_EQ(core.GetNumericValue(FID_COPIES), 5u);
  const std::string job = JobOnThePort();
  // Only the first 400 bytes go into the failure message, because a rendered job can be long.
  EXPECT_NE(job.find("Supplies Status Sheet"), std::string::npos) << job.substr(0, 400);
}

// Removing a printer leaves the spooler's other drivers, among them the one that renders this printer's sheets.
TEST(StatusSheetThroughDriver, IsPrintedAfterAnotherPrinterWasRemoved) {
  RegisterPrintProcessor();
  { const host::Printer earlier{host::Model{}, {.name = L"Earlier"}}; }
  // The braces above have already destroyed the earlier printer, so its removal is complete before
  // this one is installed.
  const host::Printer printer{host::Model{}, {.port = kPort}};
  UIProc::CUIProcMgr manager{printer.handle(), UIProc::kReadOnly, UIProc::SheetKind::kDevice};
  ASSERT_TRUE(manager.Init(nullptr));
  DeleteFileW(kPort);
  EXPECT_TRUE(UIProc::PrintStatusSheetThroughDriver(&manager.GetUICore(), manager.DevmodeConverter(), printer.name(),
                                                    StatusSheetKind::kConfiguration, -1));
  const std::string job = JobOnThePort();
  // The title in the job shows that the driver rendered the sheet that was asked for; a return
  // value of true alone would not tell which one.
  EXPECT_NE(job.find("Configuration Status Sheet"), std::string::npos) << job.substr(0, 400);
}

}  // namespace
