// The engine behind the preview of the automatic photo enhancement (QPE): it rewrites a 24- or 32-bit image in place
// as the printer's enhancement and filters would change it, and makes a palette for displays of 256 colours.
//
// It is only ever given the model's sample photo, so the figures that steer the enhancement are that photo's own
// analysis, fixed in the engine. Everything is integer arithmetic over tables, row by row, so that the memory used does
// not grow with the height of the image.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "base/bytes.h"

// What to show: built for every preview from the current settings.
struct QpeSettings {
  int32_t cbSize = sizeof(QpeSettings);
  int32_t version = 1;
  int32_t colorEffect = 0;  // -1 none; 0 to 4 the kinds of enhancement
  int32_t filter = -1;      // -1 or 0 none, 1 soft focus, 2 and 3 the two textures
  int32_t strength = 5;     // 0, 5 or 10
  int32_t option = 0;
  int32_t colorMode = 2;  // 1 black and white, 2 colour
  int32_t reserved[7] = {};
};
static_assert(sizeof(QpeSettings) == 56);

// The layouts of a pixel.
enum QpePixelFormat : uint16_t {
  QPE_PIXEL_RGB = 1,
  QPE_PIXEL_BGR = 2,
  QPE_PIXEL_XRGB = 4,
  QPE_PIXEL_BGRX = 8,
};

struct QpeImageDesc {
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t bitCount = 0;
  uint16_t pixelFormat = 0;
  uint16_t bitsPerChannel = 8;
  uint32_t stride = 0;
  uint8_t reserved[12] = {};
};
static_assert(sizeof(QpeImageDesc) == 32);

enum QpeResult : int {
  QPE_OK = 0,
  QPE_BAD_FORMAT = 4,
  QPE_BAD_PROCESS_FORMAT = 6,
  QPE_NO_MEMORY = 7,
  QPE_MISSING_ARGUMENT = 13,
  QPE_FORMAT_CHANGED = 17,
};

struct QpeEngine;

// The resource module holds the two textures. Every failure frees what was made.
int QpeInit(const QpeImageDesc* desc, const uint8_t* pixels, QpeEngine** out, HMODULE resources);
// Reads the rows given to QpeInit and writes them into `pixels`, which may be the same buffer. `palette` may be null.
int QpeProcess(QpeEngine* engine, const QpeSettings* settings, const QpeImageDesc* desc, uint8_t* pixels,
               RGBQUAD* palette);
int QpeRelease(QpeEngine* engine);

// The pixels of a texture: a BMP file of 8 bits with a full colour table, `side` pixels each way. Empty when the file
// is of another shape or too short for its rows.
ByteView ReadPatternPixels(ByteView file, uint32_t side);
// 5000 times the natural logarithm of n, from a table of the primes below 512; for n from 1 to 511.
int32_t QpeLog(uint32_t n);
// The 3-3-2 colour cube, or its grey or warm-toned form for the two black-and-white enhancements.
void QpeBuildPalette(int32_t colorEffect, RGBQUAD* palette);
