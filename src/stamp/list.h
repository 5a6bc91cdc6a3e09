// The marks of one collection in memory, and the bytes in which a list of them is stored.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/bytes.h"
#include "stamp/record.h"

// A stored list is this header and then its records.
struct StampListHeader {
  DWORD version;
  DWORD headerSize;
  DWORD recordSize;
  DWORD count;
  BYTE reserved[24];

  // Whether this heads a list of that many bytes, in a version that can be read.
  bool Describes(uint64_t listSize) const noexcept;
};
static_assert(sizeof(StampListHeader) == 40);

// The bytes of a stored list: a StampListHeader and then its records. The list file, the lists that pass between a
// list and its readers and writers, and the model's built-in marks all have this layout.
using StampListFile = Bytes;

StampListHeader MakeStampListHeader(size_t count) noexcept;
// Writes the records behind what `out` holds already, in their order.
void AppendStampRecords(ByteWriter& out, std::span<const StampRecord> records);
StampListFile MakeStampList(std::span<const StampRecord> records);

namespace Stamp {

// Each category keeps its records in the order in which they came. A record's address holds until the next change.
class CStampList {
 public:
  // The fixed entries are never stored.
  enum class Selection { BuiltIn, Registered, Both };

  void Clear() noexcept;
  std::span<const StampRecord> Records(StampCategory category) const noexcept;
  // The position within its category.
  std::optional<size_t> Find(int number) const noexcept;
  const StampRecord* Get(int number) const noexcept;
  // The record at a position of its category; null outside.
  const StampRecord* GetAt(size_t index, StampCategory category) const noexcept;
  // Takes the place of the record that has its number, or else comes last.
  void Put(const StampRecord& record);
  bool Remove(int number) noexcept;

  StampListFile Serialize(Selection which) const;
  // Puts every record of a stored list. False, with nothing changed, when it is not valid.
  bool Deserialize(ByteView list);

 private:
  std::vector<StampRecord>& CategoryOf(int number) noexcept;

  std::array<std::vector<StampRecord>, 3> categories_;
};

}  // namespace Stamp
