/*
 * Checks the preview bitmaps that CStampImage renders, by comparing pixels. The fixture turns a
 * stamp record into an image with both sizes set, renders it for the screen DC and reads the
 * bitmap into a picture. The central test changes one property at a time and compares the reused
 * image with one built afresh, so anything stale that outlives a change shows as a difference. The
 * others cover the lifetime of the bitmap, failed renders, colours and right-to-left windows.
 */
#include "stamp/render/image.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "host/spooler/host.h"
#include "host/ui/picture.h"
#include "stamp/render/dib.h"
#include "tests/stamp/presets.h"

namespace Stamp {
namespace {

constexpr RECT kPreview{0, 0, 100, 140};

class StampPreview : public testing::Test {
 protected:
  // Sets both sizes because Render yields nothing until both are known. The page of 2400 by 3360
  // has the preview's proportions, 24 page units to a pixel each way.
  std::unique_ptr<CStampImage> Image(const StampRecord& record, WORD bitCount = 0) {
    auto image = std::make_unique<CStampImage>(record, &presets, ImagePurpose::Preview, bitCount);
    host::Require(image->SetImageSize(kPreview.right, kPreview.bottom) && image->SetPageSize(2400, 3360), L"sizes");
    return image;
  }
  // The DC is a temporary that lasts until the picture has been built from it. GDI lets a bitmap
  // be selected into only one DC at a time.
  static host::Picture Pixels(HBITMAP bitmap) { return {CMemoryDC{nullptr, bitmap}.get(), kPreview}; }
  // A failed render gives an empty optional, which equals another empty one and differs from any
  // picture.
  std::optional<host::Picture> Rendered(CStampImage& image) const {
    const auto bitmap = image.Render(screen.get());
    return bitmap ? std::optional{Pixels(*bitmap)} : std::nullopt;
  }

  StampRecord BitmapMark() const {
    StampRecord mark = TextStamp(L"Text");
    mark.kind = STAMP_KIND_BITMAP;
    mark.bitmapId = TwoPresets::kBitmap;
    return mark;
  }
  StampRecord Picture() const {
    host::Require(ReplaceWholeFile(folder / L"a.bmp", BmpFile({20, 10}, 24, 0x00, 0x80)), L"cannot write the picture");
    return PictureStamp(folder / L"a.bmp");
  }

