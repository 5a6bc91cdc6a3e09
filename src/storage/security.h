// Access lists for the files, keys and kernel objects that the driver creates.
#pragma once

#include <windows.h>

#include "base/error_trap.h"
#include "base/handles.h"

namespace VQREG {

// Access lists in the security descriptor definition language.
inline constexpr auto kEveryoneWritesKey = L"D:(A;CI;GA;;;WD)";
inline constexpr auto kEveryoneWritesFiles = L"D:(A;CI;FA;;;WD)(A;OI;FA;;;WD)";
// For keys that name code which other accounts will run. It inherits nothing, so no parent can widen it.
inline constexpr auto kAdministratorsWriteKey = L"D:P(A;CI;KR;;;WD)(A;CI;KA;;;BA)(A;CI;KA;;;SY)";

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

}  // namespace VQREG
