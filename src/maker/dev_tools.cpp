#include "maker/dev_tools.h"

#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>
#include <array>

#include "base/files.h"
#include "base/handles.h"
#include "base/text.h"
#include "printer/ui_resource.h"
#include "ui/framework/data/id_data.h"
#include "ui/framework/ids/dialog_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/templates/conv_dlg_tmpl.h"
#include "ui/pages/sheet_pages.h"
#include "vqui.h"

namespace {

constexpr auto kDeclaration = L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r\n";
constexpr auto kTemplateExport = L"VQ0000X4.E.CFX";
constexpr auto kStringExport = L"VQ0000XS.CFX";
constexpr UINT kFirstExportedDialog = 1000;
constexpr UINT kLastExportedDialog = 1999;
constexpr size_t kPrefixLength = 5;
// For the preview: the resource module and the help cabinet may come from the template's folder too.
constexpr DWORD kPreviewLocatorOptions = kExtResourceModule | kExtHelpCab;

struct FolderLanguage {
  wchar_t code[3];
  LANGID language;
};
constexpr FolderLanguage FolderLanguageCodes[] = {
    {L"AR", 0x0401}, {L"BG", 0x0402}, {L"CA", 0x0403}, {L"CS", 0x0405}, {L"DA", 0x0406}, {L"DE", 0x0407},
    {L"EL", 0x0408}, {L"EN", 0x0809}, {L"US", 0x0409}, {L"ES", 0x0C0A}, {L"AS", 0x2C0A}, {L"ET", 0x0425},
    {L"FA", 0x0429}, {L"FI", 0x040B}, {L"HE", 0x040D}, {L"HR", 0x041A}, {L"HU", 0x040E}, {L"ID", 0x0421},
    {L"IT", 0x0410}, {L"JA", 0x0411}, {L"KK", 0x043F}, {L"KO", 0x0412}, {L"LT", 0x0427}, {L"LV", 0x0426},
    {L"MK", 0x042F}, {L"MS", 0x043E}, {L"NL", 0x0413}, {L"NO", 0x0414}, {L"FR", 0x040C}, {L"HI", 0x0439},
    {L"PL", 0x0415}, {L"PT", 0x0816}, {L"BP", 0x0416}, {L"RO", 0x0418}, {L"RU", 0x0419}, {L"SK", 0x041B},
    {L"SL", 0x0424}, {L"SR", 0x0C1A}, {L"SV", 0x041D}, {L"TH", 0x041E}, {L"TR", 0x041F}, {L"UK", 0x0422},
    {L"VI", 0x042A}, {L"SC", 0x0804}, {L"TC", 0x0C04},
};
static_assert(std::size(FolderLanguageCodes) == 45);

std::wstring AnsiPath(const char* path) { return AnsiToWideString(TextOrEmpty(path)); }

}  // namespace

HANDLE CreatePlainPage(UINT dialogId, UIProc::CUIProcMgr& manager) noexcept {
  switch (dialogId) {
    case PAGEID_FAVORITE:
      return UIProc::CreateFavoritePs(manager, nullptr, false);
    case PAGEID_BASE:
      return UIProc::CreateBasePs(manager, nullptr, false);
    case PAGEID_LAYOUT:
      return UIProc::CreateLayoutPs(manager, nullptr);
    case PAGEID_ENVIRONMENT:
      return UIProc::CreateEnvironmentPs(manager, nullptr);
    case PAGEID_UTILITY:
      return UIProc::CreateUtilityPs(manager, nullptr);
    case PAGEID_PROP_ENVIRONMENT:
      return UIProc::CreatePropEnvironmentPs(manager, nullptr);
    case PAGEID_UTILITY_PRT:
      return UIProc::CreateUtilityPrtPs(manager, nullptr);
    case PAGEID_FONTSUBS:
      return UIProc::CreateFontSubsPs(manager, nullptr);
    default:
      return UIProc::CreatePsDlgObj(dialogId, manager, nullptr);
  }
}

std::optional<LANGID> LanguageFromFolder(std::wstring_view folder) {
  if (!folder.ends_with(L'\\')) return std::nullopt;
  folder.remove_suffix(1);
  std::wstring code{folder.substr(folder.find_last_of(L'\\') + 1)};
  CharUpperBuffW(code.data(), static_cast<DWORD>(code.size()));
  const auto* row =
      std::ranges::find_if(FolderLanguageCodes, [&](const FolderLanguage& entry) { return code == entry.code; });
  if (row == std::end(FolderLanguageCodes)) return std::nullopt;
  return row->language;
}

bool FindResourceModules(const std::wstring& folder, std::vector<std::wstring>& modules) {
  WIN32_FIND_DATAW found{};
  const UniqueFind search{NullIfInvalid(FindFirstFileW(JoinPath(folder, L"*").c_str(), &found))};
  if (!search) return false;
  do {
    const std::wstring name = found.cFileName;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      if (!name.starts_with(L'.')) FindResourceModules(JoinPath(folder, name) + L"\\", modules);
    } else if (EndsWithNoCase(name, L"bc.dll")) {
      modules.push_back(JoinPath(folder, name));
    }
  } while (FindNextFileW(search.get(), &found));
  return true;
}

