// The controls for the look of a mark: the angle typed beside its slider, and the box that staggers the lines.
#include <string>

#include <gtest/gtest.h>

#include "host/ui/sheets.h"
#include "ui/framework/ids/control_ids.h"

namespace {

class MarkAppearance : public testing::Test {
 protected:
  MarkAppearance() : security_{sheet_[IDC_SECURITY].Open()}, designer_{security_[IDC_STAMP_ADD].Open()} {}

  host::Printer printer_;
  host::DocumentSheet sheet_{printer_};
  host::Dialog security_;
  host::Dialog designer_;
};

TEST_F(MarkAppearance, TheTypedAngleMovesItsSliderAtOnceAndStaysWithinItsRange) {
  const host::Control angle = designer_[IDC_STAMP_ANGLE_EDIT];
  const host::Control slider = designer_[IDC_STAMP_ANGLE];
  const host::Control preview = designer_[IDC_STAMP_PREVIEW];
  angle.Type(L"30");
  EXPECT_EQ(slider.Position(), 30);
  const host::Picture at30 = preview.Capture();

  // While the user is still typing, nothing moves.
  for (const wchar_t* unfinished : {L"-", L""}) {
    angle.Type(unfinished);
    EXPECT_EQ(angle.Text(), unfinished);
    EXPECT_EQ(slider.Position(), 30);
  }
  struct Case {
    const wchar_t* typed;
    const wchar_t* shown;
    int position;
  };
  for (const Case& c : {Case{L"999", L"180", 180}, Case{L"-999", L"-180", -180}, Case{L"045", L"45", 45}}) {
    angle.Type(c.typed);
    EXPECT_EQ(angle.Text(), c.shown) << testing::PrintToString(c.typed);
    EXPECT_EQ(slider.Position(), c.position) << testing::PrintToString(c.typed);
  }
  // The preview has turned the stamp without waiting for the box to lose the focus.
  EXPECT_NE(preview.Capture(), at30);
}

TEST_F(MarkAppearance, StaggeredLinesNeedATextOfSeveralLines) {
  designer_[IDC_STAMP_POSITION].Select(L"Repeated in rows");
  const host::Control text = designer_[IDC_STAMP_MULTI_TEXT];
  const host::Control staggered = designer_[IDC_STAMP_CHG_TOP_STR];
  struct Case {
    const wchar_t* typed;
    bool enabled;
  };
  for (const Case& c : {Case{L"ONE", false}, Case{L"ONE\n", false}, Case{L"ONE\n \n", false}, Case{L"ONE\nTWO", true},
                        Case{L"\nTWO", true}}) {
    text.Type(c.typed);
    EXPECT_EQ(staggered.Enabled(), c.enabled) << testing::PrintToString(c.typed);
  }
}

}  // namespace
