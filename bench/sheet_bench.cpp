// How long the user waits for the document sheet to open, and for it to follow one click.

#include <windows.h>

#include <commctrl.h>

#include <chrono>
#include <vector>

#include "bench/bare_parse.h"
#include "bench/harness.h"
#include "host/spooler/printer.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/ids/dialog_ids.h"
#include "ui/framework/managers/ui_mgr.h"
#include "ui/framework/templates/conv_dlg_tmpl.h"

namespace {

using Clock = std::chrono::steady_clock;
using SheetAction = std::function<void(HWND sheet)>;

// Opens property sheets and times them until they are painted, or while they answer clicks. A
// sheet keeps the thread in its own message loop, so WhenPainted reaches it through a timer, whose
// callback paints the sheet, runs the given action and asks the sheet to close. TimeToFirstPage
// uses this to stop the clock, and MeasureChange to click.
void FinishPainting(HWND sheet) {
  RedrawWindow(sheet, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  // GDI collects drawing calls in batches, and without this some could still be waiting when the
  // clock stops.
  GdiFlush();
}

// Runs `show`, and `action` once its sheet is painted: a timer's message is the last that a thread gets.
void WhenPainted(const bench::Work& show, const SheetAction& action) {
  // Static because a timer callback gets no pointer of the caller's. So only one sheet can be
  // awaited at a time, and show must not return before its sheet is closed.
  static const SheetAction* waiting;
  waiting = &action;
  const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, [](HWND, UINT, UINT_PTR, DWORD) {
    const HWND sheet = GetActiveWindow();
    // The timer keeps firing, so a tick that comes too early is simply skipped. The pointer is
    // cleared before the action runs, so a later tick cannot run it twice.
    if (!waiting || !IsWindowVisible(sheet) || !PropSheet_GetCurrentPageHwnd(sheet)) return;
    FinishPainting(sheet);
    (*std::exchange(waiting, nullptr))(sheet);
    // Posted rather than sent, so that the callback returns before the sheet closes.
    PostMessageW(sheet, WM_COMMAND, IDCANCEL, 0);
  });
  show();
  // Without a window, SetTimer chooses the id itself, so the returned one is needed here.
  KillTimer(nullptr, timer);
  host::Require(!waiting, L"no sheet was shown");
}

double TimeToFirstPage(const bench::Work& show) {
  const Clock::time_point start = Clock::now();
  std::chrono::duration<double, std::milli> elapsed{};
  // The clock is read inside the action, so closing the sheet is not counted.
  WhenPainted(show, [&](HWND) { elapsed = Clock::now() - start; });
  return elapsed.count();
}

void ShowBareSheet(const std::vector<const DLGTEMPLATE*>& templates) {
  std::vector<PROPSHEETPAGEW> pages;
  for (const DLGTEMPLATE* dialog : templates) {
    PROPSHEETPAGEW& page = pages.emplace_back();
    page.dwSize = sizeof page;
    // Makes the page take its template from memory, through pResource.
    page.dwFlags = PSP_DLGINDIRECT | PSP_HASHELP;
    page.pResource = dialog;
    page.pfnDlgProc = [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; };
  }
  PROPSHEETHEADERW header{};
  header.dwSize = sizeof header;
  header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW;
  header.pszCaption = L"Bare";
  header.nPages = static_cast<UINT>(pages.size());
  // Counted from zero, so the second template, that of PAGEID_BASE, is shown first.
  header.nStartPage = 1;
  header.ppsp = pages.data();
  PropertySheetW(&header);
}

struct Application {
  void ShowSheet() { printer.ShowDocumentSheet(devmode); }
  double TimeOpening() {
    return TimeToFirstPage([this] { ShowSheet(); });
  }

  // Comes first because members are built in this order and destroyed in reverse: COM is there
  // before the printer and outlasts it.
  const ComApartment apartment;
  const host::Printer printer;
  host::Devmode devmode = printer.DefaultDevmode();
};

bench::Measurement MeasureOpening() {
  Application application;
  UIProc::CUIMgr manager{application.printer.handle()};
  host::Require(manager.Init(nullptr), L"the model does not load");
  std::vector<const DLGTEMPLATE*> templates;
  for (const UINT page : {PAGEID_FAVORITE, PAGEID_BASE, PAGEID_LAYOUT, PAGEID_ENVIRONMENT, PAGEID_UTILITY}) {
    templates.push_back(manager.GetTemplates().GetDlgTemplate(manager.Strings(), page));
    host::Require(templates.back(), L"a page is missing");
  }

  const auto timeBareOpening = [&] {
    // The floor is an empty sheet with the same page templates plus a bare parse of four of the
    // model's XML files.
    double time = TimeToFirstPage([&] { ShowBareSheet(templates); });
    for (const wchar_t* key : {L"CFGX", L"DlgTmpl", L"StringData", L"UIDepend"}) {
      time += bench::TimeBareParse(application.printer.files().PathOf(key));
    }
    return time;
  };
  return bench::CompareTimes([&] { return application.TimeOpening(); }, timeBareOpening);
}

// Two-sided printing has rules, dependent controls and a picture to follow it.
bench::Measurement MeasureChange() {
  constexpr int kClicks = 10;
  Application application;
  const auto timeChange = [&] {
    double time = 0;
    int followed = 0;
    const auto click = [&](HWND sheet) {
      const HWND page = PropSheet_GetCurrentPageHwnd(sheet);
      for (int count = 0; count < kClicks; ++count) {
        const bool wasEnabled = IsWindowEnabled(GetDlgItem(page, IDC_BINDING_EDGE_0));
        time += bench::Milliseconds([&] {
          SendDlgItemMessageW(page, IDC_DUPLEX, BM_CLICK, 0, 0);
          FinishPainting(sheet);
        });
        // Each click switches two-sided printing over, which must enable or disable the binding
        // edge. All ten clicks have to show this, or the time would be that of a page which did
        // nothing.
        followed += wasEnabled != static_cast<bool>(IsWindowEnabled(GetDlgItem(page, IDC_BINDING_EDGE_0)));
      }
    };
    WhenPainted([&] { application.ShowSheet(); }, click);
    host::Require(followed == kClicks, L"the page did not follow the clicks");
    return time / kClicks;
  };
  return bench::CompareTimes(timeChange, [&] { return application.TimeOpening(); });
}

const bench::Benchmark opening{"sheet.open", 2, MeasureOpening};
const bench::Benchmark change{"sheet.change", 0.1, MeasureChange};

}  // namespace
