// The object behind every property page and every modal dialog.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <vector>

#include "base/printer_interface.h"
#include "core/core_types.h"
#include "printer/control_table.h"
#include "ui/framework/controls/control_manager.h"
#include "ui/framework/help/tooltip.h"

namespace UIProc {

class CComCtrl;
class CUIProcMgr;

class CPsDlgObj : public CControlMgr {
 public:
  static constexpr int kNoSlot = -1;

  // A page. Without `sheet` it is an ordinary page for PropertySheetW, not one of the common property sheet.
  CPsDlgObj(CUIProcMgr& manager, const PROPSHEETUI_INFO* sheet, UINT dialogId);
  // A modal dialog, which saves the selection under `slot` when it starts so that Cancel can put it back.
  CPsDlgObj(CUIProcMgr& manager, UINT dialogId, int slot = kNoSlot);
  ~CPsDlgObj() override;

  // Null on failure. On success the object is no longer the caller's: it dies with its window, or else with the
  // manager.
  HANDLE CreatePage();
  void MakeStartPage();
  // What the dialog ended with; 0 when it could not start, -1 when Windows could not create it.
  INT_PTR DoModal(HWND parent);

  UINT GetDlgID() const override { return dialogId_; }
  // For the dialog's own id this is the id of its template.
  UINT GetCtrlID(UINT id) const override;
  UINT GetHelpID(UINT id) const override;
  UINT GetToolTipID(UINT id) const override;
  CPsDlgObj& GetPsDlgObj() override { return *this; }

  int GetSlot() const noexcept { return slot_; }
  // Empty for a dialog without a table.
  IDDataTable GetIDTable() const noexcept { return table_.value_or(IDDataTable{}); }
  // False from when a page is first shown until it is applied.
  bool IsApplied() const noexcept { return applied_; }

  // Has the factory make the controls that the table asks for: all of them, or after a failure none.
  bool CreateControls();
  CComCtrl* FindControlByFunction(FunctionID function);
  // The page or dialog from which this dialog was opened; null for a page.
  CPsDlgObj* FindParentDlgObj();
  // Opens the help at the dialog's own topic.
  void ShowPageHelp();

  bool OnInitDialog() override;
  bool OnSetActive() override;
  bool OnApply() override;
  bool OnPsnHelp() override;
  bool OnQueryCancel() override { return true; }
  bool OnKillActive() override { return true; }
  bool OnNotify(const NMHDR& /*notification*/) override { return true; }
  bool OnDestroy() override;

 protected:
  // Creates nothing. A class that has controls calls this and then CreateControls.
  virtual bool OnCreateControls();
  virtual bool OnDestroyDlg() { return false; }

 private:
  const IDDataRow* FindRow(UINT id) const noexcept;
  const DLGTEMPLATE* GetTemplate();
  HINSTANCE GetTemplateModule();

  UINT dialogId_;
  PFNCOMPROPSHEET sheetCallback_ = nullptr;
  HANDLE sheet_ = nullptr;
  HANDLE page_ = nullptr;
  HWND opener_ = nullptr;
  bool applied_ = true;
  int slot_ = kNoSlot;
  std::optional<IDDataTable> table_;
  CToolTip toolTip_;
};

struct DlgFunction {
  FunctionID function;
  UINT controlId;

  bool operator==(const DlgFunction&) const = default;
};

}  // namespace UIProc

// Each setting of a dialog once, in the table's order, without those that the model keeps out of lists and those that
// `filter` refuses.
std::vector<UIProc::DlgFunction> CollectDlgFunctions(UIProc::CUIProcMgr& manager, IDDataTable table,
                                                     const std::function<bool(UIProc::DlgFunction)>& filter = {});

// A message box over the object's window, with UI strings as its text and caption (TextsOfMessage).
int MessageBoxFromResource(UIProc::CPsDlgObj& owner, UINT textId, UINT captionId, UINT type);
