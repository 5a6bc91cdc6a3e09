// The XML engine's rules: prohibits, conditions, recommendations, and the baseline that they all see.
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/core_stamp.h"
#include "core/ui_resource.h"
#include "stamp/record.h"
#include "tests/support/model_fixture.h"

namespace UICore {
namespace {

using testing::ElementsAre;
using testing::Key;

class ProhibitRules : public XmlCoreFixture {
 protected:
  // Duplex (which starts on) goes before page merging; collation is not listed.
  void LoadEntries(const std::string& entries) {
    // The functions in the last list have a priority, in the order given there: 415, 600, 300,
    // 501, 500. 502 is left out on purpose, and only 415 has a range, from -10 to 10.
    Load(ListFunctionXml(500, 3) + ListFunctionXml(501) + ListFunctionXml(502) +
             R"(<F a="415" n="2"><E a="0"><x s="-10" ak="10">0</x></E></F>
                <F a="300" n="2"><E a="0"><x>12</x></E></F>
                <F a="600" n="4"><E a="0"><y>guest</y></E></F>)",
         "<k>" + entries + R"(</k><j><F a="415"/><F a="600"/><F a="300"/><F a="501"/><F a="500"/></j>)");
  }

  // The number in the message of a refusal.
  std::optional<uint32_t> Refusal(FunctionID function, ItemID item, ChangeOrigin origin = kByProgram) {
    const CCoreBaseInfo* message = nullptr;
    // An accepted selection stays in force, so a call of this helper changes what the next one
    // starts from. No value means accepted, and 0 means refused without a message.
    if (core->SetItemByID(function, item, kNoPropagate, origin, kCheckProhibit, &message)) return std::nullopt;
    return message ? message->GetID() : 0;
  }
};

TEST_F(ProhibitRules, RefuseProgramButNotUser) {
  LoadEntries(R"(<l><E b="500" a="2"/><E b="501" a="1"/><M a="6"/><M a="7"/></l>)");
  // The entry has two messages, and the last one is reported.
  EXPECT_EQ(Refusal(500, 2), 7U);
  EXPECT_EQ(core->GetCurrentItemID(500), 1U);
  EXPECT_FALSE(Refusal(500, 2, kByUser));
  EXPECT_EQ(Refusal(500, 2), 7U) << "the user's precedence lasts for one selection";
  // 500 is at item 2 now, so the entry holds in full. It still does not refuse 501, which comes
  // before 500 in the priority list: the function further down the list has to give way.
  EXPECT_FALSE(Refusal(501, 1)) << "duplex goes first";
  EXPECT_TRUE(core->SetItemByID(500, 2, kNoPropagate, kByProgram, kNoProhibitCheck));
}

TEST_F(ProhibitRules, NeedEveryPairToHold) {
  // Each row adds pairs to an entry that starts with item 2 of 500; selecting that is refused only
  // if all the added pairs hold. 501 and 502 are at item 1, and C="l" turns a pair round: "501 not
  // at 2" holds, "501 not at 1" does not. An unknown function makes the entry fail, and texts are
  // compared with regard to case.
  for (const auto& [pairs, refused] : {
           std::pair{R"(<E b="501" a="2"/>)", false},
           {R"(<E b="501" a="2" C="l"/>)", true},
           {R"(<E b="501" a="1" C="l"/>)", false},
           {R"(<E b="501" a="1"/><E b="501" a="1" C="l"/>)", true},  // a repeated pair counts once
           {R"(<E b="501" a="1"/><E b="502" a="2"/>)", false},
           {R"(<E b="501" a="1"/><E b="999" a="1"/>)", false},
           {R"(<E b="502" a="1"/>)", false},  // holds, but has no priority
           {R"(<E b="600" a="0"><y>guest</y></E>)", true},
           {R"(<E b="600" a="0"><y>Guest</y></E>)", false},
           {R"(<E b="300" a="0"><x>12</x></E>)", false},  // a number without a range is always within it
       }) {
    // Loading anew for each row puts 500 back to item 1, so an accepted selection does not carry
    // over.
    LoadEntries(R"(<l><E b="500" a="2"/>)" + std::string{pairs} + "</l>");
    EXPECT_EQ(core->SetCurrentItemID(500, 2), !refused) << pairs;
  }
}

TEST_F(ProhibitRules, LeaveAnUnlistedFunctionAlone) {
  LoadEntries(R"(<l><E b="502" a="2"/><E b="501" a="1"/></l>)");
  // 501 is at item 1, so the entry would hold, but 502 has no priority and is not checked.
  EXPECT_FALSE(Refusal(502, 2));
}

TEST_F(ProhibitRules, RefuseANumberOutOfRangeEvenToTheUser) {
  // The range comes from the model's value and not from the entry. The entry's 99 is an exception
  // to it: 99 is accepted although it lies outside, while 11 is refused. The pair for the unknown
  // function does not keep the entry from refusing.
  LoadEntries(R"(<l><E b="415" a="0"><x C="l">99</x></E><E b="999" a="1"/><M a="4"/></l>)");
  for (const auto& [number, refused] :
       {std::pair{-11, true}, {-10, false}, {0, false}, {10, false}, {11, true}, {99, false}}) {
    // The number travels as unsigned but is compared as signed, so -11 is just below the range and
    // not a huge value.
    core->SetNumericValue(415, static_cast<uint32_t>(number));
    EXPECT_EQ(Refusal(415, 0, kByUser) == 4U, refused) << number;
  }
}

// While 415 is outside its range every entry that reaches it refuses, even a selection of another function; the last
// refusing entry gives the message, and an entry that holds ends the check.
TEST_F(ProhibitRules, ReturnTheMessageOfTheLastRefusingEntry) {
  constexpr auto kRange = R"(<l><E b="415" a="0"/><E b="999" a="1"/><M a="4"/></l>)";
  constexpr auto kOtherRange = R"(<l><E b="415" a="0"/><E b="999" a="2"/><M a="5"/></l>)";
  constexpr auto kConflict = R"(<l><E b="500" a="2"/><E b="501" a="1"/><M a="7"/></l>)";
  const std::optional<uint32_t> accepted;
  // With 415 at 11, the first row meets the range entry (4) and then the conflict (7), so 7 is
  // reported. In the second row the conflict holds first and ends the check, so 4 is never
  // reached. With item 3 the conflict does not hold and 4 remains. The last column has 415 back at
  // 10, where only the conflict can refuse.
  for (const auto& [entries, item, outside, inside] : {
           std::tuple{std::string{kRange} + kConflict, 2U, std::optional{7U}, std::optional{7U}},
           {std::string{kConflict} + kRange, 2U, 7U, 7U},
           {std::string{kRange} + kOtherRange, 2U, 5U, accepted},
           {std::string{kRange} + kConflict, 3U, 4U, accepted},
           {R"(<l><E b="999" a="1"/><E b="415" a="0"/><M a="6"/></l>)", 3U, 6U, accepted},  // pairs go by function
       }) {
    LoadEntries(entries);
    SCOPED_TRACE(entries + " item " + std::to_string(item));
    // Setting the value is not checked against the range; only a later selection meets the entry.
    ASSERT_TRUE(core->SetNumericValue(415, 11));
    EXPECT_EQ(Refusal(500, item), outside);
    EXPECT_EQ(core->GetCurrentItemID(500), 1U);
    ASSERT_TRUE(core->SetNumericValue(415, 10));
    EXPECT_EQ(Refusal(500, item), inside);
  }
}

// Notes what the engine tells a stamp bridge, and does nothing else.
class ListeningBridge : public ICoreStamp {
 public:
  bool SetCurrentFromCore(FunctionID function, const CCoreItemInfo* item) override {
    heard.emplace_back(function, *item->GetID());
    // The answer does not decide about the selection: item 3 is taken below although the bridge
    // said false.
    return false;
  }
  // Returns its argument, so the result of UpdateStamp shows that the flag was passed on.
  bool MakeRecordFromCore(StampRecord&, bool tint) override { return tint; }

