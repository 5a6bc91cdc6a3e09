// Puts a field, such as the user's name or the date, into a mark's text as a line of its own.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "stamp/macros.h"
#include "ui/framework/controls/buttons.h"
#include "ui/pages/common/normal_dialog.h"
#include "ui/pages/marks/mark_kind.h"

namespace UIProc {

struct TextWithCaret {
  std::wstring text;
  int caret;

  bool operator==(const TextWithCaret&) const = default;
};

// The token goes behind the caret's line, or before it when the caret is at its start; without a caret (-1) at the end.
// Empty lines at the end are dropped. The new caret stands behind the token.
TextWithCaret InsertTokenLine(std::wstring text, int caret, std::wstring_view token);

// The button of a mark's dialog that opens the list of fields.
class CSecurityStrAddButton : public CMarkCtrlTmpl<CButton> {
 public:
  using CMarkCtrlTmpl::CMarkCtrlTmpl;

  CtrlState FilterState(CtrlState state) override;
  bool OnClick() override;
  // Whether the user comes straight from the text, so that its caret says where the field is wanted.
  void SetCaretValid(bool valid) noexcept { caretValid_ = valid; }

 private:
  bool caretValid_ = false;
};

class CSecurityStringAddDlg : public CNormalDlg {
 public:
  CSecurityStringAddDlg(CUIProcMgr& manager, UINT dialogId, int slot, const DialogParams& params)
      : CNormalDlg{manager, dialogId, slot}, targetId_{params.targetId}, caret_{params.caret} {}

  // Ends the dialog: with IDCANCEL, and nothing changed, when the text has no room for the token.
  bool InsertField(std::wstring_view token);
  int GetCaret() const noexcept { return caret_; }

 private:
  uint32_t GetTargetAttribute(std::wstring_view name) const;
  bool CheckTargetLength(std::wstring_view text) const;

  const UINT targetId_;
  int caret_;
};

class CFieldButton : public CButton {
 public:
  CFieldButton(CPsDlgObj& page, UINT id, StampMacroId field) : CButton{page, id}, field_{field} {}

  // Only a stamp knows the document and the copy.
  CtrlState FilterState(CtrlState state) override;
  bool OnClick() override;

 private:
  const StampMacroId field_;
};

template <StampMacroId kField>
class CFieldButtonTmpl : public CFieldButton {
 public:
  CFieldButtonTmpl(CPsDlgObj& page, UINT id) : CFieldButton{page, id, kField} {}
};

}  // namespace UIProc
