// Check boxes, radio buttons, lists and track bars at work on a few settings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/ui/controls/workbench.h"
#include "ui/framework/ids/control_ids.h"

namespace workbench {
namespace {

using testing::ElementsAre;

// A condition that holds while 550 has item 1, its "on". The tests put it into an item's hiding
// rule and into warnings.
constexpr auto kWhile550On = R"(<C><E b="550" a="1"/></C>)";

TEST(ComboKind, ListsTheVisibleItemsAndFollowsTheRules) {
  // 550 starts off, so Thick is listed; the click switches 550 on, and Thick's hiding condition
  // takes it out of the list. Choosing Card stores item 9, whose recommendation sets 271 to item
  // 1. That is the very condition under which 270 is disabled, so the list greys itself by its own
  // choice.
  Dialog dialog{{.functions = OnOff(550, kOff) + R"(<F a="270"><D><C><E b="271" a="1"/></C></D>
                   <E a="7" A="l"><y>Thin</y></E><E a="8"><y>Thick</y><H>)" +
                              kWhile550On + R"(</H></E>
                   <E a="9"><y>Card</y><R a="4"><E b="271" a="1"/></R></E></F>)" +
                              OnOff(271, kOff),
                 .widgets = {{100, kCheckBox, 550}, {101, kCombo, 270}}}};
  EXPECT_THAT(dialog[101].Items(), ElementsAre(L"Thin", L"Thick", L"Card"));

  dialog[100].Click();
  EXPECT_THAT(dialog[101].Items(), ElementsAre(L"Thin", L"Card"));
  dialog[101].Select(L"Card");
  EXPECT_EQ(dialog.Item(270), 9u);
  EXPECT_FALSE(dialog[101].Enabled()) << "the item's recommendation disables the function";
}

// Item 3 has two warnings that hold, one without a text, and one that does not hold. It is prohibited while 551 is on.
Description Radios(int flags) {
  // The three radio buttons share function 850 and stand for one item each. The flags go into the
  // function's bg attribute, so that two tests can run the same model with and without the trial
  // store. 551 comes first in priority, so 850 has to give way to it.
  return {.functions = OnOff(550, kOn) + OnOff(551, kOff) + R"(<F a="850" bg=")" + std::to_string(flags) + R"(">
            <E a="1" A="l"/><E a="2"><D><C><E b="551" a="1"/></C></D></E>
            <E a="3"><R a="5"><M>)" +
                       kWhile550On + R"(<y a="1"/></M><M>)" + kWhile550On + R"(<y a="99"/></M>
                              <M><C><E b="550" a="2"/></C><y a="2"/></M></R></E></F>)",
          .prohibits = Prohibit(850, 3, 551, kOn),
          .priority = R"(<F a="551"/><F a="850"/>)",
          .widgets = {{100, kCheckBox, 551}, {101, kRadio, 850, 1}, {102, kRadio, 850, 2}, {103, kRadio, 850, 3}}};
}

TEST(RadioKind, AsksAboutWarningsAndGoesBackWhenDeclinedOrRefused) {
  Dialog dialog{Radios(0)};
  const auto expectFirstChosen = [&] {
    EXPECT_TRUE(dialog[101].Checked());
    EXPECT_FALSE(dialog[103].Checked());
    EXPECT_EQ(dialog.Item(850), 1u);
  };
  dialog[103].Click();
  EXPECT_EQ(dialog.AnswerMessage(IDNO), L"Mind:\nIt costs more.\nGo on?");
  expectFirstChosen();

  dialog[100].Click();
  EXPECT_FALSE(dialog[102].Enabled());
  // With 551 on, item 3 is prohibited as well as warned about. Without the trial store the
  // question still comes first, and only a yes leads to the refusal; both ways out must put the
  // mark back on the first button.
  dialog[103].Click();
  dialog.AnswerMessage(IDYES);
  EXPECT_EQ(dialog.AnswerMessage(), kRefusalText);
  expectFirstChosen();
}

