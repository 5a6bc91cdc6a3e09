// The binary engine: the bytes of its cache, its own ways with rules, and its agreement with the XML engine.

#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/text.h"
#include "core/binary/binary_core.h"
#include "core/binary/data_file.h"
#include "storage/facade.h"
#include "tests/support/model_fixture.h"
#include "tests/support/mutator.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kDriver = L"Driver";

// What every cache needs in order to load: a hide rule, a disable rule, an attribute and a used string.
constexpr auto kPaper =
    "<F a='200'><D><C><E b='1' a='9'/></C></D><E a='9' A='l' j='70'/><E a='8'><H><C><E b='1' a='9'/></C></H></E></F>";

// Spaces only group the digits and are dropped before the digits are taken in pairs, so "6E 00"
// and "6E00" give the same two bytes. The number of digits must be even, or the last one would
// become a byte of its own.
Bytes Hex(std::string_view text) {
  Bytes bytes;
  std::string digits;
  std::ranges::copy_if(text, std::back_inserter(digits), [](char digit) { return digit != ' '; });
  for (size_t at = 0; at < digits.size(); at += 2) bytes.push_back(std::stoi(digits.substr(at, 2), nullptr, 16));
  return bytes;
}

// Runs one model through both engines: Save loads the description into the inherited XML engine
// and also writes it as cache files, from which Start fills `binary`. A test that changes the
// files sees the effect only after another Start.
class BinaryCore : public XmlCoreFixture {
 protected:
  BinaryCore() { DDI::CIFAUDF::CreateStoreFile(); }
  ~BinaryCore() override { host::ForgetDriverState(); }

  // The steps stop at the first that fails, so a false result may come from the description, the
  // strings or the writing. The languages are given once in decimal and once in hexadecimal, as
  // both forms must be read. The raw literal keeps the backslash and the n as two characters,
  // which the engine turns into a line feed.
  bool Save(std::string_view functions, std::string_view blocks = {}, std::wstring_view subFolder = {}) {
    Load(functions, blocks);
    const host::DescriptionFile strings{
        R"(<n><F a="1033"><E a="70" w="A\n"/><E a="71" w="B"/><E a="72" w="C"/></F><F a="0x407"><E a="70" w="D"/></F></n>)"};
    UICore::CUICore2 builder;
    return builder.LoadXML(description.path(), std::vector{FID_PAPER_SIZE}, false) &&
           builder.LoadStringXML(strings.path()) && builder.SaveBin(kDriver, subFolder);
  }
  // Kind 21 takes the full set of records. Kind 23 takes a reduced one, without recommendations,
  // priorities or disable rules, but it still needs the hide rules.
  bool Start(uint32_t kind = 21) { return binary.Initialize(nullptr, kDriver, {}, kind, {}); }
  // The functions come on top of function 200 from kPaper, without which the cache would not load.
  void Build(const std::string& functions, std::string_view blocks = {}) {
    host::Require(Save(kPaper + functions, blocks) && Start(), L"the cache does not load");
  }
  // The key may carry a subfolder in front, since the extension is simply put at the end.
  static std::wstring PathOf(const std::wstring& key) { return *CfgxBinCache(kDriver) + L'\\' + key + L".bin"; }

  UICore::CUICore2 binary;
};

constexpr auto kEverything = R"(
    <F a='200'><D><C><E b='300' a='0' C='l'><x>7</x></E></C></D>
      <E a='9' A='l' j='70' M='P' abc='-2'/>
      <E a='8'><H><C><E b='600' a='0'><y>T</y></E></C></H>
               <R><C><E b='300' a='1' C='l'/></C><E b='600' a='0'><y j='71'/></E></R></E></F>
    <F a='300' n='2' h='m'><E a='0' j='72'><x s='1' ak='99'>5</x></E></F>
    <F a='600' i='m'><E a='0'><y>Hi</y></E></F>)";