  bool Attach(CUICore*, IUIResource*, Stamp::CStampManager*, Stamp::CStampManager*) override { return false; }
  std::optional<OwnedItems> BuildStampItems(FunctionID) override { return {}; }
  bool AddNamedStamp(FunctionID, const CCoreItemInfo&, SaveMode) override { return false; }
  bool DeleteStamp(FunctionID, const CCoreItemInfo&) override { return false; }
  CCoreItemInfo* GetStampValue(FunctionID) override { return nullptr; }
  std::unique_ptr<CCoreItemInfo> GetStampValueCopy(FunctionID, int) override { return nullptr; }
  bool ReplaceStamp(FunctionID, const CCoreItemInfo*, SaveMode) override { return false; }
  bool ReloadStamps(bool) override { return false; }
  bool AddStamp(bool) override { return false; }
  bool SetCoreFromStampValue(const Stamp::CStampDataValue&, FunctionID, Stamp::IStampData*) override { return false; }
  bool SetStampFromCoreItem(Stamp::IStampData&, FunctionID, const CCoreItemInfo&) override { return false; }
  bool ApplyStampToCore(Stamp::IStampData&, bool, std::span<const uint32_t>) override { return false; }
  bool ApplyCoreToStamp(Stamp::IStampData&, ValueSource, bool) override { return false; }

