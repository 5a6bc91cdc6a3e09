#include "stamp/render/pattern.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "base/error_trap.h"
#include "stamp/render/geometry.h"
#include "stamp/render/text.h"

namespace Stamp {
namespace {

constexpr int kHalfTurn = 2 * kRightAngle;
constexpr int kPixelsPerSpacingStep = 15;
constexpr size_t kMaxLineLength = ARRAYSIZE(StampRecord::text) - 1;

}  // namespace

Pattern::Pattern(const StampRecord& record, std::wstring_view text, int percent)
    : record_{record},
      text_{text},
      percent_{percent},
      angle_{record.angle},
      flipped_{angle_ > kEighthTurn || angle_ < kEighthTurn - kHalfTurn} {
  ThrowUnless(std::abs(angle_) <= kHalfTurn);
  if (flipped_) angle_ += angle_ > 0 ? -kHalfTurn : kHalfTurn;
}

int Pattern::Scaled(int length) const noexcept { return static_cast<int>(int64_t{length} * percent_ / 100); }

int Pattern::TileSize() const noexcept { return record_.tileSize == 1 ? 2048 : record_.tileSize == 2 ? 3072 : 4096; }

int Pattern::RowSpacing() const noexcept { return record_.rowSpacing * kPixelsPerSpacingStep; }

LOGFONTW Pattern::Font(int height) const noexcept {
  LOGFONTW font = DescribeFont(record_, height, record_.angle);
  font.lfClipPrecision = CLIP_STROKE_PRECIS;
  font.lfQuality = PROOF_QUALITY;
  return font;
}

std::vector<std::wstring_view> Pattern::Lines(size_t most) const {
  std::vector<std::wstring_view> lines;
  for (size_t start = 0; start < text_.size() && lines.size() < most;) {
    const size_t end = std::min(text_.find_first_of(L"\r\n", start), text_.size());
    if (end > start) lines.push_back(text_.substr(start, std::min(end - start, kMaxLineLength)));
    start = end + 1;
  }
  return lines;
}

POINT Pattern::Unflip(POINT point, SIZE area) const noexcept {
  return flipped_ ? POINT{area.cx - point.x, area.cy - point.y} : point;
}

}  // namespace Stamp
