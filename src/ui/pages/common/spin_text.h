// The spin text of the driver's own dialogs, which the page data binds under the id of its up-down control.
#pragma once

#include <windows.h>

#include <memory>

#include "ui/framework/controls/texts.h"
#include "ui/pages/common/filters.h"

namespace UIProc {

enum SpinAccess : bool { kForEveryone, kAdministratorOnly };

class CCommonSpinText : public CSpinText {
 public:
  // The up-down control comes first, as it is the one that a control table lists.
  CCommonSpinText(CPsDlgObj& page, UINT spinId, UINT editId, SpinAccess access = kForEveryone)
      : CSpinText{page, editId, spinId, std::make_unique<CUIData>(page, spinId)}, access_{access} {}

  CtrlState FilterState(CtrlState state) override {
    return access_ == kAdministratorOnly ? AdministratorFilterState(*this, state) : state;
  }

 private:
  SpinAccess access_;
};

}  // namespace UIProc
