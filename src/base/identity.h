// Who is printing, where, and on what.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The user of the calling thread.
std::optional<std::wstring> GetUserNameString();
// The computer's name behind two backslashes.
std::optional<std::wstring> GetUncComputerName();

// The bare printer in a name such as "\\server\printer, Job 7".
std::wstring_view StripPrinterName(std::wstring_view name) noexcept;

// DMPAPER_LETTER where the user's locale asks for it, else DMPAPER_A4.
short GetDefaultPaperSizeFromLocale() noexcept;
