/*
 * Works out the sizes of device-independent bitmaps, allocates them as memory blocks or GDI
 * bitmaps, and lightens colours by a density. GetDibSize checks the size and depth before either
 * kind is created, so later steps can rely on both. A Canvas owns its bitmap and keeps it selected
 * in a memory context while it is drawn on; Release ends that and hands the bitmap over.
 */
#include "stamp/render/dib.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <new>
#include <utility>

#include "base/bytes.h"
#include "base/error_trap.h"

namespace {

constexpr size_t kMaxPaletteSize = 256;

BITMAPINFOHEADER HeaderOf(SIZE size, WORD bitCount) noexcept {
  return {sizeof(BITMAPINFOHEADER), size.cx, size.cy, /*biPlanes=*/1, bitCount, BI_RGB};
}

// Rows are padded to whole DWORDs: 10 pixels of 24 bits are 240 bits, which round up to 8 DWORDs
// or 32 bytes. The 64-bit arithmetic keeps a wide row from overflowing.
uint64_t StrideOf(LONG width, WORD bitCount) noexcept {
  return (static_cast<uint64_t>(width) * bitCount + 31) / 32 * sizeof(DWORD);
}

}  // namespace

std::optional<size_t> GetPaletteSize(WORD bitCount) noexcept {
  if (bitCount == 1 || bitCount == 4 || bitCount == 8) return size_t{1} << bitCount;
  if (bitCount == 16 || bitCount == 24 || bitCount == 32) return 0;
  return std::nullopt;
}

size_t GetDibSize(SIZE size, WORD bitCount) {
  // The sides are checked first, since a negative one would turn huge as unsigned. The product
  // then fits 64 bits even for the largest LONG sides, so the limit below is tested on the true
  // value.
  ThrowUnless(size.cx > 0 && size.cy > 0 && GetPaletteSize(bitCount));
  const uint64_t bytes = StrideOf(size.cx, bitCount) * static_cast<uint64_t>(size.cy);
  ThrowUnless(bytes <= INT_MAX);
  return bytes;
}

StampDib AllocStampDib(SIZE size, WORD bitCount) {
  const size_t pixelBytes = GetDibSize(size, bitCount);
  // GetDibSize has already rejected unknown depths, so value() has a result here. BITMAPINFO holds
  // one colour itself, which leaves an entry to spare.
  const size_t infoBytes = sizeof(BITMAPINFO) + GetPaletteSize(bitCount).value() * sizeof(RGBQUAD);
  StampDib dib;
  dib.info.reset(static_cast<BITMAPINFO*>(LocalAlloc(LPTR, infoBytes)));
  dib.bits.reset(LocalAlloc(LPTR, pixelBytes));
  // If just one block was allocated, its owner frees it as the exception leaves.
  if (!dib.info || !dib.bits) throw std::bad_alloc{};
  dib.info.get()->bmiHeader = HeaderOf(size, bitCount);
  return dib;
}

// Clears the caller's pointers, so a second call passes null to LocalFree, which does nothing.
void FreeStampDib(BITMAPINFO** info, void** bits) noexcept {
  if (info) LocalFree(std::exchange(*info, nullptr));
  if (bits) LocalFree(std::exchange(*bits, nullptr));
}

