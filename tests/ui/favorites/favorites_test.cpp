// Favourites through the sample printer's own page and save dialog, by real clicks through the DLL.
#include <dlgs.h>
#include <shlobj.h>

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/handles.h"
#include "host/ui/sheets.h"
#include "printer/driver_devmode.h"
#include "storage/key_map.h"
#include "storage/store_key.h"
#include "tests/support/mutator.h"
#include "tests/support/second_process.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/pages/favorites/export_files.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The built-in entry that the tests fall back on: UserFavorites filters it out, the save dialog
// refuses it as a name, and the list selects it once the chosen favourite is deleted.
constexpr auto kStandard = L"Standard";
// Compared with the whole message text, so a change of wording in the driver has to be made here
// too. The tests expect it for a failed save, move, delete and import alike.
constexpr auto kNotSaved = L"The favourites could not be saved. They are as they were.";

// Another program holds the settings store open and lets nobody write it, while it lives.
UniqueKernelHandle HoldStore() {
  // The file behind the settings store. Holding this one file blocks writes to the list of
  // favourites and to their settings together.
  const std::wstring store = *GetSpecialFolder(CSIDL_COMMON_APPDATA) + L"\\VORLAQ\\PRINTER\\VQAUDL01.AUD";
  // Sharing for reading alone is what makes the lock: a later open for writing fails with a
  // sharing violation, while a sheet can still read its list. The call itself fails when the file
  // does not exist or when somebody has it open for writing at that moment.
  UniqueKernelHandle holder{
      CreateFileW(store.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)};
  // An EXPECT, because ASSERT_NE returns without a value and cannot stand in a function that
  // returns a handle.
  EXPECT_NE(holder.get(), INVALID_HANDLE_VALUE);
  // The lock lives as long as the caller's variable. The tests therefore keep it in an inner block
  // and check after that block what is left once the store can be written again.
  return holder;
}

// Drives the favourites page through the controls of a real sheet. GoogleTest builds a new fixture
// for each test, so each gets its own host::Printer. The helpers are static and public because the
// part that runs in the second process and the parameter tables call them without a fixture
// object.
class Favorites : public testing::Test {
 public:
  // Saves the sheet's settings as they are now, and closes the save dialog.
  static void Save(host::DocumentSheet& sheet, const std::wstring& name, const std::wstring& comment = {}) {
    // The Save button leaves the dialog open, so Cancel is needed to close it and takes nothing
    // back. The name must be free and there must be room: otherwise the driver opens a message
    // that this helper does not answer.
    const host::Dialog dialog = OpenSaveDialog(sheet);
    dialog[IDC_FAVORITE_NAME].Type(name);
    if (!comment.empty()) dialog[IDC_FAVORITE_COMMENT].Type(comment);
    dialog[IDC_FAVORITE_SAVE].Click();
    dialog.Cancel();
  }

  // Opens the save dialog, and first makes a change if the sheet has none to save. On a freshly
  // opened sheet that puts 2 into the copies, so a favourite saved from there carries 2 copies. A
  // test that cares about the copies enters them beforehand, as SaveCopies does.
  static host::Dialog OpenSaveDialog(host::DocumentSheet& sheet) {
    // The button waits for something to save.
    if (!sheet[IDC_FAVORITE_SAVE_DIALOG].Enabled()) sheet[IDC_COPIES_EDIT].Enter(L"2");
    return sheet[IDC_FAVORITE_SAVE_DIALOG].Open();
  }

  // Takes the list as shown and drops the built-in names and the entry for changed settings. The
  // order stays, so callers can check positions: a newly saved favourite comes first. The filter
  // goes by name alone, so a test must not call its own favourite Draft or Photo, or it disappears
  // from the result.
  static std::vector<std::wstring> UserFavorites(host::DocumentSheet& sheet) {
    std::vector<std::wstring> items = sheet[IDC_FAVORITE_LIST].Items();
    std::erase_if(items, [](const std::wstring& item) {
      return item == kStandard || item == L"Changed settings" || item == L"Two-sided" || item == L"Save paper" ||
             item == L"Booklet" || item == L"Draft" || item == L"Photo";
    });
    return items;
  }

 protected:
  host::Printer printer_;
};

// Three sheets in a row: the first saves two-sided with the default single copy, the second saves
// one-sided with 3 copies, and the third applies both in turn. The values have to come from the
// store, since the sheet that saved them is closed by then.
TEST_F(Favorites, AreSavedAndRestoreTheirSettingsAfterReopening) {
  // Umlauts, a dash, a fraction and Japanese characters: no single-byte code page holds them
  // together, so the name survives only if it stays Unicode through the edit box, the store and
  // the list.
  const std::wstring foreign = L"Prüfdruck – Größe ½ 日本";
  {
    host::DocumentSheet sheet{printer_};
    sheet[IDC_DUPLEX].Check();
    Save(sheet, L"Both sides", L"For the minutes");
    sheet.Accept();
  }
  {
    host::DocumentSheet sheet{printer_};
    EXPECT_THAT(sheet[IDC_FAVORITE_LIST].Items(), Contains(L"Both sides"));
    sheet[IDC_DUPLEX].Check(false);
    sheet[IDC_COPIES_EDIT].Enter(L"3");
    Save(sheet, foreign);
    sheet.Accept();
  }
  host::DocumentSheet sheet{printer_};
  // The basic page was visited first, and its controls must not put their old values back.
  sheet[IDC_COPIES_EDIT].Enter(L"5");
  // The newer name stands first. Both were saved by sheets that are closed now, so this is also
  // the order in which they were stored.
  const host::Control list = sheet[IDC_FAVORITE_LIST];
  EXPECT_THAT(UserFavorites(sheet), ElementsAre(foreign, L"Both sides"));

  // Applying it has to replace the 5 copies typed above. It was saved with the copies untouched,
  // so the box goes back to 1, and with nothing changed any more the entry for changed settings
  // leaves the list.
  list.Select(L"Both sides");
  EXPECT_EQ(sheet[IDC_FAVORITE_EXPLANATION].Text(), L"For the minutes");
  EXPECT_THAT(list.Items(), Not(Contains(L"Changed settings")));
  EXPECT_TRUE(sheet[IDC_DUPLEX].Checked());
  EXPECT_EQ(sheet[IDC_COPIES_EDIT].Text(), L"1");

  sheet[IDC_FAVORITE_LIST].Select(foreign);
  EXPECT_EQ(sheet[IDC_FAVORITE_LIST].SelectedText(), foreign);
  EXPECT_FALSE(sheet[IDC_DUPLEX].Checked());
  EXPECT_EQ(sheet[IDC_COPIES_EDIT].Text(), L"3");
  // What the sheet hands back must agree with what its controls showed: the second favourite's 3
  // copies and one-sided printing, with nothing left from the first one that was applied before
  // it.
  const host::Devmode accepted = sheet.Accept();
  EXPECT_EQ(accepted->dmCopies, 3);
  EXPECT_EQ(accepted->dmDuplex, DMDUP_SIMPLEX);
}

// Follows the buttons and the list through three states: nothing changed, one setting changed, and
// a built-in favourite applied. On an untouched sheet there is nothing to save, and the entry
// selected then can be neither deleted nor exported.
TEST_F(Favorites, AChangeIsListedAsChangedSettingsUntilAFavouriteIsApplied) {
  host::DocumentSheet sheet{printer_};
  EXPECT_FALSE(sheet[IDC_FAVORITE_SAVE_DIALOG].Enabled());
  EXPECT_FALSE(sheet[IDC_FAVORITE_DELETE].Enabled());
  EXPECT_FALSE(sheet[IDC_FAVORITE_EXPORT].Enabled());

  sheet[IDC_DUPLEX].Check();
  const host::Control list = sheet[IDC_FAVORITE_LIST];
  // The entry for changed settings is put in at index 1 and selected at once, without a click in
  // the list.
  EXPECT_EQ(list.Selection(), 1);
  EXPECT_EQ(list.SelectedText(), L"Changed settings");
  EXPECT_TRUE(sheet[IDC_FAVORITE_SAVE_DIALOG].Enabled());
  // The line break is part of the expected text, so the match covers the value up to the end of
  // its line and not just its beginning.
  EXPECT_THAT(sheet[IDC_FAVORITE_CHANGED_INFO].Text(), HasSubstr(L"Two-sided printing : On\r\n"));

  // Draft says nothing of two-sided printing here, yet the box must be cleared: the earlier change
  // does not carry over into an applied favourite. Its own effect shows in the accepted settings
  // as monochrome.
  list.Select(L"Draft");
  EXPECT_FALSE(sheet[IDC_DUPLEX].Checked()) << "a favourite starts from the defaults";
  EXPECT_THAT(sheet[IDC_FAVORITE_LIST].Items(), Not(Contains(L"Changed settings")));
  EXPECT_EQ(sheet.Accept()->dmColor, DMCOLOR_MONOCHROME);
}

