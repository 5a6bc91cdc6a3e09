// The controls that choose a form from the form-overlay library, and the list of forms that the library keeps.
#pragma once

#include <windows.h>

// AddForm is also the spooler's macro. Both names must expand alike wherever this header is seen.
#include <winspool.h>

#include <optional>
#include <string>

#include "core/core_types.h"
#include "ui/framework/controls/buttons.h"
#include "ui/pages/common/combo_data.h"
#include "ui/pages/common/dialog_buttons.h"
#include "ui/pages/common/filters.h"

namespace UIProc {

class CFormDll;

// The forms are the items of FID_FORM_NAME, numbered as the library numbers them.
class FormListAccess {
 public:
  // The entry for no form. It is always there and never listed.
  static constexpr ItemID kNoForm = 5000;

  explicit FormListAccess(CUIProcMgr& manager) : manager_{manager} {}

  ItemID GetCurrentForm() const;
  bool SetCurrentForm(ItemID form) const;
  // Adds a form for this call alone; the library keeps the real list.
  bool AddForm(ItemID form, const std::optional<std::wstring>& name) const;
  bool RemoveForm(ItemID form) const;
  // Takes what the library lists. Without a library there is nothing to take, which is no failure.
  bool LoadForms(HWND owner, ItemID current) const;
  // Lists the library's forms afresh, and keeps the chosen one when it is still there.
  void RebuildForms(HWND owner) const;

 private:
  CUIProcMgr& manager_;
};

// Hides a control when there is no library, or it offers no form service.
CtrlState FormServiceFilterState(const CComCtrl& control, CtrlState state);

class CFormNameCombo : public CDataComboTmpl<CUINameRegistData> {
 public:
  CFormNameCombo(CPsDlgObj& page, UINT id);

  void ShowValue() override;
};

using CFormPrintRadio = CFilteredCtrlTmpl<CRadio, FormServiceFilterState>;
using CFormCreateDataRadio = CFilteredCtrlTmpl<CRadio, FormServiceFilterState>;

// Shows the details of the chosen form, in which the user may choose another.
class CFormDetailsButton : public CButton {
 public:
  using CButton::CButton;

  CtrlState FilterState(CtrlState state) override;
  bool OnClick() override;
};

// Makes a new form from the job's pages.
class CFormSettingButton : public CButton {
 public:
  using CButton::CButton;

  CtrlState FilterState(CtrlState state) override;
  bool OnClick() override;
};

// The library's own editor of its forms.
class CFormEditButton : public CButton {
 public:
  using CButton::CButton;

  CtrlState FilterState(CtrlState state) override { return FormServiceFilterState(*this, state); }
  bool OnClick() override;
};

// Greys the control when there is no library.
CtrlState FormLibraryFilterState(const CComCtrl& control, CtrlState state);

using CFormOverlayCheckBox = CFilteredCtrlTmpl<CCheckBox, FormLibraryFilterState>;

class CFormOverlayButton : public CFilteredCtrlTmpl<CButton, FormLibraryFilterState> {
 public:
  using CFilteredCtrlTmpl::CFilteredCtrlTmpl;

  bool OnClick() override { return OpenSubDialogAndRefresh(*this); }
};

// The library must agree to the form before the dialog closes.
class CDecorOKButton : public COKButton {
 public:
  CDecorOKButton(CPsDlgObj& page, UINT /*id*/) : COKButton{page} {}

  bool OnClick() override;
};

}  // namespace UIProc
