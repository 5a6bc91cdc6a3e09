// Starts the maker's status and notification program, whose whereabouts the model's status module tells.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "base/error_trap.h"
#include "printer/helper/status_module.h"

class IUIResource;
namespace UICore {
class IFilePath;
}
namespace UserIF {
class CPrinterHandleInfo;
}

enum class SeraphLaunchMode { kStatusWindow = 0, kNoticeSettings = 1, kVersion = 2, kJobMonitor = 3, kOrderOnline = 7 };

// The launch sub-mode in which the record's programs are names within its folder. In any other they are whole paths.
inline constexpr int kSeraphProgramsInFolder = 3;

struct SeraphProgramInfo {
  int subMode = 0;  // 0 when the status module gave no record.
  std::optional<SeraphProgramRecord> record;
};

struct SeraphJobTexts {
  std::wstring machine;
  std::wstring user;
  std::wstring document;
  std::wstring jobID;
  std::wstring timeStamp;
};

// The printer's name may be empty.
SeraphProgramInfo QuerySeraphProgramInfo(std::wstring_view printerName, std::wstring_view dataFile) noexcept;

// Does not wait for the process. With `program`, that file is started and the command line only passed to it.
bool StartSeraphProcess(std::wstring commandLine, WORD showState, const wchar_t* program = nullptr);

// The warning that some models ask for when their status module does not answer.
void ShowMissingStatusToolWarning(IUIResource& strings);

namespace UIProc {

class CUIProcMgr;

class CSeraph : public CErrorTrap {
 public:
  // For a sheet's buttons. The dialog framework defines it.
  static bool Launch(const CUIProcMgr& manager, SeraphLaunchMode mode);
  static bool LaunchJobMonitor(HANDLE printer, const SeraphJobTexts& job);
  static bool Execute(const UserIF::CPrinterHandleInfo& printer, const UICore::IFilePath& locator,
                      const SeraphProgramInfo& programs, SeraphLaunchMode mode, const SeraphJobTexts& job = {});

  // Whether the model's status module answers for this driver.
  static bool QueryStatusInfo(const UserIF::CPrinterHandleInfo& printer) noexcept;
};

}  // namespace UIProc
