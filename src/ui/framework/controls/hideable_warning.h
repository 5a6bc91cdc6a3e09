// A warning with a box by which the user asks not to see it again.
#pragma once

#include <windows.h>

#include <string>

#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/statics.h"
#include "ui/framework/ps_dlg_obj.h"

namespace UIProc {

// Shows the text, or for an empty one the model's own string, unless the user has hidden it. Gives the dialog's
// result; IDOK when it is hidden.
INT_PTR ShowHideableWarning(CPsDlgObj& page, std::wstring text = {});

struct HideableMessage {
  UINT id;
  UINT captionId;
  UINT iconFlags;  // Those of a message box.
  std::wstring text;
};

// Takes the size that its message needs.
class CNextHideMsgDlg : public CPsDlgObj {
 public:
  CNextHideMsgDlg(CUIProcMgr& manager, HideableMessage message);

  const HideableMessage& GetHideableMessage() const noexcept { return message_; }

 protected:
  bool OnCreateControls() override;

 private:
  SIZE MeasureText() const;
  void Layout() const;

  const HideableMessage message_;
};

// The dialog's controls. In any other dialog they do nothing.
class CMessageIcon : public CIcon {
 public:
  using CIcon::CIcon;

  void Init() override;
};

class CMessageLabel : public CStaticForPageData {
 public:
  using CStaticForPageData::CStaticForPageData;

  void Refresh(RefreshScope scope) override;
};

class CNextHideChk : public CCheckBox {
 public:
  using CCheckBox::CCheckBox;

  void ShowValue() override;
  // Stores the choice at once, so that it holds however the dialog is closed.
  bool OnClick() override;
};

}  // namespace UIProc
