// The device-property block in a printer's data: reading it, applying it, and giving a new printer its first one.
#pragma once

#include <windows.h>

#include <optional>

#include "printer/device_property.h"

namespace UICore {
class IUICore;
}

// Nothing when the value is missing or has another size.
std::optional<DeviceProperty> ReadDeviceProperty(HANDLE printer) noexcept;

// Brings the printer's installed options into the core. False, with the core as it was, when none are stored.
bool ApplyDevicePropertyData(UICore::IUICore& core, HANDLE printer) noexcept;

// Gives a printer without a valid block the model's, and with it the names of the maker's helper modules. False when
// the printer has no valid block afterwards.
bool WriteDevicePropertyToPrinterData(HANDLE printer) noexcept;
