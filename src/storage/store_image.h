// The content of the settings store file: a flat, depth-first list of keys, each followed by its values.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/bytes.h"

// Followed by the key's name and then by its values.
struct AudKeyRecord {
  uint32_t level;
  uint32_t nameSize;
  uint32_t valueCount;
  uint32_t valueAreaSize;
};
static_assert(sizeof(AudKeyRecord) == 16);

// Followed by the value's name and then by its data.
struct AudValueEntry {
  static constexpr uint32_t kMarker = 0xFFFF;

  uint32_t marker;
  uint32_t type;
  uint32_t nameSize;
  uint32_t dataSize;
};
static_assert(sizeof(AudValueEntry) == 16);

using KeyPath = std::vector<std::wstring>;
// Empty components, as in a printer connection's name, are dropped.
KeyPath SplitKeyPath(std::wstring_view path);

// Any account can write the file, so nothing in it is trusted: an operation that meets a damaged record throws, and
// has changed nothing.
class StoreImage {
 public:
  struct Value {
    DWORD type;
    ByteView data;  // Valid until the image changes.
  };

  explicit StoreImage(Bytes bytes = {}) noexcept : bytes_{std::move(bytes)} {}
  const Bytes& bytes() const noexcept { return bytes_; }

  bool HasKey(const KeyPath& path) const { return Walk(path).depth == path.size(); }
  // An empty path stands for the parent of the top-level keys.
  std::optional<std::wstring> GetSubKeyName(const KeyPath& path, DWORD index) const;
  std::optional<Value> GetValue(const KeyPath& path, std::wstring_view name) const;

  // Each tells whether it changed the image. The path must not be empty.
  bool CreateKey(const KeyPath& path);
  bool DeleteKey(const KeyPath& path);
  bool SetValue(const KeyPath& path, std::wstring_view name, DWORD type, ByteView data);
  bool DeleteValue(const KeyPath& path, std::wstring_view name);

 private:
  // A record and where its pieces lie.
  struct Key {
    AudKeyRecord record;
    ByteView name;
    size_t start, values, end;
  };
  struct Entry {
    Value value;
    size_t start, size;
  };
  // How far a path leads: the number of components that exist, the last of them, and where the scan stopped. That is
  // the key's first sub-key when all exist, and else the place for the first missing one.
  struct Reach {
    size_t depth = 0;
    Key key{};
    size_t next = 0;
  };

  std::optional<Key> KeyAt(size_t offset, size_t lowestLevel) const;
  Reach Walk(const KeyPath& path) const;
  std::optional<Entry> FindValue(const Key& key, std::wstring_view name) const;
  void Splice(size_t offset, size_t removed, ByteView inserted);

  Bytes bytes_;
};
