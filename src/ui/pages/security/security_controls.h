// The security settings of a job, the header and footer, the confidential job, and what an administrator forces.
#pragma once

#include <windows.h>

#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/statics.h"
#include "ui/pages/common/dialog_buttons.h"
#include "ui/pages/common/filters.h"
#include "ui/pages/common/normal_dialog.h"

namespace UIProc {

// While the administrator's lock holds, the job's own setting is not reset either.
class CHeaderCheckBox : public CCheckBox {
 public:
  using CCheckBox::CCheckBox;

  bool SetDefault() override;
};

// Opens the security dialog. Its Cancel puts back the marks as the job had them when it opened, and one that was
// deleted since may have given its number to a new mark: after it the marks are read from the store again.
class CSecurityButton : public CButton {
 public:
  using CButton::CButton;

  bool OnClick() override;
};

// Opens the six fields of the header, whose own OK and Cancel decide.
class CHeaderButton : public CButton {
 public:
  using CButton::CButton;

  bool OnClick() override;
};

using CHeaderButtonAdmin = CChangeAllowedCtrlTmpl<CHeaderButton>;
using CHeaderCheckBoxAdmin = CChangeAllowedCtrlTmpl<CCheckBox>;
using CPasswordCheckBoxAdmin = CChangeAllowedCtrlTmpl<CCheckBox>;
using CAdsecStatic = CChangeAllowedCtrlTmpl<CStaticForPageData>;
using CAdminSecurityDefaultButton = CChangeAllowedCtrlTmpl<CDefaultButton>;

// Greyed while the header is locked, so the job's fields stay the administrator's.
class CHeaderDefaultButton : public CDefaultButton {
 public:
  CHeaderDefaultButton(CPsDlgObj& page, UINT /*id*/) : CDefaultButton{page} {}

  CtrlState FilterState(CtrlState state) override;
};

// Tells the user what a confidential job means before it is switched on.
class CPasswordCheckBox : public CCheckBox {
 public:
  using CCheckBox::CCheckBox;

  bool OnClick() override;
  bool SetDefault() override;
};

// Checks the password, and asks once more about a tint block, which makes a document hard to copy.
class CSecurityOKButton : public COKButton {
 public:
  CSecurityOKButton(CPsDlgObj& page, UINT /*id*/) : COKButton{page} {}

  bool OnClick() override;
};

class CAdminSecurityOKButton : public COKButton {
 public:
  CAdminSecurityOKButton(CPsDlgObj& page, UINT /*id*/) : COKButton{page} {}

  bool OnClick() override;
};

// Enabled once the user name, the job name and a password that the model's rule accepts are filled in.
class CPasswordOKButton : public COKButton {
 public:
  CPasswordOKButton(CPsDlgObj& page, UINT /*id*/) : COKButton{page} {}

  CtrlState FilterState(CtrlState state) override;
};

// The security dialog as the maker's programs show it: no mark can be registered from there.
class CSecuritySettingsDlg : public CNormalDlg {
 public:
  CSecuritySettingsDlg(CUIProcMgr& manager, UINT dialogId, int slot) : CNormalDlg{manager, dialogId, slot} {}

  bool OnInitDialog() override;
  bool OnCommand(WPARAM command) override;

 private:
  void DisableNewMarkButtons() const;
};

// The confidential-job dialog, which the maker's programs show as a job starts.
using CPasswordDlg = CNormalDlg;

}  // namespace UIProc
