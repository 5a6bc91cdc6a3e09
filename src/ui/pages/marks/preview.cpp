/*
 * Shows the mark on a miniature sheet inside an owner-drawn control. Init fits the page into the
 * window, keeps that rectangle and tells the image both sizes; painting relies on them later.
 * Filtering the state invalidates the rectangle, and the repaint that follows builds the record
 * from the current settings. With no image, no record or an empty rectangle, the inside is filled
 * with the dialog's face colour instead.
 */
#include "ui/pages/marks/preview.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/text.h"
#include "core/xml/xml_core.h"
#include "stamp/manager.h"
#include "stamp/render/image.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/controls/pictures.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/ps_dlg_obj.h"

namespace UIProc {
namespace {

constexpr double kPageResolution = 600;

// One pixel is left on each side for the border that OnDrawItem draws, so filling this area does
// not paint over it.
RECT InsideFrame(HWND window) {
  RECT area{};
  GetClientRect(window, &area);
  InflateRect(&area, -1, -1);
  return area;
}

// The largest rectangle of the page's shape, in the middle of the area.
RECT FitInto(const RECT& area, SIZE page) {
  // The tighter side decides. A page of 4800 by 6400 in an area of 100 by 100 gives min(1/48,
  // 1/64), so a sheet of 75 by 100 with 12 pixels free on its left. Both page sides must be above
  // zero, which GetPageSize sees to.
  const double scale =
      std::min(static_cast<double>(WidthOf(area)) / page.cx, static_cast<double>(HeightOf(area)) / page.cy);
  const auto width = static_cast<LONG>(page.cx * scale);
  const auto height = static_cast<LONG>(page.cy * scale);
  const LONG left = area.left + (WidthOf(area) - width) / 2;
  const LONG top = area.top + (HeightOf(area) - height) / 2;
  return {left, top, left + width, top + height};
}

// A tint block covers the sheet, where a stamp lies on each of its pages.
bool HasTwoPagesOnASheet(const CPsDlgObj& page) {
  return (IsCtrlOn(page, IDC_PAGE_MERGE) && IsCtrlItemCurrent(page, IDC_MERGE_2_PAGES)) ||
         (IsCtrlOn(page, IDC_DUPLEX) && IsCtrlOn(page, IDC_BOOKLET));
}

}  // namespace

Stamp::CStampImage* CMarkPreview::GetImage() const {
  Stamp::CStampManager* marks = kind_.tint ? GetManager().TintManager() : GetManager().StampManager();
  return marks ? marks->GetImage() : nullptr;
}

std::optional<SIZE> CMarkPreview::GetPageSize() const {
  const UICore::CCoreItemInfo* paper = GetCtrlItem(page_, IDC_OUTPUT_SIZE);
  const WORD resolution = GetManager().LogPrinter().wBaseRes;
  if (!paper || resolution == 0) return std::nullopt;

  const auto length = [&](std::wstring_view name) {
    // Dots at the printer's resolution become dots at 600 dpi: 9600 at 1200 dpi give 4800. A
    // missing or negative length ends as 0, and then no size is returned.
    const double dots = static_cast<int>(paper->GetAttributeInt(name).value_or(0)) * (kPageResolution / resolution);
    return static_cast<LONG>(std::clamp<double>(dots, 0, MAXLONG));
  };
  SIZE size{length(attr::kPrintableWidth), length(attr::kPrintableHeight)};
  if (size.cx == 0 || size.cy == 0) return std::nullopt;
  if (!IsCtrlItemCurrent(page_, IDC_PORTRAIT)) std::swap(size.cx, size.cy);
  // For a tint block with two pages on a landscape sheet, this second swap undoes the first.
  if (kind_.tint && HasTwoPagesOnASheet(page_)) std::swap(size.cx, size.cy);
  return size;
}

void CMarkPreview::Init() {
  const auto page = GetPageSize();
  if (!page) return;
  paper_ = FitInto(InsideFrame(GetHWND()), *page);
  if (Stamp::CStampImage* image = GetImage()) {
    image->SetImageSize(WidthOf(paper_), HeightOf(paper_));
    image->SetPageSize(page->cx, page->cy);
  }
  Refresh(kWithDependents);
}

CtrlState CMarkPreview::FilterState(CtrlState state) {
  if (HWND window = GetHWND()) InvalidateRect(window, &paper_, FALSE);
  return state;
}

// What the preview shows differently goes into a copy of the record, so painting never touches a setting.
HBITMAP CMarkPreview::Render(HDC dc) const {
  Stamp::CStampImage* image = GetImage();
  StampRecord record{};
  if (!image || IsRectEmpty(&paper_) || !GetCore().UpdateStamp(record, kind_.tint)) return nullptr;
  if (!IsCtrlItemCurrent(page_, IDC_COLOR)) record.color = RGB(0, 0, 0);
  SetFieldText(record.text, PrintedLinesOf(page_, kind_, std::wstring{FieldText(record.text)}));
  if (!image->Holds(record)) image->SetRecord(record);
  return image->Render(dc).value_or(nullptr);
}

bool CMarkPreview::OnDrawItem(const DRAWITEMSTRUCT& item) {
  RECT client{};
  GetClientRect(item.hwndItem, &client);
  FrameRect(item.hDC, &client, GetSysColorBrush(COLOR_WINDOWFRAME));
  if (HBITMAP mark = Render(item.hDC)) {
    BitmapDC{item.hDC, mark}.CopyTo(item.hDC, paper_);
  } else {
    const RECT inside = InsideFrame(item.hwndItem);
    FillRect(item.hDC, &inside, GetSysColorBrush(COLOR_3DFACE));
  }
  return true;
}

}  // namespace UIProc
