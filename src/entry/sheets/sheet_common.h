// What the document sheet and the device sheet do alike. Between two calls of the common property sheet UI, all of a
// sheet's state is its manager, which waits in PROPSHEETUI_INFO::UserData.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "base/printer_interface.h"
#include "entry/dispatch/imps.h"
#include "storage/facade.h"

namespace UIProc {
class CUIProcMgr;
}

namespace DDI {

// Makes the manager ready for the named printer, and warns when the model's status tool is missing. Throws on failure.
void PrepareManager(UIProc::CUIProcMgr& manager, const DEVMODEW* devmode, const wchar_t* printerName);
// Keeps the manager that `open` makes. When that throws, the manager dies with its pages and nothing is kept.
LONG OpenSheet(PROPSHEETUI_INFO& info, const std::function<std::unique_ptr<UIProc::CUIProcMgr>()>& open);
// Null unless the sheet is open.
UIProc::CUIProcMgr* ManagerOf(const PROPSHEETUI_INFO& info) noexcept;
LONG CloseSheet(PROPSHEETUI_INFO& info) noexcept;

LONG DescribeSheet(PROPSHEETUI_INFO_HEADER* infoHeader, wchar_t* printerName) noexcept;
// Each page that was shown reports its apply on its own. The settings are final once the last one has.
bool AreAllPagesApplied(const UIProc::CUIProcMgr& manager) noexcept;
// The user has now seen the model's new defaults, so they no longer replace the stored settings.
void ClearUpdateFlag(const UIProc::CUIProcMgr& manager, ConfigUpdateKind kind);

}  // namespace DDI