constexpr auto kEverythingElse = R"(
    <j><F a='300'/><F a='0'/><F a='200'/></j><k><l><E b='200' a='0x10008' C='l'/><E b='300' a='2'/></l></k>
    <i><a><v><A ag='7'><B ai='1'/></A></v><e w='2'/><G aa='3'/><u aa='4'/><O aa='5'/><ah w='6'/><N w='7'/><Q w='8'/>
          <t w='9'/><X a='600'/><I aa='11'/><J aa='12'/><K aa='0xFFFFFFFE'/><P w='14'/></a>
       <d><U a='15'/><S aa='16'/></d></i>)";

// Serves for both AttrInfo and AttrInfo2, which must come out alike byte for byte.
constexpr auto kAttributes =
    "6E000000 42000000 0100  0400 C800 09000000  0000 410000000000 00000000  0000 6A0000000000 46000000"
    "0000 4D0000000000 03000000  0000 610062000000 FEFFFFFF"
    "2C000000 0300 0000  00000000 02000000 6C00 0000  01000000 02000000 6D00 0000  03000000 02000000 5000 0000";
// Ties each file of the cache to the exact bytes that kEverything and kEverythingElse must
// produce, so a change to either description needs a change here. FuncInfo has to stay first,
// because the damage test takes its bytes by index.
constexpr struct {
  const wchar_t* key;
  const char* bytes;
} kFiles[] = {
    {L"FuncInfo",
     "54000000 3E000000 0300 0100  0200 0000 C800 09000000 09000000 08000000  0200 0280 2C01 05000000 01000000 63000000"
     "0100 0440 5802 00000100 00000100  16000000 0100 0000 00000100 04000000 48006900 0000"},
    {L"FuncInfo2", "1E000000 1E000000 0100 0100  0200 0000 C800 09000000 09000000 08000000"},
    {L"AttrInfo", kAttributes},
    {L"AttrInfo2", kAttributes},
    {L"HideInfo",
     "30000000 1C000000 0100  0100 C800 08000000 0100 0200 5802 00000100  14000000 0100 0000 00000100 02000000 5400 "
     "0000"},
    {L"DisInfo", "1C000000 1C000000 0100  0100 C800 0000FFFF 0100 0100 2C01 07000000"},
    {L"RecoInfo", "26000000 26000000 0100  0100 C800 08000000 0100 0100  0200 5802 47000000  0100 2C01 01000000"},
    {L"ProhInfo", "1C000000 1C000000 0100  0100 C800 08000000 0100  0000 2C01 02000000"},
    {L"PrioInfo", "0E000000 0200 2C010000 C8000000"},
    {L"StrInfo", "2A000000 0100 0200  07040000 46000000 02000000 4400 0000  09040000 46000000 04000000 41000A00 0000"},
    {L"ModelInfo",
     "2E000000 0704 0200 0300 0400 0500 0600 0700 0800 0900 5802 0B000000 0C000000 FEFFFFFF 0E000000 0F00 10000000"},
};