TEST_F(Favorites, RememberWhetherTheirPageComesFirst) {
  // Each pass checks what the one before it stored. The first finds the box clear and ticks it;
  // the second opens a new sheet, finds it ticked and clears it. Both directions are covered, and
  // Accept is what carries the choice from one sheet to the next.
  for (const bool first : {true, false}) {
    host::DocumentSheet sheet{printer_};
    EXPECT_EQ(sheet[IDC_FAVORITE_SHOW_FIRST].Checked(), !first);
    sheet[IDC_FAVORITE_SHOW_FIRST].Check(first);
    sheet.Accept();
  }
}

// Fills the list to its limit with Set 1 to Set 10, then tries an eleventh name, a built-in name
// and a name in use from one and the same dialog. A refusal must leave that dialog open, or the
// next attempt would have nothing to type into.
TEST_F(Favorites, AreTenAtMostAndOneOfThemCanStillBeReplaced) {
  host::DocumentSheet sheet{printer_};
  for (int n = 1; n <= 10; ++n) Save(sheet, L"Set " + std::to_wstring(n));
  EXPECT_EQ(UserFavorites(sheet).size(), 10u);

  host::Dialog dialog = OpenSaveDialog(sheet);
  dialog[IDC_FAVORITE_NAME].Type(L"Set 11");
  dialog[IDC_FAVORITE_SAVE].Click();
  EXPECT_EQ(sheet.user().AnswerMessage(dialog, IDOK), L"There is no room for another favourite. Delete one first.");
  EXPECT_TRUE(dialog.Exists());

  // A built-in favourite's name is refused, and a name of the user's own asks first.
  dialog[IDC_FAVORITE_NAME].Type(kStandard);
  dialog[IDC_FAVORITE_SAVE].Click();
  EXPECT_EQ(sheet.user().AnswerMessage(dialog, IDOK), L"Enter a name that no favourite of the printer has.");
  // Replacing needs no further place, so it has to work with ten stored. No leaves the dialog and
  // its texts as they are, which is why the second click asks again without any typing. After Yes
  // the count is still 10, and the new comment shows that the entry was really overwritten.
  dialog[IDC_FAVORITE_NAME].Type(L"Set 4");
  dialog[IDC_FAVORITE_COMMENT].Type(L"Replaced");
  dialog[IDC_FAVORITE_SAVE].Click();
  EXPECT_THAT(sheet.user().AnswerMessage(dialog, IDNO), HasSubstr(L"exists already"));
  dialog[IDC_FAVORITE_SAVE].Click();
  sheet.user().AnswerMessage(dialog, IDYES);
  EXPECT_EQ(dialog[IDC_FAVORITE_USER_LIST].Items().size(), 10u);
  dialog.Cancel();

  sheet[IDC_FAVORITE_LIST].Select(L"Set 4");
  EXPECT_EQ(sheet[IDC_FAVORITE_EXPLANATION].Text(), L"Replaced");
}

// Starts from C, B, A, as the newest comes first. The indexes below count the whole list with its
// built-in entries, so A moves from the last of the three to index 1, one down to index 2, to the
// very end, and one up to the place before the last.
TEST_F(Favorites, AreDeletedAndOrdered) {
  host::DocumentSheet sheet{printer_};
  for (const auto* name : {L"A", L"B", L"C"}) Save(sheet, name);
  EXPECT_THAT(UserFavorites(sheet), ElementsAre(L"C", L"B", L"A"));

  const host::Control list = sheet[IDC_FAVORITE_LIST];
  list.Select(L"A");
  sheet[IDC_FAVORITE_TOP].Click();
  EXPECT_EQ(list.Items().at(1), L"A") << "nothing moves in front of the first";
  sheet[IDC_FAVORITE_DOWN].Click();
  EXPECT_EQ(list.Items().at(2), L"A");
  sheet[IDC_FAVORITE_BOTTOM].Click();
  EXPECT_EQ(list.Items().back(), L"A");
  sheet[IDC_FAVORITE_UP].Click();
  EXPECT_EQ(list.Items().at(list.Items().size() - 2), L"A");

  list.Select(L"B");
  sheet[IDC_FAVORITE_DELETE].Click();
  // After No the favourite must still be there and selected, since the second click on Delete
  // relies on it. After Yes the selection falls back to the standard entry.
  sheet.user().AnswerMessage(sheet, IDNO);
  sheet[IDC_FAVORITE_DELETE].Click();
  sheet.user().AnswerMessage(sheet, IDYES);
  EXPECT_EQ(list.SelectedText(), kStandard);
  // Taken before the sheet closes and compared with a new sheet, so the moves and the deletion are
  // shown to be stored and not merely displayed.
  const std::vector<std::wstring> order = list.Items();
  sheet.Accept();

  host::DocumentSheet reopened{printer_};
  EXPECT_EQ(reopened[IDC_FAVORITE_LIST].Items(), order);
  EXPECT_THAT(order, Not(Contains(L"B")));
}

// Kept is stored with two-sided printing and 1 copy. While the store is held, one attempt would
// replace it with 4 copies and another would add New. Both have to fail with a message, and the
// stored favourite has to come out unchanged.
TEST_F(Favorites, AreNotLostWhileTheStoreCannotBeWritten) {
  {
    host::DocumentSheet sheet{printer_};
    sheet[IDC_DUPLEX].Check();
    Save(sheet, L"Kept");
    sheet.Accept();
  }
  host::DocumentSheet sheet{printer_};
  {
    // Declared before the dialog in the same block, so the dialog object goes first and the store
    // is released last.
    const UniqueKernelHandle holder = HoldStore();
    sheet[IDC_COPIES_EDIT].Enter(L"4");
    const host::Dialog dialog = OpenSaveDialog(sheet);
    dialog[IDC_FAVORITE_NAME].Type(L"Kept");
    dialog[IDC_FAVORITE_SAVE].Click();
    // Two messages follow one click here: the question about the name in use, then the report that
    // saving failed. The name New, which nobody has, leads straight to the report.
    sheet.user().AnswerMessage(dialog, IDYES);
    EXPECT_EQ(sheet.user().AnswerMessage(dialog, IDOK), kNotSaved);
    dialog[IDC_FAVORITE_NAME].Type(L"New");
    dialog[IDC_FAVORITE_SAVE].Click();
    EXPECT_EQ(sheet.user().AnswerMessage(dialog, IDOK), kNotSaved);
    EXPECT_EQ(dialog[IDC_FAVORITE_NAME].Text(), L"New") << "what was typed stays for another try";
    dialog.Cancel();
    EXPECT_THAT(UserFavorites(sheet), ElementsAre(L"Kept"));
  }
  // Selected after the store is free again. Had the failed replacement left anything behind, the 4
  // copies would show here in place of the 1 that was saved.
  sheet[IDC_FAVORITE_LIST].Select(L"Kept");
  EXPECT_TRUE(sheet[IDC_DUPLEX].Checked());
  EXPECT_EQ(sheet[IDC_COPIES_EDIT].Text(), L"1");
  sheet.Accept();
}

// First was saved before Second and so stands below it, which makes the move to the top a real
// change that has to be written. Both the move and the deletion must leave the list, the selection
// and the applied settings as they were before the click.
TEST_F(Favorites, AreNeitherMovedNorDeletedWhileTheirListCannotBeSaved) {
  {
    host::DocumentSheet sheet{printer_};
    sheet[IDC_DUPLEX].Check();
    Save(sheet, L"First");
    Save(sheet, L"Second");
    sheet.Accept();
  }
  host::DocumentSheet sheet{printer_};
  const host::Control list = sheet[IDC_FAVORITE_LIST];
  const std::vector<std::wstring> order = list.Items();
  list.Select(L"First");
  {
    const UniqueKernelHandle holder = HoldStore();
    sheet[IDC_FAVORITE_TOP].Click();
    EXPECT_EQ(sheet.user().AnswerMessage(sheet, IDOK), kNotSaved);
    EXPECT_EQ(list.Items(), order);
    sheet[IDC_FAVORITE_DELETE].Click();
    sheet.user().AnswerMessage(sheet, IDYES);
    EXPECT_EQ(sheet.user().AnswerMessage(sheet, IDOK), kNotSaved);
    EXPECT_EQ(list.Items(), order);
    EXPECT_EQ(list.SelectedText(), L"First");
    EXPECT_TRUE(sheet[IDC_DUPLEX].Checked()) << "the settings stay those of the favourite";
  }
  sheet.Accept();

  // The sheet could show the right list and still have lost something in the store. A new sheet
  // reads the entry and its settings again.
  host::DocumentSheet reopened{printer_};
  EXPECT_EQ(reopened[IDC_FAVORITE_LIST].Items(), order);
  reopened[IDC_FAVORITE_LIST].Select(L"First");
  EXPECT_TRUE(reopened[IDC_DUPLEX].Checked()) << "the settings were kept with the entry";
  reopened.Accept();
}

