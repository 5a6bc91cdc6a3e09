// Returns the settings that the model marks as resettable to their defaults, as before a favourite is applied. What an
// administrator's lock holds is left alone.
#pragma once

#include <windows.h>

#include "core/core_types.h"

namespace UICore {
class CUICore;
}

namespace UIProc {

class CPsDlgObj;

// The item of a header field that prints the number of the copy, which only collated copies have.
inline constexpr ItemID kHeaderCopyNumber = 6;

// A setting that cannot be reset does not stop the others.
void ResetMarkedSettings(const CPsDlgObj& page);
void ResetMarkedSettings(UICore::CUICore& core, LANGID modelLanguage);

bool IsResetAllowed(UICore::CUICore& core, FunctionID function);
bool ResetToDefault(UICore::CUICore& core, FunctionID function, LANGID modelLanguage);

}  // namespace UIProc
