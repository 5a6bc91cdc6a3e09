// The XML engine's item lists, saved selections, user items and favourites.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/handles.h"
#include "base/text.h"
#include "core/xml/stored_items_edit.h"
#include "core/xml/xml_handler.h"
#include "storage/file_streams.h"
#include "tests/support/model_fixture.h"
#include "tests/support/mutator.h"

namespace UICore {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A real file on a disk that can run out of room, or that someone else holds open.
class FlakyFile : public VQFILE::CVQFile {
 public:
  // Sets the last error as a failed open of a real file does, because callers tell failures apart
  // by it: ERROR_SHARING_VIOLATION makes a CStoredItemsEdit refuse, while ERROR_FILE_NOT_FOUND
  // counts as an empty document.
  bool Open(const std::wstring& path, IFileOpenFlags flags) override {
    if (openError == ERROR_SUCCESS) return CVQFile::Open(path, flags);
    SetLastError(openError);
    return false;
  }
  // Passes on at most room bytes and returns the smaller count, which is how a full disk shows
  // itself to the caller. room is not used up, so it limits each call on its own and not the file
  // as a whole.
  size_t Write(ByteView bytes) override { return CVQFile::Write(bytes.first(std::min(bytes.size(), room))); }

  size_t room = SIZE_MAX;
  DWORD openError = ERROR_SUCCESS;
};

class UserItems : public XmlCoreFixture {
 protected:
  UserItems() {
    userItemsFile = &file;
    // Function 200 has items 1 to 3; 300 and 600 hold a number and a text on an item 0 without a
    // default mark. 501 is hidden, the only item of 502 is disabled and 503 has no items, so a
    // favourite has to pass over these three.
    Load(ListFunctionXml(200, 3) + ListFunctionXml(912, 1) +
         R"(<F a="300" n="2"><E a="0"><x>1</x></E></F><F a="600" n="4"><E a="0"><y>guest</y></E></F>
            <F a="501" h="m"><E a="1"/></F><F a="502"><E a="1" i="m"/></F><F a="503"/>)");
  }

  // A document that cannot be read gives an empty string too, so a comparison with "" covers both
  // an absent and an empty document.
  std::string Stored() { return std::string{CharsOf(ReadWholeFile(description.userItemsPath()).value_or(Bytes{}))}; }
  // A failed assertion leaves only this helper; the test that called it goes on.
  void Store(std::string_view xml) { ASSERT_TRUE(ReplaceWholeFile(description.userItemsPath(), BytesOfText(xml))); }

  // The engine gathers the current selections of the listed functions into the item and stores it
  // without a separate save call. It takes the item over only on success: the pointer is null
  // afterwards, while after a failure the caller still owns it.
  bool AddFavorite(std::unique_ptr<CCoreItemInfo>& item, const std::vector<FunctionID>& settings = {200, 300, 600}) {
    return core->AddItemFromCurrentSettings(FID_FAVORITE, settings, item, kUserItem);
  }