// Settings are stored as the bytes of one DriverDevmode, and a favourite is applied only when the
// size fits exactly. One byte less and one byte more are tried; either way selecting the entry
// must leave the sheet with one-sided printing.
TEST_F(Favorites, WhoseStoredSettingsHaveAnotherSizeRestoreNothing) {
  {
    host::DocumentSheet sheet{printer_};
    sheet[IDC_DUPLEX].Check();
    Save(sheet, L"Resized");
    sheet.Accept();
  }
  // The first favourite of the user's own is stored under its number, 1000.
  const std::wstring path = PresetDataKeyPath(printer_.driverName(), printer_.name());
  const Bytes stored = StoreKey::Open(path).GetBytes(L"1000", 1 << 16).value_or(Bytes{});
  ASSERT_EQ(stored.size(), sizeof(DriverDevmode));
  // Both sizes are made from the good bytes read before the loop, not from the previous result, so
  // they differ from the right size by one each. The sheet is opened after the value is written
  // and closes at the end of the pass.
  for (const size_t size : {stored.size() - 1, stored.size() + 1}) {
    Bytes resized = stored;
    resized.resize(size);
    StoreKey key = StoreKey::Create(path);
    ASSERT_TRUE(key.SetBytes(L"1000", resized) && key.Close());

    host::DocumentSheet sheet{printer_};
    sheet[IDC_FAVORITE_LIST].Select(L"Resized");
    EXPECT_FALSE(sheet[IDC_DUPLEX].Checked()) << size;
    EXPECT_EQ(sheet.Accept()->dmDuplex, DMDUP_SIMPLEX) << size;
  }
}

// The stored list with the settings store's own means: another sheet or program may have changed it.
class StoredFavorites : public Favorites {
 public:
  // Saves the copies as a favourite.
  static void SaveCopies(host::DocumentSheet& sheet, const std::wstring& name, const wchar_t* copies) {
    // Entering the copies first gives the sheet something to save, so that OpenSaveDialog finds
    // its button enabled and does not put its own 2 in their place.
    sheet[IDC_COPIES_EDIT].Enter(copies);
    Save(sheet, name);
  }

  // Applies the favourite, and gives the copies that it set.
  static std::wstring CopiesOf(host::DocumentSheet& sheet, const std::wstring& name) {
    // This changes the sheet: the favourite stays selected and its settings become the current
    // ones. A test that wants to save other copies afterwards has to enter them again.
    sheet[IDC_FAVORITE_LIST].Select(name);
    return sheet[IDC_COPIES_EDIT].Text();
  }

 protected:
  // Opens the key anew for each call, so it gives what is stored at that moment and not what a
  // sheet shows. A value that is not there gives an empty string.
  std::string StoredList() const {
    const Bytes list = StoreKey::Open(key_).GetBytes(L"PRESETLIST").value_or(Bytes{});
    return {list.begin(), list.end()};
  }

  // The result of Close counts as well as that of SetBytes. A failed ASSERT leaves only this
  // function; the test that called it goes on.
  void StoreList(std::string_view list) const {
    StoreKey store = StoreKey::Create(key_);
    ASSERT_TRUE(store.SetBytes(L"PRESETLIST", BytesOfText(list)) && store.Close());
  }

  // Writes the stored list again in a form that the driver reads but does not change, as a stranger's copy of it may
  // be, and gives it.
  std::string StoreListWithoutNamespaces() const {
    // The searched text is 8 characters long, so at + 8 is the first character of the value, and
    // the next quote ends it. For an attribute with the value ab found at 0, the closing quote is
    // at 10 and 11 characters go. Each round removes one declaration, so the loop ends;
    // declarations with a prefix do not match and stay.
    std::string list = StoredList();
    for (size_t at; (at = list.find(" xmlns=\"")) != std::string::npos;)
      list.erase(at, list.find('"', at + 8) + 1 - at);
    StoreList(list);
    return list;
  }

  // Empty when nothing is stored under that number, which lets a test tell missing settings from
  // changed ones.
  std::optional<Bytes> StoredSettings(const wchar_t* item) const { return StoreKey::Open(key_).GetBytes(item); }

  // Built from printer_, which belongs to the base class and therefore exists before this member
  // is initialised.
  const std::wstring key_ = PresetDataKeyPath(printer_.driverName(), printer_.name());
};

// Two programs show the printer's sheet at once, and the user works first in one and then in the other.
TEST_F(StoredFavorites, SavedInTwoOpenSheetsAreBothKeptWithTheirOwnSettings) {
  {
    // Both sheets are open before anything is saved, so the second one's own list knows nothing of
    // Report. If it wrote that list back with Memo added, Report would be lost; if it chose the
    // number from it, Memo could overwrite the settings of Report. The differing copies, 7 and 3,
    // would show that.
    host::DocumentSheet first{printer_};
    host::DocumentSheet second{printer_};
    SaveCopies(first, L"Report", L"7");
    SaveCopies(second, L"Memo", L"3");
    EXPECT_THAT(UserFavorites(second), ElementsAre(L"Memo", L"Report")) << "the sheet shows what the other saved";
    EXPECT_EQ(CopiesOf(second, L"Report"), L"7");
    first.Accept();
    second.Accept();
  }
  host::DocumentSheet third{printer_};
  EXPECT_THAT(UserFavorites(third), ElementsAre(L"Memo", L"Report"));
  EXPECT_EQ(CopiesOf(third, L"Report"), L"7");
  EXPECT_EQ(CopiesOf(third, L"Memo"), L"3");
  third.Accept();
}

// Each sheet in turn works on a list that the others have changed since it was shown.
TEST_F(StoredFavorites, ThatAnotherSheetDeletedStayDeleted) {
  {
    host::DocumentSheet sheet{printer_};
    SaveCopies(sheet, L"Old", L"5");
    SaveCopies(sheet, L"Kept", L"4");
    SaveCopies(sheet, L"Spare", L"6");
    sheet.Accept();
  }
  {
    // The stored list starts as Spare, Kept, Old. First deletes Old, and third agrees to delete it
    // again without effect. Second adds Memo, which gives Memo, Spare, Kept. First removes Spare,
    // and third moves Kept to the front, which leaves Kept, Memo. Each step starts from a sheet
    // that has not seen the one before it.
    host::DocumentSheet first{printer_};
    host::DocumentSheet second{printer_};
    host::DocumentSheet third{printer_};
    third[IDC_FAVORITE_LIST].Select(L"Old");
    for (host::DocumentSheet* sheet : {&first, &third}) {
      // The third sheet chose it before the first deleted it.
      if (sheet == &first) first[IDC_FAVORITE_LIST].Select(L"Old");
      (*sheet)[IDC_FAVORITE_DELETE].Click();
      sheet->user().AnswerMessage(*sheet, IDYES);
      // The single dialog counted is the sheet itself; a message about the missing favourite would
      // make it two.
      EXPECT_EQ(sheet->user().OpenDialogs(), 1u) << "what is deleted already is not refused";
    }
    SaveCopies(second, L"Memo", L"3");
    EXPECT_THAT(UserFavorites(second), ElementsAre(L"Memo", L"Spare", L"Kept"));
    first[IDC_FAVORITE_LIST].Select(L"Spare");
    first[IDC_FAVORITE_DELETE].Click();
    first.user().AnswerMessage(first, IDYES);
    third[IDC_FAVORITE_LIST].Select(L"Kept");
    third[IDC_FAVORITE_TOP].Click();
    EXPECT_THAT(UserFavorites(third), ElementsAre(L"Kept", L"Memo"));
    first.Accept();
    second.Accept();
    third.Accept();
  }
  host::DocumentSheet reopened{printer_};
  EXPECT_THAT(UserFavorites(reopened), ElementsAre(L"Kept", L"Memo"));
  EXPECT_EQ(CopiesOf(reopened, L"Memo"), L"3") << "it took the number of the deleted one, and its own settings";
  EXPECT_EQ(CopiesOf(reopened, L"Kept"), L"4");
  reopened.Accept();
}

