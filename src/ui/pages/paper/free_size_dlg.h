// The dialog of the user-defined paper size, in which the user also names sizes of their own and keeps them.
//
// The settings keep lengths in tenths of a millimetre; the dialog shows them in the unit that the user chose, and
// keeps both, so that switching the unit back and forth does not drift.
#pragma once

#include <windows.h>

#include <string>

#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/lists.h"
#include "ui/framework/controls/texts.h"
#include "ui/framework/ps_dlg_obj.h"
#include "ui/pages/common/dialog_buttons.h"
#include "ui/pages/common/filters.h"
#include "ui/pages/common/spin_text.h"
#include "ui/pages/paper/paper_size_data.h"

namespace UIProc {

class CFreeSizeDlg : public CPsDlgObj {
 public:
  // A name that no paper has yet.
  static constexpr int kNewPaper = -1;

  CFreeSizeDlg(CUIProcMgr& manager, UINT dialogId, int slot, const DialogParams& params);

  // Copies a paper into the dialog.
  void SelectItem(const UICore::CCoreItemInfo& item);
  // Takes a typed name, and the paper that has it when there is one.
  void SetName(const std::wstring& name);
  // After the papers were read as they are stored now, which a change of them does, also when it fails: a chosen
  // paper that is stored no more leaves its name as a new one, and a new name that another sheet has given a paper
  // meanwhile chooses that paper. Then every control shows the lists as they are.
  void FollowStoredPapers();
  // Switches the unit, and writes the range captions in it.
  void SetUnit(bool millimetres);
  // Takes a typed length in the current unit.
  void SetWidth(uint32_t length);
  void SetHeight(uint32_t length);

  CUINormalPaperSizeData& GetBinding() const { return *binding_; }
  const std::wstring& GetName() const noexcept { return name_; }
  int GetSelected() const noexcept { return selected_; }
  bool IsMillimetres() const noexcept { return millimetres_; }
  PaperLength GetMillimetres() const noexcept { return millimetreSize_; }
  PaperLength GetInches() const noexcept { return inchSize_; }
  // The size in the current unit.
  PaperLength GetShownSize() const noexcept { return millimetres_ ? millimetreSize_ : inchSize_; }

 protected:
  bool OnCreateControls() override;

 private:
  CUINormalPaperSizeData* binding_;
  std::wstring name_;
  int selected_ = 0;
  bool millimetres_ = true;
  PaperLength millimetreSize_;
  PaperLength inchSize_;
};

// What every control of the dialog needs.
template <typename Control>
class CFreeSizeCtrlTmpl : public Control {
 public:
  using Control::Control;

  CFreeSizeDlg& Dialog() const { return static_cast<CFreeSizeDlg&>(this->page_); }
  bool IsUserDefinedSize() const { return Dialog().GetSelected() == static_cast<int>(kUserDefinedPaper); }
};

class CUnitRadio : public CFreeSizeCtrlTmpl<CRegWriteCtrlTmpl<CRadio>> {
 public:
  CUnitRadio(CPsDlgObj& page, UINT id, bool millimetres) : CFreeSizeCtrlTmpl{page, id}, millimetres_{millimetres} {}

  void ShowValue() override { CheckButton(Dialog().IsMillimetres() == millimetres_); }
  CtrlState FilterState(CtrlState state) override;
  bool IsChanged() const override { return true; }
  bool StoreValue(Propagation propagation) override;

 private:
  bool millimetres_;
};

class CUnitMiliRadio : public CUnitRadio {
 public:
  explicit CUnitMiliRadio(CPsDlgObj& page) : CUnitRadio{page, IDC_UNIT_MILLIMETRES, true} {}
};

class CUnitInchRadio : public CUnitRadio {
 public:
  explicit CUnitInchRadio(CPsDlgObj& page) : CUnitRadio{page, IDC_UNIT_INCHES, false} {}
};

// A length; the settings are written only by OK.
class CPaperLengthSpinText : public CFreeSizeCtrlTmpl<CCommonSpinText> {
 public:
  CPaperLengthSpinText(CPsDlgObj& page, UINT spinId, UINT editId, bool width)
      : CFreeSizeCtrlTmpl{page, spinId, editId, kAdministratorOnly}, width_{width} {}

  void ShowValue() override;
  CtrlState FilterState(CtrlState state) override;
  bool IsChanged() const override;
  bool StoreValue(Propagation propagation) override;

 private:
  uint32_t Shown() const;

  bool width_;
};

class CPaperWidthSpinText : public CPaperLengthSpinText {
 public:
  explicit CPaperWidthSpinText(CPsDlgObj& page)
      : CPaperLengthSpinText{page, IDC_PAPER_WIDTH, IDC_PAPER_WIDTH_EDIT, true} {}
};

class CPaperHeightSpinText : public CPaperLengthSpinText {
 public:
  explicit CPaperHeightSpinText(CPsDlgObj& page)
      : CPaperLengthSpinText{page, IDC_PAPER_HEIGHT, IDC_PAPER_HEIGHT_EDIT, false} {}
};

// The user-defined size, then the user's own papers.
class CPaperSizeTextArea : public CFreeSizeCtrlTmpl<CTextArea> {
 public:
  using CFreeSizeCtrlTmpl::CFreeSizeCtrlTmpl;

  void ShowValue() override;
  bool IsChanged() const override { return true; }
  bool StoreValue(Propagation propagation) override;
};

class CPaperNameText : public CFreeSizeCtrlTmpl<CText> {
 public:
  using CFreeSizeCtrlTmpl::CFreeSizeCtrlTmpl;

  void Init() override;
  void ShowValue() override;
  bool IsChanged() const override { return true; }
  bool StoreValue(Propagation propagation) override;
  size_t GetMaxLength() const override;
  bool OnChange() override;

 private:
  bool source_ = false;
};

class CPaperSaveButton : public CFreeSizeCtrlTmpl<CButton> {
 public:
  using CFreeSizeCtrlTmpl::CFreeSizeCtrlTmpl;

  CtrlState FilterState(CtrlState state) override;
  bool OnClick() override;

 private:
  bool RegisterNew();
};

class CPaperDeleteButton : public CFreeSizeCtrlTmpl<CButton> {
 public:
  using CFreeSizeCtrlTmpl::CFreeSizeCtrlTmpl;

  CtrlState FilterState(CtrlState state) override;
  bool OnClick() override;
};

class CFreeSizeOKButton : public CFreeSizeCtrlTmpl<COKButton> {
 public:
  using CFreeSizeCtrlTmpl::CFreeSizeCtrlTmpl;

  CtrlState FilterState(CtrlState state) override;
  bool OnClick() override;

  // Set when a deleted paper leaves a paper that needs an output paper while the zoom is on.
  bool resetOutput = false;
};

// Ends the dialog without undoing anything: what Save and Delete did stays.
class CFreeSizeCancelButton : public CCancelButton {
 public:
  using CCancelButton::CCancelButton;

  bool OnClick() override;

  INT_PTR result = IDCANCEL;
};

}  // namespace UIProc