bool PickFolder(std::wstring& folder) {
  BROWSEINFOW browse{};
  browse.lpszTitle = L"Select Folder";
  browse.ulFlags = BIF_RETURNONLYFSDIRS;
  const UniqueHandle<PIDLIST_ABSOLUTE, CoTaskMemFree> chosen{SHBrowseForFolderW(&browse)};
  wchar_t path[MAX_PATH]{};
  if (!chosen || !SHGetPathFromIDListW(chosen.get(), path)) return false;
  folder = JoinPath(path, {});
  return true;
}

bool ExportResourceModule(const std::wstring& module, const std::wstring& folder, LANGID language) {
  return Guarded(false, [&] {
    UIProc::CConvDlgTmpl converter;
    converter.SetInfo({}, {}, {}, language);
    UIProc::CUIPageResource strings;
    if (!strings.Load(module, UIProc::LoadAs::kDataFile)) return false;

    UIProc::CIDData tables;
    std::wstring dialogs = std::wstring{kDeclaration} + L"<T>\r\n";
    for (UINT id = kFirstExportedDialog; id <= kLastExportedDialog; ++id) {
      converter.WriteDlgXML(strings, static_cast<WORD>(id), &tables, nullptr, dialogs);
    }
    dialogs += L"</T>\r\n";
    if (!UIProc::CConvDlgTmpl::WriteUTF8File(JoinPath(folder, kTemplateExport), dialogs, true)) return false;

    std::wstring texts = std::wstring{kDeclaration} + L"<y>\r\n";
    if (!converter.WriteStringTableXML(strings, texts)) return false;
    texts += L"</y>\r\n";
    return UIProc::CConvDlgTmpl::WriteUTF8File(JoinPath(folder, kStringExport), texts, true);
  });
}

BOOL WINAPI CreateXMLFromUIResourceModule(const char* moduleName, const char* folder) {
  return Guarded(FALSE, [&] {
    std::vector<std::wstring> modules;
    if (moduleName && folder) {
      modules.push_back(AnsiPath(folder) + AnsiPath(moduleName));
    } else {
      std::wstring chosen;
      if (!PickFolder(chosen)) return FALSE;
      FindResourceModules(chosen, modules);
    }
    BOOL result = FALSE;
    for (const std::wstring& module : modules) {
      const std::wstring moduleFolder{FolderOf(module)};
      const auto language = LanguageFromFolder(moduleFolder);
      if (!language) continue;
      result = ExportResourceModule(module, moduleFolder, *language);
    }
    return result;
  });
}

namespace {

std::optional<std::wstring> AskForTemplate(bool plural) {
  const wchar_t* filters = plural ? L"cfx files(*x4.cfx)\0*x4.cfx\0xml files(*.xml)\0*.xml\0all files(*.*)\0*.*\0"
                                  : L"cfx file(*x4.cfx)\0*x4.cfx\0xml file(*.xml)\0*.xml\0all file(*.*)\0*.*\0";
  std::array<wchar_t, MAX_PATH> path{};
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.lpstrFilter = filters;
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = MAX_PATH;
  dialog.lpstrTitle = L"Select CFX File";
  dialog.lpstrDefExt = L"xml";
  dialog.Flags = OFN_FILEMUSTEXIST;
  if (!GetOpenFileNameW(&dialog)) return std::nullopt;
  return std::wstring{path.data()};
}

}  // namespace

std::optional<std::wstring> PickTemplateFile(const char* path) {
  auto chosen = path ? std::optional{AnsiPath(path)} : AskForTemplate(true);
  if (!chosen || chosen->find(L'\\') == std::wstring::npos) return std::nullopt;
  return chosen;
}

std::wstring ModelPrefixOf(std::wstring_view name) { return std::wstring{name.substr(0, kPrefixLength)}; }

std::wstring StringDataOf(const std::wstring& templatePath, std::wstring_view prefix) {
  return std::wstring{FolderOf(templatePath)} + std::wstring{prefix} + L"0XS.CFX";
}

BOOL WINAPI ConvertXML2CSV(const char* templatePath) {
  return Guarded(FALSE, [&] {
    const auto path = templatePath ? std::optional{AnsiPath(templatePath)} : AskForTemplate(false);
    if (!path) return FALSE;
    // The maker prefix, and the model number from the template's own name.
    const std::wstring name{FileNameOf(*path)};
    const std::wstring prefix = L"VQ" + name.substr(std::min<size_t>(2, name.size()), 3);
    const std::wstring stringData = StringDataOf(*path, prefix);
    UIProc::CUIPageResource strings;
    strings.SetStringDataPath(stringData);
    if (!strings.CanReadStringData()) return FALSE;
    // String data that names no language leaves nothing to write, which is no success.
    const auto languages = strings.GetXMLLanguages();
    if (languages.empty()) return FALSE;
    const size_t stem = path->rfind(L'.') + 1;
    for (const LANGID language : languages) {
      wchar_t suffix[16]{};
      swprintf(suffix, std::size(suffix), L"0x%X.txt", language);
      UIProc::CConvDlgTmpl converter;
      converter.SetInfo({}, {}, {}, language);
      converter.SetCsvPath(path->substr(0, stem) + suffix);
      if (!converter.ConvertXMLToDlgTmpl(nullptr, UIProc::kAllDialogs, UIProc::DLGCONV_CSV, *path)) return FALSE;
    }
    return TRUE;
  });
}

