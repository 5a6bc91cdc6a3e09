// The setting information: its text on the favourites page and in its dialog, and the printed sheet.
#include "ui/pages/favorites/setting_info.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/ui/picture.h"
#include "host/ui/sheets.h"
#include "storage/facade.h"
#include "ui/framework/controls/pictures.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/pages/favorites/setting_sheet.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The page lists what differs from the standard settings, while the dialog lists every group that
// applies. The same sheet goes through several states, so each check depends on the edits before
// it.
TEST(SettingInfo, ListsTheSettingsAndOnThePageOnlyTheChangedOnes) {
  const host::Printer printer;
  host::DocumentSheet sheet{printer};
  sheet[IDC_DUPLEX].Check();
  EXPECT_THAT(sheet[IDC_FAVORITE_CHANGED_INFO].Text(), HasSubstr(L"Two-sided printing : On\r\n"));
  EXPECT_THAT(sheet[IDC_FAVORITE_CHANGED_INFO].Text(), Not(HasSubstr(L"Orientation")));
  EXPECT_THAT(sheet[IDC_FAVORITE_CHANGED_INFO].Text(), Not(HasSubstr(L"Copies")));
  // A number keeps its one item whatever its value.
  sheet[IDC_COPIES_EDIT].Enter(L"3");
  EXPECT_THAT(sheet[IDC_FAVORITE_CHANGED_INFO].Text(), HasSubstr(L"Copies : 3\r\n"));
  // Going back to 1 takes the line away again: a setting counts as changed by its value, not
  // because the user touched it.
  sheet[IDC_COPIES_EDIT].Enter(L"1");
  EXPECT_THAT(sheet[IDC_FAVORITE_CHANGED_INFO].Text(), Not(HasSubstr(L"Copies")));

  host::Dialog dialog = sheet[IDC_SETTING_INFO].Open();
  // One copy of the text serves all the checks below, which together fix the order of the groups,
  // the line breaks and the closing lines.
  const std::wstring all = dialog[IDC_SETTING_INFO_TEXT].Text();
  EXPECT_THAT(all, StartsWith(L"Basic\r\nPaper size : "));
  EXPECT_THAT(all, HasSubstr(L"Orientation : Portrait\r\n"));
  // A blank line closes each group that listed something.
  EXPECT_THAT(all, HasSubstr(L" : Off\r\n\r\nLayout\r\n"));
  EXPECT_THAT(all, HasSubstr(L"\r\n\r\nTwo-sided printing\r\nBinding edge : Left\r\n"));
  EXPECT_THAT(all, HasSubstr(L"Binding margin, first side : 0 mm\r\n"));
  EXPECT_THAT(all, HasSubstr(L"\r\nOptions\r\n  Memory : 256 MB\r\n"));
  // The fitted options are named by the on/off settings that their entries stand for.
  EXPECT_THAT(all, HasSubstr(L"\r\n  Optional trays : None\r\n"));
  EXPECT_THAT(all, HasSubstr(L"\r\n\r\nForm overlay\r\nPrint over a form : Off\r\n\r\n"));
  // The administrator's locks close the text, as a group without a title or a blank line after it.
  EXPECT_THAT(all, HasSubstr(L" : Off\r\n\r\nLock the copy protection : Off\r\n"));
  EXPECT_THAT(all, EndsWith(L" : Off\r\n"));
  // Three line breaks in a row would be two empty lines, and DrawSettingInfoSheet stops at those,
  // so a printed sheet would lose whatever follows.
  EXPECT_THAT(all, Not(HasSubstr(L"\r\n\r\n\r\n")));
  dialog.Ok();

  // Without two-sided printing its group has nothing to list, so not even its title.
  sheet[IDC_DUPLEX].Check(false);
  dialog = sheet[IDC_SETTING_INFO].Open();
  EXPECT_THAT(dialog[IDC_SETTING_INFO_TEXT].Text(), Not(HasSubstr(L"Binding edge")));
  EXPECT_THAT(dialog[IDC_SETTING_INFO_TEXT].Text(), Not(HasSubstr(L"\r\nTwo-sided printing\r\n")));
  dialog.Ok();
  sheet.Cancel();
  sheet.Finish();
}

// A model's text is data: whatever it holds beside the one number, nothing else is taken for an argument.
TEST(SettingInfo, PutsTheNumberIntoTheModelsTextAndNothingMore) {
  const host::Model model;
  // The replaced text keeps its %d and gains further conversions. Were the whole text handed to a
  // printf function, %n would write through an argument that nobody passed, %s and %ls would read
  // through one, and %999999d would pad to an enormous width.
  model.Replace(L"StringData", "Sections of %d sheets", "Sections of %d sheets, %n%s%ls%999999d");
  const host::Printer printer{model};
  host::DocumentSheet sheet{printer};
  sheet[IDC_DUPLEX].Check();
  const host::Dialog duplex = sheet[IDC_DUPLEX_SETTINGS].Open();
  duplex[IDC_BOOKLET].Check();
  duplex[IDC_BOOKLET_SPLIT_2].Click();
  // This 6 is the number that takes the place of %d in the text expected below.
  duplex[IDC_BOOK_PAPER_NUM_EDIT].Enter(L"6");
  duplex.Ok();

  const host::Dialog dialog = sheet[IDC_SETTING_INFO].Open();
  EXPECT_THAT(dialog[IDC_SETTING_INFO_TEXT].Text(), HasSubstr(L"\r\n  Sections of 6 sheets, %n%s%ls%999999d\r\n"));
  dialog.Ok();
  sheet.Accept();
}

