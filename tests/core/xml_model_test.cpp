// Reading a model description: the document layer, the nodes, and values through the engine.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/text.h"
#include "core/get_model_info.h"
#include "core/xml/model_documents.h"
#include "core/xml/xml_handler.h"
#include "tests/support/leaks.h"
#include "tests/support/model_fixture.h"
#include "tests/support/mutator.h"

namespace UICore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

TEST(XmlDocument, WalksElementsAndPassesOverEverythingElse) {
  CXmlHandlerBase document;
  ASSERT_TRUE(
      document.LoadText(LR"(<r xmlns="urn:d" xmlns:p="urn:p" v="0x10">
    <!-- note --> <p:a n="1"><!-- note -->one<b/>ignored</p:a> <?pi x?> <c> <b n="3"/> </c>
    <a n="2"><![CDATA[<two>]]></a></r>)"));
  const XmlElement& root = document.Root();

  std::vector<std::wstring> texts;
  // Children goes by the local name, so it finds both the prefixed and the plain element. Text
  // takes what stands before the first child element: "ignored" after it does not count, comments
  // are passed over and CDATA is text.
  for (const XmlElement& child : root.Children(L"a")) texts.push_back(*child.Attribute(L"n") + child.Text());
  EXPECT_THAT(texts, ElementsAre(L"1one", L"2<two>"));
  EXPECT_EQ(root.Child(L"c").Text(), L"");
  // The namespace declarations are not listed among the attributes.
  EXPECT_THAT(root.Attributes(), ElementsAre(NamedValue{L"v", L"0x10"}));
  EXPECT_EQ(root.Number(L"v"), 16U);
  // Find searches all levels in document order, so it meets the element inside the first "a"
  // before the one inside "c". Name gives the local name without its prefix.
  EXPECT_EQ(root.Find(L"b").Parent().Name(), L"a");
  // XPath expressions need no prefix either, although these elements are in the default namespace.
  EXPECT_EQ(root.Select(L"//b").size(), 2U);
  EXPECT_EQ(root.SelectFirst(L"//b[@n='3']").Parent().Name(), L"c");
  EXPECT_THAT(root.Select(L"//none"), IsEmpty());
  // A search without a result gives an empty element that can be asked further, so a chain needs a
  // check only at its end.
  EXPECT_FALSE(root.Child(L"none").Child().Attribute(L"n"));

  // Names in the default namespace get no prefix, and a namespace that the document does not
  // declare gives no element.
  EXPECT_EQ(document.QualifyName(L"e", L"urn:d"), L"e");
  EXPECT_EQ(document.QualifyName(L"e", L"urn:p"), L"p:e");
  EXPECT_FALSE(document.CreateElement(L"urn:unknown", L"e"));

  // A failed load also drops the document that was there before.
  EXPECT_FALSE(document.LoadText(L"<r>"));
  EXPECT_FALSE(document.HasDocument() || document.Root());
}

TEST(XmlDocument, ReadsUtf16AndPathsThatLookLikeUrls) {
  const host::ScratchFolder folder;
  // Taken as a URL, "%20" would become a blank and everything from "#" on would be cut off, so the
  // file would not be found.
  const std::wstring path = folder / L"100%20 #1.xml";
  // The wide text is stored as UTF-16 with a byte order mark and no XML declaration; the mark
  // alone has to tell the encoding.
  ASSERT_TRUE(ReplaceWholeFile(path, BytesOfText(L"\uFEFF<r>\u5370\u5237</r>")));
  CXmlHandlerBase document;
  ASSERT_TRUE(document.Load(path));
  EXPECT_EQ(document.Root().Text(), L"\u5370\u5237");
}

TEST(Nodes, ReadAndWriteNumbersAsTheModelFilesDo) {
  CCoreItemInfo node;
  // The prefix chooses the base, so "010" is octal 8. Reading stops at the first character that
  // does not fit: "12x" gives 12 and "x12" gives 0. A value above the signed maximum is held at
  // 0x7FFFFFFF, as 4294901760 shows.
  for (const auto& [text, number] : {std::pair{L"0x10", 16U},
                                     {L"010", 8U},
                                     {L"-1", 0xFFFFFFFF},
                                     {L"12x", 12U},
                                     {L"x12", 0U},
                                     {L"4294901760", 0x7FFFFFFFU}}) {
    node.SetAttribute(L"v", text);
    EXPECT_EQ(node.GetAttributeInt(L"v"), number) << text;
  }
  // For that reason numbers are written as signed ones. 0xFFFF0000 is 4294901760, which would come
  // back as 0x7FFFFFFF; written as -65536 it returns unchanged.
  node.SetAttributeInt(L"v", 0xFFFF0000);
  EXPECT_EQ(node.GetAttribute(L"v"), L"-65536");
  EXPECT_EQ(node.GetAttributeInt(L"v"), 0xFFFF0000);

  // An attribute of a child can be set only when the child exists; it is not created for it.
  // Setting the number below does create the child.
  EXPECT_FALSE(node.SetAttribute(tag::kNumber, attr::kMinimum, L"1"));
  // A whole number keeps a trailing point, also before an exponent, and reads back as the same
  // value.
  for (const auto& [number, text] : {std::pair{12.0, L"12."}, {-0.25, L"-0.25"}, {1e20, L"1.e+20"}}) {
    node.SetNumericValueDouble(number);
    EXPECT_EQ(node.GetChildText(tag::kNumber), text);
    EXPECT_EQ(node.GetNumericValueDouble(), number);
  }
  node.SetNumericValueDouble(2.0 / 3);
  // Ten significant digits are written, so a fraction such as this one does not come back exactly.
  EXPECT_EQ(node.GetChildText(tag::kNumber), L"0.6666666667");
}

TEST(Nodes, CopiesShareNothing) {
  CCoreItemInfo node{7};
  node.AddChild(L"p").AddChild(L"q").SetText(L"deep");
  const auto copy = CCoreItemInfo::CopyOf(node);
  EXPECT_TRUE(node.RemoveChild(node.GetChild(L"p")));
  EXPECT_TRUE(node.RemoveAttribute(attr::kId));
  // A child is removed by its identity: the copy's "p" is no child of this node, although it has
  // the same name and content.
  EXPECT_FALSE(node.RemoveChild(copy->GetChild(L"p")) || node.GetID());
  EXPECT_EQ(copy->GetID(), 7U);

  // The source is a part of the node that is being overwritten, so its content has to be taken
  // over before the old children go.
  copy->Assign(*copy->GetChild(L"p"));
  EXPECT_EQ(copy->GetChildText(L"q"), L"deep");
}

using XmlModel = XmlCoreFixture;

TEST_F(XmlModel, StartsAtTheMarkedItemOrElseTheLast) {
  // Item 3 stands first and 5 last, so neither place can be mistaken for the mark on 4. In
  // function 200 the value "m" is no mark.
  Load(R"(<F a="501" n="2"><E a="3"/><!-- two marks --><E a="4" A="l"/><E a="5" A="l"/></F>
          <F a="200"><E a="9"/><E a="1" A="m"/></F><F a="300"/>)",
       R"(<j><F a="501x"/><F/><F a="010"/><F a="501"/></j>)");
  EXPECT_THAT(core->GetFunctionIDList(), ElementsAre(200, 300, 501));
  // The priority list keeps its order and its repetitions and drops the entry without a number.
  // "501x" counts as 501, and "010" is 10 here, not the octal 8 that a node's attribute would
  // give.
  EXPECT_THAT(core->GetPriority(), ElementsAre(501, 10, 501));
  EXPECT_THAT(core->GetItemIDList(200), ElementsAre(9, 1));
  EXPECT_EQ(core->GetFunctionType(501), FUNCTION_TYPE_NUMERIC);
  EXPECT_EQ(core->GetFunctionType(200), FUNCTION_TYPE_SELECT);
  // Of two marked items the first wins. Function 200 has none and starts at its last item, but
  // that does not make it a default, so asking for the default fails below.
  EXPECT_EQ(core->GetCurrentItemID(501), 4U);
  EXPECT_EQ(core->GetCurrentItemID(200), 1U);
  EXPECT_FALSE(core->GetDefaultItemID(200) || core->SetDefaultItem(200) || core->GetCurrentItemID(300));
  // A function without items counts as being at its default.
  EXPECT_TRUE(core->IsDefaultSelected(300));

  // The filter also shortens the priority list, and the unknown 999 creates no function.
  const std::vector<FunctionID> filter{501, 999};
  ASSERT_TRUE(Reopen(&filter));
  EXPECT_THAT(core->GetFunctionIDList(), ElementsAre(501));
  EXPECT_THAT(core->GetPriority(), ElementsAre(501, 501));
}

