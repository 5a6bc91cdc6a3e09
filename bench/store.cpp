// Every call into the driver reads the settings store at least once.

#include <windows.h>

#include <string>

#include "base/files.h"
#include "bench/harness.h"
#include "host/spooler/host.h"
#include "storage/facade.h"
#include "storage/key_map.h"
#include "storage/store_key.h"

namespace {

constexpr size_t kStoreSize = size_t{100} * 1024;
constexpr int kReadsEachRun = 100;
constexpr DWORD kValue = 7;

// A store of many small keys, of which the last is the one to read.
class LargeStore {
 public:
  LargeStore() {
    // Starts from nothing, so that the store holds only the keys made here.
    host::ForgetDriverState();
    // The limit is tested before each key is added, so filling stops at the first size of 102,400
    // or more, and lastKey_ then names the key added last.
    for (int printer = 0; DDI::CIFAUDF::CreateStoreFile().value() < kStoreSize; ++printer) {
      lastKey_ = StoreKeyPath({L"Driver", L"Printer " + std::to_wstring(printer)});
      auto key = StoreKey::Create(lastKey_);
      host::Require(key.SetDword(L"Value", kValue) && key.SetFixedText(L"Text", L"0") && key.Close(),
                    L"cannot fill the store");
    }
  }
  ~LargeStore() { host::ForgetDriverState(); }

  double TimeValueReads(bool present) const {
    // With `present` true a read passes only if it gives 7, and with false only if it gives
    // anything else, so one function serves both the full and the missing store.
    return Time([&] { return (StoreKey::Open(lastKey_).GetDword(L"Value") == kValue) == present; });
  }
  double TimeFileReads() const {
    return Time([&] { return ReadWholeFile(path_).has_value(); });
  }
  double TimeReadsWithoutFile() const {
    const std::wstring aside = path_ + L".aside";
    host::Require(MoveFileW(path_.c_str(), aside.c_str()), L"cannot move the store");
    // Puts the store back even when a read throws, since later timings on the same object need it.
    // Both moves stay outside the measured time.
    const ScopeExit putBack{[&] { MoveFileW(aside.c_str(), path_.c_str()); }};
    return TimeValueReads(false);
  }

 private:
  template <typename Read>
  static double Time(Read read) {
    const auto readMany = [&] {
      // A wrong answer ends the run, so that a read that fails early cannot pass for a fast one.
      for (int count = 0; count < kReadsEachRun; ++count) host::Require(read(), L"a read gave the wrong answer");
    };
    // The mean for one read: 250 ms for the 100 reads gives 2.5 ms.
    return bench::Milliseconds(readMany) / kReadsEachRun;
  }

  std::wstring path_ = JoinPath(GetStoreFolder().value(), L"VQAUDL01.AUD");
  std::wstring lastKey_;
};

bench::Measurement MeasureRead() {
  const LargeStore store;
  // Reading the whole file is the yardstick, as it costs what the disk and the file's size demand
  // without any search for a key.
  return bench::CompareTimes([&] { return store.TimeValueReads(true); }, [&] { return store.TimeFileReads(); });
}

bench::Measurement MeasureMissing() {
  const LargeStore store;
  return bench::CompareTimes([&] { return store.TimeReadsWithoutFile(); }, [&] { return store.TimeValueReads(true); });
}

const bench::Benchmark storeRead{"store.read", 8, MeasureRead};
const bench::Benchmark storeMissing{"store.missing", 1.5, MeasureMissing};

}  // namespace
