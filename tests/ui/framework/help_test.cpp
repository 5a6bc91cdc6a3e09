#include "ui/framework/help/help.h"

#include <aclapi.h>
#include <commctrl.h>
#include <sddl.h>
#include <setupapi.h>
#include <shlobj.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "host/spooler/model.h"
#include "storage/security.h"
#include "tests/support/access_list.h"
#include "tests/support/import_patch.h"
#include "tests/ui/framework/hook_probe.h"
#include "ui/framework/help/help_cab.h"
#include "ui/framework/managers/ui_mgr.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using namespace UIProc;

// What lets an account put other content in a file or a folder, or give itself the right to.
constexpr ACCESS_MASK kWriteAccess = FILE_WRITE_DATA | FILE_APPEND_DATA | FILE_WRITE_EA | FILE_WRITE_ATTRIBUTES |
                                     FILE_DELETE_CHILD | DELETE | WRITE_DAC | WRITE_OWNER | GENERIC_WRITE | GENERIC_ALL;

class HelpCache : public testing::Test {
 protected:
  ~HelpCache() override {
    host::ForgetDriverState();
    host::RemoveTree(*GetSpecialFolder(CSIDL_LOCAL_APPDATA) + L"\\VORLAQ");
  }

  std::optional<std::wstring> Prepare(LANGID language, HelpCabMode mode = HelpCabMode::kExtractOnce) {
    return CHelpCab::PrepareHelpFile(model.folder(), L"Driver", cabinet, language, mode);
  }

  const host::Model model;
  const std::wstring cabinet = model.Key(L"HelpCab");
  const std::wstring cache = CHelpCab::GetHelpFolder(L"Driver").value();
};

TEST_F(HelpCache, ExtractsOneLanguageOnceAndForgetsItWithTheDriver) {
  const auto german = Prepare(0x407);
  ASSERT_EQ(german, cache + L"VQ420.0x407.chm");
  EXPECT_THAT(host::NamesIn(cache), UnorderedElementsAre(cabinet, L"VQ420.0x407.chm"));
  EXPECT_TRUE(IsTaggedHelpCabinet(model.PathOf(L"HelpCab")));
  EXPECT_TRUE(CharsOf(ReadWholeFile(cache + cabinet).value()).starts_with("MSCF"));

  const auto extracted = ReadWholeFile(*german);
  ReplaceWholeFile(*german, BytesOfText("old"));
  Prepare(0x407);
  EXPECT_NE(ReadWholeFile(*german), extracted);
  Prepare(0x407, HelpCabMode::kExtractAlways);
  EXPECT_EQ(ReadWholeFile(*german), extracted);

  ReplaceWholeFile(cache + L"OTHER.0x407.chm", {});
  EXPECT_FALSE(CHelpCab::DeleteHelpFiles(L"Driver", L""));
  EXPECT_TRUE(CHelpCab::DeleteHelpFiles(L"Driver", cabinet));
  EXPECT_THAT(host::NamesIn(cache), ElementsAre(L"OTHER.0x407.chm"));
}

TEST_F(HelpCache, ReadsAPlainCabinetWhereItIsAndRefusesADamagedOne) {
  ASSERT_TRUE(RestoreCabinetSignature(model.PathOf(L"HelpCab")));
  EXPECT_TRUE(Prepare(0x409));
  ReplaceWholeFile(model.PathOf(L"HelpCab"), BytesOfText("MSCF and nothing else"));
  EXPECT_FALSE(Prepare(0x407));
  EXPECT_THAT(host::NamesIn(cache), ElementsAre(L"VQ420.0x409.chm"));
  EXPECT_FALSE(CHelpCab::GetHelpFolder(L"..\\Driver"));
}

// Wine makes the access list of a new folder from its Unix mode, whatever the folder was made with, so this reads what
// the cache asks for.
namespace made {

const ImportPatch* patch = nullptr;
std::map<std::wstring, std::optional<AccessList>> folders;

BOOL WINAPI CreateDirectoryW(const wchar_t* path, SECURITY_ATTRIBUTES* security) {
  folders[path] = security ? AccessListOf(security->lpSecurityDescriptor) : std::nullopt;
  return patch->original<decltype(::CreateDirectoryW)>()(path, security);
}

}  // namespace made

