// Where things are in the settings store and in the driver's folder on this computer.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

inline constexpr auto kPresetDataKey = L"PresetData";

// "SOFTWARE\VORLAQ\PRINTER\" and then the components, with a backslash between each two.
std::wstring StoreKeyPath(std::initializer_list<std::wstring_view> components = {});

// The key of the calling user's favourites for a printer.
std::wstring PresetDataKeyPath(std::wstring_view driverName, std::wstring_view printerName);

// VORLAQ\PRINTER below the common application data folder, home of the store and the trace log. The store creates it.
std::optional<std::wstring> GetStoreFolder();
