#include "ui/pages/status/gauges.h"

#include <algorithm>
#include <optional>

#include "ui/framework/controls/control_manager.h"
#include "ui/framework/controls/pictures.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/ids/picture_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/ps_dlg_obj.h"
#include "ui/framework/status/bidi.h"

namespace UIProc {
namespace {

constexpr WORD kFullLevel = 100;
// What the record's model code and extra flags byte switch the warning marks to.
constexpr WORD kModelWithExtraFlags = 4236;
constexpr WORD kModelWithFlag3 = 2571;

struct TonerGauge {
  UINT control;
  UINT bitmap;
  size_t level;
};
constexpr TonerGauge kTonerGauges[] = {{IDC_TONER_1, IDB_TONER_1, 0},
                                       {IDC_TONER_2, IDB_TONER_2, 1},
                                       {IDC_TONER_3, IDB_TONER_3, 2},
                                       {IDC_TONER_4, IDB_TONER_4, 3}};
constexpr UINT kPhotoconductorGauges[] = {IDC_PHOTOCON_1, IDC_PHOTOCON_2, IDC_PHOTOCON_3, IDC_PHOTOCON_4};

// The record behind every picture, when the printer may be asked at all.
std::optional<ConsumableStatusRecord> ReadRecord(const CComCtrl& control) {
  CUIProcMgr& manager = control.GetManager();
  if (!manager.HasFlag(UIProcFlags::kStatusModule)) return std::nullopt;
  return DDI::CBidi::ReadCachedStatus(manager);
}

void StretchPicture(HDC target, int width, int height, HDC source, HBITMAP picture) {
  const SIZE size = GetBitmapSize(picture);
  if (size.cx > 0 && width > 0) StretchBlt(target, 0, 0, width, height, source, 0, 0, size.cx, size.cy, SRCCOPY);
}

void ShowGauge(HWND window, bool shown) {
  ShowWindow(window, shown ? SW_SHOWNORMAL : SW_HIDE);
  EnableWindow(window, shown);
}

bool HasBit(unsigned value, int bit) { return (value >> bit & 1) != 0; }

}  // namespace

void DrawMaskedPicture(const DRAWITEMSTRUCT& item, HMODULE module, UINT imageId, UINT maskId) {
  DrawMaskedBitmapItem(item, module, imageId, maskId);
}

bool DrawTonerGauge(const DRAWITEMSTRUCT& item, CComCtrl& gauge) {
  CUIProcMgr& manager = gauge.GetManager();
  if (!manager.XmlCore() || !manager.HasFlag(UIProcFlags::kStatusModule)) return false;
  gauge.GetUIData().SetItemByID(kOff, kNoPropagate);
  const HWND window = gauge.GetHWND();
  const auto record = DDI::CBidi::ReadCachedStatus(manager);
  if (!record) {
    ShowWindow(window, SW_SHOWNORMAL);
    EnableWindow(window, FALSE);
    return true;
  }
  const auto* chosen = std::ranges::find(kTonerGauges, gauge.GetID(), &TonerGauge::control);
  if (chosen == std::end(kTonerGauges)) return false;
  UINT bitmap = chosen->bitmap;
  UICore::IUICore& core = manager.GetCore();
  if (core.HasFunction(FID_542) && core.IsOn(FID_542)) {
    // A printer that has only black toner has it in every cartridge, or in the first alone.
    if (!core.IsOn(FID_595) && chosen->control != IDC_TONER_1) return true;
    bitmap = IDB_TONER_1;
  }
  const WORD level = record->toner[chosen->level];
  if (level > kFullLevel) {
    ShowGauge(window, false);
    return true;
  }
  ShowGauge(window, true);
  const UniqueBitmap picture = LoadBitmapResource(gauge.GetResources(), bitmap);
  const BitmapDC source{item.hDC, picture.get()};
  if (source) {
    const int width = WidthOf(item.rcItem);
    StretchPicture(item.hDC, width * level / kFullLevel, HeightOf(item.rcItem), source.get(), picture.get());
  }
  gauge.GetUIData().SetItemByID(kOn, kNoPropagate);
  return true;
}

bool CTonerImage::OnDrawItem(const DRAWITEMSTRUCT& item) {
  const bool drawn = DrawTonerGauge(item, *this);
  RefreshDependents();
  return drawn;
}

bool CWrnStsImage::OnDrawItem(const DRAWITEMSTRUCT& item) {
  const auto record = ReadRecord(*this);
  if (!record) return false;
  const unsigned flags = record->statusFlags;
  const WORD model = record->word1;
  const auto extra = static_cast<BYTE>(record->word2);
  const bool extraFlags = model == kModelWithExtraFlags;
  struct Mark {
    UINT control;
    int extraBit;
    int flagBit;
  };
  constexpr Mark kMarks[] = {{IDC_WARNING_MARK_1, 0, 6},
                             {IDC_WARNING_MARK_2, 1, 7},
                             {IDC_WARNING_MARK_3, 2, 8},
                             {IDC_WARNING_MARK_4, 3, 9},
                             {IDC_WARNING_MARK_5, 4, 0}};
  const auto* mark = std::ranges::find(kMarks, GetID(), &Mark::control);
  if (mark == std::end(kMarks)) return false;
  const bool markB = (extraFlags && HasBit(extra, mark->extraBit)) ||
                     (mark->control == IDC_WARNING_MARK_1 && model == kModelWithFlag3 && HasBit(flags, 3));
  if (markB) {
    DrawMaskedPicture(item, GetResources(), IDB_WARNING_B, IDB_WARNING_B_MASK);
  } else if (HasBit(flags, mark->flagBit)) {
    DrawMaskedPicture(item, GetResources(), IDB_WARNING_A, IDB_WARNING_A_MASK);
  }
  return true;
}

bool CPhotoConStatus::OnDrawItem(const DRAWITEMSTRUCT& item) {
  const auto record = ReadRecord(*this);
  if (!record) return false;
  const auto* gauge = std::ranges::find(kPhotoconductorGauges, GetID());
  if (gauge == std::end(kPhotoconductorGauges)) return false;
  WORD level = record->photoconductor[static_cast<size_t>(gauge - std::begin(kPhotoconductorGauges))];
  if (level > kFullLevel) level = 0;

  const int width = WidthOf(item.rcItem);
  const int height = HeightOf(item.rcItem);
  const int filled = width * level / kFullLevel;
  const UniqueBitmap full = LoadBitmapResource(GetResources(), IDB_PHOTOCON_FULL);
  const UniqueBitmap empty = LoadBitmapResource(GetResources(), IDB_PHOTOCON_EMPTY);
  if (const BitmapDC source{item.hDC, full.get()}; source)
    StretchPicture(item.hDC, filled, height, source.get(), full.get());
  if (const BitmapDC source{item.hDC, empty.get()}; source)
    BitBlt(item.hDC, filled, 0, width - filled, height, source.get(), 0, 0, SRCCOPY);
  return true;
}

bool DrawPhotoConFrame(const DRAWITEMSTRUCT& item, HMODULE module) {
  const int width = WidthOf(item.rcItem);
  const int height = HeightOf(item.rcItem);
  constexpr int kMargin = 20;
  const BitmapDC canvas{item.hDC, SIZE{width + kMargin, height + kMargin}};
  if (!canvas) return false;
  const RECT whole{0, 0, width + kMargin, height + kMargin};
  FillRect(canvas.get(), &whole, GetSysColorBrush(COLOR_BTNFACE));

  const UniqueBitmap image = LoadBitmapResource(module, IDB_PHOTOCON_FRAME);
  const UniqueBitmap mask = LoadBitmapResource(module, IDB_PHOTOCON_FRAME_MASK);
  const BitmapDC imageDC{item.hDC, image.get()};
  const BitmapDC maskDC{item.hDC, mask.get()};
  const SIZE imageSize = GetBitmapSize(image.get());
  const SIZE maskSize = GetBitmapSize(mask.get());
  if (imageDC && maskDC && imageSize.cx > 0 && maskSize.cx > 0) {
    StretchBlt(canvas.get(), 0, 0, width, maskSize.cy, maskDC.get(), 0, 0, maskSize.cx, maskSize.cy, SRCAND);
    PatBlt(maskDC.get(), 0, 0, maskSize.cx, maskSize.cy, DSTINVERT);
    BitBlt(imageDC.get(), 0, 0, imageSize.cx, imageSize.cy, maskDC.get(), 0, 0, SRCAND);
    StretchBlt(canvas.get(), 0, 0, width, imageSize.cy, imageDC.get(), 0, 0, imageSize.cx, imageSize.cy, SRCPAINT);
  }
  BitBlt(item.hDC, item.rcItem.left, item.rcItem.top, width, imageSize.cy, canvas.get(), 0, 0, SRCCOPY);
  return true;
}

bool CPhotoConFrame::OnDrawItem(const DRAWITEMSTRUCT& item) {
  const bool drawn = DrawPhotoConFrame(item, GetResources());
  // The gauge lies on the frame, so it paints again over it.
  if (const CComCtrl* gauge = GetPsDlgObj().FindControl(GetID() + 1)) InvalidateRect(gauge->GetHWND(), nullptr, FALSE);
  return drawn;
}

void DrawStatusMonitorPicture(const DRAWITEMSTRUCT& item, HMODULE module) {
  DrawMaskedPicture(item, module, IDB_STATUS_MONITOR, IDB_STATUS_MONITOR_MASK);
}

bool CStatusMonitorImage::OnDrawItem(const DRAWITEMSTRUCT& item) {
  DrawStatusMonitorPicture(item, GetResources());
  return true;
}

}  // namespace UIProc
