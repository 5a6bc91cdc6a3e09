#include "stamp/render/image.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/ui_resource.h"
#include "stamp/render/dib.h"
#include "stamp/render/picture.h"
#include "stamp/render/text.h"

namespace Stamp {
namespace {

// A tint block prints as a fine screen, which a preview shows as a pale form of its colour.
COLORREF Pale(COLORREF color) noexcept {
  constexpr BYTE kPaleChannel = 200;
  const auto raised = [](BYTE channel) { return channel == 0 ? kPaleChannel : channel; };
  return RGB(raised(GetRValue(color)), raised(GetGValue(color)), raised(GetBValue(color)));
}

}  // namespace

CStampImage::CStampImage(const StampRecord& record, IUIResource* presets, ImagePurpose purpose, WORD bitCount) noexcept
    : CStampWrapper{record_},
      record_{CopyStampRecord(BytesOf(record))},
      presets_{presets},
      purpose_{purpose},
      bitCount_{bitCount} {}

// Changes, and what they leave of the cache.

void CStampImage::InvalidateCache(CacheLevel level) noexcept {
  level_ = std::min(level_, level);
  if (level != CacheLevel::Composed) geometry_.placed.reset();
  if (level == CacheLevel::Nothing) {
    text_.reset();
    geometry_.local.reset();
  }
}

CStampImage::CacheLevel CStampImage::LevelKeptAfter(StampPropertyId changed) const {
  // The time of day, for one, changes a text without any help.
  if (text_) {
    const auto now = GetExpandedText();
    if (!now || now->text != *text_) return CacheLevel::Nothing;
  }
  const bool pattern = IsTextLayoutStamp(*this);
  const auto unlessPattern = [&](CacheLevel level) { return pattern ? CacheLevel::Nothing : level; };

  switch (changed) {
    case STAMP_PROP_TEXT:
    case STAMP_PROP_FILE:
    case STAMP_PROP_BITMAP_ID:
    case STAMP_PROP_KIND:
    case STAMP_PROP_LAYOUT:
    case STAMP_PROP_ANGLE:
    case STAMP_PROP_FONT:
    case STAMP_PROP_BOLD:
    case STAMP_PROP_ITALIC:
    case STAMP_PROP_UNDERLINE:
    case STAMP_PROP_CIRCLE:
    case STAMP_PROP_BOX:
      return CacheLevel::Nothing;
    case STAMP_PROP_DENSITY:
    case STAMP_PROP_DENSITY_ALIAS:
    case STAMP_PROP_COLOR:
    case STAMP_PROP_COLOR_MODE:
      if (IsPictureStamp(*this)) return CacheLevel::Content;
      // Only a palette lets the ink change after the drawing.
      return unlessPattern(HasPalette(LevelBitCount()) ? CacheLevel::Picture : CacheLevel::Nothing);
    case STAMP_PROP_NUMBER:
    case STAMP_PROP_SCALE:
      return unlessPattern(CacheLevel::Picture);
    case STAMP_PROP_OFFSET:
    case STAMP_PROP_OFFSET_LOW:
    case STAMP_PROP_OFFSET_HIGH:
    case STAMP_PROP_SIZE_MODE:
    case STAMP_PROP_INVERT:
      return CacheLevel::Picture;
    case STAMP_PROP_SIZE:
    case STAMP_PROP_CHG_TOP_STR:
    case STAMP_PROP_TILE_SIZE:
      return unlessPattern(CacheLevel::Composed);
    default:
      return CacheLevel::Composed;
  }
}

bool CStampImage::SetValue(const CStampDataValue& value, StampPropertyId id) {
  if (!CStampWrapper::SetValue(value, id)) return false;
  InvalidateCache(LevelKeptAfter(id));
  return true;
}

void CStampImage::SetRecord(const StampRecord& record) noexcept {
  record_ = CopyStampRecord(BytesOf(record));
  InvalidateCache(CacheLevel::Nothing);
}

bool CStampImage::Holds(const StampRecord& record) const noexcept {
  return std::ranges::equal(BytesOf(record_), BytesOf(record));
}

bool CStampImage::SetSize(std::optional<SIZE>& size, int cx, int cy) noexcept {
  if (cx < 1 || cy < 1) return false;
  if (!size || size->cx != cx || size->cy != cy) InvalidateCache(CacheLevel::Nothing);
  size = SIZE{cx, cy};
  return true;
}

bool CStampImage::SetImageSize(int cx, int cy) noexcept { return SetSize(imageSize_, cx, cy); }

bool CStampImage::SetPageSize(int cx, int cy) noexcept { return SetSize(pageSize_, cx, cy); }

// Fields.

void CStampImage::SetMacroMaps(MacroMap tokens, MacroMap values) noexcept {
  macroTokens_ = std::move(tokens);
  macroValues_ = std::move(values);
  InvalidateCache(CacheLevel::Nothing);
}

std::optional<std::wstring> CStampImage::GetMacroValue(StampMacroId id, const SYSTEMTIME* time) noexcept {
  return Guarded(std::nullopt, [&] { return LiveMacroValue(id, time); });
}

std::optional<ExpandedText> CStampImage::GetExpandedText() const noexcept {
  return Guarded(std::nullopt, [&] { return ExpandStampText(*this, macroTokens_, macroValues_); });
}

std::optional<MacroUsage> CStampImage::GetMacroUsage() const noexcept {
  if (!IsTextStamp(*this)) return MacroUsage{};
  const auto expanded = GetExpandedText();
  if (!expanded) return std::nullopt;
  MacroUsage usage;
  for (const StampMacroId id : expanded->used) {
    usage.machine |= id == StampMacroId::User || id == StampMacroId::Computer || id == StampMacroId::Address;
    usage.copy |= id == StampMacroId::CopyNumber;
  }
  return usage;
}

const std::wstring& CStampImage::Text() {
  if (!text_) text_ = GetExpandedText().value().text;
  return *text_;
}

// Measuring and placing.

SIZE CStampImage::ImageSize() const { return imageSize_.value(); }

std::wstring CStampImage::PicturePath() const { return std::wstring{GetValue(STAMP_PROP_FILE).GetString()}; }

Picture CStampImage::LoadPicture() const { return Picture{PicturePath()}; }

UniqueBitmap CStampImage::LoadMarkBitmap() const {
  ThrowUnless(presets_);
  return presets_->LoadBitmap(static_cast<WORD>(record_.bitmapId));
}

StampExtent CStampImage::MeasureContent(HDC dc) {
  if (IsTextStamp(*this)) return Text().empty() ? StampExtent{} : CStampFont{record_, Text()}.Measure(dc);
  SIZE size{};
  if (record_.kind == STAMP_KIND_BITMAP) size = SizeOf(LoadMarkBitmap().get());
  if (record_.kind == STAMP_KIND_PICTURE) {
    if (const Picture picture = LoadPicture(); picture.loaded()) size = picture.GetPictureSize(DiagonalOf(ImageSize()));
  }
  return {size, size};
}

const StampExtent& CStampImage::Measure(HDC dc) {
  if (!geometry_.local) geometry_.local = MeasureContent(dc);
  return *geometry_.local;
}

const StampPlacement& CStampImage::Place(HDC dcOrNull) {
  if (geometry_.placed) return *geometry_.placed;
  const CStampCalc calc{record_, ImageSize()};
  const UniqueDC display{dcOrNull ? nullptr : CreateICW(L"DISPLAY", nullptr, nullptr, nullptr)};
  const HDC dc = dcOrNull ? dcOrNull : display.get();
  ThrowUnless(dc);
  if (record_.number == STAMP_NUMBER_NONE || Measure(dc).empty()) return geometry_.placed.emplace();
  return geometry_.placed.emplace(calc.LayoutStamp(Measure(dc), GetTextStampAngle(*this)));
}

std::optional<StampPlacement> CStampImage::GetStampPosition(HDC dc) noexcept {
  if (IsTextLayoutStamp(*this)) return std::nullopt;
  return Guarded(std::nullopt, [&] { return std::optional{Place(dc)}; });
}

std::optional<POINT> CStampImage::PresetToOffset(int preset) noexcept {
  if (!imageSize_) return std::nullopt;
  return Guarded(std::nullopt, [&] {
    return std::optional{CStampCalc{record_, ImageSize()}.PresetToOffset(preset, SizeOf(Place(nullptr).bounds))};
  });
}

// Bitmaps and their colours.

COLORREF CStampImage::GetInkColor() const noexcept {
  if (record_.colorMode != STAMP_COLOR_MODE_LIGHT) return Lighten(record_.color, record_.density);
  return IsExport() ? kBlack : Pale(record_.color);
}

// For all but pictures. 0 stands for the format of the device that is drawn for.
WORD CStampImage::LevelBitCount() const noexcept {
  return bitCount_ == 0 && (IsExport() || IsTextLayoutStamp(*this)) ? 1 : bitCount_;
}

void CStampImage::PrepareDC(HDC dc) const {
  const bool picture = IsPictureStamp(*this);
  // With a palette the text stays black, which is entry 0, until SetResultPalette gives that its colour.
  if (!picture && !HasPalette(LevelBitCount())) ThrowUnless(SetTextColor(dc, GetInkColor()) != CLR_INVALID);
  ThrowUnless(SetBkMode(dc, TRANSPARENT) && SetStretchBltMode(dc, picture ? COLORONCOLOR : BLACKONWHITE));
}

// White all over.
Canvas CStampImage::CreateLevelCanvas(HDC dc, SIZE size, bool withFileColors) const {
  UniqueBitmap bitmap;
  if (IsPictureStamp(*this)) {
    const auto file = (withFileColors ? ReadBmpColorTable(PicturePath()) : std::nullopt).value_or(StampColorTable{});
    // Too few bits for the file's colours: the picture is drawn in full colour, and reduced by whoever asked.
    const WORD bitCount = bitCount_ == 0 ? file.bitCount : bitCount_ >= file.bitCount ? bitCount_ : WORD{24};
    bitmap = CreateDib(size, bitCount, file.colors);
  } else if (LevelBitCount() != 0) {
    bitmap = CreateDib(size, LevelBitCount(), std::array{QuadOf(kBlack), QuadOf(kWhite)});
  } else {
    bitmap.reset(CreateCompatibleBitmap(dc, size.cx, size.cy));
  }
  Canvas canvas{dc, std::move(bitmap)};
  PrepareDC(canvas.dc());
  canvas.FillWhite();
  return canvas;
}

void CStampImage::SetResultPalette(HDC result) const {
  if (!IsTextStamp(*this) || !HasPalette(LevelBitCount())) return;
  std::array colors{QuadOf(GetInkColor()), QuadOf(kWhite)};
  if (IsInverted()) std::swap(colors[0], colors[1]);
  ThrowUnless(SetDIBColorTable(result, 0, colors.size(), colors.data()) == colors.size());
}

// The rendering module inverts a tint block itself, so only a preview does.
bool CStampImage::IsInverted() const noexcept {
  return !IsExport() && record_.colorMode == STAMP_COLOR_MODE_LIGHT && (record_.options & STAMP_OPTION_INVERT);
}

// The levels.

UniqueBitmap CStampImage::DrawContent(HDC dc) {
  if (IsTextLayoutStamp(*this)) return DrawPattern(dc);
  // An exported picture is drawn straight into the result, at its final size.
  if (IsDirectPicture() || Measure(dc).empty()) return {};
  const StampExtent extent = Measure(dc);

  if (IsTextStamp(*this)) {
    const CStampFont text{record_, Text()};
    Canvas canvas = CreateLevelCanvas(dc, text.BitmapSize(extent));
    text.Draw(canvas.dc(), extent);
    return std::move(canvas).Release();
  }
  Canvas canvas = CreateLevelCanvas(dc, extent.content);
  if (IsPictureStamp(*this)) {
    LoadPicture().Draw(canvas.dc(), RectOf(extent.content));
  } else {
    canvas.Stretch(LoadMarkBitmap().get(), RectOf(extent.content));
  }
  return std::move(canvas).Release();
}

UniqueBitmap CStampImage::LightenPicture(HDC dc) const {
  if (!IsPictureStamp(*this) || !content_ || record_.density == 0 || record_.density == 100) return {};
  Canvas canvas = CreateLevelCanvas(dc, SizeOf(content_.get()));
  canvas.Stretch(content_.get(), RectOf(canvas.size()));
  canvas.ApplyDensity(record_.density);
  return std::move(canvas).Release();
}

void CStampImage::LoadPictureBitmap(const Canvas& canvas, const RECT& target) const {
  LoadPicture().Draw(canvas.dc(), target);
  if (record_.density != 100) canvas.ApplyDensity(record_.density);
}

UniqueBitmap CStampImage::Compose(HDC dc) {
  const bool drawn = IsVisible() && (content_ || IsDirectPicture());
  // A caller that prints must learn that its picture is missing.
  ThrowUnless(!drawn || !Measure(dc).empty());
  const RECT stamp = drawn ? Place(dc).bounds : RECT{};

  const bool cropped = mode_ == RenderMode::Cropped;
  const RECT image = RectOf(ImageSize());
  RECT covered{};
  const bool shows = IntersectRect(&covered, &image, &stamp);
  if (cropped && !shows) return {};

  const RECT area = cropped ? covered : image;
  Canvas canvas = CreateLevelCanvas(dc, SizeOf(area), /*withFileColors=*/cropped && IsDirectPicture());
  ThrowUnless(SetWindowOrgEx(canvas.dc(), area.left, area.top, nullptr));
  if (!shows) return std::move(canvas).Release();

  if (IsDirectPicture()) {
    LoadPictureBitmap(canvas, stamp);
  } else {
    canvas.Stretch(picture_ ? picture_.get() : content_.get(), stamp);
  }
  SetResultPalette(canvas.dc());
  return std::move(canvas).Release();
}

// A step that fails leaves the level at the last one that worked.
void CStampImage::BuildLevels(HDC dc) {
  // An old bitmap goes before its successor is made: each may be as large as a page.
  composed_.reset();
  if (level_ == CacheLevel::Nothing) {
    content_.reset();
    content_ = DrawContent(dc);
    level_ = CacheLevel::Content;
  }
  if (level_ == CacheLevel::Content) {
    picture_.reset();
    picture_ = LightenPicture(dc);
    level_ = CacheLevel::Picture;
  }
  if (!IsTextLayoutStamp(*this)) {
    composed_ = Compose(dc);
    result_ = composed_.get();
  } else if (IsPatternFinished()) {
    result_ = content_.get();
  } else {
    composed_ = ComposePattern(dc);
    result_ = composed_.get();
  }
  level_ = CacheLevel::Composed;
}

std::optional<HBITMAP> CStampImage::Render(HDC dc, RenderMode mode) noexcept {
  if (!imageSize_ || !dc) return std::nullopt;
  if (std::exchange(mode_, mode) != mode) InvalidateCache(CacheLevel::Nothing);
  if (level_ == CacheLevel::Composed) return result_;

  // The memory contexts would inherit a right-to-left layout, and mirror the stamp.
  const DWORD layout = GetLayout(dc);
  const bool mirrored = layout != GDI_ERROR && (layout & LAYOUT_RTL);
  if (mirrored) SetLayout(dc, layout & ~LAYOUT_RTL);
  const bool built = Attempt([&] { BuildLevels(dc); });
  if (mirrored) SetLayout(dc, layout);
  return built ? std::optional{result_} : std::nullopt;
}

}  // namespace Stamp
