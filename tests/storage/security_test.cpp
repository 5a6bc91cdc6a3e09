#include "storage/security.h"

#include <sddl.h>

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/handles.h"
#include "host/spooler/host.h"
#include "tests/support/access_list.h"

namespace {

using VQREG::kFileChangeRights;
using VQREG::OnlyTrustedCanChange;

std::wstring CurrentUser() {
  HANDLE opened = nullptr;
  EXPECT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &opened));
  const UniqueKernelHandle token{opened};
  BYTE user[SECURITY_MAX_SID_SIZE + sizeof(TOKEN_USER)]{};
  DWORD size = sizeof user;
  EXPECT_TRUE(GetTokenInformation(token.get(), TokenUser, user, size, &size));
  wchar_t* text = nullptr;
  EXPECT_TRUE(ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user)->User.Sid, &text));
  const UniqueLocal<wchar_t*> owned{text};
  return text;
}

// Wine keeps no owner of a file, so the owners are judged in descriptors.
TEST(OnlyTrustedCanChange, TrustsTheUserTheAdministratorsAndTheSystemAlone) {
  const std::wstring me = CurrentUser();
  const std::wstring kTrusted = L"(A;;FA;;;SY)(A;;FA;;;BA)(A;;FA;;;" + me + L")";
  const struct {
    std::wstring descriptor;
    bool trusted;
  } cases[] = {
      {L"O:BAD:" + kTrusted + L"(A;;FRFX;;;WD)", true},
      {L"O:SYD:" + kTrusted, true},
      {L"O:" + me + L"D:" + kTrusted + L"(A;;0x2;;;OW)", true},
      {L"O:BUD:" + kTrusted, false},
      {L"O:S-1-5-21-1-2-3-1001D:" + kTrusted, false},
      {L"O:BAD:" + kTrusted + L"(A;;FW;;;BU)", false},
      {L"O:BAD:" + kTrusted + L"(A;;WD;;;AU)", false},
      {L"O:BAD:" + kTrusted + L"(A;;WO;;;S-1-5-21-1-2-3-1001)", false},
      {L"O:BAD:" + kTrusted + L"(A;;GA;;;WD)", false},
      {L"O:BAD:" + kTrusted + L"(A;;SD;;;WD)", false},
      // An entry that only passes on to new files, and one that refuses, give no one a right here.
      {L"O:BAD:" + kTrusted + L"(A;OICIIO;FA;;;CO)(D;;FA;;;WD)", true},
      {L"O:BAD:(A;OICI;FA;;;WD)", false},
      {L"O:BA", false},
  };
  for (const auto& [text, trusted] : cases) {
    PSECURITY_DESCRIPTOR made = nullptr;
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(text.c_str(), SDDL_REVISION_1, &made, nullptr))
        << text;
    const UniqueLocal<PSECURITY_DESCRIPTOR> descriptor{made};
    EXPECT_EQ(OnlyTrustedCanChange(descriptor.get(), kFileChangeRights), trusted) << text;
  }

  // Wine reads "D:NO_ACCESS_CONTROL" as an empty list, so the list that lets everyone in is made by hand.
  SECURITY_DESCRIPTOR open{};
  BYTE administrators[SECURITY_MAX_SID_SIZE]{};
  DWORD size = sizeof administrators;
  ASSERT_TRUE(CreateWellKnownSid(WinBuiltinAdministratorsSid, nullptr, administrators, &size) &&
              InitializeSecurityDescriptor(&open, SECURITY_DESCRIPTOR_REVISION) &&
              SetSecurityDescriptorOwner(&open, administrators, FALSE) &&
              SetSecurityDescriptorDacl(&open, TRUE, nullptr, FALSE));
  EXPECT_FALSE(OnlyTrustedCanChange(&open, kFileChangeRights));
}

// Each right that changes a file or a folder is enough by itself, granted beside the rights to read it.
TEST(OnlyTrustedCanChange, RefusesAnyOneChangeRightThatAnotherAccountHas) {
  const std::wstring kTrusted = L"O:BAD:(A;;FA;;;SY)(A;;FA;;;BA)";
  const struct {
    const char* name;
    ACCESS_MASK right;
  } kRights[] = {
      {"FILE_WRITE_DATA, which adds a file to a folder", FILE_WRITE_DATA},
      {"FILE_APPEND_DATA, which adds a folder", FILE_APPEND_DATA},
      {"FILE_WRITE_EA", FILE_WRITE_EA},
      {"FILE_WRITE_ATTRIBUTES", FILE_WRITE_ATTRIBUTES},
      {"FILE_DELETE_CHILD", FILE_DELETE_CHILD},
      {"DELETE", DELETE},
      {"WRITE_DAC", WRITE_DAC},
      {"WRITE_OWNER", WRITE_OWNER},
      {"GENERIC_WRITE", GENERIC_WRITE},
      {"GENERIC_ALL", GENERIC_ALL},
  };
  const auto trusted = [&](ACCESS_MASK everyone) {
    wchar_t entry[64];
    swprintf(entry, std::size(entry), L"(A;;0x%lx;;;WD)", static_cast<unsigned long>(everyone));
    PSECURITY_DESCRIPTOR made = nullptr;
    EXPECT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW((kTrusted + entry).c_str(), SDDL_REVISION_1, &made,
                                                                     nullptr));
    const UniqueLocal<PSECURITY_DESCRIPTOR> descriptor{made};
    return made && OnlyTrustedCanChange(descriptor.get(), kFileChangeRights);
  };
  EXPECT_TRUE(trusted(FILE_GENERIC_READ | FILE_GENERIC_EXECUTE)) << "reading and listing change nothing";
  for (const auto& [name, right] : kRights) {
    EXPECT_FALSE(trusted(FILE_GENERIC_READ | FILE_GENERIC_EXECUTE | right)) << "everyone reads and has " << name;
  }
}

TEST(OnlyTrustedCanChange, ReadsTheFilesOwnAccessList) {
  const host::ScratchFolder folder;
  const std::wstring file = folder / L"a.chm";
  EXPECT_FALSE(OnlyTrustedCanChange(file)) << "a missing file";
  ASSERT_TRUE(ReplaceWholeFile(file, BytesOfText("help")));
  EXPECT_TRUE(OnlyTrustedCanChange(file));
  EXPECT_TRUE(OnlyTrustedCanChange(folder.path()));
  ASSERT_TRUE(LetEveryoneWrite(file));
  EXPECT_FALSE(OnlyTrustedCanChange(file));
}

}  // namespace
