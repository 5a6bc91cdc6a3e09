// The host must really click and answer, or the dialog tests would show nothing.

#include <gtest/gtest.h>

#include "host/ui/user.h"

namespace {

TEST(User, ReadsAndAnswersAMessageBox) {
  int answer = 0;
  host::User user{[&] { answer = MessageBoxW(nullptr, L"Go on?", L"Question", MB_YESNO); }};
  const host::Dialog box = user.Top();
  EXPECT_EQ(box.Message(), L"Go on?");
  EXPECT_GT(box.Capture().Count(GetSysColor(COLOR_BTNFACE)), 1000);
  EXPECT_THROW(box.Ok(), std::runtime_error);
  box.Answer(IDYES);
  user.Finish();
  EXPECT_EQ(answer, IDYES);
}

TEST(User, ClosesWhatATestLeavesOpen) {
  int answer = 0;
  host::User{[&] { answer = MessageBoxW(nullptr, L"Go on?", L"Question", MB_YESNO); }}.Top();
  EXPECT_EQ(answer, IDNO);
}

}  // namespace
