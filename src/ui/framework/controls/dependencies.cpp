#include "ui/framework/controls/dependencies.h"

#include <vector>

#include "core/xml/xml_core.h"
#include "ui/framework/controls/control.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/ps_dlg_obj.h"

namespace UIProc {
namespace {

// The settings dictionary numbers its functions by how they are shown.
constexpr bool IsOnOffFunction(FunctionID function) { return function >= 500 && function <= 599; }
constexpr bool IsRadioFunction(FunctionID function) { return function >= 800 && function <= 899; }

// What one source says. Unless it is final, the next source may say otherwise.
struct Verdict {
  CtrlState state;
  bool final = false;
};

constexpr Verdict AllowIf(bool allowed, CtrlState otherwise = CTRLSTATE_GRAYED) {
  return allowed ? Verdict{CTRLSTATE_NORMAL, true} : Verdict{otherwise};
}

Verdict JudgeRadio(UICore::IUICore& core, DependencyKind kind, FunctionID function, ItemID item) {
  if (!core.IsItemVisible(function, item)) return {CTRLSTATE_HIDDEN};
  const bool chosen = core.GetCurrentItemID(function).value_or(item) == item;
  switch (kind) {
    case DependencyKind::kWhileChosen:
      return AllowIf(chosen);
    case DependencyKind::kShownIfChosen:
      return AllowIf(chosen, CTRLSTATE_HIDDEN);
    case DependencyKind::kUnlessChosen:
      return AllowIf(!chosen);
    default:
      return AllowIf(core.IsItemEnabled(function, item));
  }
}

Verdict JudgeFunction(UICore::IUICore& core, DependencyKind kind, FunctionID function, CtrlState soFar) {
  if (!core.IsFunctionVisible(function)) {
    return {kind == DependencyKind::kNeverHidden ? CTRLSTATE_GRAYED : CTRLSTATE_HIDDEN};
  }
  if (!IsOnOffFunction(function) || kind == DependencyKind::kWhileEnabled) {
    return AllowIf(core.IsFunctionEnabled(function));
  }
  const bool off = core.GetCurrentItemID(function) == kOff;
  switch (kind) {
    case DependencyKind::kWhileAllUsable:
      return {off || !core.IsFunctionEnabled(function) ? CTRLSTATE_GRAYED : soFar};
    case DependencyKind::kWhileAllOn:
      return {EnabledIf(!off), off};
    default:
      return AllowIf(!off);
  }
}

}  // namespace

CtrlState GetDependentState(UICore::IUICore& core, DependencyKind kind, std::span<const CtrlBinding> sources) {
  Verdict verdict{CTRLSTATE_NORMAL};
  for (const CtrlBinding& source : sources) {
    if (source.function == 0) continue;
    verdict = IsRadioFunction(source.function) ? JudgeRadio(core, kind, source.function, source.item)
                                               : JudgeFunction(core, kind, source.function, verdict.state);
    if (verdict.final) break;
  }
  return verdict.state;
}

void UpdateDependentCtrls(CPsDlgObj& page, std::span<const UINT> controlIds) {
  CUIProcMgr& manager = page.GetManager();
  const CUIPageData& pageData = manager.GetPageData();
  const CUIDependData& dependencies = manager.GetDependData();

  for (const UINT id : controlIds) {
    // A control object knows its window already.
    const auto window = [&] { return GetDlgItem(page.GetHWND(), static_cast<int>(id)); };
    if (const auto marked = GetMarkedState(page, id)) {
      // A bound control follows its marks by itself.
      if (pageData.GetCtrlBinding(id).function == 0) ApplyWindowState(window(), *marked);
      continue;
    }

    std::vector<CtrlBinding> sources;
    for (const UINT source : dependencies.GetSources(id)) sources.push_back(pageData.GetCtrlBinding(source));
    const DependencyKind kind{dependencies.GetDependencyKind(id)};
    const CtrlState state = GetDependentState(manager.GetUICore(), kind, sources);
    if (CComCtrl* control = page.FindControl(id)) {
      control->ApplyState(control->FilterState(state));
    } else {
      ApplyWindowState(window(), state);
    }
  }
}

std::optional<CtrlState> GetMarkedState(const CPsDlgObj& page, UINT controlId) {
  CUIProcMgr& manager = page.GetManager();
  if (manager.IsConfigMode()) return std::nullopt;
  if (!manager.GetPageData().IsCtrlVisible(page.GetDlgID(), controlId)) return CTRLSTATE_HIDDEN;
  if (!manager.GetPageData().IsCtrlEnabled(page.GetDlgID(), controlId)) return CTRLSTATE_GRAYED;
  return std::nullopt;
}

}  // namespace UIProc
