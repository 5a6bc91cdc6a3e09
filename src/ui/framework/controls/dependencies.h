// The rules by which a control is shown, hidden or greyed according to the settings of other controls, its sources.
#pragma once

#include <windows.h>

#include <optional>
#include <span>

#include "ui/framework/controls/control_interfaces.h"
#include "ui/framework/data/page_data.h"

namespace UIProc {

// With any kind, a source that the core hides hides the dependent control, and one that it disables greys it. These
// are the differences. Unless said otherwise, one source that allows the control is enough.
enum class DependencyKind : UINT {
  kPlain = 0,           // An on/off source must be on, whether or not it is enabled.
  kWhileChosen = 1,     // A radio source must be chosen.
  kWhileAllOn = 2,      // Every on/off source must be on.
  kWhileEnabled = 3,    // An on/off source must be enabled, on or not.
  kNeverHidden = 4,     // A hidden source that is no radio only greys.
  kWhileAllUsable = 5,  // Every on/off source must be on and enabled.
  kShownIfChosen = 6,   // The control is hidden unless a radio source is chosen.
  kUnlessChosen = 7,    // A radio source must not be chosen.
};

CtrlState GetDependentState(UICore::IUICore& core, DependencyKind kind, std::span<const CtrlBinding> sources);

// Gives each of these controls of the page the state that its sources call for. It need not have an object.
void UpdateDependentCtrls(CPsDlgObj& page, std::span<const UINT> controlIds);

// The state to which the model's page data pins a control, if it does. The configuration view ignores these marks.
std::optional<CtrlState> GetMarkedState(const CPsDlgObj& page, UINT controlId);

}  // namespace UIProc
