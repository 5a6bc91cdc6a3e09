#include "base/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cwchar>

namespace {

std::string Narrow(UINT codePage, std::wstring_view text) {
  if (text.empty() || text.size() > INT_MAX) return {};
  const auto convert = [&](char* out, size_t size) {
    return WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), out, static_cast<int>(size),
                               nullptr, nullptr);
  };
  std::string narrow(convert(nullptr, 0), '\0');
  narrow.resize(convert(narrow.data(), narrow.size()));
  return narrow;
}

std::wstring Widen(UINT codePage, std::string_view text) {
  if (text.empty() || text.size() > INT_MAX) return {};
  const auto convert = [&](wchar_t* out, size_t size) {
    return MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), out, static_cast<int>(size));
  };
  std::wstring wide(convert(nullptr, 0), L'\0');
  wide.resize(convert(wide.data(), wide.size()));
  return wide;
}

template <typename Char>
std::basic_string_view<Char> UpToTerminator(std::span<const Char> field) noexcept {
  const std::basic_string_view<Char> all{field.data(), field.size()};
  return all.substr(0, all.find(Char{}));
}

template <typename Char>
bool Store(std::span<Char> field, std::basic_string_view<Char> text) noexcept {
  if (field.empty()) return false;
  const size_t length = std::min(text.size(), field.size() - 1);
  std::char_traits<Char>::move(field.data(), text.data(), length);
  std::ranges::fill(field.subspan(length), Char{});
  return length == text.size();
}

}  // namespace

std::string WideToAnsiString(std::wstring_view text) { return Narrow(CP_ACP, text); }
std::wstring AnsiToWideString(std::string_view text) { return Widen(CP_ACP, text); }
std::string WideToUtf8(std::wstring_view text) { return Narrow(CP_UTF8, text); }
std::wstring Utf8ToWide(std::string_view text) { return Widen(CP_UTF8, text); }
std::string WideToThreadAnsi(std::wstring_view text) { return Narrow(CP_THREAD_ACP, text); }

std::wstring_view FieldText(std::span<const wchar_t> field) noexcept { return UpToTerminator(field); }
std::string_view FieldText(std::span<const char> field) noexcept { return UpToTerminator(field); }

std::wstring TextFromBytes(ByteView bytes) {
  return std::wstring{FieldText(ByteReader{bytes}.Text(bytes.size() / sizeof(wchar_t)))};
}

bool SetFieldText(std::span<wchar_t> field, std::wstring_view text) noexcept { return Store(field, text); }
bool SetFieldText(std::span<char> field, std::string_view text) noexcept { return Store(field, text); }

bool EqualsNoCase(std::wstring_view left, std::wstring_view right) noexcept {
  if (left.size() != right.size()) return false;
  const int length = static_cast<int>(left.size());
  return length == 0 || CompareStringOrdinal(left.data(), length, right.data(), length, TRUE) == CSTR_EQUAL;
}

bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix) noexcept {
  return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::wstring_view text, std::wstring_view suffix) noexcept {
  return text.size() >= suffix.size() && EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

long ParseLong(std::wstring_view text, int base) { return std::wcstol(std::wstring{text}.c_str(), nullptr, base); }

uint32_t ParseUnsigned(const std::wstring& text) noexcept { return std::wcstoul(text.c_str(), nullptr, 0); }

std::wstring UnescapeLineBreaks(std::wstring_view text) {
  std::wstring plain;
  plain.reserve(text.size());
  for (const wchar_t character : text) {
    if ((character == L'r' || character == L'n') && plain.ends_with(L'\\')) {
      plain.back() = character == L'r' ? L'\r' : L'\n';
    } else {
      plain += character;
    }
  }
  return plain;
}

std::wstring FormatFixed(double value, int decimals) {
  std::array<char, 64> digits{};
  const auto [end, error] = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, decimals);
  return error == std::errc{} ? std::wstring(digits.begin(), end) : std::wstring{};
}

std::wstring SubstituteArgument(std::wstring_view pattern, std::wstring_view argument) {
  constexpr std::wstring_view kModifiers = L"-+#.0123456789hlw";
  constexpr std::wstring_view kConversions = L"diusS";
  std::wstring text;
  bool substituted = false;
  for (size_t at = 0; at < pattern.size(); ++at) {
    if (pattern.substr(at).starts_with(L"%%")) {
      ++at;
    } else if (pattern[at] == L'%' && !substituted) {
      const size_t end = pattern.find_first_not_of(kModifiers, at + 1);
      if (end != pattern.npos && kConversions.find(pattern[end]) != kConversions.npos) {
        text += argument;
        substituted = true;
        at = end;
        continue;
      }
    }
    text += pattern[at];
  }
  return text;
}
