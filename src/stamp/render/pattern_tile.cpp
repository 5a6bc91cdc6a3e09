// A text of up to three pieces, fitted into parallel runs across a square tile.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "stamp/render/geometry.h"
#include "stamp/render/pattern.h"
#include "stamp/render/text.h"

namespace Stamp {
namespace {

constexpr size_t kMaxLines = 3;
constexpr int kMaxBisections = 10;

// A strip across the tile, one text high. One that does not exist has no length.
struct Run {
  POINT start{};
  int length = 0;
};

// Two runs to either side of the tile's middle.
struct RunPair {
  Run first, second;
};

// One piece takes the centre run, two take the inner pair, and three the outer pair and the centre run.
struct Runs {
  Run center;
  RunPair inner, outer;
};

struct Piece {
  std::wstring_view text;
  Run run;
};

// Where the runs lie for texts of one height, at a working angle from -135 to 45 degrees.
class RunGeometry {
 public:
  RunGeometry(int tile, int height, int gap, int angle) noexcept
      : tile_{tile},
        height_{height},
        gap_{gap},
        steep_{angle < -Pattern::kEighthTurn},
        clockwise_{angle >= (steep_ ? -kRightAngle : 0)},
        tilt_{Radians(std::abs(steep_ ? angle + kRightAngle : angle))} {}

  Runs Compute() const noexcept {
    const double length = tile_ / std::cos(tilt_) - height_ * std::tan(tilt_);
    Runs runs{.center = {CenterStart(length), TruncateToPixel(length)}};
    // From the middle of the tile to its far corner, across the runs. Like every length here, in whole pixels.
    const int reach = TruncateToPixel(Half(tile_) * (std::tan(tilt_) + 1) * std::cos(tilt_));
    const int innerRoom = reach - (Half(gap_) + height_);
    const int outerRoom = reach - (gap_ + 3 * Half(height_));
    if (innerRoom >= 1) runs.inner = Beside(runs.center, Half(height_ + gap_), innerRoom);
    if (innerRoom >= 1 && outerRoom >= 1) runs.outer = Beside(runs.center, height_ + gap_, outerRoom);
    return runs;
  }

 private:
  static int Half(int length) noexcept { return length / 2; }
  static POINT At(double x, double y) noexcept { return {TruncateToPixel(x), TruncateToPixel(y)}; }

  POINT CenterStart(double length) const noexcept {
    const double drift = length / 2 * std::sin(tilt_);
    const double across = Half(tile_) + (clockwise_ ? -drift : drift) - Half(height_) * std::cos(tilt_);
    const double inset = clockwise_ ? height_ * std::sin(tilt_) : 0;
    return steep_ ? At(across, tile_ - inset) : At(inset, across);
  }

  // The pair at `distance` from the centre run, with `room` left between each and its corner of the tile.
  RunPair Beside(const Run& center, int distance, int room) const noexcept {
    const double slope = std::tan(tilt_);
    const int length = slope == 0 ? tile_ : std::min(TruncateToPixel(room / slope + room * slope), center.length);
    // Whole pixels, so that the two runs lie the same distance from the centre run.
    const int shift = TruncateToPixel(distance / std::cos(tilt_));
    const auto [x, y] = center.start;
    RunPair pair{{steep_ ? At(x - shift, y) : At(x, y - shift), length},
                 {steep_ ? At(x + shift, y) : At(x, y + shift), length}};
    if (length == center.length) return pair;

    // Of a shorter pair, one run starts on another edge than the centre run does.
    const double along = length * std::cos(tilt_);
    if (clockwise_) {
      pair.first.start = steep_ ? At(0, along) : At(tile_ - along, 0);
    } else {
      const double end = along + height_ * std::sin(tilt_);
      const double top = tile_ - height_ * std::cos(tilt_);
      pair.second.start = steep_ ? At(top, end) : At(tile_ - end, top);
    }
    return pair;
  }

