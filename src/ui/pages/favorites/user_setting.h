// The colour modes that users name and keep themselves: the layout page's list of modes and the dialog in which
// modes are saved, looked at and deleted.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/lists.h"
#include "ui/framework/controls/texts.h"
#include "ui/pages/common/combo_data.h"
#include "ui/pages/common/normal_dialog.h"

namespace UICore {
class CCoreItemInfo;
}

namespace UIProc {

inline constexpr UINT IDS_ASK_DELETE_MODE = 5000;
inline constexpr UINT IDS_ASK_REPLACE_MODE = 5001;
inline constexpr UINT IDS_TOO_MANY_MODES = 7000;
inline constexpr UINT IDS_MODE_NAME_BUILT_IN = 7003;
inline constexpr UINT IDS_MODES_NOT_SAVED = 7029;
inline constexpr UINT IDS_CURRENT_SETTINGS = 60080;
// Without a name field a mode is called by the string of its ItemID plus this.
inline constexpr UINT kAutomaticModeNameOffset = 49609;

// The settings of the colour-settings dialog that a mode keeps, in the dialog's order.
std::vector<FunctionID> CollectExtSetFunctions(CUIProcMgr& manager, bool withColorMode = true);
// Hides the mode while the job is in another colour mode than now.
void AddColorModeHideCondition(const CPsDlgObj& dialog, UICore::CCoreItemInfo& mode);
// The photo-enhancement mode, and its strength in brackets for the strengths that have a name. Null and -1 take the
// current ones. Nothing when the dialog's settings are missing.
std::wstring FormatQpeModeText(CPsDlgObj& page, const UICore::CCoreItemInfo* mode, int level);

class CUserSettingDlg : public CNormalDlg {
 public:
  using CNormalDlg::CNormalDlg;

  // The dialog's selection: 0 stands for the current settings, any other value for a saved mode.
  std::optional<ItemID> GetSelectedEntry() const;
  bool HasNameField() const;
};

class CSettingTextArea : public CTextArea {
 public:
  using CTextArea::CTextArea;

  void Init() override;
  void ShowValue() override {}
  bool IsChanged() const override { return false; }
  bool StoreValue(Propagation /*propagation*/) override { return true; }
  bool SetDefault() override { return true; }
  bool OnSelChange() override;
};

class CNameText : public CText {
 public:
  using CText::CText;

  void Init() override;
  void ShowValue() override;
  bool IsChanged() const override { return false; }
  bool StoreValue(Propagation /*propagation*/) override { return true; }
  bool SetDefault() override { return true; }
  bool OnChange() override;
};

class CSaveButton : public CButton {
 public:
  using CButton::CButton;

  CtrlState FilterState(CtrlState state) override;
  bool OnClick() override;

 private:
  enum class ModeChange { kDone, kFailed, kNoRoom, kNameTaken };

  bool SaveMode();
  ModeChange StoreMode(const std::wstring& name, bool replacing);
};

class CDeleteButtonUserSetting : public CButton {
 public:
  using CButton::CButton;

  CtrlState FilterState(CtrlState state) override;
  bool OnClick() override;

 private:
  // False when the modes could not be read or saved: the entry and the selection stay.
  bool DeleteMode(ItemID item, const std::wstring& shown);
};

// What the chosen entry holds, one setting a line.
class CSetInfoTextUserEdit : public CText {
 public:
  using CText::CText;

  void ShowValue() override;
  bool IsChanged() const override { return false; }
  bool StoreValue(Propagation /*propagation*/) override { return true; }
  bool SetDefault() override { return true; }
  bool OnChange() override { return true; }
};

}  // namespace UIProc
