// What the storage tests share: a machine without a store, and a driver data file to fill.
#pragma once

#include <windows.h>

#include <sddl.h>
#include <shlobj.h>

#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/text.h"
#include "host/spooler/host.h"
#include "host/spooler/model.h"

inline const std::wstring kBaseKey = L"SOFTWARE\\VORLAQ\\PRINTER\\";

inline std::wstring StoreFolder() { return *GetSpecialFolder(CSIDL_COMMON_APPDATA) + L"\\VORLAQ\\PRINTER\\"; }
inline std::wstring StorePath() { return StoreFolder() + L"VQAUDL01.AUD"; }

inline void WriteText(const std::wstring& path, std::string_view text) {
  host::Require(ReplaceWholeFile(path, BytesOfText(text)), L"cannot write " + path);
}
inline std::string ReadText(const std::wstring& path) {
  return std::string{CharsOf(ReadWholeFile(path).value_or(Bytes{}))};
}

inline std::wstring AccessListText(PSECURITY_DESCRIPTOR descriptor) {
  UniqueLocal<wchar_t*> text;
  ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION,
                                                       text.put(), nullptr);
  return std::wstring{TextOrEmpty(text.get())};
}

// Lets the store be read but not replaced, as a backup program would.
inline UniqueKernelHandle PinStoreFile() {
  return OpenFileHandle(StorePath(), FILE_READ_ATTRIBUTES | FILE_READ_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                        OPEN_EXISTING);
}

class StorageTest : public testing::Test {
 protected:
  StorageTest() { host::ForgetDriverState(); }
  ~StorageTest() override { host::ForgetDriverState(); }

  host::ScratchFolder folder;
  host::ModelFiles files{folder / L"MODEL.DAT"};
};
