#include "storage/security.h"

#include <sddl.h>

namespace VQREG {

CSecurity::CSecurity(const wchar_t* accessList) {
  ThrowUnless(
      ConvertStringSecurityDescriptorToSecurityDescriptorW(accessList, SDDL_REVISION_1, descriptor_.put(), nullptr));
  attributes_ = {.nLength = sizeof attributes_, .lpSecurityDescriptor = descriptor_.get(), .bInheritHandle = FALSE};
}

}  // namespace VQREG