  std::vector<std::pair<FunctionID, ItemID>> heard;
};

TEST_F(ProhibitRules, TheStampBridgeHearsRefusedSelectionsToo) {
  LoadEntries(R"(<l><E b="500" a="2"/><E b="501" a="1"/></l>)");
  StampRecord record{};
  // Without a bridge there is nothing to build the record, and the update fails.
  EXPECT_FALSE(core->UpdateStamp(record, true));
  ListeningBridge bridge;
  core->SetStampBridge(&bridge);
  EXPECT_TRUE(core->UpdateStamp(record, true));
  EXPECT_FALSE(core->UpdateStamp(record, false));

  core->SaveDevmode(1);
  // Item 2 is prohibited but exists, so the bridge hears of it before the refusal. Item 9 does not
  // exist and is not reported.
  EXPECT_FALSE(core->SetCurrentItemID(500, 2) || core->SetCurrentItemID(500, 9));
  // Neither the number nor the restored selection reaches the bridge.
  EXPECT_TRUE(core->SetCurrentItemID(500, 3) && core->SetNumericValue(300, 1) && core->RestoreDevmode(1));
  EXPECT_THAT(bridge.heard, ElementsAre(testing::Pair(500, 2), testing::Pair(500, 3)));
}

using Conditions = XmlCoreFixture;

TEST_F(Conditions, HideAndDisableFunctionsAndItems) {
  // One group is enough, and within a group every pair has to hold; no group or an empty group
  // holds. Numbers and texts are compared by value: 300 matches 5 even under ItemID 7. Pairs are
  // judged in order, and an unknown function settles its group as holding. So 999 before a failing
  // pair gives true, and after it false.
  for (const auto& [groups, holds] : {
           std::pair{"", true},
           {"<C/>", true},
           {R"(<C><E b="501" a="1"/><other/></C>)", true},
           {R"(<C><E b="501" a="1" C="l"/></C>)", false},
           {R"(<C><E b="501" a="2" C="m"/></C>)", false},
           {R"(<C><E b="501" a="1"/><E b="501" a="2"/></C>)", false},
           {R"(<C><E b="501" a="2"/></C><C><E b="501" a="1"/></C>)", true},
           {R"(<C><E b="300" a="7"><x>5</x></E></C>)", true},
           {R"(<C><E b="300" a="0" C="l"><x>6</x></E></C>)", true},
           {R"(<C><E b="600" a="0"><y>guest</y></E></C>)", true},
           {R"(<C><E b="600" a="1" C="l"><y>other</y></E></C>)", false},
           {R"(<C><E b="999" a="1"/><E b="501" a="2"/></C>)", true},
           {R"(<C><E b="501" a="2"/><E b="999" a="1"/></C>)", false},
       }) {
    // The same groups go to a function and to an item, once as hiding and once as disabling, so
    // that all four places have to judge alike.
    const std::string hide = "<H>" + std::string{groups} + "</H>";
    const std::string disable = "<D>" + std::string{groups} + "</D>";
    Load(ListFunctionXml(501) +
         R"(<F a="300" n="2"><E a="0"><x>5</x></E></F><F a="600"><E a="0"><y>guest</y></E></F>)" + "<F a='1'>" + hide +
         "<E a='1'>" + disable + "</E></F><F a='2'>" + disable + "<E a='1'>" + hide + "</E></F>");
    SCOPED_TRACE(groups);
    EXPECT_THAT((std::vector{core->IsFunctionVisible(1), core->IsItemEnabled(1, 1), core->IsFunctionEnabled(2),
                             core->IsItemVisible(2, 1)}),
                testing::Each(!holds));
    // A rule for hiding must not disable, nor the other way round.
    EXPECT_TRUE(core->IsFunctionEnabled(1) && core->IsItemVisible(1, 1) && core->IsFunctionVisible(2));
  }
}

TEST_F(Conditions, CombineWithMarksAsTheModeSays) {
  Load(R"(<F a="1" i="m"><E a="1" h="m"/><E a="2" h="l"><H><C><E b="999" a="1"/></C></H></E></F>)");
  // Item 2 is marked visible, but its condition asks for the unknown function 999. By default that
  // counts as holding, so the item is hidden.
  EXPECT_FALSE(core->IsFunctionEnabled(1) || core->IsItemVisible(1, 1) || core->IsItemVisible(1, 2));
  // With only the rules asked, the marks on the function and on item 1 no longer count.
  EXPECT_TRUE(core->IsFunctionEnabledByRule(1) && core->IsItemVisible(1, 1, kMissingHolds, kRulesOnly));
  // Item 2 shows again if only its mark is asked, or if an unknown function makes the condition
  // fail.
  EXPECT_TRUE(core->IsItemVisible(1, 2, kMissingHolds, kMarkOnly) && core->IsItemVisible(1, 2, kMissingFails));
  // An unknown item or function counts as invisible.
  EXPECT_FALSE(core->IsItemVisible(1, 3) || core->IsFunctionVisible(2));
}

TEST_F(Conditions, ChooseTheCurrentItemsThatMatter) {
  Load(ListFunctionXml(500) + ListFunctionXml(501) + R"(<F a="502"><E a="1" A="l"/><E a="2" i="m"/></F>
       <F a="503" h="m"><E a="1"/></F><F a="508" h="m"><E a="1" A="l"/></F>)");
  ASSERT_TRUE(core->SetCurrentItemID(501, 2) && core->SetCurrentItemID(502, 2));
  EXPECT_EQ(core->GetCurrentItems({}, ItemScope::kAll).size(), 5U);
  // 502 drops out because its current item is disabled, and 503 because it is hidden; FID_HEADER
  // stays in although the model hides it.
  EXPECT_THAT(core->GetCurrentItems({}, ItemScope::kAvailable), ElementsAre(Key(500), Key(501), Key(FID_HEADER)));
  // 502 has left its default too, but a function that is not available is not reported as changed.
  EXPECT_THAT(core->GetCurrentItems({}, ItemScope::kChanged), ElementsAre(Key(501)));
  EXPECT_THAT(core->GetCurrentItems(std::vector<FunctionID>{503, 9}, ItemScope::kAll), ElementsAre(Key(503)));
}

// Function 1 is hidden exactly while the rules see item 2 of function 500, and disabled while that has the text "new".
class Baseline : public XmlCoreFixture {
 protected:
  Baseline() {
    // Item 2 of 500 has the mark "k", without which DeleteItem would refuse it as the model's.
    // Item 2 of 501 has the same ItemID but another text, so that it can stand in for it.
    Load(R"(<F a="1"><H><C><E b="500" a="2"/></C></H><D><C><E b="500" a="2"><y>new</y></E></C></D></F>
            <F a="500"><E a="1" A="l"/><E a="2" k="m"><y>old</y></E></F>
            <F a="501"><E a="2"><y>new</y></E></F>)" +
         ListFunctionXml(502, 1));
  }
  // Both helpers read the baseline through the rules of function 1: a condition that holds hides
  // or disables it, hence the negation.
  bool SeesSecondItem() { return !core->IsFunctionVisible(1); }
  bool SeesNewText() { return !core->IsFunctionEnabled(1); }
};

