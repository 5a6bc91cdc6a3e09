/*
 * Tests the CIFAUDF calls that keep driver settings in the registry, together with the trace log
 * that one of those settings switches on. Many tests write through one route and read through the
 * other, either the facade or a raw StoreKey, so that key names and byte layouts are fixed and not
 * merely consistent with themselves. The external folder tests also go through CFilePagePath,
 * because a folder the facade refuses must not be used to locate a model either. The trace tests
 * go from formatting one line, through the mode that allows writing, to a line written by a real
 * driver export.
 */
#include "storage/facade.h"

#include "base/handles.h"
#include "base/identity.h"
#include "host/spooler/driver.h"
#include "storage/locator.h"
#include "storage/trace.h"
#include "tests/storage/fixture.h"

namespace {

using DDI::CIFAUDF;
using Facade = StorageTest;
using Trace = StorageTest;

constexpr auto kConnection = L"\\\\server\\Laser,LPT1:";

void PutText(const std::wstring& key, const wchar_t* name, const std::wstring& text) {
  ASSERT_TRUE(StoreKey::Create(kBaseKey + key).SetText(name, text));
}
// A missing value and an empty one both come back as no bytes.
Bytes Stored(const std::wstring& key, const wchar_t* name) {
  return StoreKey::Open(kBaseKey + key).GetBytes(name).value_or(Bytes{});
}

TEST_F(Facade, KeepsEachSettingWhereOtherModulesLookForIt) {
  // The printer's two leading backslashes shrink to the one that separates it from the user's name
  // in the key path.
  const std::wstring languageKey = L"Drv\\MultiLanguage\\" + *GetUserNameString() + L"\\server\\Laser";
  ASSERT_TRUE(CIFAUDF::SetLangID(L"Drv", L"\\\\server\\Laser", 0x407));
  EXPECT_EQ(Stored(languageKey, L"LangID"), (Bytes{7, 4, 0, 0}));
  EXPECT_EQ(CIFAUDF::GetLangID(L"Drv", L"\\\\server\\Laser"), 0x407);
  EXPECT_TRUE(CIFAUDF::DeleteMultiLanguage(L"Drv"));
  EXPECT_EQ(CIFAUDF::GetLangID(L"Drv", L"\\\\server\\Laser"), 0);

  ASSERT_TRUE(CIFAUDF::SetCfgxBinFileTime(L"Drv", kConnection, {1, 2}));
  // In this key the backslashes become commas and the port is dropped. The low half of the time
  // comes first.
  EXPECT_EQ(Stored(L"Drv\\CFGXBIN\\,,server,Laser", L"FileTime"), (Bytes{1, 0, 0, 0, 2, 0, 0, 0}));
  EXPECT_EQ(CIFAUDF::GetCfgxBinFileTime(L"Drv", kConnection).value().dwHighDateTime, 2U);
  EXPECT_TRUE(CIFAUDF::DeleteCfgxBin(L"Drv"));
  EXPECT_FALSE(CIFAUDF::GetCfgxBinFileTime(L"Drv", kConnection));

  // Nothing has been stored yet, so there is nothing to delete and the call reports false.
  EXPECT_FALSE(CIFAUDF::DeletePresetData(L"Drv"));
  PutText(L"Drv\\PresetData\\someone", L"x", L"y");
  EXPECT_TRUE(CIFAUDF::DeletePresetData(L"Drv"));

  CIFAUDF store;
  store.Init(kConnection, L"Drv");
  ASSERT_TRUE(store.SetTonerAndPhotoSts({.toner = {55}}));
  // This key uses the bare printer name, without server or port.
  EXPECT_EQ(Stored(L"Drv\\TempSTS\\Laser", L"TonerAndPhotoSts").at(16), 55);
  EXPECT_EQ(store.GetTonerAndPhotoSts().value().toner[0], 55);
  EXPECT_TRUE(store.DeleteTonerAndPhotoSts());
  EXPECT_FALSE(store.DeleteTonerAndPhotoSts());
  StoreKey::Create(kBaseKey + L"Drv").SetDword(L"TonerInquire", 9);
  EXPECT_EQ(store.GetTonerSetting(TonerSetting::kInquire), 9U);
  EXPECT_EQ(store.GetTonerSetting(TonerSetting::kTimer), 0U);
}

TEST_F(Facade, ClearsAnUpdateFlagOnlyWhereThePrinterHasAKey) {
  constexpr auto kDocument = ConfigUpdateKind::kDocument;
  // The printer has no key yet, so the call fails.
  EXPECT_FALSE(CIFAUDF::SetConfigUpdateFlag(L"Laser", L"Drv", kDocument));
  PutText(L"Drv\\Laser", L"CONFIG_UPDATE_FLAG_DOCPROP", L"1");
  EXPECT_TRUE(CIFAUDF::GetConfigUpdateFlag(L"Laser", L"Drv", kDocument));
  EXPECT_FALSE(CIFAUDF::GetConfigUpdateFlag(L"Laser", L"Drv", ConfigUpdateKind::kDevice));
  // A kind outside the known ones reads as not set.
  EXPECT_FALSE(CIFAUDF::GetConfigUpdateFlag(L"Laser", L"Drv", ConfigUpdateKind{3}));

  EXPECT_TRUE(CIFAUDF::SetConfigUpdateFlag(L"Laser", L"Drv", kDocument));
  // The flag is stored as the text 0 in a zero-filled buffer of 130 wide characters, not just as
  // the two characters it needs.
  Bytes zero(260);
  zero[0] = '0';
  EXPECT_EQ(Stored(L"Drv\\Laser", L"CONFIG_UPDATE_FLAG_DOCPROP"), zero);
}

TEST_F(Facade, TextsAreBoundedAndTerminated) {
  // 129 characters and the terminator fill a buffer of 130.
  const std::wstring longest(129, L'p');
  constexpr auto kClueKey = L"SOFTWARE\\WOW6432Node\\VORLAQ\\PRINTER\\VQCLUE";
  EXPECT_FALSE(CIFAUDF::SetClueFile(1, longest + L'p'));
  // The refused text must leave no trace, not even an empty key.
  EXPECT_FALSE(StoreKey::Open(kClueKey));
  EXPECT_TRUE(CIFAUDF::SetClueFile(1, longest));
  EXPECT_EQ(StoreKey::Open(kClueKey).GetText(L"VQCLUEFILE"), longest);
  EXPECT_EQ(StoreKey::Open(kClueKey).GetDword(L"VQCLUE"), 1U);

  // The registry doesn't check that a string is terminated or has whole characters. These 7 bytes
  // are three characters and half of a fourth, which has to be dropped.
  StoreKey::Create(kBaseKey + L"Drv\\Laser")
      .SetBytes(L"CONFIG_EXTFILE_PATH", Bytes{'C', 0, ':', 0, '\\', 0, 'x'}, REG_SZ);
  EXPECT_EQ(CIFAUDF::GetExtFilePath(L"Drv", L"Laser"), L"C:\\");
  // Three characters for the drive and 126 more make the longest path that is accepted; one more
  // is refused.
  const std::wstring folder = L"C:\\" + longest.substr(3);
  PutText(L"Drv\\Laser", L"CONFIG_EXTFILE_PATH", folder);
  EXPECT_EQ(CIFAUDF::GetExtFilePath(L"Drv", L"Laser"), folder);
  PutText(L"Drv\\Laser", L"CONFIG_EXTFILE_PATH", folder + L'p');
  EXPECT_FALSE(CIFAUDF::GetExtFilePath(L"Drv", L"Laser"));
}

void Describe(const host::ScratchFolder& where, const std::string& revision) {
  // The attribute of the innermost element is the model's revision, which decides below whether an
  // external folder is kept.
  WriteText(where / L"M.XML", "<r><n><i><a><am a='" + revision + "'/></a></i></n></r>");
}

// The spooler and every user who prints read the model from this folder, and any account can write it. A folder that
// is refused is deleted when the driver is set up again, even where its other name leads to the same model.
TEST_F(Facade, AnExtFolderIsOnlyALocalAbsoluteOne) {
  files.SetKey(L"ModuleFolder", L"C:\\modules");
  files.SetKey(L"DriverNameForInstall", L"Drv");
  files.SetKey(L"CFGX", L"M.XML");
  Describe(folder, "16");
  const std::wstring& models = folder.path();
  const std::wstring drive = models.substr(0, 2);
  const std::wstring leaf = models.substr(models.find_last_of(L'\\') + 1);
  // The same folder with forward slashes, a small drive letter and a slash at the end.
  std::wstring slashed = models + L'/';
  std::ranges::replace(slashed, L'\\', L'/');
  slashed[0] = static_cast<wchar_t>(towlower(slashed[0]));
  wchar_t previous[MAX_PATH];
  // With the models folder as current directory, the relative forms below lead to a real model.
  // They are thus refused for their form and not because nothing is there.
  ASSERT_TRUE(GetCurrentDirectoryW(MAX_PATH, previous) && SetCurrentDirectoryW(models.c_str()));
  // The current directory belongs to the whole process, and Windows won't remove a folder that is
  // one, so it is restored before the fixture cleans up.
  const ScopeExit back{[&] { SetCurrentDirectoryW(previous); }};

  const std::pair<std::wstring, bool> cases[] = {
      {models, true},
      {slashed, true},
      {L"\\\\server\\share\\models", false},
      {L"//server/share/models", false},
      {L"\\/server\\share", false},
      {L"\\\\?\\UNC\\server\\share", false},
      {L"\\\\.\\UNC\\server\\share", false},
      {L"\\\\.\\pipe\\models", false},
      {L"\\\\.\\" + models, false},
      {L"\\\\?\\" + models, false},
      {L"\\??\\" + models, false},
      {models.substr(2), false},
      {leaf, false},
      {L"..\\" + leaf, false},
      {drive + L"..\\" + leaf, false},
      {drive, false},
      {L"1:\\models", false},
  };
  for (const auto& [ext, accepted] : cases) {
    PutText(L"Drv\\Laser", L"CONFIG_EXTFILE_PATH", ext);
    CFilePagePath locator;
    locator.InitForPrinter(L"Laser", files.dataFile());
    if (accepted) {
      EXPECT_EQ(CIFAUDF::GetExtFilePath(L"Drv", L"Laser"), ext);
      EXPECT_NE(locator.GetFolder(ModelFileKind::kModelDescription), L"C:\\modules\\") << ext;
    } else {
      EXPECT_FALSE(CIFAUDF::GetExtFilePath(L"Drv", L"Laser")) << ext;
      // A refused folder makes the locator fall back to the module folder.
      EXPECT_EQ(locator.GetFolder(ModelFileKind::kModelDescription), L"C:\\modules\\") << ext;
    }
    EXPECT_TRUE(CIFAUDF::DeleteExtFilePaths(L"Drv", files.dataFile()));
    // The raw value is read because GetExtFilePath would hide a refused one that is still stored.
    EXPECT_EQ(Stored(L"Drv\\Laser", L"CONFIG_EXTFILE_PATH").empty(), !accepted) << ext;
  }
}

TEST_F(Facade, KeepsOnlyExtFoldersOfTheSameRevision) {
  // Neither a data file nor any stored folder is there yet.
  EXPECT_FALSE(CIFAUDF::DeleteExtFilePaths(L"Drv"));
  const host::ScratchFolder same, other, broken;
  files.SetKey(L"CFGX", L"M.XML");
  Describe(folder, "16");
  // Revisions are compared as numbers, so 0x10 equals 16.
  Describe(same, "0x10");
  Describe(other, "17");
  // This isn't well-formed XML, so no revision can be read, and such a folder goes as well.
  Describe(broken, "<");
  PutText(L"Drv\\other", L"CONFIG_EXTFILE_PATH", other.path());
  PutText(L"Drv\\broken", L"CONFIG_EXTFILE_PATH", broken.path());
  PutText(L"Drv\\same", L"CONFIG_EXTFILE_PATH", same.path());
  // The same folder, but named in a form that is never read.
  wchar_t previous[MAX_PATH];
  ASSERT_TRUE(GetCurrentDirectoryW(MAX_PATH, previous) && SetCurrentDirectoryW(same.path().c_str()));
  // Declared after the scratch folders, so it leaves the folder before that is removed.
  const ScopeExit back{[&] { SetCurrentDirectoryW(previous); }};
  PutText(L"Drv\\relative", L"CONFIG_EXTFILE_PATH", L".");

  EXPECT_TRUE(CIFAUDF::DeleteExtFilePaths(L"Drv", files.dataFile()));
  EXPECT_FALSE(StoreKey::Open(kBaseKey + L"Drv\\relative").GetText(L"CONFIG_EXTFILE_PATH"));
  EXPECT_FALSE(CIFAUDF::GetExtFilePath(L"Drv", L"other"));
  EXPECT_FALSE(CIFAUDF::GetExtFilePath(L"Drv", L"broken"));
  EXPECT_EQ(CIFAUDF::GetExtFilePath(L"Drv", L"same"), same.path());
  // Without a data file there is no revision to compare with, and even the matching folder is
  // dropped.
  EXPECT_TRUE(CIFAUDF::DeleteExtFilePaths(L"Drv"));
  EXPECT_FALSE(CIFAUDF::GetExtFilePath(L"Drv", L"same"));
}

std::string Log() { return ReadText(StoreFolder() + L"trace.log"); }

TEST_F(Trace, LineHasTheExactFormat) {
  const SYSTEMTIME time{.wHour = 9, .wMinute = 5, .wSecond = 3, .wMilliseconds = 7};
  const std::string tail = " 09::05::03.007,1a4,2c\r\n";
  EXPECT_EQ(TraceLogLine("A::B", time, 0x1A4, 0x2C), "A::B" + tail);
  // A line has at most 255 characters. The tail takes 24 of them, so the name is cut to 231 and
  // the time and ids stay whole.
  EXPECT_EQ(TraceLogLine(std::string(300, 'n'), time, 0x1A4, 0x2C), std::string(255 - tail.size(), 'n') + tail);
}

TEST_F(Trace, AppendsOnlyWhileBitZeroIsSet) {
  // There is no key yet, so this leaves nothing in the log and the mode can't be set either.
  WriteTrace({}, "no store,");
  EXPECT_FALSE(CIFAUDF::SetTraceMode(1));
  PutText(L"", L"TraceMode", L"0x13");
  // The stored text is read as hexadecimal: 0x13 is 19.
  EXPECT_EQ(CIFAUDF::GetTraceMode(), 19U);
  for (const DWORD mode : {0, 1, 2, 3, 18, 19}) {
    ASSERT_TRUE(CIFAUDF::SetTraceMode(mode));
    WriteTrace({}, std::to_string(mode) + ',');
  }
  // Only the odd modes have bit zero set; 2 and 18 write nothing.
  EXPECT_EQ(Log(), "1,3,19,");
}

// A call reads the mode once: what another process stores meanwhile counts from the next call on.
TEST_F(Trace, AScopeKeepsTheModeThatItFound) {
  AllocateTraceModeSlot();
  // Runs after the block below has closed its scopes, which need the slot.
  const ScopeExit freeSlot{[] { FreeTraceModeSlot(); }};
  PutText(L"", L"TraceMode", L"1");
  {
    const TraceModeScope call;
    PutText(L"", L"TraceMode", L"0");
    WriteTrace({}, "kept,");
    { const TraceModeScope inner; }
    // The inner scope has ended without taking the outer one's mode with it.
    EXPECT_EQ(CIFAUDF::GetTraceMode(), 1U);
    // A mode set by the call itself does replace the one it keeps, unlike one that is stored from
    // outside.
    ASSERT_TRUE(CIFAUDF::SetTraceMode(3));
    EXPECT_EQ(CIFAUDF::GetTraceMode(), 3U);
    PutText(L"", L"TraceMode", L"0");
  }
  // With the scope gone, the mode comes from the store again.
  EXPECT_EQ(CIFAUDF::GetTraceMode(), 0U);
  WriteTrace({}, "dropped,");
  EXPECT_EQ(Log(), "kept,");
}

TEST_F(Trace, AnExportWritesItsLine) {
  const host::Driver driver;
  PutText(L"", L"TraceMode", L"1");
  EXPORT_OF(driver, DrvUpgradePrinter)(1, nullptr);

  std::string line = Log();
  // If there is no space, npos + 1 wraps to 0 and the position stays valid.
  const size_t time = line.find(' ') + 1;
  // Masks just the 14 characters of the time, or fewer in a short line, so that the ids after it
  // are still compared exactly.
  std::replace_if(line.begin() + time, line.begin() + std::min(time + 14, line.size()), ::isdigit, '#');
  char ids[32];
  std::snprintf(ids, sizeof ids, ",%lx,%lx\r\n", GetCurrentProcessId(), GetCurrentThreadId());
  EXPECT_EQ(line, std::string{"DrvUpgradePrinter::DrvUpgradePrinter ##::##::##.###"} + ids);
}

}  // namespace
