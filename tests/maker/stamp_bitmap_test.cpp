#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "base/files.h"
#include "host/spooler/driver.h"
#include "tests/support/address_table.h"
#include "tests/support/leaks.h"
#include "tests/support/mutator.h"
#include "tests/support/stamp_samples.h"
#include "vqui.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// What the export gave, read without GDI's help.
struct Drawn {
  BITMAPINFOHEADER header{};
  std::vector<COLORREF> pixels;  // top row first
  POINT origin{};

  int width() const { return header.biWidth; }
  int height() const { return std::abs(header.biHeight); }
  COLORREF At(int x, int y) const { return pixels.at(static_cast<size_t>(y) * width() + x); }
  size_t Count(COLORREF color) const { return std::ranges::count(pixels, color); }
  size_t Ink() const { return pixels.size() - Count(kWhite); }

  RECT InkBounds(RECT within = {0, 0, INT_MAX, INT_MAX}) const {
    RECT bounds{INT_MAX, INT_MAX, 0, 0};
    for (LONG y = within.top; y < std::min<LONG>(height(), within.bottom); ++y) {
      for (LONG x = within.left; x < std::min<LONG>(width(), within.right); ++x) {
        if (At(x, y) == kWhite) continue;
        bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                  std::max(bounds.bottom, y + 1)};
      }
    }
    return bounds;
  }
};

COLORREF PixelOf(const BITMAPINFO& info, const BYTE* row, size_t x) {
  const size_t bits = info.bmiHeader.biBitCount;
  const BYTE* at = row + x * bits / 8;
  if (bits >= 24) return RGB(at[2], at[1], at[0]);
  if (bits == 16) {
    const auto full = [&](int shift) { return (LoadUnaligned<WORD>(at) >> shift & 31) * 255 / 31; };
    return RGB(full(10), full(5), full(0));
  }
  const size_t index = *at >> (8 - bits - x * bits % 8) & ((1U << bits) - 1);
  const auto color = LoadUnaligned<RGBQUAD>(BytesOf(info).data() + sizeof info.bmiHeader + index * sizeof(RGBQUAD));
  return RGB(color.rgbRed, color.rgbGreen, color.rgbBlue);
}

Drawn Decode(const BITMAPINFO& info, const BYTE* bits) {
  Drawn drawn{info.bmiHeader};
  const size_t stride = (static_cast<size_t>(drawn.width()) * info.bmiHeader.biBitCount + 31) / 32 * 4;
  drawn.pixels.reserve(static_cast<size_t>(drawn.width()) * drawn.height());
  for (int y = 0; y < drawn.height(); ++y) {
    const BYTE* row = bits + stride * (info.bmiHeader.biHeight < 0 ? y : drawn.height() - 1 - y);
    for (int x = 0; x < drawn.width(); ++x) drawn.pixels.push_back(PixelOf(info, row, x));
  }
  return drawn;
}

class StampBitmap : public testing::Test {
 protected:
  BOOL Create(ByteView record, size_t jobSize = sizeof(StampInfoBlock), size_t requestSize = sizeof request) {
    return EXPORT_OF(driver, CreateStampBitmap)(&info, &bits, reinterpret_cast<const StampRecord*>(record.data()),
                                                record.size(), &job, jobSize, &request, requestSize);
  }
  void Delete() { EXPECT_TRUE(EXPORT_OF(driver, DeleteStampBitmap)(&info, &bits)); }

  // Without pixels when there was nothing to draw.
  Drawn Draw(const StampRecord& record) {
    host::Require(Create(BytesOf(record)), L"the stamp was not drawn");
    EXPECT_EQ(info == nullptr, bits == nullptr);
    Drawn drawn = info ? Decode(*info, static_cast<BYTE*>(bits)) : Drawn{};
    drawn.origin = {static_cast<LONG>(request.x), static_cast<LONG>(request.y)};
    Delete();
    return drawn;
  }

  void ExpectCleanOutcome(ByteView record) {
    request.x = request.y = 0;
    if (!Create(record)) {
      EXPECT_TRUE(!info && !bits && request.x == 0 && request.y == 0);
    }
    Delete();
  }

