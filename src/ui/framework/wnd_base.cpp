#include "ui/framework/wnd_base.h"

#include <windowsx.h>

#include <memory>

namespace UIProc {
namespace {

constexpr const wchar_t* kObjectProperty = L"CPP_CLASS";

bool HasDlgProc(HWND window) noexcept { return GetWindowLongPtrW(window, DWLP_DLGPROC) != 0; }

// The object that one of a window's first messages brings, or null.
CWndBase* ObjectOfMessage(UINT message, LPARAM lParam, bool isPage) noexcept {
  if (!lParam) return nullptr;
  if (message == WM_NCCREATE || message == WM_CREATE) {
    return static_cast<CWndBase*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
  }
  if (message != WM_INITDIALOG) return nullptr;
  return reinterpret_cast<CWndBase*>(isPage ? reinterpret_cast<const PROPSHEETPAGEW*>(lParam)->lParam : lParam);
}

}  // namespace

CWndBase::~CWndBase() { Detach(); }

INT_PTR CWndBase::PageDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  return DlgProc(window, message, wParam, lParam, true);
}

INT_PTR CWndBase::ModalDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  return DlgProc(window, message, wParam, lParam, false);
}

bool CWndBase::Attach(HWND window, bool isPage) noexcept {
  if (!window) return false;
  window_ = window;
  isPage_ = isPage;
  hasDlgProc_ = HasDlgProc(window);
  SetPropW(window, kObjectProperty, this);
  return true;
}

void CWndBase::Detach() noexcept {
  if (window_) RemovePropW(window_, kObjectProperty);
  window_ = nullptr;
}

CWndBase* CWndBase::FromWindow(HWND window) noexcept {
  return static_cast<CWndBase*>(GetPropW(window, kObjectProperty));
}

INT_PTR CWndBase::DlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool isPage) noexcept {
  CWndBase* object = FromWindow(window);
  if (!object) {
    object = ObjectOfMessage(message, lParam, isPage);
    if (!object) return HasDlgProc(window) ? FALSE : DefWindowProcW(window, message, wParam, lParam);
    object->Attach(window, isPage);
  }

  ++object->callDepth_;
  const INT_PTR result = Guarded(FALSE, [&] { return object->WndProc(window, message, wParam, lParam); });
  --object->callDepth_;

  if (message == WM_DESTROY) object->Detach();
  // The application may close the sheet while one of the page's handlers waits in a dialog of its own.
  if (object->isPage_ && !object->window_ && object->callDepth_ == 0) std::default_delete<CWndBase>{}(object);
  return result;
}

INT_PTR CWndBase::WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!hasDlgProc_) return DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    case WM_INITDIALOG:
      return OnInitDialog();
    case WM_DRAWITEM:
      return lParam && OnDrawItem(LOWORD(wParam), *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    case WM_MEASUREITEM:
      return lParam && OnMeasureItem(LOWORD(wParam), *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    case WM_COMMAND:
      return OnCommand(wParam);
    case WM_HSCROLL:
    case WM_VSCROLL:
      return OnScroll(reinterpret_cast<HWND>(lParam));
    case WM_NOTIFY:
      return lParam && RouteNotification(*reinterpret_cast<NMHDR*>(lParam));
    case WM_HELP:
      return OnHelp();
    case WM_CONTEXTMENU:
      return OnContextMenu({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_DESTROY:
      return OnDestroy();
    default:
      return DefaultProc(window, message, wParam, lParam);
  }
}

bool CWndBase::RouteNotification(NMHDR& notification) {
  switch (notification.code) {
    case PSN_SETACTIVE:
      return OnSetActive();
    case PSN_APPLY:
      return OnApply();
    case PSN_HELP:
      return OnPsnHelp();
    case PSN_QUERYCANCEL:
      return OnQueryCancel();
    case PSN_KILLACTIVE:
      return OnKillActive();
    case TTN_GETDISPINFOW:
      return OnToolTipText(reinterpret_cast<NMTTDISPINFOW&>(notification));
    default:
      return OnNotify(notification);
  }
}

INT_PTR CWndBase::DefaultProc(HWND /*window*/, UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) { return FALSE; }

}  // namespace UIProc
