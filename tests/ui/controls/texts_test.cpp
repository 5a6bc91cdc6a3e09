// What the edit boxes let the user type, and when they store it.
#include "ui/framework/controls/texts.h"

#include <gtest/gtest.h>

#include "tests/ui/controls/workbench.h"
#include "ui/framework/controls/job_texts.h"
#include "ui/framework/controls/slider.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/ps_dlg_obj.h"

namespace workbench {
namespace {

// Describes a function that holds a text. The attributes go onto its only item, where the limits
// on typing stand, and the text becomes its default.
std::string TextFunction(FunctionID function, const std::string& attributes, const std::string& text = {}) {
  return R"(<F a=")" + std::to_string(function) + R"(" n="4"><E a="0" A="l" )" + attributes + "><y>" + text +
         "</y></E></F>";
}

// Puts a control class of the test's choice on a page, for boxes that the workbench creates bare.
// The page takes ownership, so the control is fetched from it again, and the reference is good
// only as long as the page keeps it.
template <typename Control>
Control& Add(UIProc::CPsDlgObj& page, UINT id) {
  UIProc::CControlMgr::Controls controls;
  controls.push_back(std::make_unique<Control>(page, id));
  page.AddControls(std::move(controls));
  return *page.FindControl<Control>(id);
}

TEST(TextKinds, UndoEachKeystrokeThatBreaksTheirRules) {
  enum Class { kFree, kLinesOfText, kName, kPassword };
  const struct {
    Class kind;
    const char* attributes;
    const wchar_t* typed;
    const wchar_t* kept;
  } cases[] = {
      {kFree, R"(r="3")", L"abcde", L"abc"},
      {kFree, R"(r="5" an="1")", L"\u3042\u3042\u3042x", L"\u3042\u3042x"},
      {kFree, R"(r="0" an="1")", L"no limit", L"no limit"},
      {kLinesOfText, R"(bb="2")", L"a\rb\rc", L"a\r\nbc"},
      {kName, R"(q="2")", L"Jo-Ann 2", L"JoAnn2"},
      {kName, R"(q="1")", L"Jo-Ann \u00E9", L"Jo-Ann"},
      {kName, "", L"Ren\u00E9 \u3042", L"Ren\u00E9 "},
      {kPassword, R"(r="4")", L"1a2345", L"1234"},
      {kPassword, R"(q="1")", L"a b!", L"ab!"},
  };
  Description description;
  // Row i uses control 100 + i and function 650 + i throughout. Names and passwords start as bare
  // edit boxes and get their classes in addControls.
  for (UINT i = 0; i < std::size(cases); ++i) {
    description.functions += TextFunction(650 + i, cases[i].attributes);
    const Class kind = cases[i].kind;
    description.widgets.push_back({100 + i,
                                   kind == kFree          ? kEdit
                                   : kind == kLinesOfText ? kLines
                                                          : kBareEdit,
                                   650 + i, 0});
  }
  description.addControls = [&](UIProc::CPsDlgObj& page) {
    for (UINT i = 0; i < std::size(cases); ++i) {
      if (cases[i].kind == kName) Add<UIProc::CUserNameText>(page, 100 + i);
      if (cases[i].kind == kPassword) Add<UIProc::CPasswordText>(page, 100 + i);
    }
  };

  Dialog dialog{description};
  for (int i = 0; i < std::ssize(cases); ++i) {
    dialog[100 + i].Type(cases[i].typed);
    EXPECT_EQ(dialog[100 + i].Text(), cases[i].kept);
    // The value is already stored although the box has not been left, unlike a number in a spin
    // box.
    EXPECT_EQ(dialog.Value(650 + i), cases[i].kept);
    EXPECT_EQ(dialog[100 + i].Send(EM_GETPASSWORDCHAR), cases[i].kind == kPassword ? L'*' : 0);
  }
}

TEST(TextKind, KeepsTheShownTextAndTheCaretWhenAKeyIsRefused) {
  Dialog dialog{{.functions = TextFunction(650, R"(r="5")", "Draft"), .widgets = {{100, kLines, 650, 0}}}};
  dialog[100].Send(EM_SETSEL, 2, 2);
  // The text already has the five characters that r allows, so the x is refused. Setting the text
  // of an edit control puts its caret at the start, so undoing the key must also put it back at 2.
  dialog[100].Send(WM_CHAR, L'x');
  EXPECT_EQ(dialog[100].Text(), L"Draft");
  EXPECT_EQ(dialog[100].Send(EM_GETSEL), MAKELRESULT(2, 2));

  dialog[100].Type(L"Copy");
  dialog[IDC_DEFAULT].Click();
  EXPECT_EQ(dialog[100].Text(), L"Draft");
}

Description Spin(const std::string& range) {
  return {.functions = R"(<F a="350" n="2"><E a="0" A="l"><x )" + range + ">5</x></E></F>",
          .widgets = {{100, kSpinEdit, 350, 0}, {101, kUpDown}}};
}

TEST(SpinTextKind, StoresANumberWithinItsRangeWhenTheFocusLeaves) {
  Dialog dialog{Spin(R"(s="1" ak="1500")")};
  dialog[100].Type(L"12");
  // The number is only typed here, and the setting still has its default.
  EXPECT_EQ(dialog.Number(350), 5);

  // 9999 is brought down to the maximum and an empty box becomes the minimum. Characters other
  // than digits are dropped while typing, so 1x2 gives 12. The maximum has four digits, so the 5
  // of 12345 is never taken and 1234 is within the range.
  for (const auto& [typed, stored] :
       {std::pair{L"007", 7}, {L"9999", 1500}, {L"", 1}, {L"1x2", 12}, {L"3-", 3}, {L"12345", 1234}, {L"999", 999}}) {
    dialog[100].Enter(typed);
    EXPECT_EQ(dialog[100].Text(), std::to_wstring(stored));
    EXPECT_EQ(dialog.Number(350), stored);
  }
  // The step from 999 crosses into four digits, where an up-down control may write a thousands
  // separator. The box must show a plain 1000.
  dialog[101].Spin(true);
  EXPECT_EQ(dialog[100].Text(), L"1000");
  EXPECT_EQ(dialog.Number(350), 1000);

  dialog[IDC_DEFAULT].Click();
  EXPECT_EQ(dialog[100].Text(), L"5");
}

// While 550 is on, the rules refuse any text of 650; the check box's setting comes first.
TEST(TextKind, KeepsTheOldValueWhenTheRulesRefuseANewOne) {
  Dialog dialog{{.functions = OnOff(550, kOn) + TextFunction(650, "", "Draft"),
                 .prohibits = Prohibit(650, 0, 550, kOn),
                 .priority = R"(<F a="550"/><F a="650"/>)",
                 .widgets = {{100, kEdit, 650, 0}}}};
  dialog[100].Type(L"x");
  EXPECT_EQ(dialog.AnswerMessage(), kRefusalText);
  EXPECT_EQ(dialog.Value(650), L"Draft");
}

TEST(SpinTextKind, GoesBelowZeroWhenItsRangeDoes) {
  Description description = Spin(R"(s="-100" ak="9")");
  // An up-down control of this style leaves it to others to write the number.
  description.widgets[1].kind.style = 0;
  Dialog dialog{description};
  // The minus sign is accepted here because the minimum is negative; with a range from 1 it was
  // dropped. One step up from -100 gives -99.
  dialog[100].Enter(L"-100");
  dialog[101].Spin(true);
  EXPECT_EQ(dialog[100].Text(), L"-99");
  EXPECT_EQ(dialog.Number(350), -99);
}

TEST(NumericTextKind, AndItsSliderFollowEachOther) {
  struct LinkedText : UIProc::CNumericText {
    using CNumericText::CNumericText;
    void Init() override {
      // The slider is looked up and used at once, so it must be on the page by now. The link is
      // made before the base class starts up, and the box then opens with the slider's 3 and not
      // with the empty text of 650.
      LinkSlider(*page_.FindControl<UIProc::CSlider>(101));
      CNumericText::Init();
    }
  };
  Dialog dialog{
      {.functions = TextFunction(650, "") + R"(<F a="450" n="2"><E a="0" A="l"><x s="-25" ak="25">3</x></E></F>)",
       .widgets = {{100, kBareEdit, 650, 0}, {101, kSlider, 450}},
       .addControls = [](UIProc::CPsDlgObj& page) { Add<LinkedText>(page, 100); }}};
  EXPECT_EQ(dialog[100].Text(), L"3");
  dialog[101].Slide(-7);
  EXPECT_EQ(dialog[100].Text(), L"-7");

  // -99 is below the slider's range and is brought to -25. The box, the thumb and the stored
  // number of 450 must all agree on that.
  dialog[100].Enter(L"-99");
  EXPECT_EQ(dialog[100].Text(), L"-25");
  EXPECT_EQ(dialog[101].Position(), -25);
  EXPECT_EQ(dialog.Number(450), -25);
}

}  // namespace
}  // namespace workbench