  StampRecord Picture(ByteView file) const {
    host::Require(ReplaceWholeFile(folder / L"stamp.bmp", file), L"cannot write the picture");
    return PictureStamp(folder / L"stamp.bmp");
  }

  host::Driver driver;
  host::ScratchFolder folder;
  StampInfoBlock job{};
  StampBitmapRequest request{.pageWidth = 400, .pageHeight = 400, .bitCount = 24};
  BITMAPINFO* info = nullptr;
  void* bits = nullptr;
};

TEST_F(StampBitmap, ScalesPlacesAndLightensAPicture) {
  StampRecord stamp = Picture(BmpFile({100, 50}, 24));
  stamp.density = 50;
  request.crop = 1;
  const Drawn cropped = Draw(stamp);
  EXPECT_EQ(std::tuple(cropped.width(), cropped.height()), std::tuple(200, 100));
  EXPECT_EQ(std::tuple(cropped.origin.x, cropped.origin.y), std::tuple(100, 150));
  EXPECT_EQ(cropped.Count(RGB(127, 127, 127)), 200U * 100);

  request.crop = 0;
  const Drawn whole = Draw(stamp);
  EXPECT_EQ(std::tuple(whole.width(), whole.height(), whole.origin.x), std::tuple(400, 400, 0));
  EXPECT_EQ(whole.Ink(), 200U * 100);
  EXPECT_EQ(whole.At(100, 150), RGB(127, 127, 127));

  // Its centre on the page's top-left corner: a quarter is left.
  request.crop = 1;
  stamp.offsetX = stamp.offsetY = -50;
  const Drawn corner = Draw(stamp);
  EXPECT_EQ(std::tuple(corner.width(), corner.height(), corner.origin.x, corner.origin.y), std::tuple(100, 50, 0, 0));
}

TEST_F(StampBitmap, KeepsAPicturesPaletteAndItsWayUpAtEveryDepth) {
  constexpr RGBQUAD kBlueAndRed[] = {{255, 0, 0, 0}, {0, 0, 255, 0}};
  StampRecord stamp = Picture(BmpFile({32, 16}, 4, /*lower=*/0x00, /*upper=*/0x11, kBlueAndRed));
  stamp.density = 50;
  request.crop = 1;
  for (const auto& [asked, given] : {std::pair{0, 4}, {4, 4}, {8, 8}, {24, 24}, {32, 32}}) {
    for (const LONG height : {400, -400}) {
      SCOPED_TRACE(testing::Message{} << asked << " bits, height " << height);
      request.bitCount = asked;
      request.pageHeight = height;
      const Drawn drawn = Draw(stamp);
      EXPECT_EQ(drawn.header.biBitCount, given);
      EXPECT_EQ(drawn.header.biHeight, height / 4);
      EXPECT_EQ(drawn.header.biClrUsed, 0U);
      EXPECT_EQ(drawn.At(10, 10), RGB(255, 127, 127));
      EXPECT_EQ(drawn.At(10, 90), RGB(127, 127, 255));
    }
  }
  request.bitCount = 16;
  EXPECT_EQ(Draw(stamp).At(10, 10), RGB(255, 123, 123));
}

