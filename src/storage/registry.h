// What the driver writes into the real registry, all of it for other programs to read.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "base/error_trap.h"
#include "base/handles.h"
#include "storage/locator.h"

namespace VQREG {

// A registry key. While none is open every operation fails.
class CRegistryReal : public CErrorTrap {
 public:
  enum class IfMissing { kFail, kCreate };

  CRegistryReal() = default;
  // Access 0 means KEY_ALL_ACCESS when creating and KEY_READ when opening.
  CRegistryReal(HKEY root, const std::wstring& subKey, IfMissing ifMissing, REGSAM access = 0) noexcept;

  // Creates or opens a key, and tells whether it is new. `security` may be null.
  bool Create(HKEY root, const std::wstring& subKey, REGSAM access, SECURITY_ATTRIBUTES* security) noexcept;
  // Creates or opens a key that names code which other accounts will run, and lets only administrators write to it.
  bool CreateProtected(HKEY root, const std::wstring& subKey, REGSAM access);
  void Close() noexcept { key_.reset(); }
  bool IsOpen() const noexcept { return static_cast<bool>(key_); }

  // Empty when there is none.
  std::wstring GetFirstSubKeyName() const;
  // Nothing past the last value. The key's default value has an empty name.
  std::optional<std::wstring> GetValueName(DWORD index) const;

  bool DeleteTree(const std::wstring& name);
  // A REG_SZ value, without its terminator.
  std::optional<std::wstring> GetString(const wchar_t* name) const;
  bool SetString(const wchar_t* name, const std::wstring& text) noexcept;
  bool SetDword(const wchar_t* name, DWORD value) noexcept;

 private:
  UniqueRegKey key_;
  REGSAM access_ = 0;
};

// Tells the bidirectional library and its status agent where they are installed.
class CRegXbapi4 : public CErrorTrap {
 public:
  explicit CRegXbapi4(const UICore::IFilePath& locator) noexcept : locator_{locator} {}

  // False when an entry could not be written; the others are written all the same.
  bool Install() noexcept;

 private:
  bool CreateKey(std::wstring_view name);
  bool CreateProtectedKey(std::wstring_view name);
  bool HasValue(std::wstring_view name) const;

  CRegistryReal key_;
  const UICore::IFilePath& locator_;
};

}  // namespace VQREG

// Lets the job preview program start from a low-rights browser without a prompt. True when it is registered, now or
// from before. The printer's name may be empty.
bool RegisterAppElevationPolicy(std::wstring_view printerName, std::wstring_view dataFile,
                                std::wstring_view installName) noexcept;
// Deletes only an entry that names the program and folder that the driver of this data file registers.
bool UnregisterAppElevationPolicy(std::wstring_view installName, std::wstring_view dataFile) noexcept;
