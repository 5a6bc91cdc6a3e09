// Keeps marks in the lists of the settings core, where each is an item that recommends its own settings.
#pragma once

#include <functional>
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

// What became of a change of the registered marks. Other sheets may have changed them since this one read them, so each
// change reads them afresh first; every outcome but kDone leaves them as they are stored.
enum class MarkChange {
  kDone,
  kFailed,
  // Checks that the sheet made against its own list, and that the marks as they are stored now refuse.
  kNameTaken,
  kNoRoom,
  // The mark was deleted meanwhile, or its number now belongs to another one.
  kGone,
};

// The job's list of marks as the store has them, as the sheet makes it when it opens. The job keeps its mark while the
// store has it still, under the same name; else the default one is chosen.
void ListStoredMarks(UICore::CUICore& core, const MarkKind& kind);
// Reads the marks as they are stored now and lists them. False when they cannot be read: the lists are as they were.
bool ReadStoredMarks(UICore::CUICore& core, const MarkKind& kind);
// Whether the marks as listed leave room for one more registered mark of the kind.
bool HasRoomForMark(UICore::CUICore& core, const MarkKind& kind);

// Records the settings of the kind's dialog as a new mark of that name, or else as the selected one. The mark is saved,
// and becomes the job's. `isTaken` tells whether a new name belongs to one of the marks as they are then listed. After
// a refusal or a failure the lists show the marks as they are stored. Asks nothing, so the caller tells the user.
MarkChange RegisterMarkItem(CUIProcMgr& manager, const MarkKind& kind, const std::optional<std::wstring>& newName,
                            const std::function<bool(const std::wstring&)>& isTaken);
// Drops the settings that were recorded with a mark, and brings its colours up to date, which are not recorded.
void AdjustMarkColorEntries(UICore::CUICore& core, UICore::CCoreItemInfo& mark);

// Gives the settings the values that the selected mark first had. False when they cannot be found: nothing changes.
bool ResetMark(UICore::CUICore& core, const MarkKind& kind);
// Deletes the selected mark for good, unless another sheet has deleted it already, and selects the one before it. False
// when the marks could not be read or saved: the mark and the selection stay.
bool DeleteMark(UICore::CUICore& core, const MarkKind& kind);

}  // namespace UIProc
