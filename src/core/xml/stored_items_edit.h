// A change of the user's stored items that keeps what other sheets and processes stored meanwhile.
//
//   const CStoredItemsEdit edit{core, {FID_FAVORITE}};
//   if (!edit) return false;
//   ... choose the new ItemID from the list as it is stored now, change it, save it ...
//
// Each sheet reads the user's documents when it opens and writes a function back whole, so without this the sheet that
// saves last would drop what another one added since. The edit holds the store's lock from the moment it reads the
// documents afresh until it ends, which is when the change must have been saved. Other sheets and the spooler wait for
// it meanwhile, so ask the user nothing while one lives.
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "core/core_types.h"
#include "storage/store_file.h"

namespace UICore {

class CUICore;

class CStoredItemsEdit {
 public:
  // Takes the lock, reads the documents afresh and brings each function's user items in line with them.
  CStoredItemsEdit(CUICore& core, std::span<const FunctionID> functions);
  CStoredItemsEdit(CUICore& core, std::initializer_list<FunctionID> functions)
      : CStoredItemsEdit{core, std::span{functions.begin(), functions.size()}} {}
  CStoredItemsEdit(const CStoredItemsEdit&) = delete;
  CStoredItemsEdit& operator=(const CStoredItemsEdit&) = delete;

  // False when the lock or the documents could not be had, or a function is not the engine's: the change must not go
  // on. The engine is then as it was, but for the user items of functions before the one that failed.
  explicit operator bool() const noexcept { return ready_; }

  // After a change that could not be saved: the functions' user items as the documents hold them, which the change
  // did not reach. False when they cannot be read.
  bool ReadAgain();

 private:
  bool Read();

  CUICore& core_;
  std::vector<FunctionID> functions_;
  StoreLock lock_;
  bool ready_ = false;
};

}  // namespace UICore
