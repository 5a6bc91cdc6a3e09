// The cache of help files that were taken out of a model's cabinet, one for each language.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "base/error_trap.h"

namespace UIProc {

enum class HelpCabMode {
  kExtractAlways = 0,  // without a printer, where the model files are being worked on
  kExtractOnce = 1,
};

// `name` is the driver's name, or "demo" without a printer. `cabinet` is a bare file name.
class CHelpCab : public CErrorTrap {
 public:
  // The path of the language's help file, extracted from the cabinet in `sourceFolder`.
  static std::optional<std::wstring> PrepareHelpFile(std::wstring_view sourceFolder, std::wstring_view name,
                                                     std::wstring_view cabinet, LANGID language, HelpCabMode mode);
  // Created when it is missing. Ends in a backslash.
  static std::optional<std::wstring> GetHelpFolder(std::wstring_view name);
  // Removes the cached files that came from that cabinet.
  static bool DeleteHelpFiles(std::wstring_view name, std::wstring_view cabinet);

 private:
  static UINT CALLBACK CabinetCallback(void* context, UINT notification, UINT_PTR first, UINT_PTR second) noexcept;
};

}  // namespace UIProc

// A model ships its cabinet with "VOR" in place of the first three bytes of the signature.
bool IsTaggedHelpCabinet(const std::wstring& path);
bool RestoreCabinetSignature(const std::wstring& path);