TEST_F(BinaryCore, WritesAndReadsTheStoredFormat) {
  ASSERT_TRUE(Save(kEverything, kEverythingElse));
  UICore::ModelRecords records;
  // Each record is checked both ways: the file that the builder wrote has the expected bytes, and
  // the same bytes loaded into a record are saved again unchanged. Checking only the round trip
  // would miss a format that changed in reading and writing alike.
  for (const auto& [key, bytes] : kFiles) {
    SCOPED_TRACE(key);
    EXPECT_EQ(ReadWholeFile(PathOf(key)), Hex(bytes));
    const auto all = records.All();
    // The result of the search is used without a look at the end of the list, so every key in the
    // table must be one that a record returns.
    ICFXClassInfo& record = **std::ranges::find(all, key, &ICFXClassInfo::GetKey);
    EXPECT_TRUE(record.Load(Hex(bytes)));
    EXPECT_EQ(record.Save(), Hex(bytes));
  }

  ASSERT_TRUE(Start());
  EXPECT_THAT(binary.GetFunctionIDList(), ElementsAre(200, 300, 600));
  EXPECT_EQ(binary.GetTextValue(600), L"Hi");
  EXPECT_EQ(binary.GetFunctionAttribute(300, L"ak"), 99u);
  // The description calls this attribute abc; the cache keeps it under its first two characters.
  EXPECT_EQ(binary.GetFunctionAttributeString(200, L"ab"), L"-2");
  EXPECT_EQ(binary.GetString(70, 1033), L"A\n");
  // String 72 is named only by the item of function 300 and is not stored, while string 70, named
  // by an item of function 200, is.
  EXPECT_EQ(binary.GetString(72, 1033), std::nullopt);
  EXPECT_FALSE(binary.IsFunctionVisible(300) || binary.IsFunctionEnabled(600));

  // The same object starts again with the reduced records, and nothing of the full set may remain.
  // Function 600 is no longer listed, yet the question whether it is enabled is answered with yes.
  ASSERT_TRUE(Start(23));
  EXPECT_THAT(binary.GetFunctionIDList(), ElementsAre(200));
  EXPECT_THAT(binary.GetPriority(), IsEmpty());
  EXPECT_FALSE(binary.HasRecommend(200, 8));
  EXPECT_TRUE(binary.IsFunctionEnabled(600));
}

TEST_F(BinaryCore, RefusesDamagedBlobsAndSurvivesTheRest) {
  for (const auto& [key, bytes] : kFiles) {
    SCOPED_TRACE(key);
    // Every blob gets records of its own, so that nothing loaded from an earlier blob can make a
    // later one pass.
    const auto loads = [&, key = key](ByteView blob) {
      UICore::ModelRecords records;
      const auto all = records.All();
      const GuardedBytes guarded{blob};
      return (*std::ranges::find(all, key, &ICFXClassInfo::GetKey))->Load({guarded.data(), blob.size()});
    };
    // Each cut blob states its new size, so that only its counts give it away.
    for (Bytes blob = Hex(bytes); blob.size() > 4;) {
      blob.pop_back();
      StoreUnaligned(blob.data(), static_cast<uint32_t>(blob.size()));
      // The second number of a blob that has texts tells where they begin. A cut exactly there
      // leaves a complete record without texts, the one cut that must load. Below eight bytes that
      // number is not whole and is not read.
      const bool endsBeforeItsTexts = blob.size() >= 8 && LoadUnaligned<uint32_t>(&blob[4]) == blob.size();
      EXPECT_EQ(loads(blob), endsBeforeItsTexts) << blob.size();
    }
    // A mutated blob may load or be refused, so neither result is checked; what counts is that
    // Load comes back.
    ForEachMutation(Hex(bytes), 500, loads);
  }

  ASSERT_TRUE(Save(kEverything, kEverythingElse));
  // Here the damaged file lies among sound ones and goes through the whole engine. A refused start
  // ends only this mutation. After an accepted one, selections and texts are tried on whatever
  // functions the blob yields.
  ForEachMutation(Hex(kFiles[0].bytes), 200, [&](const Bytes& blob) {
    ASSERT_TRUE(ReplaceWholeFile(PathOf(L"FuncInfo"), blob));
    if (!Start()) return;
    for (const FunctionID function : binary.GetFunctionIDList()) {
      binary.SetCurrentItemID(function, 8, kPropagate, kByUser);
      binary.GetTextValue(function);
    }
  });
}

