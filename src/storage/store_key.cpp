/*
 * Wraps the VQAUDF store calls around one owned key handle. Open and Create drop the error code,
 * so a caller learns of a failure by testing the object or from the first operation on it. The
 * text setters encode their argument and pass it to SetBytes, as GetText reads through GetBytes.
 */
#include "storage/store_key.h"

#include <array>

#include "base/text.h"

StoreKey StoreKey::Open(const std::wstring& path, REGSAM access) noexcept {
  StoreKey key;
  VQAUDFOpenKeyEx(HKEY_LOCAL_MACHINE, path.c_str(), access, key.key_.put());
  return key;
}

StoreKey StoreKey::Create(const std::wstring& path) noexcept {
  StoreKey key;
  VQAUDFCreateKeyEx(path.c_str(), key.key_.put(), nullptr);
  return key;
}

std::optional<Bytes> StoreKey::GetBytes(const wchar_t* name, size_t maxSize) const {
  DWORD size = 0;
  // The first query passes no buffer and only learns the size, so a value over maxSize is turned
  // down before memory is allocated for it.
  if (VQAUDFQueryValueEx(key_.get(), name, nullptr, nullptr, &size) != ERROR_SUCCESS || size > maxSize) {
    return std::nullopt;
  }
  Bytes bytes(size);
  if (VQAUDFQueryValueEx(key_.get(), name, nullptr, bytes.data(), &size) != ERROR_SUCCESS) return std::nullopt;
  return bytes;
}

std::optional<std::wstring> StoreKey::GetText(const wchar_t* name, size_t maxSize) const {
  const auto bytes = GetBytes(name, maxSize);
  if (!bytes) return std::nullopt;
  return TextFromBytes(*bytes);
}

std::vector<std::wstring> StoreKey::GetSubKeyNames() const {
  std::vector<std::wstring> names;
  for (DWORD index = 0;; ++index) {
    std::array<wchar_t, MAX_PATH + 1> name{};
    // Set again on each pass, because the call takes the capacity here and leaves the name's
    // length in it.
    DWORD length = name.size();
    // Any failure ends the list, so an error looks the same as the last sub-key and the names
    // found so far are returned.
    if (VQAUDFEnumKey(key_.get(), index, name.data(), &length) != ERROR_SUCCESS) return names;
    names.emplace_back(name.data(), length);
  }
}

bool StoreKey::SetBytes(const wchar_t* name, ByteView bytes, DWORD type) noexcept {
  // An empty view may have no address, which the store would take for a bad argument.
  const void* data = bytes.empty() ? static_cast<const void*>("") : bytes.data();
  return VQAUDFSetValueEx(key_.get(), name, type, data, static_cast<DWORD>(bytes.size())) == ERROR_SUCCESS;
}

bool StoreKey::SetText(const wchar_t* name, const std::wstring& text) noexcept {
  // The added one takes in the terminator: a text of 2 characters is stored as 6 bytes.
  return SetBytes(name, BytesOfText(std::wstring_view{text.c_str(), text.size() + 1}), REG_SZ);
}

bool StoreKey::SetFixedText(const wchar_t* name, std::wstring_view text) noexcept {
  std::array<wchar_t, kStoreTextSize / sizeof(wchar_t)> field{};
  // The whole zero-filled field is written, however short the text; a text that SetFieldText
  // refuses never reaches the store.
  return SetFieldText(field, text) && SetBytes(name, BytesOf(field), REG_SZ);
}

bool StoreKey::DeleteValue(const wchar_t* name) noexcept {
  return VQAUDFDeleteValue(key_.get(), name) == ERROR_SUCCESS;
}

// The handle is released first, so that the destructor does not close it a second time, even when
// this close fails.
bool StoreKey::Close() noexcept { return VQAUDFCloseKey(key_.release()) == ERROR_SUCCESS; }