TEST(HelpCacheSecurity, OnlyAdministratorsAndTheSystemWriteTheSharedCacheAndWhatIsMadeInIt) {
  std::optional<std::wstring> cache;
  {
    const ImportPatch patch{"CreateDirectoryW", reinterpret_cast<const void*>(&made::CreateDirectoryW)};
    made::patch = &patch;
    cache = CHelpCab::GetHelpFolder(L"Fresh");
  }
  host::ForgetDriverState();
  ASSERT_TRUE(cache);
  const auto asked = made::folders.find(cache->substr(0, cache->size() - 1));
  ASSERT_NE(asked, made::folders.end());
  const auto& list = asked->second;
  ASSERT_TRUE(list) << "made with the list of the folder above";
  EXPECT_TRUE(list->protectedFromParent) << "the common folder lets users add files";
  const std::map<std::wstring, ACCESS_MASK> expected{
      {kSystem, FILE_ALL_ACCESS}, {kAdministrators, FILE_ALL_ACCESS}, {kEveryone, FILE_GENERIC_READ | FILE_EXECUTE}};
  EXPECT_EQ(list->allowed, expected);
  EXPECT_EQ(list->inheritedByFiles, expected);
  EXPECT_EQ(list->inheritedByFolders, expected);
  for (const auto& [account, rights] : list->allowed) {
    const bool trusted = account == kAdministrators || account == kSystem;
    EXPECT_EQ(rights & kWriteAccess, trusted ? FILE_ALL_ACCESS & kWriteAccess : 0) << account;
  }
}

TEST_F(HelpCache, NeverShowsAFileThatAnotherAccountCouldHaveWritten) {
  const std::wstring helpFile = cache + L"VQ420.0x407.chm";
  const auto genuine = ReadWholeFile(Prepare(0x407).value());
  const auto othersMayWrite = [](const std::wstring& path) {
    return AccessListOfFile(path).value().AllowedTo(kEveryone) & kWriteAccess;
  };

  ASSERT_TRUE(ReplaceWholeFile(helpFile, BytesOfText("planted")) && LetEveryoneWrite(helpFile));
  ASSERT_TRUE(othersMayWrite(helpFile));
  EXPECT_EQ(Prepare(0x407), helpFile);
  EXPECT_EQ(ReadWholeFile(helpFile), genuine);
  EXPECT_FALSE(othersMayWrite(helpFile));

  ASSERT_TRUE(DeleteFileW(helpFile.c_str()));
  ASSERT_TRUE(ReplaceWholeFile(cache + cabinet, BytesOfText("MSCF planted")) && LetEveryoneWrite(cache + cabinet));
  EXPECT_EQ(Prepare(0x407), helpFile);
  EXPECT_EQ(ReadWholeFile(helpFile), genuine);

  // Where anyone may change the shared cache, the user's own takes its place.
  ASSERT_TRUE(DeleteFileW(helpFile.c_str()));
  ASSERT_TRUE(LetEveryoneWrite(cache));
  const std::wstring own = *GetSpecialFolder(CSIDL_LOCAL_APPDATA) + L"\\VORLAQ\\Driver\\HELP\\";
  EXPECT_EQ(Prepare(0x407), own + L"VQ420.0x407.chm");
  EXPECT_EQ(ReadWholeFile(own + L"VQ420.0x407.chm"), genuine);
  EXPECT_THAT(host::NamesIn(cache), ElementsAre(cabinet));

  EXPECT_TRUE(CHelpCab::DeleteHelpFiles(L"Driver", cabinet));
  EXPECT_THAT(host::NamesIn(own), IsEmpty());
}

