// The built DLL, loaded as any program would load it.
#pragma once

#include <windows.h>

#include <string>

#include "base/handles.h"
#include "base/module.h"
#include "base/printer_interface.h"
#include "base/text.h"
#include "host/spooler/host.h"

namespace host {

// The DLL beside the program, or the one that VQUI_DLL names.
std::wstring BuiltDriverPath();

class Driver {
 public:
  explicit Driver(const std::wstring& path = BuiltDriverPath());

  HMODULE module() const { return module_.get(); }

  template <typename Function>
  Function* Export(const char* name) const {
    auto* function = FindExport<Function>(module(), name);
    Require(function, L"the DLL does not export " + AnsiToWideString(name));
    return function;
  }

 private:
  UniqueModule module_;
};

}  // namespace host

// An export of a Driver or a Printer with its declared type: EXPORT_OF(printer, DrvConvertDevMode)(...).
#define EXPORT_OF(driver, name) (driver).template Export<decltype(::name)>(#name)