TEST_F(Baseline, FollowsOnlyCheckedSelectionsAndRestores) {
  ASSERT_TRUE(core->SetItemByID(500, 2, kNoPropagate, kByProgram, kNoProhibitCheck));
  // The engine's current item is 2 already, but the rules still judge by item 1, as the selection
  // was not checked.
  EXPECT_FALSE(SeesSecondItem());
  core->SaveDevmode(1);
  // A restore brings the baseline in line with all the current items, even those that got there
  // unchecked.
  ASSERT_TRUE(core->RestoreDevmode(1));
  EXPECT_TRUE(SeesSecondItem());
  core->SetTextValue(500, L"new");
  EXPECT_TRUE(SeesNewText());
  ASSERT_TRUE(core->SetCurrentItemID(500, 1));
  EXPECT_FALSE(SeesSecondItem());
  EXPECT_FALSE(core->SetItem(500, core->GetItem(501, 2))) << "another function's node";
}

// The baseline reads a function's items only once it is asked for it, yet judges as if it had read them all at once.
TEST_F(Baseline, TakesAFunctionThatIsReadLaterAtItsFirstItem) {
  // Setting another function makes the rules look at 500 for the first time, which must give its
  // starting item.
  ASSERT_TRUE(core->SetCurrentItemID(502, 1));
  EXPECT_FALSE(SeesSecondItem()) << "read by the rules themselves";

  ASSERT_TRUE(Reopen() && core->SetCurrentItemID(502, 1));
  // Here the unchecked selection itself is what first reads function 500. The baseline must take
  // over the item the function starts with, 1, and not the 2 that is current by then.
  ASSERT_TRUE(core->SetItemByID(500, 2, kNoPropagate, kByProgram, kNoProhibitCheck)) << "reads function 500";
  EXPECT_FALSE(SeesSecondItem()) << "an unchecked selection stays out of the baseline";
  ASSERT_TRUE(core->SetCurrentItemID(500, 2));
  EXPECT_TRUE(SeesSecondItem());
}

