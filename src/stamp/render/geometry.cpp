/*
 * Finds where a stamp lands in an image: how large its content and its text area become, how they
 * are turned and which pixels they cover. LayoutStamp scales one of the two by the record, derives
 * the other from it when there is a circle, and centres both by the record's offsets. The work is
 * done in doubles, with y growing downwards, and rounded to pixels. PresetToOffset goes the other
 * way, from a named position to offsets.
 */
#include "stamp/render/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/error_trap.h"

namespace Stamp {
namespace {

// Clamping to this limit either way keeps the conversion to int defined, and the difference of two
// coordinates still fits.
constexpr double kMaxCoordinate = 1 << 26;

struct Point {
  double x, y;
};
using Quad = std::array<Point, 4>;

struct Box {
  double left, top, right, bottom;

  double width() const noexcept { return right - left; }
  double height() const noexcept { return bottom - top; }
};

// Positive angles turn clockwise on the screen: a quarter turn takes (10, 0) to (0, 10).
Point Turn(Point point, int angle) noexcept {
  const double cosine = std::cos(Radians(angle));
  const double sine = std::sin(Radians(angle));
  return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

// The rectangle of that size at the origin, turned about the origin.
Quad TurnedRectangle(double width, double height, int angle) noexcept {
  // The order of the corners matters: 0 and 2 are the ends of a diagonal, which CenteredOn and
  // LayoutStamp use.
  return {Point{0, 0}, Turn({width, 0}, angle), Turn({width, height}, angle), Turn({0, height}, angle)};
}

Box BoxOf(const Quad& quad) noexcept {
  const auto [left, right] = std::ranges::minmax(quad, {}, &Point::x);
  const auto [top, bottom] = std::ranges::minmax(quad, {}, &Point::y);
  return {left.x, top.y, right.x, bottom.y};
}

Quad Exact(const StampQuad& pixels) noexcept {
  Quad quad;
  std::ranges::transform(pixels, quad.begin(), [](POINT p) { return Point{1.0 * p.x, 1.0 * p.y}; });
  return quad;
}

StampQuad Rounded(const Quad& quad) noexcept {
  StampQuad pixels;
  std::ranges::transform(quad, pixels.begin(), [](Point p) { return POINT{RoundToPixel(p.x), RoundToPixel(p.y)}; });
  return pixels;
}

RECT Rounded(const Box& box) noexcept {
  return {RoundToPixel(box.left), RoundToPixel(box.top), RoundToPixel(box.right), RoundToPixel(box.bottom)};
}

StampQuad CenteredOn(Quad quad, Point center) noexcept {
  // The midpoint of the diagonal is the middle of the rectangle at every angle.
  const Point shift{center.x - (quad[0].x + quad[2].x) / 2, center.y - (quad[0].y + quad[2].y) / 2};
  for (Point& corner : quad) corner = {corner.x + shift.x, corner.y + shift.y};
  return Rounded(quad);
}

RECT CenteredOn(SIZE size, Point center) noexcept {
  const Point half{size.cx / 2.0, size.cy / 2.0};
  return Rounded(Box{center.x - half.x, center.y - half.y, center.x + half.x, center.y + half.y});
}

// Offsets count from the middle of the image, in percent of its size.
Point CenterOf(const StampRecord& record, SIZE image) noexcept {
  // In an image 2000 pixels wide, offset 0 gives 1000, 25 gives 1500 and -50 the left edge.
  return {(record.offsetX + 50.0) * image.cx / 100, (record.offsetY + 50.0) * image.cy / 100};
}

double Ratio(double length, double divisor) {
  // An extent that rounds to 0 pixels throws here and doesn't yield an endless factor.
  ThrowUnless(RoundToPixel(divisor) != 0);
  return length / divisor;
}

}  // namespace

int TruncateToPixel(double value) noexcept {
  return static_cast<int>(std::clamp(value, -kMaxCoordinate, kMaxCoordinate));
}

// Halves go up for either sign, 2.5 to 3 and -2.5 to -2, so moving a shape by whole pixels doesn't
// change how it rounds.
int RoundToPixel(double value) noexcept { return TruncateToPixel(std::floor(value + 0.5)); }

double Radians(int angle) noexcept { return angle * std::numbers::pi / (2 * kRightAngle); }

int DiagonalOf(SIZE size) noexcept { return RoundToPixel(std::hypot(size.cx, size.cy)); }

RECT BoundsOf(const StampQuad& quad) noexcept { return Rounded(BoxOf(Exact(quad))); }

StampQuad TurnAboutCenter(const RECT& rect, int angle) noexcept {
  const SIZE size = SizeOf(rect);
  return CenteredOn(TurnedRectangle(size.cx, size.cy, angle), {rect.left + size.cx / 2.0, rect.top + size.cy / 2.0});
}

// The bounds aren't always those of the quad: for a circle they are taken unturned.
struct CStampCalc::Scaled {
  Quad quad;
  Box bounds;
};

// A picture has no circle, even if its style bit is set.
bool CStampCalc::HasCircle() const noexcept {
  return record_.kind != STAMP_KIND_PICTURE && (record_.style & STAMP_STYLE_CIRCLE);
}

// The factor at which a rectangle has a scale of 100 percent.
double CStampCalc::FullScale(SIZE size, int angle) const {
  // Along the diagonal, full scale makes a text's width, or a picture's longer side, as long as
  // the image's diagonal. An image of 3000 by 4000 has 5000, so a text 500 wide gets the factor
  // 10.
  if (record_.sizeMode == STAMP_SIZE_DIAGONAL) {
    return Ratio(DiagonalOf(image_), record_.kind == STAMP_KIND_PICTURE ? std::max(size.cx, size.cy) : size.cx);
  }
  const Box box = ScaleQuad(size, angle, 1).bounds;
  // Cross-multiplying compares the proportions without dividing by a side that may be 0. For an
  // image of 2000 by 3000 and a box of 400 by 300, 600000 is not above 1200000, so the width binds
  // and the factor is 2000 / 400 = 5.
  const bool heightBinds = image_.cx * box.height() > image_.cy * box.width();
  return heightBinds ? Ratio(image_.cy, box.height()) : Ratio(image_.cx, box.width());
}

CStampCalc::Scaled CStampCalc::ScaleQuad(SIZE size, int angle, double factor) const noexcept {
  const double width = size.cx * factor;
  const double height = size.cy * factor;
  // A circle needs no more room for being turned.
  return {TurnedRectangle(width, height, angle), BoxOf(TurnedRectangle(width, height, HasCircle() ? 0 : angle))};
}

StampPlacement CStampCalc::LayoutStamp(const StampExtent& extent, int angle) const {
  // Along the diagonal it is the text that gets the scale, and a circle follows. On the page it is the other way round.
  const bool diagonal = record_.sizeMode == STAMP_SIZE_DIAGONAL;
  const SIZE leading = diagonal ? extent.area : extent.content;
  Scaled content = ScaleQuad(leading, angle, FullScale(leading, angle) * record_.scale / 100);
  // Without a circle this stands, and content and area share one shape.
  Scaled area = content;
  if (HasCircle() && diagonal) {
    const StampQuad text = Rounded(area.quad);
    // The circle has to reach the text's corners: a text of 300 by 400 needs a diameter of 500, so
    // content whose longer side is 250 gets the factor 2.
    const int diameter = DiagonalOf({text[2].x - text[0].x, text[2].y - text[0].y});
    content = ScaleQuad(extent.content, angle, Ratio(diameter, std::max(extent.content.cx, extent.content.cy)));
  } else if (HasCircle()) {
    // Here the area's diagonal becomes the circle's width. In a circle 500 wide, an area of 30 by
    // 40 has the diagonal 50 and grows tenfold to 300 by 400.
    area = ScaleQuad(extent.area, angle, Ratio(content.bounds.width(), std::hypot(extent.area.cx, extent.area.cy)));
  }

  const Point center = CenterOf(record_, image_);
  // Rounding before centring fixes the shape in whole pixels. The shift then moves its corners
  // alike, so the size doesn't vary with the offsets.
  return {CenteredOn(Exact(Rounded(content.quad)), center), CenteredOn(Exact(Rounded(area.quad)), center),
          CenteredOn(SizeOf(Rounded(content.bounds)), center)};
}

// Inverts CenterOf: a mark 200 wide at the left of an image 1000 wide has its middle at 100, which
// gives -40. Offsets are whole percents, so the mark can miss the edge by up to half a percent of
// the image. The image's sides must not be 0.
POINT CStampCalc::PresetToOffset(int preset, SIZE placed) const noexcept {
  const Point low{placed.cx / 2.0, placed.cy / 2.0};
  const Point middle{std::floor(image_.cx / 2.0), std::floor(image_.cy / 2.0)};
  const Point high{image_.cx - low.x, image_.cy - low.y};
  // In the order of the STAMP_POSITION_ values.
  const Point centers[] = {middle,
                           low,
                           {low.x, high.y},
                           {high.x, low.y},
                           high,
                           {middle.x, low.y},
                           {low.x, middle.y},
                           {high.x, middle.y},
                           {middle.x, high.y}};

  const bool known = preset >= STAMP_POSITION_CENTER && preset <= STAMP_POSITION_BOTTOM;
  // For an unknown preset the record's own offsets come back.
  const Point center = known ? centers[preset - STAMP_POSITION_CENTER] : CenterOf(record_, image_);
  return {RoundToPixel(center.x * 100 / image_.cx - 50), RoundToPixel(center.y * 100 / image_.cy - 50)};
}

}  // namespace Stamp