TEST_F(StampBitmap, FieldsGiveThePixelsOfTheirExpansion) {
  job = {.time = {.wYear = 2031, .wMonth = 7, .wDay = 9, .wHour = 15, .wMinute = 4}, .copyNumber = 12};
  SetFieldText(job.userName, L"ann 'pc'");
  SetFieldText(job.computerName, L"DESK");
  SetFieldText(job.documentName, L"Plan");
  wchar_t date[40];
  wchar_t time[40];
  ASSERT_TRUE(GetDateFormatW(LOCALE_USER_DEFAULT, LOCALE_NOUSEROVERRIDE, &job.time, nullptr, date, 40));
  ASSERT_TRUE(GetTimeFormatW(LOCALE_USER_DEFAULT, LOCALE_NOUSEROVERRIDE, &job.time, nullptr, time, 40));
  const auto pixels = [&](std::wstring_view text) { return Draw(TextStamp(text)).pixels; };

  EXPECT_TRUE(pixels(L"'pc'/'doc'/'col'\r\nsecond line") == pixels(L"DESK/Plan/12"));
  EXPECT_TRUE(pixels(L"'date' 'time'") == pixels(std::wstring{date} + L' ' + time));
  EXPECT_FALSE(pixels(L"'user'") == pixels(L"ann DESK")) << "a value is not expanded again";

  job.time.wYear = 0;
  job.copyNumber = 0;
  EXPECT_TRUE(pixels(L"A'date''time''col'B") == pixels(L"AB"));

  std::ranges::fill(job.userName, L'W');
  const auto unterminated = pixels(L"'user'");
  SetFieldText(job.computerName, L"the next field");
  EXPECT_TRUE(pixels(L"'user'") == unterminated);
}

TEST_F(StampBitmap, DrawsTextInItsInkAtEveryDepth) {
  StampRecord stamp = TextStamp(L"HH");
  stamp.color = RGB(255, 0, 0);
  stamp.density = 50;
  for (const WORD bitCount : {0, 1, 4, 8, 24, 32}) {
    for (const SHORT layout : {STAMP_LAYOUT_SINGLE, STAMP_LAYOUT_ROWS}) {
      SCOPED_TRACE(testing::Message{} << bitCount << " bits, layout " << layout);
      request.bitCount = bitCount;
      stamp.layout = layout;
      stamp.scale = layout == STAMP_LAYOUT_ROWS ? 10 : 50;
      const Drawn drawn = Draw(stamp);
      EXPECT_EQ(drawn.header.biBitCount, std::max<WORD>(bitCount, 1));
      EXPECT_GT(drawn.Count(RGB(255, 127, 127)), 4000U);
      EXPECT_GT(drawn.Count(kWhite), drawn.Ink());
    }
  }
}

TEST_F(StampBitmap, TurnsTextClockwiseAndFramesIt) {
  StampRecord stamp = TextStamp(L"HHHHHHHH");
  stamp.style = STAMP_STYLE_BOX;
  const RECT level = Draw(stamp).InkBounds();
  EXPECT_NEAR(level.left, 100, 1);
  EXPECT_NEAR(level.right, 300, 1);
  EXPECT_NEAR(level.top + level.bottom, 400, 2);

  stamp.angle = 900;
  const RECT upright = Draw(stamp).InkBounds();
  EXPECT_NEAR(upright.top, 100, 1);
  EXPECT_NEAR(upright.left, level.top, 2);

  stamp.angle = 450 + 3600;
  const Drawn falling = Draw(stamp);
  EXPECT_NE(falling.InkBounds({0, 0, 150, 150}).right, 0);
  EXPECT_EQ(falling.InkBounds({250, 0, 400, 150}).right, 0);

  stamp.style = STAMP_STYLE_CIRCLE;
  const RECT circle = Draw(stamp).InkBounds();
  for (const LONG edge : {circle.left, circle.top, 400 - circle.right, 400 - circle.bottom}) EXPECT_NEAR(edge, 100, 1);

  stamp = TextStamp(L"HHHHHHHH");
  stamp.sizeMode = STAMP_SIZE_DIAGONAL;
  request.crop = 1;
  EXPECT_EQ(Draw(stamp).width(), 283) << "half of the diagonal";
}

TEST_F(StampBitmap, RowsCoverThePageAtEveryAngle) {
  request = {.pageWidth = 600, .pageHeight = 900, .bitCount = 1, .crop = 1};
  StampRecord stamp = RowsStamp(L"HHHH\r\nMM");
  for (const SHORT angle : {0, 200, 450, 600, 900, 1200, 1350, 1800, -300, -450, -700, -900, -1100, -1350, -1600}) {
    stamp.angle = angle;
    const Drawn drawn = Draw(stamp);
    ASSERT_EQ(std::tuple(drawn.width(), drawn.height(), drawn.origin.x), std::tuple(600, 900, 0));
    for (LONG y = 0; y < 900; y += 150) {
      for (LONG x = 0; x < 600; x += 150) {
        EXPECT_NE(drawn.InkBounds({x, y, x + 150, y + 150}).right, 0) << "angle " << angle << " at " << x << ',' << y;
      }
    }
  }
  stamp.angle = 1801;
  EXPECT_FALSE(Create(BytesOf(stamp)));
}

