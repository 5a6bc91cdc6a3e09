// An owner for an open key of the settings store, with typed values.
//
//   const auto shown = StoreKey::Open(path).GetDword(L"SHOWFIRST");
//
//   auto key = StoreKey::Create(path);
//   return key.SetDword(L"SHOWFIRST", 1) && key.Close();
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/handles.h"
#include "storage/store.h"

inline constexpr REGSAM kKeyReadWrite = KEY_READ | KEY_WRITE;

// A key that could not be opened is empty, and every operation on it fails. The store is locked while a key is open.
class StoreKey {
 public:
  StoreKey() = default;
  static StoreKey Open(const std::wstring& path, REGSAM access = KEY_READ) noexcept;
  // Opens the key for reading and writing, and creates it when it is missing.
  static StoreKey Create(const std::wstring& path) noexcept;

  explicit operator bool() const noexcept { return static_cast<bool>(key_); }

  // Each gives nothing for a value that is missing or larger than `maxSize` bytes.
  std::optional<Bytes> GetBytes(const wchar_t* name, size_t maxSize = SIZE_MAX) const;
  std::optional<std::wstring> GetText(const wchar_t* name, size_t maxSize = kStoreTextSize) const;
  // A shorter value is filled up with zeros.
  template <PlainRecord T>
  std::optional<T> GetRecord(const wchar_t* name) const noexcept {
    T record{};
    DWORD size = sizeof record;
    if (VQAUDFQueryValueEx(key_.get(), name, nullptr, &record, &size) != ERROR_SUCCESS) return std::nullopt;
    return record;
  }
  std::optional<DWORD> GetDword(const wchar_t* name) const noexcept { return GetRecord<DWORD>(name); }
  std::vector<std::wstring> GetSubKeyNames() const;

  bool SetBytes(const wchar_t* name, ByteView bytes, DWORD type = REG_BINARY) noexcept;
  bool SetDword(const wchar_t* name, DWORD value) noexcept { return SetBytes(name, BytesOf(value), REG_DWORD); }
  // The text and its terminator.
  bool SetText(const wchar_t* name, const std::wstring& text) noexcept;
  // The text filled up with zeros to kStoreTextSize bytes. One that does not fit with its terminator is refused.
  bool SetFixedText(const wchar_t* name, std::wstring_view text) noexcept;
  bool DeleteValue(const wchar_t* name) noexcept;

  // This is where changes are written, so a writer reports its result.
  [[nodiscard]] bool Close() noexcept;

 private:
  UniqueHandle<AudKeyHandle*, VQAUDFCloseKey> key_;
};
