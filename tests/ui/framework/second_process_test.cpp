// A second program on the machine: a part of a test that works the printer's sheets from a process of its own.
#include "tests/support/second_process.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/handles.h"
#include "host/spooler/host.h"
#include "host/ui/sheets.h"
#include "tests/support/leaks.h"
#include "ui/framework/ids/control_ids.h"

namespace {

using testing::Contains;
using testing::Not;

using namespace std::chrono_literals;

// Quotes, backslashes before them and at the end, spaces and letters beyond the code page.
constexpr auto kAwkward = L"\"Büro\" \\\\server\\ \\\"two\\\\\" 日本 \\";

SECOND_PROCESS_PART(Succeeds) { return 0; }
SECOND_PROCESS_PART(GetsItsArgument) { return argument == kAwkward ? 0 : 1; }
SECOND_PROCESS_PART(EndsWithSeven) { return 7; }
SECOND_PROCESS_PART(MeetsAHostFailure) {
  host::Require(false, L"a window that never opens");
  return 0;
}
SECOND_PROCESS_PART(FailsACheck) {
  EXPECT_EQ(argument, L"something else");
  return 0;
}
SECOND_PROCESS_PART(Hangs) {
  Sleep(INFINITE);
  return 0;
}
// Takes three times the patience that the test gives it, and waits for something every half of a second.
SECOND_PROCESS_PART(GetsOnSlowly) {
  const ULONGLONG start = GetTickCount64();
  for (int wait = 1; wait <= 12; ++wait) {
    host::WaitUntil([&] { return GetTickCount64() - start >= wait * 500u; }, L"the next half of a second");
  }
  return 0;
}
// Waits for the test, longer than its patience, and ends with 0 once the test has set the event named by the argument.
SECOND_PROCESS_PART(WaitsForTheTest) {
  const UniqueKernelHandle go{OpenEventW(SYNCHRONIZE, FALSE, argument.c_str())};
  host::Require(go, L"the test's event is not there");
  return AwaitTheTest(go.get(), "say go") ? 0 : 1;
}

// Saves the favourite "Memo" with three copies in a sheet of the printer, and cancels the sheet: a favourite is stored
// when it is saved.
SECOND_PROCESS_PART(SavesAMemo) {
  const host::Printer printer = host::Printer::Installed(argument);
  host::DocumentSheet sheet{printer};
  EXPECT_THAT(sheet[IDC_FAVORITE_LIST].Items(), Not(Contains(L"Memo")));
  sheet[IDC_COPIES_EDIT].Enter(L"3");
  const host::Dialog dialog = sheet[IDC_FAVORITE_SAVE_DIALOG].Open();
  dialog[IDC_FAVORITE_NAME].Type(L"Memo");
  dialog[IDC_FAVORITE_SAVE].Click();
  dialog.Cancel();
  EXPECT_THAT(sheet[IDC_FAVORITE_LIST].Items(), Contains(L"Memo"));
  sheet.Cancel();
  return sheet.Finish() ? 1 : 0;
}

TEST(SecondProcess, WorksASheetOfThePrinterThatTheTestHasOpen) {
  const host::Printer printer;
  {
    host::DocumentSheet open{printer};
    EXPECT_EQ(RunInSecondProcess("SavesAMemo", printer.name()), 0);
    open.Cancel();
    EXPECT_FALSE(open.Finish());
  }
  host::DocumentSheet sheet{printer};
  sheet[IDC_FAVORITE_LIST].Select(L"Memo");
  EXPECT_EQ(sheet[IDC_COPIES_EDIT].Text(), L"3");
  sheet.Cancel();
}

TEST(SecondProcess, GivesThePartsResult) {
  const struct {
    const char* part;
    std::wstring argument;
    int code;
  } cases[] = {
      {"Succeeds", L"", 0},
      {"GetsItsArgument", kAwkward, 0},
      {"EndsWithSeven", L"", 7},
      {"MeetsAHostFailure", L"", kSecondProcessThrew},
      {"FailsACheck", L"this", kSecondProcessCheckFailed},
  };
  for (const auto& each : cases) EXPECT_EQ(RunInSecondProcess(each.part, each.argument), each.code) << each.part;
  EXPECT_THROW(RunInSecondProcess("NoSuchPart"), std::runtime_error);
}

TEST(SecondProcess, IsEndedOnlyWhenItStopsGettingOn) {
  const ULONGLONG start = GetTickCount64();
  EXPECT_EQ(RunInSecondProcess("Hangs", {}, 2s), kSecondProcessStopped);
  const ULONGLONG took = GetTickCount64() - start;
  EXPECT_GE(took, 2000u);
  EXPECT_LT(took, 20000u);

  EXPECT_EQ(RunInSecondProcess("GetsOnSlowly", {}, 2s), 0);

  const std::wstring name = L"Local\\vqui-second-process-go-" + std::to_wstring(GetCurrentProcessId());
  const UniqueKernelHandle go{CreateEventW(nullptr, TRUE, FALSE, name.c_str())};
  ASSERT_TRUE(go);
  const UniqueKernelHandle setter{CreateThread(
      nullptr, 0,
      [](void* event) -> DWORD {
        Sleep(6'000);
        return SetEvent(event);
      },
      go.get(), 0, nullptr)};
  ASSERT_TRUE(setter);
  EXPECT_EQ(RunInSecondProcess("WaitsForTheTest", name, 2s), 0);
  WaitForSingleObject(setter.get(), INFINITE);
}

TEST(SecondProcess, LeavesTheTestNothingToLeak) {
  EXPECT_TRUE(LeaksNothing(4, [] { EXPECT_EQ(RunInSecondProcess("Succeeds"), 0); }));
}

}  // namespace