TEST_F(StampBitmap, EachRowStartsWithTheLineThatTheStepChooses) {
  // Each line is longer than a row, and only the first has ink.
  StampRecord stamp = RowsStamp(std::wstring(20, L'H') + L'\n' + std::wstring(40, L' '));
  stamp.rowSpacing = 0;
  request = {.pageWidth = 200, .pageHeight = 2400, .bitCount = 1};
  const size_t everyRow = Draw(stamp).Ink();
  for (const SHORT step : {1, -1}) {
    stamp.lineStep = step;
    EXPECT_NEAR(Draw(stamp).Ink(), everyRow / 2.0, everyRow / 20.0);
  }
  stamp.lineStep = 2;
  EXPECT_EQ(Draw(stamp).Ink(), everyRow);

  request.imageWidth = 100;
  request.imageHeight = 1200;
  EXPECT_EQ(Draw(stamp).height(), 1200);
}

TEST_F(StampBitmap, RowsEndWhateverTheSpacingAndTheText) {
  request = {.pageWidth = 60, .pageHeight = 60, .bitCount = 1};
  for (const wchar_t* text : {L"H", L"\u200B", L"\r\n"}) {
    for (const SHORT angle : {0, -600}) {
      StampRecord stamp = RowsStamp(text);
      stamp.rowSpacing = -100;
      stamp.angle = angle;
      EXPECT_EQ(Draw(stamp).width(), 60);
    }
  }
}

TEST_F(StampBitmap, ATintBlockIsOneBlackTileWithItsTextInTheMiddle) {
  request.bitCount = 0;
  const std::pair<const wchar_t*, SHORT> cases[] = {
      {L"HOH", 0}, {L"HOH\nHOH", -300}, {L"OO\nHHHH\nOO", 1200}, {L"HHHHHHHHHHHHHHHHHHHH", -1200}};
  for (const auto& [text, angle] : cases) {
    SCOPED_TRACE(angle);
    StampRecord tint = TileTintBlock(text);
    tint.angle = angle;
    tint.color = RGB(255, 0, 0);
    tint.options |= STAMP_OPTION_INVERT;
    const Drawn tile = Draw(tint);
    ASSERT_EQ(std::tuple(tile.width(), tile.height()), std::tuple(2048, 2048));
    EXPECT_EQ(tile.Ink(), tile.Count(kBlack));
    const RECT ink = tile.InkBounds();
    EXPECT_TRUE(ink.left > 0 && ink.top > 0 && ink.right < 2048 && ink.bottom < 2048) << "nothing is cut off";
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 1024, 200);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 1024, 200);
  }
  StampRecord larger = TileTintBlock(L"A");
  larger.tileSize = 2;
  ASSERT_TRUE(Create(BytesOf(larger)));
  EXPECT_EQ(info->bmiHeader.biWidth, 3072);
  Delete();
}

TEST_F(StampBitmap, NothingToDrawIsAWhitePageOrNoBitmap) {
  const std::function<void(StampRecord&)> blankings[] = {
      [](StampRecord& stamp) { stamp.number = STAMP_NUMBER_NONE; },
      [](StampRecord& stamp) { stamp.text[0] = 0; },
      [](StampRecord& stamp) { stamp.scale = 0; },
      [](StampRecord& stamp) { stamp.density = 0; },
      [](StampRecord& stamp) { stamp.kind = 9; },
  };
  for (const auto& blank : blankings) {
    for (StampRecord stamp : {TextStamp(L"X"), RowsStamp(L"X")}) {
      blank(stamp);
      request.crop = 0;
      EXPECT_EQ(Draw(stamp).Count(kWhite), 400U * 400);
      request.crop = 1;
      EXPECT_TRUE(Draw(stamp).pixels.empty());
    }
  }
  StampRecord outside = TextStamp(L"X");
  outside.offsetX = INT_MAX;
  EXPECT_TRUE(Draw(outside).pixels.empty());
}

