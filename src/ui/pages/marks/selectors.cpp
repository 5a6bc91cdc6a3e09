#include "ui/pages/marks/selectors.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/handles.h"
#include "core/xml/xml_core.h"
#include "ui/framework/controls/messages.h"
#include "ui/framework/controls/saved_selection.h"
#include "ui/pages/common/combo_data.h"
#include "ui/pages/marks/mark_dialog.h"
#include "ui/pages/marks/registration.h"

namespace UIProc {
namespace {

std::unique_ptr<CUIData> MakeMarkData(CPsDlgObj& page, UINT id, const MarkKind& kind) {
  if (kind.tint) return std::make_unique<CUINameRegistDataForTintSet>(page, id);
  return std::make_unique<CUINameRegistDataForStamp>(page, id);
}

// The maker's security program has no job, so each kind of mark brings its own colour mode.
void SetSecurityColorMode(UICore::CUICore& core, const MarkKind& kind) {
  if (core.IsOn(FID_SECURITY_PRINT_MODE)) core.SetCurrentItemID(FID_COLOR_MODE, kind.securityColorMode);
}

}  // namespace

CMarkCombo::CMarkCombo(CPsDlgObj& page, UINT id, const MarkKind& kind)
    : CCombo{page, id, MakeMarkData(page, id, kind)}, kind_{kind} {}

bool CMarkSelectorCombo::StoreValue(Propagation propagation) {
  SetSecurityColorMode(GetCore(), kind_);
  return CMarkCombo::StoreValue(propagation);
}

CtrlState CMarkListCombo::FilterState(CtrlState state) {
  return IsDesigningMark(page_, kind_) ? CTRLSTATE_HIDDEN : state;
}

CtrlState CMarkEditButton::FilterState(CtrlState state) {
  return GrayedUnless(GetMarkNumber(page_, kind_) != STAMP_NUMBER_NONE, state);
}

bool CMarkEditButton::OnClick() {
  SetSecurityColorMode(GetCore(), kind_);
  ReselectMark(GetCore(), kind_, kPropagate);
  return OpenSubDialogAndRefresh(*this);
}

// The room is counted in the marks as they are stored, which other sheets may have changed. When they cannot be read,
// the sheet's own list counts, and the registration looks again.
bool CMarkAddButton::OnClick() {
  ReadStoredMarks(GetCore(), kind_);
  if (!HasRoomForMark(GetCore(), kind_)) {
    page_.RefreshControls();
    ShowRefusal(page_, kind_.strings.tooMany);
    return true;
  }
  return DesignMark() && CButton::OnClick();
}

// The dialog's own saved selection is taken after the template has been applied, so it cannot undo that.
bool CMarkAddButton::DesignMark() const {
  UICore::CUICore& core = GetCore();
  const SavedSelection before{core, SELECTION_SLOT_UNDO};
  const ScopeExit done{[&] { SetDesigningMark(core, kind_, false); }};

  SetDesigningMark(core, kind_, true);
  if (const auto start = core.GetItemAttribute(FID_ENTRY_LIMITS, kind_.apply, attr::kTemplateItem)) {
    core.SetItemByID(kind_.apply, *start, kPropagate);
  }
  const SubDialogRun run = OpenSubDialog({.nested = true, .params = {.newMark = true}});
  if (run.result != IDOK) {
    before.Restore();
    // The selection that was put back holds the marks as they were before, which other sheets may have changed since.
    ReadStoredMarks(core, kind_);
    SetDesigningMark(core, kind_, false);
    ReselectMark(core, kind_, kNoPropagate);
  }
  return static_cast<bool>(run);
}

}  // namespace UIProc
