#include "storage/store.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/error_trap.h"
#include "base/handles.h"
#include "base/text.h"
#include "storage/store_file.h"
#include "storage/store_image.h"

struct AudKeyHandle {
  // Tells whether it changed the image.
  using Change = std::function<bool(StoreImage&)>;

  bool Apply(Change change) {
    if (!change(image)) return false;
    changes.push_back(std::move(change));
    return true;
  }

  // The lock keeps other threads out, but another handle of this thread may have written since this one was opened.
  // So the changes are made again, on the file as it is now.
  LSTATUS WriteBack() const {
    if (changes.empty()) return ERROR_SUCCESS;
    auto file = VQAUDFOpenStoreFile(KEY_WRITE);
    if (!file) return ERROR_CANTWRITE;
    StoreImage current{std::move(file->content)};
    for (const Change& change : changes) change(current);
    return WriteStoreFile(current.bytes());
  }

  // The key whose values the handle reaches. For the whole store that is the first key, if there is one.
  KeyPath CurrentKey() const {
    if (!path.empty()) return path;
    const auto first = image.GetSubKeyName({}, 0);
    return first ? KeyPath{*first} : KeyPath{};
  }

  StoreLock lock;
  StoreImage image;
  KeyPath path;  // Empty for the whole store.
  std::vector<Change> changes;
};

namespace {

std::unique_ptr<AudKeyHandle> OpenStore(REGSAM access, KeyPath path = {}) {
  auto file = VQAUDFOpenStoreFile(access);
  if (!file) return nullptr;
  return std::make_unique<AudKeyHandle>(AudKeyHandle{
      .lock = std::move(file->lock), .image = StoreImage{std::move(file->content)}, .path = std::move(path)});
}

}  // namespace

LSTATUS VQAUDFOpenOrCreateKey(HKEY root, const wchar_t* path, REGSAM access, AudKeyHandle** key, DWORD* disposition,
                              bool create) noexcept {
  if (!key) return ERROR_INVALID_DATA;
  *key = nullptr;
  if (root != HKEY_LOCAL_MACHINE) return ERROR_INVALID_DATA;
  return Guarded(ERROR_INVALID_DATA, [&]() -> LSTATUS {
    KeyPath components = SplitKeyPath(TextOrEmpty(path));
    if (components.empty() && (path || create)) return ERROR_INVALID_DATA;
    auto handle = OpenStore(access, std::move(components));
    if (!handle) return ERROR_INVALID_DATA;

    const bool missing = !handle->image.HasKey(handle->path);
    if (missing && !create) return ERROR_FILE_NOT_FOUND;
    if (missing) handle->Apply([created = handle->path](StoreImage& image) { return image.CreateKey(created); });
    if (disposition) *disposition = missing ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *key = handle.release();
    return ERROR_SUCCESS;
  });
}

LSTATUS VQAUDFOpenKeyEx(HKEY root, const wchar_t* path, REGSAM access, AudKeyHandle** key) noexcept {
  return VQAUDFOpenOrCreateKey(root, path, access, key, nullptr, /*create=*/false);
}

LSTATUS VQAUDFCreateKeyEx(const wchar_t* path, AudKeyHandle** key, DWORD* disposition) noexcept {
  return VQAUDFOpenOrCreateKey(HKEY_LOCAL_MACHINE, path, KEY_ALL_ACCESS, key, disposition, /*create=*/true);
}

LSTATUS VQAUDFCloseKey(AudKeyHandle* key) noexcept {
  const std::unique_ptr<AudKeyHandle> handle{key};
  if (!handle) return ERROR_INVALID_DATA;
  return Guarded(ERROR_CANTWRITE, [&] { return handle->WriteBack(); });
}

