// The separation dialog of the basic page, whose icons show the ways of separating copies.
#include <set>

#include <gtest/gtest.h>

#include "host/ui/sheets.h"
#include "ui/framework/ids/control_ids.h"

namespace {

// Collecting the icon handles in a set checks two things at once: a missing icon would put 0 into
// it, and two controls sharing one handle would leave fewer than three entries.
TEST(OutputSettings, ShowTheIconOfEachWayBesideItsRadioButtonAndKeepTheChoice) {
  const host::Printer printer;
  host::DocumentSheet sheet{printer};
  host::Dialog dialog = sheet[IDC_OUTPUT_SETTINGS].Open();
  std::set<LRESULT> icons;
  for (const int id : {IDC_OUTPUT_DEFAULT_ICON, IDC_OUTPUT_OPPOSITE_ICON, IDC_OUTPUT_ALTERNATE_ICON})
    icons.insert(dialog[id].Send(STM_GETICON));
  EXPECT_FALSE(icons.contains(0)) << "an icon is missing";
  EXPECT_EQ(icons.size(), 3U) << "two ways show one icon";
  dialog[IDC_OUTPUT_ALTERNATE].Click();
  dialog.Ok();

  // The same sheet opens the dialog again, so the choice must have outlived the closed dialog.
  dialog = sheet[IDC_OUTPUT_SETTINGS].Open();
  EXPECT_TRUE(dialog[IDC_OUTPUT_ALTERNATE].Checked());
  EXPECT_NE(dialog[IDC_OUTPUT_ALTERNATE_ICON].Send(STM_GETICON), 0) << "the icons come back when the dialog reopens";
  dialog.Cancel();
}

}  // namespace
