// The settings store: one file that imitates the registry below HKEY_LOCAL_MACHINE, shared by the spooler and by every
// program that prints. These are its registry-shaped functions; most callers are better served by StoreKey.
//
// An open handle holds the store's machine-wide lock and a private copy of the file, so keep it briefly and close it
// on the thread that opened it. A thread may hold several. Changes are written when their handle is closed.
//
// Results are Win32 codes: ERROR_FILE_NOT_FOUND for a missing key or value, ERROR_INVALID_DATA for a bad argument and
// for a store that is absent, out of reach or damaged.
#pragma once

#include <windows.h>

#include <span>

struct AudKeyHandle;

// The size in bytes of the store's fixed text values.
inline constexpr DWORD kStoreTextSize = 260;

// `root` must be HKEY_LOCAL_MACHINE, and `access` KEY_ALL_ACCESS or hold all of KEY_READ, KEY_WRITE or both. A null
// path opens the whole store. `disposition` may be null.
LSTATUS VQAUDFOpenOrCreateKey(HKEY root, const wchar_t* path, REGSAM access, AudKeyHandle** key, DWORD* disposition,
                              bool create) noexcept;
LSTATUS VQAUDFOpenKeyEx(HKEY root, const wchar_t* path, REGSAM access, AudKeyHandle** key) noexcept;
// Also creates every missing key on the way.
LSTATUS VQAUDFCreateKeyEx(const wchar_t* path, AudKeyHandle** key, DWORD* disposition) noexcept;
// ERROR_CANTWRITE or ERROR_DIRECTORY tells that the handle's changes are lost. The handle is gone in every case.
LSTATUS VQAUDFCloseKey(AudKeyHandle* key) noexcept;

// `type`, `data` and `size` may be null. ERROR_MORE_DATA when the buffer is too small.
LSTATUS VQAUDFQueryValueEx(const AudKeyHandle* key, const wchar_t* name, DWORD* type, void* data, DWORD* size) noexcept;
// A size of 0 stores nothing and succeeds.
LSTATUS VQAUDFSetValueEx(AudKeyHandle* key, const wchar_t* name, DWORD type, const void* data, DWORD size) noexcept;
LSTATUS VQAUDFDeleteValue(AudKeyHandle* key, const wchar_t* name) noexcept;

// Names a direct sub-key; `length` counts characters. ERROR_NO_MORE_ITEMS past the last one.
LSTATUS VQAUDFEnumKey(const AudKeyHandle* key, DWORD index, wchar_t* name, DWORD* length) noexcept;
// The same for the top-level keys. `root` must be HKEY_LOCAL_MACHINE.
LSTATUS VQAUDFEnumKey(HKEY root, DWORD index, wchar_t* name, DWORD* length) noexcept;
// Removes the key with everything below it.
LSTATUS VQAUDFDeleteKey(const wchar_t* path) noexcept;

// Opens, reads and closes in one step.
bool VQAUDFGetValue(std::span<BYTE, kStoreTextSize> data, const wchar_t* path, const wchar_t* name) noexcept;
