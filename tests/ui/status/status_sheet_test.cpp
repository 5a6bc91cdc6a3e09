// The status sheet button sends the printer a short job, which a port that is a file catches whole. The reports go
// through the driver.

#include <string>

#include <gtest/gtest.h>

#include "base/files.h"
#include "host/spooler/printer.h"
#include "host/ui/sheets.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/pages/status/status_sheets.h"

namespace {

constexpr const wchar_t* kPort = L"C:\\status-sheet.prn";

std::string JobOnThePort() {
  const auto bytes = ReadWholeFile(kPort);
  DeleteFileW(kPort);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string{"no job"};
}

// The prefix's spooler knows no print processor, so without one it ends no raw job.
void RegisterPrintProcessor() {
  wchar_t environment[] = L"Windows x64", file[] = L"winprint.dll", name[] = L"WinPrint";
  AddPrintProcessorW(nullptr, environment, file, name);
}

std::string PrintStatusSheet(const host::Printer& printer) {
  RegisterPrintProcessor();
  DeleteFileW(kPort);
  host::DeviceSheet sheet{printer};
  sheet[IDC_PRINT_STATUS_SHEET].Click();
  sheet.Cancel();
  sheet.Finish();
  return JobOnThePort();
}

TEST(StatusSheet, IsARawJobInTheModelsForm) {
  const std::string firstForm =
      "\x1B\x01@VJL \n"
      "@VJL PRINT STATUSSHEET\n"
      "@VJL JI PAGES=\"1\"\n"
      "\x1B\x01@VJL \n"
      "@VJL EJ\n"
      "\x1B\x01@VJL \n";
  ASSERT_EQ(firstForm.size(), 73u);
  EXPECT_EQ(PrintStatusSheet(host::Printer{host::Model{}, {.port = kPort}}), firstForm);

  const host::Model secondForm;
  secondForm.Replace(L"CFGX", R"(<S aa="11"/>)", R"(<S aa="10"/>)");
  const std::string job = PrintStatusSheet(host::Printer{secondForm, {.port = kPort}});
  EXPECT_EQ(job, "\x1B\x01@VJL PRINT STATUSSHEET\n\x1B\x01@VJL \n");
  EXPECT_EQ(job.size(), 33u);
}

TEST(StatusSheet, CannotBeAskedOfAModelWithout) {
  const host::Model model;
  model.Replace(L"CFGX", R"(<S aa="11"/>)", R"(<S aa="3"/>)");
  const host::Printer printer{model, {.port = kPort}};
  host::DeviceSheet sheet{printer};
  EXPECT_FALSE(sheet[IDC_PRINT_STATUS_SHEET].Enabled());
  sheet.Cancel();
  sheet.Finish();
}

// A report that cannot be printed says so.
TEST(StatusSheet, AReportThatCannotBePrintedFails) {
  const host::Printer printer;
  UIProc::CUIProcMgr manager{printer.handle(), UIProc::kMayChange, UIProc::SheetKind::kDevice};
  ASSERT_TRUE(manager.Init(nullptr, UIProc::kNoImageLists));
  UICore::CUICore* core = manager.XmlCore();
  ASSERT_TRUE(core);
  CConvPageDev& converter = manager.DevmodeConverter();
  using UIProc::PrintStatusSheetThroughDriver;
  EXPECT_FALSE(PrintStatusSheetThroughDriver(nullptr, converter, printer.name(), StatusSheetKind::kSupplies, 0));
  EXPECT_FALSE(PrintStatusSheetThroughDriver(core, converter, printer.name(), StatusSheetKind::kNone, 0));
  EXPECT_FALSE(PrintStatusSheetThroughDriver(core, converter, L"No such printer", StatusSheetKind::kSupplies, 0));
}

}  // namespace
