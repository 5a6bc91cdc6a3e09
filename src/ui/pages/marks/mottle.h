// A tint block's security pattern: one of the model's, or one from the plug-in.
#pragma once

#include <windows.h>

#include <memory>

#include "printer/dll_module.h"
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/statics.h"
#include "ui/pages/common/combo_data.h"
#include "ui/pages/marks/mark_kind.h"
#include "ui/pages/marks/mottle_plug_in.h"

namespace UIProc {

// Keeps the plug-in's patterns as items of a function. They are never saved.
class CMottleDll : public CDllModule {
 public:
  CMottleDll(UICore::CUICore& core, FunctionID function) : core_{core}, function_{function} {}

  // False unless the plug-in is installed and has all its exports. Use the others only after that.
  bool Open();
  // The chosen pattern stays chosen while the plug-in still offers it.
  bool UpdatePatternOptions();
  // Runs the editor, and tells whether the set of patterns has changed.
  bool EditPatterns();

 private:
  void AddPattern(const UICore::CCoreItemInfo& model, ItemID pattern);

  EditCustomMottleFunction* edit_ = nullptr;
  GetCustomMottleRangeFunction* getRange_ = nullptr;
  DeleteCustomMottleRangeFunction* deleteRange_ = nullptr;
  GetCustomMottleDispNameFunction* getName_ = nullptr;
  UICore::CUICore& core_;
  const FunctionID function_;
};

// Opens the plug-in's editor, and is hidden without a plug-in.
class CAddDelButton : public CAdminLockCtrlTintTmpl<CButton> {
 public:
  using CFilteredCtrlTmpl::CFilteredCtrlTmpl;

  void Init() override;
  CtrlState FilterState(CtrlState state) override;
  bool OnClick() override { return !plugIn_ || !plugIn_->EditPatterns() || CButton::OnClick(); }
  // Tries once.
  void LoadMottle();

 private:
  std::unique_ptr<CMottleDll> plugIn_;
  bool loadTried_ = false;
};

class CMottleCombo : public CDataComboTmpl<CUINameRegistData> {
 public:
  using CDataComboTmpl::CDataComboTmpl;

  void Init() override;
};

// Only the model's patterns have a picture.
class CMottleIcon : public CIcon {
 public:
  using CIcon::CIcon;

  void Init() override { Refresh(kWithDependents); }
  CtrlState FilterState(CtrlState state) override;
};

}  // namespace UIProc
