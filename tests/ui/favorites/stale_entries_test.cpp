// Favourites that a sheet still lists after another sheet deleted them and gave their numbers to new ones.
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/ui/sheets.h"
#include "ui/framework/ids/control_ids.h"

namespace {

using testing::ElementsAre;

constexpr auto kChanged = L"Changed settings";

// The favourites of the user's own, in the order of the list.
std::vector<std::wstring> UserFavorites(host::DocumentSheet& sheet) {
  std::vector<std::wstring> items = sheet[IDC_FAVORITE_LIST].Items();
  std::erase_if(items, [](const std::wstring& item) {
    return item == L"Standard" || item == kChanged || item == L"Two-sided" || item == L"Save paper" ||
           item == L"Booklet" || item == L"Draft" || item == L"Photo";
  });
  return items;
}

// Saves the copies as a favourite, and closes the save dialog.
void SaveCopies(host::DocumentSheet& sheet, const std::wstring& name, const wchar_t* copies) {
  sheet[IDC_COPIES_EDIT].Enter(copies);
  const host::Dialog dialog = sheet[IDC_FAVORITE_SAVE_DIALOG].Open();
  dialog[IDC_FAVORITE_NAME].Type(name);
  dialog[IDC_FAVORITE_SAVE].Click();
  dialog.Cancel();
}

// Applies the favourite, and gives the copies that it set.
std::wstring CopiesOf(host::DocumentSheet& sheet, const std::wstring& name) {
  sheet[IDC_FAVORITE_LIST].Select(name);
  return sheet[IDC_COPIES_EDIT].Text();
}

class StaleFavorites : public testing::Test {
 protected:
  host::Printer printer_;
};

// One sheet shows "Old" while the other deletes it and saves "Memo", which takes its number. What the first sheet then
// does with "Old" reaches no other favourite; its settings stay as they were, and its list shows the stored one with
// the changed settings current, as no favourite's.
TEST_F(StaleFavorites, AreGoneForTheSheetThatStillListsThem) {
  struct Case {
    const char* what;
    // Before the other sheet changes the list: what the first sheet's settings become.
    std::function<void(host::DocumentSheet&)> before;
    const wchar_t* copies;
    // What the user then does with "Old", which the first sheet still lists.
    std::function<void(host::DocumentSheet&)> act;
  };
  const Case cases[] = {
      {"moved after it was applied", [](host::DocumentSheet& sheet) { sheet[IDC_FAVORITE_LIST].Select(L"Old"); }, L"5",
       [](host::DocumentSheet& sheet) { sheet[IDC_FAVORITE_DOWN].Click(); }},
      {"applied", [](host::DocumentSheet& sheet) { sheet[IDC_COPIES_EDIT].Enter(L"2"); }, L"2",
       [](host::DocumentSheet& sheet) { sheet[IDC_FAVORITE_LIST].Select(L"Old"); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    {
      host::DocumentSheet sheet{printer_};
      SaveCopies(sheet, L"Report", L"7");
      SaveCopies(sheet, L"Old", L"5");
      ASSERT_THAT(UserFavorites(sheet), ElementsAre(L"Old", L"Report"));
      sheet.Accept();
    }
    {
      host::DocumentSheet first{printer_};
      host::DocumentSheet second{printer_};
      test.before(first);
      ASSERT_EQ(first[IDC_COPIES_EDIT].Text(), test.copies);
      second[IDC_FAVORITE_LIST].Select(L"Old");
      second[IDC_FAVORITE_DELETE].Click();
      second.user().AnswerMessage(second, IDYES);
      SaveCopies(second, L"Memo", L"3");
      ASSERT_THAT(UserFavorites(second), ElementsAre(L"Memo", L"Report"));
      ASSERT_THAT(UserFavorites(first), ElementsAre(L"Old", L"Report")) << "the first sheet has not read them again";

      test.act(first);
      EXPECT_EQ(first.user().OpenDialogs(), 1u) << "nothing to tell";
      EXPECT_THAT(UserFavorites(first), ElementsAre(L"Memo", L"Report"));
      EXPECT_EQ(first[IDC_FAVORITE_LIST].SelectedText(), kChanged);
      EXPECT_EQ(first[IDC_COPIES_EDIT].Text(), test.copies);
      EXPECT_EQ(first.Accept()->dmCopies, _wtoi(test.copies));
      second.Accept();
    }
    host::DocumentSheet reopened{printer_};
    EXPECT_THAT(UserFavorites(reopened), ElementsAre(L"Memo", L"Report"));
    EXPECT_EQ(CopiesOf(reopened, L"Memo"), L"3");
    EXPECT_EQ(CopiesOf(reopened, L"Report"), L"7");
    // The next case starts from none.
    for (const wchar_t* name : {L"Memo", L"Report"}) {
      reopened[IDC_FAVORITE_LIST].Select(name);
      reopened[IDC_FAVORITE_DELETE].Click();
      reopened.user().AnswerMessage(reopened, IDYES);
    }
    EXPECT_THAT(UserFavorites(reopened), ElementsAre());
    reopened.Accept();
  }
}

}  // namespace
