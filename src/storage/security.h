// Access lists for the files, keys and kernel objects that the driver creates, and the check of who can have written a
// shared file.
#pragma once

#include <windows.h>

#include <string>

#include "base/error_trap.h"
#include "base/handles.h"

namespace VQREG {

// Access lists in the security descriptor definition language.
inline constexpr auto kEveryoneWritesKey = L"D:(A;CI;GA;;;WD)";
inline constexpr auto kEveryoneWritesFiles = L"D:(A;CI;FA;;;WD)(A;OI;FA;;;WD)";
// For keys that name code which other accounts will run. It inherits nothing, so no parent can widen it.
inline constexpr auto kAdministratorsWriteKey = L"D:P(A;CI;KR;;;WD)(A;CI;KA;;;BA)(A;CI;KA;;;SY)";
// For folders whose files other accounts open but must not have written: the administrators and the system have
// full control, everyone may read and traverse, and so for the files and folders made inside. It inherits nothing.
inline constexpr auto kAdministratorsWriteFolder = L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;FRFX;;;WD)";
// For a job's shared memory and its events, which the helper may open under another account. Everyone may use them
// and read their access list, and so may their owner (OW), whose entry holds the creator to the rights of everyone
// else. Only the administrators and the system may do anything more. It inherits nothing.
//   memory: SECTION_QUERY | FILE_MAP_READ | FILE_MAP_WRITE | READ_CONTROL, and SECTION_ALL_ACCESS
inline constexpr auto kEveryoneUsesMemory =
    L"D:P(A;;0x00020007;;;WD)(A;;0x00020007;;;OW)(A;;0x000F001F;;;BA)(A;;0x000F001F;;;SY)";
//   events: SYNCHRONIZE | EVENT_MODIFY_STATE | READ_CONTROL, and EVENT_ALL_ACCESS
inline constexpr auto kEveryoneUsesEvent =
    L"D:P(A;;0x00120002;;;WD)(A;;0x00120002;;;OW)(A;;0x001F0003;;;BA)(A;;0x001F0003;;;SY)";

class CSecurity : public CErrorTrap {
 public:
  // Throws when the descriptor cannot be built.
  explicit CSecurity(const wchar_t* accessList = kEveryoneWritesKey);

  SECURITY_ATTRIBUTES* attributes() noexcept { return &attributes_; }
  PSECURITY_DESCRIPTOR descriptor() const noexcept { return descriptor_.get(); }

 private:
  UniqueLocal<PSECURITY_DESCRIPTOR> descriptor_;
  SECURITY_ATTRIBUTES attributes_{};
};

// The rights that change a file or a folder, its content, its access list or its owner.
inline constexpr ACCESS_MASK kFileChangeRights = FILE_WRITE_DATA | FILE_APPEND_DATA | FILE_WRITE_EA |
                                                 FILE_WRITE_ATTRIBUTES | FILE_DELETE_CHILD | DELETE | WRITE_DAC |
                                                 WRITE_OWNER | GENERIC_WRITE | GENERIC_ALL | MAXIMUM_ALLOWED;

// The rights over a folder that let an account take what is in it: remove or rename an entry, or change the folder's
// access list or owner. Adding files beside what is there is not among them.
inline constexpr ACCESS_MASK kFolderTakeRights =
    FILE_DELETE_CHILD | DELETE | WRITE_DAC | WRITE_OWNER | GENERIC_ALL | MAXIMUM_ALLOWED;

// Whether no account but the current user, the administrators and the system can change what the descriptor guards:
// one of them owns it, and its access list allows none of `changeRights` to anyone else.
bool OnlyTrustedCanChange(PSECURITY_DESCRIPTOR descriptor, ACCESS_MASK changeRights);
// The same for a file or a folder.
bool OnlyTrustedCanChange(const std::wstring& path, ACCESS_MASK changeRights = kFileChangeRights);

}  // namespace VQREG
