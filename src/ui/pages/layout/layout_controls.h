// The controls of the main and layout pages that are not paper lists: collation, the colour modes, the zoom, and the
// pictures of the two-sided dialog.
#pragma once

#include <windows.h>

#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/lists.h"
#include "ui/framework/controls/statics.h"
#include "ui/pages/common/dialog_buttons.h"
#include "ui/pages/paper/paper_combos.h"

namespace UIProc {

// A stamp that numbers the copies needs them collated, unless the administrator lets the user choose.
class CCollateCheckBox : public CCheckBox {
 public:
  using CCheckBox::CCheckBox;

  CtrlState FilterState(CtrlState state) override;
  bool StoreValue(Propagation propagation) override { return CCheckBox::StoreValue(propagation); }
  bool SetDefault() override;
};

// The named colour modes. The custom mode is listed only while it is chosen, as it stands for "none of these".
class CManualCombo : public CCombo {
 public:
  CManualCombo(CPsDlgObj& page, UINT id) : CCombo{page, id, std::make_unique<CUINameRegistData>(page, id)} {}

  void ShowValue() override;
};

// Opens the colour settings, telling the rules that they are open.
class CExtSetButton : public CButton {
 public:
  using CButton::CButton;

  bool OnClick() override;
};

// Settings chosen by hand are the custom mode.
class CExtSetOKButton : public COKButton {
 public:
  explicit CExtSetOKButton(CPsDlgObj& page) : COKButton{page} {}

  bool OnClick() override;
};

class CSaveDeleteButton : public CButton {
 public:
  using CButton::CButton;

  CtrlState FilterState(CtrlState state) override;
  bool OnClick() override;
};

// Leaving colour, the colour item remembers its colour management, so that going back restores it.
class CMonoRadioExtSet : public CRadio {
 public:
  using CRadio::CRadio;

  bool OnClick() override;
};

// Switching the zoom off prints on the paper of the document again.
class CZoomCheckBox : public CCheckBox {
 public:
  using CCheckBox::CCheckBox;

  void Init() override;
  bool StoreValue(Propagation propagation) override;
  bool SetDefault() override;

 private:
  CUIBasePaperSizeData* link_ = nullptr;
};

// Clearing it fits the page to the output paper again.
class CZoomRateCheckBox : public CCheckBox {
 public:
  using CCheckBox::CCheckBox;

  bool StoreValue(Propagation propagation) override;
};

// The binding edge as the sheet lies, for the front or the back.
class CBindingIcon : public CIcon {
 public:
  CBindingIcon(CPsDlgObj& page, UINT id, UINT portraitIcon, UINT landscapeIcon)
      : CIcon{page, id}, portraitIcon_{portraitIcon}, landscapeIcon_{landscapeIcon} {}

  void Init() override;
  void ShowValue() override {}
  bool StoreValue(Propagation /*propagation*/) override { return true; }

 private:
  UINT portraitIcon_;
  UINT landscapeIcon_;
};

class CFrontIcon : public CBindingIcon {
 public:
  explicit CFrontIcon(CPsDlgObj& page) : CBindingIcon{page, IDC_FRONT_ICON, 3001, 3004} {}
};

class CBackIcon : public CBindingIcon {
 public:
  explicit CBackIcon(CPsDlgObj& page) : CBindingIcon{page, IDC_BACK_ICON, 3007, 3010} {}
};

}  // namespace UIProc