LSTATUS VQAUDFQueryValueEx(const AudKeyHandle* key, const wchar_t* name, DWORD* type, void* data,
                           DWORD* size) noexcept {
  if (!key || !name) return ERROR_INVALID_DATA;
  return Guarded(ERROR_INVALID_DATA, [&]() -> LSTATUS {
    const auto value = key->image.GetValue(key->CurrentKey(), name);
    if (!value) return ERROR_FILE_NOT_FOUND;
    if (type) *type = value->type;
    if (!size) return ERROR_SUCCESS;
    const DWORD room = std::exchange(*size, static_cast<DWORD>(value->data.size()));
    if (!data) return ERROR_SUCCESS;
    if (room < *size) return ERROR_MORE_DATA;
    std::ranges::copy(value->data, static_cast<BYTE*>(data));
    return ERROR_SUCCESS;
  });
}

LSTATUS VQAUDFSetValueEx(AudKeyHandle* key, const wchar_t* name, DWORD type, const void* data, DWORD size) noexcept {
  if (!key || !name || !data) return ERROR_INVALID_DATA;
  return Guarded(ERROR_INVALID_DATA, [&]() -> LSTATUS {
    const KeyPath path = key->CurrentKey();
    if (size == 0 || path.empty()) return ERROR_SUCCESS;
    const auto* first = static_cast<const BYTE*>(data);
    key->Apply([path, value = std::wstring{name}, type, bytes = Bytes(first, first + size)](StoreImage& image) {
      return image.SetValue(path, value, type, bytes);
    });
    return ERROR_SUCCESS;
  });
}

LSTATUS VQAUDFDeleteValue(AudKeyHandle* key, const wchar_t* name) noexcept {
  if (!key || !name) return ERROR_INVALID_DATA;
  return Guarded(ERROR_INVALID_DATA, [&]() -> LSTATUS {
    const bool found = key->Apply([path = key->CurrentKey(), value = std::wstring{name}](StoreImage& image) {
      return image.DeleteValue(path, value);
    });
    return found ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
  });
}

LSTATUS VQAUDFEnumKey(const AudKeyHandle* key, DWORD index, wchar_t* name, DWORD* length) noexcept {
  if (!key || !name || !length) return ERROR_INVALID_DATA;
  return Guarded(ERROR_INVALID_DATA, [&]() -> LSTATUS {
    const auto found = key->image.GetSubKeyName(key->path, index);
    if (!found) return ERROR_NO_MORE_ITEMS;
    if (found->size() >= *length) return ERROR_INVALID_DATA;
    SetFieldText({name, found->size() + 1}, *found);
    *length = static_cast<DWORD>(found->size());
    return ERROR_SUCCESS;
  });
}

LSTATUS VQAUDFEnumKey(HKEY root, DWORD index, wchar_t* name, DWORD* length) noexcept {
  UniqueHandle<AudKeyHandle*, VQAUDFCloseKey> store;
  VQAUDFOpenKeyEx(root, nullptr, KEY_ALL_ACCESS, store.put());
  return VQAUDFEnumKey(store.get(), index, name, length);
}

LSTATUS VQAUDFDeleteKey(const wchar_t* path) noexcept {
  return Guarded(ERROR_INVALID_DATA, [&]() -> LSTATUS {
    const KeyPath doomed = SplitKeyPath(TextOrEmpty(path));
    const auto store = doomed.empty() ? nullptr : OpenStore(KEY_ALL_ACCESS);
    if (!store) return ERROR_INVALID_DATA;
    if (!store->image.DeleteKey(doomed)) return ERROR_FILE_NOT_FOUND;
    return WriteStoreFile(store->image.bytes()) == ERROR_SUCCESS ? ERROR_SUCCESS : ERROR_INVALID_DATA;
  });
}

bool VQAUDFGetValue(std::span<BYTE, kStoreTextSize> data, const wchar_t* path, const wchar_t* name) noexcept {
  UniqueHandle<AudKeyHandle*, VQAUDFCloseKey> key;
  DWORD size = kStoreTextSize;
  return VQAUDFOpenKeyEx(HKEY_LOCAL_MACHINE, path, KEY_READ, key.put()) == ERROR_SUCCESS &&
         VQAUDFQueryValueEx(key.get(), name, nullptr, data.data(), &size) == ERROR_SUCCESS;
}
