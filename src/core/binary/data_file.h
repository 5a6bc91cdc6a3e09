// The folder of a model cache, which holds one file for each record. Whether they are current is the caller's to know.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

// VORLAQ\<driver>\CFGXBIN below the common application data folder. Nothing for a name that would lead elsewhere.
std::optional<std::wstring> CfgxBinCache(std::wstring_view driverName);

class CDataFile {
 public:
  // A printer's own cache lies in a sub-folder of its driver's. With a name that is refused, every operation fails.
  CDataFile(std::wstring_view driverName, std::wstring_view subFolder);

  // Empty when the file is missing or cannot be read.
  Bytes GetData(std::wstring_view recordKey) const;
  // Makes the folders from the driver's on, but not the maker's above it.
  bool OutputData(std::wstring_view recordKey, ByteView blob) const;
  // True when the file is gone afterwards.
  bool DeleteData(std::wstring_view recordKey) const;

  static bool CreateFolder(const std::wstring& path) noexcept;

 private:
  // The path of the file that holds one record.
  std::wstring CfgxBinRecord(std::wstring_view recordKey) const;

  std::optional<std::wstring> cacheFolder_;
  std::wstring subFolder_;
};
