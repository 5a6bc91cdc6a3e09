// The middle layer of a page or dialog: it owns the control objects and hands each message to the one that it is for.
#pragma once

#include <windows.h>

#include <memory>
#include <span>
#include <vector>

#include "ui/framework/controls/control.h"
#include "ui/framework/wnd_base.h"

namespace UIProc {

class CControlMgr : public CWndBase, public IIDs, public IPsDlgObj {
 public:
  using Controls = std::vector<std::unique_ptr<CComCtrl>>;

  explicit CControlMgr(CUIProcMgr& manager) : manager_{manager} {}

  virtual CPsDlgObj& GetPsDlgObj() = 0;
  CUIProcMgr& GetManager() const noexcept { return manager_; }
  // True until every control has been initialised.
  bool IsInitializing() const noexcept { return initializing_; }

  // Null entries are skipped.
  void AddControls(Controls controls);
  // By type, and within a type in the order of adding.
  std::span<const std::unique_ptr<CComCtrl>> GetControls() const noexcept { return controls_; }
  CComCtrl* FindControl(UINT controlId) const;
  // Null also when the control is of another class: a model's template may give an id any variant.
  template <typename Control>
  Control* FindControl(UINT controlId) const {
    return dynamic_cast<Control*>(FindControl(controlId));
  }

  void RefreshControl(UINT controlId, RefreshScope scope = kWithDependents) const;
  void RefreshControls(RefreshScope scope = kWithDependents, Exclusions exclusions = {}) const;
  // Returns the settings of all controls to their defaults, and refreshes them.
  void SetDefaults();
  // Acts as if each control had lost the focus, so that a number that is still being typed gets stored.
  void CommitPendingEdits();

  // The id of the control at a point of the screen; 0 for none.
  UINT ChildFromPoint(POINT screenPoint) const;

  bool OnInitDialog() override;
  bool OnDrawItem(UINT controlId, const DRAWITEMSTRUCT& item) override;
  bool OnMeasureItem(UINT controlId, MEASUREITEMSTRUCT& item) override;
  bool OnCommand(WPARAM command) override;
  bool OnScroll(HWND control) override;
  bool OnToolTipText(NMTTDISPINFOW& request) override;
  bool OnHelp() override;
  bool OnContextMenu(POINT screenPoint) override;
  bool OnDestroy() override;

 private:
  // The first control with that id that is of the kind.
  template <typename Kind>
  Kind* FindKind(UINT controlId) const;
  bool OnClick(UINT controlId);
  // The context menu of the configuration view, which tells a model's author what a control is bound to.
  void ShowInfoMenu(POINT screenPoint);
  void ShowControlInfo(UINT controlId) const;

  CUIProcMgr& manager_;
  Controls controls_;
  bool initializing_ = true;
};

}  // namespace UIProc
