#include "tests/support/access_list.h"

#include <aclapi.h>
#include <sddl.h>

#include "base/handles.h"

std::optional<AccessList> AccessListOf(PSECURITY_DESCRIPTOR descriptor) {
  BOOL present = FALSE;
  BOOL defaulted = FALSE;
  PACL dacl = nullptr;
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  if (!descriptor || !GetSecurityDescriptorDacl(descriptor, &present, &dacl, &defaulted) || !present || !dacl ||
      !GetSecurityDescriptorControl(descriptor, &control, &revision)) {
    return std::nullopt;
  }
  AccessList list{.protectedFromParent = (control & SE_DACL_PROTECTED) != 0};
  for (DWORD index = 0; index < dacl->AceCount; ++index) {
    void* entry = nullptr;
    if (!GetAce(dacl, index, &entry)) return std::nullopt;
    const auto& ace = *static_cast<ACCESS_ALLOWED_ACE*>(entry);
    if (ace.Header.AceType != ACCESS_ALLOWED_ACE_TYPE) continue;
    wchar_t* text = nullptr;
    if (!ConvertSidToStringSidW(const_cast<DWORD*>(&ace.SidStart), &text)) return std::nullopt;
    const UniqueLocal<wchar_t*> account{text};
    if (!(ace.Header.AceFlags & INHERIT_ONLY_ACE)) list.allowed[account.get()] |= ace.Mask;
    if (ace.Header.AceFlags & OBJECT_INHERIT_ACE) list.inheritedByFiles[account.get()] |= ace.Mask;
    if (ace.Header.AceFlags & CONTAINER_INHERIT_ACE) list.inheritedByFolders[account.get()] |= ace.Mask;
  }
  return list;
}

std::optional<AccessList> AccessListOfFile(const std::wstring& path) {
  PSECURITY_DESCRIPTOR read = nullptr;
  if (GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, nullptr, nullptr,
                            &read)) {
    return std::nullopt;
  }
  const UniqueLocal<PSECURITY_DESCRIPTOR> descriptor{read};
  return AccessListOf(descriptor.get());
}

bool LetEveryoneWrite(const std::wstring& path) {
  PSECURITY_DESCRIPTOR made = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:(A;;FA;;;WD)", SDDL_REVISION_1, &made, nullptr)) {
    return false;
  }
  const UniqueLocal<PSECURITY_DESCRIPTOR> descriptor{made};
  BOOL present = FALSE;
  BOOL defaulted = FALSE;
  PACL dacl = nullptr;
  return GetSecurityDescriptorDacl(descriptor.get(), &present, &dacl, &defaulted) &&
         SetNamedSecurityInfoW(const_cast<wchar_t*>(path.c_str()), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                               nullptr, dacl, nullptr) == ERROR_SUCCESS;
}
