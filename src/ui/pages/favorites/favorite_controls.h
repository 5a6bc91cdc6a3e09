// The favourites page and the dialog in which the current settings are saved as a favourite.
#pragma once

#include <windows.h>

#include "base/handles.h"
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/lists.h"
#include "ui/framework/controls/statics.h"
#include "ui/framework/controls/texts.h"

namespace UIProc {

// What the favourites list shows, whatever the dialog's template says.
inline constexpr int kFavoriteEntryHeight = 36;
inline constexpr int kFavoriteIconCell = 32;
inline constexpr int kFavoriteTextLeft = 40;

enum MoveDirection : UINT { kMoveToTop, kMoveUp, kMoveDown, kMoveToBottom };

// The favourites with their icons. Choosing one applies it.
class CFavoriteIconList : public CTextArea {
 public:
  using CTextArea::CTextArea;

  void Init() override;
  void ShowValue() override;
  bool OnSelChange() override;
  bool WantsMeasureItem() const override { return true; }
  bool OnMeasureItem(MEASUREITEMSTRUCT& item) override;
  bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

  virtual void MoveSelected(MoveDirection direction);
  virtual bool DrawItemText(const DRAWITEMSTRUCT& item);
  bool DrawItemIcon(const DRAWITEMSTRUCT& item) const;

 protected:
  bool IsListed(ItemID item) const override;

 private:
  // Refills the list, and gives how far the item moves in its function's list.
  std::optional<int> MoveOffset(MoveDirection direction, ItemID item);
};

// The icons from which a new favourite's is chosen, bound to FID_FAVORITE_ICON.
class CFavoriteUserIconList : public CFavoriteIconList {
 public:
  using CFavoriteIconList::CFavoriteIconList;

  void Init() override;
  void ShowValue() override;
  void FillList() override;
  void SelectCurrent() override;
  bool DrawItemText(const DRAWITEMSTRUCT& item) override;
  // The typed name and comment stay as they are.
  bool OnSelChange() override;
  void MoveSelected(MoveDirection /*direction*/) override {}

 protected:
  bool IsListed(ItemID item) const override { return CTextArea::IsListed(item); }
};

// The user's own favourites, of which one is chosen to be replaced.
class CFavoriteUserDefList : public CTextArea {
 public:
  using CTextArea::CTextArea;

 protected:
  bool IsListed(ItemID item) const override;
};

// The name or the comment of the current favourite. It never writes into the settings.
class CFavoriteText : public CText {
 public:
  enum Mode : UINT { kName, kComment };

  CFavoriteText(CPsDlgObj& page, UINT id, Mode mode = kName) : CText{page, id}, mode_{mode} {}

  void Init() override;
  void ShowValue() override;
  ItemID GetItemID() const override;
  bool IsChanged() const override { return false; }
  bool StoreValue(Propagation /*propagation*/) override { return true; }
  bool SetDefault() override { return true; }
  bool OnChange() override { return true; }

 protected:
  Mode mode_;
};

class CFavoriteExplText : public CFavoriteText {
 public:
  CFavoriteExplText(CPsDlgObj& page, UINT id) : CFavoriteText{page, id, kComment} {}
};

// In the save dialog these start empty unless a favourite of the user's is current.
class CFavoriteNameText : public CFavoriteText {
 public:
  using CFavoriteText::CFavoriteText;

  void ShowValue() override;
};

class CFavoriteUserExplText : public CFavoriteExplText {
 public:
  using CFavoriteExplText::CFavoriteExplText;

  void ShowValue() override;
};

// Whether the favourites page is the first page of the sheet; the page stores it when it is applied.
class CFavoriteShowFirstCheck : public CCheckBox {
 public:
  using CCheckBox::CCheckBox;

  void Init() override;
  void ShowValue() override {}
  bool StoreValue(Propagation /*propagation*/) override { return true; }
  bool SetDefault() override { return true; }
  bool OnClick() override;
};

class CMoveButton : public CButton {
 public:
  CMoveButton(CPsDlgObj& page, UINT id, UINT icon, MoveDirection direction)
      : CButton{page, id}, icon_{icon}, direction_{direction} {}

  void Init() override;
  void OnDestroy() override;
  bool OnClick() override;
  bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

 private:
  UINT icon_;
  MoveDirection direction_;
  UniqueIcon image_;
};

class CTopButton : public CMoveButton {
 public:
  using CMoveButton::CMoveButton;
};
class CUpButton : public CMoveButton {
 public:
  using CMoveButton::CMoveButton;
};
class CDownButton : public CMoveButton {
 public:
  using CMoveButton::CMoveButton;
};
class CBottomButton : public CMoveButton {
 public:
  using CMoveButton::CMoveButton;
};

// Opens the save dialog while there is something to save.
class CSaveDlgButton : public CButton {
 public:
  using CButton::CButton;

  CtrlState FilterState(CtrlState state) override;
  bool OnClick() override;
};

class CFavoriteDeleteButton : public CButton {
 public:
  using CButton::CButton;

  CtrlState FilterState(CtrlState state) override;
  bool OnClick() override;
};

class CFavoriteSaveButton : public CButton {
 public:
  using CButton::CButton;

  bool OnClick() override;
};

// The icons of the output-settings dialog: each shows that of one item of the setting of the first radio button.
class CItemIcon : public CIcon {
 public:
  CItemIcon(CPsDlgObj& page, UINT id, size_t index) : CIcon{page, id}, index_{index} {}

  void Init() override;
  void OnDestroy() override;

 private:
  size_t index_;
  UniqueIcon image_;
};

class CDefaultIcon : public CItemIcon {
 public:
  CDefaultIcon(CPsDlgObj& page, UINT id) : CItemIcon{page, id, 0} {}
};
class COppositeIcon : public CItemIcon {
 public:
  COppositeIcon(CPsDlgObj& page, UINT id) : CItemIcon{page, id, 1} {}
};
class CAltIcon : public CItemIcon {
 public:
  CAltIcon(CPsDlgObj& page, UINT id) : CItemIcon{page, id, 2} {}
};

// An icon of the model's resource module that the caller owns: a shared one would outlive the module.
UniqueIcon LoadOwnIcon(HMODULE module, UINT id);

// Enabled only while a favourite of the user's is current.
bool IsUserFavoriteCurrent(const CPsDlgObj& page);

}  // namespace UIProc