// The second program tells when its sheet is open, and works it when it is told to.
constexpr auto kSecondSheetOpen = L"Local\\vqui-favourites-second-sheet-open";
// The names lie in the session's own namespace, so the two programs have to run in the same
// session. The test creates both events and the second program merely opens them.
constexpr auto kSecondSheetGo = L"Local\\vqui-favourites-second-sheet-go";

// Runs in a process of its own with the printer's name as its argument. It opens its sheet,
// reports that, and waits; meanwhile the test saves Report. Only then does it save Memo and delete
// Old, so its sheet works from a list that is out of date. The 0 at the end is the result that the
// test expects.
SECOND_PROCESS_PART(SavesMemoAndDeletesOldWhenTold) {
  // Each handle asks for no more than its use: setting the one event, waiting for the other.
  // Opening fails if the test has not created them before it starts this program.
  const UniqueKernelHandle open{OpenEventW(EVENT_MODIFY_STATE, FALSE, kSecondSheetOpen)};
  const UniqueKernelHandle go{OpenEventW(SYNCHRONIZE, FALSE, kSecondSheetGo)};
  host::Require(open && go, L"the test's events are not there");
  const host::Printer printer = host::Printer::Installed(argument);
  host::DocumentSheet sheet{printer};
  SetEvent(open.get());
  host::Require(AwaitTheTest(go.get(), "say go"), L"the test did not say go");
  StoredFavorites::SaveCopies(sheet, L"Memo", L"3");
  sheet[IDC_FAVORITE_LIST].Select(L"Old");
  sheet[IDC_FAVORITE_DELETE].Click();
  sheet.user().AnswerMessage(sheet, IDYES);
  EXPECT_THAT(Favorites::UserFavorites(sheet), ElementsAre(L"Memo", L"Report"));
  sheet.Accept();
  return 0;
}

TEST_F(StoredFavorites, SavedInSheetsOfTwoProgramsAreAllKept) {
  {
    host::DocumentSheet sheet{printer_};
    SaveCopies(sheet, L"Old", L"5");
    sheet.Accept();
  }
  // Both are manual-reset events that start unset. A signal given before the other side waits is
  // therefore not lost, and setting the go event a second time at the end of the block does no
  // harm. They must exist before the second program starts.
  const UniqueKernelHandle open{CreateEventW(nullptr, TRUE, FALSE, kSecondSheetOpen)};
  const UniqueKernelHandle go{CreateEventW(nullptr, TRUE, FALSE, kSecondSheetGo)};
  ASSERT_TRUE(open && go);
  {
    host::DocumentSheet sheet{printer_};
    // The thread writes its outcome here. The -1 stands until the second program has ended and
    // given a result, so it cannot be mistaken for the 0 of success.
    struct Run {
      std::wstring printer;
      int result = -1;
    } run{printer_.name()};
    // The call that runs the second program comes back with its result, so it gets a thread of its
    // own while the test works its sheet. The lambda captures nothing, because CreateThread takes
    // a plain function; the data goes through the context pointer.
    const UniqueKernelHandle other{CreateThread(
        nullptr, 0,
        [](void* context) -> DWORD {
          auto& own = *static_cast<Run*>(context);
          own.result = RunInSecondProcess("SavesMemoAndDeletesOldWhenTold", own.printer);
          return 0;
        },
        &run, 0, nullptr)};
    ASSERT_TRUE(other);
    // The other program is waited for as long as it gets on, and ended when it stops: so are the waits here.
    const ScopeExit join{[&] {
      SetEvent(go.get());
      WaitForSingleObject(other.get(), INFINITE);
    }};
    // Waiting for the thread as well keeps the test from hanging when the second program fails
    // early. Index 0 is the event: any other result means that the program ended without opening
    // its sheet, or that the wait failed.
    const HANDLE openOrEnded[] = {open.get(), other.get()};
    ASSERT_EQ(WaitForMultipleObjects(2, openOrEnded, FALSE, INFINITE), WAIT_OBJECT_0)
        << "the other program ended with " << run.result << " before its sheet was open";
    // Each sheet saves while the other is open and lists what it read when it opened.
    SaveCopies(sheet, L"Report", L"7");
    // Report is stored before the second program is told to go on, and Note is saved after it has
    // ended. That fixes the order as Note, Memo, Report, with Old deleted by the other program.
    // The wait also makes sure that the result is written before it is read.
    SetEvent(go.get());
    WaitForSingleObject(other.get(), INFINITE);
    EXPECT_EQ(run.result, 0);
    SaveCopies(sheet, L"Note", L"2");
    EXPECT_THAT(UserFavorites(sheet), ElementsAre(L"Note", L"Memo", L"Report"));
    sheet.Accept();
  }
  host::DocumentSheet sheet{printer_};
  EXPECT_THAT(UserFavorites(sheet), ElementsAre(L"Note", L"Memo", L"Report"));
  EXPECT_EQ(CopiesOf(sheet, L"Report"), L"7");
  EXPECT_EQ(CopiesOf(sheet, L"Memo"), L"3");
  EXPECT_EQ(CopiesOf(sheet, L"Note"), L"2");
  sheet.Accept();
}

// The second sheet opened before Report was saved and does not list it, yet saving under that name
// has to ask. No leaves the 7 copies of the first sheet, Yes stores the 3 of the second.
TEST_F(StoredFavorites, ANameThatAnotherSheetTookMeanwhileIsAskedAbout) {
  host::DocumentSheet first{printer_};
  host::DocumentSheet second{printer_};
  SaveCopies(first, L"Report", L"7");
  for (const int answer : {IDNO, IDYES}) {
    // Needed in both passes: at the end of the first one CopiesOf applies the stored favourite and
    // puts its 7 into the box.
    second[IDC_COPIES_EDIT].Enter(L"3");
    const host::Dialog dialog = OpenSaveDialog(second);
    dialog[IDC_FAVORITE_NAME].Type(L"Report");
    dialog[IDC_FAVORITE_SAVE].Click();
    EXPECT_THAT(second.user().AnswerMessage(dialog, answer), HasSubstr(L"exists already"));
    EXPECT_EQ(dialog[IDC_FAVORITE_USER_LIST].Items(), std::vector<std::wstring>{L"Report"});
    dialog.Cancel();
    EXPECT_EQ(CopiesOf(second, L"Report"), answer == IDNO ? L"7" : L"3");
  }
  first.Accept();
  second.Accept();
}

TEST_F(StoredFavorites, AreTenAtMostAsStored) {
  host::DocumentSheet first{printer_};
  host::DocumentSheet second{printer_};
  // The limit counts what is stored, not what a sheet has seen. Each sheet saves five of its own,
  // so the first sheet knows of its own five when it is refused an eleventh, and the refusal
  // brings its dialog up to the full ten.
  for (int n = 1; n <= 5; ++n) Save(first, L"First " + std::to_wstring(n));
  for (int n = 1; n <= 5; ++n) Save(second, L"Second " + std::to_wstring(n));
  {
    const host::Dialog dialog = OpenSaveDialog(first);
    dialog[IDC_FAVORITE_NAME].Type(L"Eleventh");
    dialog[IDC_FAVORITE_SAVE].Click();
    EXPECT_EQ(first.user().AnswerMessage(dialog, IDOK), L"There is no room for another favourite. Delete one first.");
    EXPECT_EQ(dialog[IDC_FAVORITE_USER_LIST].Items().size(), 10u) << "the list shows what is stored";
    dialog.Cancel();
  }
  // The first sheet lists ten, of which the second has deleted one.
  second[IDC_FAVORITE_LIST].Select(L"First 1");
  second[IDC_FAVORITE_DELETE].Click();
  second.user().AnswerMessage(second, IDYES);
  // Nine are stored now, although the first sheet still lists ten. Save answers no messages, so
  // the dialog count after it shows whether the favourite was taken without a refusal.
  Save(first, L"Tenth");
  EXPECT_EQ(first.user().OpenDialogs(), 1u);
  EXPECT_THAT(UserFavorites(first), Contains(L"Tenth"));
  EXPECT_THAT(UserFavorites(first), Not(Contains(L"First 1")));
  first.Accept();
  second.Accept();
}