TEST_F(BinaryCore, SavingLeavesNoStaleRulesAndNoMix) {
  ASSERT_TRUE(Save(kEverything, kEverythingElse));
  ASSERT_TRUE(Save(kPaper));
  ASSERT_TRUE(Start());
  // The second model has no recommendations, so a true answer could only come from a file that the
  // first save left behind.
  EXPECT_FALSE(binary.HasRecommend(200, 8));

  // This handle shares reading only, so DisInfo cannot be replaced while it is open and the save
  // fails midway. Afterwards neither kind may start, as no cache is better than one mixed from two
  // models. The handle is closed before the saves below, which must write the file again.
  auto reader = OpenFileHandle(PathOf(L"DisInfo"), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  EXPECT_FALSE(Save(kEverything, kEverythingElse));
  EXPECT_FALSE(Start() || Start(23));
  reader.reset();

  for (const auto* key : {L"..", L"a/../..", L"..\\x"}) EXPECT_FALSE(Save(kPaper, {}, key)) << key;
  EXPECT_TRUE(Save(kPaper, {}, L",,server,printer"));
  EXPECT_TRUE(FileExists(PathOf(L",,server,printer\\ModelInfo")));

  FunctionInfo tooLong;
  // Items 0 to 0xFFFF are 65536, one more than a 16-bit number can count.
  for (ItemID item = 0; item <= 0xFFFF; ++item) tooLong.AddItem(200, item);
  EXPECT_EQ(tooLong.Save(), std::nullopt);
}

TEST_F(BinaryCore, TakesValuesByTheFunctionsType) {
  Build("<F a='300'><E a='0'><x s='1' ak='999'>5</x></E></F><F a='600'><E a='0'><y/></E></F><F a='7'><E a='3'/></F>");
  // The bounds are the s and ak of the description, 1 and 999. A value outside them is accepted
  // and moved to the nearer bound. 0xFFFFFFFF counts as -1 and so ends at 1, not at 999.
  for (const auto& [given, kept] : {std::pair{5000u, 999u}, {0, 1}, {0xFFFFFFFF, 1}, {17, 17}}) {
    EXPECT_TRUE(binary.SetNumericValue(300, given));
    EXPECT_EQ(binary.GetNumericValue(300), kept);
  }
  // No item of function 7 is marked as its default, so it starts with 0. The three refusals are an
  // item it does not have, a text for a function of items, and a function that does not exist.
  EXPECT_EQ(binary.GetCurrentItemID(7), 0u);
  EXPECT_FALSE(binary.SetCurrentItemID(7, 4) || binary.SetTextValue(7, L"x") || binary.SetCurrentItemID(8, 1));
  EXPECT_TRUE(binary.SetTextValue(600, L"x"));
  // A text that was set shows as an item of its own, the function's id plus 0x20000, while the
  // default text can still be read.
  EXPECT_EQ(binary.GetCurrentItemID(600), 600u + 0x20000);
  EXPECT_EQ(binary.GetTextValue(600, kFromDefault), L"");

  EXPECT_TRUE(binary.InsertItem(200, 300, L"Card", 9) && binary.SetItemAttributeString(200, 300, L"N", L"0x11"));
  EXPECT_THAT(binary.GetItemIDList(200), ElementsAre(9, 8, 300));
  EXPECT_EQ(binary.GetItemAttribute(200, 300, L"N"), 17u);
}

TEST_F(BinaryCore, HasItsOwnWaysWithRules) {
  Build(ListFunctionXml(2, 3) + ListFunctionXml(3) + R"(
      <F a='4'><E a='1' A='l'><H><C><E b='3' a='0x10001'/></C></H></E>
               <E a='2'><R><E b='2' a='2'/><E b='600' a='0'><y>a&#10;b</y></E></R>
                        <R><C><E b='3' a='1'/></C></R><R><E b='3' a='2'/></R></E></F>
      <F a='5'><E a='1' A='l'><H><C><E b='600' a='0'><y>x</y></E></C></H></E></F>
      <F a='600'><E a='0'><y/></E></F>)",
        "<j><F a='3'/><F a='2'/></j><k><l><E b='2' a='3' C='l'/><E b='3' a='1'/><E b='4' a='9'/></l></k>");
  EXPECT_FALSE(binary.IsItemVisible(4, 1));
  // The rule of item 8 asks for function 1, which this model does not have. The caller decides
  // what that means: kMissingHolds takes the condition as met and hides the item, kMissingFails
  // leaves it visible. An item that is unknown, such as 77, counts as visible.
  EXPECT_FALSE(binary.IsItemVisible(200, 8, kMissingHolds));
  EXPECT_TRUE(binary.IsItemVisible(200, 8, kMissingFails) && binary.IsFunctionEnabled(200) &&
              binary.IsItemVisible(4, 77));
  ASSERT_TRUE(binary.SetTextValue(600, L"x"));
  EXPECT_FALSE(binary.IsItemVisible(5, 1)) << "a condition on a text names no function";
  EXPECT_TRUE(binary.IsItemVisible(5, 1, kMissingFails));

  // Item 1 is already current, so it is accepted without a look at the rules. Forced by the user
  // it is checked and refused, as is item 2: function 3 comes first in priority and has item 1,
  // which leaves function 2 only item 3. The entry's pair for function 4 is not met and does not
  // save them.
  EXPECT_TRUE(binary.SetCurrentItemID(2, 1));
  EXPECT_FALSE(binary.SetCurrentItemID(2, 1, kNoPropagate, kByUser) || binary.SetCurrentItemID(2, 2));
  EXPECT_TRUE(binary.SetCurrentItemID(2, 3));

  EXPECT_TRUE(binary.SetCurrentItemID(4, 2, kPropagate));
  // The recommendation sets item 2, which a direct selection was refused just above, and the line
  // feed of the recommended text arrives as a carriage return and line feed.
  EXPECT_EQ(binary.GetCurrentItemID(2), 2u);
  EXPECT_EQ(binary.GetTextValue(600), L"a\r\nb");
  // Function 3 keeps its item, although the last recommendation names item 2 without a condition.
  EXPECT_EQ(binary.GetCurrentItemID(3), 1u);

  // Function 2 is moved off the recommended item, so that the next selections show whether the
  // recommendation runs again.
  ASSERT_TRUE(binary.SetCurrentItemID(2, 3));
  EXPECT_TRUE(binary.SetCurrentItemID(4, 2, kPropagate));
  EXPECT_EQ(binary.GetCurrentItemID(2), 3u) << "nothing runs for the current item";
  EXPECT_TRUE(binary.SetCurrentItemID(4, 2, kPropagate, kByUser));
  EXPECT_EQ(binary.GetCurrentItemID(2), 2u) << "unless it is forced";
}