namespace Stamp {
namespace {

using DensityTable = std::array<BYTE, 256>;

// Scales the distance from white and rounds it: channel 0 at density 50 gives (12750 + 50) / 100 =
// 128, hence 127. The density must lie within 0 to 100, or the result can leave the range of a
// BYTE.
BYTE LightenChannel(BYTE channel, int density) noexcept {
  return static_cast<BYTE>(255 - ((255 - channel) * density + 50) / 100);
}

// The bitmap must be selected in the context. The whole array is lightened, but just the count
// that GDI returned is written back.
void LightenPalette(HDC dc, const DensityTable& lighter) {
  std::array<RGBQUAD, kMaxPaletteSize> palette{};
  const UINT count = GetDIBColorTable(dc, 0, palette.size(), palette.data());
  for (RGBQUAD& color : palette) color = {lighter[color.rgbBlue], lighter[color.rgbGreen], lighter[color.rgbRed], 0};
  ThrowUnless(count > 0 && SetDIBColorTable(dc, 0, count, palette.data()) == count);
}

// A pixel of two bytes has five bits to a channel.
void LightenRow16(std::span<BYTE> row, const DensityTable& lighter) noexcept {
  for (size_t at = 0; at < row.size(); at += sizeof(WORD)) {
    const auto pixel = LoadUnaligned<WORD>(&row[at]);
    WORD result = 0;
    // Each channel is widened to eight bits for the table and cut back: 0 at density 50 becomes
    // 127, stored as 15. The top bit ends up 0.
    for (const int shift : {0, 5, 10}) result |= lighter[(pixel >> shift & 0x1F) << 3] >> 3 << shift;
    StoreUnaligned(&row[at], result);
  }
}

// Serves pixels of three and four bytes; a fourth byte is left as it is.
void LightenRow(std::span<BYTE> row, size_t pixelBytes, const DensityTable& lighter) noexcept {
  for (size_t at = 0; at < row.size(); at += pixelBytes) {
    for (BYTE& channel : row.subspan(at, sizeof(RGBTRIPLE))) channel = lighter[channel];
  }
}

}  // namespace

COLORREF Lighten(COLORREF color, int density) noexcept {
  return RGB(LightenChannel(GetRValue(color), density), LightenChannel(GetGValue(color), density),
             LightenChannel(GetBValue(color), density));
}

BITMAP Describe(HBITMAP bitmap) {
  BITMAP description{};
  ThrowUnless(GetObjectW(bitmap, sizeof description, &description) == sizeof description);
  return description;
}

SIZE SizeOf(HBITMAP bitmap) {
  const BITMAP description = Describe(bitmap);
  return {description.bmWidth, description.bmHeight};
}

UniqueBitmap CreateDib(SIZE size, WORD bitCount, std::span<const RGBQUAD> palette) {
  // Called for its checks alone.
  GetDibSize(size, bitCount);
  struct {
    BITMAPINFOHEADER header;
    std::array<RGBQUAD, kMaxPaletteSize> colors;
  } info{HeaderOf(size, bitCount)};
  const auto used = palette.first(std::min(palette.size(), GetPaletteSize(bitCount).value()));
  // Zero tells GDI that the table has the full number of entries for the depth; they are then
  // black.
  info.header.biClrUsed = static_cast<DWORD>(used.size());
  std::ranges::copy(used, info.colors.begin());

  void* bits = nullptr;
  UniqueBitmap bitmap{
      CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0)};
  ThrowUnless(bitmap);
  return bitmap;
}

// GDI lets a bitmap be selected in one context at a time, so it must not be in another.
CMemoryDC::CMemoryDC(HDC compatible, HBITMAP bitmap) : dc_{CreateCompatibleDC(compatible)} {
  ThrowUnless(dc_ && bitmap && SelectObject(get(), bitmap));
}

void Canvas::FillWhite() const {
  const SIZE whole = size();
  const ScopedSelect brush{dc(), GetStockObject(WHITE_BRUSH)};
  ThrowUnless(brush && PatBlt(dc(), 0, 0, whole.cx, whole.cy, PATCOPY));
}

void Canvas::Stretch(HBITMAP source, const RECT& target, DWORD operation) const {
  // An empty target isn't an error: nothing is drawn.
  if (IsRectEmpty(&target)) return;
  const SIZE from = SizeOf(source);
  const CMemoryDC memory{dc(), source};
  ThrowUnless(StretchBlt(dc(), target.left, target.top, target.right - target.left, target.bottom - target.top,
                         memory.get(), 0, 0, from.cx, from.cy, operation));
}

void Canvas::ApplyDensity(int density) const {
  DensityTable lighter{};
  for (size_t value = 0; value < lighter.size(); ++value) lighter[value] = LightenChannel(value, density);

  const BITMAP dib = Describe(bitmap_.get());
  // A bitmap that isn't a DIB section has no address for its pixels and fails here.
  ThrowUnless(dib.bmBits);
  // Up to 8 bits the pixels are indexes, so a new palette lightens the image without touching
  // them.
  if (HasPalette(dib.bmBitsPixel)) return LightenPalette(dc(), lighter);

  // GDI may still hold drawing calls in its batch; they must reach the pixels before these are
  // read directly.
  GdiFlush();
  const size_t pixelBytes = dib.bmBitsPixel / CHAR_BIT;
  const size_t stride = StrideOf(dib.bmWidth, dib.bmBitsPixel);
  for (LONG y = 0; y < dib.bmHeight; ++y) {
    const std::span row{static_cast<BYTE*>(dib.bmBits) + y * stride, dib.bmWidth * pixelBytes};
    if (pixelBytes == sizeof(WORD)) {
      LightenRow16(row, lighter);
    } else {
      LightenRow(row, pixelBytes, lighter);
    }
  }
}

UniqueBitmap Canvas::Release() && noexcept {
  // The context goes first, so that the bitmap is no longer selected when its new owner selects it
  // elsewhere. The canvas can't be drawn on afterwards.
  dc_.reset();
  return std::move(bitmap_);
}

}  // namespace Stamp