TEST_F(XmlModel, KeepsValuesAndTheirLimitsOnChildren) {
  Load(R"(<F a="300" n="2"><E a="0" A="l" s="77"><x s="1" ak="999">2</x></E></F>
          <F a="600" n="4"><E a="0" A="l"><y f="8">guest</y></E></F>
          <F a="200"><E a="9" A="l" c="2100" s="5" j="3"/><E a="1" c="2159" N="1"/></F>)");
  // For a number or a text the limit is read from the value element: 1 from "x", not 77 from the
  // item. The string form two lines below reads the item itself and gives 77. A plain list such as
  // function 200 has no value element, so its item is asked.
  EXPECT_EQ(core->GetFunctionAttribute(300, attr::kMinimum), 1U);
  EXPECT_EQ(core->GetItemAttribute(300, 0, attr::kMaximum), 999U);
  EXPECT_EQ(core->GetFunctionAttributeString(300, attr::kMinimum), L"77");
  EXPECT_EQ(core->GetFunctionAttribute(600, attr::kTextLimit), 8U);
  EXPECT_EQ(core->GetFunctionAttribute(200, attr::kMinimum), 5U);

  EXPECT_TRUE(core->IsDefaultSelected(300) && core->IsDefaultSelected(600));
  // The limits are not enforced here: 5000 is taken although the maximum is 999. A text is cut to
  // 255 characters, whatever its own limit of 8 says.
  EXPECT_TRUE(core->SetNumericValue(300, 5000) && core->SetTextValue(600, std::wstring(300, L'w')));
  // Another value on the same item is a change.
  EXPECT_THAT(core->GetCurrentItems({}, ItemScope::kChanged), ElementsAre(Key(300), Key(600)));
  EXPECT_EQ(core->GetNumericValue(300), 5000U);
  // Changing the current value leaves the default's value alone, which is what makes the change
  // detectable.
  EXPECT_EQ(core->GetNumericValue(300, kFromDefault), 2U);
  EXPECT_EQ(core->GetTextValue(600), std::wstring(255, L'w'));
  EXPECT_EQ(core->GetTextValue(600, kFromDefault), L"guest");

  ASSERT_TRUE(core->SetCurrentItemID(200, 1));
  EXPECT_EQ(core->GetFunctionAttribute(200, attr::kPaperWidth), 2159U);
  EXPECT_EQ(core->GetFunctionAttribute(200, attr::kPaperWidth, kFromDefault), 2100U);
  // The target comes first: item 1 takes over the attributes of item 9. It keeps its ItemID and
  // its own "N", "c" is overwritten where it stands, and three are new, which makes six.
  EXPECT_TRUE(core->CopyItemAttributes(200, 1, 200, 9));
  EXPECT_EQ(core->GetItemAttributeCount(200, 1), 6U);
  EXPECT_EQ(core->GetItemAttributeAt(200, 1, 1), (NamedValue{L"c", L"2100"}));
  EXPECT_FALSE(core->GetItemAttributeAt(200, 1, 6));
  EXPECT_EQ(core->GetItemStringID(200, 1), 3U);
}

