// What the records of the binary engine share: their keys and texts, and the pieces of which their blobs are made.
//
// A blob is a stored format: little-endian, packed, and beginning with its total size.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "core/core_types.h"

// The marks that a key carries in a rule.
inline constexpr FunctionItemKey kKeyNegated = FunctionItemKey{1} << 63;
inline constexpr FunctionItemKey kKeyIsText = FunctionItemKey{1} << 62;

constexpr bool IsNegated(FunctionItemKey key) noexcept { return (key & kKeyNegated) != 0; }
// The text mark stays in, so that a condition on a text names no function of the model.
constexpr FunctionID FunctionOf(FunctionItemKey key) noexcept {
  return static_cast<FunctionID>((key & ~kKeyNegated) >> 32);
}
constexpr ItemID ItemOf(FunctionItemKey key) noexcept { return static_cast<ItemID>(key); }

using ConditionList = std::vector<FunctionItemKey>;

// A text id from here on names a text of the record itself, and one below it a UI string.
inline constexpr uint32_t INLINE_TEXT_ID_BASE = 0x10000;
using TextMap = std::map<uint32_t, std::wstring>;

// Stores a text under `base` plus the number of texts, or under the next free id, and gives that id.
uint32_t AddText(TextMap& texts, std::wstring text, uint32_t base = INLINE_TEXT_ID_BASE);
std::optional<std::wstring> FindText(const TextMap& texts, uint32_t id);

class BlobWriter : public ByteWriter {
 public:
  bool ok() const noexcept { return ok_; }

  // A count beyond 16 bits fails the blob.
  void Count(size_t count);
  // The function's low 16 bits, and the item.
  void Key(FunctionItemKey key);
  // Each condition with those of its marks that `marks` has.
  void Conditions(const ConditionList& conditions, FunctionItemKey marks = kKeyNegated | kKeyIsText);
  void IdentifiedText(uint32_t id, const std::wstring& text);

 private:
  bool ok_ = true;
};

FunctionItemKey ReadKey(ByteReader& in);
ConditionList ReadConditions(ByteReader& in, size_t count, FunctionItemKey marks = kKeyNegated | kKeyIsText);
// An id that `texts` has already keeps its text.
void ReadIdentifiedTexts(ByteReader& in, size_t count, TextMap& texts);

// The texts at the end of a blob. Without texts there is no table.
class CfgxStringTable {
 public:
  static size_t GetSize(const TextMap& texts) noexcept;
  static void Write(BlobWriter& out, const TextMap& texts);
  static void Read(ByteReader& in, TextMap& texts);
};

class ICFXClassInfo {
 public:
  virtual ~ICFXClassInfo() = default;

  // The stem of the record's file name.
  virtual std::wstring_view GetKey() const noexcept = 0;
  // Whether the engine cannot start without the record's file.
  virtual bool IsRequired() const noexcept { return true; }

  // Adds the blob's content to the record. False, perhaps with a part of it added, for a damaged blob.
  bool Load(ByteView blob);
  // No bytes for an empty record, and nothing for one that does not fit the format.
  std::optional<Bytes> Save() const;
  // Shows the blob to a debugger or in a message box.
  void Dump(std::wstring_view driverName, bool toMessageBox) const;

 protected:
  virtual bool IsEmpty() const noexcept = 0;
  // All that follows the total size.
  virtual void WriteBody(BlobWriter& out) const = 0;
  virtual void ReadBody(ByteReader& in) = 0;
};

// A record whose blob is the offset of its string table, a count of entries, the entries, and the table.
class RecordWithTexts : public ICFXClassInfo {
 public:
  TextMap& Texts() noexcept { return texts_; }
  const TextMap& Texts() const noexcept { return texts_; }

 protected:
  virtual size_t EntryCount() const noexcept = 0;
  virtual void WriteEntries(BlobWriter& out) const = 0;
  virtual void ReadEntries(ByteReader& in, size_t count) = 0;

 private:
  bool IsEmpty() const noexcept override { return EntryCount() == 0; }
  void WriteBody(BlobWriter& out) const override;
  void ReadBody(ByteReader& in) override;

  TextMap texts_;
};

// A map's value for a key, or null.
template <typename Map>
auto* FindValue(Map& map, const typename Map::key_type& key) {
  const auto found = map.find(key);
  return found != map.end() ? &found->second : nullptr;
}

// A map's value for a key, made when it is missing. Blobs deliver their keys in order, and then this needs no search.
template <typename Map>
auto& ValueAtEnd(Map& map, const typename Map::key_type& key) {
  return map.try_emplace(map.end(), key)->second;
}
