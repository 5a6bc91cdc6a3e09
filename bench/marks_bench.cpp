// How long the user waits for the stamp's preview to follow one step of a slider.

#include <windows.h>

#include <commctrl.h>

#include <chrono>

#include "bench/harness.h"
#include "host/ui/sheets.h"
#include "ui/framework/ids/control_ids.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSteps = 10;

// The time of the whole sheet, from the call until its first page is painted.
double TimeOpening(const host::Printer& printer) {
  const Clock::time_point start = Clock::now();
  host::DocumentSheet sheet{printer};
  sheet.user().Do([&] { RedrawWindow(sheet.hwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); });
  const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
  sheet.Cancel();
  sheet.Finish();
  return elapsed.count();
}

// The size slider of a built-in stamp, moved back and forth with the preview painted after each step.
double TimeSliderStep(const host::Printer& printer) {
  host::DocumentSheet sheet{printer};
  const host::Dialog security = sheet[IDC_SECURITY].Open();
  security[IDC_STAMP].Select(1);
  const host::Dialog editor = security[IDC_STAMP_SETTINGS].Open();
  const host::Control slider = editor[IDC_STAMP_404];
  const host::Control preview = editor[IDC_STAMP_PREVIEW];
  const int low = static_cast<int>(slider.Send(TBM_GETRANGEMIN));
  const int high = static_cast<int>(slider.Send(TBM_GETRANGEMAX));

  const host::Picture before = preview.Capture();
  double time = 0;
  for (int step = 0; step < kSteps; ++step) {
    const Clock::time_point start = Clock::now();
    slider.Slide(step % 2 == 0 ? low : high);
    sheet.user().Do([&] { UpdateWindow(preview.hwnd()); });
    time += std::chrono::duration<double, std::milli>{Clock::now() - start}.count();
    if (step == 0) host::Require(preview.Capture() != before, L"the preview did not follow the slider");
  }
  editor.Cancel();
  security.Cancel();
  sheet.Cancel();
  sheet.Finish();
  return time / kSteps;
}

bench::Measurement MeasureSlider() {
  const host::Printer printer;
  return bench::CompareTimes([&] { return TimeSliderStep(printer); }, [&] { return TimeOpening(printer); }, 7);
}

const bench::Benchmark slider{"stamp.slider", 0.25, MeasureSlider};

}  // namespace
