// The base of every control: its window's state, and the way from a user's action into the settings.
#pragma once

#include <windows.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <string>

#include "base/error_trap.h"
#include "ui/framework/controls/control_interfaces.h"
#include "ui/framework/controls/factory.h"
#include "ui/framework/controls/ui_data.h"

namespace UIProc {

// The ids of the controls that a refresh leaves out.
using Exclusions = std::initializer_list<UINT>;

// Whether a stored change refreshes the whole page, or only the states of its dependent controls.
enum CommitScope : bool { kRefreshDependents, kRefreshAll };

struct SubDialogOptions {
  // A nested dialog saves the selection, so that its Cancel can restore it.
  bool nested = false;
  // Opens the second of the button's two dialogs.
  bool alternate = false;
  DialogParams params;
};

// A sub-dialog that has ended. Empty when it could not be shown.
struct SubDialogRun {
  std::shared_ptr<CPsDlgObj> dialog;
  INT_PTR result = 0;

  explicit operator bool() const noexcept { return dialog != nullptr; }
};

class CComCtrl : public IComCtrl, public IMeasureItem, public IHelp, public IControl, public CErrorTrap {
 public:
  // The window need not exist yet. Without `data` the control gets the plain binding of its id.
  CComCtrl(CPsDlgObj& page, UINT id, std::unique_ptr<CUIData> data = nullptr);
  CComCtrl(const CComCtrl&) = delete;
  CComCtrl& operator=(const CComCtrl&) = delete;

  bool IsTarget(UINT controlId) const final { return controlId == id_; }
  UINT GetID() const final { return id_; }
  HWND GetHWND() const final;
  CPsDlgObj& GetPsDlgObj() const final { return page_; }
  CUIData& GetUIData() const noexcept { return *data_; }
  bool GetHelpFlag1() const final { return helpFlags_[0]; }
  bool GetHelpFlag2() const final { return helpFlags_[1]; }
  bool GetHelpFlag3() const final { return helpFlags_[2]; }
  void SetHelpFlags(bool first, bool second, bool third) noexcept { helpFlags_ = {first, second, third}; }
  CUIProcMgr& GetManager() const;
  UICore::CUICore& GetCore() const;
  // The model's resource module, and one of its UI strings; a missing string is empty.
  HMODULE GetResources() const;
  std::wstring GetString(UINT stringId) const;

  // Refreshes the control with its dependents.
  void Init() override;
  void OnDestroy() override {}
  // Does nothing for a control that depends on a bound control of the page: the dependency rules alone govern it.
  void Refresh(RefreshScope scope) override;
  void ShowValue() override {}
  CtrlState FilterState(CtrlState state) override { return state; }
  // The item that the page data binds to the control.
  ItemID GetItemID() const override;
  bool IsChanged() const override { return true; }
  bool StoreValue(Propagation /*propagation*/) override { return true; }
  bool SetDefault() override;

  // Stores what the window shows, once the user has accepted its warnings, then refreshes the page and marks it
  // changed. A declined or refused value is put back. False when nothing was stored.
  bool Commit(CommitScope scope = kRefreshAll, Exclusions exclusions = {});

  // Each applies the dependency rules: to the controls that depend on this one, or to all of the dialog.
  void RefreshDependents() const;
  void RefreshDialogDependents() const;
  virtual void ApplyState(CtrlState state);

  // Runs the dialog that belongs to the control's id.
  SubDialogRun OpenSubDialog(const SubDialogOptions& options = {}) const;

  // The control's window.
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  std::wstring GetText() const;
  void SetText(const std::wstring& text) const;
  void Invalidate() const;
  // BST_CHECKED, BST_UNCHECKED or BST_INDETERMINATE.
  UINT GetCheck() const;
  bool IsButtonChecked() const;
  void CheckButton(bool checked) const;

 protected:
  // The plain binding of the id, as the page data gives it.
  static std::unique_ptr<CUIData> CreateUIData(CPsDlgObj& page, UINT id);

  // What the model's marks and rules make of the bound function.
  virtual CtrlState GetRuleState() const;
  // Shows the setting again after the user's change came to nothing.
  virtual void ShowOldValue(Exclusions exclusions);

  CPsDlgObj& page_;

 private:
  bool IsGovernedByDependency() const;
  bool TrialStore(Exclusions exclusions);
  void RevertValue(Exclusions exclusions);

  const UINT id_;
  const std::unique_ptr<CUIData> data_;
  // The control's window, as last found in the page's window.
  struct Window {
    HWND page;
    HWND control;
  };
  mutable Window window_{};
  std::array<bool, 3> helpFlags_{true, true, true};
};

// Marks the settings modified and enables the Apply button of the page's sheet.
void NotifyChanged(const CPsDlgObj& page);

// Shows, hides or greys any window. Null is ignored.
void ApplyWindowState(HWND window, CtrlState state);

}  // namespace UIProc
