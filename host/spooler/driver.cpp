/*
 * Picks the DLL's path, turning slashes into backslashes for LoadLibraryW, and fails at once if it
 * does not load.
 */
#include "host/spooler/driver.h"

#include <algorithm>

namespace host {

std::wstring BuiltDriverPath() {
  std::wstring path = EnvironmentValue(L"VQUI_DLL");
  std::ranges::replace(path, L'/', L'\\');
  return path.empty() ? ProgramFolder() + L"vqui.dll" : path;
}

Driver::Driver(const std::wstring& path) : module_{LoadLibraryW(path.c_str())} {
  Require(module_, L"cannot load " + path);
}

}  // namespace host
