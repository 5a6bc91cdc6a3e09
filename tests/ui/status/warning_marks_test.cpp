// The main page's warning marks, drawn from the printer's last answer.

#include <string>

#include <gtest/gtest.h>

#include "base/bytes.h"
#include "host/spooler/host.h"
#include "host/spooler/printer.h"
#include "host/spooler/runs.h"
#include "host/ui/sheets.h"
#include "storage/facade.h"
#include "ui/framework/ids/control_ids.h"

namespace {

// The fill of mark A, a triangle, and of mark B, a disc.
constexpr COLORREF kMarkA = RGB(0xF2, 0xC1, 0x2E);
constexpr COLORREF kMarkB = RGB(0xD2, 0x3C, 0x32);

constexpr UINT kMarks[] = {IDC_WARNING_MARK_1, IDC_WARNING_MARK_2, IDC_WARNING_MARK_3, IDC_WARNING_MARK_4,
                           IDC_WARNING_MARK_5};

// What a mark shows: '-' nothing, 'A' or 'B'.
char MarkShown(const host::Control& mark) {
  const host::Picture picture = mark.Capture();
  const bool a = picture.Count(kMarkA) > 0;
  const bool b = picture.Count(kMarkB) > 0;
  if (a == b) return a ? '?' : '-';
  return a ? 'A' : 'B';
}

// A sheet asks the printer afresh in a new month, so an answer kept in the last moments of one would not be drawn.
// Waits until the month has longer left than a sheet may take to open.
void WaitForMonthAhead() {
  constexpr ULONGLONG kTicksPerMillisecond = 10'000;
  const auto ticks = [](const SYSTEMTIME& time) {
    FILETIME file{};
    SystemTimeToFileTime(&time, &file);
    return ULONGLONG{file.dwHighDateTime} << 32 | file.dwLowDateTime;
  };
  SYSTEMTIME now{};
  GetLocalTime(&now);
  SYSTEMTIME next{.wYear = now.wYear, .wMonth = static_cast<WORD>(now.wMonth % 12 + 1), .wDay = 1};
  if (now.wMonth == 12) ++next.wYear;
  const ULONGLONG left = (ticks(next) - ticks(now)) / kTicksPerMillisecond;
  if (left < 4 * host::kPatience) Sleep(static_cast<DWORD>(left) + 1'000);
}

class WarningMarks : public testing::Test {
 protected:
  WarningMarks() : daily_{AskingDaily(printer_)} {}

  // A job that asks the printer once a day, so that a sheet takes the answer that the store keeps.
  static host::Devmode AskingDaily(const host::Printer& printer) {
    host::DocumentSheet sheet{printer};
    const host::Dialog consumables = sheet[IDC_CONSUMABLES_INFO].Open();
    consumables[IDC_TONER_REFRESH_INTERVAL].Select(L"Every day");
    consumables.Ok();
    return sheet.Accept();
  }

  // Keeps an answer of the printer's from now, as the status service does.
  void Answered(WORD flags, WORD model, BYTE extra) const {
    WaitForMonthAhead();
    ConsumableStatusRecord record{};
    GetLocalTime(&record.queried);
    record.toner = {50, 50, 50, 50};
    record.photoconductor = {50, 50, 50, 50};
    record.statusFlags = flags;
    record.word1 = model;
    record.word2 = extra;
    DDI::CIFAUDF store;
    store.Init(printer_.name(), printer_.driverName());
    ASSERT_TRUE(store.SetTonerAndPhotoSts(record));
  }

  // The five marks, from the first toner's to the one in the heading.
  std::string Shown() const {
    host::DocumentSheet sheet{printer_, daily_};
    std::string shown;
    for (const UINT mark : kMarks) shown += MarkShown(sheet[static_cast<int>(mark)]);
    sheet.Cancel();
    sheet.Finish();
    return shown;
  }

  host::Printer printer_;
  host::Devmode daily_;
};

TEST_F(WarningMarks, FollowTheFlagsAndTheModelsOwnFlags) {
  constexpr WORD kBit0 = 1 << 0, kBit3 = 1 << 3, kBit6 = 1 << 6, kBit7 = 1 << 7, kBit8 = 1 << 8, kBit9 = 1 << 9;
  struct Case {
    WORD flags;
    WORD model;
    BYTE extra;
    const char* shown;
  };
  const Case cases[] = {
      {0, 258, 0xFF, "-----"},
      // Bits 6 to 9 for the four toners, bit 0 for the heading. The extra flags belong to one model alone.
      {kBit6 | kBit8 | kBit0, 258, 0xFF, "A-A-A"},
      {kBit7 | kBit9, 258, 0x00, "-A-A-"},
      // Model 4236 has marks B in its extra flags; a clear extra bit leaves the flag's mark A.
      {kBit6 | kBit7 | kBit9, 4236, 0x0D, "BABB-"},
      {kBit0 | kBit3, 4236, 0x10, "----B"},
      // Model 2571 has mark B of the first toner in flag bit 3.
      {kBit3 | kBit7, 2571, 0x1F, "BA---"},
      {kBit6, 2571, 0x00, "A----"},
      {kBit3, 258, 0x00, "-----"},
  };
  for (const Case& c : cases) {
    Answered(c.flags, c.model, c.extra);
    EXPECT_EQ(Shown(), c.shown) << "flags " << c.flags << ", model " << c.model << ", extra " << int{c.extra};
  }
}

}  // namespace
