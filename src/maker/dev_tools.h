// The tools of the people who make a model's UI files: export of resource modules, CSV tables, previews.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/framework/ids/dialog_ids.h"

namespace UIProc {
class CUIProcMgr;
}

// Every page of the driver in one sheet, in this order.
inline constexpr UINT kSheetPages[] = {PAGEID_FAVORITE,    PAGEID_BASE,    PAGEID_LAYOUT,
                                       PAGEID_ENVIRONMENT, PAGEID_UTILITY, PAGEID_PROP_ENVIRONMENT,
                                       PAGEID_UTILITY_PRT, PAGEID_FONTSUBS};
// A page of an ordinary property sheet, which the manager deletes unless it gets a window.
HANDLE CreatePlainPage(UINT dialogId, UIProc::CUIProcMgr& manager) noexcept;

// Writes the module's dialogs 1000 to 1999 and its strings as "VQ0000X4.E.CFX" and "VQ0000XS.CFX" into the folder.
bool ExportResourceModule(const std::wstring& module, const std::wstring& folder, LANGID language);
// Every "*bc.dll" below the folder, skipping folders whose names begin with a dot.
bool FindResourceModules(const std::wstring& folder, std::vector<std::wstring>& modules);
bool PickFolder(std::wstring& folder);
// By the name of the folder, which ends with a backslash: "DE\" is German.
std::optional<LANGID> LanguageFromFolder(std::wstring_view folder);
// The given ANSI path, or the one that the user picks; fails for a path without a backslash.
std::optional<std::wstring> PickTemplateFile(const char* path);
// The start of a model's file names: the first five characters of this one.
std::wstring ModelPrefixOf(std::wstring_view name);
// The string data beside a template: its folder, `prefix`, "0XS.CFX".
std::wstring StringDataOf(const std::wstring& templatePath, std::wstring_view prefix);
// The data file of a printer-less preview of the template's folder, in the user's temporary folder.
std::optional<std::wstring> MakePreviewDataFile(std::wstring_view templateName);
bool PreviewTemplate(const std::wstring& templatePath, LANGID language);
bool ShowPreviewSheet(const std::wstring& dataFile, const std::wstring& templateFolder, LANGID language);
