#include "printer/helper/seraph.h"

#include <algorithm>

#include "base/files.h"
#include "base/identity.h"
#include "base/module.h"
#include "base/text.h"
#include "core/ui_resource.h"
#include "printer/core_creator.h"
#include "printer/dll_module.h"
#include "storage/locator.h"

namespace {

struct LaunchRow {
  SeraphLaunchMode mode;
  char (SeraphProgramRecord::*program)[MAX_PATH];
  const wchar_t* lastSwitch;
};

constexpr LaunchRow kLaunches[] = {
    {SeraphLaunchMode::kStatusWindow, &SeraphProgramRecord::statusProgram, L"/DLG"},
    {SeraphLaunchMode::kNoticeSettings, &SeraphProgramRecord::statusProgram, L"/E"},
    {SeraphLaunchMode::kVersion, &SeraphProgramRecord::versionProgram, L"/V"},
    {SeraphLaunchMode::kJobMonitor, &SeraphProgramRecord::jobMonitorProgram, L"/MON"},
    {SeraphLaunchMode::kOrderOnline, &SeraphProgramRecord::statusProgram, L"/COU"},
};

// The status module's answer about the helper programs; nothing when it gives none.
std::optional<Bytes> AskStatusModule(std::wstring_view printerName, std::wstring_view dataFile,
                                     const char* askedPrinter, const char* askedDriver) {
  CFilePagePath locator;
  locator.InitForPrinter(printerName, dataFile);
  const auto path = locator.GetFilePath(ModelFileKind::kStatusMonitorModule);
  UIProc::CDllModule module;
  if (!path || !module.Load(*path)) return std::nullopt;
  auto* getInfo = FindExport<StatusGetInfoFunction>(module.Module(), "QTX_GetInfo");
  if (!getInfo) return std::nullopt;

  DWORD size = 0;
  getInfo(askedPrinter, askedDriver, kStatusInfoPrograms, nullptr, 0, &size);
  if (size == 0) return std::nullopt;
  Bytes answer(size);
  if (getInfo(askedPrinter, askedDriver, kStatusInfoPrograms, answer.data(), size, &size) != kStatusInfoAnswered) {
    return std::nullopt;
  }
  if (size < answer.size()) answer.resize(size);
  return answer;
}

// Names come from documents and other machines, and must not end their quotes or their line. What counts is the
// character that the helper sees: the ANSI code page makes a plain quote of several others.
std::wstring Quoted(std::wstring_view name) {
  std::wstring quoted{L'"'};
  for (const wchar_t unit : name) {
    const std::string seen = WideToAnsiString({&unit, 1});
    if (seen == "\"") {
      quoted += L'\'';
    } else {
      quoted += seen == "\r" || seen == "\n" ? L' ' : unit;
    }
  }
  return quoted += L'"';
}

std::wstring SeraphSwitches(const UserIF::CPrinterHandleInfo& printer, std::wstring_view modelName,
                            const LaunchRow& launch, const SeraphJobTexts& job) {
  const auto line = [](const wchar_t* name, std::wstring_view value) { return name + (L' ' + Quoted(value)) + L'\n'; };
  std::wstring text = line(L"/P", printer.PrinterName()) + line(L"/D", printer.DriverName());
  if (launch.mode != SeraphLaunchMode::kOrderOnline) text += line(L"/O", printer.PortName());
  text += line(L"/M", modelName);
  if (launch.mode == SeraphLaunchMode::kJobMonitor) {
    text += L"/BE\n" + line(L"/BH", job.machine) + line(L"/BU", job.user) + line(L"/BD", job.document) +
            line(L"/BI", job.jobID) + line(L"/BTM", job.timeStamp);
  }
  return text + launch.lastSwitch + L'\n';
}

// Gives the path of the file, which the helper then owns.
std::optional<std::wstring> WriteCommandFile(std::wstring_view switches) {
  wchar_t folder[MAX_PATH + 1]{};
  wchar_t path[MAX_PATH]{};
  if (!GetTempPathW(std::size(folder), folder) || !GetTempFileNameW(folder, L"VQA", 0, path)) return std::nullopt;
  const auto file = OpenFileHandle(path, GENERIC_WRITE, 0, CREATE_ALWAYS);
  if (!file || !WriteAll(file.get(), BytesOfText(WideToAnsiString(switches)))) return std::nullopt;
  return path;
}

std::optional<std::wstring> ProgramPath(const SeraphProgramRecord& record, int subMode, const LaunchRow& launch) {
  std::wstring program = AnsiToWideString(FieldText(record.*launch.program));
  if (subMode != kSeraphProgramsInFolder) return program;
  if (launch.mode == SeraphLaunchMode::kJobMonitor && record.monitorsJobs != 1) return std::nullopt;
  return AnsiToWideString(FieldText(record.folder)) + L'\\' + program;
}

}  // namespace

