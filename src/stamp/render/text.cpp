/*
 * Draws one line of text, turned about its centre, into a bitmap just large enough for it and its
 * frames. Measure gives the unturned sizes, and both BitmapSize and Draw derive the same turned
 * area from them, so a caller measures once and hands that same extent to both. Beneath this,
 * SelectedFont creates a font, holds it in the context and turns GDI's failures into exceptions.
 * Measuring and drawing each select the font anew and share only its description.
 */
#include "stamp/render/text.h"

#include <algorithm>
#include <cstdlib>

#include "base/error_trap.h"
#include "base/text.h"

namespace Stamp {
namespace {

// The height of a single character. A longer text gets its share of this, and so stays about as wide.
constexpr int kBaseHeight = 1500;
// A record can ask for forty times as much, and each glyph would then take gigabytes.
constexpr int kMaxFontHeight = 16384;
constexpr int kPenPercent = 5;

UniqueFont CreateBoundedFont(const LOGFONTW& description) {
  // The sign only tells GDI whether a cell or a character height is meant, so the limit holds for
  // both.
  ThrowUnless(std::abs(description.lfHeight) <= kMaxFontHeight);
  UniqueFont font{CreateFontIndirectW(&description)};
  ThrowUnless(font);
  return font;
}

POINT CenterOf(const RECT& rect) noexcept {
  return {RoundToPixel((rect.left + rect.right) / 2.0), RoundToPixel((rect.top + rect.bottom) / 2.0)};
}

// Centres `quad` on `area`, in a bitmap that starts at the top-left corner of the area's bounds.
StampQuad PlacedIn(StampQuad quad, const StampQuad& area) noexcept {
  const RECT bounds = BoundsOf(area);
  const POINT to = CenterOf(bounds);
  const POINT from = CenterOf(BoundsOf(quad));
  // With bounds from -20 to 120 and a quad centred on 30, a corner at 10 goes to 10 + 50 - 30 + 20
  // = 50. The quad's centre lands on 70, the middle of a bitmap 140 wide.
  for (POINT& corner : quad) corner = {corner.x + to.x - from.x - bounds.left, corner.y + to.y - from.y - bounds.top};
  return quad;
}

}  // namespace

// The selection is declared after the font and so ends before it, as GDI does not delete a font
// that is still selected.
SelectedFont::SelectedFont(HDC dc, const LOGFONTW& description)
    : dc_{dc}, font_{CreateBoundedFont(description)}, selected_{dc, font_.get()} {
  ThrowUnless(selected_);
}

TEXTMETRICW SelectedFont::Metrics() const {
  TEXTMETRICW metrics{};
  ThrowUnless(GetTextMetricsW(dc_, &metrics));
  return metrics;
}

SIZE SelectedFont::Extent(std::wstring_view text) const {
  SIZE extent{};
  ThrowUnless(text.empty() || GetTextExtentPoint32W(dc_, text.data(), static_cast<int>(text.size()), &extent));
  return extent;
}

// Drops one character at a time from the end and measures again, so the result is 0 when not even
// the first one fits.
size_t SelectedFont::Fitting(std::wstring_view text, int width) const {
  size_t count = text.size();
  while (count > 0 && Width(text.substr(0, count)) > width) --count;
  return count;
}

void SelectedFont::Write(POINT at, std::wstring_view text) const {
  ThrowUnless(text.empty() || TextOutW(dc_, at.x, at.y, text.data(), static_cast<int>(text.size())));
}

// Angles are in tenths of a degree: 450 becomes -450, an eighth of a turn clockwise. Escapement
// and orientation are kept equal, as GDI's default graphics mode expects.
LOGFONTW DescribeFont(const StampRecord& record, int height, int angle) noexcept {
  // A font turns anticlockwise.
  LOGFONTW font{.lfHeight = height,
                .lfEscapement = -angle,
                .lfOrientation = -angle,
                .lfWeight = record.style & STAMP_STYLE_BOLD ? FW_BOLD : FW_NORMAL,
                .lfItalic = (record.style & STAMP_STYLE_ITALIC) != 0,
                .lfUnderline = (record.style & STAMP_STYLE_UNDERLINE) != 0,
                .lfCharSet = DEFAULT_CHARSET,
                .lfOutPrecision = OUT_OUTLINE_PRECIS,
                .lfPitchAndFamily = FIXED_PITCH};
  SetFieldText(font.lfFaceName, FieldText(record.font));
  return font;
}

// The font is never quite upright: GDI measures an upright one differently, and the stamp would jump as it is turned.
CStampFont::CStampFont(const StampRecord& record, std::wstring_view text) noexcept
    : record_{record},
      text_{text},
      angle_{NormalizeStampAngle(record.angle)},
      font_{DescribeFont(record, std::max(kBaseHeight / static_cast<int>(text.size()), 1),
                         angle_ % kRightAngle == 0 ? angle_ + 1 : angle_)} {}

StampExtent CStampFont::Measure(HDC dc) const {
  const SelectedFont font{dc, font_};
  SIZE area = font.Extent(text_);
  // The extent leaves out the overhang of a slanted last letter.
  if (record_.style & STAMP_STYLE_ITALIC) area.cx += font.Metrics().tmAveCharWidth / 2;
  // A circle across the text's diagonal holds it at whatever angle.
  const int diameter = DiagonalOf(area);
  return {record_.style & STAMP_STYLE_CIRCLE ? SIZE{diameter, diameter} : area, area};
}

StampQuad CStampFont::Area(const StampExtent& extent) const noexcept {
  // A circle looks the same turned, and turning its square would only enlarge the bitmap.
  return TurnAboutCenter(RectOf(extent.content), record_.style & STAMP_STYLE_CIRCLE ? 0 : angle_);
}

SIZE CStampFont::BitmapSize(const StampExtent& extent) const noexcept { return SizeOf(BoundsOf(Area(extent))); }

// How much deeper GDI makes a font for being turned.
int CStampFont::DescentCorrection(HDC dc) const {
  const auto descentAt = [&](int escapement) {
    LOGFONTW font = font_;
    font.lfEscapement = font.lfOrientation = escapement;
    return SelectedFont{dc, font}.Metrics().tmDescent;
  };
  // Descents of 310 turned and 300 upright give 10. A smaller turned descent gives 0, so the cell
  // in Draw never grows.
  return std::max<int>(descentAt(1) - descentAt(0), 0);
}

void CStampFont::Draw(HDC dc, const StampExtent& extent) const {
  // The cell stays centred, so taking the correction off twice moves its top edge down by it once.
  const SIZE cell{extent.area.cx, extent.area.cy - 2 * DescentCorrection(dc)};
  const StampQuad text = PlacedIn(TurnAboutCenter(RectOf(cell), angle_), Area(extent));
  SelectedFont{dc, font_}.Write(text[0], text_);
  if (record_.style & (STAMP_STYLE_BOX | STAMP_STYLE_CIRCLE)) DrawFrames(dc, extent);
}

void CStampFont::DrawFrames(HDC dc, const StampExtent& extent) const {
  const COLORREF ink = GetTextColor(dc);
  ThrowUnless(ink != CLR_INVALID);
  const int width = extent.area.cy * kPenPercent / 100;
  // A pen draws to both sides of its path, so half its width keeps the stroke inside. A text 1000
  // high gets a pen of 50 and an inset of 25.
  const int inset = width / 2;
  const UniquePen pen{CreatePen(PS_SOLID, width, ink)};
  const ScopedSelect selectedPen{dc, pen.get()};
  // Without this the ellipse would be filled over the text, which is already drawn.
  const ScopedSelect noBrush{dc, GetStockObject(NULL_BRUSH)};
  ThrowUnless(selectedPen && noBrush);

  if (record_.style & STAMP_STYLE_BOX) {
    const RECT inner{inset, inset, extent.area.cx - inset, extent.area.cy - inset};
    const StampQuad box = PlacedIn(TurnAboutCenter(inner, angle_), Area(extent));
    // Starting from the last corner lets four lines close the box.
    ThrowUnless(MoveToEx(dc, box[3].x, box[3].y, nullptr));
    for (const POINT& corner : box) ThrowUnless(LineTo(dc, corner.x, corner.y));
  }
  if (record_.style & STAMP_STYLE_CIRCLE) {
    // The circle's area is not turned and starts at the bitmap's corner, so it needs no placing.
    ThrowUnless(Ellipse(dc, inset, inset, extent.content.cx - inset, extent.content.cy - inset));
  }
}

}  // namespace Stamp