TEST_F(BinaryCore, StartsWithoutTheOptionalRulesOnly) {
  Build(ListFunctionXml(2) + R"(
      <F a='3'><E a='1' A='l'/><E a='2'><R><E b='600' a='0'><y j='71'/></E></R></E></F>
      <F a='600'><E a='0'><y>kept</y></E></F>)",
        "<j><F a='3'/><F a='2'/></j><k><l><E b='2' a='2'/><E b='3' a='2'/></l></k>");
  ASSERT_TRUE(binary.SetCurrentItemID(3, 2, kPropagate));
  EXPECT_EQ(binary.GetTextValue(600), L"") << "a string id without strings to look it up in";
  EXPECT_EQ(binary.GetCurrentItemID(600), 0U);
  EXPECT_FALSE(binary.SetCurrentItemID(2, 2));

  // Without these three files the cache still starts, and the selection refused above goes
  // through, as no prohibit entry is left to stop it.
  for (const auto* key : {L"RecoInfo", L"ProhInfo", L"PrioInfo"}) ASSERT_TRUE(DeleteFileW(PathOf(key).c_str()));
  ASSERT_TRUE(Start());
  EXPECT_TRUE(binary.SetCurrentItemID(3, 2, kPropagate) && binary.SetCurrentItemID(2, 2));
  EXPECT_FALSE(binary.HasRecommend(3, 2));
  EXPECT_EQ(binary.GetTextValue(600), L"kept");
  EXPECT_THAT(binary.GetPriority(), IsEmpty());

  ASSERT_TRUE(DeleteFileW(PathOf(L"DisInfo").c_str()));
  EXPECT_FALSE(Start());
  EXPECT_TRUE(Start(23)) << "the reduced kind has no disable rules";
  ASSERT_TRUE(DeleteFileW(PathOf(L"HideInfo").c_str()));
  EXPECT_FALSE(Start(23));
}

