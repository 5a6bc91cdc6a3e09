// A text repeated in parallel rows all over the page.
#include <algorithm>
#include <cmath>

#include "stamp/render/geometry.h"
#include "stamp/render/pattern.h"
#include "stamp/render/text.h"

namespace Stamp {
namespace {

constexpr size_t kMaxLines = 16;

// A text of no width or a negative spacing would never get to the end of the page.
double AtLeastOnePixel(double step) noexcept { return std::max(step, 1.0); }

}  // namespace

class Pattern::Rows {
 public:
  Rows(const Pattern& pattern, const SelectedFont& font, SIZE area)
      : pattern_{pattern},
        font_{font},
        area_{area},
        angle_{pattern.angle_},
        cos_{angle_ == -kRightAngle ? 0 : std::abs(std::cos(Radians(angle_)))},
        sin_{std::abs(std::sin(Radians(angle_)))},
        spacing_{pattern.Scaled(pattern.RowSpacing())} {}

  void Draw() {
    const bool across = angle_ >= -kEighthTurn;
    MeasureLines(TruncateToPixel(across ? area_.cx / cos_ : area_.cy / sin_));
    if (lines_.empty()) return;
    gap_ = lines_[0].extent.cx / static_cast<int>(lines_[0].text.size()) / 2;
    if (across) {
      DrawAcross();
    } else {
      DrawUpwards();
    }
  }

 private:
  struct Line {
    std::wstring_view text;
    SIZE extent;
  };

  // A line that is longer than a row keeps the character that crosses the page's edge.
  void MeasureLines(int rowLength) {
    for (const std::wstring_view whole : pattern_.Lines(kMaxLines)) {
      const std::wstring_view text = whole.substr(0, font_.Fitting(whole, rowLength) + 1);
      lines_.push_back({text, font_.Extent(text)});
    }
  }

  // Rows within 45 degrees of the horizontal run from the left edge to the right one, and follow each other downwards.
  void DrawAcross() {
    const double slope = std::tan(Radians(angle_));
    const double rise = std::abs(slope) * area_.cx;
    const SIZE first = lines_[0].extent;
    const double left = angle_ > 0 ? sin_ * first.cy : 0;
    const double end = angle_ < 0 ? area_.cy + rise + sin_ * first.cx : area_.cy;

    for (double y0 = angle_ > 0 ? -rise : 0; y0 < end;) {
      SIZE last{};
      for (double x = left; x < left + area_.cx; x += AtLeastOnePixel(cos_ * (last.cx + gap_))) {
        last = WriteNext(x, slope * x + y0);
      }
      y0 += AtLeastOnePixel((last.cy + spacing_) / cos_);
      StartRow();
    }
  }

  // Steeper rows run from the bottom edge to the top one, and follow each other to the right.
  void DrawUpwards() {
    const bool leansRight = angle_ > -kRightAngle;
    const double lean = (leansRight ? cos_ : -cos_) / sin_;
    const double shift = std::abs(lean) * area_.cy;
    // The corner from which such a text hangs lies above its foot.
    const double overhang = leansRight ? cos_ * lines_[0].extent.cy : 0;
    const double end = leansRight ? area_.cx : area_.cx + shift;

    for (double x0 = leansRight ? -shift : 0; x0 < end;) {
      SIZE last{};
      for (double y = area_.cy - overhang; y > -overhang; y -= AtLeastOnePixel(sin_ * (last.cx + gap_))) {
        last = WriteNext(x0 + lean * (area_.cy - y), y);
      }
      x0 += AtLeastOnePixel((last.cy + spacing_) / sin_);
      StartRow();
    }
  }

  SIZE WriteNext(double x, double y) {
    const Line& line = lines_[next_];
    font_.Write(pattern_.Unflip({TruncateToPixel(x), TruncateToPixel(y)}, area_), line.text);
    next_ = (next_ + 1) % lines_.size();
    return line.extent;
  }

  void StartRow() noexcept {
    const int step = pattern_.record_.lineStep;
    if (step < 0) return;
    rowFirst_ += step;
    if (rowFirst_ >= lines_.size()) rowFirst_ = 0;
    next_ = rowFirst_;
  }

  const Pattern& pattern_;
  const SelectedFont& font_;
  SIZE area_;
  int angle_;
  double cos_;
  double sin_;
  int spacing_;
  std::vector<Line> lines_;
  int gap_ = 0;  // between two texts of a row: half a character
  size_t rowFirst_ = 0;
  size_t next_ = 0;
};

void Pattern::DrawRows(HDC dc, SIZE page) const {
  // A stamp's font, unlike a tint block's, has no least height.
  const bool stamp = record_.colorMode == STAMP_COLOR_MODE_INK;
  const int height = stamp ? record_.scale * HeightAt(100) / 100 : HeightAt(record_.scale);
  const SelectedFont font{dc, Font(Scaled(height))};
  Rows{*this, font, Scaled(page)}.Draw();
}

}  // namespace Stamp
