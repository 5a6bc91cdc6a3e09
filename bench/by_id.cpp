// What a change of one setting by number costs, against MSXML's bare parse of the model description that it reads.
#include <windows.h>

#include <cstring>
#include <vector>

#include "base/com.h"
#include "base/text.h"
#include "bench/bare_parse.h"
#include "bench/harness.h"
#include "host/spooler/printer.h"
#include "printer/driver_devmode.h"
#include "vqui.h"

namespace {

// Times one VQDD_SetData call that changes the copies against a bare MSXML parse of the CFGX file.
// One buffer serves all runs: the record lies at its start and the printer's default DEVMODE at
// offset 1024, so each change works on what the one before left.
bench::Measurement MeasureSet() {
  const ComApartment apartment;
  const host::Printer printer;
  const host::Devmode devmode = printer.DefaultDevmode();
  std::vector<BYTE> bytes(2 * 1024 + kDevmodeSize);
  auto& record = *reinterpret_cast<VqddDataRecord*>(bytes.data());
  record.publicOffset = 1024;
  record.privateOffset = static_cast<SHORT>(1024 + sizeof(DEVMODEW));
  std::strncpy(record.printerName, WideToAnsiString(printer.name()).c_str(), sizeof record.printerName - 1);
  std::memcpy(&bytes[1024], devmode.bytes().data(), kDevmodeSize);

  const auto set = EXPORT_OF(printer, VQDD_SetData);
  WORD copies = 1;
  const auto change = [&] {
    // Goes from 1 to 2 and so on to 9, then back to 1, so no call asks for the number that the
    // last one set.
    copies = copies % 9 + 1;
    const double time = bench::Milliseconds(
        [&] { host::Require(set(&record, VQDD_ID_COPIES, copies) == VQDD_OK, L"the copies were not set"); });
    return time;
  };
  const std::wstring description = printer.files().PathOf(L"CFGX");
  return bench::CompareTimes(change, [&] { return bench::TimeBareParse(description); });
}

const bench::Benchmark set{"byid.set", 3, MeasureSet};

}  // namespace
