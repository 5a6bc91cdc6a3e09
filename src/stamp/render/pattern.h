// The two ways of repeating a text over a page: in rows, and in a tile. All of it throws when GDI fails.
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

#include "stamp/record.h"

namespace Stamp {

// What both layouts make of a record.
class Pattern {
 public:
  // A tint block's font is this high at a scale of 0, and grows by the other from there to 100.
  static constexpr int kMinHeight = 400;
  static constexpr int kHeightRange = 1600;
  static constexpr int kEighthTurn = 450;

  // Everything is drawn at `percent` of its size. Throws for an angle beyond half a turn.
  Pattern(const StampRecord& record, std::wstring_view text, int percent);

  int Scaled(int length) const noexcept;
  SIZE Scaled(SIZE size) const noexcept { return {Scaled(size.cx), Scaled(size.cy)}; }
  // At full size.
  int TileSize() const noexcept;

  // Both draw in the context's text colour, on what is there. `page` is at full size.
  void DrawRows(HDC dc, SIZE page) const;
  void DrawTile(HDC dc) const;

 private:
  class Rows;
  class Tile;

  static int HeightAt(int scale) noexcept { return scale * kHeightRange / 100 + kMinHeight; }
  LOGFONTW Font(int height) const noexcept;
  int RowSpacing() const noexcept;
  // The first lines that are not empty, each cut to the length of a record's text.
  std::vector<std::wstring_view> Lines(size_t most) const;
  // Where a point of the working angle's layout lies in an area of that size.
  POINT Unflip(POINT point, SIZE area) const noexcept;

  const StampRecord& record_;
  std::wstring_view text_;
  int percent_;
  // Only the angles from -135 to 45 degrees are laid out. The others are the same layout, turned by half a turn.
  int angle_;
  bool flipped_;
};

}  // namespace Stamp
