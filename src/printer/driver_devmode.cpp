#include "printer/driver_devmode.h"

#include "base/bytes.h"

namespace {

WORD WordAt(const DEVMODEW* devmode, size_t offset) noexcept {
  return LoadUnaligned<WORD>(reinterpret_cast<const BYTE*>(devmode) + offset);
}

}  // namespace

size_t DevmodeSize(const DEVMODEW* devmode) noexcept {
  if (!devmode) return 0;
  return size_t{WordAt(devmode, offsetof(DEVMODEW, dmSize))} + WordAt(devmode, offsetof(DEVMODEW, dmDriverExtra));
}

bool IsValidDEVMODE(const DEVMODEW* devmode) noexcept {
  // The size comes first: it says whether there is a private part to look at.
  return DevmodeSize(devmode) == kDevmodeSize && WordAt(devmode, offsetof(DEVMODEW, dmSize)) == sizeof(DEVMODEW) &&
         WordAt(devmode, offsetof(DEVMODEW, dmSpecVersion)) == kDevmodeSpecVersion &&
         WordAt(devmode, offsetof(DEVMODEW, dmDriverVersion)) == kDevmodeDriverVersion &&
         WordAt(devmode, offsetof(DriverDevmode, privateSize)) == kDevmodePrivateSize;
}