TEST_F(XmlModel, HandsOutOneModelInformationNode) {
  struct : IGetModelInfo {
    bool SetModelInfoRecord(const ModelInfoBlock&) override { return false; }
    // GetModelInfo returns what the receiver answers.
    bool SetModelInfoNode(CCoreBaseInfo* given) override { return (node = given) != nullptr; }
    CCoreBaseInfo* node = nullptr;
  } receiver;
  Load("");
  EXPECT_FALSE(core->GetModelInfo(receiver));

  // The first such element in document order is used, even though it lies deeper than the second.
  Load("", R"(<u><i><a v="1"/></i></u><i><a v="2"/></i>)");
  ASSERT_TRUE(core->GetModelInfo(receiver));
  EXPECT_EQ(receiver.node->GetAttributeInt(L"a", L"v"), 1U);
  // The receiver gets the engine's own node and not a copy, so the change is still there when the
  // node is handed out again.
  receiver.node->SetAttributeInt(L"a", L"v", 5);
  ASSERT_TRUE(core->GetModelInfo(receiver));
  EXPECT_EQ(receiver.node->GetAttributeInt(L"a", L"v"), 5U);
}

TEST_F(XmlModel, CanBeEditedAndWrittenBackThroughDerivedClasses) {
  struct Handler : CModelInfoHandler {
    bool Rewrite(const std::wstring& path, const CCoreBaseInfo& information) {
      InitNamespace();
      // The old element has to go before the new one is written, or the document would hold two.
      // The chain stops at the first failure, so a half-changed document is not saved.
      return RemoveChild(Root(), Root().Find(tag::kModelInfo)) && WriteNode(Root(), information) && Save(path);
    }
  };
  struct Documents : CModelInfo {
    std::unique_ptr<CModelInfoHandler> CreateHandler() override { return std::make_unique<Handler>(); }
  };
  struct Editor : CUICore {
    std::unique_ptr<CModelInfo> CreateModelInfo() override { return std::make_unique<Documents>(); }
    // The cast to a reference throws if the engine did not build its documents through the two
    // overridden functions, so a bypassed factory does not go unnoticed.
    Handler& handler() const { return dynamic_cast<Handler&>(*GetDocuments()->GetModel()); }
  } editor;
  Load(ListFunctionXml(500), R"(<i><a v="1">text<b/></a></i>)");
  ASSERT_TRUE(editor.Init(description));
  editor.GetModelInfoNode()->SetAttribute(L"a", L"v", L"\u00FC");
  ASSERT_TRUE(editor.handler().Rewrite(description.path(), *editor.GetModelInfoNode()));

  ASSERT_TRUE(Reopen());
  EXPECT_EQ(core->GetModelInfoNode()->GetAttribute(L"a", L"v"), L"\u00FC");
  EXPECT_EQ(core->GetModelInfoNode()->GetChildText(L"a"), L"text");
  EXPECT_TRUE(core->IsOn(500));
}

