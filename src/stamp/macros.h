// The fields of a stamp's text, such as 'user' and 'date', and their replacement by values.
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stamp/stamp_data.h"

enum class StampMacroId { User, Computer, Address, Date, Time, Document, CopyNumber };

namespace Stamp {

inline constexpr std::wstring_view kCopyNumberToken = L"'col'";

using MacroMap = std::map<StampMacroId, std::wstring>;

struct ExpandedText {
  std::wstring text;
  std::vector<StampMacroId> used;  // in the order of the text
};

// How a field is written in a text.
std::wstring_view TokenOf(StampMacroId id) noexcept;

// What this computer has for a field now, or at `time`. The document and the copy number are samples.
std::optional<std::wstring> LiveMacroValue(StampMacroId id, const SYSTEMTIME* time = nullptr);

// The stamp's text with its fields filled in. `tokens` respells fields and `values` goes before the live values; a
// value is never expanded again. Nothing when a live value cannot be had.
std::optional<ExpandedText> ExpandStampText(const IStampData& stamp, const MacroMap& tokens, const MacroMap& values);

}  // namespace Stamp
