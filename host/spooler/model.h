// The files of a printer model, as they come to an installer.
#pragma once

#include <string>
#include <string_view>

#include "host/spooler/host.h"

namespace host {

// A folder with a driver data file and the files that it names.
class ModelFiles {
 public:
  explicit ModelFiles(std::wstring dataFile) : dataFile_{std::move(dataFile)} {}

  const std::wstring& dataFile() const { return dataFile_; }
  std::wstring folder() const;

  // The entries of the data file. A missing one is empty, and a null value removes one.
  std::wstring Key(const wchar_t* key) const;
  void SetKey(const wchar_t* key, const wchar_t* value) const;
  // The file that an entry names.
  std::wstring PathOf(const wchar_t* key) const;
  // Replaces every `from`, of which there must be one, in the UTF-8 file that an entry names.
  void Replace(const wchar_t* key, std::string_view from, std::string_view to) const;

 private:
  std::wstring dataFile_;
};

// A copy of a variant of the sample printer, with the stand-ins for the maker's modules, to change at will.
class Model : private ScratchFolder, public ModelFiles {
 public:
  explicit Model(std::wstring_view variant = L"sample");
};

}  // namespace host
