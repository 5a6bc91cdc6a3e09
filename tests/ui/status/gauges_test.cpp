// The main page asks the printer for its consumables when it is first shown, and draws what it says.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/bytes.h"
#include "host/spooler/printer.h"
#include "host/spooler/runs.h"
#include "host/ui/sheets.h"
#include "host/ui/user.h"
#include "printer/device_property.h"
#include "storage/facade.h"
#include "ui/framework/ids/control_ids.h"

namespace {

// FilledWidth compares these colours exactly, so a gauge drawn in even a slightly different shade
// counts as not filled at all.
constexpr COLORREF kBlackToner = RGB(0x20, 0x20, 0x20);
constexpr COLORREF kCyanToner = RGB(0x00, 0xA0, 0xE0);
constexpr COLORREF kMagentaToner = RGB(0xE0, 0x30, 0x8C);
constexpr COLORREF kYellowToner = RGB(0xF0, 0xD0, 0x00);
constexpr COLORREF kDrum = RGB(0x3C, 0x9A, 0x50);

// How many pixels of the gauge's middle row, inside its border, have the colour.
int FilledWidth(const host::Control& gauge, COLORREF colour) {
  const host::Picture picture = gauge.Capture();
  int filled = 0;
  // Each comparison adds 0 or 1. The pixels are counted wherever they lie in the row, so the
  // result is an amount of colour and not the position of its edge.
  for (int x = 0; x < picture.width(); ++x) filled += picture.At(x, picture.height() / 2) == colour;
  return filled;
}

int InnerWidth(const host::Control& gauge) {
  RECT client{};
  GetClientRect(gauge.hwnd(), &client);
  // GetClientRect puts the left edge at 0, so the right edge is the width, without the border.
  return client.right;
}

TEST(Gauges, FillAsFarAsThePrinterSays) {
  const host::Printer printer;
  // The levels have to be set before the sheet is built, because the page asks as soon as it is
  // shown. Toners come first with 50, 100, 101 and 80, then the drums with 150, 75, 50 and 0.
  const host::ScopedEnvironment levels{L"VQUI_BIDI_LEVELS", L"50 100 101 80 150 75 50 0"};
  host::DocumentSheet sheet{printer};
  const host::Control black = sheet[IDC_TONER_1];
  // The division drops the remainder, and the drawing has to round the same way: an inner width of
  // 61 at 50 percent gives 30 pixels.
  EXPECT_EQ(FilledWidth(black, kBlackToner), InnerWidth(black) * 50 / 100);
  const host::Control cyan = sheet[IDC_TONER_2];
  EXPECT_EQ(FilledWidth(cyan, kCyanToner), InnerWidth(cyan));
  EXPECT_FALSE(sheet[IDC_TONER_3].Visible()) << "above 100 the level is unknown";
  EXPECT_TRUE(sheet[IDC_TONER_4].Usable());

  const host::Control drum = sheet[IDC_PHOTOCON_1];
  // Toners and drums treat an impossible level differently: the toner gauge with 101 is hidden,
  // while the drum gauge with 150 stays visible without any fill.
  EXPECT_TRUE(drum.Visible());
  EXPECT_EQ(FilledWidth(drum, kDrum), 0) << "above 100 the drum is drawn empty";
  EXPECT_EQ(FilledWidth(sheet[IDC_PHOTOCON_2], kDrum), InnerWidth(sheet[IDC_PHOTOCON_2]) * 75 / 100);
  EXPECT_TRUE(sheet[IDC_ORDER_ONLINE].Usable());
  sheet.Cancel();
}

TEST(Gauges, StayEmptyAfterAFailedQuery) {
  const host::Printer printer;
  const host::ScopedEnvironment spoil{L"VQUI_BIDI_REPLY", L"cut"};
  host::Devmode devmode = printer.DefaultDevmode();
  // The message appears while the sheet is still opening, so the sheet is shown through User and
  // not through DocumentSheet. The lambda refers to the devmode, which is declared first so that
  // it outlives the user.
  host::User user{[&] { printer.ShowDocumentSheet(devmode); }};
  // The main page comes first, and asks at once.
  const host::Dialog message = user.Top();
  EXPECT_EQ(message.Message(), L"The printer's consumables could not be read.");
  message.Ok();
  const host::Dialog sheet = user.Top();
  EXPECT_EQ(FilledWidth(sheet[IDC_TONER_1], kBlackToner), 0);
  // Once drawn, it shows that it knows nothing.
  EXPECT_TRUE(sheet[IDC_TONER_1].Visible());
  EXPECT_FALSE(sheet[IDC_TONER_1].Enabled());
  // In the test above, where levels were known, this button could be used; without an answer it is
  // disabled.
  EXPECT_FALSE(sheet[IDC_ORDER_ONLINE].Enabled());
  sheet.Cancel();
  user.Finish();
}

}  // namespace

