/*
 * Copies the pixels of a device context into memory once, then answers questions about them
 * without going back to GDI. The constructor fills a single vector row by row in the DIB's channel
 * order, and the lookups translate the COLORREF instead of the pixels. SavePng hands the same
 * vector to Windows Imaging.
 */
#include "host/ui/picture.h"

#include <wincodec.h>

#include <algorithm>

#include "base/com.h"
#include "base/handles.h"
#include "host/spooler/host.h"

namespace host {
namespace {

// A COLORREF is 0x00BBGGRR and a DIB pixel 0x00RRGGBB, so RGB(255, 0, 0), stored as 0x0000FF,
// becomes 0xFF0000. The swap is its own inverse and serves both directions.
DWORD SwapRedAndBlue(DWORD colour) { return RGB(GetBValue(colour), GetGValue(colour), GetRValue(colour)); }

}  // namespace

Picture::Picture(HDC source, const RECT& area) : width_{area.right - area.left}, height_{area.bottom - area.top} {
  // The negative height puts the top row first, which At relies on.
  const BITMAPINFO info{
      {.biSize = sizeof(BITMAPINFOHEADER), .biWidth = width_, .biHeight = -height_, .biPlanes = 1, .biBitCount = 32}};
  void* bits = nullptr;
  const UniqueBitmap bitmap{CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0)};
  const UniqueDC memory{CreateCompatibleDC(nullptr)};
  const ScopedSelect selected{memory.get(), bitmap.get()};
  Require(bitmap && BitBlt(memory.get(), 0, 0, width_, height_, source, area.left, area.top, SRCCOPY),
          L"cannot take a picture");
  // GDI may still hold the copy in its batch, so it is flushed before the bits are read directly.
  GdiFlush();
  pixels_.assign(static_cast<DWORD*>(bits), static_cast<DWORD*>(bits) + static_cast<size_t>(width_) * height_);
  // The unused top byte may hold anything, and would upset Count and the comparison of pictures.
  for (DWORD& pixel : pixels_) pixel &= 0xFFFFFF;
}

COLORREF Picture::At(int x, int y) const {
  // An x past the edge would read a neighbouring row unnoticed, whereas a bad y leaves the vector
  // and makes at() throw.
  Require(x >= 0 && x < width_, L"the pixel lies outside the picture");
  return SwapRedAndBlue(pixels_.at(static_cast<size_t>(y) * width_ + x));
}

int Picture::Count(COLORREF colour) const {
  return static_cast<int>(std::ranges::count(pixels_, SwapRedAndBlue(colour)));
}

int Picture::CountColourful() const {
  constexpr int kFarApart = 40;
  // Only the spread matters, not which channel is which: 200, 180, 160 spreads by 40 and is not
  // counted, 200, 180, 159 is.
  return static_cast<int>(std::ranges::count_if(pixels_, [](DWORD pixel) {
    const int channels[] = {GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)};
    return *std::ranges::max_element(channels) - *std::ranges::min_element(channels) > kFarApart;
  }));
}

void Picture::SavePng(const std::wstring& path) const {
  const auto check = [&](HRESULT result) { Require(SUCCEEDED(result), L"cannot save " + path); };
  const ComApartment apartment;
  ComPtr<IWICImagingFactory> factory;
  check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(factory.GetAddressOf())));
  ComPtr<IWICBitmap> bitmap;
  const UINT stride = width_ * sizeof(DWORD);
  auto* bytes = reinterpret_cast<BYTE*>(const_cast<DWORD*>(pixels_.data()));
  check(factory->CreateBitmapFromMemory(width_, height_, GUID_WICPixelFormat32bppBGR, stride, stride * height_, bytes,
                                        &bitmap));
  ComPtr<IWICStream> file;
  check(factory->CreateStream(&file));
  check(file->InitializeFromFilename(path.c_str(), GENERIC_WRITE));
  ComPtr<IWICBitmapEncoder> encoder;
  check(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder));
  check(encoder->Initialize(file.Get(), WICBitmapEncoderNoCache));
  ComPtr<IWICBitmapFrameEncode> frame;
  check(encoder->CreateNewFrame(&frame, nullptr));
  check(frame->Initialize(nullptr));
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  check(frame->SetPixelFormat(&format));
  check(frame->WriteSource(bitmap.Get(), nullptr));
  // The frame has to be committed before the encoder that holds it.
  check(frame->Commit());
  check(encoder->Commit());
}

}  // namespace host
