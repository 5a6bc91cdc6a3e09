/*
 * Copies a model into a folder and edits it through its data file, an INI file. Entries of one
 * section name the other files, so PathOf turns an entry into a path and Replace changes the text
 * behind it. Nothing is cached: each call reads the disk again.
 */
#include "host/spooler/model.h"

#include "base/files.h"
#include "base/text.h"

namespace host {
namespace {

constexpr auto kSection = L"User Mode Printer Driver Information";

// Gives the path of the copy's data file.
std::wstring CopyVariant(std::wstring_view variant, const std::wstring& folder) {
  CopyFiles(JoinPath(ProgramFolder() + L"models", variant), folder);
  CopyFiles(ProgramFolder() + L"standins", folder);
  WIN32_FIND_DATAW dataFile{};
  const UniqueFind search{NullIfInvalid(FindFirstFileW(JoinPath(folder, L"*.DAT").c_str(), &dataFile))};
  Require(search, L"there is no model " + std::wstring{variant});
  return JoinPath(folder, dataFile.cFileName);
}

}  // namespace

std::wstring ModelFiles::folder() const { return std::wstring{FolderOf(dataFile_)}; }

std::wstring ModelFiles::Key(const wchar_t* key) const {
  wchar_t value[MAX_PATH]{};
  GetPrivateProfileStringW(kSection, key, L"", value, MAX_PATH, dataFile_.c_str());
  return value;
}

void ModelFiles::SetKey(const wchar_t* key, const wchar_t* value) const {
  Require(WritePrivateProfileStringW(kSection, key, value, dataFile_.c_str()), L"cannot write " + dataFile_);
}

std::wstring ModelFiles::PathOf(const wchar_t* key) const {
  const std::wstring name = Key(key);
  Require(!name.empty(), L"the data file lacks " + std::wstring{key});
  return folder() + name;
}

void ModelFiles::Replace(const wchar_t* key, std::string_view from, std::string_view to) const {
  const std::wstring path = PathOf(key);
  std::string text{CharsOf(ReadWholeFile(path).value_or(Bytes{}))};
  size_t at = text.find(from);
  Require(at != text.npos, path + L" lacks " + Utf8ToWide(from));
  // The search goes on behind the inserted text, so replacing "a" by "aa" comes to an end.
  for (; at != text.npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
  Require(ReplaceWholeFile(path, BytesOfText(text)), L"cannot write " + path);
}

// ScratchFolder is the first base and thus already built, so path() names an existing folder when
// the files are copied.
Model::Model(std::wstring_view variant) : ModelFiles{CopyVariant(variant, path())} {}

}  // namespace host