// The rewritten list can be read, as the sheet still shows Report, but a change to it cannot be
// saved. An entry and its settings are two stored values, so a failed save must not change one
// without the other, neither when it replaces a favourite nor when it adds one.
TEST_F(StoredFavorites, ThatCannotBeListedLeaveTheStoredOnesAndTheirSettingsAsTheyWere) {
  {
    host::DocumentSheet sheet{printer_};
    sheet[IDC_COPIES_EDIT].Enter(L"7");
    Save(sheet, L"Report", L"Old");
    sheet.Accept();
  }
  const std::string list = StoreListWithoutNamespaces();
  // The settings of the one stored favourite as they are before the failed attempts. They are
  // compared byte for byte after the attempt to replace them with 3 copies.
  const auto settings = StoredSettings(L"1000");
  ASSERT_TRUE(settings);

  host::DocumentSheet sheet{printer_};
  ASSERT_THAT(UserFavorites(sheet), ElementsAre(L"Report"));
  sheet[IDC_COPIES_EDIT].Enter(L"3");
  {
    const host::Dialog dialog = OpenSaveDialog(sheet);
    dialog[IDC_FAVORITE_NAME].Type(L"Report");
    dialog[IDC_FAVORITE_COMMENT].Type(L"New");
    dialog[IDC_FAVORITE_SAVE].Click();
    sheet.user().AnswerMessage(dialog, IDYES);
    EXPECT_EQ(sheet.user().AnswerMessage(dialog, IDOK), kNotSaved);
    EXPECT_EQ(StoredSettings(L"1000"), settings) << "the settings that the list still names";
    dialog.Cancel();
  }
  // Before any other change reads the stored list again.
  sheet[IDC_FAVORITE_LIST].Select(L"Report");
  EXPECT_EQ(sheet[IDC_FAVORITE_EXPLANATION].Text(), L"Old");
  EXPECT_EQ(sheet[IDC_COPIES_EDIT].Text(), L"7");
  {
    const host::Dialog dialog = OpenSaveDialog(sheet);
    dialog[IDC_FAVORITE_NAME].Type(L"Memo");
    dialog[IDC_FAVORITE_SAVE].Click();
    EXPECT_EQ(sheet.user().AnswerMessage(dialog, IDOK), kNotSaved);
    // Memo would have been the second favourite and taken the number after 1000. Its settings must
    // not remain there when its entry could not be written.
    EXPECT_FALSE(StoredSettings(L"1001")) << "no settings without an entry";
    EXPECT_EQ(dialog[IDC_FAVORITE_USER_LIST].Items(), std::vector<std::wstring>{L"Report"});
    dialog.Cancel();
  }
  sheet.Accept();
  // Still the text that the test stored, byte for byte, after two failed saves and after the sheet
  // was accepted.
  EXPECT_EQ(StoredList(), list);
}

// A sheet acts on the list that it showed, which another sheet has changed since.
struct ActOnAnOldList {
  // Serves as the name of the generated test too, so it may hold letters, digits and underscores
  // and must differ from the others in the table.
  const char* name;
  // The favourites that both sheets list when they open, each with its copies, oldest first.
  std::vector<std::pair<std::wstring, const wchar_t*>> listed;
  // What the sheet does before the other one changes the store: a favourite chosen then is applied as it was.
  std::function<void(host::DocumentSheet&)> first;
  // Run without a check for emptiness, unlike the step before it, and the same goes for the next
  // one. An empty std::function would throw here.
  std::function<void(host::DocumentSheet&)> meanwhile;
  std::function<void(host::DocumentSheet&)> act;
  // The user's favourites from the top of the list down, expected in the acting sheet and again in
  // a newly opened one. The last field then gives the copies that applying each of the named ones
  // has to set.
  std::vector<std::wstring> stored;
  std::vector<std::pair<std::wstring, const wchar_t*>> settings;
};

// GoogleTest finds this by the type of its argument and shows the name for the parameter in its
// output instead of raw bytes.
void PrintTo(const ActOnAnOldList& step, std::ostream* out) { *out << step.name; }

void ClickDeleteAndAgree(host::DocumentSheet& sheet) {
  sheet[IDC_FAVORITE_DELETE].Click();
  sheet.user().AnswerMessage(sheet, IDYES);
}

class FavoritesOnAnOldList : public StoredFavorites, public testing::WithParamInterface<ActOnAnOldList> {};

// Saves the listed favourites and then opens both sheets on the same list before the other one
// changes it. The own sheet acts last, so it has to apply its click to the stored list and not
// write back the one it showed.
TEST_P(FavoritesOnAnOldList, ChangeWhatIsStoredNowAndNothingElse) {
  const ActOnAnOldList& step = GetParam();
  {
    host::DocumentSheet sheet{printer_};
    for (const auto& [name, copies] : step.listed) SaveCopies(sheet, name, copies);
    sheet.Accept();
  }
  {
    host::DocumentSheet own{printer_};
    host::DocumentSheet other{printer_};
    if (step.first) step.first(own);
    step.meanwhile(other);
    step.act(own);
    EXPECT_EQ(own.user().OpenDialogs(), 1u) << "nothing is refused";
    EXPECT_THAT(UserFavorites(own), testing::ElementsAreArray(step.stored)) << "the sheet shows what is stored";
    own.Accept();
    other.Accept();
  }
  host::DocumentSheet sheet{printer_};
  EXPECT_THAT(UserFavorites(sheet), testing::ElementsAreArray(step.stored));
  for (const auto& [name, copies] : step.settings) EXPECT_EQ(CopiesOf(sheet, name), copies) << name;
  sheet.Accept();
}

// In the first case Memo has the number under which the own sheet still knows Old, so going by the
// number alone would delete Memo. In the second the stored list is B, A and becomes C, B, A when
// the other sheet saves. Moving A to the top has to give A, C, B; going in front of B, the first
// that the own sheet shows, would give C, A, B.
INSTANTIATE_TEST_SUITE_P(
    , FavoritesOnAnOldList,
    testing::Values(
        // The other sheet deletes the favourite, and a new one takes its number.
        ActOnAnOldList{.name = "ADeleteOfAFavouriteWhoseNumberAnotherHasTakenDeletesNothing",
                       .listed = {{L"Old", L"5"}},
                       .first = [](host::DocumentSheet& own) { own[IDC_FAVORITE_LIST].Select(L"Old"); },
                       .meanwhile =
                           [](host::DocumentSheet& other) {
                             other[IDC_FAVORITE_LIST].Select(L"Old");
                             ClickDeleteAndAgree(other);
                             StoredFavorites::SaveCopies(other, L"Memo", L"3");
                           },
                       .act = ClickDeleteAndAgree,
                       .stored = {L"Memo"},
                       .settings = {{L"Memo", L"3"}}},
        // The first place of the stored list is one that the sheet does not show: A was chosen before C was saved.
        ActOnAnOldList{.name = "AMoveToTheTopGoesInFrontOfAFavouriteSavedMeanwhile",
                       .listed = {{L"A", L"4"}, {L"B", L"5"}},
                       .first = [](host::DocumentSheet& own) { own[IDC_FAVORITE_LIST].Select(L"A"); },
                       .meanwhile = [](host::DocumentSheet& other) { StoredFavorites::SaveCopies(other, L"C", L"6"); },
                       .act = [](host::DocumentSheet& own) { own[IDC_FAVORITE_TOP].Click(); },
                       .stored = {L"A", L"C", L"B"},
                       .settings = {{L"A", L"4"}, {L"C", L"6"}, {L"B", L"5"}}}),
    [](const testing::TestParamInfo<ActOnAnOldList>& each) { return std::string{each.param.name}; });

}  // namespace

// Adds exported files to the stored favourites. They lie in a scratch folder that belongs to the
// fixture, so each test has its own.
class FavoriteFiles : public StoredFavorites {
 protected:
  // Answers the open or save dialog that the button shows with a path; the dialog may then ask more.
  static host::Dialog ChooseFile(host::DocumentSheet& sheet, int button, const std::wstring& path) {
    // The returned dialog may still be on the screen, for instance when it asks whether to replace
    // an existing file. The caller then answers that question with this dialog as its owner.
    host::Dialog files = sheet[button].Open();
    ChooseFileIn(files, path);
    return files;
  }

  // Kept apart from ChooseFile so that a test can open the dialog, change the store from another
  // sheet, and only then choose the file.
  static void ChooseFileIn(const host::Dialog& files, const std::wstring& path) {
    // The common file dialogs give their box for the file name the id cmb13. Where it has an edit
    // box as a direct child, the text goes there, otherwise to the box itself. SendMessageW
    // returns after the text is set, so the path is in place before OK is pressed.
    HWND box = GetDlgItem(files.hwnd(), cmb13);
    if (HWND edit = FindWindowExW(box, nullptr, L"Edit", nullptr)) box = edit;
    SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    files.Answer(IDOK);
  }

  host::ScratchFolder folder_;
};

