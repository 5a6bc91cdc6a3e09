// Keeps marks in the lists of the settings core, where each is an item that recommends its own settings.
#pragma once

#include <optional>
#include <string>

#include "core/core_types.h"

namespace UICore {
class CCoreItemInfo;
class CUICore;
}  // namespace UICore

namespace UIProc {

class CUIProcMgr;
struct MarkKind;

// While this is set, the mark that the settings make up is the new one and not the selector's.
void SetDesigningMark(UICore::CUICore& core, const MarkKind& kind, bool designing);
// Selects the job's mark again, which rebuilds its record and, with propagation, makes its settings.
bool ReselectMark(UICore::CUICore& core, const MarkKind& kind, Propagation propagation);

// Records the settings of the kind's dialog as a new mark of that name, or else as the selected one. The mark is saved,
// and becomes the job's. After a failure the lists are as they were.
bool RegisterMarkItem(CUIProcMgr& manager, const MarkKind& kind, const std::optional<std::wstring>& newName);
// Drops the settings that were recorded with a mark, and brings its colours up to date, which are not recorded.
void AdjustMarkColorEntries(UICore::CUICore& core, UICore::CCoreItemInfo& mark);

// Gives the settings the values that the selected mark first had.
bool ResetMark(UICore::CUICore& core, const MarkKind& kind);
// Deletes the selected mark for good, and selects the one before it.
void DeleteMark(UICore::CUICore& core, const MarkKind& kind);

}  // namespace UIProc
