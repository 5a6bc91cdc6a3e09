// The driver's own module, and what other modules hold: functions and resources.
#pragma once

#include <windows.h>

#include "base/bytes.h"

// Null until the DLL has been attached to a process.
HINSTANCE GetDriverModule() noexcept;
void SetDriverModule(HINSTANCE module) noexcept;

// An export as a pointer to `Function`; null when there is no module or no such export.
template <typename Function>
Function* FindExport(HMODULE module, const char* name) noexcept {
  if (!module) return nullptr;
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// The bytes of a resource, valid while the module is loaded; empty when there is none.
ByteView ResourceBytes(HMODULE module, const wchar_t* name, const wchar_t* type) noexcept;
