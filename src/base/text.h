// Text conversion, comparison and formatting, and texts that live in fixed fields.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/bytes.h"

// ANSI means the system's code page. A text that cannot be converted comes back empty.
std::string WideToAnsiString(std::wstring_view text);
std::wstring AnsiToWideString(std::string_view text);
std::string WideToUtf8(std::wstring_view text);
std::wstring Utf8ToWide(std::string_view text);
// In the code page of the calling thread's locale.
std::string WideToThreadAnsi(std::wstring_view text);

// A caller's text, which may be null.
inline std::wstring_view TextOrEmpty(const wchar_t* text) noexcept { return text ? text : L""; }
inline std::string_view TextOrEmpty(const char* text) noexcept { return text ? text : ""; }

// The text of a fixed field, which need not be terminated.
std::wstring_view FieldText(std::span<const wchar_t> field) noexcept;
std::string_view FieldText(std::span<const char> field) noexcept;
// The same for UTF-16 text in stored bytes.
std::wstring TextFromBytes(ByteView bytes);

// Stores a terminated text in a fixed field and clears the rest of it. False when the text had to be cut.
bool SetFieldText(std::span<wchar_t> field, std::wstring_view text) noexcept;
bool SetFieldText(std::span<char> field, std::string_view text) noexcept;

bool EqualsNoCase(std::wstring_view left, std::wstring_view right) noexcept;
bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix) noexcept;
bool EndsWithNoCase(std::wstring_view text, std::wstring_view suffix) noexcept;

// The leading number of a text by the rules of wcstol: 0 when there is none, clamped to 32 bits. Base 0 takes "0x"
// for hexadecimal and a leading 0 for octal.
long ParseLong(std::wstring_view text, int base = 10);
// By the rules of wcstoul with base 0, as the model's files and dialog templates write their numbers: "-1" is
// 0xFFFFFFFF.
uint32_t ParseUnsigned(const std::wstring& text) noexcept;

// Puts a carriage return in place of each "\r" and a line feed in place of each "\n", as string data spells them.
std::wstring UnescapeLineBreaks(std::wstring_view text);

// A number with a point and that many decimals, whatever locale the host program has set.
std::wstring FormatFixed(double value, int decimals);

// Puts `argument` in place of the first printf conversion of `pattern`, and "%" in place of "%%". A model's strings
// are data, so they never reach a printf function.
std::wstring SubstituteArgument(std::wstring_view pattern, std::wstring_view argument);
