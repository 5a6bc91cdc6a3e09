// The sliders that move the print on the paper, whose labels show the offset in millimetres.
#include <gtest/gtest.h>

#include "host/spooler/printer.h"
#include "host/ui/sheets.h"
#include "ui/framework/ids/control_ids.h"

namespace {

TEST(OffsetSliders, ShowTheirPositionInTenthsBesideThem) {
  const host::Printer printer;
  host::DocumentSheet sheet{printer};
  const host::Dialog extended = sheet[IDC_EX_OPTIONS].Open();
  EXPECT_EQ(extended[IDC_OFFSET_TOP_VALUE].Text(), L"0.0");
  struct Case {
    int position;
    const wchar_t* shown;
  };
  for (const Case& c : {Case{-25, L"-2.5"}, Case{100, L"10.0"}, Case{5, L"0.5"}, Case{0, L"0.0"}}) {
    extended[IDC_OFFSET_LEFT].Slide(c.position);
    EXPECT_EQ(extended[IDC_OFFSET_LEFT_VALUE].Text(), c.shown) << c.position;
  }
  // A stored offset is shown as the dialog opens.
  extended[IDC_OFFSET_TOP].Slide(-25);
  extended.Ok();
  EXPECT_EQ(sheet[IDC_EX_OPTIONS].Open()[IDC_OFFSET_TOP_VALUE].Text(), L"-2.5");
}

}  // namespace
