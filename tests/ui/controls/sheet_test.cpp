// The way from a click to the job's settings, on the sample printer's own pages and through the real DLL.
#include <algorithm>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/ui/sheets.h"
#include "printer/driver_devmode.h"
#include "tests/ui/framework/own_templates.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/ids/dialog_ids.h"

namespace {

using testing::HasSubstr;

class Controls : public testing::Test {
 protected:
  host::Printer printer_;
};

TEST_F(Controls, GoBackAfterADeclinedWarningAndAfterARefusal) {
  host::DocumentSheet sheet{printer_};
  const std::wstring plainPaper = sheet[IDC_MEDIA_TYPE].SelectedText();
  // Two-sided printing has to be on, because it is what the labels conflict with: choosing them
  // then asks before it is switched off.
  sheet[IDC_DUPLEX].Check();

  sheet[IDC_MEDIA_TYPE].Select(L"Labels");
  EXPECT_THAT(sheet.user().AnswerMessage(sheet, IDNO), HasSubstr(L"Two-sided printing will be turned off."));
  EXPECT_EQ(sheet[IDC_MEDIA_TYPE].SelectedText(), plainPaper);
  EXPECT_TRUE(sheet[IDC_DUPLEX].Checked());

  // The same choice again, this time accepted: the paper type stays and two-sided printing goes
  // off.
  sheet[IDC_MEDIA_TYPE].Select(L"Labels");
  sheet.user().AnswerMessage(sheet, IDYES);
  EXPECT_FALSE(sheet[IDC_DUPLEX].Checked());

  // The conflict from the other side is no question but a refusal. The box springs back, and the
  // job that is accepted is one-sided.
  sheet[IDC_DUPLEX].Click();
  EXPECT_EQ(sheet.user().AnswerMessage(sheet, IDOK), L"This paper type cannot be printed on both sides.");
  EXPECT_FALSE(sheet[IDC_DUPLEX].Checked());
  EXPECT_EQ(sheet.Accept()->dmDuplex, DMDUP_SIMPLEX);
}

TEST_F(Controls, AreGreyedWithTheSettingOnWhichTheyDepend) {
  host::DocumentSheet sheet{printer_};
  // The last pass switches the setting off again, so the controls are seen to be greyed by the
  // change and not only when the page opens.
  for (const bool duplex : {false, true, false}) {
    sheet[IDC_DUPLEX].Check(duplex);
    for (const UINT id : {IDC_DUPLEX_SETTINGS, IDC_BINDING_EDGE_LABEL, IDC_BINDING_EDGE_1}) {
      EXPECT_TRUE(sheet[id].Visible()) << id;
      EXPECT_EQ(sheet[id].Enabled(), duplex) << id;
    }
  }
}

TEST_F(Controls, OfASubDialogAreUndoneByCancelAndKeptByOk) {
  host::Devmode start = printer_.DefaultDevmode();
  start->dmDuplex = DMDUP_VERTICAL;
  // A DEVMODE member counts only when its bit in dmFields is set. Two-sided printing must be on,
  // or the button for its settings would be greyed and could not open the dialog.
  start->dmFields |= DM_DUPLEX;
  host::DocumentSheet sheet{printer_, start};
  sheet[IDC_PAGE_MERGE].Check();

  // The booklet also switches off a setting of the page below.
  const host::Dialog cancelled = sheet[IDC_DUPLEX_SETTINGS].Open();
  cancelled[IDC_FRONT_WIDTH_EDIT].Enter(L"12");
  // Clicking the booklet box opens a question, and only a yes switches it on.
  cancelled[IDC_BOOKLET].Open().Answer(IDYES);
  ASSERT_TRUE(cancelled[IDC_BOOKLET].Checked());
  cancelled.Cancel();
  // Cancel must also undo what the dialog changed outside itself: the page's merge setting is on
  // again.
  EXPECT_TRUE(sheet[IDC_PAGE_MERGE].Checked());

  const host::Dialog accepted = sheet[IDC_DUPLEX_SETTINGS].Open();
  EXPECT_FALSE(accepted[IDC_BOOKLET].Checked());
  EXPECT_EQ(accepted[IDC_FRONT_WIDTH_EDIT].Text(), L"0");
  // Enter presses OK while the number is still being typed.
  accepted[IDC_FRONT_WIDTH_EDIT].Type(L"7");
  accepted[IDC_FRONT_WIDTH_EDIT].Press(VK_RETURN);
  ASSERT_FALSE(accepted.Exists());
  EXPECT_TRUE(sheet[IDC_PAGE_MERGE].Checked());
  // The 7 typed in millimetres is stored as 70.
  EXPECT_EQ(sheet.Accept().as<DriverDevmode>().frontWidth, 70) << "in tenths of a millimetre";
}

TEST_F(Controls, ShowThePicturesThatTheModelNames) {
  host::DocumentSheet sheet{printer_};
  sheet[IDC_DUPLEX].Check();
  const host::Dialog dialog = sheet[IDC_DUPLEX_SETTINGS].Open();
  // Finds the last static control of the given type in the order in which the dialog lists its
  // controls. The mask cuts the type out of the style, so that other style bits do not spoil the
  // comparison. If none matches, value() throws and the test fails.
  const auto lastPictureOf = [&](LONG type) {
    std::optional<host::Control> found;
    for (const host::Control& control : dialog.Controls()) {
      const bool matches =
          control.ClassName() == L"Static" && (GetWindowLongW(control.hwnd(), GWL_STYLE) & SS_TYPEMASK) == type;
      if (matches) found = control;
    }
    return found.value().Capture();
  };
  constexpr COLORREF kBlue = RGB(0x2F, 0x74, 0xC8);

  const host::Picture booklet = lastPictureOf(SS_OWNERDRAW);
  EXPECT_EQ(booklet.At(15, 20), kBlue);
  EXPECT_EQ(booklet.At(15, 1), GetSysColor(COLOR_BTNFACE)) << "the mask lets the dialog show through";
  EXPECT_EQ(lastPictureOf(SS_ICON).At(9, 16), kBlue);
}

TEST_F(Controls, ApplyStoresANumberThatIsStillBeingTyped) {
  host::DocumentSheet sheet{printer_};
  // Type leaves the number in the box without ending the entry, and OK is pressed by a message to
  // the sheet, not by a click. The sheet itself has to fetch the 42.
  sheet[IDC_COPIES_EDIT].Type(L"42");
  PropSheet_PressButton(sheet.hwnd(), PSBTN_OK);
  ASSERT_TRUE(sheet.Finish());
  EXPECT_EQ(sheet.devmode()->dmCopies, 42);
}

TEST_F(Controls, ANumberOnAPageOutOfSightDoesNotOverwriteANewerOne) {
  host::DocumentSheet sheet{printer_};
  sheet[IDC_COPIES_EDIT].Enter(L"7");
  ASSERT_TRUE(sheet[IDC_ZOOM].Visible());
  // The default button is pressed while the page with the number of copies is out of sight. Its
  // box had been given 7, and accepting the sheet must not write that over the new value 1.
  sheet[IDC_DEFAULT].Click();
  EXPECT_EQ(sheet.Accept()->dmCopies, 1);
}

TEST_F(Controls, AHiddenWarningStaysHidden) {
  {
    host::DocumentSheet sheet{printer_};
    const host::Dialog warning = sheet[IDC_JOB_CORRAL].Open();
    EXPECT_THAT(warning[IDC_MESSAGE_TEXT].Text(), HasSubstr(L"printed on A3,A4,B4,B5."));
    warning.Ok();
    // This switches the setting off again, without a warning, so that the next click can bring the
    // warning up once more. It does, because OK alone hides nothing.
    sheet[IDC_JOB_CORRAL].Click();

    const host::Dialog again = sheet[IDC_JOB_CORRAL].Open();
    again[IDC_MESSAGE_HIDE].Check();
    // The box is ticked but the dialog is left with Escape: the wish to hide the warning counts
    // all the same.
    again.Press(VK_ESCAPE);
    // The sheet is cancelled too. The choice must outlive it, as it belongs to the printer and not
    // to the job.
    sheet.Cancel();
    sheet.Finish();
  }
  host::DocumentSheet sheet{printer_};
  sheet[IDC_JOB_CORRAL].Click();
  // Only the sheet is open, so no warning came, and the setting was switched on regardless.
  EXPECT_EQ(sheet.user().OpenDialogs(), 1u);
  EXPECT_TRUE(sheet[IDC_JOB_CORRAL].Checked());
}

// The message is of two lines, and the template has room for one.
TEST_F(Controls, AHideableWarningFitsItsMessage) {
  host::DocumentSheet sheet{printer_};
  const host::Dialog warning = sheet[IDC_JOB_CORRAL].Open();
  const auto place = [&](int id) {
    RECT area{};
    GetWindowRect(warning[id].hwnd(), &area);
    // Takes the rectangle as two points and turns them from screen coordinates into those of the
    // dialog's client area, where they can be compared with its size.
    MapWindowPoints(nullptr, warning.hwnd(), reinterpret_cast<POINT*>(&area), 2);
    return area;
  };
  RECT client{};
  GetClientRect(warning.hwnd(), &client);
  const RECT text = place(IDC_MESSAGE_TEXT);
  const RECT box = place(IDC_MESSAGE_HIDE);
  const RECT ok = place(IDOK);

  const HDC dc = GetDC(warning[IDC_MESSAGE_TEXT].hwnd());
  // A new device context has the system font. Without the control's own font the measured sizes
  // would not be those of the text on the screen.
  SelectObject(dc, reinterpret_cast<HFONT>(warning[IDC_MESSAGE_TEXT].Send(WM_GETFONT)));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  const std::wstring message = warning[IDC_MESSAGE_TEXT].Text();
  const size_t lineBreak = message.find(L"\r\n");
  ASSERT_NE(lineBreak, message.npos);
  LONG widest = 0;
  for (const std::wstring& line : {message.substr(0, lineBreak), message.substr(lineBreak + 2)}) {
    SIZE extent{};
    GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &extent);
    widest = std::max(widest, extent.cx);
  }
  ReleaseDC(warning[IDC_MESSAGE_TEXT].hwnd(), dc);