  FlakyFile file;
};

TEST_F(UserItems, AreAddedInsertedMovedAndDeleted) {
  // The last argument of InsertItem is the ItemID to insert before, not a position: 11 goes in
  // front of item 2, and 10 stays at the end.
  EXPECT_TRUE(core->AddItem(200, 10, L"last") && core->InsertItem(200, 11, L"second", 2));
  EXPECT_TRUE(core->CopyItem(300, 1, 0, L"copy"));
  EXPECT_EQ(core->GetItem(300, 1)->GetNumericValue(), 1U);
  // An insertion before an unknown item, a copy of an unknown item and an unknown function are
  // each refused, and item 12 must not appear in the list below.
  EXPECT_FALSE(core->InsertItem(200, 12, L"", 99) || core->CopyItem(200, 12, 99, L"") || core->AddItem(999, 1, L""));
  EXPECT_THAT(core->GetItemIDList(200), ElementsAre(1, 11, 2, 3, 10));

  // An ItemID that is already in the list is replaced where it stands and stays current. The place
  // to insert before is then not needed, so the unknown 99 does no harm here.
  ASSERT_TRUE(core->SetCurrentItemID(200, 11) && core->InsertItem(200, 11, L"renamed", 99));
  EXPECT_EQ(core->GetCurrentItem(200)->GetItemName(), L"renamed");

  // Moves are relative, and one that would pass either end is refused instead of being cut short:
  // 1 stands first and 10 last.
  EXPECT_FALSE(core->MoveItem(200, core->GetItem(200, 1), -1) || core->MoveItem(200, core->GetItem(200, 10), 1));
  // From 1, 11, 2, 3, 10 the first move gives 1, 2, 3, 10, 11, and the second takes 3 two places
  // forward.
  EXPECT_TRUE(core->MoveItem(200, core->GetItem(200, 11), 3) && core->MoveItem(200, core->GetItem(200, 3), -2));
  EXPECT_THAT(core->GetItemIDList(200), ElementsAre(3, 1, 2, 10, 11));

  EXPECT_FALSE(core->DeleteItem(200, 2)) << "one of the model's";
  EXPECT_TRUE(core->DeleteItem(200, 11));
  // The deleted item was the current one, so the function falls back to its default. That is item
  // 1, although 3 now stands first in the list.
  EXPECT_EQ(core->GetCurrentItemID(200), 1U);
  ASSERT_TRUE(core->SetCurrentItemID(300, 1));
  // The result is false, yet the item is gone: function 300 has no default, so it is left without
  // a current item. A caller must not read false as "nothing was deleted".
  EXPECT_FALSE(core->DeleteItem(300, 1)) << "no default to fall back on";
  EXPECT_FALSE(core->GetItem(300, 1) || core->GetCurrentItem(300));
  // None of the calls above asked for saving, so the document was never written.
  EXPECT_EQ(Stored(), "");
}

TEST_F(UserItems, SavedSelectionsBringBackItemsAndValues) {
  ASSERT_TRUE(core->AddItem(912, 5, L"") && core->SetCurrentItemID(912, 5));
  core->SaveDevmode(SELECTION_SLOT_UNDO);
  ASSERT_TRUE(core->SetCurrentItemID(200, 2));
  // The second save replaces the first one in the same slot, so a restore gives item 2 of function
  // 200 and not the item that was current at the first save.
  core->SaveDevmode(SELECTION_SLOT_UNDO);
  // Both saves noted item 5 of function 912. It no longer exists when the slot is restored, and
  // the restore must still succeed and leave the function at item 1.
  ASSERT_TRUE(core->DeleteItem(912, 5));
  // Two rounds show that a restore leaves its slot filled. Only DeleteDevmode empties it, after
  // which both restoring and deleting fail.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(core->SetCurrentItemID(200, 3) && core->SetNumericValue(300, 9) && core->SetTextValue(600, L"x"));
    ASSERT_TRUE(core->RestoreDevmode(SELECTION_SLOT_UNDO));
    EXPECT_EQ(core->GetCurrentItemID(200), 2U);
    EXPECT_EQ(core->GetNumericValue(300), 1U);
    EXPECT_EQ(core->GetTextValue(600), L"guest");
    EXPECT_EQ(core->GetCurrentItemID(912), 1U);
  }
  EXPECT_TRUE(core->DeleteDevmode(SELECTION_SLOT_UNDO));
  EXPECT_FALSE(core->RestoreDevmode(SELECTION_SLOT_UNDO) || core->DeleteDevmode(SELECTION_SLOT_UNDO));
}

TEST_F(UserItems, SurviveEveryReopening) {
  // Markup characters and quotes, a character outside the 16-bit range that takes a surrogate
  // pair, and outer blanks with a line break are what escaping or whitespace handling could spoil.
  const std::vector<std::wstring> names{L"Gr\u00F6\u00DFe <&> \"A\"", L"\u5C01\u7B52 \U0001F5A8", L" two\nlines "};
  for (ItemID count = 0; count < names.size(); ++count) {
    // Each item goes in before item 3, so the three end up in the order in which they were added.
    // The names of earlier rounds are checked again each time, because every save has to carry
    // along what was read from the document.
    ASSERT_TRUE(core->InsertItem(200, 1000 + count, names[count], 3, kUserItem));
    // Without kUserItem the item belongs to this session only: it is not written and has to be
    // gone after reopening, which is why 77 is added anew in each round.
    ASSERT_TRUE(core->AddItem(200, 77, L"not the user's"));
    ASSERT_TRUE(core->SaveUserItems(count == 1 ? kAllFunctions : 200));
    ASSERT_TRUE(Reopen());
    for (ItemID index = 0; index <= count; ++index) EXPECT_EQ(core->GetItemName(200, 1000 + index), names[index]);
  }
  EXPECT_THAT(core->GetItemIDList(200), ElementsAre(1, 2, 1000, 1001, 1002, 3));
  // C3 B6 and C3 9F are the UTF-8 bytes of the two letters after "Gr", so this also pins the
  // encoding of the stored document.
  EXPECT_THAT(Stored(), testing::AllOf(testing::StartsWith("<?xml version=\"1.0\""), testing::EndsWith("</m>"),
                                       HasSubstr("Gr\xC3\xB6\xC3\x9F"), testing::Not(HasSubstr("vqns100"))));

  // A user item with the ItemID of a model's item takes its place: 2 stays second in the list and
  // carries the user's name after reopening.
  ASSERT_TRUE(core->DeleteItem(200, 1001, kSave) && core->AddItem(200, 2, L"mine", kUserItem, kSave) && Reopen());
  EXPECT_THAT(core->GetItemIDList(200), ElementsAre(1, 2, 1000, 1002, 3));
  EXPECT_EQ(core->GetItemName(200, 2), L"mine");
}

