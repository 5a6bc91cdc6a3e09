// Binds a dialog window to its object and turns the window's messages into calls of that object.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "base/error_trap.h"

namespace UIProc {

// One operation for each message that a page or dialog answers. True means "handled".
class IMessageHandler {
 public:
  virtual ~IMessageHandler() = default;

  virtual bool OnInitDialog() = 0;
  virtual bool OnDrawItem(UINT controlId, const DRAWITEMSTRUCT& item) = 0;
  virtual bool OnMeasureItem(UINT controlId, MEASUREITEMSTRUCT& item) = 0;
  // The control id is in the low word, the notification code in the high word.
  virtual bool OnCommand(WPARAM command) = 0;
  virtual bool OnScroll(HWND control) = 0;
  virtual bool OnSetActive() = 0;
  virtual bool OnApply() = 0;
  virtual bool OnPsnHelp() = 0;
  virtual bool OnQueryCancel() = 0;
  virtual bool OnKillActive() = 0;
  virtual bool OnToolTipText(NMTTDISPINFOW& request) = 0;
  virtual bool OnNotify(const NMHDR& notification) = 0;
  virtual bool OnHelp() = 0;
  virtual bool OnContextMenu(POINT screenPoint) = 0;
  virtual bool OnDestroy() = 0;
};

// Look-ups in a dialog's control table. Each gives 0 for an id that the table lacks.
class IIDs {
 public:
  virtual ~IIDs() = default;

  virtual UINT GetCtrlID(UINT id) const = 0;
  virtual UINT GetHelpID(UINT id) const = 0;
  virtual UINT GetToolTipID(UINT id) const = 0;
};

class IPsDlgObj {
 public:
  virtual ~IPsDlgObj() = default;

  virtual UINT GetDlgID() const = 0;
};

class CWndBase : public IMessageHandler, public CErrorTrap {
 public:
  CWndBase() = default;
  CWndBase(const CWndBase&) = delete;
  CWndBase& operator=(const CWndBase&) = delete;
  ~CWndBase() override;

  // Null before WM_INITDIALOG and after WM_DESTROY.
  HWND GetHWND() const noexcept { return window_; }
  // Whether the window is a page of a property sheet, not a modal dialog. Known once the window is attached.
  bool IsPage() const noexcept { return isPage_; }

  // The object arrives as a CWndBase pointer: in the lParam of the PROPSHEETPAGEW, or as the dialog's parameter. A
  // page's object is deleted with its window; a modal dialog's stays with whoever made it.
  static INT_PTR CALLBACK PageDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
  static INT_PTR CALLBACK ModalDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

  bool Attach(HWND window, bool isPage) noexcept;
  // The object that is attached to a window; null for a window of someone else's.
  static CWndBase* FromWindow(HWND window) noexcept;

 protected:
  virtual INT_PTR WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // Gets every message that has no handler of its own.
  virtual INT_PTR DefaultProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static INT_PTR DlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool isPage) noexcept;
  bool RouteNotification(NMHDR& notification);
  void Detach() noexcept;

  HWND window_ = nullptr;
  bool hasDlgProc_ = false;
  bool isPage_ = false;
  int callDepth_ = 0;
};

}  // namespace UIProc
