#include "storage/security.h"

#include <aclapi.h>
#include <sddl.h>

#include <optional>
#include <vector>

namespace {

// The account that the calling thread acts for, which is the process's unless the thread impersonates.
std::optional<std::vector<BYTE>> CurrentUserSid() {
  HANDLE opened = nullptr;
  if (!OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &opened) &&
      !OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &opened)) {
    return std::nullopt;
  }
  const UniqueKernelHandle token{opened};
  DWORD size = 0;
  GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
  std::vector<BYTE> user(size);
  if (size == 0 || !GetTokenInformation(token.get(), TokenUser, user.data(), size, &size)) return std::nullopt;
  auto* const sid = static_cast<BYTE*>(reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid);
  return std::vector<BYTE>(sid, sid + GetLengthSid(sid));
}

// The owner's own entry is trusted as far as the owner is.
bool IsTrusted(PSID sid, const std::vector<BYTE>& user) {
  return sid && IsValidSid(sid) &&
         (EqualSid(sid, const_cast<BYTE*>(user.data())) || IsWellKnownSid(sid, WinBuiltinAdministratorsSid) ||
          IsWellKnownSid(sid, WinLocalSystemSid) || IsWellKnownSid(sid, WinCreatorOwnerRightsSid));
}

}  // namespace

namespace VQREG {

CSecurity::CSecurity(const wchar_t* accessList) {
  ThrowUnless(
      ConvertStringSecurityDescriptorToSecurityDescriptorW(accessList, SDDL_REVISION_1, descriptor_.put(), nullptr));
  attributes_ = {.nLength = sizeof attributes_, .lpSecurityDescriptor = descriptor_.get(), .bInheritHandle = FALSE};
}

bool OnlyTrustedCanChange(PSECURITY_DESCRIPTOR descriptor, ACCESS_MASK changeRights) {
  const auto user = CurrentUserSid();
  PSID owner = nullptr;
  BOOL present = FALSE;
  BOOL defaulted = FALSE;
  PACL dacl = nullptr;
  if (!user || !descriptor || !IsValidSecurityDescriptor(descriptor) ||
      !GetSecurityDescriptorOwner(descriptor, &owner, &defaulted) || !IsTrusted(owner, *user) ||
      !GetSecurityDescriptorDacl(descriptor, &present, &dacl, &defaulted)) {
    return false;
  }
  // Without an access list every account has every right.
  if (!present || !dacl) return false;

  for (DWORD index = 0; index < dacl->AceCount; ++index) {
    void* entry = nullptr;
    if (!GetAce(dacl, index, &entry)) return false;
    const auto& header = *static_cast<const ACE_HEADER*>(entry);
    // Such an entry only passes on to what is made inside; that is judged on its own.
    if (header.AceFlags & INHERIT_ONLY_ACE) continue;
    // Every kind of entry has its mask in the same place. Only the plain kinds say plainly whom they are for.
    const auto& allowed = *static_cast<const ACCESS_ALLOWED_ACE*>(entry);
    switch (header.AceType) {
      case ACCESS_DENIED_ACE_TYPE:
      case ACCESS_DENIED_OBJECT_ACE_TYPE:
      case ACCESS_DENIED_CALLBACK_ACE_TYPE:
      case ACCESS_DENIED_CALLBACK_OBJECT_ACE_TYPE:
        break;
      case ACCESS_ALLOWED_ACE_TYPE:
      case ACCESS_ALLOWED_CALLBACK_ACE_TYPE:
        if ((allowed.Mask & changeRights) && !IsTrusted(const_cast<DWORD*>(&allowed.SidStart), *user)) return false;
        break;
      default:
        if (allowed.Mask & changeRights) return false;
    }
  }
  return true;
}

bool OnlyTrustedCanChange(const std::wstring& path, ACCESS_MASK changeRights) {
  PSECURITY_DESCRIPTOR read = nullptr;
  if (GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                            nullptr, nullptr, nullptr, nullptr, &read) != ERROR_SUCCESS) {
    return false;
  }
  const UniqueLocal<PSECURITY_DESCRIPTOR> descriptor{read};
  return OnlyTrustedCanChange(descriptor.get(), changeRights);
}

}  // namespace VQREG
