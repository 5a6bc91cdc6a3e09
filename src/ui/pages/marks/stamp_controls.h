// What only stamps have: a picture in place of the text, a position, and a list of colours.
#pragma once

#include <windows.h>

#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/lists.h"
#include "ui/pages/marks/mark_kind.h"

namespace UIProc {

// Asks for the stamp's picture file, and stores its path. False when the user cancels.
bool OpenStampBitmapFile(const CPsDlgObj& page);

class CTextRadio : public CRadio {
 public:
  using CRadio::CRadio;

  bool OnClick() override { return IsCurrent() || CRadio::OnClick(); }
};

// Cannot be chosen without a file.
class CBitmapRadio : public CRadio {
 public:
  using CRadio::CRadio;

  CtrlState FilterState(CtrlState state) override;
  bool OnClick() override;
};

class COpenFileButton : public CAdminLockCtrlStampTmpl<CButton> {
 public:
  using CFilteredCtrlTmpl::CFilteredCtrlTmpl;

  CtrlState FilterState(CtrlState state) override;
  bool OnClick() override { return !OpenStampBitmapFile(page_) || CButton::OnClick(); }
};

// Choosing the current position counts as a change too, so that its recommendations are applied again.
class CPosCombo : public CCombo {
 public:
  using CCombo::CCombo;

  bool IsChanged() const override { return true; }
};

// Draws a square of each colour before its name.
class CColorCombo : public CCombo {
 public:
  using CCombo::CCombo;

  bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
};

}  // namespace UIProc
