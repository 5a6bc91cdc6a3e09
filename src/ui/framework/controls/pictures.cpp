#include "ui/framework/controls/pictures.h"

#include "ui/framework/ids/picture_ids.h"

namespace UIProc {
namespace {

// A themed page has a colour of its own, which only the screen knows.
COLORREF GetBackgroundColor(const DRAWITEMSTRUCT& item) {
  COLORREF color = CLR_INVALID;
  if (HWND parent = GetParent(item.hwndItem)) {
    const ScopedWindowDC dc{parent};
    if (dc) color = GetPixel(dc.get(), item.rcItem.left, item.rcItem.top);
  }
  return color == CLR_INVALID ? GetSysColor(COLOR_BTNFACE) : color;
}

// Two lines from `corner`: across to `ends.x`, and up or down to `ends.y`.
void DrawCorner(HDC dc, COLORREF color, POINT corner, POINT ends) {
  const UniquePen pen{CreatePen(PS_SOLID, 1, color)};
  const ScopedSelect selected{dc, pen.get()};
  for (const POINT end : {POINT{ends.x, corner.y}, POINT{corner.x, ends.y}}) {
    MoveToEx(dc, corner.x, corner.y, nullptr);
    LineTo(dc, end.x, end.y);
  }
}

void DrawButtonFrame(HDC dc, SIZE size, UINT state) {
  const bool focused = (state & ODS_FOCUS) != 0;
  const bool pressed = focused && (state & ODS_SELECTED) != 0;
  const bool disabled = !focused && (state & ODS_DISABLED) != 0;
  const LONG inset = focused ? 1 : 0;
  const POINT origin{inset, inset};
  const POINT end{size.cx - inset, size.cy - inset};
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);

  if (pressed) {
    DrawCorner(dc, shadow, origin, {end.x - 1, end.y - 1});
  } else {
    DrawCorner(dc, GetSysColor(COLOR_BTNHIGHLIGHT), origin, end);
  }
  if (disabled) {
    constexpr POINT kInsideSymbol{7, 7};
    const ScopedSelect brush{dc, GetSysColorBrush(COLOR_BTNSHADOW)};
    ExtFloodFill(dc, kInsideSymbol.x, kInsideSymbol.y, GetPixel(dc, kInsideSymbol.x, kInsideSymbol.y),
                 FLOODFILLSURFACE);
  } else {
    DrawCorner(dc, shadow, {end.x - 2, end.y - 2}, origin);
    DrawCorner(dc, RGB(0, 0, 0), {end.x - 1, end.y - 1}, origin);
  }
}

RECT AreaOf(SIZE size) { return {0, 0, size.cx, size.cy}; }

}  // namespace

// Without a module, Windows would look for the id among its own pictures.
UniqueBitmap LoadBitmapResource(HMODULE module, UINT id) {
  return UniqueBitmap{module ? LoadBitmapW(module, MAKEINTRESOURCEW(id)) : nullptr};
}

UniqueIcon LoadIconResource(HMODULE module, UINT id) {
  if (!module) return {};
  return UniqueIcon{static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE))};
}

SIZE GetBitmapSize(HBITMAP bitmap) {
  BITMAP info{};
  if (bitmap) GetObjectW(bitmap, sizeof info, &info);
  return {info.bmWidth, info.bmHeight};
}

BitmapDC::BitmapDC(HDC compatible, HBITMAP bitmap)
    : dc_{CreateCompatibleDC(compatible)}, selected_{dc_.get(), bitmap} {}

BitmapDC::BitmapDC(HDC compatible, SIZE size)
    : own_{CreateCompatibleBitmap(compatible, size.cx, size.cy)},
      dc_{CreateCompatibleDC(compatible)},
      selected_{dc_.get(), own_.get()} {}

void BitmapDC::CopyTo(HDC target, const RECT& area, DWORD operation) const {
  if (*this) BitBlt(target, area.left, area.top, WidthOf(area), HeightOf(area), get(), 0, 0, operation);
}

void DrawBitmapItem(const DRAWITEMSTRUCT& item, HMODULE module, UINT imageId) {
  const UniqueBitmap image = LoadBitmapResource(module, imageId);
  BitmapDC{item.hDC, image.get()}.CopyTo(item.hDC, AreaOf({WidthOf(item.rcItem), HeightOf(item.rcItem)}));
}

void DrawMaskedBitmapItem(const DRAWITEMSTRUCT& item, HMODULE module, UINT imageId, UINT maskId) {
  // The picture is put together off the screen, so that it does not flicker.
  const SIZE size{WidthOf(item.rcItem), HeightOf(item.rcItem)};
  const BitmapDC canvas{item.hDC, size};
  if (!module || !canvas) return;
  const RECT whole = AreaOf(size);
  FillRect(canvas.get(), &whole, UniqueBrush{CreateSolidBrush(GetBackgroundColor(item))}.get());

  const UniqueBitmap image = LoadBitmapResource(module, imageId);
  const UniqueBitmap mask = LoadBitmapResource(module, maskId);
  const BitmapDC imageDC{item.hDC, image.get()};
  const BitmapDC maskDC{item.hDC, mask.get()};
  if (imageDC && maskDC) {
    const RECT maskArea = AreaOf(GetBitmapSize(mask.get()));
    maskDC.CopyTo(canvas.get(), maskArea, SRCAND);
    InvertRect(maskDC.get(), &maskArea);
    maskDC.CopyTo(imageDC.get(), maskArea, SRCAND);
    const SIZE imageSize = GetBitmapSize(image.get());
    imageDC.CopyTo(canvas.get(), AreaOf(imageSize), SRCPAINT);
    if (imageId >= IDB_BUTTON_PICTURE_FIRST && imageId <= IDB_BUTTON_PICTURE_LAST) {
      DrawButtonFrame(canvas.get(), imageSize, item.itemState);
    }
  }
  canvas.CopyTo(item.hDC, item.rcItem);
}

void DrawIconResource(HDC dc, POINT origin, HMODULE module, UINT iconId, HBRUSH background) {
  if (!module) return;
  const UniqueIcon icon{static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(iconId), IMAGE_ICON, 0, 0, 0))};
  if (icon) DrawIconEx(dc, origin.x, origin.y, icon.get(), 0, 0, 0, background, DI_NORMAL);
}

ScopedEntryColors::ScopedEntryColors(const DRAWITEMSTRUCT& item)
    : dc_{item.hDC},
      text_{SetTextColor(dc_, GetSysColor(item.itemState & ODS_SELECTED ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT))},
      background_{SetBkColor(dc_, GetSysColor(item.itemState & ODS_SELECTED ? COLOR_HIGHLIGHT : COLOR_WINDOW))} {}

ScopedEntryColors::~ScopedEntryColors() {
  SetTextColor(dc_, text_);
  SetBkColor(dc_, background_);
}

}  // namespace UIProc
