// All pages of a printer in one ordinary property sheet, for the maker's configuration tool.

#include <memory>
#include <string>

#include "base/handles.h"
#include "base/text.h"
#include "core/xml/xml_core.h"
#include "maker/dev_tools.h"
#include "printer/helper/seraph.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "vqui.h"

namespace {

constexpr uint32_t kSelectionSlotUndo = 9999;

UniquePrinter OpenForSheet(const wchar_t* name, bool& fullAccess) {
  std::wstring writable{TextOrEmpty(name)};
  HANDLE printer = nullptr;
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  fullAccess = OpenPrinterW(writable.data(), &printer, &all) != 0;
  if (!fullAccess && !OpenPrinterW(writable.data(), &printer, nullptr)) printer = nullptr;
  return UniquePrinter{printer};
}

}  // namespace

int WINAPI ShowUIfromCFGX(HWND parent, const wchar_t* printerName) {
  return Guarded(-1, [&]() -> int {
    bool fullAccess = false;
    const UniquePrinter printer = OpenForSheet(printerName, fullAccess);
    if (!printer) return -1;
    auto manager = std::make_unique<UIProc::CUIProcMgr>(
        printer.get(), fullAccess ? UIProc::kMayChange : UIProc::kReadOnly, UIProc::SheetKind::kDocument);
    if (!manager->Init(nullptr)) return -1;
    manager->SetPrinterName(printerName);
    manager->SetStatusModuleFlag(UIProc::CSeraph::QueryStatusInfo(manager->PrinterInfo()));
    manager->SetUIMode(UIProc::UIMODE_CONFIG);

    manager->WarnOfMissingStatusModule();
    std::vector<HPROPSHEETPAGE> pages;
    for (const UINT id : kSheetPages) {
      if (!HasDialogTemplate(*manager, id)) continue;
      if (HANDLE page = CreatePlainPage(id, *manager)) pages.push_back(static_cast<HPROPSHEETPAGE>(page));
    }
    PROPSHEETHEADERW header{};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_NOAPPLYNOW;
    header.hwndParent = parent;
    header.hInstance = parent ? reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)) : nullptr;
    header.pszCaption = printerName;
    header.nPages = static_cast<UINT>(pages.size());
    header.phpage = pages.data();

    UICore::CUICore& core = manager->GetUICore();
    core.SaveDevmode(kSelectionSlotUndo);
    const auto result = static_cast<int>(PropertySheetW(&header));
    if (result != 1) core.RestoreDevmode(kSelectionSlotUndo);
    core.DeleteDevmode(kSelectionSlotUndo);
    DeleteAllPages(*manager);
    return result;
  });
}