// On Windows a file that is extracted into a folder gets the folder's inheritable entries, one that lets everyone write
// among them. Wine makes a file's list from its Unix mode and passes no entry on, so here the extraction is followed
// by what such an entry would have given the files made in the shared cache.
namespace opened {

const ImportPatch* patch = nullptr;
std::wstring folder;
decltype(SetupIterateCabinetW)* iterate = nullptr;
PSP_FILE_CALLBACK_W callback = nullptr;
std::vector<std::wstring> targets;

UINT CALLBACK NoteTarget(void* context, UINT notification, UINT_PTR first, UINT_PTR second) {
  const UINT answer = callback(context, notification, first, second);
  if (notification == SPFILENOTIFY_FILEINCABINET && answer == FILEOP_DOIT) {
    targets.emplace_back(reinterpret_cast<const FILE_IN_CABINET_INFO_W*>(first)->FullTargetName);
  }
  return answer;
}

BOOL WINAPI Extract(const wchar_t* cabinet, DWORD reserved, PSP_FILE_CALLBACK_W codes, void* context) {
  callback = codes;
  targets.clear();
  const BOOL extracted = iterate(cabinet, reserved, NoteTarget, context);
  for (const std::wstring& target : targets) {
    if (target.starts_with(folder) && !LetEveryoneWrite(target)) ADD_FAILURE() << target;
  }
  return extracted;
}

FARPROC WINAPI GetProcAddress(HMODULE module, const char* name) {
  const FARPROC found = patch->original<decltype(::GetProcAddress)>()(module, name);
  if (!IS_INTRESOURCE(name) && std::string_view{name} == "SetupIterateCabinetW") {
    iterate = reinterpret_cast<decltype(iterate)>(reinterpret_cast<void*>(found));
    return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&Extract));
  }
  return found;
}

}  // namespace opened

TEST_F(HelpCache, RefusesAFileThatWasOpenToEveryoneWhenItWasExtracted) {
  const ImportPatch patch{"GetProcAddress", reinterpret_cast<const void*>(&opened::GetProcAddress)};
  opened::patch = &patch;
  opened::folder = cache;

  const std::wstring own = *GetSpecialFolder(CSIDL_LOCAL_APPDATA) + L"\\VORLAQ\\Driver\\HELP\\";
  EXPECT_EQ(Prepare(0x407), own + L"VQ420.0x407.chm");
  EXPECT_THAT(opened::targets, ElementsAre(own + L"VQ420.0x407.chm"));
  EXPECT_THAT(host::NamesIn(cache), ElementsAre(cabinet));
}

namespace linked {

const ImportPatch* patch = nullptr;
std::wstring folder;

DWORD WINAPI GetFileAttributesW(const wchar_t* path) {
  const DWORD attributes = patch->original<decltype(::GetFileAttributesW)>()(path);
  return folder == path && attributes != INVALID_FILE_ATTRIBUTES ? attributes | FILE_ATTRIBUTE_REPARSE_POINT
                                                                 : attributes;
}

}  // namespace linked

// Wine keeps no access list that says less than the Unix mode, so the list that a folder would have on Windows is
// handed to the code that reads it.
namespace listed {

const ImportPatch* patch = nullptr;
std::wstring folder;
// Everyone may read and add files, but neither add folders, delete, rename nor take anything: FRFX with FILE_ADD_FILE
// alone, the one right that plants a help file.
constexpr auto kAddFilesOnly = L"O:BAD:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200ab;;;WD)";

DWORD WINAPI GetNamedSecurityInfoW(const wchar_t* path, SE_OBJECT_TYPE type, SECURITY_INFORMATION wanted, PSID* owner,
                                   PSID* group, PACL* dacl, PACL* sacl, PSECURITY_DESCRIPTOR* descriptor) {
  if (folder != path || group || sacl || !descriptor) {
    return patch->original<decltype(::GetNamedSecurityInfoW)>()(path, type, wanted, owner, group, dacl, sacl,
                                                                descriptor);
  }
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(kAddFilesOnly, SDDL_REVISION_1, descriptor, nullptr)) {
    return GetLastError();
  }
  BOOL present = FALSE;
  BOOL defaulted = FALSE;
  if (owner) GetSecurityDescriptorOwner(*descriptor, owner, &defaulted);
  if (dacl) GetSecurityDescriptorDacl(*descriptor, &present, dacl, &defaulted);
  return ERROR_SUCCESS;
}

}  // namespace listed

