// The calls of every print job, from the cache against the same from the model's XML.

#include <windows.h>

#include "base/files.h"
#include "base/spooler.h"
#include "bench/harness.h"
#include "core/binary/data_file.h"
#include "host/spooler/printer.h"
#include "storage/key_map.h"

namespace {

using Call = void (*)(const host::Printer&, host::Devmode&);

// Times calls into the driver with the model's cache in place, and again with it moved away.
// CacheAgainstXml does this for a timing function given as a template argument: Time wraps the
// plain calls, while TimeCreateContext takes its own time. MeasureFloor instead sets the paper
// names against merely asking the spooler and reading files.
void AskPaperNames(const host::Printer& printer, host::Devmode&) {
  // DC_PAPERNAMES writes 64 characters for each name, so the model may have at most 100 papers.
  wchar_t names[100][64];
  const auto count = static_cast<int>(printer.Capability(DC_PAPERNAMES, names));
  host::Require(count > 0 && names[0][0], L"there are no paper names");
}

void Convert(const host::Printer& printer, host::Devmode& devmode) {
  // Converts into a copy, so that the next run starts from the same input. The size tells the
  // driver how much room the copy has.
  host::Devmode out = devmode;
  LONG size = static_cast<LONG>(out.bytes().size());
  host::Require(EXPORT_OF(printer, DrvConvertDevMode)(printer.name(), devmode.get(), out.get(), &size, CDM_CONVERT),
                L"the conversion failed");
}

// The event that follows always loads the XML, so it frees the record outside the measured time.
double TimeCreateContext(const host::Printer& printer, host::Devmode& devmode) {
  const auto send = EXPORT_OF(printer, DrvDocumentEvent);
  DOCEVENT_CREATEDCPRE request{.pszDevice = printer.name(), .pdm = devmode.get()};
  DEVMODEW* record = nullptr;
  const double time = bench::Milliseconds([&] {
    send(printer.handle(), nullptr, DOCUMENTEVENT_CREATEDCPRE, sizeof request, &request, sizeof record, &record);
  });
  // Checked before the next event, which is handed this record.
  host::Require(record, L"there is no DEVMODE");
  send(printer.handle(), nullptr, DOCUMENTEVENT_CREATEDCPOST, sizeof record, &record, 0, nullptr);
  return time;
}

// With the call as a template argument, Time<Convert> is a plain function of the same signature as
// TimeCreateContext, so CacheAgainstXml accepts both.
template <Call call>
double Time(const host::Printer& printer, host::Devmode& devmode) {
  return bench::Milliseconds([&] { call(printer, devmode); });
}

template <double (*time)(const host::Printer&, host::Devmode&)>
bench::Measurement CacheAgainstXml() {
  const host::Printer printer{host::Model{L"padded"}};
  host::Devmode devmode = printer.DefaultDevmode();
  const std::wstring cache = CfgxBinCache(printer.driverName()).value();
  // The cache is a folder, and a name beside it stays on the same volume, where a rename is
  // enough.
  const std::wstring aside = cache + L".aside";
  return bench::CompareTimes([&] { return time(printer, devmode); },
                             [&] {
                               host::Require(MoveFileW(cache.c_str(), aside.c_str()), L"there is no cache");
                               // The result is computed before this runs, so the XML run never
                               // sees the cache. Moving it back at once matters because the runs
                               // alternate and the next one needs it. The moves themselves are
                               // outside the time.
                               const ScopeExit putBack{[&] { MoveFileW(aside.c_str(), cache.c_str()); }};
                               return time(printer, devmode);
                             },
                             31);
}

bench::Measurement MeasureFloor() {
  const host::Printer printer{host::Model{L"padded"}};
  host::Devmode devmode = printer.DefaultDevmode();
  // The data file, the resource module, a file of the store and five records of the cache, each
  // read whole in every baseline run.
  std::vector files{printer.files().dataFile(), printer.files().PathOf(L"UIResourceModule"),
                    JoinPath(*GetStoreFolder(), L"VQAUDL01.AUD")};
  for (const auto* record : {L"FuncInfo2.bin", L"AttrInfo2.bin", L"HideInfo.bin", L"StrInfo.bin", L"ModelInfo.bin"}) {
    files.push_back(JoinPath(*CfgxBinCache(printer.driverName()), record));
  }
  const auto bareCalls = [&] {
    host::Require(GetPrinterInfo2(printer.handle()) && GetPrinterDriverInfo2(printer.handle()), L"the spooler failed");
    for (const auto& file : files) host::Require(ReadWholeFile(file), L"cannot read " + file);
  };
  return bench::Compare([&] { AskPaperNames(printer, devmode); }, bareCalls, 31);
}

// The call may take at most about a third of its time without the cache.
const bench::Benchmark cachedCapability{"caps.cached", 0.33, CacheAgainstXml<Time<AskPaperNames>>};
const bench::Benchmark capabilityFloor{"caps.floor", 4, MeasureFloor};
const bench::Benchmark conversion{"devmode.convert", 0.33, CacheAgainstXml<Time<Convert>>};
const bench::Benchmark contextCreation{"job.createdc", 0.33, CacheAgainstXml<TimeCreateContext>};

}  // namespace
