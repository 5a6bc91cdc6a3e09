#include "printer/ui_resource.h"

#include <algorithm>
#include <array>
#include <cwchar>
#include <span>
#include <string_view>
#include <utility>

#include "base/text.h"
#include "core/ui_core.h"
#include "printer/xml_reader.h"
#include "storage/trace.h"

namespace UIProc {

// What tells the strings of a language from its dynamic data.
struct CUIPageResource::TextKind {
  std::wstring_view tag;
  bool hasEscapes;
  std::string_view startTrace;
  std::string_view endTrace;
};

namespace {

using UICore::XmlElement;

// The string data.
constexpr std::wstring_view kLanguageListTag = L"y";
constexpr std::wstring_view kLanguageTag = L"F";
constexpr std::wstring_view kTextAttribute = L"w";

constexpr size_t kResourceStringCapacity = 520;

UICore::XmlChildren LanguagesOf(const CXmlToSTL& reader) {
  return reader.Root().Find(kLanguageListTag).Children(kLanguageTag);
}

// The one spelling under which a language's texts are found.
std::wstring LanguageKey(LANGID language) {
  std::array<wchar_t, 8> key{};
  std::swprintf(key.data(), key.size(), L"0x%X", unsigned{language});
  return key.data();
}

std::optional<LANGID> NearestLanguage(std::span<const LANGID> available, LANGID wanted) {
  auto found = std::ranges::find(available, wanted);
  if (found == available.end()) {
    found =
        std::ranges::find_if(available, [&](LANGID entry) { return PRIMARYLANGID(entry) == PRIMARYLANGID(wanted); });
  }
  return found == available.end() ? std::nullopt : std::optional{*found};
}

}  // namespace

CUIPageResource::CUIPageResource() = default;
CUIPageResource::~CUIPageResource() = default;

UINT CUIPageResource::GetStringID(UINT id) { return !HasStringData() && modelLangFlag_ ? id + kSecondStringSet : id; }

std::optional<std::wstring> CUIPageResource::GetString(UINT id) {
  if (HasStringData()) return GetStringFromXML(id, GetLangID());
  // A null module would mean the host program's own strings.
  if (!Module()) return std::nullopt;
  std::array<wchar_t, kResourceStringCapacity> text;
  const int length = LoadStringW(Module(), GetStringID(id), text.data(), text.size());
  if (length <= 0) return std::nullopt;
  return std::wstring(text.data(), length);
}

// As stored: a bitmap of the display's own format would cost a conversion of every pixel now, and another when it is
// drawn into an image list or onto a page.
UniqueBitmap CUIPageResource::LoadBitmap(WORD id) {
  if (!Module()) return {};
  return UniqueBitmap{
      static_cast<HBITMAP>(::LoadImageW(Module(), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))};
}

std::optional<std::wstring> CUIPageResource::GetStringFromXML(UINT id, LANGID language) {
  static constexpr TextKind kStrings{L"E", true, "GetString START", "GetString END"};
  if (auto text = core_ ? core_->GetString(id, language) : std::nullopt) return text;
  return FindText(strings_, kStrings, id, language);
}

std::optional<std::wstring> CUIPageResource::GetDynamicData(UINT id, LANGID language) {
  static constexpr TextKind kDynamicData{L"h", false, "GetDynamicData START", "GetDynamicData END"};
  return FindText(dynamicData_, kDynamicData, id, language);
}

LANGID CUIPageResource::GetLangID() {
  if (chosenLanguage_ != 0) return chosenLanguage_;
  std::vector<LANGID> available = core_ ? core_->GetLangIDList() : std::vector<LANGID>{};
  if (available.empty()) available = GetXMLLanguages();

  auto choice = NearestLanguage(available, configuredLanguage_ != 0 ? configuredLanguage_ : GetUserDefaultLangID());
  if (!choice) choice = NearestLanguage(available, fallbackLanguage_);
  chosenLanguage_ = choice.value_or(0);
  return chosenLanguage_;
}

std::vector<LANGID> CUIPageResource::GetXMLLanguages() {
  std::vector<LANGID> languages;
  const CXmlToSTL* reader = Reader();
  if (!reader) return languages;
  for (const XmlElement& language : LanguagesOf(*reader)) {
    languages.push_back(static_cast<LANGID>(language.Number(attr::kId).value_or(0)));
    if (language.Attribute(attr::kDefault) == token::kTrue) fallbackLanguage_ = languages.back();
  }
  return languages;
}

void CUIPageResource::RegisterIDTable(UINT dialogId, std::vector<IDDataRow> rows) {
  controlTables_.try_emplace(dialogId, std::move(rows));
}

IDDataTable CUIPageResource::FindIDTable(UINT dialogId) const {
  const auto found = controlTables_.find(dialogId);
  return found == controlTables_.end() ? IDDataTable{} : IDDataTable{found->second};
}

// A file that does not parse is tried once, not once for every string.
const CXmlToSTL* CUIPageResource::Reader() {
  if (!reader_ && HasStringData()) {
    reader_ = std::make_unique<CXmlToSTL>();
    reader_->Open(stringDataPath_);
  }
  return reader_ && reader_->HasDocument() ? reader_.get() : nullptr;
}

std::optional<std::wstring> CUIPageResource::FindText(TextsByLanguage& cache, const TextKind& kind, UINT id,
                                                      LANGID language) {
  auto texts = cache.find(language);
  if (texts == cache.end()) {
    Texts read = ReadTexts(kind, language);
    if (read.empty()) return std::nullopt;
    texts = cache.emplace(language, std::move(read)).first;
  }
  const auto text = texts->second.find(id);
  return text == texts->second.end() ? std::nullopt : std::optional{text->second};
}

CUIPageResource::Texts CUIPageResource::ReadTexts(const TextKind& kind, LANGID language) {
  Texts texts;
  const CXmlToSTL* reader = Reader();
  if (!reader) return texts;

  WriteTrace(kind.startTrace);
  const std::wstring key = LanguageKey(language);
  for (const XmlElement& candidate : LanguagesOf(*reader)) {
    if (candidate.Attribute(attr::kId) != key) continue;
    for (const XmlElement& entry : candidate.Children(kind.tag)) {
      const auto id = entry.Number(attr::kId, 10);
      auto text = entry.Attribute(kTextAttribute);
      if (id && text) texts.try_emplace(*id, kind.hasEscapes ? UnescapeLineBreaks(*text) : std::move(*text));
    }
  }
  WriteTrace(kind.endTrace);
  return texts;
}

}  // namespace UIProc
