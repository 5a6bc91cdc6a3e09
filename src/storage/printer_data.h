// What the driver keeps in the spooler's per-printer values: the device-property block and the user's files.
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/error_trap.h"

inline constexpr DWORD kDevicePropertySize = 955;

// The data file's keys for the stamp list, the tint list and the user items.
inline constexpr const wchar_t* kUserFileKeys[] = {L"WAT", L"TINT", L"UCFX"};

// Any value of a printer's data. Both give the spooler's result; `value` is empty after a failure.
DWORD ReadPrinterData(HANDLE printer, const wchar_t* name, Bytes& value);
DWORD WritePrinterData(HANDLE printer, const wchar_t* name, ByteView value, DWORD type = REG_BINARY) noexcept;

namespace VQREG {

// The value "VQDeviceProperty". Results are Win32 codes.
class CVQRegProp : public CErrorTrap {
 public:
  static constexpr DWORD kWrongSize = static_cast<DWORD>(-1);

  static DWORD SetDeviceProperty(HANDLE printer, ByteView block) noexcept;
  // Fills `block` only from a value of exactly kDevicePropertySize bytes: another size gives kWrongSize, a missing or
  // empty value ERROR_FILE_NOT_FOUND. A `block` without room, such as an empty one, gives ERROR_MORE_DATA.
  static DWORD GetDeviceProperty(HANDLE printer, std::span<BYTE> block, DWORD* storedSize = nullptr) noexcept;
};

}  // namespace VQREG

struct PrinterDriverNames {
  std::wstring printer;
  std::wstring driver;
  std::wstring dataFile;
};
std::optional<PrinterDriverNames> GetPrinterDriverNames(HANDLE printer) noexcept;

// Keeps a copy of a user file below the driver's key of the settings store. Fails when that key is missing.
bool SaveFileToAUD(std::wstring_view driverName, const std::wstring& fileName, ByteView content) noexcept;
// Puts those copies into a printer's data. False when the printer is unknown or a copy could not be put back.
bool RestorePrinterDataFromAUD(HANDLE printer) noexcept;
