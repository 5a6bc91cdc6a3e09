// The printer's options: the optional-settings dialog, the pictures of the options and the lines that sum up what is
// fitted.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/lists.h"
#include "ui/framework/ps_dlg_obj.h"
#include "ui/pages/common/dialog_buttons.h"

namespace UIProc {

class CMemoryCombo : public CCombo {
 public:
  using CCombo::CCombo;

  void ShowValue() override;
};

// What a unit of the option-source list knows of the others.
struct OptionSourceEntry {
  bool baseEntry = false;  // the entry for no unit at all
  bool selected = false;
  std::vector<int> below;   // entries one level lower
  std::vector<int> rivals;  // of the same level and another kind
  std::vector<int> above;   // of a higher level
};

// A stack of units: one cannot go under a unit that is not there, and of two kinds on one level only one fits.
class COptSourceTextArea : public CTextArea {
 public:
  using CTextArea::CTextArea;

  void ShowValue() override;
  bool OnSelChange() override;
  void ResetContent() override;
  void OnDestroy() override { entries_.clear(); }

 private:
  void Deselect(int index);
  void Select(int index);

  std::vector<OptionSourceEntry> entries_;
};

class COptionOKButton : public COKButton {
 public:
  using COKButton::COKButton;

  // What the printer reported in its trays no longer holds once the user sets the options by hand.
  bool OnClick() override;
};

// An option's picture: its icon on the window colour when it is fitted, on the button face when not.
class COptionImage : public CTextArea {
 public:
  using CTextArea::CTextArea;

  void Init() override;
  void ShowValue() override { SetCurSel(0); }
  bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
};

class CEquipInfoTextArea : public CTextArea {
 public:
  using CTextArea::CTextArea;

  void ShowValue() override;

 protected:
  virtual std::vector<DlgFunction> Functions();
  void AddLines(const std::vector<DlgFunction>& functions);
};

// The device pages' lines, with the paper sources in place of the tray units.
class CEquipInfoTextArea2 : public CEquipInfoTextArea {
 public:
  using CEquipInfoTextArea::CEquipInfoTextArea;

  CtrlState FilterState(CtrlState /*state*/) override { return CTRLSTATE_NORMAL; }

 protected:
  std::vector<DlgFunction> Functions() override;
};

class CGetEquipInfoRadio : public CRadio {
 public:
  using CRadio::CRadio;

  CtrlState FilterState(CtrlState state) override;
};

class CSetEquipInfoRadio : public CRadio {
 public:
  using CRadio::CRadio;

  CtrlState FilterState(CtrlState state) override;
};

// The settings of the optional-settings dialog with the controls that show them.
std::vector<DlgFunction> CollectOptionFunctions(CUIProcMgr& manager);
// Whether the options that a paper source needs are fitted.
bool IsPaperSourceInstalled(CUIProcMgr& manager, ItemID source);

}  // namespace UIProc
