// The sample photo and the textures come from the model's resource module, and a damaged one shows no preview.
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "ui/pages/color/color_controls.h"
#include "ui/pages/color/photo_engine.h"

namespace {

// The length of the pixel data is given apart from the width, height and depth, so a header can
// promise more than the bytes that follow it.
Bytes Photo(int32_t width, int32_t height, uint16_t bits, size_t rowBytes) {
  const BITMAPINFOHEADER header{.biSize = sizeof(BITMAPINFOHEADER),
                                .biWidth = width,
                                .biHeight = height,
                                .biPlanes = 1,
                                .biBitCount = bits,
                                .biCompression = BI_RGB};
  Bytes bytes(sizeof header + rowBytes, 0);
  std::memcpy(bytes.data(), &header, sizeof header);
  return bytes;
}

TEST(SamplePhoto, IsReadOnlyWhenItHoldsAllItsRowsOf24Bits) {
  // Five pixels make 15 bytes, which rows pad to 16.
  const auto whole = UIProc::ReadSamplePhoto(Photo(5, 3, 24, 48));
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->stride, 16u);
  EXPECT_EQ(whole->rows.size(), 48u);

  EXPECT_FALSE(UIProc::ReadSamplePhoto(Photo(5, 3, 24, 47))) << "a row short";
  // Three rows of 8-bit pixels take only 24 bytes, so it is the depth that is refused here and not
  // the length.
  EXPECT_FALSE(UIProc::ReadSamplePhoto(Photo(5, 3, 8, 48))) << "a colour table would be taken for pixels";
  EXPECT_FALSE(UIProc::ReadSamplePhoto(Photo(5, -3, 24, 48)));
  // The rows would take 3 x 2^60 bytes, which is 0 when cut to 32 bits, and then 48 bytes would
  // seem enough.
  EXPECT_FALSE(UIProc::ReadSamplePhoto(Photo(0x40000000, 0x40000000, 24, 48))) << "a size that overflows";
  // Twenty bytes do not even hold the header of 40.
  EXPECT_FALSE(UIProc::ReadSamplePhoto(Bytes(20, 0)));
}

// Laid out as a bitmap file: 14 bytes of file header, left zero, 40 of info header, a colour table
// of 256 x 4 = 1024 bytes, then the pixels.
Bytes Texture(int32_t side, uint16_t bits, size_t pixels) {
  Bytes file(14 + 40 + 1024 + pixels, 0);
  const BITMAPINFOHEADER header{.biSize = 40, .biWidth = side, .biHeight = side, .biPlanes = 1, .biBitCount = bits};
  std::memcpy(file.data() + 14, &header, sizeof header);
  return file;
}

TEST(Texture, IsReadOnlyWhenItHasTheSizeAndDepthThatTheFilterReads) {
  EXPECT_EQ(ReadPatternPixels(Texture(128, 8, 128 * 128), 128).size(), 128u * 128);
  EXPECT_TRUE(ReadPatternPixels(Texture(128, 8, 128 * 128 - 1), 128).empty()) << "a row short";
  // The pixels would be enough for a side of 128, so only the size in the header is wrong.
  EXPECT_TRUE(ReadPatternPixels(Texture(64, 8, 128 * 128), 128).empty()) << "too narrow for the filter";
  EXPECT_TRUE(ReadPatternPixels(Texture(128, 24, 3 * 128 * 128), 128).empty());
  EXPECT_TRUE(ReadPatternPixels({}, 256).empty());
}

}  // namespace
