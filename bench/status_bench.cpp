// What the consumables' gauges cost each time the main page is painted.

#include <windows.h>

#include <commctrl.h>

#include "bench/harness.h"
#include "host/spooler/printer.h"
#include "ui/framework/ids/control_ids.h"

namespace {

// The count is the same with and without the gauges, so the two totals of a comparison can be set
// against each other.
constexpr int kRepaints = 10;
// The gauges, their frames and the warning marks of the main page.
constexpr UINT kGauges[] = {IDC_TONER_1,          IDC_TONER_2,        IDC_TONER_3,          IDC_TONER_4,
                            IDC_PHOTOCON_FRAME_1, IDC_PHOTOCON_1,     IDC_PHOTOCON_FRAME_2, IDC_PHOTOCON_2,
                            IDC_PHOTOCON_FRAME_3, IDC_PHOTOCON_3,     IDC_PHOTOCON_FRAME_4, IDC_PHOTOCON_4,
                            IDC_WARNING_MARK_1,   IDC_WARNING_MARK_2, IDC_WARNING_MARK_3,   IDC_WARNING_MARK_4,
                            IDC_WARNING_MARK_5};

double TimeRepaints(HWND page) {
  return bench::Milliseconds([&] {
    for (int count = 0; count < kRepaints; ++count) {
      // RDW_UPDATENOW makes the painting happen before the call returns, inside the timed stretch,
      // and RDW_ALLCHILDREN takes in the gauges, which are child windows.
      RedrawWindow(page, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      // GDI queues drawing calls for each thread, and without the flush the last ones could fall
      // outside the time.
      GdiFlush();
    }
  });
}

bench::Measurement MeasureRepaint() {
  const host::Printer printer;
  host::Devmode devmode = printer.DefaultDevmode();
  bench::Measurement result{};
  // A lambda without captures is the only kind that converts to a timer procedure, so it reaches
  // `result` through this static. Non-null also means that nothing has been measured yet.
  static bench::Measurement* out;
  out = &result;
  // The timer belongs to the thread and not to a window, so it fires from the message loop that
  // the sheet runs while ShowDocumentSheet blocks.
  const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, [](HWND, UINT, UINT_PTR, DWORD) {
    const HWND sheet = GetActiveWindow();
    const HWND page = sheet ? PropSheet_GetCurrentPageHwnd(sheet) : nullptr;
    // Early ticks find no sheet or not yet the page with the gauges, and leave the work to a later
    // one.
    if (!out || !IsWindowVisible(sheet) || !page || !GetDlgItem(page, IDC_TONER_1)) return;
    host::Require(IsWindowVisible(GetDlgItem(page, IDC_TONER_1)), L"the gauges show no level");
    *std::exchange(out, nullptr) = bench::CompareTimes([&] { return TimeRepaints(page); },
                                                       [&] {
                                                         for (const UINT id : kGauges)
                                                           ShowWindow(GetDlgItem(page, id), SW_HIDE);
                                                         const double time = TimeRepaints(page);
                                                         for (const UINT id : kGauges)
                                                           ShowWindow(GetDlgItem(page, id), SW_SHOWNA);
                                                         return time;
                                                       });
    // Posted, not sent, so that this callback returns before the sheet closes and lets
    // ShowDocumentSheet go on.
    PostMessageW(sheet, WM_COMMAND, IDCANCEL, 0);
  });
  printer.ShowDocumentSheet(devmode);
  KillTimer(nullptr, timer);
  host::Require(!out, L"no main page was shown");
  return result;
}

const bench::Benchmark repaint{"status.repaint", 3, MeasureRepaint};

}  // namespace
