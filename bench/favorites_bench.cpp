// How long the user waits for a favourite to be applied, with the list of changes that follows it.

#include <windows.h>

#include <chrono>
#include <string>

#include "bench/harness.h"
#include "host/ui/sheets.h"
#include "ui/framework/ids/control_ids.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFavorite = L"Bench";
constexpr int kApplies = 10;
// What the list of changes shows while the favourite is applied.
constexpr auto kChange = L"Two-sided printing : On";

void FinishPainting(HWND sheet) {
  RedrawWindow(sheet, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  GdiFlush();
}

void SaveFavorite(const host::Printer& printer) {
  host::DocumentSheet sheet{printer};
  sheet[IDC_DUPLEX].Check();
  const host::Dialog dialog = sheet[IDC_FAVORITE_SAVE_DIALOG].Open();
  dialog[IDC_FAVORITE_NAME].Type(kFavorite);
  dialog[IDC_FAVORITE_SAVE].Click();
  dialog.Cancel();
  sheet.Accept();
}

// Until the sheet is painted, as the user sees it.
double TimeOpening(const host::Printer& printer) {
  const Clock::time_point start = Clock::now();
  host::DocumentSheet sheet{printer};
  sheet.user().Do([&] { FinishPainting(sheet.hwnd()); });
  const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
  return elapsed.count();
}

// Selects an entry as a click would, and waits for the page to follow.
void Choose(HWND sheet, HWND list, const wchar_t* name) {
  const LRESULT index = SendMessageW(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name));
  host::Require(index >= 0, L"the favourite is not listed");
  SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(IDC_FAVORITE_LIST, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
  FinishPainting(sheet);
}

double TimeApplying(const host::Printer& printer) {
  host::DocumentSheet sheet{printer};
  const HWND list = sheet[IDC_FAVORITE_LIST].hwnd();
  const host::Control changes = sheet[IDC_FAVORITE_CHANGED_INFO];
  double time = 0;
  for (int count = 0; count < kApplies; ++count) {
    sheet.user().Do([&] { Choose(sheet.hwnd(), list, L"Standard"); });
    host::Require(changes.Text().find(kChange) == std::wstring::npos, L"the standard settings were not applied");
    sheet.user().Do([&] { time += bench::Milliseconds([&] { Choose(sheet.hwnd(), list, kFavorite); }); });
    host::Require(changes.Text().find(kChange) != std::wstring::npos, L"the favourite was not applied");
  }
  return time / kApplies;
}

bench::Measurement MeasureApplying() {
  const host::Printer printer;
  SaveFavorite(printer);
  return bench::CompareTimes([&] { return TimeApplying(printer); }, [&] { return TimeOpening(printer); }, 7);
}

const bench::Benchmark applying{"favourites.apply", 0.5, MeasureApplying};

}  // namespace
