// The one bounds-checked reader of stored bytes, its writer, and views of fixed records as bytes.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

using Bytes = std::vector<BYTE>;
using ByteView = std::span<const BYTE>;

template <typename T>
concept PlainRecord = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>;

template <PlainRecord T>
ByteView BytesOf(const T& record) noexcept {
  return {reinterpret_cast<const BYTE*>(&record), sizeof record};
}

template <PlainRecord T>
std::span<BYTE> WritableBytesOf(T& record) noexcept {
  return {reinterpret_cast<BYTE*>(&record), sizeof record};
}

// The characters of a text, without a terminator.
inline ByteView BytesOfText(std::string_view text) noexcept {
  return {reinterpret_cast<const BYTE*>(text.data()), text.size()};
}
inline ByteView BytesOfText(std::wstring_view text) noexcept {
  return {reinterpret_cast<const BYTE*>(text.data()), text.size() * sizeof(wchar_t)};
}
inline std::string_view CharsOf(ByteView bytes) noexcept {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Callers' records may lie at any address.
template <PlainRecord T>
T LoadUnaligned(const void* source) noexcept {
  T value;
  std::memcpy(&value, source, sizeof value);
  return value;
}

template <PlainRecord T>
void StoreUnaligned(void* target, const T& value) noexcept {
  std::memcpy(target, &value, sizeof value);
}

// The record that `bytes` holds, when it has exactly that size.
template <PlainRecord T>
std::optional<T> RecordFrom(ByteView bytes) noexcept {
  if (bytes.size() != sizeof(T)) return std::nullopt;
  return LoadUnaligned<T>(bytes.data());
}

// Reads little-endian values. A read past the end gives zeros and clears ok() for good, so check once at the end.
class ByteReader {
 public:
  explicit ByteReader(ByteView bytes) noexcept : bytes_{bytes} {}

  bool ok() const noexcept { return ok_; }
  size_t position() const noexcept { return position_; }
  size_t remaining() const noexcept { return bytes_.size() - position_; }

  ByteView Take(size_t count) noexcept {
    if (!ok_ || count > remaining()) {
      Fail();
      return {};
    }
    position_ += count;
    return bytes_.subspan(position_ - count, count);
  }

  template <PlainRecord T>
  T Read() noexcept {
    return RecordFrom<T>(Take(sizeof(T))).value_or(T{});
  }
  uint8_t U8() noexcept { return Read<uint8_t>(); }
  uint16_t U16() noexcept { return Read<uint16_t>(); }
  uint32_t U32() noexcept { return Read<uint32_t>(); }
  uint64_t U64() noexcept { return Read<uint64_t>(); }

  // Exactly `length` UTF-16 units, zeros included.
  std::wstring Text(size_t length);
  // UTF-16 units up to a terminator, which is passed over.
  std::wstring TerminatedText();

  void Skip(size_t count) noexcept { Take(count); }
  void Align(size_t boundary) noexcept { Skip((boundary - position_ % boundary) % boundary); }
  void Seek(size_t position) noexcept;
  // For a value that was read well and makes no sense.
  void Fail() noexcept {
    ok_ = false;
    position_ = bytes_.size();
  }

 private:
  ByteView bytes_;
  size_t position_ = 0;
  bool ok_ = true;
};

// Appends little-endian values to a growing block.
class ByteWriter {
 public:
  size_t size() const noexcept { return bytes_.size(); }
  const Bytes& bytes() const noexcept { return bytes_; }
  Bytes Release() noexcept { return std::move(bytes_); }

  void Append(ByteView bytes);
  template <PlainRecord T>
  void Write(const T& value) {
    Append(BytesOf(value));
  }
  void U8(uint8_t value) { Write(value); }
  void U16(uint16_t value) { Write(value); }
  void U32(uint32_t value) { Write(value); }
  void U64(uint64_t value) { Write(value); }
  void Text(std::wstring_view text) { Append(BytesOfText(text)); }
  void TerminatedText(std::wstring_view text);
  void Align(size_t boundary);
  // For a size or an offset that is known only later. Its place must have been written.
  template <PlainRecord T>
  void Overwrite(size_t position, const T& value) noexcept {
    StoreUnaligned(&bytes_[position], value);
  }

 private:
  Bytes bytes_;
};
