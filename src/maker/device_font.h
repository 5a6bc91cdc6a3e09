// Reads the name from the description of one of the printer's own fonts, a raw resource of the resource module.
#pragma once

#include <optional>
#include <string>

#include "base/bytes.h"

// At most this many bytes of a name are taken.
inline constexpr size_t kMaxDeviceFontName = 100;

// Nothing for a description without a name, or one whose offsets lead outside it.
std::optional<std::string> DeviceFontName(ByteView resource);
