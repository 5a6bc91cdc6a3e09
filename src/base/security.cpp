#include "base/security.h"

#include <aclapi.h>

#include <array>
#include <optional>

#include "base/handles.h"

namespace {

using SidBuffer = std::array<BYTE, SECURITY_MAX_SID_SIZE>;

SidBuffer WellKnownSid(WELL_KNOWN_SID_TYPE account) {
  SidBuffer sid{};
  DWORD size = sid.size();
  ThrowUnless(CreateWellKnownSid(account, nullptr, sid.data(), &size));
  return sid;
}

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

CAccessList::CAccessList(std::span<const AccessGrant> grants) {
  std::vector<SidBuffer> sids;
  DWORD size = sizeof(ACL);
  for (const AccessGrant& grant : grants) {
    sids.push_back(WellKnownSid(grant.account));
    size += offsetof(ACCESS_ALLOWED_ACE, SidStart) + GetLengthSid(sids.back().data());
  }
  acl_.resize(size);
  auto* const acl = reinterpret_cast<ACL*>(acl_.data());
  ThrowUnless(InitializeAcl(acl, size, ACL_REVISION));
  for (size_t each = 0; each < grants.size(); ++each) {
    const AccessGrant& grant = grants[each];
    ThrowUnless(AddAccessAllowedAceEx(acl, ACL_REVISION, grant.inheritance, grant.rights, sids[each].data()));
  }
  ThrowUnless(InitializeSecurityDescriptor(&descriptor_, SECURITY_DESCRIPTOR_REVISION) &&
              SetSecurityDescriptorDacl(&descriptor_, TRUE, acl, FALSE) &&
              SetSecurityDescriptorControl(&descriptor_, SE_DACL_PROTECTED, SE_DACL_PROTECTED));
  attributes_ = {.nLength = sizeof attributes_, .lpSecurityDescriptor = &descriptor_, .bInheritHandle = FALSE};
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

bool OnlyTrustedCanChange(const std::wstring& path) {
  PSECURITY_DESCRIPTOR read = nullptr;
  if (GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                            nullptr, nullptr, nullptr, nullptr, &read) != ERROR_SUCCESS) {
    return false;
  }
  const UniqueLocal<PSECURITY_DESCRIPTOR> descriptor{read};
  return OnlyTrustedCanChange(descriptor.get(), kFileChangeRights);
}