namespace {

// Each call opens the store afresh from the printer's and the driver's names, so it reports what
// is stored and not what a dialog still holds. Without a record the result is empty.
std::optional<ConsumableStatusRecord> Cached(const host::Printer& printer) {
  DDI::CIFAUDF store;
  store.Init(printer.name(), printer.driverName());
  return store.GetTonerAndPhotoSts();
}

TEST(ConsumablesDialog, AsksNowOrForgetsTheLevels) {
  const host::Printer printer;
  host::DocumentSheet sheet{printer};
  const host::Dialog consumables = sheet[IDC_CONSUMABLES_INFO].Open();
  {
    // The level is scripted only after the sheet and the dialog have opened, so the 33 must come
    // from the click and not from the query made at opening.
    const host::ScopedEnvironment levels{L"VQUI_BIDI_LEVELS", L"33 0 0 0 0 0 0 0"};
    consumables[IDC_GET_INFORMATION].Click();
  }
  ASSERT_TRUE(Cached(printer));
  EXPECT_EQ(Cached(printer)->toner[0], 33);
  consumables[IDC_HIDE_TONER].Click();
  EXPECT_FALSE(Cached(printer)) << "the levels are not shown, so they are not kept";
  consumables.Cancel();
  sheet.Cancel();
}

// The printer says which toners it has in the device-property block.
void FitBlackToner(const host::Printer& printer, WORD flags) {
  // The block is read, changed and written back whole, so its other fields and flags survive. A
  // failed assertion leaves only this helper, and the calling test goes on.
  auto block = RecordFrom<DeviceProperty>(printer.Data(L"VQDeviceProperty"));
  ASSERT_TRUE(block);
  constexpr WORD kBlackOnly = 0x40, kFourBlack = 0x80;
  // Both bits are cleared before the new ones are set, so a call does not inherit the last one's
  // choice: stored 0xC0 with flags 0x40 gives 0x40, not 0xC0.
  block->optionFlags = static_cast<WORD>((block->optionFlags & ~(kBlackOnly | kFourBlack)) | flags);
  ASSERT_EQ(SetPrinterDataW(printer.handle(), const_cast<wchar_t*>(L"VQDeviceProperty"), REG_BINARY,
                            reinterpret_cast<BYTE*>(&*block), sizeof *block),
            static_cast<DWORD>(ERROR_SUCCESS));
}

TEST(BlackTonerGauges, ShowTheFirstTonerAloneOrBlackInEveryCartridge) {
  const host::Printer printer;
  const host::ScopedEnvironment levels{L"VQUI_BIDI_LEVELS", L"80 60 40 20 90 75 50 25"};
  const int percent[] = {80, 60, 40, 20};
  const int gauges[] = {IDC_TONER_1, IDC_TONER_2, IDC_TONER_3, IDC_TONER_4};
  const COLORREF colours[] = {kBlackToner, kCyanToner, kMagentaToner, kYellowToner};
  {
    // With 0x40 alone only the first gauge is filled. The other three must show neither their own
    // colour nor black, although the printer reports 60, 40 and 20 for them.
    FitBlackToner(printer, 0x40);
    host::DocumentSheet sheet{printer};
    const host::Control first = sheet[IDC_TONER_1];
    EXPECT_EQ(FilledWidth(first, kBlackToner), InnerWidth(first) * percent[0] / 100);
    for (int n = 1; n < 4; ++n) {
      const host::Control gauge = sheet[gauges[n]];
      EXPECT_EQ(FilledWidth(gauge, colours[n]), 0) << n;
      EXPECT_EQ(FilledWidth(gauge, kBlackToner), 0) << n;
    }
    sheet.Cancel();
  }
  {
    // With both flags every gauge is filled in black, each to its own level of 80, 60, 40 or 20
    // percent.
    FitBlackToner(printer, 0x40 | 0x80);
    host::DocumentSheet sheet{printer};
    for (int n = 0; n < 4; ++n) {
      const host::Control gauge = sheet[gauges[n]];
      EXPECT_EQ(FilledWidth(gauge, kBlackToner), InnerWidth(gauge) * percent[n] / 100) << n;
      // The first gauge's own colour is black, so asking for none of it would contradict the line
      // above.
      if (n > 0) {
        EXPECT_EQ(FilledWidth(gauge, colours[n]), 0) << n;
      }
    }
    sheet.Cancel();
  }
}

}  // namespace
