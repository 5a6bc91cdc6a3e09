// Where a stamp lies on its image: turned, scaled and moved rectangles.
#pragma once

#include <windows.h>

#include <array>
#include <optional>

#include "stamp/record.h"

// A rectangle that may be turned: its top-left, top-right, bottom-right and bottom-left corners before the turn.
using StampQuad = std::array<POINT, 4>;

// A stamp's own size. The area is its text or picture; the content is the same, or the square around a circle frame.
struct StampExtent {
  SIZE content{};
  SIZE area{};

  bool empty() const noexcept { return area.cx <= 0 || area.cy <= 0; }
};

struct StampPlacement {
  StampQuad content{};
  StampQuad area{};
  RECT bounds{};  // of the content
};

// What an image knows of its stamp's place, each part once it has been worked out. The content's own size survives a
// new position, scale or colour; its place on the image does not.
struct StampGeometry {
  std::optional<StampExtent> local;
  std::optional<StampPlacement> placed;
};

namespace Stamp {

// To the nearest pixel, or towards zero. Both stay within the range of GDI's coordinates, whatever a record holds.
int RoundToPixel(double value) noexcept;
int TruncateToPixel(double value) noexcept;

// Angles are in tenths of a degree, clockwise on the page.
inline constexpr int kRightAngle = 900;
double Radians(int angle) noexcept;

int DiagonalOf(SIZE size) noexcept;
inline SIZE SizeOf(const RECT& rect) noexcept { return {rect.right - rect.left, rect.bottom - rect.top}; }
inline RECT RectOf(SIZE size) noexcept { return {0, 0, size.cx, size.cy}; }
RECT BoundsOf(const StampQuad& quad) noexcept;
StampQuad TurnAboutCenter(const RECT& rect, int angle) noexcept;

// The arithmetic that places one record on an image of one size.
class CStampCalc {
 public:
  CStampCalc(const StampRecord& record, SIZE image) noexcept : record_{record}, image_{image} {}

  // Throws for an extent that is too small to be scaled.
  StampPlacement LayoutStamp(const StampExtent& extent, int angle) const;
  // The offsets, in percent, that put a stamp of that size at a STAMP_POSITION_ inside the image.
  POINT PresetToOffset(int preset, SIZE placed) const noexcept;

 private:
  struct Scaled;

  bool HasCircle() const noexcept;
  double FullScale(SIZE size, int angle) const;
  Scaled ScaleQuad(SIZE size, int angle, double factor) const noexcept;

  const StampRecord& record_;
  SIZE image_;
};

}  // namespace Stamp
