// A DLL that the driver data file names, held for as long as the object lives.
#pragma once

#include <windows.h>

#include <string>

#include "base/error_trap.h"
#include "base/handles.h"

namespace UIProc {

// A data file gives its resources only, and none of its code runs.
enum class LoadAs { kExecutable, kDataFile };

class CDllModule : public CErrorTrap {
 public:
  bool Load(const std::wstring& path, LoadAs kind = LoadAs::kExecutable) noexcept {
    module_.reset(LoadLibraryExW(path.c_str(), nullptr, kind == LoadAs::kDataFile ? LOAD_LIBRARY_AS_DATAFILE : 0));
    return static_cast<bool>(module_);
  }

  // Null when nothing is loaded.
  HMODULE Module() const noexcept { return module_.get(); }

 private:
  UniqueModule module_;
};

}  // namespace UIProc
