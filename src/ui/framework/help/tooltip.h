// The tooltip window of one page or dialog.
#pragma once

#include <windows.h>

#include "base/error_trap.h"

namespace UIProc {

// Counts a manager's live tooltips. Each operation gives the new count.
class IHookMgr {
 public:
  virtual ~IHookMgr() = default;

  virtual int AddRef() noexcept = 0;
  virtual int Release() noexcept = 0;
};

// The controls are not subclassed, so their mouse messages reach the tooltip through a message hook, which all the
// tooltips of a thread share. The dialog is asked for each text when it is needed.
class CToolTip : public CErrorTrap {
 public:
  explicit CToolTip(IHookMgr& hookOwner) noexcept : hookOwner_{hookOwner} {}
  CToolTip(const CToolTip&) = delete;
  CToolTip& operator=(const CToolTip&) = delete;
  ~CToolTip() override { Destroy(); }

  // A failure leaves the dialog without tooltips, and nothing to undo.
  bool Create(HWND dialog) noexcept;
  void Destroy() noexcept;

 private:
  // What the window property of every tool points at.
  struct ToolRecord {
    DWORD threadId;
    CToolTip* owner;
  };

  static BOOL CALLBACK AddToolProc(HWND child, LPARAM toolTip) noexcept;
  static BOOL CALLBACK RemoveToolProc(HWND child, LPARAM toolTip) noexcept;
  static LRESULT CALLBACK GetMsgHookProc(int code, WPARAM removal, LPARAM message) noexcept;

  IHookMgr& hookOwner_;
  HWND dialog_ = nullptr;
  HWND window_ = nullptr;
  ToolRecord record_{0, this};
  bool counted_ = false;
};

}  // namespace UIProc
