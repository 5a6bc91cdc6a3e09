// Stands in for the security-pattern plug-in. Environment variables take the place of its storage and its editor:
//
//   VQUI_MOTTLE_PATTERNS  the ids that it offers, such as "1001 1002"; pattern n is called "Pattern n"
//   VQUI_MOTTLE_EDITED    the ids that the editor leaves behind; without it the editor changes nothing
//   VQUI_MOTTLE_SELECT    the id that the editor asks for

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/text.h"
#include "ui/pages/marks/mottle_plug_in.h"

namespace {

constexpr auto kPatterns = L"VQUI_MOTTLE_PATTERNS";

std::wstring Variable(const wchar_t* name) {
  wchar_t value[256]{};
  GetEnvironmentVariableW(name, value, std::size(value));
  return value;
}

}  // namespace

extern "C" EditCustomMottleFunction EditCustomMottle;
extern "C" GetCustomMottleRangeFunction GetCustomMottleRange;
extern "C" DeleteCustomMottleRangeFunction DeleteCustomMottleRange;
extern "C" GetCustomMottleDispNameFunction GetCustomMottleDispName;

BOOL WINAPI EditCustomMottle(int* selected) {
  *selected = ParseLong(Variable(L"VQUI_MOTTLE_SELECT"));
  const std::wstring edited = Variable(L"VQUI_MOTTLE_EDITED");
  return !edited.empty() && SetEnvironmentVariableW(kPatterns, edited.c_str());
}

DWORD* WINAPI GetCustomMottleRange(int* count) {
  const std::wstring list = Variable(kPatterns);
  std::vector<DWORD> ids;
  for (size_t at = 0; at < list.size(); at = std::min(list.find(L' ', at), list.size()) + 1) {
    ids.push_back(ParseLong(list.substr(at)));
  }
  auto patterns = std::make_unique<DWORD[]>(ids.size());
  std::ranges::copy(ids, patterns.get());
  *count = static_cast<int>(ids.size());
  return patterns.release();
}

void WINAPI DeleteCustomMottleRange(DWORD* patterns) { std::default_delete<DWORD[]>{}(patterns); }

void WINAPI GetCustomMottleDispName(DWORD pattern, wchar_t* name) {
  SetFieldText(std::span{name, kMottleNameSize}, L"Pattern " + std::to_wstring(pattern));
}