TEST(FavoriteFileNames, LeaveOutWhatAFileNameCannotHold) {
  // Characters are dropped, not replaced, and the extension stays. The two lines together cover
  // the nine printable characters that Windows forbids in a file name, and show that letters
  // outside ASCII are kept.
  EXPECT_EQ(UIProc::RemoveInvalidFileNameChars(L"a/b:c.vqc"), L"abc.vqc");
  EXPECT_EQ(UIProc::RemoveInvalidFileNameChars(L"\\*?\"<>|Größe ½"), L"Größe ½");
}

std::unique_ptr<UIProc::FavoriteExportRecord> Named(const wchar_t* name) {
  auto record = std::make_unique<UIProc::FavoriteExportRecord>();
  SetFieldText(record->name, name);
  return record;
}

// A file that cannot be read gives an empty name, so a comparison with the expected name fails
// instead of reading through a null record.
std::wstring NameIn(const std::wstring& path) {
  const auto record = UIProc::ReadFavoriteFile(path);
  return record ? std::wstring{FieldText(record->name)} : std::wstring{};
}

// The open handle does not share deletion, so the file cannot be replaced while it is held. The
// failed write must say so by its result and leave First readable. The same call succeeds once the
// handle is closed, which shows that the handle was the cause.
TEST(FavoriteFileWrites, LeaveAnEarlierFileAsItWasUntilTheNewOneIsWhole) {
  const host::ScratchFolder folder;
  const std::wstring path = folder / L"kept.vqc";
  ASSERT_TRUE(UIProc::WriteFavoriteFile(path, *Named(L"First")));
  {
    // Another program has the file open and lets nobody replace it.
    const UniqueKernelHandle holder{
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)};
    ASSERT_NE(holder.get(), INVALID_HANDLE_VALUE);
    EXPECT_FALSE(UIProc::WriteFavoriteFile(path, *Named(L"Second")));
  }
  EXPECT_EQ(NameIn(path), L"First");
  EXPECT_TRUE(UIProc::WriteFavoriteFile(path, *Named(L"Second")));
  EXPECT_EQ(NameIn(path), L"Second");
}

