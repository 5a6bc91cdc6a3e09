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
  // The path of the language's help file, extracted from the cabinet in `sourceFolder`: never a file that an account
  // other than this user, the administrators and the system could have written. It is in the shared cache, or in the
  // user's own where other accounts may change the shared one or take a folder above it, or this user may not write
  // what it lacks.
  static std::optional<std::wstring> PrepareHelpFile(std::wstring_view sourceFolder, std::wstring_view name,
                                                     std::wstring_view cabinet, LANGID language, HelpCabMode mode);
  // The shared cache. Created when it is missing. Ends in a backslash.
  static std::optional<std::wstring> GetHelpFolder(std::wstring_view name);
  // The user's own cache, which exists afterwards unless `create` is false and it did not. Ends in a backslash.
  static std::optional<std::wstring> GetUserHelpFolder(std::wstring_view name, bool create);
  // Removes the cached files that came from that cabinet, from the shared cache and the caller's own.
  static bool DeleteHelpFiles(std::wstring_view name, std::wstring_view cabinet);

 private:
  static std::optional<std::wstring> PrepareIn(const std::wstring& folder, const std::wstring& source,
                                               std::wstring_view cabinet, LANGID language, HelpCabMode mode);
  static bool DeleteFilesOf(const std::wstring& folder, std::wstring_view cabinet);
  static UINT CALLBACK CabinetCallback(void* context, UINT notification, UINT_PTR first, UINT_PTR second) noexcept;
};

}  // namespace UIProc

// A model ships its cabinet with "VOR" in place of the first three bytes of the signature.
bool IsTaggedHelpCabinet(const std::wstring& path);
bool RestoreCabinetSignature(const std::wstring& path);