std::optional<std::wstring> MakePreviewDataFile(std::wstring_view templateName) {
  wchar_t temporary[MAX_PATH + 1]{};
  if (!GetTempPathW(MAX_PATH, temporary)) return std::nullopt;
  const std::wstring prefix = ModelPrefixOf(templateName);
  const std::wstring path = JoinPath(temporary, prefix + L"0CC.DAT");
  const std::wstring text = L"[User Mode Printer Driver Information]\r\nUIResourceModule=" + prefix +
                            L"0bc.dll\r\nUIDepend=" + prefix + L"0X9.CFX\r\nHelpCab=" + prefix + L"0HC.CAB\r\nCFGX=" +
                            prefix + L"0XC.CFX\r\nDlgTmpl=" + std::wstring{templateName} + L"\r\nStringData=" + prefix +
                            L"0XS.CFX\r\n";
  if (!ReplaceWholeFile(path, BytesOfText(WideToAnsiString(text)))) return std::nullopt;
  return path;
}

bool ShowPreviewSheet(const std::wstring& dataFile, const std::wstring& templateFolder, LANGID language) {
  UIProc::CUIProcMgr manager{nullptr, UIProc::kMayChange, UIProc::SheetKind::kDocument};
  if (!manager.Init(nullptr, UIProc::kWithImageLists,
                    {.dataFile = dataFile, .extFolder = templateFolder, .locatorOptions = kPreviewLocatorOptions},
                    language)) {
    return false;
  }
  manager.SetUIMode(UIProc::UIMODE_CONFIG);
  std::vector<HPROPSHEETPAGE> pages;
  for (const UINT id : kSheetPages) {
    if (!HasDialogTemplate(manager, id)) continue;
    if (HANDLE page = CreatePlainPage(id, manager)) pages.push_back(static_cast<HPROPSHEETPAGE>(page));
  }
  PROPSHEETHEADERW header{};
  header.dwSize = sizeof header;
  header.dwFlags = PSH_NOAPPLYNOW;
  header.pszCaption = L"Preview";
  header.nPages = static_cast<UINT>(pages.size());
  header.phpage = pages.data();
  const INT_PTR shown = pages.empty() ? -1 : PropertySheetW(&header);
  DeleteAllPages(manager);
  return shown >= 0;
}

bool PreviewTemplate(const std::wstring& templatePath, LANGID language) {
  const std::wstring folder{FolderOf(templatePath)};
  const auto dataFile = MakePreviewDataFile(FileNameOf(templatePath));
  return dataFile && ShowPreviewSheet(*dataFile, folder, language);
}

BOOL WINAPI PreviewUI(const char* templatePath, LANGID language) {
  return Guarded(FALSE, [&] {
    const auto path = PickTemplateFile(templatePath);
    return path && PreviewTemplate(*path, language) ? TRUE : FALSE;
  });
}

namespace {

INT_PTR CALLBACK PreviewDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_MOVE:
      InvalidateRect(dialog, nullptr, TRUE);
      return FALSE;
    case WM_CLOSE:
      EndDialog(dialog, IDCANCEL);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) EndDialog(dialog, IDOK);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

BOOL WINAPI PreviewDialog(const char* templatePath, LANGID language, UINT dialogId) {
  return Guarded(FALSE, [&] {
    const auto path = PickTemplateFile(templatePath);
    if (!path) return FALSE;
    const std::wstring folder{FolderOf(*path)};
    const std::wstring name{FileNameOf(*path)};
    const auto dataFile = MakePreviewDataFile(name);
    if (!dataFile) return FALSE;

    UIProc::CConvDlgTmpl converter;
    converter.SetInfo({}, *dataFile, folder, language);
    UIProc::CUIPageResource strings;
    strings.SetStringDataPath(StringDataOf(*path, ModelPrefixOf(name)));
    strings.SetConfiguredLanguage(language);
    // Its resources are all that is needed, so none of its code runs.
    if (!strings.Load(folder + ModelPrefixOf(name) + L"0bc.dll", UIProc::LoadAs::kDataFile)) return FALSE;
    if (!converter.ConvertXMLToDlgTmpl(&strings, dialogId, UIProc::DLGCONV_BUILD, *path)) return FALSE;
    const DLGTEMPLATE* found = converter.GetDlgTemplate(strings, dialogId);
    if (!found) return FALSE;
    // Shown on its own, a page becomes a window of its own. The template is the converter's copy, made to be changed.
    auto* shown = const_cast<DLGTEMPLATE*>(found);
    shown->style = (shown->style & ~(WS_CHILD | WS_POPUP)) | WS_POPUP;
    const INT_PTR result = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), shown, nullptr, PreviewDialogProc, 0);
    return result > 0 ? TRUE : FALSE;
  });
}
