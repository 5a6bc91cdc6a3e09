// Keeps the settings as they are now, for a step that may have to be undone.
#pragma once

#include <cstdint>

#include "core/xml/xml_core.h"

namespace UIProc {

// The slot of a change that is tried out. One user at a time: a second save replaces the first.
inline constexpr uint32_t kTrialSlot = 999;

// The copy is dropped at the end of the scope, whether or not it was restored.
class SavedSelection {
 public:
  SavedSelection(UICore::CUICore& core, uint32_t slot) : core_{core}, slot_{slot} { core_.SaveDevmode(slot_); }
  SavedSelection(const SavedSelection&) = delete;
  SavedSelection& operator=(const SavedSelection&) = delete;
  ~SavedSelection() { core_.DeleteDevmode(slot_); }

  void Restore() const { core_.RestoreDevmode(slot_); }

 private:
  UICore::CUICore& core_;
  uint32_t slot_;
};

}  // namespace UIProc