TEST_F(UserItems, ANameThatXmlCannotHoldCostsNoOtherItem) {
  // XML 1.0 allows neither U+0001 nor a lone surrogate. Written as they are, they would make the
  // whole document unreadable and item 10 would be lost with it, so each is replaced by U+FFFD.
  ASSERT_TRUE(core->AddItem(200, 10, L"sound", kUserItem) && core->AddItem(200, 11, L"a\x01\xD800z", kUserItem, kSave));
  ASSERT_TRUE(Reopen());
  EXPECT_EQ(core->GetItemName(200, 10), L"sound");
  EXPECT_EQ(core->GetItemName(200, 11), L"a\uFFFD\uFFFDz");
}

TEST_F(UserItems, AreWrittenOnlyIntoADocumentOfTheModelNamespace) {
  const std::string content = "<g><F a='200'><E a='10' k='l'/></F></g></m>";
  // The namespace only has to be declared. It is bound to a prefix that no element uses, and the
  // engine still reads the items and adds its own.
  Store("<m xmlns:p='" + WideToUtf8(kModelNamespace) + "'>" + content);
  ASSERT_TRUE(Reopen() && core->AddItem(200, 11, L"", kUserItem, kSave) && Reopen());
  EXPECT_THAT(core->GetItemIDList(200), ElementsAre(1, 2, 3, 10, 11));

  // Without the declaration the stored item 10 is still read, but both ways of saving refuse, and
  // item 11 lives only until the engine is reopened.
  Store("<m>" + content);
  ASSERT_TRUE(Reopen() && core->AddItem(200, 11, L"", kUserItem));
  EXPECT_FALSE(core->SaveUserItems(200) || core->SaveUserItems(kAllFunctions));
  ASSERT_TRUE(Reopen());
  EXPECT_THAT(core->GetItemIDList(200), ElementsAre(1, 2, 3, 10));
}

TEST_F(UserItems, AStoredListReplacesAllOthers) {
  // No stored lists are in use yet, so there is nowhere to save one. The opposite case follows
  // below, where SaveUserItems has no document.
  EXPECT_FALSE(core->SaveItemList(200));
  userItemsFile = nullptr;
  itemListsFile = &file;
  ASSERT_TRUE(Reopen() && core->AddItem(200, 10, L"") && core->MoveItem(200, core->GetItem(200, 1), 2));
  EXPECT_FALSE(core->SaveUserItems(200));
  // The whole list is stored with its order, including item 10, which is no user item. Moving 1 by
  // two places gives 2, 3, 1, 10.
  ASSERT_TRUE(core->SaveItemList(200));
  userItemsFile = &file;
  ASSERT_TRUE(Reopen());
  EXPECT_THAT(core->GetItemIDList(200), ElementsAre(2, 3, 1, 10));
  // The default mark is stored with the list, so the function starts at item 1 although that now
  // stands third.
  EXPECT_EQ(core->GetCurrentItemID(200), 1U);
}

