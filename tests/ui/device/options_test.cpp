// The printer's options, set by hand: a stack of tray units, and the lines that sum up what is fitted.

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/spooler/model.h"
#include "host/spooler/printer.h"
#include "host/spooler/runs.h"
#include "host/ui/picture.h"
#include "host/ui/sheets.h"
#include "ui/framework/ids/control_ids.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// LB_GETSEL gives a positive number for a selected entry, 0 for another and LB_ERR, which is -1,
// on failure, so a failed query counts as not selected.
std::vector<bool> Selected(const host::Control& list) {
  std::vector<bool> selected;
  for (size_t index = 0; index < list.Items().size(); ++index) selected.push_back(list.Send(LB_GETSEL, index) > 0);
  return selected;
}

// Walks the list through the rules of a stack: a unit can be fitted only on the one below it, and
// "None" is selected just when no unit is.
TEST(OptionsDialog, StacksTheTrayUnits) {
  const host::Printer printer;
  // Set before the sheet opens, so that the options start from a printer with nothing fitted, and
  // declared first so that it outlasts the sheet.
  const host::ScopedEnvironment bare{L"VQUI_BIDI_EQUIPMENT", L"none"};
  host::DeviceSheet sheet{printer};
  sheet[IDC_EQUIP_BY_HAND].Click();
  const host::Dialog options = sheet[IDC_EQUIP_OPTIONS].Open();
  const host::Control trays = options[IDC_OPT_SOURCE];
  // The clicks below go by index, so a different order here must end the test.
  ASSERT_THAT(trays.Items(),
              ElementsAre(L"None", L"Tray 2 (550 sheets)", L"Tray 3 (550 sheets)", L"Tray 4 (1,100 sheets)"));
  EXPECT_THAT(Selected(trays), ElementsAre(true, false, false, false)) << "the printer reported no unit";
  EXPECT_THAT(Selected(options[IDC_OPT_SOURCE_2]), ElementsAre(true, false, false));
  // In a multiple selection list a click on a selected entry would normally clear it, which would
  // leave nothing selected.
  trays.ClickEntry(0);
  EXPECT_THAT(Selected(trays), ElementsAre(true, false, false, false)) << "the base entry stays";
  trays.ClickEntry(2);
  EXPECT_THAT(Selected(trays), ElementsAre(true, false, false, false)) << "tray 3 needs tray 2";
  trays.ClickEntry(1);
  trays.ClickEntry(2);
  EXPECT_THAT(Selected(trays), ElementsAre(false, true, true, false));
  // Takes tray 2 away from under tray 3; both go, and the selection falls back to "None".
  trays.ClickEntry(1);
  EXPECT_THAT(Selected(trays), ElementsAre(true, false, false, false)) << "nothing can stay on a missing unit";
  // Fits tray 2 alone, so that the checks below have one unit that must be listed and one that
  // must not.
  trays.ClickEntry(1);
  options[IDC_DUPLEX_UNIT].Check();
  options[IDOK].Click();
  EXPECT_FALSE(options.Exists());

  const auto lines = sheet[IDC_EQUIP_INFO_TEXT].Items();
  EXPECT_THAT(lines, Contains(L"   Tray 2"));
  EXPECT_THAT(lines, Not(Contains(L"   Tray 3")));
  EXPECT_THAT(lines, Contains(L"Duplex unit"));
  // The capabilities are asked of the printer, not of the sheet, so the choice has to be applied
  // first.
  sheet.Accept();
  EXPECT_EQ(printer.Capability(DC_DUPLEX), 1u);
  EXPECT_THAT(printer.CapabilityList<WORD>(DC_BINS), Contains(WORD{259}));
}

