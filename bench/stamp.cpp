// What drawing a stamp costs.
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "bench/harness.h"
#include "host/spooler/driver.h"
#include "stamp/render/image.h"
#include "tests/support/stamp_samples.h"

namespace {

// Measures three costs of stamps: showing an unchanged preview again, exporting at twice the
// resolution, and the memory of a large export. ExportRows makes one bitmap through the driver's
// exports and frees it again, and both Scale and Memory rely on it. The size is A4 in pixels at
// 600 dpi; 300 dpi halves it to 2480 by 3508.
constexpr SIZE kA4At600 = {4960, 7016};

// Returns the size of the pixels.
size_t ExportRows(const host::Driver& driver, int dpi, WORD bitCount) {
  // A record's sizes are in pixels, so the same look takes half of them at half the resolution.
  StampRecord stamp = RowsStamp(L"Internal use only\r\n'user'");
  // Gives 20 at 600 dpi and 10 at 300, and the row spacing below 30 and 15.
  stamp.scale = static_cast<SHORT>(dpi / 30);
  stamp.rowSpacing = static_cast<SHORT>(dpi / 20);
  stamp.angle = -450;
  const StampInfoBlock job{.userName = L"someone"};
  StampBitmapRequest request{kA4At600.cx * dpi / 600, kA4At600.cy * dpi / 600, bitCount};
  BITMAPINFO* info = nullptr;
  void* bits = nullptr;
  const BOOL drawn = EXPORT_OF(driver, CreateStampBitmap)(&info, &bits, &stamp, sizeof stamp, &job, sizeof job,
                                                          &request, sizeof request);
  host::Require(drawn && bits, L"the stamp was not drawn");
  // Read before the bitmap is deleted, as the header goes with it. A bitmap of 4960 by 7016 with
  // 24 bits takes 104,398,080 bytes.
  const size_t size = size_t{bitCount} * info->bmiHeader.biWidth * info->bmiHeader.biHeight / 8;
  EXPORT_OF(driver, DeleteStampBitmap)(&info, &bits);
  return size;
}

bench::Measurement Unchanged() {
  const ScopedWindowDC screen{nullptr};
  Stamp::CStampImage image{FreshStampRecord(), nullptr};
  image.SetImageSize(210, 297);
  const auto render = [&] { host::Require(image.Render(screen.get()).value_or(nullptr), L"no preview"); };
  const auto afresh = [&] {
    image.SetRecord(TextStamp(L"CONFIDENTIAL"));
    render();
  };
  // Gives the image its record before the first measured render. Later renders each follow a
  // baseline run that has just drawn the same stamp.
  afresh();
  return bench::Compare(render, afresh);
}

bench::Measurement Scale() {
  const host::Driver driver;
  return bench::Compare([&] { ExportRows(driver, 600, 1); }, [&] { ExportRows(driver, 300, 1); });
}

size_t WorkingSet() {
  PROCESS_MEMORY_COUNTERS counters{sizeof counters};
  host::Require(GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters), L"no memory counters");
  return counters.WorkingSetSize;
}

// The system's own peak cannot be reset after the other benchmarks, so a thread watches.
bench::Measurement Memory() {
  const host::Driver driver;
  // A first export, so that what is loaded only once is already in the working set and not charged
  // to the measured one.
  ExportRows(driver, 600, 1);
  const size_t before = WorkingSet();
  std::atomic<size_t> peak = before;
  size_t output = 0;
  {
    // Leaving the block stops and joins the thread, so the peak is final when it is read below.
    // Only this thread writes it, so a separate load and store are enough.
    const std::jthread watcher{[&](const std::stop_token& stop) {
      while (!stop.stop_requested()) peak = std::max(peak.load(), WorkingSet());
    }};
    output = ExportRows(driver, 600, 24);
  }
  // The bitmap alone should raise the peak by its own size. A smaller rise means that the thread
  // did not look in time.
  host::Require(peak - before >= output, L"the watcher missed the export");
  constexpr double kMegabyte = 1 << 20;
  return {static_cast<double>(peak - before) / kMegabyte, static_cast<double>(output) / kMegabyte, "MB"};
}

const bench::Benchmark unchanged{"stamp.unchanged", 0.01, Unchanged};
// Twice the resolution means four times the pixels, so 5 leaves some room above linear growth.
const bench::Benchmark scale{"stamp.scale", 5, Scale};
const bench::Benchmark memory{"stamp.memory", 4, Memory};

}  // namespace
