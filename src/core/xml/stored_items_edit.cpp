/*
 * Takes the store's lock, then reloads the user's documents before refreshing the listed functions
 * from them in order, stopping at the first that fails. Without the lock nothing is read.
 */
#include "core/xml/stored_items_edit.h"

#include <algorithm>

#include "core/xml/xml_core.h"

namespace UICore {

CStoredItemsEdit::CStoredItemsEdit(CUICore& core, std::span<const FunctionID> functions)
    : core_{core}, functions_{functions.begin(), functions.end()}, lock_{LockStore()} {
  ready_ = lock_ && Read();
}

bool CStoredItemsEdit::ReadAgain() { return ready_ && Read(); }

bool CStoredItemsEdit::Read() {
  return core_.ReloadUserDocuments() &&
         std::ranges::all_of(functions_, [&](FunctionID function) { return core_.RefreshUserItems(function); });
}

}  // namespace UICore
