// The pictures that show the layout: which one the summary chooses, and how the sheets' pictures follow the settings.
#include "ui/pages/layout/summary_picture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/ui/sheets.h"
#include "printer/driver_devmode.h"
#include "ui/framework/ids/control_ids.h"

namespace {

using UIProc::ChooseSheetPicture;
using UIProc::LayoutChoice;

// The pixels whose channels differ by much: the image lists keep few colours, so an exact one cannot be asked for.
TEST(SheetPicture, FollowsOrientationZoomAndPagesPerSheet) {
  // The expected numbers stand beside the choice that should lead to them. A field that a row
  // leaves out keeps the default of LayoutChoice.
  struct Case {
    LayoutChoice choice;
    int layout;
    int copies;
  };
  // The plain pictures start at multiples of four, such as 28, 60 or 108, and the variants are
  // added to that start: one for black and white, two for upside down. So 60 becomes 61 or 62, and
  // the last row's 87 is 84 + 2 + 1. With zoom, the orders of four pages count backwards: order 0
  // starts at 108 and order 3 at 96.
  const Case cases[] = {
      {{.portrait = false}, 28, 0},
      {{.portrait = false, .zoom = true}, 32, 0},
      {{.portrait = false, .merged = true}, 8, 1},
      {{.portrait = false, .zoom = true, .merged = true}, 68, 1},
      {{.portrait = false, .merged = true, .four = true, .orderOfFour = 1}, 20, 0},
      {{.portrait = false, .merged = true, .four = true, .orderOfFour = 0}, 24, 0},
      {{.portrait = false, .zoom = true, .merged = true, .four = true, .orderOfFour = 3}, 72, 0},
      {{.portrait = true}, 60, 1},
      {{.portrait = true, .zoom = true}, 64, 1},
      {{.portrait = true, .merged = true, .orderOfTwo = 5}, 40, 0},
      {{.portrait = true, .merged = true, .orderOfTwo = 6}, 36, 0},
      {{.portrait = true, .zoom = true, .merged = true, .orderOfTwo = 5}, 92, 0},
      {{.portrait = true, .merged = true, .four = true, .orderOfFour = 2}, 48, 1},
      // Each order of four pages has a picture of its own, zoomed or not.
      {{.portrait = true, .zoom = true, .merged = true, .four = true, .orderOfFour = 0}, 108, 1},
      {{.portrait = true, .zoom = true, .merged = true, .four = true, .orderOfFour = 1}, 104, 1},
      {{.portrait = true, .zoom = true, .merged = true, .four = true, .orderOfFour = 2}, 100, 1},
      {{.portrait = true, .zoom = true, .merged = true, .four = true, .orderOfFour = 3}, 96, 1},
      // Upside down and black and white are the next pictures of the run.
      {{.portrait = true, .upsideDown = true}, 62, 1},
      {{.portrait = true, .monochrome = true}, 61, 1},
      {{.portrait = false, .zoom = true, .merged = true, .four = true, .upsideDown = true, .monochrome = true}, 87, 0},
  };
  for (const Case& each : cases) {
    const UIProc::SheetPicture picture = ChooseSheetPicture(each.choice);
    // No two rows expect the same layout number, so it names the failing row in both messages. A
    // failed row does not stop the ones after it.
    EXPECT_EQ(picture.layout, each.layout) << each.layout;
    EXPECT_EQ(picture.copies, each.copies) << each.layout;
  }
}

// Each test gets a printer of its own, which outlives the sheets because they are local to the
// test's body.
class Summary : public testing::Test {
 protected:
  host::Printer printer_;
};

// The changes pile up on one sheet, and each picture is compared with the one just before it, so a
// difference belongs to the latest step alone.
TEST_F(Summary, ShowsFourPagesUpsideDownAndBlackAndWhiteAsTheJobGetsThem) {
  host::DocumentSheet sheet{printer_};
  const auto picture = [&] { return sheet[IDC_SUMMARY_PICTURE].Capture(); };
  const host::Picture single = picture();
  // Without colour at the start, the count of zero at the end would prove nothing, so the test
  // stops here.
  ASSERT_GT(single.CountColourful(), 0) << "a colour page";

  sheet[IDC_PAGE_MERGE].Check();
  const host::Dialog merge = sheet[IDC_PAGE_MERGE_SETTINGS].Open();
  merge[IDC_MERGE_4_PAGES].Click();
  merge.Ok();
  const host::Picture four = picture();
  EXPECT_NE(four, single);

  sheet[IDC_UPSIDE_DOWN].Check();
  const host::Picture turned = picture();
  EXPECT_NE(turned, four);

  sheet[IDC_MONOCHROME].Click();
  const host::Picture grey = picture();
  EXPECT_NE(grey, turned);
  EXPECT_EQ(grey.CountColourful(), 0);

  host::Devmode job = sheet.Accept();
  EXPECT_EQ(job.as<DriverDevmode>().pageMergeMode, PageMergeMode::kFourPages);
  // Only this bit is asked for; the other layout flags may have any value.
  EXPECT_TRUE(job.as<DriverDevmode>().layoutFlags & 0x10) << "upside down";
  EXPECT_EQ(job->dmColor, DMCOLOR_MONOCHROME);
}

TEST_F(Summary, WritesTheZoomAndTheOutputPaperOnlyWhileZoomIsOn) {
  host::DocumentSheet sheet{printer_};
  sheet[IDC_PAPER_SIZE].Select(L"A3");
  const host::Picture plain = sheet[IDC_SUMMARY_PICTURE].Capture();
  sheet[IDC_ZOOM].Check();
  sheet[IDC_OUTPUT_SIZE].Select(L"A5");
  const host::Picture zoomed = sheet[IDC_SUMMARY_PICTURE].Capture();
  EXPECT_NE(zoomed, plain);
  // The A5 chosen above must leave no trace: with zoom off, the picture equals the one taken for
  // A3 alone.
  sheet[IDC_ZOOM].Check(false);
  EXPECT_EQ(sheet[IDC_SUMMARY_PICTURE].Capture(), plain);
}

TEST_F(Summary, PageOrdersAreDrawnForTheOrientationOfTheDocument) {
  host::DocumentSheet sheet{printer_};
  sheet[IDC_PAGE_MERGE].Check();
  const auto order = [&] {
    const host::Dialog merge = sheet[IDC_PAGE_MERGE_SETTINGS].Open();
    merge[IDC_MERGE_4_PAGES].Click();
    const host::Picture picture = merge[IDC_LEFT_TOP_TO_RIGHT_PICTURE].Capture();
    // Cancel leaves no choice behind, so each call clicks four pages again, and only the
    // orientation differs between the two pictures.
    merge.Cancel();
    return picture;
  };
  const host::Picture portrait = order();
  sheet[IDC_LANDSCAPE].Click();
  EXPECT_NE(order(), portrait);
}

}  // namespace
