#include "printer/capabilities.h"

#include <algorithm>
#include <string_view>

#include "core/ui_core.h"
#include "core/ui_resource.h"

namespace {

constexpr int kMarginsPerInch = 5;

std::wstring_view LimitAttribute(ExtentLimit limit, ExtentUnit unit) {
  const bool largest = limit == ExtentLimit::kLargest;
  if (unit == ExtentUnit::kMetric) return largest ? attr::kLargestMetric : attr::kSmallestMetric;
  return largest ? attr::kLargestInch : attr::kSmallestInch;
}

}  // namespace

Resolution GetMaxResolution(UICore::IUICore& core) {
  int horizontal = 0;
  int vertical = 0;
  for (const ItemID item : core.GetItemIDList(FID_RESOLUTION)) {
    if (!core.IsItemVisible(FID_RESOLUTION, item, kMissingHolds)) continue;
    const auto dots = [&](std::wstring_view name) {
      return static_cast<int>(core.GetItemAttribute(FID_RESOLUTION, item, name).value_or(0));
    };
    horizontal = std::max(horizontal, dots(attr::kResolutionX));
    vertical = std::max(vertical, dots(attr::kResolutionY));
  }
  return {static_cast<WORD>(horizontal), static_cast<WORD>(vertical)};
}

std::array<WORD, 4> GetDefaultMargins(UICore::IUICore& core) {
  const auto margin = static_cast<WORD>(GetMaxResolution(core).horizontal / kMarginsPerInch);
  return {margin, margin, margin, margin};
}

WORD GetMaxCopies(UICore::IUICore& core) {
  return static_cast<WORD>(core.GetFunctionAttribute(FID_COPIES, attr::kMaximum).value_or(0));
}

PaperExtent GetCustomPaperExtent(UICore::IUICore& core, ExtentLimit limit, ExtentUnit unit) {
  const auto length = [&](FunctionID function) {
    return static_cast<WORD>(core.GetFunctionAttribute(function, LimitAttribute(limit, unit)).value_or(0));
  };
  return {length(FID_PAPER_WIDTH), length(FID_PAPER_HEIGHT)};
}

std::optional<std::wstring> GetItemDisplayName(UICore::IUICore& core, FunctionID function, ItemID item,
                                               IUIResource* strings) {
  if (auto name = core.GetItemName(function, item); name && !name->empty()) return name;
  const uint32_t stringId = core.GetItemStringID(function, item).value_or(0);
  return strings && stringId > 0 ? strings->GetString(stringId) : std::nullopt;
}

bool IsStampSettingOn(UICore::IUICore& core) {
  return core.GetCurrentItemID(FID_STAMP).value_or(0) != 0 && core.IsOn(FID_591);
}
