#include "base/identity.h"
#include "host/spooler/printer.h"
#include "storage/file_streams.h"
#include "storage/printer_data.h"
#include "storage/store_key.h"
#include "tests/storage/fixture.h"

namespace {

using VQFILE::CVQFile;
using VQREG::CVQRegProp;
using Streams = StorageTest;

const Bytes kContent = {1, 2, 3, 4, 5, 6};

// What a read of `count` bytes delivers.
Bytes Take(IFile& file, size_t count) {
  Bytes bytes(count);
  bytes.resize(file.Read(bytes));
  return bytes;
}

TEST_F(Streams, RealFile) {
  const std::wstring path = folder / L"list", moved = folder / L"moved";
  files.SetKey(L"OUTSTREAM", L"FILE");
  CVQFile file;
  file.Init(L"Laser", L"Drv", files.dataFile(), nullptr);
  EXPECT_FALSE(file.Open(path, kFileOpenExisting));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_FILE_NOT_FOUND});
  EXPECT_EQ(file.Write(kContent), 0U);

  ASSERT_TRUE(file.Open(path, 0x10202));
  EXPECT_EQ(file.Write(kContent), 6U);
  EXPECT_TRUE(file.Flush());
  EXPECT_TRUE(file.GetFileInfo().value().attributes & FILE_ATTRIBUTE_HIDDEN);
  EXPECT_TRUE(file.Close());
  EXPECT_FALSE(file.Delete());
  EXPECT_FALSE(file.Open(path, 0x30002));

  WriteText(moved, "in the way");
  ASSERT_TRUE(file.Move(path, moved));
  ASSERT_TRUE(file.Open(moved, 0x40001));
  EXPECT_EQ(file.SeekToEnd(), 6U);
  file.SeekToBegin();
  EXPECT_EQ(Take(file, 2), (Bytes{1, 2}));
  EXPECT_EQ(file.GetPosition(), 2U);
  const auto clone = file.Clone();
  file.Close();
  EXPECT_EQ(Take(*clone, 100), (Bytes{3, 4, 5, 6}));
  EXPECT_TRUE(clone->Delete());
  EXPECT_FALSE(FileExists(moved));
}

TEST_F(Streams, FavouritesList) {
  VQFILE::CAUDFFile list{L"Laser", L"Drv"};
  EXPECT_FALSE(list.Open({}, kFileWrite));
  EXPECT_FALSE(list.Delete());
  ASSERT_TRUE(list.Open({}, kFileWrite | kFileCreateNew));
  EXPECT_FALSE(list.Open({}, kFileOpenExisting));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_FILE_NOT_FOUND});

  EXPECT_EQ(list.Write(kContent), 6U);
  EXPECT_EQ(StoreKey::Open(kBaseKey + L"Drv\\PresetData\\" + *GetUserNameString() + L"\\Laser").GetBytes(L"PRESETLIST"),
            kContent);
  EXPECT_TRUE(list.Open({}, kFileOpenExisting));
  EXPECT_EQ(Take(list, 5), Bytes{});
  EXPECT_EQ(Take(list, 100), kContent);
  EXPECT_TRUE(list.Delete());
  EXPECT_EQ(Take(list, 100), Bytes{0});
}

// Wine takes the user's name from the environment.
class WithoutUserName {
 public:
  WithoutUserName() : saved_(kRoom, L'\0') {
    saved_.resize(GetEnvironmentVariableW(kName, saved_.data(), kRoom));
    SetEnvironmentVariableW(kName, nullptr);
  }
  ~WithoutUserName() { SetEnvironmentVariableW(kName, saved_.c_str()); }

 private:
  static constexpr auto kName = L"WINEUSERNAME";
  static constexpr DWORD kRoom = 257;
  std::wstring saved_;
};

TEST_F(Streams, NoFavouritesListWhereAPartOfItsKeyIsMissing) {
  const auto tryList = [](std::wstring_view printer, std::wstring_view driver) {
    VQFILE::CAUDFFile list{printer, driver};
    EXPECT_FALSE(list.Open({}, kFileWrite | kFileCreateNew));
    EXPECT_EQ(list.Write(kContent), 0U);
    EXPECT_EQ(list.GetSize(), 0U);
  };
  {
    const WithoutUserName anonymous;
    ASSERT_FALSE(GetUserNameString());
    tryList(L"Laser", L"Drv");
  }
  ASSERT_TRUE(GetUserNameString());
  tryList(L"", L"Drv");
  tryList(L"Laser", L"");
  EXPECT_FALSE(StoreKey::Open(kBaseKey + L"Drv\\PresetData\\Laser"));
  EXPECT_FALSE(StoreKey::Open(kBaseKey + L"Drv\\PresetData\\" + *GetUserNameString()));
  EXPECT_FALSE(StoreKey::Open(kBaseKey + L"PresetData"));
}