TEST_F(UserItems, AFavoriteBringsBackItsSettingsAfterReopening) {
  ASSERT_TRUE(core->SetCurrentItemID(200, 3) && core->SetNumericValue(300, 4) &&
              core->SetTextValue(600, L"J\u00F6rg\r\nDoe"));
  auto item = std::make_unique<CCoreItemInfo>(50);
  // The favourite takes the functions in the order asked for. 999 is unknown, 501 hidden, 502 at a
  // disabled item and 503 empty; these and 912 are left out, which leaves 600, 200, 300.
  ASSERT_TRUE(AddFavorite(item, {600, 999, 501, 502, 200, 300, 503, 912}));
  EXPECT_FALSE(item);

  // Reopening puts all three functions back to their starting values, so what is checked next can
  // only come from the stored favourite. kPropagate is needed, since without it a selection
  // applies no recommendations.
  ASSERT_TRUE(Reopen() && core->SetCurrentItemID(FID_FAVORITE, 50, kPropagate));
  EXPECT_EQ(core->GetCurrentItemID(200), 3U);
  EXPECT_EQ(core->GetNumericValue(300), 4U);
  EXPECT_EQ(core->GetTextValue(600), L"J\u00F6rg\r\nDoe");
  const auto settings = core->GetRecommendItems(FID_FAVORITE, 50);
  std::vector<FunctionID> listed;
  for (const CCoreBaseInfo* setting : settings.value()) listed.push_back(*setting->GetAttributeInt(attr::kFunction));
  EXPECT_THAT(listed, ElementsAre(600, 200, 300));
}

TEST_F(UserItems, AFavoriteThatIsNoUserItemStaysWithTheCaller) {
  auto item = std::make_unique<CCoreItemInfo>(50);
  // The refusal comes after the settings were gathered: the caller gets its item back with the
  // recommendation already in it, while the function's list is unchanged.
  EXPECT_FALSE(core->AddItemFromCurrentSettings(FID_FAVORITE, std::vector<FunctionID>{200}, item, kDriverItem));
  EXPECT_EQ(item->GetAttribute(tag::kRecommend, attr::kUserItem), L"l");
  EXPECT_EQ(item->GetChild(tag::kRecommend)->GetAttributeInt(tag::kItem, attr::kFunction), 200U);
  EXPECT_THAT(core->GetItemIDList(FID_FAVORITE), ElementsAre(1));
}

TEST_F(UserItems, AFailedSaveLosesNothingAndAddsNothing) {
  ASSERT_TRUE(core->AddItem(FID_FAVORITE, 50, L"old", kUserItem, kSave) && core->SetCurrentItemID(FID_FAVORITE, 50));
  const std::string before = Stored();
  // There is room for a document as long as the stored one, but not for the longer one that a
  // favourite with settings needs. The stored bytes must not change when writing the longer one
  // fails.
  file.room = before.size();
  // 50 would replace an existing item and 51 would be a new one. After the failure the old item
  // has to be back in its place, still current, and the new one must not stay in the list.
  for (const ItemID id : {50U, 51U}) {
    auto item = std::make_unique<CCoreItemInfo>(id);
    EXPECT_FALSE(AddFavorite(item));
    EXPECT_TRUE(item && item->GetID() == id);
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(core->GetCurrentItem(FID_FAVORITE)->GetItemName(), L"old");
  }
  file.room = SIZE_MAX;
  // Saving another function writes out the document as the engine now holds it. A remainder of the
  // failed attempts would show up here as item 51 or as a recommendation on item 50.
  ASSERT_TRUE(core->SaveUserItems(200) && Reopen());
  EXPECT_THAT(core->GetItemIDList(FID_FAVORITE), ElementsAre(1, 50));
  EXPECT_FALSE(core->HasRecommend(FID_FAVORITE, 50));
}

TEST_F(UserItems, ADamagedDocumentNeverCostsTheModelsItems) {
  auto item = std::make_unique<CCoreItemInfo>(50);
  ASSERT_TRUE(AddFavorite(item));
  const std::string sound = Stored();
  // Whatever the user's document holds, the engine must open and keep the model's favourite.
  // Selecting item 50 may fail, as damage can have removed it, and saving may be refused; but a
  // save that reports success must be readable again.
  const auto check = [&](ByteView damaged) {
    Store(CharsOf(damaged));
    ASSERT_TRUE(Reopen());
    EXPECT_TRUE(core->GetItem(FID_FAVORITE, 1));
    core->SetCurrentItemID(FID_FAVORITE, 50, kPropagate);
    if (core->AddItem(200, 10, L"", kUserItem) && core->SaveUserItems(200)) {
      EXPECT_TRUE(Reopen() && core->GetItem(200, 10));
    }
  };
  // The function's number: random damage seldom hits it and leaves the rest readable.
  const std::string number = "a=\"" + std::to_string(FID_FAVORITE) + "\"";
  const size_t at = sound.find(number);
  ASSERT_NE(at, std::string::npos);
  // The function's number is removed, emptied, followed by a letter, and made larger than 32 bits
  // can hold.
  for (const std::string_view replacement : {"", "a=\"\"", "a=\"912x\"", "a=\"99999999999\""}) {
    SCOPED_TRACE(replacement);
    check(BytesOfText(std::string{sound}.replace(at, number.size(), replacement)));
  }
  ForEachMutation(BytesOfText(sound), 300, check);
}