TEST_F(Baseline, FollowsAReplacedItem) {
  ASSERT_TRUE(core->SetCurrentItemID(500, 2));
  EXPECT_FALSE(SeesNewText());
  // The new node replaces item 2, which the baseline refers to. The rules must see the text of the
  // new node and not hold on to the old one.
  ASSERT_TRUE(core->AddItemNode(500, CCoreItemInfo::CopyOf(*core->GetItem(501, 2))));
  EXPECT_TRUE(SeesNewText());
  core->SetTextValue(500, L"old");
  EXPECT_FALSE(SeesNewText());
  // The first function is the source. The whole list of 500 is exchanged, and the baseline finds
  // its item again by ItemID.
  ASSERT_TRUE(core->CopyItemList(501, 500));
  EXPECT_TRUE(SeesNewText());
}

TEST_F(Baseline, ForgetsAnItemThatIsGone) {
  // The baseline is at item 2 while the current item is 1. Deleting 2 therefore does not touch the
  // current selection, only the baseline.
  ASSERT_TRUE(core->SetCurrentItemID(500, 2) && core->SetItemByID(500, 1, kNoPropagate, kByProgram, kNoProhibitCheck));
  ASSERT_TRUE(core->DeleteItem(500, 2));
  EXPECT_FALSE(SeesSecondItem());

  // The new list has only item 2, so the current item 1 is lost and 500 has no selection at all.
  ASSERT_TRUE(core->CopyItemList(501, 500));
  EXPECT_FALSE(core->GetCurrentItem(500));
  // A function without a selection is treated like an unknown one: with kMissingFails the hiding
  // condition fails and function 1 shows.
  EXPECT_TRUE(core->IsItemNodeVisible(core->GetFunction(1), kMissingFails));
  ASSERT_TRUE(core->SetCurrentItemID(500, 2));
  EXPECT_FALSE(core->IsItemNodeVisible(core->GetFunction(1), kMissingFails));
}

class Recommendations : public XmlCoreFixture {
 protected:
  void Choose(const std::string& groups, IUIResource* strings = nullptr) {
    // The groups under test hang on item 2 of 912. Item 2 of 502 has a recommendation of its own
    // and is prohibited while 500 is at 1, so it shows both whether recommendations are checked
    // and whether they lead on to others.
    Load("<F a='912'><E a='1' A='l'/><E a='2'>" + groups + "</E></F>" + ListFunctionXml(500) + ListFunctionXml(501) +
             R"(<F a="502"><E a="1" A="l"/><E a="2"><R><E b="501" a="2"/></R></E></F>
                <F a="300" n="2"><E a="0"><x>1</x></E></F><F a="301" n="3"><E a="0"><x>1</x></E></F>
                <F a="600" n="4"><E a="0"><y>guest</y></E></F><F a="1"><H><C><E b="502" a="2"/></C></H></F>)",
         R"(<k><l><E b="500" a="1"/><E b="502" a="2"/></l></k><j><F a="500"/><F a="502"/></j>)");
    // The strings have to be in place before the selection, which already looks up the recommended
    // texts.
    core->SetStringResource(strings);
    ASSERT_TRUE(core->SetCurrentItemID(912, 2, kPropagate));
  }
};