  int tile_;
  int height_;
  int gap_;
  bool steep_;      // nearer to the vertical than to the horizontal
  bool clockwise_;  // from that axis
  double tilt_;     // by this much, in radians
};

// Cuts the part that fits into a run off the front of `rest`.
Piece TakePiece(const SelectedFont& font, std::wstring_view& rest, const Run& run) {
  const std::wstring_view text = rest.substr(0, font.Fitting(rest, run.length));
  rest.remove_prefix(text.size());
  return {text, run};
}

// Breaks a single line into as few pieces as will do.
std::vector<Piece> BreakLine(const SelectedFont& font, std::wstring_view line, const Runs& runs) {
  if (font.Width(line) <= runs.center.length) return {{line, runs.center}};

  std::wstring_view rest = line;
  const Piece half = TakePiece(font, rest, runs.inner.first);
  if (font.Width(rest) <= runs.inner.second.length) return {half, {rest, runs.inner.second}};

  rest = line;
  const Piece first = TakePiece(font, rest, runs.outer.first);
  // The last piece gets at least one character.
  std::wstring_view middle = rest.substr(0, rest.size() - 1);
  const Piece second = TakePiece(font, middle, runs.center);
  return {first, second, {rest.substr(second.text.size()), runs.outer.second}};
}

}  // namespace

class Pattern::Tile {
 public:
  Tile(const Pattern& pattern, HDC dc) : pattern_{pattern}, dc_{dc}, lines_{pattern.Lines(kMaxLines)} {}

  void Draw() {
    if (lines_.empty()) return;
    // The scale counts from the least height to the greatest that fits.
    Arrange(HeightAt(100));
    Arrange((height_ - kMinHeight) * pattern_.record_.scale / 100 + kMinHeight);
    DropWhatHasNoRun();
    const std::vector<Piece> pieces = Centered();

    const SelectedFont font{dc_, pattern_.Font(pattern_.Scaled(height_))};
    for (const auto& [text, run] : pieces)
      font.Write({pattern_.Scaled(run.start.x), pattern_.Scaled(run.start.y)}, text);
  }

 private:
  // Arranges the text at that height or, when it does not fit, at the greatest height that does.
  void Arrange(int height) {
    if (Fit(height)) return;
    int low = 0;
    int high = pattern_.record_.scale;
    for (int round = 0; round < kMaxBisections; ++round) {
      const int middle = (low + high) / 2;
      const bool fits = Fit(HeightAt(middle));
      if (middle == low) return;
      (fits ? low : high) = middle;
    }
  }

  bool Fit(int height) {
    height_ = height;
    const SelectedFont font{dc_, pattern_.Font(height)};
    const int gap = TruncateToPixel((pattern_.record_.tileSize + 1.0) * pattern_.RowSpacing() / 4);
    const Runs runs = RunGeometry{pattern_.TileSize(), font.Extent(pattern_.text_).cy, gap, pattern_.angle_}.Compute();

    if (lines_.size() == 1) {
      pieces_ = BreakLine(font, lines_[0], runs);
    } else if (lines_.size() == 2) {
      pieces_ = {{lines_[0], runs.inner.first}, {lines_[1], runs.inner.second}};
    } else {
      pieces_ = {{lines_[0], runs.outer.first}, {lines_[1], runs.center}, {lines_[2], runs.outer.second}};
    }
    return std::ranges::all_of(pieces_, [&](const Piece& piece) { return font.Width(piece.text) <= piece.run.length; });
  }

  // A text that fits at no height is drawn all the same, but for the pieces that would lie on top of each other.
  void DropWhatHasNoRun() {
    if (pieces_.size() == 1 || pieces_.front().run.length != 0) return;
    pieces_ = {pieces_[pieces_.size() == 2 ? 0 : 1]};
  }

  // The pieces with their runs starting where the text does.
  std::vector<Piece> Centered() const {
    const SelectedFont font{dc_, pattern_.Font(height_)};
    const double direction = Radians(pattern_.record_.angle);
    std::vector<Piece> pieces = pieces_;
    for (auto& [text, run] : pieces) {
      const int margin = std::max(run.length - font.Width(text), 0) / 2;
      run.start = pattern_.Unflip(run.start, {pattern_.TileSize(), pattern_.TileSize()});
      run.start.x += TruncateToPixel(margin * std::cos(direction));
      run.start.y += TruncateToPixel(margin * std::sin(direction));
    }
    return pieces;
  }

  const Pattern& pattern_;
  HDC dc_;
  std::vector<std::wstring_view> lines_;
  int height_ = 0;
  std::vector<Piece> pieces_;
};

void Pattern::DrawTile(HDC dc) const { Tile{*this, dc}.Draw(); }

}  // namespace Stamp