TEST_F(StampBitmap, RefusesWhatItCannotDraw) {
  const StampRecord stamp = TextStamp(L"X");
  BITMAPINFO untouched{};
  info = &untouched;
  EXPECT_FALSE(Create(BytesOf(stamp).first(0)));
  EXPECT_FALSE(Create(BytesOf(stamp), 1635));
  EXPECT_FALSE(Create(BytesOf(stamp), 1636, 39));
  EXPECT_FALSE(EXPORT_OF(driver, CreateStampBitmap)(&info, nullptr, &stamp, 904, &job, 1636, &request, 40));
  EXPECT_EQ(info, &untouched);

  const StampBitmapRequest refused[] = {
      {.pageWidth = 400, .pageHeight = 400, .bitCount = 12},
      {.pageWidth = 400, .pageHeight = 400, .imageHeight = 100},
      {.pageWidth = 0, .pageHeight = 400, .imageWidth = 100, .imageHeight = 100},
      {.pageWidth = 400, .pageHeight = LONG_MIN},
      // These wrap to a few bytes in 32 bits.
      {.pageWidth = 0x10000, .pageHeight = 0x4000, .bitCount = 32},
      {.pageWidth = 0x8000001, .pageHeight = 32, .bitCount = 32},
  };
  for (const StampBitmapRequest& each : refused) {
    request = each;
    request.x = 7;
    EXPECT_FALSE(Create(BytesOf(stamp))) << &each - refused;
    EXPECT_TRUE(!info && !bits && request.x == 0);
  }

  request = {.pageWidth = 400, .pageHeight = 400};
  EXPECT_FALSE(Create(BytesOf(PictureStamp(folder / L"missing.bmp"))));
  Bytes farOffset = BmpFile({8, 8}, 24);
  StoreUnaligned<DWORD>(&farOffset[offsetof(BITMAPFILEHEADER, bfOffBits)], 0xFFFFFFF0);
  EXPECT_FALSE(Create(BytesOf(Picture(farOffset))));
  EXPECT_TRUE(EXPORT_OF(driver, DeleteStampBitmap)(nullptr, nullptr));
}

TEST_F(StampBitmap, ReadsNoMoreOfARecordThanItsSize) {
  StampRecord stamp = TextStamp(L"HH");
  stamp.color = RGB(255, 0, 0);
  constexpr size_t kShort = offsetof(StampRecord, color);
  const GuardedBytes shorter{BytesOf(stamp).first(kShort)};
  ASSERT_TRUE(Create({shorter.data(), kShort}));
  EXPECT_GT(Decode(*info, static_cast<BYTE*>(bits)).Count(kBlack), 4000U);
  Delete();
}

TEST_F(StampBitmap, SurvivesDamagedRecords) {
  request = {.pageWidth = 100, .pageHeight = 100, .bitCount = 1, .crop = 1};
  for (const StampRecord& stamp :
       {TextStamp(L"A 'user'"), RowsStamp(L"A\nB"), TileTintBlock(L"A B"), Picture(BmpFile({8, 8}, 24))}) {
    const auto check = [&](const Bytes& record) { ExpectCleanOutcome({GuardedBytes{record}.data(), record.size()}); };
    ForEachMutation(BytesOf(stamp), 60, check);

    // Chance seldom finds the numbers among all the text, so each of them also gets its extremes.
    for (size_t at = offsetof(StampRecord, number); at < offsetof(StampRecord, reserved); at += sizeof(SHORT)) {
      if (at >= offsetof(StampRecord, font) && at < offsetof(StampRecord, color)) continue;
      for (const SHORT extreme : {SHRT_MIN, SHRT_MAX}) {
        StampRecord changed = stamp;
        StoreUnaligned(&WritableBytesOf(changed)[at], extreme);
        ExpectCleanOutcome(BytesOf(changed));
      }
    }
  }
}

