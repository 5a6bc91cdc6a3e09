#include "ui/framework/status/message_dialog.h"

#include <algorithm>
#include <string>

#include "ui/framework/ids/control_ids.h"
#include "ui/framework/ids/dialog_ids.h"
#include "ui/framework/managers/ui_mgr.h"
#include "ui/framework/templates/conv_dlg_tmpl.h"

namespace UIProc {
namespace {

constexpr auto kTitle = L"VORLAQ_PrinterDriver";

struct MessageSetup {
  const std::wstring* text;
  bool modeless;
};

// On its parent, or on the screen, but never off its left or top edge.
void Centre(HWND window) {
  RECT own{};
  RECT around{};
  GetWindowRect(window, &own);
  const HWND parent = GetParent(window);
  if (!parent || !GetWindowRect(parent, &around)) SystemParametersInfoW(SPI_GETWORKAREA, 0, &around, 0);
  const LONG width = own.right - own.left;
  const LONG height = own.bottom - own.top;
  const LONG left = std::max(0L, around.left + (around.right - around.left - width) / 2);
  const LONG top = std::max(0L, around.top + (around.bottom - around.top - height) / 2);
  SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK MessageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      const auto& setup = *reinterpret_cast<const MessageSetup*>(lParam);
      SetWindowTextW(window, kTitle);
      SetDlgItemTextW(window, IDC_PROGRESS_TEXT, setup.text->c_str());
      SetWindowLongPtrW(window, GWLP_USERDATA, setup.modeless);
      if (setup.modeless) ShowWindow(GetDlgItem(window, IDOK), SW_HIDE);
      Centre(window);
      return TRUE;
    }
    case WM_COMMAND:
      // The modeless window is closed by its maker alone.
      if (GetWindowLongPtrW(window, GWLP_USERDATA)) return TRUE;
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(window, IDOK);
      return TRUE;
    case WM_CLOSE:
      DestroyWindow(window);
      return TRUE;
    default:
      return FALSE;
  }
}

HINSTANCE TemplateModule(CUIMgr& manager) { return manager.IsXmlUI() ? nullptr : manager.Strings().Module(); }

}  // namespace

UniqueWindow ShowMessageDialog(CUIMgr& manager, UINT stringId, MessageMode mode, HWND owner) {
  const DLGTEMPLATE* dialog = manager.GetTemplates().GetDlgTemplate(manager.Strings(), DLGID_PROGRESS);
  if (!dialog) return UniqueWindow{};
  const std::wstring text = manager.Strings().Text(stringId);
  MessageSetup setup{&text, mode == MessageMode::kModeless};
  const auto parameter = reinterpret_cast<LPARAM>(&setup);
  if (mode == MessageMode::kModal) {
    DialogBoxIndirectParamW(TemplateModule(manager), dialog, owner, MessageProc, parameter);
    return UniqueWindow{};
  }
  UniqueWindow window{CreateDialogIndirectParamW(TemplateModule(manager), dialog, nullptr, MessageProc, parameter)};
  if (window) {
    ShowWindow(window.get(), SW_SHOWNORMAL);
    UpdateWindow(window.get());
  }
  return window;
}

int ShowStringMessageBox(HWND owner, CUIMgr& manager, UINT captionId, UINT textId) {
  const auto caption = manager.Strings().GetString(captionId);
  const auto text = manager.Strings().GetString(textId);
  if (!caption || !text) return -1;
  return MessageBoxW(owner, text->c_str(), caption->c_str(), MB_ICONEXCLAMATION);
}

}  // namespace UIProc