// The administrator's lock greys the job's own switch, and the text still says what the job gets.
TEST(SettingInfo, ListsTheConfidentialJobThatALockForces) {
  const host::Printer printer;
  // Each call opens a sheet of its own and cancels it, so the text read after the lock was set
  // comes from a newly opened sheet and not from one that was open before.
  const auto listed = [&] {
    host::DocumentSheet sheet{printer};
    const host::Dialog dialog = sheet[IDC_SETTING_INFO].Open();
    const std::wstring all = dialog[IDC_SETTING_INFO_TEXT].Text();
    dialog.Ok();
    sheet.Cancel();
    sheet.Finish();
    return all;
  };
  EXPECT_THAT(listed(), HasSubstr(L"\r\nConfidential job : Off\r\n"));
  {
    host::DeviceSheet device{printer};
    // The page is looked up by its title, and its position among the titles serves as the page's
    // index. A title that is not found would give the count of the titles, one past the last page.
    const std::vector<std::wstring> titles = device.PageTitles();
    device.ShowPage(static_cast<int>(std::ranges::find(titles, L"Printer") - titles.begin()));
    const host::Dialog administration = device[IDC_PC_SETTINGS].Open();
    administration[IDC_NOT_ALLOW_PASSWORD].Check();
    administration.Ok();
    device.Accept();
  }
  const std::wstring locked = listed();
  EXPECT_THAT(locked, HasSubstr(L"\r\nConfidential job : Off\r\n"));
  EXPECT_THAT(locked, HasSubstr(L"\r\nLock confidential printing : On\r\n"));
}

TEST(SettingInfo, IsPrintedWithoutChangingTheSettings) {
  const host::ScratchFolder folder;
  // The printer's port is a file in the scratch folder, so the print needs no device. The folder
  // is declared first and therefore outlives the printer that writes there.
  const host::Printer printer{host::Model{}, {.port = folder / L"sheet.prn"}};
  host::DocumentSheet sheet{printer};
  sheet[IDC_DUPLEX].Check();
  const host::Dialog dialog = sheet[IDC_SETTING_INFO].Open();
  const std::wstring before = dialog[IDC_SETTING_INFO_TEXT].Text();
  dialog[IDC_SETTING_INFO_PRINT].Click();
  EXPECT_EQ(dialog[IDC_SETTING_INFO_TEXT].Text(), before);
  dialog.Ok();
  EXPECT_TRUE(sheet[IDC_DUPLEX].Checked());
  // The job that leaves the sheet must still be two-sided, so printing the information changed
  // neither the text, nor the page, nor the result.
  EXPECT_NE(sheet.Accept()->dmDuplex, DMDUP_SIMPLEX);
}

// Holds keys down for the windows' thread, as GetKeyState sees them.
void HoldKeys(host::User& user, std::initializer_list<int> keys, bool down) {
  // GetKeyboardState and SetKeyboardState work on the key state of the calling thread, so both
  // must run on the thread of the windows; called from the test's thread they would not reach the
  // dialog code.
  user.Do([&] {
    BYTE state[256];
    GetKeyboardState(state);
    // The high bit, 0x80, marks a key as down. The state was read first, so the keys that are not
    // named keep theirs.
    for (const int key : keys) state[key] = down ? 0x80 : 0;
    SetKeyboardState(state);
  });
}

// Each pair joins a stored trace mode with the radio button that must show it: 19 goes with level
// 1 and 3 with level 3. Two different values prove that the dialog reads the stored mode and does
// not show a fixed one.
TEST(SettingInfo, WithControlAndOneOpensTheStoredTraceSettings) {
  const host::Printer printer;
  for (const auto& [stored, level] : {std::pair{19, IDC_TRACE_LEVEL_1}, std::pair{3, IDC_TRACE_LEVEL_3}}) {
    ASSERT_TRUE(DDI::CIFAUDF::SetTraceMode(stored));
    host::DocumentSheet sheet{printer};
    const host::Control button = sheet[IDC_SETTING_INFO];
    HoldKeys(sheet.user(), {VK_CONTROL, '1'}, true);
    const host::Dialog dialog = button.Open();
    // The keys are held just while the button opens the dialog, and released before anything else
    // is done in the windows.
    HoldKeys(sheet.user(), {VK_CONTROL, '1'}, false);
    EXPECT_TRUE(dialog[IDC_TRACE_MODE].Checked());
    EXPECT_TRUE(dialog[level].Checked());
    dialog.Cancel();
    sheet.Cancel();
    sheet.Finish();
  }
}

