#include "storage/store_image.h"

#include <algorithm>
#include <cstddef>

#include "base/error_trap.h"
#include "base/text.h"

namespace {

constexpr wchar_t FoldAscii(wchar_t unit) noexcept {
  return unit >= L'A' && unit <= L'Z' ? static_cast<wchar_t>(unit - L'A' + L'a') : unit;
}

// Only A to Z fold, so that every process agrees on a match whatever its locale.
bool NameMatches(ByteView stored, std::wstring_view name) noexcept {
  if (stored.size() != name.size() * sizeof(wchar_t)) return false;
  ByteReader in{stored};
  return std::ranges::all_of(name, [&](wchar_t unit) { return FoldAscii(in.Read<wchar_t>()) == FoldAscii(unit); });
}

uint32_t SizeOf(ByteView bytes) noexcept { return static_cast<uint32_t>(bytes.size()); }

}  // namespace

KeyPath SplitKeyPath(std::wstring_view path) {
  KeyPath components;
  while (!path.empty()) {
    const std::wstring_view component = path.substr(0, path.find(L'\\'));
    if (!component.empty()) components.emplace_back(component);
    path.remove_prefix(std::min(component.size() + 1, path.size()));
  }
  return components;
}

// Nothing at the end of the data, or at a key that lies above `lowestLevel` and so ends a sub-tree.
std::optional<StoreImage::Key> StoreImage::KeyAt(size_t offset, size_t lowestLevel) const {
  if (offset == bytes_.size()) return std::nullopt;
  ByteReader in{ByteView{bytes_}.subspan(offset)};
  Key key{.record = in.Read<AudKeyRecord>(), .start = offset};
  key.name = in.Take(key.record.nameSize);
  key.values = offset + in.position();
  in.Skip(key.record.valueAreaSize);
  key.end = offset + in.position();
  // Every value takes at least its header, so a larger count is damage, which a new value would wrap to nothing.
  ThrowUnless(in.ok() && key.record.level != AudValueEntry::kMarker &&
              key.record.valueCount <= key.record.valueAreaSize / sizeof(AudValueEntry));
  if (key.record.level < lowestLevel) return std::nullopt;
  return key;
}

StoreImage::Reach StoreImage::Walk(const KeyPath& path) const {
  Reach reach;
  while (reach.depth < path.size()) {
    const auto key = KeyAt(reach.next, reach.depth);
    if (!key) break;
    reach.next = key->end;
    if (key->record.level == reach.depth && NameMatches(key->name, path[reach.depth])) {
      reach.key = *key;
      ++reach.depth;
    }
  }
  return reach;
}

std::optional<StoreImage::Entry> StoreImage::FindValue(const Key& key, std::wstring_view name) const {
  ByteReader in{ByteView{bytes_}.subspan(key.values, key.record.valueAreaSize)};
  for (auto count = key.record.valueCount; count > 0 && in.remaining() > 0; --count) {
    const size_t start = in.position();
    const auto entry = in.Read<AudValueEntry>();
    if (entry.marker != AudValueEntry::kMarker) break;
    const ByteView storedName = in.Take(entry.nameSize);
    const ByteView data = in.Take(entry.dataSize);
    ThrowUnless(in.ok());
    if (NameMatches(storedName, name)) return Entry{{entry.type, data}, key.values + start, in.position() - start};
  }
  return std::nullopt;
}

void StoreImage::Splice(size_t offset, size_t removed, ByteView inserted) {
  // Inserting comes first, as it alone can fail.
  const auto place =
      bytes_.insert(bytes_.begin() + static_cast<ptrdiff_t>(offset + removed), inserted.begin(), inserted.end());
  bytes_.erase(place - static_cast<ptrdiff_t>(removed), place);
}

std::optional<std::wstring> StoreImage::GetSubKeyName(const KeyPath& path, DWORD index) const {
  const Reach reach = Walk(path);
  if (reach.depth != path.size()) return std::nullopt;
  for (auto key = KeyAt(reach.next, reach.depth); key; key = KeyAt(key->end, reach.depth)) {
    if (key->record.level != reach.depth) continue;
    if (index == 0) return TextFromBytes(key->name);
    --index;
  }
  return std::nullopt;
}

std::optional<StoreImage::Value> StoreImage::GetValue(const KeyPath& path, std::wstring_view name) const {
  const Reach reach = Walk(path);
  const auto entry = reach.depth == path.size() ? FindValue(reach.key, name) : std::nullopt;
  if (!entry) return std::nullopt;
  return entry->value;
}

bool StoreImage::CreateKey(const KeyPath& path) {
  const Reach reach = Walk(path);
  ByteWriter records;
  for (size_t level = reach.depth; level < path.size(); ++level) {
    records.Write(AudKeyRecord{.level = static_cast<uint32_t>(level), .nameSize = SizeOf(BytesOfText(path[level]))});
    records.Text(path[level]);
  }
  Splice(reach.next, 0, records.bytes());
  return reach.depth != path.size();
}

bool StoreImage::DeleteKey(const KeyPath& path) {
  const Reach reach = Walk(path);
  if (reach.depth != path.size()) return false;
  size_t end = reach.next;
  while (const auto below = KeyAt(end, reach.depth)) end = below->end;
  Splice(reach.key.start, end - reach.key.start, {});
  return true;
}

bool StoreImage::SetValue(const KeyPath& path, std::wstring_view name, DWORD type, ByteView data) {
  CreateKey(path);
  Key key = Walk(path).key;
  const auto old = FindValue(key, name);
  const AudValueEntry header{AudValueEntry::kMarker, type, SizeOf(BytesOfText(name)), SizeOf(data)};
  if (old && old->value.data.size() == data.size()) {
    StoreUnaligned(&bytes_[old->start], header);
    std::ranges::copy(data, &bytes_[old->start + old->size - data.size()]);
    return true;
  }

  ByteWriter entry;
  entry.Write(header);
  entry.Text(name);
  entry.Append(data);
  Splice(key.values, 0, entry.bytes());
  if (old) Splice(old->start + entry.size(), old->size, {});
  key.record.valueCount += old ? 0 : 1;
  key.record.valueAreaSize += static_cast<uint32_t>(entry.size() - (old ? old->size : 0));
  StoreUnaligned(&bytes_[key.start], key.record);
  return true;
}

bool StoreImage::DeleteValue(const KeyPath& path, std::wstring_view name) {
  Reach reach = Walk(path);
  const auto entry = reach.depth == path.size() ? FindValue(reach.key, name) : std::nullopt;
  if (!entry) return false;
  Splice(entry->start, entry->size, {});
  --reach.key.record.valueCount;
  reach.key.record.valueAreaSize -= static_cast<uint32_t>(entry->size);
  StoreUnaligned(&bytes_[reach.key.start], reach.key.record);
  return true;
}
