// The paper lists of the main and layout pages, the paper-type menu, and the output paper dialog.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ui/pages/common/combo_data.h"
#include "ui/pages/common/dialog_buttons.h"
#include "ui/pages/paper/paper_size_data.h"

namespace UIProc {

// Choosing the user-defined size opens its dialog; choosing a size that the printer cannot take asks for an output
// paper first.
class CPaperSizeCombo : public CCombo {
 public:
  CPaperSizeCombo(CPsDlgObj& page, UINT id);

  bool IsChanged() const override;
  bool StoreValue(Propagation propagation) override;
  bool SetDefault() override;

  CUINormalPaperSizeData& GetData() const { return static_cast<CUINormalPaperSizeData&>(GetUIData()); }

 protected:
  std::wstring GetEntryText(const UICore::CCoreItemInfo& item) const override;

 private:
  // Runs the output paper dialog; true when it ended with OK.
  static bool ConfirmOutputPaper(void* combo);
};

using CPaperSourceCombo = CDataComboTmpl<CUIDataForPaperSource>;

// A combo whose list opens as a popup menu, so that entries can be grouped in submenus.
class CMenuCombo : public CCombo {
 public:
  struct MenuEntry {
    bool submenu = false;
    std::wstring text;
    ItemID item = 0;
    std::vector<MenuEntry> children;
  };

  using CCombo::CCombo;
  ~CMenuCombo() override;

  void Init() override;
  void OnDestroy() override;

 protected:
  // Replaces the menu, and the combo's entries, with the tree.
  bool BuildMenu(const std::vector<MenuEntry>& entries);
  // Ticks the item and the submenu that holds it.
  void CheckMenuItems(ItemID current) const;

 private:
  static LRESULT CALLBACK MenuComboProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  bool AddToMenu(HMENU menu, const std::vector<MenuEntry>& entries, UINT& command);
  static bool CheckIn(HMENU menu, ItemID current);
  void ShowMenu();
  void OnMenuCommand(UINT command);

  WNDPROC previous_ = nullptr;
  HMENU menu_ = nullptr;
  bool busy_ = false;
};

// Paper types: the rare ones are in a submenu, which an entry with a negative media code opens.
class CPaperKindMenuCombo : public CMenuCombo {
 public:
  CPaperKindMenuCombo(CPsDlgObj& page, UINT id) : CMenuCombo{page, id, std::make_unique<CUINameRegistData>(page, id)} {}

  void ShowValue() override;
};

// The output paper of the layout page. The zoom box puts it back to its default.
class COutSizeCombo : public CCombo {
 public:
  COutSizeCombo(CPsDlgObj& page, UINT id);

  bool SetDefault() override { return true; }

  CUIBasePaperSizeData& GetData() const { return static_cast<CUIBasePaperSizeData&>(GetUIData()); }
};

// The output paper of its own dialog, which is stored only when OK is pressed.
class COutPaperCombo : public CCombo {
 public:
  COutPaperCombo(CPsDlgObj& page, UINT id);

  void Init() override;
  // The list is filled once, so that a refresh does not undo the user's choice.
  void ShowValue() override {}
  bool OnSelChange() override { return true; }
  bool CommitChoice();

 protected:
  // The dialog asks for the output paper before the zoom is switched on, so a rule that greys the output paper while
  // the zoom is off does not hold here.
  CtrlState GetRuleState() const override;
};

class CZoomOutPaperOKButton : public COKButton {
 public:
  explicit CZoomOutPaperOKButton(CPsDlgObj& page) : COKButton{page} {}

  bool OnClick() override;
};

class CZoomOutPaperCancelButton : public CCancelButton {
 public:
  explicit CZoomOutPaperCancelButton(CPsDlgObj& page) : CCancelButton{page} {}
};

}  // namespace UIProc
