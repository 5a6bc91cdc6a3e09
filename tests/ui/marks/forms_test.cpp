// Printing over a form of the form-overlay library, whose stand-in says what it was asked.
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/text.h"
#include "host/spooler/model.h"
#include "host/ui/sheets.h"
#include "ui/framework/ids/control_ids.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// What the stand-in was last called with, or how it is to answer.
std::wstring Told(const wchar_t* name) {
  wchar_t value[512]{};
  GetEnvironmentVariableW(name, value, std::size(value));
  return value;
}

class Forms : public testing::Test {
 protected:
  // Another test of this program may have worked the library before, and left a form made.
  Forms() { ForgetTheLibrary(); }
  ~Forms() override { ForgetTheLibrary(); }

  static void ForgetTheLibrary() {
    for (const wchar_t* name : {L"VQUI_FORM_CHOICE", L"VQUI_FORM_REFUSES", L"VQUI_FORM_LIST", L"VQFormDetailsDlg",
                                L"VQCreateFormDlg", L"VQSetFormConfirm", L"VQUI_FORM_MADE"}) {
      SetEnvironmentVariableW(name, nullptr);
    }
  }

  // The form-overlay dialog of the layout page.
  static host::Dialog OpenOverlay(host::DocumentSheet& sheet) {
    const std::vector<std::wstring> titles = sheet.PageTitles();
    sheet.ShowPage(static_cast<int>(std::ranges::find(titles, L"Layout") - titles.begin()));
    return sheet[IDC_PAGE_DECOR].Open();
  }

  host::Printer printer_;
};

TEST_F(Forms, AreListedChosenAndMadeThroughTheLibrary) {
  host::DocumentSheet sheet{printer_};
  const host::Dialog overlay = OpenOverlay(sheet);
  overlay[IDC_FORM_OVERLAY].Check();
  const host::Dialog forms = overlay[IDC_FORM_SETTINGS].Open();
  EXPECT_THAT(forms[IDC_FORM_NAME].Items(), ElementsAre(L"None", L"Letterhead", L"Invoice", L"Ruled paper"));

  forms[IDC_FORM_NAME].Select(L"Ruled paper");
  forms[IDC_FORM_PRINT].Click();
  EXPECT_FALSE(forms[IDC_FORM_SETTING].Enabled());
  forms[IDC_FORM_DETAILS].Click();
  // Slots, printer, this module, port and the form that was current.
  const std::wstring details = Told(L"VQFormDetailsDlg");
  EXPECT_THAT(details, HasSubstr(L"|" + std::wstring{printer_.name()} + L"|"));
  EXPECT_THAT(details, HasSubstr(L"\\vqui.dll|LPT1:|3"));
  EXPECT_EQ(forms[IDC_FORM_NAME].SelectedText(), L"Invoice");
  // Portrait, the paper, one page a sheet at full size, the output paper, 600 dpi, colour, the model and its halftone.
  EXPECT_EQ(Told(L"VQUI_FORM_REQUEST"),
            L"1 [2159|2794|9720|12720|1|Letter] 0|100 [2159|2794|9720|12720|1|Letter] 600|2|1|16385|420|3");

  // A form that the library has just made has no name in any list yet.
  SetEnvironmentVariableW(L"VQUI_FORM_CHOICE", L"-7");
  forms[IDC_FORM_CREATE_DATA].Click();
  forms[IDC_FORM_SETTING].Click();
  EXPECT_THAT(Told(L"VQCreateFormDlg"), HasSubstr(L"|2|0|16385"));
  EXPECT_EQ(forms[IDC_FORM_NAME].SelectedText(), L"Form -7");
  // A form that the library no longer lists goes.
  SetEnvironmentVariableW(L"VQUI_FORM_MADE", nullptr);
  forms[IDC_FORM_PRINT].Click();
  EXPECT_THAT(forms[IDC_FORM_NAME].Items(), ElementsAre(L"None", L"Letterhead", L"Invoice", L"Ruled paper"));
  forms.Ok();

  // The library must agree before the dialog closes.
  SetEnvironmentVariableW(L"VQUI_FORM_REFUSES", L"VQSetFormConfirm");
  overlay[IDOK].Click();
  EXPECT_TRUE(overlay.Exists());
  SetEnvironmentVariableW(L"VQUI_FORM_REFUSES", nullptr);
  overlay.Ok();
  EXPECT_FALSE(overlay.Exists());
}

TEST_F(Forms, ListThatClaimsTooMuchIsCutToItsRoom) {
  SetEnvironmentVariableW(L"VQUI_FORM_LIST", L"wild");
  host::DocumentSheet sheet{printer_};
  const host::Dialog overlay = OpenOverlay(sheet);
  overlay[IDC_FORM_OVERLAY].Check();
  const host::Dialog forms = overlay[IDC_FORM_SETTINGS].Open();
  EXPECT_THAT(forms[IDC_FORM_NAME].Items(),
              ElementsAre(L"None", std::wstring(25, L'A'), std::wstring(25, L'B'), std::wstring(25, L'C')));
  forms.Cancel();
  overlay.Cancel();
}

TEST_F(Forms, WithoutAUsableLibraryTheirControlsAreOutOfReach) {
  const host::Model missing;
  missing.SetKey(L"Ovly3Module", L"nowhere.dll");
  // A library, but not one with the ten entry points.
  const host::Model wrong;
  wrong.SetKey(L"Ovly3Module", wrong.Key(L"QMON3Module").c_str());
  for (const host::Model* model : {&missing, &wrong}) {
    const host::Printer printer{*model};
    host::DocumentSheet sheet{printer};
    const host::Dialog overlay = OpenOverlay(sheet);
    EXPECT_FALSE(overlay[IDC_FORM_OVERLAY].Enabled());
    EXPECT_FALSE(overlay[IDC_FORM_SETTINGS].Enabled());
    overlay.Ok();
    EXPECT_FALSE(overlay.Exists());
  }
}

}  // namespace
