// Draws a stamp record into a bitmap, and keeps as much of the work as the next change allows.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "base/handles.h"
#include "stamp/macros.h"
#include "stamp/record.h"
#include "stamp/render/geometry.h"
#include "stamp/stamp_data.h"

class IUIResource;

namespace Stamp {

class Canvas;
class Picture;

// A preview draws patterns at a tenth of the page's size, and tint blocks in a pale colour.
enum class ImagePurpose { Preview, Export };
// Cropped gives only the part of the image that the stamp covers.
enum class RenderMode { Whole, Cropped };

struct MacroUsage {
  bool machine = false;  // 'user', 'pc' or 'ip'
  bool copy = false;     // 'col'
};

// Set the two sizes, then change the record and render as often as needed. No public operation throws.
class CStampImage : public CStampWrapper {
 public:
  // `presets` holds the bitmaps of built-in marks and may be null. A bit count of 0 leaves the choice to the image.
  CStampImage(const StampRecord& record, IUIResource* presets, ImagePurpose purpose = ImagePurpose::Preview,
              WORD bitCount = 0) noexcept;

  void SetRecord(const StampRecord& record) noexcept;
  bool Holds(const StampRecord& record) const noexcept;
  bool SetValue(const CStampDataValue& value, StampPropertyId id) override;
  // In pixels, each at least 1: the bitmap to make, and the page that a repeated text covers.
  bool SetImageSize(int cx, int cy) noexcept;
  bool SetPageSize(int cx, int cy) noexcept;

  // Nothing on failure, and a null bitmap when a cropped stamp covers nothing. The bitmap stays the image's, and lives
  // until the next Render, whatever changes in between.
  std::optional<HBITMAP> Render(HDC dc, RenderMode mode = RenderMode::Whole) noexcept;

  // Where the stamp lies on the image; nothing for a repeated text. Without a device context the display's serves.
  std::optional<StampPlacement> GetStampPosition(HDC dc = nullptr) noexcept;
  // The offsets for a STAMP_POSITION_ at the stamp's present size; nothing before the image has a size.
  std::optional<POINT> PresetToOffset(int preset) noexcept;

  // Respells fields, and gives values in place of the live ones.
  void SetMacroMaps(MacroMap tokens, MacroMap values) noexcept;
  std::optional<ExpandedText> GetExpandedText() const noexcept;
  std::optional<MacroUsage> GetMacroUsage() const noexcept;
  // The live value of a field, now or at `time`.
  static std::optional<std::wstring> GetMacroValue(StampMacroId id, const SYSTEMTIME* time = nullptr) noexcept;

 private:
  // How much of the last render still holds. Each level is built from the one before.
  enum class CacheLevel { Nothing, Content, Picture, Composed };

  void InvalidateCache(CacheLevel level) noexcept;
  CacheLevel LevelKeptAfter(StampPropertyId changed) const;
  bool SetSize(std::optional<SIZE>& size, int cx, int cy) noexcept;

  bool IsExport() const noexcept { return purpose_ == ImagePurpose::Export; }
  bool IsDirectPicture() const { return IsExport() && IsPictureStamp(*this); }
  bool IsVisible() const { return record_.number != STAMP_NUMBER_NONE && !StampCompositionTest(*this); }
  bool IsInverted() const noexcept;
  SIZE ImageSize() const;
  const std::wstring& Text();
  std::wstring PicturePath() const;
  // The record's picture file; whether it loaded is the caller's to ask.
  Picture LoadPicture() const;
  UniqueBitmap LoadMarkBitmap() const;
  COLORREF GetInkColor() const noexcept;
  WORD LevelBitCount() const noexcept;
  void PrepareDC(HDC dc) const;
  Canvas CreateLevelCanvas(HDC dc, SIZE size, bool withFileColors = false) const;

  StampExtent MeasureContent(HDC dc);
  const StampExtent& Measure(HDC dc);
  const StampPlacement& Place(HDC dcOrNull);
  void BuildLevels(HDC dc);
  UniqueBitmap DrawContent(HDC dc);
  UniqueBitmap LightenPicture(HDC dc) const;
  UniqueBitmap Compose(HDC dc);
  void LoadPictureBitmap(const Canvas& canvas, const RECT& target) const;
  void SetResultPalette(HDC result) const;

  // In image_pattern.cpp.
  bool IsTile() const noexcept;
  COLORREF PatternInk() const noexcept;
  Canvas CreatePatternDib(HDC dc, SIZE size, COLORREF ink) const;
  UniqueBitmap DrawPattern(HDC dc);
  UniqueBitmap ComposePattern(HDC dc) const;
  bool IsPatternFinished() const;

  StampRecord record_;
  IUIResource* presets_;
  ImagePurpose purpose_;
  WORD bitCount_;
  MacroMap macroTokens_;
  MacroMap macroValues_;
  std::optional<SIZE> imageSize_;
  std::optional<SIZE> pageSize_;
  RenderMode mode_ = RenderMode::Whole;

  CacheLevel level_ = CacheLevel::Nothing;
  std::optional<std::wstring> text_;  // expanded once, so that measuring and drawing see the same time of day
  StampGeometry geometry_;
  UniqueBitmap content_;  // the stamp at its own size
  UniqueBitmap picture_;  // a picture's content at its density
  UniqueBitmap composed_;
  HBITMAP result_ = nullptr;  // the composed bitmap, or the content where that needs no composing
};

}  // namespace Stamp
