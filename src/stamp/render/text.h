// The fonts of text stamps, and the one line of an ordinary one with its frames. All of it throws when GDI fails.
#pragma once

#include <windows.h>

#include <string_view>

#include "base/handles.h"
#include "stamp/record.h"
#include "stamp/render/geometry.h"

namespace Stamp {

// A font that is selected into a device context for as long as it lives.
class SelectedFont {
 public:
  SelectedFont(HDC dc, const LOGFONTW& description);

  TEXTMETRICW Metrics() const;
  SIZE Extent(std::wstring_view text) const;
  int Width(std::wstring_view text) const { return Extent(text).cx; }
  // The most characters from the start that fit into `width`.
  size_t Fitting(std::wstring_view text, int width) const;
  // `at` is the top-left corner of the first character.
  void Write(POINT at, std::wstring_view text) const;

 private:
  HDC dc_;
  UniqueFont font_;
  ScopedSelect selected_;
};

// The record's face and style at that height and angle.
LOGFONTW DescribeFont(const StampRecord& record, int height, int angle) noexcept;

// An ordinary text is drawn at a size of its own, whatever the image's, and stretched later.
class CStampFont {
 public:
  // The text must not be empty.
  CStampFont(const StampRecord& record, std::wstring_view text) noexcept;

  StampExtent Measure(HDC dc) const;
  // The room that the turned text needs with its frames.
  SIZE BitmapSize(const StampExtent& extent) const noexcept;
  // In the context's text colour.
  void Draw(HDC dc, const StampExtent& extent) const;

 private:
  StampQuad Area(const StampExtent& extent) const noexcept;
  int DescentCorrection(HDC dc) const;
  void DrawFrames(HDC dc, const StampExtent& extent) const;

  const StampRecord& record_;
  std::wstring_view text_;
  int angle_;
  LOGFONTW font_;
};

}  // namespace Stamp