class PrinterData : public StorageTest {
 protected:
  const host::ModelFiles& Described() {
    files.SetKey(L"DriverNameForInstall", L"Drv");
    files.SetKey(L"OUTSTREAM", L"file");
    files.SetKey(L"ModuleFolder", L"C:\\modules");
    files.SetKey(L"WAT", L"S.WAT");
    files.SetKey(L"TINT", L"T.TNT");
    files.SetKey(L"UCFX", L"U.XML");
    return files;
  }

  host::Printer printer{Described(), {.name = L"Laser", .sendDriverEvent = false, .sendPrinterEvent = false}};
};

TEST_F(PrinterData, HoldsTheUserFilesAndMirrorsThemInTheStore) {
  const auto mirror = [] { return StoreKey::Open(kBaseKey + L"Drv").GetBytes(L"S.WAT"); };
  ASSERT_TRUE(StoreKey::Create(kBaseKey + L"Drv").Close());
  CVQFile file;
  file.Init(L"Laser", L"Drv", files.dataFile(), nullptr);
  EXPECT_FALSE(file.Open(folder / L"S.WAT", kFileOpenExisting));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_FILE_NOT_FOUND});

  ASSERT_TRUE(file.Open(folder / L"s.wat", kFileWrite | kFileCreateNew));
  const Bytes large(5000, 9);
  EXPECT_EQ(file.Write(large), 5000U);
  EXPECT_EQ(Take(file, file.GetSize()), large);
  EXPECT_EQ(file.Write(kContent), 6U);
  EXPECT_EQ(printer.Data(L"S.WAT"), kContent);
  EXPECT_EQ(mirror(), kContent);

  EXPECT_FALSE(file.Open(folder / L"other", kFileWrite));
  EXPECT_EQ(file.Write(large), 0U);

  ASSERT_TRUE(file.Open(L"C:\\modules\\S.WAT", kFileOpenExisting));
  EXPECT_EQ(Take(file, 7), Bytes{});
  EXPECT_EQ(Take(file, 2), (Bytes{1, 2}));
  EXPECT_EQ(Take(file, 2), (Bytes{1, 2}));
  EXPECT_TRUE(file.Delete());
  EXPECT_EQ(printer.Data(L"S.WAT"), Bytes{0});
  EXPECT_EQ(mirror(), Bytes{0});

  file.Init(L"No such printer", L"Drv", files.dataFile(), nullptr);
  EXPECT_FALSE(file.Open(folder / L"S.WAT", kFileOpenExisting));
  EXPECT_NE(GetLastError(), DWORD{ERROR_FILE_NOT_FOUND});
}

TEST_F(PrinterData, IsRestoredFromTheCopiesThatExist) {
  EXPECT_FALSE(SaveFileToAUD(L"Unknown", L"S.WAT", kContent));
  ASSERT_TRUE(StoreKey::Create(kBaseKey + L"Drv").Close());
  ASSERT_TRUE(SaveFileToAUD(L"Drv", L"S.WAT", kContent));
  ASSERT_TRUE(SaveFileToAUD(L"Drv", L"U.XML", Bytes{8}));
  EXPECT_FALSE(RestorePrinterDataFromAUD(nullptr));
  EXPECT_TRUE(RestorePrinterDataFromAUD(printer.handle()));
  EXPECT_EQ(printer.Data(L"S.WAT"), kContent);
  EXPECT_EQ(printer.Data(L"T.TNT"), Bytes{});
  EXPECT_EQ(printer.Data(L"U.XML"), Bytes{8});
}

TEST_F(PrinterData, DevicePropertiesAreReadOnlyAtTheirExactSize) {
  Bytes block(955);
  EXPECT_EQ(CVQRegProp::GetDeviceProperty(printer.handle(), block), DWORD{ERROR_FILE_NOT_FOUND});
  for (const DWORD size : {954, 956, 955}) {
    ASSERT_EQ(CVQRegProp::SetDeviceProperty(printer.handle(), Bytes(size, 7)), 0U);
    EXPECT_EQ(printer.Data(L"VQDeviceProperty").size(), size);
    DWORD stored = 0;
    EXPECT_EQ(CVQRegProp::GetDeviceProperty(printer.handle(), {}, &stored), DWORD{ERROR_MORE_DATA});
    EXPECT_EQ(stored, size);
    EXPECT_EQ(CVQRegProp::GetDeviceProperty(printer.handle(), block), size == 955 ? 0 : 0xFFFFFFFF);
    EXPECT_EQ(block, Bytes(955, size == 955 ? 7 : 0));
  }
}

}  // namespace
