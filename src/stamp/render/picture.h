// The file of a picture stamp.
#pragma once

#include <windows.h>

#include <ocidl.h>

#include <optional>
#include <string>
#include <vector>

#include "base/com.h"

// The depth and the palette of a BMP file.
struct StampColorTable {
  WORD bitCount = 24;
  std::vector<RGBQUAD> colors;
};

// Nothing when the file is not a sound BMP.
std::optional<StampColorTable> ReadBmpColorTable(const std::wstring& path);

namespace Stamp {

// A picture in any format that Windows can load.
class Picture {
 public:
  explicit Picture(const std::wstring& path);

  bool loaded() const noexcept { return picture_.Get() != nullptr; }

  // Both throw unless the picture is loaded.
  // In the display's pixels, scaled down to `maxWidth` when it is wider.
  SIZE GetPictureSize(int maxWidth) const;
  void Draw(HDC dc, const RECT& target) const;

 private:
  SIZE HimetricSize() const;

  ComApartment apartment_;
  ComPtr<IPicture> picture_;
};

}  // namespace Stamp
