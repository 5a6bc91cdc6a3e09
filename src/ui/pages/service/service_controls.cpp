#include "ui/pages/service/service_controls.h"

#include <commdlg.h>
#include <shellapi.h>

#include <cstdio>

#include "base/files.h"
#include "base/spooler.h"
#include "base/text.h"
#include "core/xml/xml_core.h"
#include "printer/helper/seraph.h"
#include "storage/facade.h"
#include "storage/key_map.h"
#include "storage/locator.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/ids/string_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/ps_dlg_obj.h"

namespace UIProc {
namespace {

constexpr UINT IDS_VERSION_PREFIX = 60083;
constexpr UINT IDS_ASK_DELETE_TRACE = 5027;
constexpr UINT IDS_TRACE_NOT_SWITCHED = 7027;
constexpr UINT IDS_TRACE_NOT_DELETED = 7028;
constexpr size_t kLongestProgram = 256;
constexpr size_t kLongestParameters = 512;

// "TraceMode" for each item of FID_TRACE_LEVEL.
std::optional<DWORD> TraceModeFor(ItemID level) {
  switch (level) {
    case 1:
      return 19;
    case 2:
      return 1;
    case 3:
      return 3;
    default:
      return std::nullopt;
  }
}

void ShowError(CComCtrl& control, UINT textId) {
  MessageBoxFromResource(control.GetPsDlgObj(), textId, IDS_ERROR_CAPTION, MB_ICONEXCLAMATION);
}

}  // namespace

std::string UpdateToolParameters(std::string_view driver, std::string_view dataFile, HWND owner, LANGID language) {
  char window[16]{};
  char languageText[8]{};
  std::snprintf(window, sizeof window, "%08x", static_cast<unsigned>(reinterpret_cast<UINT_PTR>(owner)));
  std::snprintf(languageText, sizeof languageText, "%04x", language);
  // The names go in as they are: a "%" in a path is no format.
  std::string parameters = "/P \"" + std::string{driver} + "\" /D \"" + std::string{dataFile} + "\" /W \"" + window +
                           "\" /U \"0\" /L \"" + languageText + '"';
  if (parameters.size() > kLongestParameters - 1) parameters.resize(kLongestParameters - 1);
  return parameters;
}

LANGID UpdateToolLanguage(const CComCtrl& control) {
  const CPsDlgObj& page = control.GetPsDlgObj();
  const LANGID chosen = DDI::CIFAUDF::GetLangID(GetPageDriverNameForInstall(page), GetPagePrinterName(page));
  return chosen ? chosen : control.GetManager().Strings().GetLangID();
}

bool CDriverUpdateButton::RunUpdateTool(HANDLE printer, HWND owner) const {
  CUIProcMgr& manager = GetManager();
  if (!manager.XmlCore()) return false;
  const std::string driver = WideToAnsiString(GetPageDriverNameForInstall(GetPsDlgObj()));
  if (driver.empty()) return false;
  const auto information = QuerySpooler<DRIVER_INFO_2A>(GetPrinterDriverA, printer, nullptr, 2);
  if (!information || !information->pDataFile) return false;
  std::string dataFile{information->pDataFile};
  if (dataFile.size() > MAX_PATH - 1) dataFile.resize(MAX_PATH - 1);
  const auto program = manager.GetNameAnswer().GetName(DriverInfoIndex::kUpdateEXE, MAX_PATH);
  if (!program) return false;

  const std::string parameters =
      UpdateToolParameters(driver, dataFile, GetAncestor(owner, GA_ROOT), UpdateToolLanguage(*this));
  std::string path = dataFile.substr(0, dataFile.rfind('\\') + 1) + WideToAnsiString(*program);
  if (path.size() > kLongestProgram - 1) path.resize(kLongestProgram - 1);
  ShellExecuteA(nullptr, "open", path.c_str(), parameters.c_str(), nullptr, SW_SHOW);
  return true;
}

bool CDriverUpdateButton::OnClick() {
  RunUpdateTool(GetManager().PrinterHandle(), GetHWND());
  return CButton::OnClick();
}

CtrlState CDriverUpdateButton::FilterState(CtrlState state) {
  if (state != CTRLSTATE_NORMAL) return state;
  const PRINTER_INFO_2W* printer = GetManager().PrinterInfo().Printer();
  if (!printer) return CTRLSTATE_NORMAL;
  return (printer->Attributes & PRINTER_ATTRIBUTE_NETWORK) ? CTRLSTATE_GRAYED : CTRLSTATE_NORMAL;
}

void CVersionStatic::Init() {
  SetText(GetString(IDS_VERSION_PREFIX) + L' ' + GetManager().LogPrinter().strArchText);
  Refresh(kWithDependents);
}

void CCopyrightStatic::Init() {
  SetText(GetManager().LogPrinter().strInfoText);
  Refresh(kWithDependents);
}

void CVersionSeraphButton::Init() {
  CUIProcMgr& manager = GetManager();
  if (manager.PrinterInfo().Printer() && manager.GetHelperPrograms().subMode != 0) state_ = CTRLSTATE_NORMAL;
  Refresh(kWithDependents);
}

bool CVersionSeraphButton::OnClick() {
  CSeraph::Launch(GetManager(), SeraphLaunchMode::kVersion);
  return CButton::OnClick();
}

void CAboutOKButton::Init() {
  SetFocus(GetHWND());
  Refresh(kWithDependents);
}

std::optional<std::wstring> TraceLogPath() {
  const auto folder = GetStoreFolder();
  if (!folder) return std::nullopt;
  return JoinPath(*folder, L"trace.log");
}

bool SaveTraceLogAs(HWND owner, const std::wstring& log) {
  wchar_t file[MAX_PATH]{};
  OPENFILENAMEW dialog{.lStructSize = sizeof dialog,
                       .hwndOwner = owner,
                       .lpstrFilter = L"txt files(*.txt)\0*.txt\0all files(*.*)\0*.*\0",
                       .lpstrFile = file,
                       .nMaxFile = MAX_PATH,
                       .lpstrTitle = L"Save",
                       .Flags = OFN_OVERWRITEPROMPT,
                       .lpstrDefExt = L"txt"};
  if (!GetSaveFileNameW(&dialog)) return false;
  return CopyFileW(log.c_str(), file, FALSE) != 0;
}

bool CTraceSaveButton::OnClick() {
  const auto log = TraceLogPath();
  return log && SaveTraceLogAs(GetPsDlgObj().GetHWND(), *log);
}

bool CTraceDeleteButton::OnClick() {
  if (MessageBoxFromResource(GetPsDlgObj(), IDS_ASK_DELETE_TRACE, IDS_WARNING_CAPTION, MB_YESNO | MB_ICONEXCLAMATION) !=
      IDYES)
    return true;
  const auto log = TraceLogPath();
  if (!log) return false;
  if (DeleteFileW(log->c_str())) return true;
  ShowError(*this, IDS_TRACE_NOT_DELETED);
  return false;
}

bool CTraceUpdateButton::OnClick() {
  if (!GetManager().XmlCore()) return false;
  UICore::IUICore& core = GetManager().GetCore();
  std::optional<DWORD> mode = 0;
  if (core.IsOn(FID_TRACE_MODE)) mode = TraceModeFor(core.GetCurrentItemID(FID_TRACE_LEVEL).value_or(0));
  if (mode && DDI::CIFAUDF::SetTraceMode(*mode)) return true;
  ShowError(*this, IDS_TRACE_NOT_SWITCHED);
  return false;
}

}  // namespace UIProc
