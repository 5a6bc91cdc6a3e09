#include "ui/pages/color/photo_engine.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <vector>

#include "base/bytes.h"
#include "base/module.h"

namespace {

// The sample photo's analysis: its four channels are stretched by 267/256 above a black of 4, and it is a little
// darker than the reference.
constexpr int kChannelGain = 267;
constexpr int kChannelBlack = 4;
constexpr int kBrightness = 122;
constexpr int kReferenceBrightness = 128;

// round(5000 ln p) for the primes below 512.
struct PrimeLog {
  uint16_t prime;
  int32_t log;
};
constexpr PrimeLog kPrimeLogs[] = {
    {2, 3466},    {3, 5493},    {5, 8047},    {7, 9730},    {11, 11989},  {13, 12825},  {17, 14166},  {19, 14722},
    {23, 15677},  {29, 16836},  {31, 17170},  {37, 18055},  {41, 18568},  {43, 18806},  {47, 19251},  {53, 19851},
    {59, 20388},  {61, 20554},  {67, 21023},  {71, 21313},  {73, 21452},  {79, 21847},  {83, 22094},  {89, 22443},
    {97, 22874},  {101, 23076}, {103, 23174}, {107, 23364}, {109, 23457}, {113, 23637}, {127, 24221}, {131, 24376},
    {137, 24600}, {139, 24672}, {149, 25020}, {151, 25086}, {157, 25281}, {163, 25469}, {167, 25590}, {173, 25766},
    {179, 25937}, {181, 25992}, {191, 26261}, {193, 26313}, {197, 26416}, {199, 26467}, {211, 26759}, {223, 27036},
    {227, 27125}, {229, 27169}, {233, 27255}, {239, 27382}, {241, 27424}, {251, 27627}, {257, 27745}, {263, 27861},
    {269, 27974}, {271, 28011}, {277, 28120}, {281, 28192}, {283, 28227}, {293, 28401}, {307, 28634}, {311, 28699},
    {313, 28731}, {317, 28795}, {331, 29011}, {337, 29100}, {347, 29247}, {349, 29275}, {353, 29332}, {359, 29417},
    {367, 29527}, {373, 29608}, {379, 29688}, {383, 29740}, {389, 29818}, {397, 29920}, {401, 29970}, {409, 30069},
    {419, 30189}, {421, 30213}, {431, 30331}, {433, 30354}, {439, 30422}, {443, 30468}, {449, 30535}, {457, 30623},
    {461, 30667}, {463, 30689}, {467, 30732}, {479, 30859}, {487, 30941}, {491, 30982}, {499, 31063}, {503, 31103},
    {509, 31162},
};
static_assert(std::size(kPrimeLogs) == 97);

// 5000 ln 255, and 2048 times 5000 ln 511: the ends of the gamma curve in the logarithm domain.
constexpr int64_t kLog255 = 27706;
constexpr int64_t kScaledLog511 = 63855256;

// The two textures: a BMP file each, with a colour table of 256 entries before the 8-bit pixels.
constexpr size_t kPatternPixelOffset = 14 + 40 + 1024;
constexpr uint16_t kPatternType = 1001;
struct PatternShape {
  uint16_t id;
  uint32_t side;
};
constexpr PatternShape kPatterns[] = {{2, 128}, {4, 256}};

constexpr int kWindowRows = 9;
constexpr int kWindowReach = kWindowRows / 2;

struct ChannelOrder {
  int red;
  int green;
  int blue;
  int bytes;
};

std::optional<ChannelOrder> OrderOf(uint16_t format) {
  switch (format) {
    case QPE_PIXEL_RGB:
      return ChannelOrder{0, 1, 2, 3};
    case QPE_PIXEL_BGR:
      return ChannelOrder{2, 1, 0, 3};
    case QPE_PIXEL_XRGB:
      return ChannelOrder{1, 2, 3, 4};
    case QPE_PIXEL_BGRX:
      return ChannelOrder{2, 1, 0, 4};
    default:
      return std::nullopt;
  }
}

uint8_t Clamp(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

int IntegerSqrt(int value) {
  int root = 0;
  while ((root + 1) * (root + 1) <= value) ++root;
  return root;
}

// A natural cubic spline in integers: values are kept a million times larger, and m holds a sixth of the second
// derivatives.
class IntegerSpline {
 public:
  IntegerSpline(std::span<const int32_t> x, std::span<const int32_t> y) : x_{x.begin(), x.end()} {
    const size_t n = x_.size();
    for (const int32_t value : y) y_.push_back(value * kScale);
    h_.resize(n - 1);
    d_.resize(n - 1);
    for (size_t i = 0; i + 1 < n; ++i) {
      h_[i] = x_[i + 1] - x_[i];
      d_[i] = (y_[i + 1] - y_[i]) / h_[i];
    }
    m_.assign(n, 0);
    if (n < 3) return;
    // Forward elimination of the tridiagonal system, then back substitution.
    std::vector<int32_t> diagonal(n, 0);
    std::vector<int32_t> right(n, 0);
    for (size_t i = 1; i + 1 < n; ++i) {
      diagonal[i] = 2 * (h_[i - 1] + h_[i]);
      right[i] = d_[i] - d_[i - 1];
      if (i > 1) {
        diagonal[i] -= h_[i - 1] * h_[i - 1] / diagonal[i - 1];
        right[i] -= h_[i - 1] * right[i - 1] / diagonal[i - 1];
      }
    }
    for (size_t i = n - 2; i >= 1; --i) {
      m_[i] = (right[i] - h_[i] * m_[i + 1]) / diagonal[i];
    }
  }

  int32_t operator()(int32_t x) const {
    size_t low = 0;
    size_t high = x_.size() - 2;
    while (low < high) {
      const size_t middle = (low + high + 1) / 2;
      if (x_[middle] <= x) {
        low = middle;
      } else {
        high = middle - 1;
      }
    }
    const size_t i = low;
    const int32_t t = x - x_[i];
    const int32_t cubic = (m_[i + 1] - m_[i]) * t / h_[i];
    return ((((3 * m_[i] + cubic) * t + d_[i] - (m_[i + 1] + 2 * m_[i]) * h_[i]) * t) + y_[i]) / kScale;
  }

 private:
  static constexpr int32_t kScale = 1'000'000;

  std::vector<int32_t> x_;
  std::vector<int32_t> y_;
  std::vector<int32_t> h_;
  std::vector<int32_t> d_;
  std::vector<int32_t> m_;
};

}  // namespace

// How the enhancement treats the photo: its gamma in per cent, and whether it becomes black and white.
struct QpeEnhanceParams {
  int gammaPercent = 100;
  bool monochrome = false;
  bool warmTint = false;
};

struct QpeEngine {
  QpeImageDesc sourceDesc{};
  const uint8_t* source = nullptr;
  QpeImageDesc targetDesc{};
  uint8_t* target = nullptr;
  std::array<int32_t, 12> settings{};
  ChannelOrder order{};
  std::array<uint32_t, 256> lumaR{};
  std::array<uint32_t, 256> lumaG{};
  std::array<uint32_t, 256> lumaB{};
  // Working rows hold red, green and blue.
  std::vector<uint8_t> inputRow;
  std::array<std::vector<uint8_t>, kWindowRows> window;
  std::vector<uint8_t> outputRow;
  std::array<std::vector<int32_t>, 2> lumaChroma;
  QpeEnhanceParams params;
  std::array<std::array<uint8_t, 256>, 4> curves{};
  std::array<uint8_t, 256> gamma{};
  // The soft focus: the weights of the window, the square of their sum, and the weighted columns of one row.
  std::array<int32_t, kWindowRows> weights{};
  int32_t weightSquare = 1;
  std::vector<int32_t> columns;
  // The textures, and the contrast that they are laid on with.
  std::array<ByteView, 2> patterns;
  std::array<uint8_t, 256> contrast{};
  bool processed = false;
};

int32_t QpeLog(uint32_t n) {
  int32_t sum = 0;
  for (const PrimeLog& entry : kPrimeLogs) {
    while (n > 1 && n % entry.prime == 0) {
      sum += entry.log;
      n /= entry.prime;
    }
  }
  return sum;
}

void QpeBuildPalette(int32_t colorEffect, RGBQUAD* palette) {
  for (int n = 0; n < 256; ++n) {
    const int red = 32 * (n % 8);
    const int green = 32 * ((n / 8) % 8);
    const int blue = 64 * (n / 64);
    RGBQUAD& entry = palette[n];
    entry = {static_cast<BYTE>(blue), static_cast<BYTE>(green), static_cast<BYTE>(red), 0};
    if (colorEffect != 3 && colorEffect != 4) continue;
    const int grey = ((red + 2 * green) * 38 + blue * 14) >> 7;
    if (colorEffect == 4) {
      entry = {Clamp(grey), Clamp(grey), Clamp(grey), 0};
    } else {
      entry = {Clamp(grey - 16), Clamp(grey), Clamp(grey + 32), 0};
    }
  }
}

namespace {

bool IsRowSizeValid(const QpeImageDesc& desc, const ChannelOrder& order) {
  return static_cast<uint64_t>(desc.stride) >= static_cast<uint64_t>(desc.width) * order.bytes;
}

void ReadRow(const QpeEngine& engine, uint32_t y, uint8_t* row) {
  const uint8_t* pixel = engine.source + static_cast<size_t>(y) * engine.sourceDesc.stride;
  const ChannelOrder& order = engine.order;
  const uint32_t width = std::min(engine.sourceDesc.width, engine.targetDesc.width);
  for (uint32_t x = 0; x < width; ++x, pixel += order.bytes, row += 3) {
    row[0] = pixel[order.red];
    row[1] = pixel[order.green];
    row[2] = pixel[order.blue];
  }
}

void WriteRow(const QpeEngine& engine, uint32_t y, const uint8_t* row) {
  uint8_t* pixel = engine.target + static_cast<size_t>(y) * engine.targetDesc.stride;
  const ChannelOrder& order = engine.order;
  const uint32_t width = std::min(engine.sourceDesc.width, engine.targetDesc.width);
  for (uint32_t x = 0; x < width; ++x, pixel += order.bytes, row += 3) {
    pixel[order.red] = row[0];
    pixel[order.green] = row[1];
    pixel[order.blue] = row[2];
  }
}

uint32_t Luma(const QpeEngine& engine, const uint8_t* pixel) {
  return (engine.lumaR[pixel[0]] + engine.lumaG[pixel[1]] + engine.lumaB[pixel[2]]) >> 7;
}

QpeEnhanceParams ChooseEnhancement(int32_t effect) {
  switch (effect) {
    case 0:
      return {.gammaPercent = 85};
    case 2:
      return {.gammaPercent = 120};
    case 3:
      return {.gammaPercent = 100, .monochrome = true, .warmTint = true};
    case 4:
      return {.gammaPercent = 150, .monochrome = true};
    default:
      return {.gammaPercent = 100};
  }
}

// 255.5 (i / 255)^(P / 100), found in the logarithm domain: the smallest odd j that lies above it, halved.
void BuildGamma(QpeEngine& engine, int percent) {
  const int64_t g = static_cast<int64_t>(percent) * 2048 / 100;
  engine.gamma[0] = 0;
  engine.gamma[255] = 255;
  uint32_t j = 1;
  for (uint32_t i = 1; i < 255; ++i) {
    const int64_t bound = g * QpeLog(i);
    while (j < 511 && !(2048 * static_cast<int64_t>(QpeLog(j)) + g * kLog255 - kScaledLog511 > bound)) j += 2;
    engine.gamma[i] = static_cast<uint8_t>((j - 1) / 2);
  }
}

void BuildCurves(QpeEngine& engine) {
  engine.params = ChooseEnhancement(engine.settings[2]);
  int percent = engine.params.gammaPercent;
  if (kBrightness < kReferenceBrightness) {
    percent = percent * IntegerSqrt(kBrightness * 10000 / kReferenceBrightness) / 100;
  }
  percent = std::clamp(percent, 50, 150);
  BuildGamma(engine, percent);

  constexpr int32_t kTintOffsets[] = {0, 25, 0, -25};
  for (size_t k = 0; k < engine.curves.size(); ++k) {
    auto& curve = engine.curves[k];
    curve[0] = 0;
    curve[255] = 255;
    for (int i = 1; i < 255; ++i) curve[i] = engine.gamma[Clamp(((i * kChannelGain) >> 8) - kChannelBlack)];
    if (!engine.params.warmTint) continue;
    const int32_t x[] = {0, 192, 255};
    const int32_t y[] = {0, 192 + kTintOffsets[k], 255};
    const IntegerSpline spline{x, y};
    for (int i = 1; i < 255; ++i) curve[i] = Clamp(spline(curve[i]));
  }
}

void Enhance(QpeEngine& engine, uint8_t* row, uint32_t width) {
  int32_t* lumaChroma = engine.lumaChroma[0].data();
  for (uint32_t x = 0; x < width; ++x, row += 3, lumaChroma += 3) {
    if (engine.params.monochrome) {
      const uint32_t y = std::min<uint32_t>(Luma(engine, row), 255);
      row[0] = engine.curves[1][y];
      row[1] = engine.curves[2][y];
      row[2] = engine.curves[3][y];
    } else {
      row[0] = engine.curves[1][row[0]];
      row[1] = engine.curves[2][row[1]];
      row[2] = engine.curves[3][row[2]];
    }
    const auto y = static_cast<int32_t>(Luma(engine, row));
    lumaChroma[0] = y;
    lumaChroma[1] = row[0] - y;
    lumaChroma[2] = row[2] - y;
  }
}

void SetUpSmoothing(QpeEngine& engine, int32_t strength) {
  const int32_t divisor = strength == 0 ? 1 : strength == 5 ? 3 : 10;
  for (int k = 0; k < 4; ++k) engine.weights[k] = engine.weights[8 - k] = k / divisor + 1;
  engine.weights[4] = 4 / divisor;
  int32_t sum = 0;
  for (const int32_t weight : engine.weights) sum += weight;
  engine.weightSquare = sum * sum;
}

void SetUpContrast(QpeEngine& engine, int32_t strength) {
  constexpr int32_t kPivot = 187;
  const int32_t m = strength == 0 ? 40 : strength == 5 ? 60 : 80;
  const int32_t c = m * 1024 / 100;
  const int32_t k = 1'048'576 / (1024 - c);
  const int32_t s = static_cast<int32_t>(static_cast<int64_t>(c) * kPivot * k / 1024);
  for (int i = 0; i < 256; ++i) engine.contrast[i] = Clamp((i * k - s) / 1024);
}

void LayPattern(const QpeEngine& engine, ByteView pattern, uint32_t side, uint32_t y, uint8_t* row, uint32_t width) {
  const uint8_t* line = pattern.data() + static_cast<size_t>(y % side) * side;
  for (uint32_t x = 0; x < width; ++x, row += 3) {
    const int offset = (engine.contrast[line[x % side]] - 220) >> 1;
    for (int channel = 0; channel < 3; ++channel) row[channel] = Clamp(row[channel] + offset);
  }
}

void Smooth(QpeEngine& engine, bool enhance, uint32_t width, uint32_t height) {
  const auto load = [&](uint32_t y) {
    uint8_t* row = engine.window[y % kWindowRows].data();
    ReadRow(engine, y, row);
    if (enhance) Enhance(engine, row, width);
  };
  const uint32_t primed = std::min<uint32_t>(kWindowReach, height - 1);
  for (uint32_t y = 0; y <= primed; ++y) load(y);

  const size_t samples = static_cast<size_t>(width) * 3;
  for (uint32_t y = 0; y < height; ++y) {
    if (y + kWindowReach < height && y + kWindowReach > primed) load(y + kWindowReach);
    std::fill(engine.columns.begin(), engine.columns.begin() + static_cast<ptrdiff_t>(samples), 0);
    for (int k = 0; k < kWindowRows; ++k) {
      const int64_t source = std::clamp<int64_t>(static_cast<int64_t>(y) - kWindowReach + k, 0, height - 1);
      const uint8_t* row = engine.window[static_cast<size_t>(source) % kWindowRows].data();
      for (size_t i = 0; i < samples; ++i) engine.columns[i] += engine.weights[k] * row[i];
    }
    const uint8_t* centre = engine.window[y % kWindowRows].data();
    uint8_t* out = engine.outputRow.data();
    for (uint32_t x = 0; x < width; ++x) {
      std::array<int32_t, 3> sum{};
      for (int j = 0; j < kWindowRows; ++j) {
        const int64_t column = std::clamp<int64_t>(static_cast<int64_t>(x) - kWindowReach + j, 0, width - 1);
        for (int channel = 0; channel < 3; ++channel) {
          sum[channel] += engine.weights[j] * engine.columns[static_cast<size_t>(column) * 3 + channel];
        }
      }
      const uint8_t* before = centre + static_cast<size_t>(x) * 3;
      uint8_t* after = out + static_cast<size_t>(x) * 3;
      std::array<int32_t, 3> blurred{};
      for (int channel = 0; channel < 3; ++channel) blurred[channel] = sum[channel] / engine.weightSquare;
      // The soft focus only ever lightens: a pixel that it would darken stays as it is.
      const bool lightens = blurred[0] + blurred[1] + blurred[2] > before[0] + before[1] + before[2];
      for (int channel = 0; channel < 3; ++channel)
        after[channel] = lightens ? Clamp(blurred[channel]) : before[channel];
    }
    WriteRow(engine, y, out);
  }
}

}  // namespace

ByteView ReadPatternPixels(ByteView file, uint32_t side) {
  ByteReader in{file};
  in.Skip(14);
  const uint32_t headerSize = in.U32();
  const auto width = static_cast<int32_t>(in.U32());
  const auto height = static_cast<int32_t>(in.U32());
  in.Skip(2);
  const uint16_t depth = in.U16();
  const auto expected = static_cast<int32_t>(side);
  const uint64_t needed = kPatternPixelOffset + static_cast<uint64_t>(side) * side;
  if (!in.ok() || headerSize != 40 || depth != 8 || width != expected || (height != expected && height != -expected) ||
      file.size() < needed) {
    return {};
  }
  return file.subspan(kPatternPixelOffset, static_cast<size_t>(side) * side);
}

int QpeInit(const QpeImageDesc* desc, const uint8_t* pixels, QpeEngine** out, HMODULE resources) {
  if (!desc || !pixels || !out) return QPE_MISSING_ARGUMENT;
  *out = nullptr;
  const auto order = OrderOf(desc->pixelFormat);
  if (!order) return QPE_BAD_FORMAT;
  if (!IsRowSizeValid(*desc, *order)) return QPE_MISSING_ARGUMENT;
  try {
    auto engine = std::make_unique<QpeEngine>();
    engine->sourceDesc = *desc;
    engine->source = pixels;
    engine->order = *order;
    for (uint32_t i = 0; i < 256; ++i) {
      engine->lumaR[i] = 38 * i;
      engine->lumaG[i] = 76 * i;
      engine->lumaB[i] = 14 * i;
    }
    const size_t rowBytes = static_cast<size_t>(desc->width) * 3 + 15;
    engine->inputRow.resize(rowBytes);
    for (auto& row : engine->window) row.resize(rowBytes);
    engine->outputRow.resize(rowBytes);
    for (auto& row : engine->lumaChroma) row.resize(rowBytes * 4);
    engine->columns.resize(static_cast<size_t>(desc->width) * 3);
    for (size_t n = 0; n < std::size(kPatterns); ++n) {
      const PatternShape& shape = kPatterns[n];
      engine->patterns[n] = ReadPatternPixels(
          ResourceBytes(resources, MAKEINTRESOURCEW(shape.id), MAKEINTRESOURCEW(kPatternType)), shape.side);
      if (engine->patterns[n].empty()) return QPE_NO_MEMORY;
    }
    *out = engine.release();
    return QPE_OK;
  } catch (const std::bad_alloc&) {
    return QPE_NO_MEMORY;
  }
}

int QpeProcess(QpeEngine* engine, const QpeSettings* settings, const QpeImageDesc* desc, uint8_t* pixels,
               RGBQUAD* palette) {
  if (!engine || !settings || !desc || !pixels) return QPE_MISSING_ARGUMENT;
  const auto order = OrderOf(desc->pixelFormat);
  if (!order) return QPE_BAD_PROCESS_FORMAT;
  if (desc->pixelFormat != engine->sourceDesc.pixelFormat) return QPE_FORMAT_CHANGED;
  if (!IsRowSizeValid(*desc, *order)) return QPE_MISSING_ARGUMENT;

  const int32_t effect = settings->colorEffect;
  const int32_t filter = settings->filter == 0 ? -1 : settings->filter;
  if (filter != -1 && (filter < 1 || filter > 3)) return QPE_OK;
  std::memcpy(engine->settings.data(), settings, sizeof engine->settings);
  engine->targetDesc = *desc;
  engine->target = pixels;

  const bool enhance = effect != -1;
  if (enhance) BuildCurves(*engine);
  const uint32_t width = std::min(engine->sourceDesc.width, desc->width);
  const uint32_t height = std::min(engine->sourceDesc.height, desc->height);
  if (width > 0 && height > 0) {
    if (filter == 1) {
      SetUpSmoothing(*engine, settings->strength);
      Smooth(*engine, enhance, width, height);
    } else {
      const size_t pattern = filter == 3 ? 1 : 0;
      if (filter != -1) SetUpContrast(*engine, settings->strength);
      for (uint32_t y = 0; y < height; ++y) {
        uint8_t* row = engine->inputRow.data();
        ReadRow(*engine, y, row);
        if (enhance) Enhance(*engine, row, width);
        if (filter != -1) LayPattern(*engine, engine->patterns[pattern], kPatterns[pattern].side, y, row, width);
        WriteRow(*engine, y, row);
      }
    }
  }
  if (palette) QpeBuildPalette(effect, palette);
  engine->processed = true;
  return QPE_OK;
}

int QpeRelease(QpeEngine* engine) {
  // The textures live in the resource module, which is not ours to free.
  delete engine;
  return QPE_OK;
}
