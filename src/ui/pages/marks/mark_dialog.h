// The dialogs in which a stamp or a tint block is edited or designed, and the buttons that end or reset them.
#pragma once

#include <windows.h>

#include <string>

#include "ui/pages/common/dialog_buttons.h"
#include "ui/pages/common/normal_dialog.h"
#include "ui/pages/marks/mark_kind.h"

namespace UIProc {

class CMarkDlg : public CNormalDlg {
 public:
  CMarkDlg(CUIProcMgr& manager, const MarkKind& kind, int slot, bool newMark)
      : CNormalDlg{manager, kind.dialog, slot}, kind_{kind}, newMark_{newMark} {}

  bool IsNewMark() const noexcept { return newMark_; }
  // Lets the user register what the dialog holds as a new mark, when the one that was edited is no longer stored.
  void KeepAsNewMark();

  bool OnInitDialog() override;
  bool OnCommand(WPARAM command) override;

 protected:
  bool OnCreateControls() override;

 private:
  const MarkKind& kind_;
  bool newMark_;
};

template <const MarkKind& kKind>
class CMarkDlgTmpl : public CMarkDlg {
 public:
  CMarkDlgTmpl(CUIProcMgr& manager, UINT /*dialogId*/, int slot, const DialogParams& params)
      : CMarkDlg{manager, kKind, slot, params.newMark} {}
};

using CStampDlg = CMarkDlgTmpl<kStamps>;
using CTintDlg = CMarkDlgTmpl<kTintBlocks>;

// Whether the page is the dialog of that kind, opened for a new mark.
bool IsDesigningMark(const CPsDlgObj& page, const MarkKind& kind);
// Whether the mark on the page is the user's own work: a new one, or a registered one.
bool IsOwnMark(const CPsDlgObj& page, const MarkKind& kind);

// Registers the mark for an administrator. Anyone else's changes are for this job alone.
class CMarkOKButton : public COKButton {
 public:
  CMarkOKButton(CPsDlgObj& page, UINT /*id*/, const MarkKind& kind) : COKButton{page}, kind_{kind} {}

  bool OnClick() override;

 private:
  // Each tells the user what is wrong.
  bool CheckText();
  bool CheckName(const std::wstring& name);
  bool Register();
  // Tells the user that the edited mark is gone, and keeps the changes for a new one.
  void OfferAsNewMark();
  // Whether the name belongs to one of the marks as they are listed now.
  bool IsNameTaken(const std::wstring& name) const;
  void RefuseName();
  // Lets the user type over the name of the new mark.
  void OfferName() const;

  const MarkKind& kind_;
};

class CMarkCancelButton : public CCancelButton {
 public:
  CMarkCancelButton(CPsDlgObj& page, UINT /*id*/, const MarkKind& kind) : CCancelButton{page}, kind_{kind} {}

  bool OnClick() override;

 private:
  const MarkKind& kind_;
};

// Returns a mark to what the model says of it, or to how it was first registered.
class CMarkDefaultButton : public CDefaultButton {
 public:
  CMarkDefaultButton(CPsDlgObj& page, UINT /*id*/, const MarkKind& kind) : CDefaultButton{page}, kind_{kind} {}

  CtrlState FilterState(CtrlState state) override;
  bool OnClick() override;

 private:
  const MarkKind& kind_;
};

// Deletes at once: the dialog's Cancel does not bring the mark back.
class CMarkDeleteButton : public CMarkCtrlTmpl<CButton> {
 public:
  using CMarkCtrlTmpl::CMarkCtrlTmpl;

  CtrlState FilterState(CtrlState state) override;
  bool OnClick() override;
};

}  // namespace UIProc
