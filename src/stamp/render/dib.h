// Device-independent bitmaps: their sizes, the pair of blocks that callers get, and bitmaps to draw on.
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <utility>

#include "base/handles.h"

// The entries that a palette of that depth can have: 0 above 8 bits, and nothing for a depth that GDI lacks.
std::optional<size_t> GetPaletteSize(WORD bitCount) noexcept;

// The bytes of a bitmap's pixels. Throws for a size or a depth that GDI cannot have.
size_t GetDibSize(SIZE size, WORD bitCount);

// A header with room for a whole palette, and zeroed pixels.
struct StampDib {
  UniqueLocal<BITMAPINFO*> info;
  UniqueLocal<void*> bits;
};
StampDib AllocStampDib(SIZE size, WORD bitCount);
// For a pair that was released to a caller. Either argument may be null.
void FreeStampDib(BITMAPINFO** info, void** bits) noexcept;

namespace Stamp {

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);

inline bool HasPalette(WORD bitCount) noexcept { return GetPaletteSize(bitCount) > 0U; }
constexpr RGBQUAD QuadOf(COLORREF color) noexcept { return {GetBValue(color), GetGValue(color), GetRValue(color), 0}; }
// A density of 100 leaves the colour, and 0 turns it white.
COLORREF Lighten(COLORREF color, int density) noexcept;

// What follows throws when GDI fails.

BITMAP Describe(HBITMAP bitmap);
SIZE SizeOf(HBITMAP bitmap);
// The palette is ignored above 8 bits.
UniqueBitmap CreateDib(SIZE size, WORD bitCount, std::span<const RGBQUAD> palette = {});

// A memory device context with a bitmap selected, which stays its owner's.
class CMemoryDC {
 public:
  CMemoryDC(HDC compatible, HBITMAP bitmap);

  HDC get() const noexcept { return dc_.get(); }

 private:
  // Deleting the context lets go of the bitmap.
  UniqueDC dc_;
};

// A new bitmap while it is being drawn.
class Canvas {
 public:
  Canvas(HDC compatible, UniqueBitmap bitmap) : bitmap_{std::move(bitmap)}, dc_{{compatible, bitmap_.get()}} {}

  HDC dc() const noexcept { return dc_->get(); }
  SIZE size() const { return SizeOf(bitmap_.get()); }

  void FillWhite() const;
  // All of `source` into `target`.
  void Stretch(HBITMAP source, const RECT& target, DWORD operation = SRCCOPY) const;
  // For a DIB: lightens its palette, or else its pixels.
  void ApplyDensity(int density) const;
  // Ends the drawing.
  UniqueBitmap Release() && noexcept;

 private:
  UniqueBitmap bitmap_;
  std::optional<CMemoryDC> dc_;
};

}  // namespace Stamp