TEST_F(BinaryCore, UserItemsDisturbNoOtherText) {
  // The reduced record holds the text ids 0, 1 and 4, so the next id by count is taken.
  ASSERT_TRUE(
      Save("<F a='1'><E a='1' L='x'/></F><F a='200'><D><C><E b='1' a='9'/></C></D><E a='9' A='l' j='70' M='A4'/>"
           "<E a='8' c='1'><H><C><E b='1' a='9'/></C></H></E></F>"));
  ASSERT_TRUE(Start(20));
  // The text has a default namespace, and its items are found all the same. It changes item 8,
  // which the cache holds, and adds item 1001.
  EXPECT_TRUE(binary.LoadXML(
      L"<m xmlns='urn:x'><g><F a='200'><E a='8' D='2'/><E a='1001' M='U'><z>K\u00e4rtchen</z></E></F></g></m>", {},
      true));
  EXPECT_THAT(binary.GetItemIDList(200), ElementsAre(9, 8, 1001));
  EXPECT_EQ(binary.GetItemAttributeString(200, 9, L"M"), L"A4");
  EXPECT_EQ(binary.GetItemAttributeString(200, 1001, L"M"), L"U");
  EXPECT_EQ(binary.GetItemName(200, 1001), L"K\u00e4rtchen");
  // Only D from the loaded text is listed for item 8, not the c that the description gave it.
  EXPECT_EQ(binary.GetItemAttributeCount(200, 8), 1u);
  EXPECT_EQ(binary.GetItemAttributeAt(200, 8, 0), (UICore::NamedValue{L"D", L"2"}));
}

// A model within what both engines treat alike. The first functions carry the prohibit entries and the recommendations,
// and only the others are recommended, since the XML engine's rules see a recommended item differently.
class RandomModel {
 public:
  static constexpr FunctionID kFunctions = 10;
  // Functions 1 to 6 carry the conflicts and recommendations, and 7 to 10 are the ones
  // recommended.
  static constexpr FunctionID kRuled = 6;
  static constexpr ItemID kItems = 4;

  explicit RandomModel(unsigned seed) : random_{seed} {}

  // Gives 1 to `last`, both included: a draw of 7 with `last` 4 gives 1 + 3 = 4. `last` must not
  // be 0, as it is a divisor.
  unsigned UpTo(unsigned last) { return 1 + random_() % last; }

  std::string Functions() {
    std::string xml = "<F a='200'><E a='9' A='l' j='70'/></F>";
    for (FunctionID function = 1; function <= kFunctions; ++function) {
      xml += "<F a='" + std::to_string(function) + "'>" + Rule("H") + Rule("D");
      for (ItemID item = 1; item <= kItems; ++item) {
        xml += "<E a='" + std::to_string(item) +
               (item == 1      ? "' A='l'>"
                : UpTo(9) == 1 ? "' h='m'>"
                               : "'>") +
               Rule("H") + Rule("D");
        // The target is 6 plus 1 to 4, so 7 to 10, which no condition and no conflict ever names.
        if (function <= kRuled && UpTo(2) == 1)
          xml += "<R>" + Group() + Pair(kRuled + UpTo(kFunctions - kRuled), UpTo(kItems)) + "</R>";
        xml += "</E>";
      }
      xml += "</F>";
    }
    return xml;
  }

  // Must run before LeavesAConflict, which looks at the entries kept here. Functions 2 to 6 each
  // lose with items 2 to 4 against a function of a lower number, which makes 15 entries. Item 1,
  // the default, never loses, so no model starts in conflict. The test for function 1 stands in
  // the loop's condition because it has no function before it to draw from.
  std::string Conflicts() {
    std::string priority;
    std::string prohibits;
    for (FunctionID function = 1; function <= kRuled; ++function) {
      priority += "<F a='" + std::to_string(function) + "'/>";
      for (ItemID item = 2; function > 1 && item <= kItems; ++item) {
        const Conflict& conflict = conflicts_.emplace_back(Conflict{UpTo(function - 1), UpTo(kItems), function, item});
        prohibits += "<l>" + Pair(conflict.winner, conflict.winningItem) + Pair(function, item) + "</l>";
      }
    }
    return "<j>" + priority + "</j><k>" + prohibits + "</k>";
  }

