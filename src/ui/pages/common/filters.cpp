#include "ui/pages/common/filters.h"

#include "ui/framework/managers/ui_proc_mgr.h"

namespace UIProc {

CtrlState AdministratorFilterState(const CComCtrl& control, CtrlState state) {
  return GrayedUnless(control.GetManager().IsAdministrator(), state);
}

CtrlState ChangeAllowedFilterState(const CComCtrl& control, CtrlState state) {
  return GrayedUnless(control.GetManager().IsChangeAllowed(), state);
}

CtrlState RepaintingFilterState(const CComCtrl& control, CtrlState state) {
  control.Invalidate();
  return state;
}

}  // namespace UIProc
