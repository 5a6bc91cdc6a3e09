// The photo-enhancement engine against pixels worked out by hand from its tables and formulas.
#include "ui/pages/color/photo_engine.h"

#include <array>
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/handles.h"
#include "host/spooler/model.h"

namespace {

using Pixel = std::array<uint8_t, 3>;  // red, green, blue

// An image of blue, green, red bytes, with rows padded to four bytes.
struct Image {
  Image(uint32_t width, uint32_t height, Pixel fill, QpePixelFormat format = QPE_PIXEL_BGR) {
    const uint32_t bytes = format == QPE_PIXEL_BGR || format == QPE_PIXEL_RGB ? 3 : 4;
    desc = {.width = width,
            .height = height,
            .bitCount = bytes * 8,
            .pixelFormat = format,
            .bitsPerChannel = 8,
            .stride = (width * bytes + 3) / 4 * 4};
    pixels.assign(static_cast<size_t>(desc.stride) * height, 0xEE);
    for (uint32_t y = 0; y < height; ++y) {
      for (uint32_t x = 0; x < width; ++x) Set(x, y, fill);
    }
  }

  uint8_t* At(uint32_t x, uint32_t y) {
    return pixels.data() + static_cast<size_t>(y) * desc.stride + x * (desc.bitCount / 8);
  }
  void Set(uint32_t x, uint32_t y, Pixel pixel) {
    uint8_t* at = At(x, y);
    const bool rgb = desc.pixelFormat == QPE_PIXEL_RGB;
    at[rgb ? 0 : 2] = pixel[0];
    at[1] = pixel[1];
    at[rgb ? 2 : 0] = pixel[2];
  }
  Pixel Get(uint32_t x, uint32_t y) {
    const uint8_t* at = At(x, y);
    const bool rgb = desc.pixelFormat == QPE_PIXEL_RGB;
    return {at[rgb ? 0 : 2], at[1], at[rgb ? 2 : 0]};
  }

  QpeImageDesc desc;
  std::vector<uint8_t> pixels;
};

struct Release {
  void operator()(QpeEngine* engine) const { QpeRelease(engine); }
};

class PhotoEngine : public testing::Test {
 protected:
  // The model's resource module holds the two textures.
  PhotoEngine()
      : resources_{LoadLibraryExW(model_.PathOf(L"UIResourceModule").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)} {}

  int Run(Image& image, QpeSettings settings, RGBQUAD* palette = nullptr) {
    QpeEngine* made = nullptr;
    const int result = QpeInit(&image.desc, image.pixels.data(), &made, resources_.get());
    if (result != QPE_OK) return result;
    const std::unique_ptr<QpeEngine, Release> engine{made};
    return QpeProcess(engine.get(), &settings, &image.desc, image.pixels.data(), palette);
  }

  Pixel Enhanced(Pixel input, int32_t effect) {
    Image image{4, 4, input};
    EXPECT_EQ(Run(image, {.colorEffect = effect, .filter = -1}), QPE_OK);
    return image.Get(1, 2);
  }

