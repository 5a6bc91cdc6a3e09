// The version dialog with its trace switch, and the buttons that start the maker's update and preview programs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
  EXPECT_THAT(run.commandLine, HasSubstr(L"/P \"VORLAQ VQ-C420\" /D \""));
  EXPECT_THAT(run.commandLine, HasSubstr(L"VQ4200CC.DAT\" /W \""));
  EXPECT_THAT(run.commandLine, HasSubstr(L"\" /U \"0\" /L \"0409\""));
  sheet.Cancel();
  sheet.Finish();
}

TEST(VersionDialog, ShowsTheVersionAndSwitchesTheTrace) {
  const host::Printer printer;
  const ScopeExit traceOff{[] { DDI::CIFAUDF::SetTraceMode(0); }};
  host::DeviceSheet sheet{printer};
  const host::Dialog about = sheet[IDC_VERSION].Open();
  EXPECT_EQ(about[IDC_ABOUT_VERSION].Text(), L"Version 1.0.0 (64-bit)");
  EXPECT_EQ(about[IDC_ABOUT_COPYRIGHT].Text(), L"Copyright © 2026 VORLAQ");
  EXPECT_TRUE(about[IDC_ABOUT_HELPER_VERSION].Usable());

  const std::pair<int, DWORD> levels[] = {{IDC_TRACE_LEVEL_1, 19}, {IDC_TRACE_LEVEL_2, 1}, {IDC_TRACE_LEVEL_3, 3}};
  about[IDC_TRACE_MODE].Check();
  for (const auto& [radio, mode] : levels) {
    about[radio].Click();
    about[IDC_TRACE_UPDATE].Click();
    EXPECT_EQ(DDI::CIFAUDF::GetTraceMode(), mode) << radio;
  }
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
  EXPECT_THAT(run.commandLine, StartsWith(L"\"C:\\"));
  EXPECT_THAT(run.commandLine, HasSubstr(L"vqpreview.exe\" \"VORLAQ VQ-C420,VORLAQ VQ-C420,"));
  sheet.Cancel();
  sheet.Finish();
  EXPECT_EQ(UIProc::JobPreviewCommandLine(L"C:\\a b\\p.exe", L"d\"1", L"p\"2", L"u"),
            L"\"C:\\a b\\p.exe\" \"d!1,p!2,u\"");
}

}  // namespace
