/*
 * Checks how the state of a control follows from the settings it depends on. The first test calls
 * GetDependentState directly, with settings that are on, off, disabled or hidden, and compares the
 * result for each row of a table. The second builds a dialog whose markup ties three labels to one
 * check box, and clicks to see the labels follow.
 */
#include "ui/framework/controls/dependencies.h"

#include <gtest/gtest.h>

#include "tests/ui/controls/workbench.h"

namespace workbench {
namespace {

using namespace UIProc;
using enum DependencyKind;

TEST(Dependencies, EachKindReadsItsSourcesInItsOwnWay) {
  // The condition names function 550, which is on throughout the test, so it holds: inside <D> it
  // disables a function, inside <H> it hides one.
  const std::string always = R"(<C><E b="550" a="1"/></C>)";
  const std::string disabled = "<D>" + always + "</D>";
  Settings settings{{.functions = OnOff(550, kOn) + OnOff(551, kOff) + OnOff(552, kOn, disabled) +
                                  OnOff(553, kOn, "<H>" + always + "</H>") + OnOff(270, kOff) +
                                  OnOff(271, kOn, disabled) +
                                  R"(<F a="850"><E a="1" A="l"/><E a="2"/><E a="3" i="m"/><E a="4" h="m"/></F>)"}};
  // Without an item the binding stands for the whole function; with one it stands for a single
  // choice of it, as for the radio buttons of 850.
  const auto source = [](FunctionID function, int item = -1) {
    return CtrlBinding{.function = function, .item = item};
  };
  const auto on = source(550), off = source(551), onButDisabled = source(552), hidden = source(553);
  // Function 270 is off like 551, yet as a plain source it leaves the control normal where 551
  // grays it. For 271 it is being disabled that counts, though 552, on but disabled, does not
  // gray.
  const auto list = source(270), disabledList = source(271), unbound = source(0);
  const auto chosen = source(850, 1), other = source(850, 2), disabledRadio = source(850, 3),
             hiddenRadio = source(850, 4);

  // For kPlain one source that is on is enough: {off, on, hidden} gives normal, but {off, hidden}
  // gives hidden. kWhileAllOn is grayed by a single off. kNeverHidden turns a hidden function into
  // grayed, but a hidden radio item still hides the control.
  const struct {
    DependencyKind kind;
    std::vector<CtrlBinding> sources;
    CtrlState expected;
  } cases[] = {
      {kPlain, {}, CTRLSTATE_NORMAL},
      {kPlain, {off, unbound}, CTRLSTATE_GRAYED},
      {kPlain, {off, on, hidden}, CTRLSTATE_NORMAL},
      {kPlain, {onButDisabled}, CTRLSTATE_NORMAL},
      {kPlain, {off, hidden}, CTRLSTATE_HIDDEN},
      {kPlain, {list}, CTRLSTATE_NORMAL},
      {kPlain, {disabledList}, CTRLSTATE_GRAYED},
      {kPlain, {other}, CTRLSTATE_NORMAL},
      {kPlain, {hiddenRadio, disabledRadio}, CTRLSTATE_GRAYED},
      {kNeverHidden, {hidden}, CTRLSTATE_GRAYED},
      {kNeverHidden, {hiddenRadio}, CTRLSTATE_HIDDEN},
      {kWhileAllOn, {on, off, on}, CTRLSTATE_GRAYED},
      {kWhileAllOn, {on, onButDisabled}, CTRLSTATE_NORMAL},
      {kWhileAllUsable, {onButDisabled, on}, CTRLSTATE_GRAYED},
      {kWhileAllUsable, {hidden, on}, CTRLSTATE_HIDDEN},
      {kWhileEnabled, {off}, CTRLSTATE_NORMAL},
      {kWhileEnabled, {onButDisabled}, CTRLSTATE_GRAYED},
      {kWhileChosen, {other}, CTRLSTATE_GRAYED},
      {kWhileChosen, {other, chosen}, CTRLSTATE_NORMAL},
      {kShownIfChosen, {other}, CTRLSTATE_HIDDEN},
      {kShownIfChosen, {chosen, other}, CTRLSTATE_NORMAL},
      {kUnlessChosen, {chosen}, CTRLSTATE_GRAYED},
      {kUnlessChosen, {other}, CTRLSTATE_NORMAL},
  };
  for (const auto& row : cases) {
    // The difference of the pointers is the row's index, counted from zero.
    EXPECT_EQ(GetDependentState(settings.core(), row.kind, row.sources), row.expected) << "case " << &row - cases;
  }
}

TEST(Dependencies, GovernAControlWithOrWithoutAnObjectUnlessItIsMarked) {
  // In the dependencies the outer element is the governed control and the inner one its source:
  // 102, 103 and 104 follow check box 100, while 101 governs nothing.
  Dialog dialog{
      {.functions = OnOff(550, kOff) + OnOff(551, kOff),
       .pageMarks = R"(<E a="104" h="m"/>)",
       .dependencies = R"(<F a="102"><E a="100"/></F><F a="103"><E a="100"/></F><F a="104"><E a="100"/></F>)",
       .widgets = {{100, kCheckBox, 550}, {101, kCheckBox, 551}, {102, kLabel}, {103, kBareLabel}, {104, kLabel}}}};
  EXPECT_FALSE(dialog[102].Enabled() || dialog[103].Enabled());
  dialog[101].Click();
  EXPECT_FALSE(dialog[102].Enabled()) << "a refresh of the page must not enable it";
  dialog[100].Click();
  EXPECT_TRUE(dialog[102].Usable() && dialog[103].Usable());
  // Its source is on by now, but the mark on the page still keeps it hidden.
  EXPECT_FALSE(dialog[104].Visible());
}

}  // namespace
}  // namespace workbench