  TwoPresets presets;
  host::ScratchFolder folder;
  ScopedWindowDC screen{nullptr};
};

// A value that differs from every sample's, and that shows where the property can.
CStampDataValue OtherValue(StampPropertyId id, const IStampData& stamp) {
  const int now = stamp.GetValue(id).GetInt();
  switch (id) {
    case STAMP_PROP_TEXT:
    case STAMP_PROP_FILE:
      return CStampDataValue{L"Other"};
    case STAMP_PROP_FONT:
      return CStampDataValue{L"Times New Roman"};
    case STAMP_PROP_NUMBER:
      return CStampDataValue{0};
    case STAMP_PROP_OFFSET:
      // The low half is the X offset and the high half the Y offset, so this means X 20 and Y 0.
      return CStampDataValue{int64_t{20}};
    case STAMP_PROP_COLOR:
      return CStampDataValue{0x0000FF};
    case STAMP_PROP_KIND:
    case STAMP_PROP_LAYOUT:
    case STAMP_PROP_SIZE_MODE:
    case STAMP_PROP_COLOR_MODE:
    case STAMP_PROP_TILE_SIZE:
      return CStampDataValue{now == 2 ? 1 : 2};
    case STAMP_PROP_CHG_TOP_STR:
      return CStampDataValue{1};
    default:
      // 50 becomes 20 and 40 becomes 70, so a value of 0 or more changes without turning negative.
      return CStampDataValue{now > 40 ? now - 30 : now + 30};
  }
}

TEST_F(StampPreview, AfterAnyChangeARenderEqualsAFreshOne) {
  StampRecord lightText = TextStamp(L"Pale");
  lightText.colorMode = STAMP_COLOR_MODE_LIGHT;
  StampRecord rows = RowsStamp(L"One\nTwo");
  rows.scale = 20;
  const std::pair<StampRecord, WORD> samples[] = {
      {TextStamp(L"Text"), 0},     {TextStamp(L"Text"), 1}, {lightText, 8},   {rows, 0},
      {TileTintBlock(L"A\nB"), 0}, {Picture(), 0},          {BitmapMark(), 0}};
  for (const auto& sample : samples) {
    int visibleChanges = 0;
    for (int number = STAMP_PROP_NAME; number <= STAMP_PROP_USES_COPY_MACRO; ++number) {
      const StampPropertyId id{number};
      // A fresh copy for each property keeps the changes from adding up.
      auto [record, bitCount] = sample;
      const auto image = Image(record, bitCount);
      const auto before = Rendered(*image);
      const CStampDataValue value = OtherValue(id, *image);
      // The wrapper makes the same change in the plain record, from which the fresh image is then
      // built. Where both refuse the value, the two renders must still agree.
      ASSERT_EQ(image->SetValue(value, id), CStampWrapper{record}.SetValue(value, id));
      const auto after = Rendered(*image);
      EXPECT_TRUE(after == Rendered(*Image(record, bitCount))) << "sample " << &sample - samples << ", property " << id;
      visibleChanges += after != before;
    }
    // Without this floor the comparison could pass merely because no change was visible.
    EXPECT_GE(visibleChanges, 10) << "sample " << &sample - samples;
  }
}

TEST_F(StampPreview, ABitmapLivesUntilTheNextRender) {
  const auto image = Image(TextStamp(L"HH"));
  const HBITMAP first = image->Render(screen.get()).value();
  const host::Picture black = Pixels(first);
  // The size is the one already set, and the mottle leaves this text stamp's bitmap valid, so
  // Render hands back the same handle.
  EXPECT_TRUE(image->SetImageSize(100, 140) && image->SetValue(CStampDataValue{9}, STAMP_PROP_MOTTLE));
  EXPECT_EQ(image->Render(screen.get()), first);

  // These changes do affect the picture, but no Render follows, so the old handle must keep its
  // pixels.
  image->SetValue(CStampDataValue{0xFF0000}, STAMP_PROP_COLOR);
  image->SetRecord(RowsStamp(L"other"));
  EXPECT_TRUE(Pixels(first) == black);
}

TEST_F(StampPreview, FailsWithoutSizesAndThenRecovers) {
  CStampImage image{RowsStamp(L"H"), nullptr};
  EXPECT_FALSE(image.Render(screen.get()));
  EXPECT_FALSE(image.SetImageSize(0, 10));
  EXPECT_TRUE(image.SetImageSize(100, 140));
  EXPECT_FALSE(image.Render(screen.get()));
  EXPECT_TRUE(image.SetPageSize(2400, 3360));
  EXPECT_FALSE(image.Render(nullptr));
  EXPECT_TRUE(image.Render(screen.get()));
  // A stamp made of rows has no single position, even after a successful render.
  EXPECT_FALSE(image.GetStampPosition());
}

TEST_F(StampPreview, ShowsEachKindInItsColours) {
  StampRecord picture = Picture();
  picture.density = 50;
  const host::Picture lightened = *Rendered(*Image(picture));
  // At density 50 a colour goes halfway to white: 0 becomes 127, and 0x80 becomes (128 + 255) / 2
  // = 191.
  EXPECT_EQ(lightened.At(50, 78), RGB(127, 127, 127));
  EXPECT_EQ(lightened.At(50, 62), RGB(191, 191, 191));
  // A missing picture file renders as a blank white preview and not as a failure.
  EXPECT_EQ(Rendered(*Image(PictureStamp(L"missing.bmp")))->Count(kWhite), 100 * 140);

  StampRecord mark = BitmapMark();
  mark.color = RGB(0, 0, 255);
  const host::Picture blue = *Rendered(*Image(mark));
  EXPECT_EQ(std::tuple(blue.At(30, 70), blue.At(70, 70)), std::tuple(RGB(0, 0, 255), kWhite));

  StampRecord tint = TileTintBlock(L"HH");
  tint.color = RGB(255, 0, 0);
  tint.density = 0;
  const int text = Rendered(*Image(tint))->Count(RGB(255, 200, 200));
  EXPECT_GT(text, 1000);
  tint.options |= STAMP_OPTION_INVERT;
  // Inverting swaps the roles of text and ground, so as many pixels are white as had the pale text
  // colour before.
  EXPECT_EQ(Rendered(*Image(tint))->Count(kWhite), text);
}

TEST_F(StampPreview, IsNotMirroredInARightToLeftWindow) {
  const UniqueBitmap surface{CreateCompatibleBitmap(screen.get(), 1, 1)};
  const CMemoryDC mirrored{screen.get(), surface.get()};
  SetLayout(mirrored.get(), LAYOUT_RTL);
  const auto image = Image(BitmapMark());
  // The mark is black only in its left half, so mirroring would show.
  EXPECT_TRUE(Pixels(image->Render(mirrored.get()).value()) == Rendered(*Image(BitmapMark())));
  EXPECT_EQ(GetLayout(mirrored.get()), DWORD{LAYOUT_RTL});
}

}  // namespace
}  // namespace Stamp
