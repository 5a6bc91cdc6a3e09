// Stamps and tint blocks are both "marks". Their dialogs work alike, on the settings and controls that are named here.
#pragma once

#include <windows.h>

#include <string>

#include "core/dictionary.h"
#include "ui/framework/controls/control.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/ids/dialog_ids.h"
#include "ui/framework/ids/string_ids.h"
#include "ui/pages/common/filters.h"
#include "vqui.h"

namespace UIProc {

// A mark's number is the id of its item. Those below this one are the model's.
inline constexpr ItemID MARK_FIRST_REGISTERED = STAMP_NUMBER_FIRST_REGISTERED;

struct MarkKind {
  struct Controls {
    UINT preview, nameList, name, text, addField, topLine, angle;
  };
  struct Strings {
    UINT newTitle, editTitle, proposedName, tooMany, noName, noText, nameTaken, askDelete, gone, notSaved;
  };

  bool tint;
  // The job's mark. Its items are copies of the store's.
  FunctionID selector;
  // Every mark with its recorded settings. The current item is the administrator's mark.
  FunctionID store;
  // What a new mark starts from, and each registered mark as it was first registered.
  FunctionID apply;
  FunctionID lock;
  // The item of FID_COLOR_MODE under which the maker's security program shows such a mark.
  ItemID securityColorMode;
  UINT dialog;
  Controls controls;
  Strings strings;
};

inline constexpr MarkKind kStamps{
    .tint = false,
    .selector = FID_STAMP,
    .store = FID_ADMIN_STAMP,
    .apply = FID_249,
    .lock = FID_NOT_ALLOW_STAMP,
    .securityColorMode = DMCOLOR_COLOR,
    .dialog = DLGID_STAMP,
    .controls = {IDC_STAMP_PREVIEW, IDC_STAMP_NAME_LIST, IDC_STAMP_NAME, IDC_STAMP_MULTI_TEXT, IDC_STAMP_ADD_FIELD,
                 IDC_STAMP_CHG_TOP_STR, IDC_STAMP_ANGLE},
    .strings = {IDS_NEW_STAMP_TITLE, IDS_EDIT_STAMP_TITLE, IDS_NEW_STAMP_NAME, IDS_TOO_MANY_STAMPS, IDS_STAMP_NO_NAME,
                IDS_STAMP_NO_TEXT, IDS_STAMP_NAME_TAKEN, IDS_ASK_DELETE_STAMP, IDS_STAMP_GONE, IDS_STAMPS_NOT_SAVED},
};

inline constexpr MarkKind kTintBlocks{
    .tint = true,
    .selector = FID_TINT_BLOCK,
    .store = FID_ADMIN_TINT_BLOCK,
    .apply = FID_250,
    .lock = FID_NOT_ALLOW_TINT_BLOCK,
    .securityColorMode = DMCOLOR_MONOCHROME,
    .dialog = DLGID_TINT,
    .controls = {IDC_TINT_PREVIEW, IDC_TINT_NAME_LIST, IDC_TINT_NAME, IDC_TINT_TEXT, IDC_TINT_ADD_FIELD,
                 IDC_TINT_CHG_TOP_STR, IDC_TINT_ANGLE},
    .strings = {IDS_NEW_TINT_TITLE, IDS_EDIT_TINT_TITLE, IDS_NEW_TINT_NAME, IDS_TOO_MANY_TINTS, IDS_TINT_NO_NAME,
                IDS_TINT_NO_TEXT, IDS_TINT_NAME_TAKEN, IDS_ASK_DELETE_TINT, IDS_TINT_GONE, IDS_TINTS_NOT_SAVED},
};

// A control of any kind that knows which marks it is for.
template <typename Control>
class CMarkCtrlTmpl : public Control {
 public:
  CMarkCtrlTmpl(CPsDlgObj& page, UINT id, const MarkKind& kind) : Control{page, id}, kind_{kind} {}

 protected:
  const MarkKind& kind_;
};

// Fixes the last argument of such a control's constructor, so that the factory can make it.
template <typename Control, const MarkKind& kKind>
class COfKindTmpl : public Control {
 public:
  COfKindTmpl(CPsDlgObj& page, UINT id) : Control{page, id, kKind} {}
};

ItemID GetMarkNumber(const CPsDlgObj& page, const MarkKind& kind);
bool IsMarkLocked(const CPsDlgObj& page, const MarkKind& kind);
// Whether the user may register, change and delete such marks: an administrator, while they are not locked.
bool MayManageMarks(const CPsDlgObj& page, const MarkKind& kind);

// These grey a control unless MayManageMarks. The lock of the tint blocks even brings a hidden one back, greyed.
CtrlState StampLockFilterState(const CComCtrl& control, CtrlState state);
CtrlState TintLockFilterState(const CComCtrl& control, CtrlState state);

template <typename Control>
using CAdminLockCtrlStampTmpl = CFilteredCtrlTmpl<Control, StampLockFilterState>;
template <typename Control>
using CAdminLockCtrlTintTmpl = CFilteredCtrlTmpl<Control, TintLockFilterState>;

// Whether a stamp's text is repeated in rows, and a tint block's in tiles.
bool IsStampInRows(const CPsDlgObj& page);
bool IsTintInTiles(const CPsDlgObj& page);

// Cuts a text at its third line break.
void KeepThreeLines(std::wstring& text);
// The lines of a mark's text for which its layout has room.
std::wstring PrintedLinesOf(const CPsDlgObj& page, const MarkKind& kind, std::wstring text);

}  // namespace UIProc
