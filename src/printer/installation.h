// The name under which a driver is installed, and its key in the settings store.
#pragma once

#include <string>
#include <string_view>

#include "storage/store_key.h"

// Empty when the data file names none. The printer's name may be empty.
std::wstring GetDriverNameForInstall(std::wstring_view printerName, std::wstring_view dataFile);

// Open for reading and writing, and created when it is missing. Empty on failure.
StoreKey OpenDriverSettingsKey(std::wstring_view installName);
