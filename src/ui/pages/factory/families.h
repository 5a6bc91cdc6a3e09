// The factory's tables. Each family of dialogs keeps its own, in the family.cpp of its folder.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <span>
#include <type_traits>

#include "ui/framework/controls/control.h"
#include "ui/framework/controls/factory.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/ids/dialog_ids.h"
#include "ui/framework/ps_dlg_obj.h"

namespace UIProc {

struct CtrlRow {
  UINT id;
  std::unique_ptr<CComCtrl> (*make)(CPsDlgObj& page, UINT id);
};

struct DialogRow {
  UINT id;
  std::unique_ptr<CPsDlgObj> (*make)(CUIProcMgr& manager, UINT id, int slot, const DialogParams& params);
};

// Constructs Control{page, id, arguments...}. A class that has an id of its own takes none.
template <typename Control, auto... kArguments>
std::unique_ptr<CComCtrl> Make(CPsDlgObj& page, UINT id) {
  if constexpr (std::is_constructible_v<Control, CPsDlgObj&, UINT, decltype(kArguments)...>) {
    return std::make_unique<Control>(page, id, kArguments...);
  } else {
    return std::make_unique<Control>(page, kArguments...);
  }
}

// Constructs Dialog{manager, id, slot}, with the params behind when it takes them.
template <typename Dialog>
std::unique_ptr<CPsDlgObj> MakeDialog(CUIProcMgr& manager, UINT id, int slot, const DialogParams& params) {
  if constexpr (std::is_constructible_v<Dialog, CUIProcMgr&, UINT, int, const DialogParams&>) {
    return std::make_unique<Dialog>(manager, id, slot, params);
  } else {
    return std::make_unique<Dialog>(manager, id, slot);
  }
}

// An id appears once in all the families. A dialog without a row is a CNormalDlg.
struct Family {
  std::span<const CtrlRow> controls;
  std::span<const DialogRow> dialogs;
};

extern const Family kColorFamily;
extern const Family kCommonFamily;
extern const Family kDeviceFamily;
extern const Family kFavoritesFamily;
extern const Family kFormsFamily;
extern const Family kLayoutFamily;
extern const Family kMarksFamily;
extern const Family kPaperFamily;
extern const Family kSecurityFamily;
extern const Family kServiceFamily;
extern const Family kStatusFamily;

inline constexpr std::array kFamilies{
    &kColorFamily, &kCommonFamily, &kDeviceFamily,   &kFavoritesFamily, &kFormsFamily,  &kLayoutFamily,
    &kMarksFamily, &kPaperFamily,  &kSecurityFamily, &kServiceFamily,   &kStatusFamily,
};

}  // namespace UIProc