std::string Nested(int depth) {
  std::string xml;
  for (int level = 0; level < depth; ++level) xml += "<u>";
  for (int level = 0; level < depth; ++level) xml += "</u>";
  return xml;
}

TEST_F(XmlModel, RefusesWhatIsNoModelAndStaysEmpty) {
  // Nothing has been written yet, so there is no model to open.
  EXPECT_FALSE(Reopen());
  const std::string start = "<n><g>" + ListFunctionXml(500);
  // Unlike the user's documents, where only the damaged function is passed over, a model with one
  // bad function is refused as a whole. The depth of 100000 shows that nesting has to be limited
  // before recursion can exhaust the stack.
  for (const std::string& xml :
       {std::string{}, std::string{"<n/>"}, start, start + "<F/></g></n>", start + "<F a='12x'/></g></n>",
        start + "<F a='1'>" + Nested(200) + "</F></g></n>", start + "<F a='1'>" + Nested(100000) + "</F></g></n>"}) {
    description.Write(BytesOfText(xml));
    // The deepest case is about 700000 characters long, so only its beginning is shown.
    EXPECT_FALSE(Reopen()) << xml.substr(0, 80);
    EXPECT_THAT(core->GetFunctionIDList(), IsEmpty());
    EXPECT_FALSE(core->SetCurrentItemID(500, kOn) || core->GetModelInfoNode() || core->SaveUserItems(kAllFunctions));
  }
}