TEST(TrialStore, RefusesBeforeAnyQuestionAndLeavesNoTrace) {
  Dialog dialog{Radios(kFunctionTrialStore)};
  dialog[103].Click();
  EXPECT_EQ(dialog.Item(850), 1u) << "while the question is open";
  dialog.AnswerMessage(IDYES);
  EXPECT_EQ(dialog.Item(850), 3u);

  // This goes back to item 1 and switches 551 on, so that the next click asks for a prohibited
  // item.
  dialog[101].Click();
  dialog[100].Click();
  dialog[103].Click();
  // The first message is already the refusal, with no question before it. The one dialog left open
  // afterwards is the dialog under test.
  EXPECT_EQ(dialog.AnswerMessage(), kRefusalText);
  EXPECT_EQ(dialog.user().OpenDialogs(), 1u);
  EXPECT_TRUE(dialog[101].Checked());
}

// The entries 10, 11 and 12 stand for the functions 570, 571 and 572. The last is prohibited.
Description Units(const char* linkOfSecond) {
  // An entry of 950 names its function in g, and the items of that function name their entry in e.
  // The parameter is the e of 571's first item: "11" links it to its own entry, "10" to the one
  // before. 550 stays on in these tests, so 572 cannot be switched on.
  return {.functions = OnOff(550, kOn) + R"(
            <F a="950" n="1"><E a="10" A="l" g="570"><y>A</y></E><E a="11" g="571"><y>B</y></E><E a="12" g="572"><y>C</y></E></F>
            <F a="570"><E a="1" e="10"/><E a="2" A="l" e="10"/></F>
            <F a="571"><E a="1" A="l" e=")" +
                       linkOfSecond + R"("/><E a="2" e="11"/></F>
            <F a="572"><E a="1" e="12"/><E a="2" A="l" e="12"/></F>)",
          .prohibits = Prohibit(572, kOn, 550, kOn),
          .priority = R"(<F a="550"/><F a="572"/>)",
          .widgets = {{100, kMultiList, 950}}};
}

TEST(MultiSelectList, SwitchesTheFunctionOfEachEntry) {
  Dialog dialog{Units("11")};
  const host::Control list = dialog[100];
  const auto selected = [&] {
    return std::vector{list.Send(LB_GETSEL, 0), list.Send(LB_GETSEL, 1), list.Send(LB_GETSEL, 2)};
  };
  EXPECT_THAT(selected(), ElementsAre(0, 1, 0));

  // The clicks reverse the entries one by one: 570 goes from off to on, 571 from on to off, and
  // 572 is refused and stays off.
  for (const int index : {0, 1, 2}) list.ClickEntry(index);
  EXPECT_THAT((std::vector{dialog.Item(570), dialog.Item(571), dialog.Item(572)}), ElementsAre(kOn, kOff, kOff));
  EXPECT_THAT(selected(), ElementsAre(1, 0, 0)) << "the refused entry is not left selected";

  dialog[IDC_DEFAULT].Click();
  EXPECT_THAT(selected(), ElementsAre(0, 1, 0));
}

TEST(MultiSelectList, SurvivesAnItemThatLinksBackToAnEarlierEntry) {
  // The first item of 571 now leads to entry 10, which stands before its own entry 11. The list
  // must still be filled to the end, with no entry twice.
  Dialog dialog{Units("10")};
  EXPECT_THAT(dialog[100].Items(), ElementsAre(L"A", L"B", L"C"));
}

TEST(SliderKind, StepsThroughTheVisibleItems) {
  // Item 6 is hidden, so the positions 0, 1 and 2 stand for the items 5, 7 and 8. The default,
  // item 7, is therefore at position 1.
  Dialog dialog{{.functions = R"(<F a="450"><E a="5"/><E a="6" h="m"/><E a="7" A="l"/><E a="8"/></F>)",
                 .widgets = {{100, kSlider, 450}}}};
  EXPECT_EQ(dialog[100].Send(TBM_GETRANGEMAX), 2);
  EXPECT_EQ(dialog[100].Position(), 1);
  dialog[100].Slide(2);
  EXPECT_EQ(dialog.Item(450), 8u);
}