// Empty lines are dropped in the middle and at the end, but an empty text still gives one empty
// line, so a caller gets a line even for a setting without a value.
TEST(SettingInfo, SplitsValuesIntoLinesWithoutEmptyOnes) {
  EXPECT_THAT(UIProc::SplitSettingInfoLines(L"A\r\n\r\nB"), ElementsAre(L"A", L"B"));
  EXPECT_THAT(UIProc::SplitSettingInfoLines(L"A\r\n"), ElementsAre(L"A"));
  EXPECT_THAT(UIProc::SplitSettingInfoLines(L""), ElementsAre(L""));
}

// The rows of dark pixels in a strip of the picture, as [first, last] pairs.
std::vector<std::pair<int, int>> InkRows(const host::Picture& picture, int left, int right) {
  // Dark rows 10, 11, 12 and 20, for example, give [10, 12] and [20, 20]. With text on white, each
  // band is then one printed line.
  std::vector<std::pair<int, int>> bands;
  for (int y = 0; y < picture.height(); ++y) {
    bool ink = false;
    // The first dark pixel settles the row. The red channel is enough for black on white, and the
    // column at right is not looked at.
    for (int x = left; x < right && !ink; ++x) ink = GetRValue(picture.At(x, y)) < 0x80;
    if (!ink) continue;
    if (!bands.empty() && bands.back().second == y - 1) {
      bands.back().second = y;
    } else {
      bands.emplace_back(y, y);
    }
  }
  return bands;
}

// Gives the rightmost dark column, or -1 if there is none. The rows top and bottom both count, as
// in the pairs of InkRows, while the column at right does not.
int InkRight(const host::Picture& picture, int left, int right, int top, int bottom) {
  int found = -1;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (GetRValue(picture.At(x, y)) < 0x80) found = std::max(found, x);
    }
  }
  return found;
}

TEST(SettingInfoSheet, IsDrawnInColumnsThatNeverSplitAGroup) {
  const UniqueDC screen{CreateCompatibleDC(nullptr)};
  const int width = 4000;
  // The height comes from the screen, so the number of columns differs between machines, and the
  // test asks for at least two rather than an exact number.
  const int height = GetDeviceCaps(screen.get(), VERTRES);
  const UIProc::BitmapDC page{screen.get(), SIZE{width, height}};
  // Pixels that nothing draws on must read as light, or InkRows would take the background for ink.
  PatBlt(page.get(), 0, 0, width, height, WHITENESS);

  // Each group begins with a long line; more groups than one column holds.
  std::wstring text;
  // The first line of a group is wide and its other two are narrow, so the width of a band tells
  // whether a group begins or ends there.
  for (int group = 0; group < 12; ++group) text += L"A long first line of a group\r\nab\r\ncd\r\n\r\n";
  // The last group already ends with an empty line; the line break in front makes a second one,
  // which ends the printed text.
  text += L"\r\nNever printed, after two empty lines\r\n";
  // With a unit of 1, the checks below can give the layout's measures directly in pixels.
  const UIProc::SettingInfoSheet sheet{
      .title = L"Settings of the VQ-C420", .faceName = L"Arial", .fonts = UIProc::SettingInfoFonts(false), .unit = 1};
  UIProc::DrawSettingInfoSheet(page.get(), sheet, text);
  const host::Picture picture{page.get(), RECT{0, 0, width, height}};

  const auto title = InkRows(picture, 0, width);
  ASSERT_FALSE(title.empty());
  EXPECT_GE(title.front().first, 200);
  EXPECT_LT(title.front().second, 200 + 64);

  size_t lines = 0;
  int columns = 0;
  // The columns start at 100, 880, 1660, 2440 and 3220, and the last of them ends exactly at the
  // width of 4000.
  for (int left = 100; left < width; left += 780) {
    std::vector<std::pair<int, int>> bands = InkRows(picture, left, left + 780);
    // The title crosses the columns, so the bands that start above row 425 are taken out before
    // lines are counted.
    std::erase_if(bands, [](const auto& band) { return band.first < 425; });
    if (bands.empty()) break;
    ++columns;
    lines += bands.size();
    EXPECT_GT(InkRight(picture, left, left + 780, bands.front().first, bands.front().second), left + 200)
        << "a column begins with the first line of a group";
    EXPECT_LT(InkRight(picture, left, left + 780, bands.back().first, bands.back().second), left + 100)
        << "and ends with the last";
    EXPECT_LE(bands.back().second, height);
  }
  // With a single column no group could be split, and the checks in the loop would prove nothing.
  EXPECT_GE(columns, 2);
  // Twelve groups of three lines make 36 bands. A lost line would give fewer, and the line after
  // the two empty ones would make it 37.
  EXPECT_EQ(lines, 12u * 3) << "nothing after two empty lines";
}

}  // namespace