TEST(FavoriteFileWrites, TouchNoOtherFileOfTheFolderAndTakeTheLongestPaths) {
  const host::ScratchFolder folder;
  const std::wstring path = folder / L"kept.vqc";
  // Files of the user's own, under names that a file next to the chosen one could be given.
  const std::string mine = "the user's own";
  // Names that a temporary file made from the chosen path might well have. If writing went through
  // one of them, the text of the user's file would be overwritten or the file would be gone.
  for (const auto* suffix : {L".new", L".tmp", L"~"}) ASSERT_TRUE(ReplaceWholeFile(path + suffix, BytesOfText(mine)));
  ASSERT_TRUE(UIProc::WriteFavoriteFile(path, *Named(L"First")));
  for (const auto* suffix : {L".new", L".tmp", L"~"}) {
    EXPECT_EQ(ReadWholeFile(path + suffix), Bytes(mine.begin(), mine.end())) << suffix;
  }
  // Up to the longest path that a file can have.
  for (const size_t length : {size_t{256}, size_t{259}}) {
    // MAX_PATH is 260 with the terminating null, so 259 characters is the limit. At 256 the file
    // fits, but its name with four more characters would not. With a folder part of 60 characters,
    // the length 259 takes 195 times x and the 4 of the extension; the check before that makes
    // sure there is room for at least one x.
    const std::wstring stem = folder / L"";
    ASSERT_LT(stem.size() + 4, length);
    const std::wstring longest = stem + std::wstring(length - stem.size() - 4, L'x') + L".vqc";
    ASSERT_EQ(longest.size(), length);
    EXPECT_TRUE(UIProc::WriteFavoriteFile(longest, *Named(L"Long"))) << length;
    EXPECT_EQ(NameIn(longest), L"Long") << length;
  }
  // And nothing else is left behind.
  size_t files = 0;
  WIN32_FIND_DATAW found{};
  const UniqueFind search{FindFirstFileW((folder / L"*").c_str(), &found)};
  for (bool more = search.get() != INVALID_HANDLE_VALUE; more; more = FindNextFileW(search.get(), &found)) {
    // Adds 1 for a file and 0 for a folder, which leaves out the entries for the folder itself and
    // its parent. The expected 6 are the three files of the user's own, kept.vqc and the two with
    // long names.
    files += (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
  }
  EXPECT_EQ(files, 6u);
}

// Exports a favourite and imports it into the same sheet, where its name is in use. Yes stores it
// under a numbered name in front of the original, with its comment and settings; No stores
// nothing.
TEST_F(FavoriteFiles, CarryAFavouriteWithItsSettingsAndAskBeforeAClash) {
  host::DocumentSheet sheet{printer_};
  sheet[IDC_DUPLEX].Check();
  Save(sheet, L"Minutes", L"For the meetings");
  sheet[IDC_FAVORITE_LIST].Select(L"Minutes");
  const std::wstring path = folder_ / L"minutes.vqc";
  ChooseFile(sheet, IDC_FAVORITE_EXPORT, path);
  const Bytes file = ReadWholeFile(path).value_or(Bytes{});
  ASSERT_EQ(file.size(), 5768u);

  // The standard entry is chosen first, so that the selection, the comment and the two-sided box
  // checked below can come only from the import.
  sheet[IDC_FAVORITE_LIST].Select(kStandard);
  ChooseFile(sheet, IDC_FAVORITE_IMPORT, path);
  EXPECT_THAT(sheet.user().AnswerMessage(sheet, IDYES), HasSubstr(L"exists already"));
  EXPECT_EQ(sheet[IDC_FAVORITE_LIST].SelectedText(), L"(1) - Minutes");
  EXPECT_EQ(sheet[IDC_FAVORITE_EXPLANATION].Text(), L"For the meetings");
  EXPECT_TRUE(sheet[IDC_DUPLEX].Checked());
  ChooseFile(sheet, IDC_FAVORITE_IMPORT, path);
  sheet.user().AnswerMessage(sheet, IDNO);
  EXPECT_THAT(UserFavorites(sheet), ElementsAre(L"(1) - Minutes", L"Minutes"));

  // Another size, or another driver's record, is passed over without a word.
  for (const size_t size : {file.size() - 1, file.size() + 1}) {
    Bytes resized = file;
    resized.resize(size);
    ASSERT_TRUE(ReplaceWholeFile(path, resized));
    ChooseFile(sheet, IDC_FAVORITE_IMPORT, path);
  }
  Bytes foreign = file;
  // One flipped bit where the record holds the driver's name is enough to make it count as another
  // driver's. The size stays right, so this tests the name and not the length.
  foreign[1028] ^= 0x20;
  ASSERT_TRUE(ReplaceWholeFile(path, foreign));
  ChooseFile(sheet, IDC_FAVORITE_IMPORT, path);
  // The three rejected files together: no message is open beside the sheet, and the two favourites
  // from before are still the only ones.
  EXPECT_EQ(sheet.user().OpenDialogs(), 1u);
  EXPECT_EQ(UserFavorites(sheet).size(), 2u);
  sheet.Accept();
}

// The held store can still be read, so the import finds the clash and asks before it tries to
// write. After the failure the copy must be missing from the sheet and also from a new one, which
// reads the store again.
TEST_F(FavoriteFiles, ThatCannotBeStoredAreNotListed) {
  host::DocumentSheet sheet{printer_};
  sheet[IDC_DUPLEX].Check();
  Save(sheet, L"Carried");
  sheet[IDC_FAVORITE_LIST].Select(L"Carried");
  const std::wstring path = folder_ / L"carried.vqc";
  ChooseFile(sheet, IDC_FAVORITE_EXPORT, path);
  {
    const UniqueKernelHandle holder = HoldStore();
    ChooseFile(sheet, IDC_FAVORITE_IMPORT, path);
    sheet.user().AnswerMessage(sheet, IDYES);
    EXPECT_EQ(sheet.user().AnswerMessage(sheet, IDOK), kNotSaved);
    EXPECT_THAT(UserFavorites(sheet), ElementsAre(L"Carried"));
  }
  sheet.Accept();
  host::DocumentSheet reopened{printer_};
  EXPECT_THAT(UserFavorites(reopened), ElementsAre(L"Carried"));
}

TEST_F(FavoriteFiles, AreNeitherListedNorStoredAloneWhenTheListCannotBeWritten) {
  const std::wstring path = folder_ / L"carried.vqc";
  {
    host::DocumentSheet sheet{printer_};
    sheet[IDC_DUPLEX].Check();
    Save(sheet, L"Carried");
    sheet[IDC_FAVORITE_LIST].Select(L"Carried");
    ChooseFile(sheet, IDC_FAVORITE_EXPORT, path);
    sheet.Accept();
  }
  // The stored list is a document of another kind, into which no favourite can be written. The settings of the
  // favourite that it no longer lists are still stored.
  const std::wstring key = PresetDataKeyPath(printer_.driverName(), printer_.name());
  // With no favourite listed, the next one to be stored gets the number 1000, under which these
  // settings still lie. Both failed attempts below have to leave them as they are and put nothing
  // under 1001.
  const auto stored = StoreKey::Open(key).GetBytes(L"1000");
  ASSERT_TRUE(stored);
  {
    StoreKey store = StoreKey::Create(key);
    ASSERT_TRUE(store.SetBytes(L"PRESETLIST", BytesOfText(std::string_view{R"(<?xml version="1.0"?><list/>)"})) &&
                store.Close());
  }
  host::DocumentSheet sheet{printer_};
  ASSERT_THAT(UserFavorites(sheet), ElementsAre());
  sheet[IDC_COPIES_EDIT].Enter(L"2");
  {
    const host::Dialog dialog = OpenSaveDialog(sheet);
    dialog[IDC_FAVORITE_NAME].Type(L"Lost");
    dialog[IDC_FAVORITE_SAVE].Click();
    EXPECT_EQ(sheet.user().AnswerMessage(dialog, IDOK), kNotSaved);
    EXPECT_THAT(dialog[IDC_FAVORITE_USER_LIST].Items(), ElementsAre());
    EXPECT_EQ(StoreKey::Open(key).GetBytes(L"1000"), stored) << "the settings under the number that it tried";
    dialog.Cancel();
  }
  // No question about the name comes first: Carried is in the file, but no longer in the list, so
  // the failure is the first message.
  ChooseFile(sheet, IDC_FAVORITE_IMPORT, path);
  EXPECT_EQ(sheet.user().AnswerMessage(sheet, IDOK), kNotSaved);
  EXPECT_THAT(UserFavorites(sheet), ElementsAre());
  EXPECT_EQ(StoreKey::Open(key).GetBytes(L"1000"), stored) << "and under the number that the import tried";
  EXPECT_FALSE(StoreKey::Open(key).GetBytes(L"1001"));
  sheet.Accept();
}

TEST_F(FavoriteFiles, AreImportedBesideWhatAnotherSheetSavedMeanwhile) {
  const std::wstring path = folder_ / L"carried.vqc";
  {
    host::DocumentSheet sheet{printer_};
    sheet[IDC_COPIES_EDIT].Enter(L"5");
    Save(sheet, L"Carried");
    sheet[IDC_FAVORITE_LIST].Select(L"Carried");
    ChooseFile(sheet, IDC_FAVORITE_EXPORT, path);
    sheet.Accept();
  }
  {
    host::DocumentSheet first{printer_};
    host::DocumentSheet second{printer_};
    // The first sheet saves while the second one's user looks for the file.
    const host::Dialog files = second[IDC_FAVORITE_IMPORT].Open();
    first[IDC_COPIES_EDIT].Enter(L"7");
    Save(first, L"Report");
    ChooseFileIn(files, path);
    EXPECT_THAT(second.user().AnswerMessage(second, IDYES), HasSubstr(L"exists already"));
    EXPECT_EQ(second[IDC_FAVORITE_LIST].SelectedText(), L"(1) - Carried");
    first.Accept();
    second.Accept();
  }
  host::DocumentSheet sheet{printer_};
  EXPECT_THAT(UserFavorites(sheet), ElementsAre(L"(1) - Carried", L"Report", L"Carried"));
  // The import keeps the file's 5 copies under the new name, and Report keeps its 7. A number used
  // twice would show as the wrong copies on one of them.
  for (const auto& [name, copies] : {std::pair{L"Report", L"7"}, {L"(1) - Carried", L"5"}, {L"Carried", L"5"}}) {
    sheet[IDC_FAVORITE_LIST].Select(name);
    EXPECT_EQ(sheet[IDC_COPIES_EDIT].Text(), copies) << name;
  }
  sheet.Accept();
}

// Ten are stored and one is deleted in the second sheet, which leaves nine. The first sheet still
// shows ten, but the import must count the stored ones: it goes on to ask about the name and ends
// with ten again, Set 2 replaced by the numbered copy of Set 1.
TEST_F(FavoriteFiles, AreImportedOnceAnotherSheetMadeRoom) {
  const std::wstring path = folder_ / L"first.vqc";
  {
    host::DocumentSheet sheet{printer_};
    for (int n = 1; n <= 10; ++n) Save(sheet, L"Set " + std::to_wstring(n));
    sheet[IDC_FAVORITE_LIST].Select(L"Set 1");
    ChooseFile(sheet, IDC_FAVORITE_EXPORT, path);
    sheet.Accept();
  }
  host::DocumentSheet first{printer_};
  host::DocumentSheet second{printer_};
  second[IDC_FAVORITE_LIST].Select(L"Set 2");
  second[IDC_FAVORITE_DELETE].Click();
  second.user().AnswerMessage(second, IDYES);
  // The first sheet still lists ten.
  ChooseFile(first, IDC_FAVORITE_IMPORT, path);
  EXPECT_THAT(first.user().AnswerMessage(first, IDYES), HasSubstr(L"exists already"));
  EXPECT_EQ(first[IDC_FAVORITE_LIST].SelectedText(), L"(1) - Set 1");
  EXPECT_THAT(UserFavorites(first), Not(Contains(L"Set 2")));
  EXPECT_EQ(UserFavorites(first).size(), 10u);
  first.Accept();
  second.Accept();
}

TEST_F(FavoriteFiles, ThatCannotBeWrittenAreReportedAndLeaveTheEarlierFile) {
  host::DocumentSheet sheet{printer_};
  Save(sheet, L"Held");
  sheet[IDC_FAVORITE_LIST].Select(L"Held");
  const std::wstring path = folder_ / L"held.vqc";
  const std::string earlier = "an earlier file";
  ASSERT_TRUE(ReplaceWholeFile(path, BytesOfText(earlier)));
  {
    // Another program has the file open and lets nobody replace it.
    const UniqueKernelHandle holder{
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)};
    ASSERT_NE(holder.get(), INVALID_HANDLE_VALUE);
    // The path exists already, so the save dialog asks about replacing it, and that question
    // belongs to the dialog. The report of the failure belongs to the sheet, as the file is
    // written after the dialog has been answered.
    const host::Dialog files = ChooseFile(sheet, IDC_FAVORITE_EXPORT, path);
    sheet.user().AnswerMessage(files, IDYES);
    EXPECT_EQ(sheet.user().AnswerMessage(sheet, IDOK), L"The favourite could not be written to the file.");
  }
  EXPECT_EQ(ReadWholeFile(path), Bytes(earlier.begin(), earlier.end()));
  sheet.Accept();
}

TEST_F(FavoriteFiles, ThatAreDamagedImportNothingHarmful) {
  host::DocumentSheet sheet{printer_};
  Save(sheet, L"Original");
  sheet[IDC_FAVORITE_LIST].Select(L"Original");
  const std::wstring path = folder_ / L"original.vqc";
  ChooseFile(sheet, IDC_FAVORITE_EXPORT, path);
  const Bytes original = ReadWholeFile(path).value_or(Bytes{});
  ASSERT_EQ(original.size(), 5768u);

  // Texts without an end, and settings of no sense behind the driver's name.
  Bytes endless = original;
  // Bytes 4 to 1027 hold the texts, and filling them leaves no terminating null. The 64 bytes of
  // the driver's name from 1028 on stay as they were, or the record would be passed over as a
  // foreign one. From 1092 to the end the settings are overwritten. The import has to take the
  // record and cut the name to 255 characters.
  std::fill(endless.begin() + 4, endless.begin() + 1028, BYTE{'x'});
  std::fill(endless.begin() + 1028 + 64, endless.end(), BYTE{0xA5});
  ASSERT_TRUE(ReplaceWholeFile(path, endless));
  ChooseFile(sheet, IDC_FAVORITE_IMPORT, path);
  const std::wstring name = sheet[IDC_FAVORITE_LIST].SelectedText();
  EXPECT_EQ(name.size(), 255u);

  // Each damaged form of the record is written to the same path and imported. Some may be taken
  // and some passed over; whatever the driver asks is answered with No until just the sheet is
  // open. Afterwards the limit of ten must hold, and the sheet must still give a DEVMODE that
  // Windows accepts as valid.
  ForEachMutation(original, 8, [&](const Bytes& damaged) {
    ASSERT_TRUE(ReplaceWholeFile(path, damaged));
    ChooseFile(sheet, IDC_FAVORITE_IMPORT, path);
    while (sheet.user().OpenDialogs() > 1) sheet.user().AnswerMessage(sheet, IDNO);
  });
  EXPECT_LE(UserFavorites(sheet).size(), 10u);
  const host::Devmode accepted = sheet.Accept();
  EXPECT_TRUE(IsValidDEVMODE(accepted.get()));
}

