// Rules for a control's state that many classes share, and templates that add one of them to any kind of control.
#pragma once

#include "ui/framework/controls/control.h"

namespace UIProc {

// Greys the control for a user who does not administer the printer.
CtrlState AdministratorFilterState(const CComCtrl& control, CtrlState state);
// Greys the control on a sheet that was opened without the right to change.
CtrlState ChangeAllowedFilterState(const CComCtrl& control, CtrlState state);
// Leaves the state alone, and has a picture that follows the settings drawn anew.
CtrlState RepaintingFilterState(const CComCtrl& control, CtrlState state);

template <typename Control, CtrlState (*kFilter)(const CComCtrl&, CtrlState)>
class CFilteredCtrlTmpl : public Control {
 public:
  using Control::Control;

  CtrlState FilterState(CtrlState state) override { return kFilter(*this, state); }
};

// A control that writes something which all users of the printer share.
template <typename Control>
using CRegWriteCtrlTmpl = CFilteredCtrlTmpl<Control, AdministratorFilterState>;

template <typename Control>
using CChangeAllowedCtrlTmpl = CFilteredCtrlTmpl<Control, ChangeAllowedFilterState>;

template <typename Control>
using CRepaintingCtrlTmpl = CFilteredCtrlTmpl<Control, RepaintingFilterState>;

}  // namespace UIProc