// The printer's picture is put together from the sources and trays that are fitted, with the chosen one marked.
TEST(PrinterPicture, ShowsTheFittedTraysAndMarksTheChosenSource) {
  const host::Printer printer;
  const host::ScopedEnvironment bare{L"VQUI_BIDI_EQUIPMENT", L"none"};
  {
    host::DeviceSheet sheet{printer};
    sheet[IDC_EQUIP_BY_HAND].Click();
    const host::Dialog options = sheet[IDC_EQUIP_OPTIONS].Open();
    const host::Control picture = options[IDC_OPTION_PRINTER_PICTURE];
    const host::Picture without = picture.Capture();
    options[IDC_OPT_SOURCE].ClickEntry(1);
    const host::Picture with = picture.Capture();
    EXPECT_NE(with, without) << "tray 2 is drawn once it is fitted";
    // A second click removes the tray. Getting the first picture back shows that the difference
    // came from the tray and not from the capture.
    options[IDC_OPT_SOURCE].ClickEntry(1);
    EXPECT_EQ(picture.Capture(), without) << "and goes again";
    // The third click leaves tray 2 fitted, because the document sheet below has to offer it as a
    // source.
    options[IDC_OPT_SOURCE].ClickEntry(1);
    options[IDOK].Click();
    sheet.Accept();
  }
  host::DocumentSheet sheet{printer};
  const host::Control picture = sheet[IDC_BASE_PRINTER_PICTURE];
  // Picks a known source first, so that the two captures differ in the chosen source alone.
  sheet[IDC_PAPER_SOURCE].Select(L"Tray 1");
  const host::Picture first = picture.Capture();
  sheet[IDC_PAPER_SOURCE].Select(L"Tray 2");
  EXPECT_NE(picture.Capture(), first) << "the chosen source is marked";
  sheet.Cancel();
  sheet.Finish();
}

// The memory sizes are the model's own texts, which need not be plain numbers.
TEST(OptionsDialog, ShowsTheMemorySizesAsTheModelWritesThem) {
  const host::Model model;
  // The comma is the point of the test: code that read the size as a number would stop there and
  // get 1. The change comes before the printer is made from the model.
  model.Replace(L"CFGX", R"(af="1024")", R"(af="1,024")");
  const host::Printer printer{model};
  const host::ScopedEnvironment bare{L"VQUI_BIDI_EQUIPMENT", L"none"};
  host::DeviceSheet sheet{printer};
  sheet[IDC_EQUIP_BY_HAND].Click();
  const host::Dialog options = sheet[IDC_EQUIP_OPTIONS].Open();
  EXPECT_THAT(options[IDC_MEMORY].Items(), ElementsAre(L"256", L"512", L"1,024"));
  options[IDC_MEMORY].Select(L"1,024");
  options[IDOK].Click();
  ASSERT_FALSE(options.Exists());
  const auto lines = sheet[IDC_EQUIP_INFO_TEXT].Items();
  const auto memory = std::ranges::find(lines, L"Memory");
  // The size stands on the line after its heading, so both the heading and a line after it must
  // exist before memory + 1 is read.
  ASSERT_NE(memory, lines.end());
  ASSERT_NE(memory + 1, lines.end());
  EXPECT_EQ(*(memory + 1), L"   1,024 MB");
  // The lines already show the choice before anything is applied, so the sheet can be cancelled.
  sheet.Cancel();
  sheet.Finish();
}

// A model may take the memory as a number of megabytes in place of a choice of sizes.
TEST(OptionsDialog, KeepsTheMemoryTypedInAsANumber) {
  const host::Printer printer{host::Model{L"pictorial"}};
  const host::ScopedEnvironment bare{L"VQUI_BIDI_EQUIPMENT", L"none"};
  host::DeviceSheet sheet{printer};
  sheet[IDC_EQUIP_BY_HAND].Click();
  host::Dialog options = sheet[IDC_EQUIP_OPTIONS].Open();
  EXPECT_EQ(options[IDC_MEMORY_SIZE_EDIT].Text(), L"256");
  // 768 differs from the 256 shown at first, so finding it again proves that the typed number was
  // kept.
  options[IDC_MEMORY_SIZE_EDIT].Enter(L"768");
  options[IDOK].Click();
  ASSERT_FALSE(options.Exists());

  // Opened again from the same sheet with nothing applied in between: the sheet itself has to hold
  // the number.
  options = sheet[IDC_EQUIP_OPTIONS].Open();
  EXPECT_EQ(options[IDC_MEMORY_SIZE_EDIT].Text(), L"768");
  options[IDC_MEMORY_SIZE].Spin(true);
  // Checks only that the number moves, whatever the step or the direction.
  EXPECT_NE(options[IDC_MEMORY_SIZE_EDIT].Text(), L"768") << "the arrows change the number";
  options.Cancel();
}

}  // namespace
