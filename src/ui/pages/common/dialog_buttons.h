// The buttons that every dialog has, and those that open a sub-dialog.
//
// A sub-dialog changes the settings as the user goes. OK leaves them so, and Cancel restores the saved selection.
#pragma once

#include <windows.h>

#include "ui/framework/controls/buttons.h"
#include "ui/framework/ids/control_ids.h"

namespace UIProc {

// These four have the standard id, whatever id a control table lists a class derived from them under.
class COKButton : public CButton {
 public:
  explicit COKButton(CPsDlgObj& page) : CButton{page, IDOK} {}

  bool OnClick() override;
};

class CCancelButton : public CButton {
 public:
  explicit CCancelButton(CPsDlgObj& page) : CButton{page, IDCANCEL} {}

  bool OnClick() override;
};

class CHelpButton : public CButton {
 public:
  explicit CHelpButton(CPsDlgObj& page) : CButton{page, IDHELP} {}

  bool OnClick() override;
};

// In a dialog it resets the dialog's own settings, on a page the marked settings of the whole model.
class CDefaultButton : public CButton {
 public:
  explicit CDefaultButton(CPsDlgObj& page) : CButton{page, IDC_DEFAULT} {}

  bool OnClick() override;
};

// Runs the button's sub-dialog and then refreshes the page, however the dialog was closed.
bool OpenSubDialogAndRefresh(const CButton& button, const SubDialogOptions& options = {.nested = true});

// Opens a dialog whose Cancel undoes its changes.
class CSubDialogButton : public CButton {
 public:
  using CButton::CButton;

  bool OnClick() override { return OpenSubDialogAndRefresh(*this); }
};

// Opens a dialog that saves no selection.
class CVersionButton : public CButton {
 public:
  using CButton::CButton;

  bool OnClick() override { return OpenSubDialogAndRefresh(*this, {.nested = false}); }
};

}  // namespace UIProc
