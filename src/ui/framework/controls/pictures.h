// Drawing for owner-drawn controls. A picture that the module lacks is left out.
#pragma once

#include <windows.h>

#include "base/handles.h"

namespace UIProc {

inline int WidthOf(const RECT& area) noexcept { return area.right - area.left; }
inline int HeightOf(const RECT& area) noexcept { return area.bottom - area.top; }

UniqueBitmap LoadBitmapResource(HMODULE module, UINT id);
// At the system's icon size. A shared icon would stay until the process ends, one for each time that the module is
// loaded, so the caller owns this one.
UniqueIcon LoadIconResource(HMODULE module, UINT id);
// 0 by 0 for null.
SIZE GetBitmapSize(HBITMAP bitmap);

// A memory device context with a bitmap selected into it: a given one, or a blank one of its own.
class BitmapDC {
 public:
  BitmapDC(HDC compatible, HBITMAP bitmap);
  BitmapDC(HDC compatible, SIZE size);

  explicit operator bool() const noexcept { return static_cast<bool>(selected_); }
  HDC get() const noexcept { return dc_.get(); }
  // Copies the bitmap, from its top left corner and unstretched, into the area.
  void CopyTo(HDC target, const RECT& area, DWORD operation = SRCCOPY) const;

 private:
  UniqueBitmap own_;
  UniqueDC dc_;
  ScopedSelect selected_;
};

// Copies a bitmap to the origin of the control, cut to the item's size.
void DrawBitmapItem(const DRAWITEMSTRUCT& item, HMODULE module, UINT imageId);
// Draws the image where the mask is black, and the dialog's background elsewhere. The pictures of picture buttons also
// get the frame that the item's state calls for.
void DrawMaskedBitmapItem(const DRAWITEMSTRUCT& item, HMODULE module, UINT imageId, UINT maskId);
// Draws an icon at its own size. With a brush, its transparent pixels take that colour.
void DrawIconResource(HDC dc, POINT origin, HMODULE module, UINT iconId, HBRUSH background = nullptr);

// Gives an entry of an owner-drawn list the text colours of its selection state for a while.
class ScopedEntryColors {
 public:
  explicit ScopedEntryColors(const DRAWITEMSTRUCT& item);
  ScopedEntryColors(const ScopedEntryColors&) = delete;
  ScopedEntryColors& operator=(const ScopedEntryColors&) = delete;
  ~ScopedEntryColors();

 private:
  HDC dc_;
  COLORREF text_;
  COLORREF background_;
};

}  // namespace UIProc