// Whether the user's items or the stored lists: what follows the damaged function still counts.
TEST_F(UserItems, ADamagedFunctionCostsNothingElseOfItsDocument) {
  std::string nested;
  for (int level = 0; level < 100; ++level) nested = "<u>" + nested + "</u>";
  // Item 10 carries the user's mark, 3 carries none and 1 has the default mark, so the two ways of
  // reading the document give different lists.
  const std::string sound = "<F a='200'><E a='10' k='l'/><E a='3'/><E a='1' A='l'/></F>";
  const std::string damages[] = {"<F/>", "<F a=''/>", "<F a='12x'/>", "<F a='913'>" + nested + "</F>"};
  for (const std::string& damaged : damages) {
    Store("<m><g>" + damaged + sound + "</g></m>");
    ASSERT_TRUE(Reopen()) << damaged;
    // Read as user items, only the marked item 10 is added to the model's list; 3 and 1 are
    // ignored.
    EXPECT_THAT(core->GetItemIDList(200), ElementsAre(1, 2, 3, 10)) << damaged;
    // A number with something behind it is no number here: "12x" must not pass for function 12.
    EXPECT_FALSE(core->HasFunction(12) || core->HasFunction(913)) << damaged;

    // The same document is now read as stored lists. Such a list replaces the model's, so item 2
    // disappears and the stored order holds. The second swap restores the fixture for the next
    // round.
    std::swap(userItemsFile, itemListsFile);
    ASSERT_TRUE(Reopen()) << damaged;
    EXPECT_THAT(core->GetItemIDList(200), ElementsAre(10, 3, 1)) << damaged;
    std::swap(userItemsFile, itemListsFile);
  }
}

// Two sheets of one printer, open at once: each has read the user's documents when it opened.
class TwoEngines : public UserItems {
 protected:
  TwoEngines() {
    other = std::make_unique<CUICore>();
    // GoogleTest's ASSERT macros cannot be used in a constructor, so a failed start is reported
    // through Require.
    host::Require(other->Init(description, &otherFile, nullptr), L"the second engine does not load");
  }

  // What a sheet does to add an item of its own: the first ItemID from 10 up that the list does not use.
  static ItemID AddUnderEdit(CUICore& engine, const wchar_t* name) {
    // Opening the edit locks the store and brings function 200 up to date, so the list has to be
    // read after it. The lock is held until the function returns, which keeps the choice of an
    // ItemID and its saving together.
    const CStoredItemsEdit edit{engine, {200}};
    if (!edit) return 0;
    const std::vector<ItemID> used = engine.GetItemIDList(200);
    ItemID item = 10;
    while (std::ranges::find(used, item) != used.end()) ++item;
    // 0 stands for failure and cannot be mistaken for a result, as the search starts at 10.
    return engine.AddItem(200, item, name, kUserItem, kSave) ? item : 0;
  }

  // Declared before the engine that is given its address, so that the engine is destroyed first.
  FlakyFile otherFile;
  std::unique_ptr<CUICore> other;
};

TEST_F(TwoEngines, KeepWhatTheOtherStoredAndWhatTheyChangedThemselves) {
  ASSERT_TRUE(core->SetCurrentItemID(200, 2) && core->SetNumericValue(300, 7));
  // Both engines have read function 200 by now, so item 10 can reach the first one only through a
  // refresh and not through a late first reading.
  ASSERT_TRUE(core->GetCurrentItem(912) && other->GetCurrentItem(200));
  EXPECT_EQ(AddUnderEdit(*other, L"Banner"), 10U);
  EXPECT_EQ(AddUnderEdit(*core, L"Poster"), 11U) << "the ItemID that the other took is not free";
  EXPECT_THAT(core->GetItemIDList(200), ElementsAre(1, 2, 3, 10, 11));
  EXPECT_EQ(core->GetCurrentItemID(200), 2U);
  EXPECT_EQ(core->GetNumericValue(300), 7U) << "a change of this sheet's own is not undone by the refresh";

  ASSERT_TRUE(Reopen());
  EXPECT_THAT(core->GetItemIDList(200), ElementsAre(1, 2, 3, 10, 11));
  EXPECT_EQ(core->GetItemName(200, 10), L"Banner");
  EXPECT_EQ(core->GetItemName(200, 11), L"Poster");
}

