// A sub-dialog whose behaviour lies wholly in its controls, and the base of those that add some.
#pragma once

#include "ui/framework/ps_dlg_obj.h"

namespace UIProc {

class CNormalDlg : public CPsDlgObj {
 public:
  CNormalDlg(CUIProcMgr& manager, UINT dialogId, int slot = kNoSlot) : CPsDlgObj{manager, dialogId, slot} {}

 protected:
  bool OnCreateControls() override { return CPsDlgObj::OnCreateControls() && CreateControls(); }
};

}  // namespace UIProc
