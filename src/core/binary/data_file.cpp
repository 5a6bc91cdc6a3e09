#include "core/binary/data_file.h"

#include "base/files.h"

std::optional<std::wstring> CfgxBinCache(std::wstring_view driverName) {
  const auto data = GetCommonDataFolder();
  if (!data || !IsBareName(driverName)) return std::nullopt;
  return JoinPath(*data, L"VORLAQ\\").append(driverName) + L"\\CFGXBIN";
}

CDataFile::CDataFile(std::wstring_view driverName, std::wstring_view subFolder) : subFolder_{subFolder} {
  if (subFolder.empty() || IsBareName(subFolder)) cacheFolder_ = CfgxBinCache(driverName);
}

std::wstring CDataFile::CfgxBinRecord(std::wstring_view recordKey) const {
  return JoinPath(JoinPath(*cacheFolder_, subFolder_), recordKey) + L".bin";
}

Bytes CDataFile::GetData(std::wstring_view recordKey) const {
  return cacheFolder_ ? ReadWholeFile(CfgxBinRecord(recordKey)).value_or(Bytes{}) : Bytes{};
}

bool CDataFile::OutputData(std::wstring_view recordKey, ByteView blob) const {
  if (!cacheFolder_ || !CreateFolder(std::wstring{FolderOf(*cacheFolder_)}) || !CreateFolder(*cacheFolder_) ||
      !CreateFolder(JoinPath(*cacheFolder_, subFolder_))) {
    return false;
  }
  const auto file = OpenFileHandle(CfgxBinRecord(recordKey), GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS);
  return file && WriteAll(file.get(), blob);
}

bool CDataFile::DeleteData(std::wstring_view recordKey) const {
  return cacheFolder_ && (DeleteFileW(CfgxBinRecord(recordKey).c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND ||
                          GetLastError() == ERROR_PATH_NOT_FOUND);
}

bool CDataFile::CreateFolder(const std::wstring& path) noexcept {
  return FolderExists(path) || CreateDirectoryW(path.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}
