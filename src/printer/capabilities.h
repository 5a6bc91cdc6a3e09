// Questions about a printer that its settings core can answer. What the model does not state comes out as 0.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/core_types.h"

class IUIResource;
namespace UICore {
class IUICore;
}

// Tenths of a millimetre in an inch.
inline constexpr int kTenthsPerInch = 254;
// A length of `dots` at `dpi` dots an inch, in tenths of a millimetre, cut towards zero.
constexpr int64_t DotsToTenths(int64_t dots, int64_t dpi) { return dots * kTenthsPerInch / dpi; }

struct Resolution {
  WORD horizontal = 0;
  WORD vertical = 0;
};

// The largest of the visible resolutions, in each direction by itself.
Resolution GetMaxResolution(UICore::IUICore& core);
// A fifth of an inch on each side, in dots of the highest resolution.
std::array<WORD, 4> GetDefaultMargins(UICore::IUICore& core);
WORD GetMaxCopies(UICore::IUICore& core);

enum class ExtentLimit { kSmallest, kLargest };
enum class ExtentUnit { kMetric, kInch };  // Metric means tenths of a millimetre.

struct PaperExtent {
  WORD width = 0;
  WORD height = 0;
};

// The limits of the user-defined paper size.
PaperExtent GetCustomPaperExtent(UICore::IUICore& core, ExtentLimit limit, ExtentUnit unit = ExtentUnit::kMetric);

// An item's literal name or, without one, its string. `strings` may be null.
std::optional<std::wstring> GetItemDisplayName(UICore::IUICore& core, FunctionID function, ItemID item,
                                               IUIResource* strings);

// Whether a stamp is on whose text holds the copy number, so that the copies must be collated.
bool IsStampSettingOn(UICore::IUICore& core);
