#include "base/module.h"

namespace {
HINSTANCE driverModule = nullptr;
}

HINSTANCE GetDriverModule() noexcept { return driverModule; }

void SetDriverModule(HINSTANCE module) noexcept { driverModule = module; }

ByteView ResourceBytes(HMODULE module, const wchar_t* name, const wchar_t* type) noexcept {
  // A null module would stand for the host program.
  const HRSRC resource = module ? FindResourceW(module, name, type) : nullptr;
  const void* data = resource ? LockResource(LoadResource(module, resource)) : nullptr;
  if (!data) return {};
  return {static_cast<const BYTE*>(data), SizeofResource(module, resource)};
}
