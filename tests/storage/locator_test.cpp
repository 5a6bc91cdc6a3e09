#include "storage/locator.h"

#include "storage/store_key.h"
#include "tests/storage/fixture.h"

namespace {

using enum ModelFileKind;

class Locator : public StorageTest {
 protected:
  CFilePagePath locator;
};

TEST_F(Locator, ReadsTheKeyOfEachKindAndVariant) {
  const auto expectKey = [&](unsigned kind, const std::wstring& key) {
    files.SetKey(key.c_str(), (key + L".bin").c_str());
    EXPECT_EQ(locator.GetFilePath(ModelFileKind{kind}), folder / (key + L".bin"));
  };
  locator.Init(files.dataFile());
  EXPECT_FALSE(locator.GetFilePath(kUserItems));
  unsigned kind = 1;
  for (const auto* key : {L"CFGX", L"UCFX", L"UIResourceModule", L"WAT", L"UIData", L"UIDepend", L"TINT", L"DlgTmpl",
                          L"StringData", L"DlgTmplVQMI", L"StringDataVQMI", L"HelpCabVQMI", L"PreviewJobEditHelp"}) {
    expectKey(kind++, key);
  }
  kind = 100;
  for (const auto* key :
       {L"HelpFile", L"UserIFModule", L"QMON3Module", L"XBAPI", L"ResourceModule", L"Ovly3Module", L"HelpCab"}) {
    expectKey(kind++, key);
  }
  locator.SetHelpFlag(false);
  expectKey(100, L"HelpFileS");
  for (const auto& [number, key] :
       {std::pair{1, L"CFGX"}, {19, L"CFGX_G19"}, {20, L"CFGX_DC"}, {24, L"CFGX_UPD"}, {27, L"CFGX_G27"}}) {
    locator.SetCfgxNum(number);
    expectKey(1, key);
  }
  EXPECT_EQ(locator.GetFilePath(kDataFile), files.dataFile());
  EXPECT_EQ(locator.GetFilePath(kUserItems, PathForm::kBareName), L"UCFX.bin");
  EXPECT_FALSE(locator.GetFilePath(ModelFileKind{57}));
}

TEST_F(Locator, PrefersThePrintersExtFolderForSomeKinds) {
  const host::ScratchFolder ext;
  files.SetKey(L"ModuleFolder", L"C:\\modules");
  files.SetKey(L"DriverNameForInstall", L"Drv");
  for (const auto* key : {L"CFGX", L"UCFX", L"UIResourceModule"}) {
    files.SetKey(key, key);
    WriteText(ext / key, "x");
  }
  StoreKey::Create(kBaseKey + L"Drv\\,,server,Laser").SetText(L"CONFIG_EXTFILE_PATH", ext.path());
  locator.Init(files.dataFile());
  EXPECT_EQ(locator.GetFolder(kModelDescription), L"C:\\modules\\");

  locator.InitForPrinter(L"\\\\server\\Laser", files.dataFile());
  EXPECT_EQ(locator.GetFilePath(kModelDescription), ext / L"CFGX");
  EXPECT_EQ(locator.GetFilePath(kUserItems), L"C:\\modules\\UCFX");
  EXPECT_EQ(locator.GetFilePath(kUIResourceModule), L"C:\\modules\\UIResourceModule");
  locator.SetOptions(kExtResourceModule);
  EXPECT_EQ(locator.GetFilePath(kUIResourceModule), ext / L"UIResourceModule");

  DeleteFileW((ext / L"CFGX").c_str());
  EXPECT_EQ(locator.GetFilePath(kModelDescription), L"C:\\modules\\CFGX");
  EXPECT_EQ(locator.GetFilePath(kModelDescription, PathForm::kNoFallback), ext / L"CFGX");
}

TEST_F(Locator, KeepsTheStoresAnswerForTheQuestionOfItsLastInit) {
  const auto storeFolder = [](const std::wstring& key, const std::wstring& folder) {
    StoreKey::Create(kBaseKey + key).SetText(L"CONFIG_EXTFILE_PATH", folder);
  };
  files.SetKey(L"DriverNameForInstall", L"Drv");
  storeFolder(L"Drv\\Laser", L"C:\\laser");
  storeFolder(L"Drv\\Inkjet", L"C:\\inkjet");
  storeFolder(L"Other\\Laser", L"C:\\other");
  locator.InitForPrinter(L"Laser", files.dataFile());
  EXPECT_EQ(locator.InstallName(), L"Drv");
  EXPECT_EQ(locator.StoredExtFolder(L"Drv", L"Laser"), L"C:\\laser");
  EXPECT_EQ(locator.StoredExtFolder(L"Other", L"Laser"), L"C:\\other");
  EXPECT_EQ(locator.StoredExtFolder(L"Drv", L"Inkjet"), L"C:\\inkjet");
  EXPECT_FALSE(locator.StoredExtFolder(L"Drv", L"Plotter"));

  // A new Init asks again.
  storeFolder(L"Drv\\Laser", L"C:\\moved");
  files.SetKey(L"DriverNameForInstall", L"Other");
  locator.InitForPrinter(L"Laser", files.dataFile());
  EXPECT_EQ(locator.GetFolder(kModelDescription), L"C:\\other\\");
  EXPECT_EQ(locator.StoredExtFolder(L"Drv", L"Laser"), L"C:\\moved");
  // Without a printer nothing is kept.
  storeFolder(L"Other\\Laser", L"C:\\again");
  files.SetKey(L"DriverNameForInstall", L"Renamed");
  locator.InitForPrinter(L"", files.dataFile());
  EXPECT_EQ(locator.InstallName(), L"Renamed");
  EXPECT_EQ(locator.StoredExtFolder(L"Other", L"Laser"), L"C:\\again");
}

TEST_F(Locator, ChecksTheLengthOfThePathThatItGives) {
  files.SetKey(L"ModuleFolder", (L"C:\\" + std::wstring(250, L'm')).c_str());
  locator.Init(files.dataFile());
  locator.SetExtFileFolder(L"C:\\short");
  files.SetKey(L"CFGX", L"12345");
  EXPECT_EQ(locator.GetFilePath(kModelDescription).value().size(), 259U);
  files.SetKey(L"CFGX", L"123456");
  EXPECT_FALSE(locator.GetFilePath(kModelDescription));
}

TEST_F(Locator, AnswersNamesCutToTheCallersRoom) {
  files.SetKey(L"ModelName", L"Laser 9000");
  files.SetKey(L"UpdateEXE", L"none");
  files.SetKey(L"ModelID", L"None");
  files.SetKey(L"WAT", L"ERROR");
  locator.Init(files.dataFile());
  CNamePageAnswer names;
  EXPECT_FALSE(names.GetName(DriverInfoIndex::kModelName));
  names.SetFilePath(&locator);
  EXPECT_EQ(names.GetName(DriverInfoIndex{4}, 6), L"Laser");
  EXPECT_EQ(names.GetName(DriverInfoIndex{15}), L"none");
  EXPECT_FALSE(names.GetName(DriverInfoIndex{16}));
  EXPECT_FALSE(names.GetName(DriverInfoIndex::kModelID));
  EXPECT_FALSE(locator.GetFilePath(kStampList));
}

}  // namespace
