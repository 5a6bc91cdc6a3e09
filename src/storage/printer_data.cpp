#include "storage/printer_data.h"

#include <winspool.h>

#include <algorithm>

#include "base/spooler.h"
#include "base/text.h"
#include "storage/key_map.h"
#include "storage/locator.h"
#include "storage/store_key.h"

namespace {
constexpr auto kDeviceProperty = L"VQDeviceProperty";
}

DWORD ReadPrinterData(HANDLE printer, const wchar_t* name, Bytes& value) {
  constexpr int kTries = 4;  // Another computer can make the value grow between two calls.
  // A first guess that holds the device properties saves a round trip to the spooler.
  value.resize(kDevicePropertySize);
  DWORD result = ERROR_MORE_DATA;
  for (int tries = 0; tries < kTries && result == ERROR_MORE_DATA; ++tries) {
    DWORD needed = 0;
    result = GetPrinterDataW(printer, const_cast<wchar_t*>(name), nullptr, value.data(),
                             static_cast<DWORD>(value.size()), &needed);
    if (result == ERROR_SUCCESS || result == ERROR_MORE_DATA) value.resize(needed);
  }
  if (result != ERROR_SUCCESS) value.clear();
  return result;
}

DWORD WritePrinterData(HANDLE printer, const wchar_t* name, ByteView value, DWORD type) noexcept {
  return SetPrinterDataW(printer, const_cast<wchar_t*>(name), type, const_cast<BYTE*>(value.data()),
                         static_cast<DWORD>(value.size()));
}

namespace VQREG {

DWORD CVQRegProp::SetDeviceProperty(HANDLE printer, ByteView block) noexcept {
  return WritePrinterData(printer, kDeviceProperty, block);
}

DWORD CVQRegProp::GetDeviceProperty(HANDLE printer, std::span<BYTE> block, DWORD* storedSize) noexcept {
  return Guarded(ERROR_NOT_ENOUGH_MEMORY, [&]() -> DWORD {
    Bytes value;
    const DWORD result = ReadPrinterData(printer, kDeviceProperty, value);
    if (storedSize) *storedSize = static_cast<DWORD>(value.size());
    if (result != ERROR_SUCCESS) return result;
    if (value.empty()) return ERROR_FILE_NOT_FOUND;
    if (block.size() < kDevicePropertySize) return ERROR_MORE_DATA;
    if (value.size() != kDevicePropertySize) return kWrongSize;
    std::ranges::copy(value, block.begin());
    return ERROR_SUCCESS;
  });
}

}  // namespace VQREG

std::optional<PrinterDriverNames> GetPrinterDriverNames(HANDLE printer) noexcept {
  return Guarded(std::nullopt, [&]() -> std::optional<PrinterDriverNames> {
    const auto info = GetPrinterInfo2(printer);
    const auto driver = GetPrinterDriverInfo2(printer);
    if (!info || !driver) return std::nullopt;
    return PrinterDriverNames{.printer = std::wstring{TextOrEmpty(info->pPrinterName)},
                              .driver = std::wstring{TextOrEmpty(driver->pName)},
                              .dataFile = std::wstring{TextOrEmpty(driver->pDataFile)}};
  });
}

bool SaveFileToAUD(std::wstring_view driverName, const std::wstring& fileName, ByteView content) noexcept {
  return Guarded(false, [&] {
    auto key = StoreKey::Open(StoreKeyPath({driverName}), KEY_ALL_ACCESS);
    return key.SetBytes(fileName.c_str(), content) && key.Close();
  });
}

bool RestorePrinterDataFromAUD(HANDLE printer) noexcept {
  const auto names = GetPrinterDriverNames(printer);
  if (!names) return false;
  return Guarded(false, [&] {
    bool restored = true;
    for (const wchar_t* key : kUserFileKeys) {
      const auto fileName = CIniFile::GetString(key, names->dataFile);
      if (!fileName) continue;
      // The store is closed again before the spooler is called, whose threads may be waiting for its lock.
      const auto copy = StoreKey::Open(StoreKeyPath({names->driver}), KEY_ALL_ACCESS).GetBytes(fileName->c_str());
      if (!copy) continue;
      const auto target = OpenPrinterByName(names->printer.c_str(), PRINTER_ACCESS_ADMINISTER);
      restored &= target && WritePrinterData(target.get(), fileName->c_str(), *copy) == ERROR_SUCCESS;
    }
    return restored;
  });
}
