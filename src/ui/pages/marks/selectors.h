// The lists from which a mark is chosen, and the buttons beside them that open a mark's dialog.
#pragma once

#include <windows.h>

#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/lists.h"
#include "ui/pages/marks/mark_kind.h"

namespace UIProc {

// A list of the job's marks, by their names.
class CMarkCombo : public CCombo {
 public:
  CMarkCombo(CPsDlgObj& page, UINT id, const MarkKind& kind);

 protected:
  const MarkKind& kind_;
};

// Chooses the job's mark, or none.
class CMarkSelectorCombo : public CMarkCombo {
 public:
  using CMarkCombo::CMarkCombo;

  bool StoreValue(Propagation propagation) override;
  bool SetDefault() override { return IsMarkLocked(page_, kind_) || CMarkCombo::SetDefault(); }
};

// Chooses the mark to edit, within its dialog.
class CMarkListCombo : public CMarkCombo {
 public:
  using CMarkCombo::CMarkCombo;

  CtrlState FilterState(CtrlState state) override;

 protected:
  bool IsListed(ItemID item) const override { return item != STAMP_NUMBER_NONE && CMarkCombo::IsListed(item); }
};

class CMarkEditButton : public CMarkCtrlTmpl<CButton> {
 public:
  using CMarkCtrlTmpl::CMarkCtrlTmpl;

  CtrlState FilterState(CtrlState state) override;
  bool OnClick() override;
};

class CMarkAddButton : public CMarkCtrlTmpl<CButton> {
 public:
  using CMarkCtrlTmpl::CMarkCtrlTmpl;

  CtrlState FilterState(CtrlState state) override { return GrayedUnless(MayManageMarks(page_, kind_), state); }
  bool OnClick() override;

 private:
  bool DesignMark() const;
};

}  // namespace UIProc