// Another sheet saves favourites while the user looks for the file to import.
struct ImportWhileAnotherSaves {
  const char* name;
  // Favourites of other names that are stored before.
  int sets;
  // The copies of "Old", which is stored after them and which the importer has chosen. The other sheet deletes it
  // before it saves, so that the first favourite that it saves takes its number. No Old when null.
  const wchar_t* oldCopies = nullptr;
  // Each saved with 7 copies, in this order.
  std::vector<std::wstring> savedMeanwhile;
  // Then the stored list is one that the import reads and cannot save.
  bool unwritable = false;
  // A part of the one message that the import must show, whether it is a question or a refusal.
  // The next field is the button that answers it.
  const wchar_t* asked;
  int answer;
  // A matcher and not a plain list: the cases with ten favourites check the number and a few
  // names, the others the exact order. It is applied to the importing sheet and to a newly opened
  // one.
  testing::Matcher<std::vector<std::wstring>> stored;
  std::vector<std::pair<std::wstring, const wchar_t*>> settings;
  // The copies that the importer has at the end, as no favourite's: its changed settings are current then. Null when
  // it ends with a favourite current.
  const wchar_t* ownCopies = nullptr;
};

void PrintTo(const ImportWhileAnotherSaves& step, std::ostream* out) { *out << step.name; }

// Brings the file helpers together with the table. The import dialog is already open when the
// other sheet changes the store.
class FavoriteFilesChosenMeanwhile : public FavoriteFiles,
                                     public testing::WithParamInterface<ImportWhileAnotherSaves> {};

TEST_P(FavoriteFilesChosenMeanwhile, AreCheckedAgainstWhatIsStoredOnceTheFileIsChosen) {
  const ImportWhileAnotherSaves& step = GetParam();
  const std::wstring path = folder_ / L"carried.vqc";
  {
    // Carried is exported and then deleted, so at first its name and its number are free again and
    // only the file still holds it. Old is saved last, after the sets.
    host::DocumentSheet sheet{printer_};
    StoredFavorites::SaveCopies(sheet, L"Carried", L"5");
    sheet[IDC_FAVORITE_LIST].Select(L"Carried");
    ChooseFile(sheet, IDC_FAVORITE_EXPORT, path);
    ClickDeleteAndAgree(sheet);
    for (int n = 1; n <= step.sets; ++n) Save(sheet, L"Set " + std::to_wstring(n));
    if (step.oldCopies) StoredFavorites::SaveCopies(sheet, L"Old", step.oldCopies);
    sheet.Accept();
  }
  {
    host::DocumentSheet importer{printer_};
    host::DocumentSheet other{printer_};
    if (step.oldCopies) importer[IDC_FAVORITE_LIST].Select(L"Old");
    // The order matters here: the importer chooses Old and opens its dialog before the other sheet
    // deletes Old and saves. The list is made unwritable last, because the other sheet could not
    // save after that.
    const host::Dialog files = importer[IDC_FAVORITE_IMPORT].Open();
    if (step.oldCopies) {
      other[IDC_FAVORITE_LIST].Select(L"Old");
      ClickDeleteAndAgree(other);
    }
    for (const std::wstring& name : step.savedMeanwhile) StoredFavorites::SaveCopies(other, name, L"7");
    if (step.unwritable) StoreListWithoutNamespaces();
    ChooseFileIn(files, path);
    // The sheet and one message make two. The count is read once and checked again before
    // answering, so a missing message is reported as a failure without trying to answer it.
    const size_t open = importer.user().OpenDialogs();
    EXPECT_EQ(open, 2u) << "the import asks, or tells why it stops";
    if (open == 2) {
      EXPECT_THAT(importer.user().AnswerMessage(importer, step.answer), HasSubstr(step.asked));
    }
    EXPECT_THAT(UserFavorites(importer), step.stored) << "the sheet shows what is stored";
    if (step.ownCopies) {
      EXPECT_EQ(importer[IDC_FAVORITE_LIST].SelectedText(), L"Changed settings")
          << "no favourite of the user's has its settings";
      EXPECT_EQ(importer[IDC_COPIES_EDIT].Text(), step.ownCopies);
      // The job has to say the same as the sheet: the importer's copies, and the mark for changed
      // settings in place of a number. Old's number belongs to Memo by now, so a job that still
      // carried it would name a favourite with other settings.
      host::Devmode job = importer.Accept();
      EXPECT_EQ(job->dmCopies, _wtoi(step.ownCopies));
      EXPECT_EQ(job.as<DriverDevmode>().favorite, UIProc::FAVORITE_ITEM_CHANGED)
          << "the job names no favourite of the user's";
    } else {
      importer.Accept();
    }
    other.Accept();
  }
  host::DocumentSheet sheet{printer_};
  EXPECT_THAT(UserFavorites(sheet), step.stored);
  for (const auto& [name, copies] : step.settings) EXPECT_EQ(StoredFavorites::CopiesOf(sheet, name), copies) << name;
  sheet.Accept();
}

// In the first case nine and Set 10 make ten before the file is read. In the third, eight and Old
// are nine; without Old but with Memo and Report they are ten, and the importer keeps the 4 copies
// of Old as changed settings. Declining the name gives the same 4. In the last case storing fails
// after the file was read, so its 5 copies are the current ones.
INSTANTIATE_TEST_SUITE_P(
    , FavoriteFilesChosenMeanwhile,
    testing::Values(ImportWhileAnotherSaves{.name = "TheTenthIsRefused",
                                            .sets = 9,
                                            .savedMeanwhile = {L"Set 10"},
                                            .asked = L"You have ten favourites",
                                            .answer = IDOK,
                                            .stored = testing::AllOf(testing::SizeIs(10), Not(Contains(L"Carried"))),
                                            .settings = {{L"Set 10", L"7"}}},
                    ImportWhileAnotherSaves{.name = "TheNameTakenIsAskedAbout",
                                            .sets = 0,
                                            .savedMeanwhile = {L"Carried"},
                                            .asked = L"exists already",
                                            .answer = IDYES,
                                            .stored = ElementsAre(L"(1) - Carried", L"Carried"),
                                            .settings = {{L"(1) - Carried", L"5"}, {L"Carried", L"7"}}},
                    // The favourite that the importer has chosen is deleted, and its number taken by Memo.
                    ImportWhileAnotherSaves{.name = "TheTenthIsRefusedWhereTheChosenOnesNumberWasTaken",
                                            .sets = 8,
                                            .oldCopies = L"4",
                                            .savedMeanwhile = {L"Memo", L"Report"},
                                            .asked = L"You have ten favourites",
                                            .answer = IDOK,
                                            .stored = testing::AllOf(testing::SizeIs(10), Contains(L"Memo"),
                                                                     Not(Contains(L"Old")), Not(Contains(L"Carried"))),
                                            .settings = {{L"Memo", L"7"}},
                                            .ownCopies = L"4"},
                    ImportWhileAnotherSaves{.name = "TheNameTakenIsDeclinedWhereTheChosenOnesNumberWasTaken",
                                            .sets = 0,
                                            .oldCopies = L"4",
                                            .savedMeanwhile = {L"Memo", L"Carried"},
                                            .asked = L"exists already",
                                            .answer = IDNO,
                                            .stored = ElementsAre(L"Carried", L"Memo"),
                                            .settings = {{L"Memo", L"7"}},
                                            .ownCopies = L"4"},
                    // The settings of the file are applied all the same.
                    ImportWhileAnotherSaves{.name = "ThatCannotBeStoredWhereTheChosenOnesNumberWasTaken",
                                            .sets = 0,
                                            .oldCopies = L"4",
                                            .savedMeanwhile = {L"Memo"},
                                            .unwritable = true,
                                            .asked = kNotSaved,
                                            .answer = IDOK,
                                            .stored = ElementsAre(L"Memo"),
                                            .settings = {{L"Memo", L"7"}},
                                            .ownCopies = L"5"}),
    [](const testing::TestParamInfo<ImportWhileAnotherSaves>& each) { return std::string{each.param.name}; });
