#include "core/xml/stored_items_edit.h"

#include <algorithm>

#include "core/xml/xml_core.h"

namespace UICore {

CStoredItemsEdit::CStoredItemsEdit(CUICore& core, std::initializer_list<FunctionID> functions) : lock_{LockStore()} {
  ready_ = lock_ && core.ReloadUserDocuments() &&
           std::ranges::all_of(functions, [&](FunctionID function) { return core.RefreshUserItems(function); });
}

}  // namespace UICore
