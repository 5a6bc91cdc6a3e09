// Access lists for what the driver shares among accounts, and the check of who can have written a shared file.
#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <vector>

#include "base/error_trap.h"

// What one well-known account is allowed. `inheritance` takes OBJECT_INHERIT_ACE and CONTAINER_INHERIT_ACE.
struct AccessGrant {
  WELL_KNOWN_SID_TYPE account;
  ACCESS_MASK rights;
  BYTE inheritance = 0;
};

// A security descriptor that allows the grants and nothing else, and inherits nothing from a parent folder.
class CAccessList : public CErrorTrap {
 public:
  // Throws when an entry cannot be built.
  explicit CAccessList(std::span<const AccessGrant> grants);
  CAccessList(const CAccessList&) = delete;
  CAccessList& operator=(const CAccessList&) = delete;

  SECURITY_ATTRIBUTES* attributes() noexcept { return &attributes_; }
  PSECURITY_DESCRIPTOR descriptor() noexcept { return &descriptor_; }

 private:
  std::vector<BYTE> acl_;
  SECURITY_DESCRIPTOR descriptor_{};
  SECURITY_ATTRIBUTES attributes_{};
};

// The rights that change a file or a folder, its content, its access list or its owner.
inline constexpr ACCESS_MASK kFileChangeRights = FILE_WRITE_DATA | FILE_APPEND_DATA | FILE_WRITE_EA |
                                                 FILE_WRITE_ATTRIBUTES | FILE_DELETE_CHILD | DELETE | WRITE_DAC |
                                                 WRITE_OWNER | GENERIC_WRITE | GENERIC_ALL | MAXIMUM_ALLOWED;

// Whether no account but the current user, the administrators and the system can change what the descriptor guards:
// one of them owns it, and its access list allows none of `changeRights` to anyone else.
bool OnlyTrustedCanChange(PSECURITY_DESCRIPTOR descriptor, ACCESS_MASK changeRights);
// The same for a file or a folder.
bool OnlyTrustedCanChange(const std::wstring& path);
