#include "base/identity.h"

#include <windows.h>

#include <lmcons.h>

#include <array>

#include "base/text.h"

std::optional<std::wstring> GetUserNameString() {
  std::array<wchar_t, UNLEN + 1> name{};
  DWORD size = name.size();
  if (!GetUserNameW(name.data(), &size)) return std::nullopt;
  return std::wstring{FieldText(name)};
}

std::optional<std::wstring> GetUncComputerName() {
  std::wstring name(MAX_COMPUTERNAME_LENGTH + 1, L'\0');
  auto size = static_cast<DWORD>(name.size());
  if (!GetComputerNameW(name.data(), &size)) {
    if (GetLastError() != ERROR_BUFFER_OVERFLOW || size <= name.size()) return std::nullopt;
    name.resize(size);
    if (!GetComputerNameW(name.data(), &size)) return std::nullopt;
  }
  name.resize(size);
  return L"\\\\" + name;
}

std::wstring_view StripPrinterName(std::wstring_view name) noexcept {
  name = name.substr(0, name.find(L','));
  const size_t separator = name.rfind(L'\\');
  return separator == std::wstring_view::npos ? name : name.substr(separator + 1);
}

short GetDefaultPaperSizeFromLocale() noexcept {
  std::array<wchar_t, 8> paper{};
  GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IPAPERSIZE, paper.data(), paper.size());
  return FieldText(paper) == L"1" ? DMPAPER_LETTER : DMPAPER_A4;
}