  EXPECT_EQ(text.bottom - text.top, 2 * metrics.tmHeight);
  EXPECT_EQ(text.right - text.left, widest);
  EXPECT_LT(text.right, client.right);
  EXPECT_GT(box.top, text.bottom);
  EXPECT_GT(ok.top, box.bottom);
  EXPECT_LT(ok.bottom, client.bottom);
  // Halving whole pixels may lose one, hence the tolerance of 1.
  EXPECT_NEAR((ok.left + ok.right) / 2, client.right / 2, 1);
  warning.Ok();
}

TEST(TextControls, TakeAnyLengthWithoutALimitAndLeaveNoRefusedTextInTheJob) {
  const host::Model model;
  SetTemplates(model, DialogXml(PAGEID_BASE, ButtonXml(IDC_PASSWORD_JOB, BS_AUTOCHECKBOX, 0, "cc='4' b='509'") + R"(
      <E a="17410" n="129" O="0x50810080" bk="l" b="600" bo="0"><h a="0x409" H="7" V="30" U="80" f="14"/></E>)"));
  // The first replacement takes the length limit from the text: r="0" with an="1" means that any
  // length is accepted.
  model.Replace(L"CFGX", R"(r="15" q="1")", R"(r="0" an="1")");
  model.Replace(L"CFGX", "<j>", R"(<j><F a="509"/><F a="600"/>)");
  // The new rule refuses the text "root" in 600 while 509 is on. 509 was put before 600 in the
  // order of priority, so it is the text that must give way, and the box has to be checked before
  // the typing starts.
  model.Replace(L"CFGX", "<k>", R"(<k><l><E b="600" a="0"><y>root</y></E><E b="509" a="1"/>
                                         <M><q a="2001"/><y a="2001"/><s a="48"/></M></l>)");
  const host::Printer printer{model};
  host::DocumentSheet sheet{printer};
  sheet[IDC_PASSWORD_JOB].Check();

  sheet[IDC_USER_NAME].Type(L"root");
  sheet.user().AnswerMessage(sheet, IDOK);
  // r, o and o are stored as they are typed, and only the t completes the refused word. The box
  // and the job both keep the text from before that key.
  EXPECT_EQ(sheet[IDC_USER_NAME].Text(), L"roo");
  EXPECT_STREQ(sheet.Accept().as<DriverDevmode>().userName, "roo");
}

}  // namespace
