/*
 * Draws the summary of the layout settings as the one entry of an owner-drawn list box, and picks
 * the bitmaps for the page-order pictures. ShowValue only invalidates the box; OnDrawItem then
 * reads the controls afresh through ReadChoice, turns them into image indexes with
 * ChooseSheetPicture and layers the pictures before DrawTexts writes the lines. ChooseSheetPicture
 * sees a plain LayoutChoice and no window, so its arithmetic can be followed on its own. The
 * indexes are positions in the image lists, so the two must change together.
 */
#include "ui/pages/layout/summary_picture.h"

#include <commctrl.h>

#include <string>

#include "base/handles.h"
#include "core/dictionary.h"
#include "core/model_names.h"
#include "core/xml/xml_core.h"
#include "printer/model_info.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/ids/string_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/ps_dlg_obj.h"

namespace UIProc {
namespace {

// The pictures of the sheet are this large; the output-settings picture beside them makes the whole wider.
constexpr int kSheetSize = 88;
constexpr int kWidthWithOutputSettings = 108;
// Three less than kSheetSize, so this picture begins just inside the right edge of the sheet; of
// the whole 108 it has the last 23.
constexpr int kOutputSettingsLeft = 85;
// Blanks that wipe out a longer line that was drawn before.
constexpr std::wstring_view kBlankLine = L"                             ";
constexpr ItemID kBookletOn = 1;
constexpr ItemID kRightToLeft = 5;

// Pictures of four pages, by the order item: 1, 2, 3, and all others.
int FourPagePicture(ItemID order, int first, int second, int third, int other) {
  // The bases passed in fall as the item rises: landscape without zoom gives 20 for item 1, 16 for
  // 2, 12 for 3, and 24 for anything else, 0 included.
  switch (order) {
    case 1:
      return first;
    case 2:
      return second;
    case 3:
      return third;
    default:
      return other;
  }
}

bool IsRadioCurrent(const CPsDlgObj& page, UINT radio) {
  return GetCtrlItemID(page, radio) == GetCtrlBoundItemID(page, radio);
}

}  // namespace

// Four is tested before merged because ReadChoice sets both for four pages on a sheet. Merged
// alone takes the opposite copies picture to the other cases: 1 in landscape, 0 in portrait.
SheetPicture ChooseSheetPicture(const LayoutChoice& choice) {
  SheetPicture picture{};
  if (!choice.portrait) {
    if (choice.four) {
      picture = {choice.zoom ? FourPagePicture(choice.orderOfFour, 80, 76, 72, 84)
                             : FourPagePicture(choice.orderOfFour, 20, 16, 12, 24),
                 0};
    } else if (choice.merged) {
      picture = {choice.zoom ? 68 : 8, 1};
    } else {
      picture = {choice.zoom ? 32 : 28, 0};
    }
  } else if (choice.four) {
    picture = {choice.zoom ? FourPagePicture(choice.orderOfFour, 104, 100, 96, 108)
                           : FourPagePicture(choice.orderOfFour, 52, 48, 44, 56),
               1};
  } else if (choice.merged) {
    // The order of two pages matters in portrait only; landscape shows 68 or 8 for either order.
    const bool leftwards = choice.orderOfTwo == kRightToLeft;
    picture = {choice.zoom ? (leftwards ? 92 : 88) : (leftwards ? 40 : 36), 0};
  } else {
    picture = {choice.zoom ? 64 : 60, 1};
  }
  // Bases lie at least 4 apart, which leaves room for these two offsets. Portrait with zoom starts
  // at 64; upside down and monochrome together give 64 + 2 + 1 = 67, one short of the next base,
  // 68.
  if (choice.upsideDown) picture.layout += 2;
  if (choice.monochrome) picture.layout += 1;
  return picture;
}

LayoutChoice CCommonImageTextArea::ReadChoice() const {
  // A booklet counts as merged only while duplex is on. Four needs page merge itself, so a booklet
  // alone never gets a four-page picture.
  const bool pageMerge = IsCtrlOn(page_, IDC_PAGE_MERGE);
  const bool duplex = IsCtrlOn(page_, IDC_DUPLEX);
  const bool booklet = GetCtrlItemID(page_, IDC_BOOKLET) == kBookletOn;
  return {
      .portrait = IsRadioCurrent(page_, IDC_PORTRAIT),
      .zoom = IsCtrlOn(page_, IDC_ZOOM),
      .merged = pageMerge || (duplex && booklet),
      .four = pageMerge && IsRadioCurrent(page_, IDC_MERGE_4_PAGES),
      .orderOfTwo = GetCtrlItemID(page_, IDC_ORDER_2_ITEM_4),
      .orderOfFour = GetCtrlItemID(page_, IDC_ORDER_4_ITEM_0),
      .upsideDown = IsCtrlOn(page_, IDC_UPSIDE_DOWN),
      .monochrome = IsRadioCurrent(page_, IDC_MONOCHROME),
  };
}

void CCommonImageTextArea::Init() {
  // The box is asked to draw per entry, so it needs one, though the string stays empty. Clearing
  // first keeps it at one if Init runs again.
  ResetContent();
  AddString(L"");
  SetCurSel(0);
  Refresh(kWithDependents);
}

void CCommonImageTextArea::ShowValue() {
  SetCurSel(0);
  Invalidate();
}

void CCommonImageTextArea::DrawTexts(HDC dc, int lineHeight) const {
  const auto line = [dc](int y, std::wstring_view text) {
    TextOutW(dc, 0, y, kBlankLine.data(), static_cast<int>(kBlankLine.size()));
    TextOutW(dc, 0, y, text.data(), static_cast<int>(text.size()));
  };
  line(0, GetCtrlItemName(page_, IDC_PAPER_SIZE));
  if (IsCtrlOn(page_, IDC_ZOOM)) {
    // As " %s%d%%" would put it.
    line(lineHeight,
         L" " + GetString(IDS_ZOOM_RATE_LINE) + std::to_wstring(GetCtrlNumValue(page_, IDC_ZOOM_RATE)) + L"%");
    line(2 * lineHeight, GetCtrlItemName(page_, IDC_OUTPUT_SIZE));
  } else {
    line(lineHeight, {});
    line(2 * lineHeight, {});
  }
}

bool CCommonImageTextArea::OnDrawItem(const DRAWITEMSTRUCT& item) {
  HDC dc = item.hDC;
  const RECT& area = item.rcItem;
  // The clip region and text colour come back only through RestoreDC, so a return added before the
  // end would leave them changed.
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  FillRect(dc, &area, GetSysColorBrush(COLOR_WINDOW));
  const COLORREF background = SetBkColor(dc, window);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));

  const CUIProcMgr& manager = GetManager();
  HIMAGELIST layouts = manager.GetImageList(ImageListId::kLayout);
  HIMAGELIST booklets = manager.GetImageList(ImageListId::kBooklet);
  for (HIMAGELIST list : {layouts, booklets}) {
    if (list) ImageList_SetBkColor(list, window);
  }

  const ItemID outputSetting = GetCtrlItemID(page_, IDC_OUTPUT_DEFAULT);
  // The wider total moves the sheet left to make room: with a right edge of 200, x is 46 with an
  // output setting and 56 without.
  const int x = (area.right - (outputSetting != 0 ? kWidthWithOutputSettings : kSheetSize)) / 2;
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  const int lineHeight = metrics.tmHeight + metrics.tmExternalLeading + 1;
  const int top = 3 * lineHeight;

  const LayoutChoice choice = ReadChoice();
  const SheetPicture picture = ChooseSheetPicture(choice);
  if (layouts) {
    ImageList_Draw(layouts, picture.layout, dc, x, top, ILD_NORMAL);
    // Drawn after the sheet and transparently, so that masked parts leave the sheet visible;
    // ILD_NORMAL would fill them with the window colour.
    if (GetCtrlNumValue(page_, IDC_COPIES) > 1) ImageList_Draw(layouts, picture.copies, dc, x, top, ILD_TRANSPARENT);
  }

  if (outputSetting != 0) {
    const auto index = GetCore().GetItemAttribute(FID_OUTPUT_SETTINGS, outputSetting, attr::kPictureIndex);
    if (HIMAGELIST outputs = manager.GetImageList(ImageListId::kOutputSettings); outputs && index) {
      ImageList_Draw(outputs, static_cast<int>(*index), dc, x + kOutputSettingsLeft,
                     (area.bottom - kSheetSize) / 2 + 3 + kSheetSize, ILD_TRANSPARENT);
    }
  }

  if (IsCtrlOn(page_, IDC_DUPLEX)) {
    const int sides = choice.portrait ? 2 : 1;
    if (GetCtrlItemID(page_, IDC_BOOKLET) == kOff) {
      // This comes to the item plus 2 in portrait and plus 5 in landscape, and two pages on a
      // sheet swap the two. For item 1, portrait gives 1 - 6 + 8 = 3, or 6 with two pages;
      // landscape gives 6, or 3.
      int index = static_cast<int>(GetCtrlItemID(page_, IDC_BINDING_EDGE_0)) - 3 * sides + 8;
      const bool twoPages = IsCtrlOn(page_, IDC_PAGE_MERGE) && !IsRadioCurrent(page_, IDC_MERGE_4_PAGES);
      if (twoPages) index += choice.portrait ? 3 : -3;
      if (layouts) ImageList_Draw(layouts, index, dc, x, top, ILD_TRANSPARENT);
    } else if (GetCtrlItemID(page_, IDC_BOOKLET) == kBookletOn && booklets) {
      ImageList_Draw(booklets, choice.portrait ? 0 : 1, dc, x, top, ILD_TRANSPARENT);
    }
  }

  DrawTexts(dc, lineHeight);
  if (HIMAGELIST collate = manager.GetImageList(ImageListId::kCollate)) {
    ImageList_Draw(collate, IsCtrlOn(page_, IDC_COLLATE) ? 1 : 3, dc, x, top + kSheetSize, ILD_NORMAL);
  }
  SetBkColor(dc, background);
  RestoreDC(dc, saved);
  return true;
}

UINT ChoosePageOrderBitmap(const CComCtrl& control, UINT plain, UINT portrait, UINT landscape) {
  const CPsDlgObj& page = control.GetPsDlgObj();
  // Asked at each painting, so a changed orientation shows once the icon is redrawn.
  if (!control.GetManager().UIInfo().Has(kUiCapsAlternateLayoutPictures)) return plain;
  return IsRadioCurrent(page, IDC_PORTRAIT) ? portrait : landscape;
}

}  // namespace UIProc
