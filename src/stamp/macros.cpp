#include "stamp/macros.h"

#include <winsock2.h>

#include <iphlpapi.h>
#include <lmcons.h>

#include <algorithm>
#include <array>

#include "base/text.h"

namespace Stamp {
namespace {

// By StampMacroId.
constexpr std::array<std::wstring_view, 7> kTokens = {L"'user'", L"'pc'",  L"'ip'",         L"'date'",
                                                      L"'time'", L"'doc'", kCopyNumberToken};

template <size_t Capacity>
std::optional<std::wstring> QueryName(BOOL(WINAPI* query)(wchar_t*, DWORD*)) {
  std::array<wchar_t, Capacity> name{};
  DWORD capacity = Capacity;
  if (!query(name.data(), &capacity)) return std::nullopt;
  return std::wstring{FieldText(name)};
}

// A computer without any address gives an empty text.
std::optional<std::wstring> FirstAddress() {
  ULONG size = 0;
  GetIpAddrTable(nullptr, &size, FALSE);
  if (size == 0) return std::nullopt;
  Bytes table(size);
  if (GetIpAddrTable(reinterpret_cast<MIB_IPADDRTABLE*>(table.data()), &size, FALSE) != NO_ERROR) return std::nullopt;

  ByteReader in{table};
  DWORD count = in.U32();
  if (count == 0) return std::wstring{};
  in_addr address{};
  for (; count > 0 && address.s_addr == 0; --count) address.s_addr = in.Read<MIB_IPADDRROW>().dwAddr;
  // Not inet_ntoa, whose buffer belongs to the host's thread and may hold an answer that the host still needs.
  const auto& [a, b, c, d] = address.S_un.S_un_b;
  return std::to_wstring(a) + L'.' + std::to_wstring(b) + L'.' + std::to_wstring(c) + L'.' + std::to_wstring(d);
}

std::optional<std::wstring> FormatMoment(decltype(&GetDateFormatW) format, const SYSTEMTIME* time) {
  const int length = format(LOCALE_USER_DEFAULT, LOCALE_NOUSEROVERRIDE, time, nullptr, nullptr, 0);
  if (length <= 0) return std::nullopt;
  // The clock may move on to a longer text between the two calls.
  std::vector<wchar_t> text(static_cast<size_t>(length) * 2);
  if (!format(LOCALE_USER_DEFAULT, LOCALE_NOUSEROVERRIDE, time, nullptr, text.data(), length * 2)) return std::nullopt;
  return std::wstring{FieldText(text)};
}

struct Match {
  size_t position = std::wstring_view::npos;
  size_t length = 0;
  StampMacroId id{};
};

// The first field of a text. Where two start at one place, the lower id wins.
Match FindField(std::wstring_view text, const MacroMap& respelt, bool withJobFields) {
  Match first;
  for (size_t index = 0; index < kTokens.size(); ++index) {
    const auto id = static_cast<StampMacroId>(index);
    if (!withJobFields && (id == StampMacroId::Document || id == StampMacroId::CopyNumber)) continue;
    const auto other = respelt.find(id);
    const std::wstring_view token = other != respelt.end() ? other->second : kTokens[index];
    if (token.empty()) continue;
    if (const size_t position = text.find(token); position < first.position) first = {position, token.size(), id};
  }
  return first;
}

}  // namespace

std::wstring_view TokenOf(StampMacroId id) noexcept { return kTokens[static_cast<size_t>(id)]; }

std::optional<std::wstring> LiveMacroValue(StampMacroId id, const SYSTEMTIME* time) {
  switch (id) {
    case StampMacroId::User:
      return QueryName<UNLEN + 1>(GetUserNameW);
    case StampMacroId::Computer:
      return QueryName<MAX_COMPUTERNAME_LENGTH + 1>(GetComputerNameW);
    case StampMacroId::Address:
      return FirstAddress();
    case StampMacroId::Date:
      return FormatMoment(GetDateFormatW, time);
    case StampMacroId::Time:
      return FormatMoment(GetTimeFormatW, time);
    case StampMacroId::Document:
      return L"Document Name";
    case StampMacroId::CopyNumber:
      return L"1";
  }
  return std::nullopt;
}

std::optional<ExpandedText> ExpandStampText(const IStampData& stamp, const MacroMap& tokens, const MacroMap& values) {
  const CStampDataValue source = stamp.GetValue(STAMP_PROP_TEXT);
  std::wstring_view rest = source.GetString();
  if (!IsTextLayoutStamp(stamp)) rest = rest.substr(0, rest.find_first_of(L"\r\n"));
  const bool withJobFields = stamp.GetValue(STAMP_PROP_COLOR_MODE).GetInt() != STAMP_COLOR_MODE_LIGHT;

  ExpandedText result;
  for (;;) {
    const Match field = FindField(rest, tokens, withJobFields);
    result.text += rest.substr(0, field.position);
    if (field.length == 0) return result;

    const auto given = values.find(field.id);
    const auto value = given != values.end() ? given->second : LiveMacroValue(field.id);
    if (!value) return std::nullopt;
    result.text += *value;
    result.used.push_back(field.id);
    rest.remove_prefix(field.position + field.length);
  }
}

}  // namespace Stamp