  // While both pairs of an entry are current, the XML engine refuses every selection of lower priority.
  bool LeavesAConflict(UICore::IUICore& core, FunctionID function, ItemID item) const {
    return std::ranges::any_of(conflicts_, [&](const Conflict& each) {
      return each.winner == function && each.winningItem == item &&
             core.GetCurrentItemID(each.loser) == each.losingItem;
    });
  }

 private:
  struct Conflict {
    FunctionID winner;
    ItemID winningItem;
    FunctionID loser;
    ItemID losingItem;
  };

  static std::string Pair(FunctionID function, ItemID item, bool negated = false) {
    return "<E b='" + std::to_string(function) + "' a='" + std::to_string(item) + (negated ? "' C='l'/>" : "'/>");
  }
  // Conditions look only at functions 1 to 6, never at the recommended ones. About one pair in
  // three is negated.
  std::string Group() {
    std::string xml = "<C>";
    for (unsigned count = UpTo(2); count > 0; --count) xml += Pair(UpTo(kRuled), UpTo(kItems), UpTo(3) == 1);
    return xml + "</C>";
  }
  std::string Rule(const std::string& tag) {
    return '<' + tag + '>' + Group() + (UpTo(2) == 1 ? Group() : "") + "</" + tag + '>';
  }

  // Draws the model and then the steps of the test, so one more draw anywhere changes all that
  // follows for the same seed.
  std::mt19937 random_;
  std::vector<Conflict> conflicts_;
};

// Puts all that an engine can be asked into one text, a line for each function. A truth value
// picks the character: "2ve v-r" says that item 2 is current, the function is visible and enabled,
// and its first item is visible, disabled and has a recommendation. Each function must have a
// current item, or value() throws.
std::string Answers(UICore::IUICore& core) {
  std::string answers;
  for (FunctionID function = 1; function <= RandomModel::kFunctions; ++function) {
    answers += std::to_string(core.GetCurrentItemID(function).value()) + "-v"[core.IsFunctionVisible(function)] +
               "-e"[core.IsFunctionEnabled(function)];
    for (const ItemID item : core.GetItemIDList(function)) {
      answers += {' ', "-v"[core.IsItemVisible(function, item)], "-e"[core.IsItemEnabled(function, item)],
                  "-r"[core.HasRecommend(function, item)]};
    }
    answers += '\n';
  }
  return answers;
}

TEST_F(BinaryCore, AgreesWithTheXmlEngine) {
  int refusals = 0;
  for (unsigned seed = 0; seed < 20; ++seed) {
    RandomModel model{seed};
    ASSERT_TRUE(Save(model.Functions(), model.Conflicts()) && Start());
    for (int step = 0; step < 150; ++step) {
      const FunctionID function = model.UpTo(RandomModel::kFunctions);
      // One item more than there are, so that both engines must also refuse an item that does not
      // exist.
      const ItemID item = model.UpTo(RandomModel::kItems + 1);
      // Asking the XML engine alone is enough, since the step before has shown that both hold the
      // same items.
      if (core->GetCurrentItemID(function) == item || model.LeavesAConflict(*core, function, item)) continue;
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << step << ": " << function << " = " << item);
      const bool accepted = core->SetCurrentItemID(function, item, kPropagate);
      // Counts only refusals of items that exist, which come from the conflicts. The check at the
      // end makes sure that there were enough of them for the agreement to mean something.
      refusals += !accepted && item <= RandomModel::kItems;
      ASSERT_EQ(binary.SetCurrentItemID(function, item, kPropagate), accepted);
      // Compared after refused selections too, which must leave both engines in the same state.
      ASSERT_EQ(Answers(binary), Answers(*core));
    }
  }
  EXPECT_GT(refusals, 50);
}

}  // namespace