// Whoever may add a file to the shared cache can plant a help file there, and whoever may take a folder above it can
// rename the cache, or put a link to another in its place. Adding files above the cache is harmless.
TEST_F(HelpCache, GoesToTheUsersOwnWhereAnotherAccountCouldAddToTheCacheOrTakeAFolderOnTheWay) {
  const std::wstring common = *GetSpecialFolder(CSIDL_COMMON_APPDATA);
  const std::wstring own = *GetSpecialFolder(CSIDL_LOCAL_APPDATA) + L"\\VORLAQ";
  enum class Opening { kEveryoneWrites, kLink, kEveryoneAddsFiles };
  const struct {
    const wchar_t* folder;
    Opening opening;
    bool shared;
  } kCases[] = {
      {L"\\VORLAQ", Opening::kEveryoneWrites, false},
      {L"\\VORLAQ\\Driver", Opening::kEveryoneWrites, false},
      // Wine makes no junctions, so what Windows tells of one is played.
      {L"\\VORLAQ", Opening::kLink, false},
      {L"\\VORLAQ\\Driver", Opening::kLink, false},
      {L"\\VORLAQ\\Driver\\HELP", Opening::kLink, false},
      {L"\\VORLAQ\\Driver\\HELP", Opening::kEveryoneAddsFiles, false},
      {L"\\VORLAQ\\Driver", Opening::kEveryoneAddsFiles, true},
      {L"\\VORLAQ", Opening::kEveryoneAddsFiles, true},
  };
  for (const auto& [folder, opening, shared] : kCases) {
    host::RemoveTree(common + L"\\VORLAQ");
    host::RemoveTree(own);
    ASSERT_EQ(CHelpCab::GetHelpFolder(L"Driver"), cache);
    std::optional<ImportPatch> patch;
    switch (opening) {
      case Opening::kEveryoneWrites:
        ASSERT_TRUE(LetEveryoneWrite(common + folder));
        break;
      case Opening::kLink:
        patch.emplace("GetFileAttributesW", reinterpret_cast<const void*>(&linked::GetFileAttributesW));
        linked::patch = &*patch;
        linked::folder = common + folder;
        break;
      case Opening::kEveryoneAddsFiles:
        patch.emplace("GetNamedSecurityInfoW", reinterpret_cast<const void*>(&listed::GetNamedSecurityInfoW));
        listed::patch = &*patch;
        listed::folder = common + folder;
        break;
    }
    const std::wstring helpFile = (shared ? cache : own + L"\\Driver\\HELP\\") + L"VQ420.0x407.chm";
    EXPECT_EQ(Prepare(0x407), helpFile) << folder << ' ' << static_cast<int>(opening);
    if (!shared) {
      EXPECT_THAT(host::NamesIn(cache), IsEmpty()) << folder << ' ' << static_cast<int>(opening);
    }
  }
  host::RemoveTree(common + L"\\VORLAQ");
  ASSERT_EQ(CHelpCab::GetHelpFolder(L"Driver"), cache);
  EXPECT_EQ(Prepare(0x407), cache + L"VQ420.0x407.chm");
}

TEST(Help, StaysOnTheScreenAndNamesItsTopic) {
  constexpr SIZE kScreen{1200, 800};
  EXPECT_THAT(CHelp::GetHelpWindowRect(HelpMode::kPage, kScreen, {}), FieldsAre(799, 10, 1199, 410));
  EXPECT_THAT(CHelp::GetHelpWindowRect(HelpMode::kPopup, kScreen, {900, 600}), FieldsAre(900, 600, 1200, 800));
  EXPECT_THAT(CHelp::GetHelpWindowRect(HelpMode::kPopup, kScreen, {901, 601}), FieldsAre(601, 401, 901, 601));

  CHelp help;
  help.SetPath(L"a.chm");
  EXPECT_EQ(help.GetTopicUrl(HelpMode::kPage, 123), L"a.chm::/html/00123.htm>VQHelpType1");
  EXPECT_EQ(help.GetTopicUrl(HelpMode::kMenu, 100105), L"a.chm::/html/100105.htm>VQHelpType2");
}

TEST(ToolTips, ShareTheThreadsHookUntilTheLastOneCloses) {
  InitCommonControls();
  const HookProbe probe;
  const UniqueWindow dialog{
      CreateWindowW(WC_STATICW, nullptr, WS_POPUP, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr)};
  CUIMgr first{nullptr};
  CUIMgr second{nullptr};
  CToolTip page1{first};
  CToolTip page2{first};
  CToolTip other{second};
  CToolTip failed{second};
  for (CToolTip* toolTip : {&page1, &page2, &other}) ASSERT_TRUE(toolTip->Create(dialog.get()));
  ASSERT_FALSE(failed.Create(reinterpret_cast<HWND>(0xBAD)));

  for (CToolTip* toolTip : {&failed, &page1, &page2, &page2}) toolTip->Destroy();
  EXPECT_TRUE(probe.SeesAHook());
  other.Destroy();
  EXPECT_FALSE(probe.SeesAHook());
}

}  // namespace