TEST(SliderKind, SnapsANumberToTheNearerStep) {
  Dialog dialog{{.functions = R"(<F a="450" n="2"><E a="0" A="l" X="4"><x s="-20" ak="20">8</x></E></F>)",
                 .widgets = {{100, kSlider, 450, 0}}}};
  // The step is 4: 3 is nearer to 4 than to 0, and -5 nearer to -4 than to -8. 14 lies halfway
  // between 12 and 16 and goes to 12. The thumb is checked too, because it must move to the stored
  // number and not stay where it was dragged.
  for (const auto& [dragged, stored] : {std::pair{1, 0}, {3, 4}, {14, 12}, {-7, -8}, {-5, -4}, {19, 20}}) {
    dialog[100].Slide(dragged);
    EXPECT_EQ(dialog.Number(450), stored) << dragged;
    EXPECT_EQ(dialog[100].Position(), stored) << dragged;
  }
  dialog[IDC_DEFAULT].Click();
  EXPECT_EQ(dialog[100].Position(), 8);
}

TEST(DefaultButton, ResetsInTheOrderOfPriority) {
  // 550 can go back to "on" only after 551 has gone back to "off".
  Dialog dialog{{.functions = OnOff(550, kOn) + OnOff(551, kOff),
                 .prohibits = Prohibit(550, kOn, 551, kOn),
                 .priority = R"(<F a="551"/><F a="550"/>)",
                 .widgets = {{100, kCheckBox, 550}, {101, kCheckBox, 551}}}};
  // The two clicks leave 550 off and 551 on, the state in which the default of 550 is prohibited.
  // A reset that began with 550 would be refused.
  dialog[100].Click();
  dialog[101].Click();
  dialog[IDC_DEFAULT].Click();
  EXPECT_TRUE(dialog[100].Checked());
  EXPECT_FALSE(dialog[101].Checked());
}

Description Marked(UIProc::UIMode mode) {
  return {
      .functions = OnOff(550, kOn) + R"(<F a="650" n="4"><E a="0" A="l"><y/></E></F>
                                            <F a="350" n="2"><E a="0" A="l"><x s="0" ak="9">0</x></E></F>)",
      .pageMarks = R"(<E a="100" i="m"/><E a="101" h="m"/><E a="103" h="m"/>)",
      .widgets = {{100, kCheckBox, 550}, {101, kLabel}, {102, kEdit, 650, 0}, {103, kSpinEdit, 350, 0}, {104, kUpDown}},
      .mode = mode};
}

TEST(PageData, HidesAndGreysControls) {
  Dialog dialog{Marked(UIProc::UIMODE_NORMAL)};
  EXPECT_TRUE(dialog[100].Visible() && !dialog[100].Enabled() && dialog[100].Checked());
  EXPECT_TRUE(dialog[102].Usable());
  // 104 has no mark of its own. It is the up-down control of the spin edit 103 and must vanish
  // with it.
  for (const int id : {101, 103, 104}) EXPECT_FALSE(dialog[id].Visible()) << id;
}

TEST(ConfigurationView, IgnoresTheMarksGreysTextsAndDescribesAControl) {
  Dialog dialog{Marked(UIProc::UIMODE_CONFIG)};
  EXPECT_TRUE(dialog[100].Usable() && dialog[101].Usable());
  for (const int id : {102, 103, 104}) EXPECT_TRUE(dialog[id].Visible() && !dialog[id].Enabled()) << id;

  RECT box{};
  GetWindowRect(dialog[100].hwnd(), &box);
  // The message is posted because a sent one would return only after the menu had closed, too late
  // for the keys below. Its point is in screen coordinates, two pixels inside the check box, and
  // alone tells which control is meant.
  PostMessageW(dialog.hwnd(), WM_CONTEXTMENU, 0, MAKELPARAM(box.left + 2, box.top + 2));
  // The menu's own loop takes these from the queue.
  for (const WPARAM key : {VK_DOWN, VK_RETURN}) PostMessageW(dialog.hwnd(), WM_KEYDOWN, key, 0);
  EXPECT_EQ(dialog.AnswerMessage(),
            L"Dialog ID = 1250\nControl ID = 100\nFunction ID = 550\nFunction Type = SELECT\n\nItems:\n 1 = \n 2 = ");
}

}  // namespace
}  // namespace workbench
