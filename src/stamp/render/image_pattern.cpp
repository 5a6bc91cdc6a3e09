// The levels of an image whose text is repeated over the page.
#include <utility>
#include <vector>

#include "stamp/render/dib.h"
#include "stamp/render/image.h"
#include "stamp/render/pattern.h"

namespace Stamp {
namespace {

constexpr int kPreviewPercent = 10;

void CoverWithTiles(const Canvas& page, HBITMAP tile) {
  const SIZE area = page.size();
  const SIZE step = SizeOf(tile);
  for (LONG y = 0; y < area.cy; y += step.cy) {
    for (LONG x = 0; x < area.cx; x += step.cx) page.Stretch(tile, {x, y, x + step.cx, y + step.cy});
  }
}

}  // namespace

// Only a tint block has tiles. A stamp that asks for them gets rows.
bool CStampImage::IsTile() const noexcept {
  return record_.layout == STAMP_LAYOUT_TILE && record_.colorMode != STAMP_COLOR_MODE_INK;
}

COLORREF CStampImage::PatternInk() const noexcept {
  return record_.colorMode == STAMP_COLOR_MODE_INK ? GetInkColor() : kBlack;
}

// White all over. In a palette the ink is the first entry and white the last, so inverting the bits swaps the two.
Canvas CStampImage::CreatePatternDib(HDC dc, SIZE size, COLORREF ink) const {
  std::vector<RGBQUAD> palette(GetPaletteSize(LevelBitCount()).value());
  if (!palette.empty()) {
    palette.front() = QuadOf(ink);
    palette.back() = QuadOf(kWhite);
  }
  Canvas canvas{dc, CreateDib(size, LevelBitCount(), palette)};
  ThrowUnless(SetTextColor(canvas.dc(), ink) != CLR_INVALID && SetBkMode(canvas.dc(), TRANSPARENT));
  ThrowUnless(PatBlt(canvas.dc(), 0, 0, size.cx, size.cy, WHITENESS));
  return canvas;
}

UniqueBitmap CStampImage::DrawPattern(HDC dc) {
  if (!IsVisible() || Text().empty()) return {};
  const Pattern pattern{record_, Text(), IsExport() ? 100 : kPreviewPercent};

  UniqueBitmap tile;
  if (IsTile()) {
    Canvas canvas = CreatePatternDib(dc, pattern.Scaled({pattern.TileSize(), pattern.TileSize()}), PatternInk());
    pattern.DrawTile(canvas.dc());
    tile = std::move(canvas).Release();
    // The rendering module repeats the tile itself.
    if (IsExport()) return tile;
  }

  Canvas page = CreatePatternDib(dc, pattern.Scaled(pageSize_.value()), PatternInk());
  if (tile) {
    CoverWithTiles(page, tile.get());
  } else {
    pattern.DrawRows(page.dc(), pageSize_.value());
  }
  return std::move(page).Release();
}

// Whether the content is the result as it stands, which saves a copy of a whole page.
bool CStampImage::IsPatternFinished() const {
  if (!IsExport() || !content_) return false;
  const SIZE content = SizeOf(content_.get());
  return IsTile() || (content.cx == ImageSize().cx && content.cy == ImageSize().cy);
}

UniqueBitmap CStampImage::ComposePattern(HDC dc) const {
  if (!content_ && mode_ == RenderMode::Cropped) return {};
  const bool light = record_.colorMode == STAMP_COLOR_MODE_LIGHT;
  Canvas canvas = CreatePatternDib(dc, ImageSize(), light ? GetInkColor() : PatternInk());
  if (content_) canvas.Stretch(content_.get(), RectOf(ImageSize()), IsInverted() ? NOTSRCCOPY : SRCCOPY);
  return std::move(canvas).Release();
}

}  // namespace Stamp
