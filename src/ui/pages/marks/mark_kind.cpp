#include "ui/pages/marks/mark_kind.h"

#include "core/xml/xml_core.h"
#include "stamp/settings.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/ps_dlg_obj.h"

namespace UIProc {

ItemID GetMarkNumber(const CPsDlgObj& page, const MarkKind& kind) {
  return page.GetManager().GetUICore().GetCurrentItemID(kind.selector).value_or(STAMP_NUMBER_NONE);
}

bool IsMarkLocked(const CPsDlgObj& page, const MarkKind& kind) { return page.GetManager().GetUICore().IsOn(kind.lock); }

bool MayManageMarks(const CPsDlgObj& page, const MarkKind& kind) {
  return !IsMarkLocked(page, kind) && page.GetManager().IsAdministrator();
}

CtrlState StampLockFilterState(const CComCtrl& control, CtrlState state) {
  return GrayedUnless(MayManageMarks(control.GetPsDlgObj(), kStamps), state);
}

CtrlState TintLockFilterState(const CComCtrl& control, CtrlState state) {
  return IsMarkLocked(control.GetPsDlgObj(), kTintBlocks) ? CTRLSTATE_GRAYED : AdministratorFilterState(control, state);
}

bool IsStampInRows(const CPsDlgObj& page) { return GetCtrlItemID(page, IDC_STAMP_POSITION) == kStampPositionRows; }

bool IsTintInTiles(const CPsDlgObj& page) { return GetCtrlItemID(page, IDC_TINT_POSITION) == kTintPositionTile; }

void KeepThreeLines(std::wstring& text) {
  size_t end = text.find(L"\r\n");
  for (int line = 1; line < 3 && end != text.npos; ++line) end = text.find(L"\r\n", end + 2);
  if (end != text.npos) text.resize(end);
}

std::wstring PrintedLinesOf(const CPsDlgObj& page, const MarkKind& kind, std::wstring text) {
  if (kind.tint && IsTintInTiles(page)) KeepThreeLines(text);
  if (!kind.tint && !IsStampInRows(page)) CutAtLineBreak(text);
  return text;
}

}  // namespace UIProc