// The rules refer to each other in a circle: 500 is disabled depending on 300, and 300 is hidden
// depending on 500. The item of 600 has the user's mark, so it can be deleted.
constexpr std::string_view kModelWithEveryRule = R"(<n xmlns="urn:d" xmlns:p="urn:p"><i><a/></i><g>
  <F a="500" o="2"><D><C><E b="300" a="0"><x>5</x></E></C></D><E a="1" A="l"/>
    <E a="2"><R><C><E b="600" a="0" C="l"/></C><E b="300" a="0"><x>7</x></E><E b="600" a="0"><y j="3">a</y></E></R></E></F>
  <F a="300" n="2"><E a="0" A="l"><x s="1" ak="9">1</x><H><C><E b="500" a="2"/></C></H></E></F>
  <F a="600" n="4"><E a="0" k="l"><y>text</y></E></F></g>
  <k><l><E b="500" a="2"/><E b="300" a="0"><x C="l">3</x></E><M><y a="1"/></M></l></k>
  <j><F a="300"/><F a="500"/></j></n>)";

// The results are ignored, since a damaged model may refuse anything; the calls only have to come
// back. Items are deleted right after being selected, and the slot saved at the start is restored
// when some of its items may be gone.
void UseEverything(CUICore& core) {
  core.GetModelInfoNode();
  core.SaveDevmode(1);
  for (const FunctionID function : core.GetFunctionIDList()) {
    for (const ItemID item : core.GetItemIDList(function)) {
      core.SetCurrentItemID(function, item, kPropagate);
      core.GetNumericValue(function, kFromDefault);
      core.DeleteItem(function, item);
      core.GetCurrentItems({}, ItemScope::kChanged);
    }
  }
  core.RestoreDevmode(1);
}

TEST_F(XmlModel, SurvivesDamage) {
  int loaded = 0;
  ForEachMutation(BytesOfText(kModelWithEveryRule), 600, [&](const Bytes& damaged) {
    description.Write(damaged);
    // A refused model is used as well, because the empty engine has to bear the same calls.
    loaded += Reopen();
    UseEverything(*core);
  });
  // If nearly every mutation were refused, the rules would hardly be reached and the test would
  // pass without showing anything.
  EXPECT_GT(loaded, 10);
}

TEST_F(XmlModel, LeavesNothingBehind) {
  description.Write(BytesOfText(kModelWithEveryRule));
  // Holds COM open around the rounds, so that loading and unloading the parser each time is not
  // counted as a leak.
  const ComApartment keepsMsxmlLoaded;
  EXPECT_TRUE(LeaksNothing(100, [&] {
    ASSERT_TRUE(Reopen());
    UseEverything(*core);
  }));
}

TEST_F(XmlModel, LeavesTheCallersApartmentAsItWas) {
  Load(ListFunctionXml(500));
  core.reset();
  // S_OK means that the thread had no COM apartment left after the engine was destroyed; otherwise
  // the answer would be S_FALSE or an error.
  ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
  EXPECT_TRUE(Reopen() && core->IsOn(500));
  core.reset();
  // S_FALSE shows the opposite: the engine did not close the apartment that the caller had opened.
  // Each successful call, S_FALSE included, needs its own CoUninitialize, hence two.
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE);
  CoUninitialize();
  CoUninitialize();
}

}  // namespace
}  // namespace UICore
