#include "stamp/list.h"

#include <algorithm>

bool StampListHeader::Describes(uint64_t listSize) const noexcept {
  if (HIWORD(version) != HIWORD(STAMP_RECORD_VERSION) || recordSize == 0) return false;
  // The records start behind our header, whatever size the stored one claims.
  return headerSize >= sizeof(StampListHeader) && listSize == uint64_t{count} * recordSize + headerSize;
}

StampListHeader MakeStampListHeader(size_t count) noexcept {
  return {STAMP_RECORD_VERSION, sizeof(StampListHeader), sizeof(StampRecord), static_cast<DWORD>(count)};
}

void AppendStampRecords(ByteWriter& out, std::span<const StampRecord> records) {
  for (const StampRecord& record : records) out.Write(record);
}

StampListFile MakeStampList(std::span<const StampRecord> records) {
  ByteWriter out;
  out.Write(MakeStampListHeader(records.size()));
  AppendStampRecords(out, records);
  return out.Release();
}

namespace Stamp {

std::vector<StampRecord>& CStampList::CategoryOf(int number) noexcept {
  return categories_[StampCategoryOf(number) - STAMP_CATEGORY_FIXED];
}

std::span<const StampRecord> CStampList::Records(StampCategory category) const noexcept {
  if (category < STAMP_CATEGORY_FIXED || category > STAMP_CATEGORY_REGISTERED) return {};
  return categories_[category - STAMP_CATEGORY_FIXED];
}

void CStampList::Clear() noexcept {
  for (auto& records : categories_) records.clear();
}

std::optional<size_t> CStampList::Find(int number) const noexcept {
  const auto records = Records(StampCategoryOf(number));
  const auto found = std::ranges::find(records, number, &StampRecord::number);
  if (found == records.end()) return std::nullopt;
  return found - records.begin();
}

const StampRecord* CStampList::Get(int number) const noexcept {
  const auto index = Find(number);
  return index ? GetAt(*index, StampCategoryOf(number)) : nullptr;
}

const StampRecord* CStampList::GetAt(size_t index, StampCategory category) const noexcept {
  const auto records = Records(category);
  return index < records.size() ? &records[index] : nullptr;
}

void CStampList::Put(const StampRecord& record) {
  auto& records = CategoryOf(record.number);
  if (const auto index = Find(record.number)) {
    records[*index] = record;
  } else {
    records.push_back(record);
  }
}

bool CStampList::Remove(int number) noexcept {
  return std::erase_if(CategoryOf(number), [&](const StampRecord& record) { return record.number == number; }) > 0;
}

StampListFile CStampList::Serialize(Selection which) const {
  const bool builtIn = which != Selection::Registered;
  const bool registered = which != Selection::BuiltIn;
  const size_t count = (builtIn ? Records(STAMP_CATEGORY_BUILT_IN).size() : 0) +
                       (registered ? Records(STAMP_CATEGORY_REGISTERED).size() : 0);
  ByteWriter out;
  out.Write(MakeStampListHeader(count));
  if (builtIn) AppendStampRecords(out, Records(STAMP_CATEGORY_BUILT_IN));
  if (registered) AppendStampRecords(out, Records(STAMP_CATEGORY_REGISTERED));
  return out.Release();
}

bool CStampList::Deserialize(ByteView list) {
  ByteReader in{list};
  const auto header = in.Read<StampListHeader>();
  if (!in.ok() || !header.Describes(list.size())) return false;
  for (DWORD index = 0; index < header.count; ++index) Put(CopyStampRecord(in.Take(header.recordSize)));
  return true;
}

}  // namespace Stamp