TEST_F(StampBitmap, SurvivesDamagedPictures) {
  constexpr RGBQUAD kTwoColors[] = {{0, 0, 0, 0}, {0, 0, 255, 0}};
  request = {.pageWidth = 50, .pageHeight = 50, .crop = 1};
  for (const Bytes& file : {BmpFile({4, 2}, 24), BmpFile({8, 2}, 4, 0, 0x11, kTwoColors)}) {
    ForEachMutation(file, 150, [&](const Bytes& damaged) {
      // Wine's own loader takes whatever starts with two zeros for an icon, and crashes on a damaged one.
      if (damaged.size() >= 2 && damaged[0] == 0 && damaged[1] == 0) return;
      ExpectCleanOutcome(BytesOf(Picture(damaged)));
    });
  }
}

TEST_F(StampBitmap, TheAddressIsTheFirstOfTheTableOrItsLookupFailsTheStamp) {
  const auto pixels = [&](std::wstring_view text) { return Draw(TextStamp(text)).pixels; };
  {
    const AddressTableStandIn table{{{0, 0, 0, 0}, {192, 0, 2, 7}, {10, 1, 1, 1}}, driver.module()};
    EXPECT_TRUE(pixels(L"at 'ip'") == pixels(L"at 192.0.2.7"));
    EXPECT_GT(table.lookups(), 0);
  }

  for (const auto failure : {AddressTableStandIn::Failure::kAtSize, AddressTableStandIn::Failure::kAtRows}) {
    SCOPED_TRACE(static_cast<int>(failure));
    const AddressTableStandIn table{failure, driver.module()};
    EXPECT_GT(Draw(TextStamp(L"at home")).Ink(), 0U);
    EXPECT_EQ(table.lookups(), 0) << "only the address needs the table";

    const StampRecord stamp = TextStamp(L"at 'ip'");
    request.x = request.y = 7;
    EXPECT_FALSE(Create(BytesOf(stamp)));
    EXPECT_TRUE(!info && !bits && request.x == 0 && request.y == 0);
    EXPECT_GT(table.lookups(), 0);
    int drawn = 0;
    EXPECT_TRUE(::LeaksNothing(100, [&] {
      drawn += Create(BytesOf(stamp));
      Delete();
    }));
    EXPECT_EQ(drawn, 0);
  }
}

TEST_F(StampBitmap, LeaksNothing) {
  const AddressTableStandIn addresses{{{192, 0, 2, 7}}, driver.module()};
  StampRecord framed = TextStamp(L"Leak 'user' 'ip'");
  framed.style = STAMP_STYLE_BOX | STAMP_STYLE_CIRCLE;
  StampRecord refused = RowsStamp(L"X");
  refused.scale = SHRT_MAX;
  const std::pair<const char*, StampRecord> stamps[] = {{"framed text", framed},
                                                        {"rows", RowsStamp(L"A\nB")},
                                                        {"picture", Picture(BmpFile({8, 8}, 24))},
                                                        {"tint block", TileTintBlock(L".")},
                                                        {"oversized rows", refused}};
  request = {.pageWidth = 64, .pageHeight = 64, .bitCount = 1, .crop = 1};
  // A failed expectation keeps its message on the heap, which would count as a leak; the rounds count the wrong
  // outcomes instead, and these are checked after.
  std::array<int, std::size(stamps)> wrong{};
  EXPECT_TRUE(::LeaksNothing(250, [&] {
    for (size_t index = 0; index < std::size(stamps); ++index) {
      const StampRecord& stamp = stamps[index].second;
      wrong[index] += Create(BytesOf(stamp)) != (stamp.scale != SHRT_MAX);
      Delete();
    }
  }));
  for (size_t index = 0; index < std::size(stamps); ++index) {
    EXPECT_EQ(wrong[index], 0) << "rounds in which the " << stamps[index].first << " stamp was not drawn as it should";
  }
}

}  // namespace
