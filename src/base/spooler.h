// The print spooler's ask-the-size-then-fetch protocol, done once.
#pragma once

#include <windows.h>

#include <winspool.h>

#include <span>
#include <utility>

#include "base/bytes.h"
#include "base/handles.h"

// A spooler record, or an array of them, together with the texts that it points at.
template <typename Record>
class SpoolerRecord {
 public:
  SpoolerRecord() = default;
  explicit SpoolerRecord(Bytes block) noexcept : block_{std::move(block)} {}
  // The record points into its own block, so a copy would point into the original.
  SpoolerRecord(SpoolerRecord&&) noexcept = default;
  SpoolerRecord& operator=(SpoolerRecord&&) noexcept = default;

  explicit operator bool() const noexcept { return block_.size() >= sizeof(Record); }
  const Record* get() const noexcept { return *this ? reinterpret_cast<const Record*>(block_.data()) : nullptr; }
  const Record* operator->() const noexcept { return get(); }
  const Record& operator*() const noexcept { return *get(); }
  // The first `count` records of an enumeration.
  std::span<const Record> first(size_t count) const noexcept {
    return {get(), count <= block_.size() / sizeof(Record) ? count : 0};
  }

 private:
  Bytes block_;
};

// Calls query(arguments..., buffer, size, &needed) until the buffer is large enough, starting with `firstSize` bytes.
// Empty on failure. A first size that is nearly always enough saves the call that asks for the size.
template <typename Record, typename Query, typename... Arguments>
SpoolerRecord<Record> QuerySpoolerFrom(size_t firstSize, Query query, Arguments... arguments) {
  constexpr int kTries = 4;  // The record can grow between two calls.
  Bytes block(firstSize);
  for (int tries = 0; tries < kTries; ++tries) {
    DWORD needed = 0;
    if (query(arguments..., block.data(), static_cast<DWORD>(block.size()), &needed)) {
      return SpoolerRecord<Record>{std::move(block)};
    }
    if (needed <= block.size()) break;
    block.resize(needed);
  }
  return {};
}

// The same, starting with the size query.
template <typename Record, typename Query, typename... Arguments>
SpoolerRecord<Record> QuerySpooler(Query query, Arguments... arguments) {
  return QuerySpoolerFrom<Record>(0, query, arguments...);
}

SpoolerRecord<PRINTER_INFO_2W> GetPrinterInfo2(HANDLE printer);
SpoolerRecord<DRIVER_INFO_2W> GetPrinterDriverInfo2(HANDLE printer);

// Empty for a null name, which would open the print server. Access 0 asks for the default rights.
UniquePrinter OpenPrinterByName(const wchar_t* name, ACCESS_MASK access = 0);
