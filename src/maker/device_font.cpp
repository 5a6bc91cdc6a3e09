#include "maker/device_font.h"

#include <algorithm>

// The fixed header; a table of two bytes for each character follows it when the flag says so.
namespace {
constexpr size_t kHeaderSize = 58;
constexpr size_t kFlagsAt = 26;
constexpr BYTE kHasCharacterTable = 0x01;
constexpr size_t kFirstCharacterAt = 32;
constexpr size_t kLastCharacterAt = 33;
constexpr size_t kBlockOffsetAt = 24;   // in the part behind the header
constexpr size_t kRecordOffsetAt = 20;  // in that block
constexpr size_t kNameLengthAt = 4;     // in the name record
constexpr size_t kNameAt = 6;
}  // namespace

std::optional<std::string> DeviceFontName(ByteView resource) {
  if (resource.size() < kHeaderSize) return std::nullopt;
  size_t part = kHeaderSize;
  if (resource[kFlagsAt] & kHasCharacterTable)
    part += 2 * static_cast<size_t>(static_cast<BYTE>(resource[kLastCharacterAt] - resource[kFirstCharacterAt] + 2));
  const auto dword = [&](size_t at) -> std::optional<size_t> {
    if (at > resource.size() || resource.size() - at < sizeof(DWORD)) return std::nullopt;
    return LoadUnaligned<DWORD>(resource.data() + at);
  };
  const auto block = dword(part + kBlockOffsetAt);
  if (!block || *block == 0) return std::nullopt;
  const auto record = dword(*block + kRecordOffsetAt);
  if (!record || *record > resource.size() || resource.size() - *record < kNameAt) return std::nullopt;
  const size_t length = LoadUnaligned<WORD>(resource.data() + *record + kNameLengthAt);
  if (length > resource.size() - *record - kNameAt) return std::nullopt;
  return std::string{reinterpret_cast<const char*>(resource.data() + *record + kNameAt),
                     std::min(length, kMaxDeviceFontName)};
}