  host::Model model_;
  UniqueModule resources_;
};

TEST_F(PhotoEngine, WithoutEffectOrFilterKeepsThePixelsAndGivesTheColourCube) {
  Image image{5, 3, {10, 200, 30}};
  image.Set(2, 1, {255, 0, 128});
  const std::vector<uint8_t> before = image.pixels;
  std::array<RGBQUAD, 256> palette{};
  ASSERT_EQ(Run(image, {.colorEffect = -1, .filter = -1}, palette.data()), QPE_OK);
  EXPECT_EQ(image.pixels, before);
  const auto rgb = [](const RGBQUAD& entry) { return Pixel{entry.rgbRed, entry.rgbGreen, entry.rgbBlue}; };
  EXPECT_EQ(rgb(palette[9]), (Pixel{32, 32, 0}));
  EXPECT_EQ(rgb(palette[255]), (Pixel{224, 224, 192}));
  EXPECT_EQ(rgb(palette[64]), (Pixel{0, 0, 64}));
}

// Grey 128 is stretched to 133 - 4 = 129, then bent by the gamma of the effect, scaled by 97 %: 0.82, 0.97, 1.16,
// 1.45. So 511 x (129 / 255)^0.97 = 263.8, and the next odd number, 265, halved is 132. The warm tone then bends red
// up and blue down through a spline through 192 + 25 and 192 - 25.
TEST_F(PhotoEngine, EnhancesGreyByTheCurveOfEachEffect) {
  struct Case {
    int32_t effect;
    Pixel output;
  };
  for (const Case& each : {Case{0, {146, 146, 146}}, Case{1, {132, 132, 132}}, Case{2, {116, 116, 116}},
                           Case{3, {162, 132, 101}}, Case{4, {95, 95, 95}}, Case{9, {132, 132, 132}}}) {
    EXPECT_EQ(Enhanced({128, 128, 128}, each.effect), each.output) << each.effect;
  }
  EXPECT_EQ(Enhanced({0, 255, 0}, 1), (Pixel{0, 255, 0})) << "black and white stay";
}

TEST_F(PhotoEngine, MakesColourGreyFromItsLuma) {
  // (38 x 200 + 76 x 100 + 14 x 50) / 128 = 124, stretched to 125; at gamma 1.45 that is 181.7 of 511, and the next
  // odd number, 183, halved is 91.
  EXPECT_EQ(Enhanced({200, 100, 50}, 4), (Pixel{91, 91, 91}));
  std::array<RGBQUAD, 256> palette{};
  Image image{2, 2, {1, 2, 3}};
  ASSERT_EQ(Run(image, {.colorEffect = 4, .filter = -1}, palette.data()), QPE_OK);
  // ((224 + 2 x 224) x 38 + 192 x 14) / 128 = 220.
  EXPECT_EQ(palette[255].rgbRed, 220);
  EXPECT_EQ(palette[255].rgbGreen, 220);
  EXPECT_EQ(palette[255].rgbBlue, 220);
  ASSERT_EQ(Run(image, {.colorEffect = 3, .filter = -1}, palette.data()), QPE_OK);
  EXPECT_EQ(palette[255].rgbRed, 252);
  EXPECT_EQ(palette[255].rgbBlue, 204);
  EXPECT_EQ(palette[0].rgbBlue, 0) << "a tint below black is black";
}

TEST_F(PhotoEngine, SoftFocusOnlyLightens) {
  // Strength 0 weighs the window 1 2 3 4 4 4 3 2 1, 576 in all: a black pixel in grey 100 gets 56000 / 576 = 97,
  // and its neighbours, which would darken, stay.
  Image dark{12, 12, {100, 100, 100}};
  dark.Set(6, 6, {0, 0, 0});
  ASSERT_EQ(Run(dark, {.colorEffect = -1, .filter = 1, .strength = 0}), QPE_OK);
  EXPECT_EQ(dark.Get(6, 6), (Pixel{97, 97, 97}));
  EXPECT_EQ(dark.Get(7, 6), (Pixel{100, 100, 100}));
  EXPECT_EQ(dark.Get(0, 0), (Pixel{100, 100, 100}));

  // Strength 10 weighs it 1 1 1 1 0 1 1 1 1, 64 in all, so a bright pixel does not see itself and stays, its row and
  // column do not see it either, and its diagonal neighbours get (6400 - 100 + 200) / 64 = 101.
  Image bright{12, 12, {100, 100, 100}};
  bright.Set(6, 6, {200, 200, 200});
  ASSERT_EQ(Run(bright, {.colorEffect = -1, .filter = 1, .strength = 10}), QPE_OK);
  EXPECT_EQ(bright.Get(6, 6), (Pixel{200, 200, 200}));
  EXPECT_EQ(bright.Get(7, 6), (Pixel{100, 100, 100}));
  EXPECT_EQ(bright.Get(7, 7), (Pixel{101, 101, 101}));
  EXPECT_EQ(bright.Get(2, 9), (Pixel{101, 101, 101})) << "four columns off, within the window";
  EXPECT_EQ(bright.Get(11, 0), (Pixel{100, 100, 100})) << "out of the window";
}

TEST_F(PhotoEngine, SoftFocusWorksOnTheEnhancedRowsAndOnImagesOfFewRows) {
  Image image{6, 2, {128, 128, 128}};
  ASSERT_EQ(Run(image, {.colorEffect = 1, .filter = 1, .strength = 5}), QPE_OK);
  EXPECT_EQ(image.Get(5, 1), (Pixel{132, 132, 132}));
}

// The canvas texture of the sample printer has 200 on its threads, 230 where a thread lies on top, 175 beside a
// crossing and 150 on it. At strength 5 the contrast is c = 614, k = 2557, s = 286708, which makes them 219, 255,
// 156 and 94, and offsets of -1, 17, -32 and -63 from 220.
TEST_F(PhotoEngine, LaysTheTextureOverThePhoto) {
  Image image{8, 4, {128, 128, 128}};
  ASSERT_EQ(Run(image, {.colorEffect = -1, .filter = 2, .strength = 5}), QPE_OK);
  EXPECT_EQ(image.Get(1, 1), (Pixel{127, 127, 127}));
  EXPECT_EQ(image.Get(5, 1), (Pixel{145, 145, 145}));
  EXPECT_EQ(image.Get(0, 1), (Pixel{96, 96, 96}));
  EXPECT_EQ(image.Get(0, 0), (Pixel{65, 65, 65}));

  Image dark{8, 4, {20, 20, 20}};
  ASSERT_EQ(Run(dark, {.colorEffect = -1, .filter = 2, .strength = 5}), QPE_OK);
  EXPECT_EQ(dark.Get(0, 0), (Pixel{0, 0, 0})) << "clamped at black";

  Image parchment{8, 4, {128, 128, 128}};
  ASSERT_EQ(Run(parchment, {.colorEffect = -1, .filter = 3, .strength = 5}), QPE_OK);
  EXPECT_NE(parchment.pixels, image.pixels);
}

TEST_F(PhotoEngine, KeepsTheOtherByteOfFourBytePixels) {
  Image image{3, 3, {128, 128, 128}, QPE_PIXEL_BGRX};
  ASSERT_EQ(Run(image, {.colorEffect = 1, .filter = -1}), QPE_OK);
  EXPECT_EQ(image.Get(1, 1), (Pixel{132, 132, 132}));
  EXPECT_EQ(image.At(1, 1)[3], 0xEE);
}

TEST_F(PhotoEngine, RefusesWhatItCannotWorkOn) {
  Image image{4, 4, {128, 128, 128}};
  QpeEngine* engine = nullptr;
  EXPECT_EQ(QpeInit(&image.desc, nullptr, &engine, resources_.get()), QPE_MISSING_ARGUMENT);
  EXPECT_EQ(QpeInit(&image.desc, image.pixels.data(), nullptr, resources_.get()), QPE_MISSING_ARGUMENT);
  EXPECT_EQ(QpeInit(&image.desc, image.pixels.data(), &engine, nullptr), QPE_NO_MEMORY) << "no textures";

  QpeImageDesc bad = image.desc;
  bad.pixelFormat = 3;
  EXPECT_EQ(QpeInit(&bad, image.pixels.data(), &engine, resources_.get()), QPE_BAD_FORMAT);
  bad = image.desc;
  bad.stride = 8;
  EXPECT_EQ(QpeInit(&bad, image.pixels.data(), &engine, resources_.get()), QPE_MISSING_ARGUMENT)
      << "rows shorter than their pixels";

  ASSERT_EQ(QpeInit(&image.desc, image.pixels.data(), &engine, resources_.get()), QPE_OK);
  const std::unique_ptr<QpeEngine, Release> owned{engine};
  const QpeSettings settings{.colorEffect = 1, .filter = -1};
  QpeImageDesc other = image.desc;
  other.pixelFormat = QPE_PIXEL_RGB;
  EXPECT_EQ(QpeProcess(engine, &settings, &other, image.pixels.data(), nullptr), QPE_FORMAT_CHANGED);
  other.pixelFormat = 5;
  EXPECT_EQ(QpeProcess(engine, &settings, &other, image.pixels.data(), nullptr), QPE_BAD_PROCESS_FORMAT);
  EXPECT_EQ(QpeProcess(engine, nullptr, &image.desc, image.pixels.data(), nullptr), QPE_MISSING_ARGUMENT);

  // A filter that the engine does not know does nothing at all, not even the palette.
  const std::vector<uint8_t> before = image.pixels;
  std::array<RGBQUAD, 256> palette{};
  const QpeSettings unknown{.colorEffect = 1, .filter = 7};
  EXPECT_EQ(QpeProcess(engine, &unknown, &image.desc, image.pixels.data(), palette.data()), QPE_OK);
  EXPECT_EQ(image.pixels, before);
  EXPECT_EQ(palette[255].rgbRed, 0);
}

TEST(PhotoLogarithms, AddUpThePrimeFactors) {
  EXPECT_EQ(QpeLog(1), 0);
  EXPECT_EQ(QpeLog(2), 3466);
  EXPECT_EQ(QpeLog(8), 3 * 3466);
  EXPECT_EQ(QpeLog(255), 27706);  // 3 x 5 x 17
  EXPECT_EQ(QpeLog(509), 31162);
  EXPECT_EQ(QpeLog(511), 9730 + 21452);  // 7 x 73
}

}  // namespace
