// The pictures that show what the layout settings will do: the summary of the main and layout pages, and the
// page orders of the pages-per-sheet dialog.
#pragma once

#include <windows.h>

#include "ui/framework/controls/lists.h"
#include "ui/framework/controls/statics.h"
#include "ui/pages/common/picture_controls.h"

namespace UIProc {

// Which picture of the layout list shows the sheet, and which copies picture goes behind it.
struct SheetPicture {
  int layout;
  int copies;
};

// What the summary shows of the settings.
struct LayoutChoice {
  bool portrait = true;
  bool zoom = false;
  bool merged = false;
  bool four = false;
  ItemID orderOfTwo = 4;
  ItemID orderOfFour = 0;
  bool upsideDown = false;
  bool monochrome = false;
};
SheetPicture ChooseSheetPicture(const LayoutChoice& choice);

// Three lines of text, the paper, the zoom and the output paper, above a picture of the sheet. The only entry of an
// owner-drawn list box.
class CCommonImageTextArea : public CFullHeightCtrlTmpl<CTextArea> {
 public:
  using CFullHeightCtrlTmpl::CFullHeightCtrlTmpl;

  void Init() override;
  // The picture follows every change.
  void ShowValue() override;
  bool IsChanged() const override { return false; }
  bool OnSelChange() override { return true; }
  bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

  LayoutChoice ReadChoice() const;

 private:
  void DrawTexts(HDC dc, int lineHeight) const;
};

// A page order, drawn for the orientation when the model has pictures for each.
template <UINT kPlain, UINT kPortrait, UINT kLandscape>
class CPageOrderBMP : public CIcon {
 public:
  using CIcon::CIcon;

  void Init() override {}
  bool OnDrawItem(const DRAWITEMSTRUCT& item) override {
    DrawBitmapItem(item, GetResources(), ChoosePageOrderBitmap(*this, kPlain, kPortrait, kLandscape));
    return true;
  }
};

UINT ChoosePageOrderBitmap(const CComCtrl& control, UINT plain, UINT portrait, UINT landscape);

using CLeftToRightBMP = CPageOrderBMP<2201, 2208, 2208>;
using CRightToLeftBMP = CPageOrderBMP<2202, 2210, 2210>;
using CTopToBottomBMP = CPageOrderBMP<2203, 2209, 2209>;
using CRightTopToBottomBMP = CPageOrderBMP<2204, 2215, 2211>;
using CLeftTopToRightBMP = CPageOrderBMP<2207, 2216, 2212>;
using CLeftTopToBottomBMP = CPageOrderBMP<2205, 2217, 2213>;
using CRightTopToLeftBMP = CPageOrderBMP<2206, 2218, 2214>;

}  // namespace UIProc