TEST_F(TwoEngines, AnItemThatTheOtherDeletedDoesNotComeBack) {
  ASSERT_EQ(AddUnderEdit(*core, L"Poster"), 10U);
  ASSERT_TRUE(other->ReloadUserDocuments() && other->RefreshUserItems(200));
  // The other engine has the item as its current one when it is deleted behind its back, the
  // hardest case for its next refresh.
  ASSERT_TRUE(other->SetCurrentItemID(200, 10));
  {
    const CStoredItemsEdit edit{*core, {200}};
    ASSERT_TRUE(edit && core->DeleteItem(200, 10, kSave));
  }
  EXPECT_EQ(AddUnderEdit(*other, L"Banner"), 10U) << "the deleted item's ItemID is free again";
  EXPECT_EQ(other->GetItemName(200, 10), L"Banner");
  ASSERT_TRUE(Reopen());
  EXPECT_THAT(core->GetItemIDList(200), ElementsAre(1, 2, 3, 10));
  EXPECT_EQ(core->GetItemName(200, 10), L"Banner");
}

TEST_F(TwoEngines, AStoredListComesBackInItsStoredOrderWithTheItemsOnlyThisSheetHas) {
  userItemsFile = nullptr;
  itemListsFile = &file;
  ASSERT_TRUE(Reopen());
  other = std::make_unique<CUICore>();
  ASSERT_TRUE(other->Init(description, nullptr, &otherFile));
  ASSERT_TRUE(core->AddItem(200, 20, L"only here") && core->GetCurrentItem(200));
  // From 1, 2, 3, 10 the move by -3 puts 10 first.
  ASSERT_TRUE(other->AddItem(200, 10, L"", kUserItem) && other->MoveItem(200, other->GetItem(200, 10), -3));
  ASSERT_TRUE(other->SaveItemList(200));

  // Merely opening the edit refreshes the list: the stored order comes first, and item 20, which
  // the stored list does not know, goes to the end.
  const CStoredItemsEdit edit{*core, {200}};
  ASSERT_TRUE(edit);
  EXPECT_THAT(core->GetItemIDList(200), ElementsAre(10, 1, 2, 3, 20));
}

TEST_F(TwoEngines, AnEditThatCannotReadTheDocumentsChangesNothingAndHoldsNoLock) {
  ASSERT_EQ(AddUnderEdit(*other, L"Banner"), 10U);
  // Only the first engine's file refuses to open. Its list must stay at 1, 2, 3 without the item
  // that the other engine has stored.
  file.openError = ERROR_SHARING_VIOLATION;
  {
    const CStoredItemsEdit edit{*core, {200}};
    EXPECT_FALSE(edit);
  }
  EXPECT_THAT(core->GetItemIDList(200), ElementsAre(1, 2, 3));
  file.openError = ERROR_FILE_NOT_FOUND;
  ASSERT_TRUE(ReplaceWholeFile(description.userItemsPath(), {}));
  {
    const CStoredItemsEdit edit{*core, {200}};
    EXPECT_TRUE(edit) << "a document that is missing is empty";
  }
  {
    const CStoredItemsEdit edit{*core, {999}};
    EXPECT_FALSE(edit) << "not a function of the engine's";
  }

  // While an edit lives, every other thread waits for the store, and gets it once the edit ends.
  file.openError = ERROR_SUCCESS;
  // Kept on the heap so that it can be ended while the other thread is waiting.
  auto edit = std::make_unique<CStoredItemsEdit>(*core, std::initializer_list<FunctionID>{200});
  ASSERT_TRUE(*edit);
  // The exit code tells whether the lock was obtained. If one of the refused edits above had kept
  // its lock, this thread would still be waiting after the last edit ends.
  const UniqueKernelHandle waiter{CreateThread(
      nullptr, 0, [](void*) -> DWORD { return LockStore() ? 1 : 0; }, nullptr, 0, nullptr)};
  // A thread that could not be created would give WAIT_FAILED here, so only a thread that really
  // waits passes.
  EXPECT_EQ(WaitForSingleObject(waiter.get(), 300), static_cast<DWORD>(WAIT_TIMEOUT));
  edit.reset();
  ASSERT_EQ(WaitForSingleObject(waiter.get(), 10'000), WAIT_OBJECT_0);
  DWORD locked = 0;
  EXPECT_TRUE(GetExitCodeThread(waiter.get(), &locked) && locked == 1);
}

}  // namespace
}  // namespace UICore