TEST_F(Recommendations, PassNoCheckAndGoNoFurther) {
  Choose(R"(<R><E b="502" a="2"/><E b="502" a="1"/><E b="999" a="1"/><E b="500" a="9"/></R>)");
  // For a repeated function the first pair wins. It passes although the prohibit would refuse it,
  // and the unknown function and the unknown item are skipped without spoiling the rest.
  EXPECT_EQ(core->GetCurrentItemID(502), 2U);
  EXPECT_FALSE(core->IsFunctionVisible(1)) << "the baseline follows";
  // 501 is untouched: the recommendation of 502's new item was not followed.
  EXPECT_TRUE(core->IsOn(500) && core->IsOn(501));

  ASSERT_TRUE(core->SetCurrentItemID(502, 1) && core->SetCurrentItemID(912, 2));
  EXPECT_TRUE(core->IsOn(502)) << "without propagation";
  // This is the same change that the recommendation could make, but as a selection of its own it
  // is checked and refused, and a refused item recommends nothing.
  EXPECT_FALSE(core->SetCurrentItemID(502, 2, kPropagate));
  EXPECT_TRUE(core->IsOn(501)) << "after a refusal";
  ASSERT_TRUE(core->SetCurrentItemID(912, 2, kPropagate));
  EXPECT_EQ(core->GetCurrentItemID(502), 2U) << "the current item recommends again";
}

TEST_F(Recommendations, DropAGroupThatFailsOrOverlaps) {
  // The first group fails because 912 is already at 2. The second sets 300 to 5 and 500 to 2. The
  // third also wants 300, so all of it is dropped, its pair for 501 included. The fourth asks for
  // 500 at 1 and still applies, since all conditions are judged before any value is changed.
  Choose(R"(<R><C><E b="912" a="1"/></C><E b="300" a="0"><x>4</x></E></R>
            <R><C><E b="912" a="2"/></C><E b="300" a="0"><x>5</x></E><E b="500" a="2"/></R>
            <R><E b="501" a="2"/><E b="300" a="0"><x>6</x></E></R>
            <R><C><E b="500" a="1"/></C><E b="301" a="0"><x>2.50</x></E></R>)");
  EXPECT_EQ(core->GetNumericValue(300), 5U);
  EXPECT_TRUE(core->IsOn(501));
  EXPECT_EQ(core->GetCurrentItem(301)->GetChildText(tag::kNumber), L"2.5") << "judged before 500 changed";
}

TEST_F(Recommendations, GiveTextsByIdOrLiterally) {
  struct : IUIResource {
    UINT GetStringID(UINT id) override { return id; }
    std::optional<std::wstring> GetString(UINT id) override {
      if (id == 9) return std::wstring(300, L'b');
      return id == 7 ? std::optional<std::wstring>{L"a\nb"} : std::nullopt;
    }
    bool GetPresetMark(StampRecord&, uint32_t, bool, bool) override { return false; }
    std::optional<PresetMarkInfo> GetPresetMarkInfo(bool) override { return {}; }
    UniqueBitmap LoadBitmap(WORD) override { return {}; }
  } strings;
  // A string that the resource knows is taken as it is and beats the literal text. If the number
  // is unknown, the literal text counts and each lone line feed becomes CR LF, while an existing
  // CR LF is not doubled. An empty element clears the text, and none at all leaves "guest".
  for (const auto& [value, text] : {std::pair{"<y j='7'>x</y>", L"a\nb"},
                                    {"<y j='8'>x&#10;y&#13;&#10;z</y>", L"x\r\ny\r\nz"},
                                    {"<y/>", L""},
                                    {"", L"guest"}}) {
    Choose("<R><E b='300' a='0'/><E b='600' a='0'>" + std::string{value} + "</E></R>", &strings);
    EXPECT_EQ(core->GetTextValue(600), text);
    // A recommendation without a value selects the item but leaves its number alone.
    EXPECT_EQ(core->GetNumericValue(300), 1U);
  }
  Choose("<R><E b='600' a='0'><y j='9'/></E></R>", &strings);
  // Texts from either source are cut from 300 to 255 characters. The second check reads the node
  // itself, so it is the stored text that is cut and not just the value handed out.
  EXPECT_EQ(core->GetTextValue(600), std::wstring(255, L'b'));
  Choose("<R><E b='600' a='0'><y>" + std::string(300, 'a') + "</y></E></R>", &strings);
  EXPECT_EQ(core->GetCurrentItem(600)->GetChildText(tag::kText), std::wstring(255, L'a'));
}

}  // namespace
}  // namespace UICore
