// Stamp records and picture files for the tests and benchmarks of the stamp engine.
#pragma once

#include <windows.h>

#include <span>
#include <string_view>

#include "base/bytes.h"
#include "base/text.h"
#include "stamp/record.h"

// Black, upright and in the middle of the page.
inline StampRecord TextStamp(std::wstring_view text) {
  StampRecord record = BlankMarkRecord(StampCollection::Stamps);
  record.number = STAMP_NUMBER_FIRST_REGISTERED;
  record.kind = STAMP_KIND_USER_TEXT;
  record.layout = STAMP_LAYOUT_SINGLE;
  record.sizeMode = STAMP_SIZE_FIT_PAGE;
  record.scale = 50;
  record.density = 100;
  SetFieldText(record.text, text);
  SetFieldText(record.font, L"Arial");
  return record;
}

inline StampRecord RowsStamp(std::wstring_view text) {
  StampRecord record = TextStamp(text);
  record.layout = STAMP_LAYOUT_ROWS;
  record.scale = 3;
  record.rowSpacing = 2;
  return record;
}

inline StampRecord TileTintBlock(std::wstring_view text) {
  StampRecord record = TextStamp(text);
  record.layout = STAMP_LAYOUT_TILE;
  record.colorMode = STAMP_COLOR_MODE_LIGHT;
  record.scale = 100;
  record.rowSpacing = 10;
  return record;
}

inline StampRecord PictureStamp(std::wstring_view path) {
  StampRecord record = TextStamp(L"");
  record.kind = STAMP_KIND_PICTURE;
  SetFieldText(record.file, path);
  return record;
}

// A BMP file whose pixels are bytes of `lower` in the lower half and of `upper` in the upper one.
inline Bytes BmpFile(SIZE size, WORD bitCount, BYTE lower = 0, BYTE upper = 0, std::span<const RGBQUAD> palette = {}) {
  const size_t half = (static_cast<size_t>(size.cx) * bitCount + 31) / 32 * 4 * size.cy / 2;
  const auto offset = static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + palette.size_bytes());
  ByteWriter out;
  out.Write(BITMAPFILEHEADER{0x4D42, static_cast<DWORD>(offset + 2 * half), 0, 0, offset});
  out.Write(BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), size.cx, size.cy, 1, bitCount, BI_RGB, 0, 0, 0,
                             static_cast<DWORD>(palette.size())});
  for (const RGBQUAD& color : palette) out.Write(color);
  out.Append(Bytes(half, lower));
  out.Append(Bytes(half, upper));
  return out.Release();
}
