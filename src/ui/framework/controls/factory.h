// Makes the object for a row of a control table, and the object for a sub-dialog. The pages define both functions.
#pragma once

#include <windows.h>

#include <memory>

namespace UIProc {

class CComCtrl;
class CPsDlgObj;
class CUIData;
class CUIProcMgr;

// Every variant but the first names a plain kind of control, which serves any id.
enum CtrlVariant : WORD {
  CTRLVARIANT_BY_ID,
  CTRLVARIANT_COMBO,
  CTRLVARIANT_SPINTEXT,  // The id is the edit box's; the up-down control has the next one.
  CTRLVARIANT_SLIDER,
  CTRLVARIANT_CHECKBOX,
  CTRLVARIANT_TEXT,
  CTRLVARIANT_RADIO,
  CTRLVARIANT_TEXTAREA,
  CTRLVARIANT_STATIC,
  CTRLVARIANT_ICON,
  CTRLVARIANT_BITMAP,
};

// The variant in the high word, the control id in the low one.
using CtrlKey = DWORD;
constexpr CtrlKey MakeCtrlKey(DWORD variant, UINT controlId) noexcept { return (variant << 16) + controlId; }

// Null when the key names no class.
std::unique_ptr<CComCtrl> CreateControl(CtrlKey key, CPsDlgObj& page);

// What an opening control hands to its sub-dialog. Each dialog reads the members that are meant for it.
struct DialogParams {
  // User-defined paper size: the binding of the paper-size combo.
  CUIData* binding = nullptr;
  // Stamp and tint block: a new mark is being designed.
  bool newMark = false;
  // Fields of a mark's text: the edit box that gets the field, and where; -1 is at the end.
  UINT targetId = 0;
  int caret = -1;
};

// Null for dialog id 0.
std::unique_ptr<CPsDlgObj> CreateDialogObject(CUIProcMgr& manager, UINT dialogId, int slot,
                                              const DialogParams& params = {});

}  // namespace UIProc