SeraphProgramInfo QuerySeraphProgramInfo(std::wstring_view printerName, std::wstring_view dataFile) noexcept {
  return Guarded({}, [&]() -> SeraphProgramInfo {
    const auto answer = AskStatusModule(printerName, dataFile, WideToAnsiString(printerName).c_str(), nullptr);
    if (!answer || answer->size() < sizeof(SeraphProgramRecord)) return {};
    return {kSeraphProgramsInFolder, LoadUnaligned<SeraphProgramRecord>(answer->data())};
  });
}

bool StartSeraphProcess(std::wstring commandLine, WORD showState, const wchar_t* program) {
  STARTUPINFOW startup{.cb = sizeof startup, .dwFlags = STARTF_USESHOWWINDOW, .wShowWindow = showState};
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
    return false;
  }
  const UniqueKernelHandle process{started.hProcess};
  const UniqueKernelHandle thread{started.hThread};
  return true;
}

void ShowMissingStatusToolWarning(IUIResource& strings) {
  constexpr UINT IDS_NO_STATUS_TOOL = 5008;
  constexpr UINT IDS_NO_STATUS_TOOL_CAPTION = 12002;
  // The caller may be the spooler, which has no desktop of its own.
  MessageBoxW(nullptr, strings.GetString(IDS_NO_STATUS_TOOL).value_or(std::wstring{}).c_str(),
              strings.GetString(IDS_NO_STATUS_TOOL_CAPTION).value_or(std::wstring{}).c_str(),
              MB_SERVICE_NOTIFICATION | MB_ICONWARNING);
}

namespace UIProc {

bool CSeraph::LaunchJobMonitor(HANDLE printer, const SeraphJobTexts& job) {
  UserIF::CPrinterHandleInfo info;
  if (!info.Init(printer) || !info.IsComplete()) return false;
  CFilePagePath locator;
  locator.InitForPrinter(info.PrinterName(), info.DataFile());
  return Execute(info, locator, QuerySeraphProgramInfo(info.PrinterName(), info.DataFile()),
                 SeraphLaunchMode::kJobMonitor, job);
}

bool CSeraph::Execute(const UserIF::CPrinterHandleInfo& printer, const UICore::IFilePath& locator,
                      const SeraphProgramInfo& programs, SeraphLaunchMode mode, const SeraphJobTexts& job) {
  const auto* launch = std::ranges::find(kLaunches, mode, &LaunchRow::mode);
  if (!printer.Printer() || !programs.record || launch == std::end(kLaunches)) return false;
  const auto program = ProgramPath(*programs.record, programs.subMode, *launch);
  const auto modelName = CNamePageAnswer{locator}.GetName(DriverInfoIndex::kModelName);
  if (!program || !modelName) return false;

  const std::wstring start = L'"' + *program + L'"';
  if (mode == SeraphLaunchMode::kVersion) {
    return StartSeraphProcess(start + L" /P " + Quoted(printer.PrinterName()) + L' ' + launch->lastSwitch + L'\n',
                              SW_SHOW);
  }
  const auto commandFile = WriteCommandFile(SeraphSwitches(printer, *modelName, *launch, job));
  return commandFile && StartSeraphProcess(start + L" /F \"" + *commandFile + L'"', SW_SHOW);
}

bool CSeraph::QueryStatusInfo(const UserIF::CPrinterHandleInfo& printer) noexcept {
  return printer.IsComplete() && Guarded(false, [&] {
           const std::string driver = WideToAnsiString(printer.DriverName());
           const std::string bareDriver = WideToAnsiString(StripPrinterName(printer.DriverName()));
           return AskStatusModule(printer.PrinterName(), printer.DataFile(), bareDriver.c_str(), driver.c_str())
               .has_value();
         });
}

}  // namespace UIProc
