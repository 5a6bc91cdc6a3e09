#include "stamp/draw_stamp.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "base/handles.h"
#include "base/text.h"
#include "stamp/render/image.h"

namespace StampExport {
namespace {

using Stamp::CStampImage;

// The address is left to the live value.
Stamp::MacroMap MacroValuesOf(const StampInfoBlock& job) {
  const auto moment = [&](StampMacroId id) {
    return job.time.wYear == 0 ? std::wstring{} : CStampImage::GetMacroValue(id, &job.time).value();
  };
  return {
      {StampMacroId::User, std::wstring{FieldText(job.userName)}},
      {StampMacroId::Computer, std::wstring{FieldText(job.computerName)}},
      {StampMacroId::Date, moment(StampMacroId::Date)},
      {StampMacroId::Time, moment(StampMacroId::Time)},
      {StampMacroId::Document, std::wstring{FieldText(job.documentName)}},
      {StampMacroId::CopyNumber, job.copyNumber == 0 ? std::wstring{} : std::to_wstring(job.copyNumber)},
  };
}

int Magnitude(LONG height) {
  ThrowUnless(height != LONG_MIN);
  return std::abs(height);
}

// A bit count of 0 keeps the bitmap's own.
StampDib ReadPixels(HDC dc, HBITMAP bitmap, WORD bitCount, bool topDown) {
  const BITMAP source = Stamp::Describe(bitmap);
  StampDib dib = AllocStampDib({source.bmWidth, source.bmHeight}, bitCount != 0 ? bitCount : source.bmBitsPixel);
  BITMAPINFOHEADER& header = dib.info.get()->bmiHeader;
  if (topDown) header.biHeight = -header.biHeight;
  ThrowUnless(GetDIBits(dc, bitmap, 0, source.bmHeight, dib.bits.get(), dib.info.get(), DIB_RGB_COLORS) ==
              source.bmHeight);
  // Callers get a whole palette or none, however many entries the bitmap had.
  header.biClrUsed = 0;
  return dib;
}

}  // namespace

StampBitmap CDrawStamp::CreateStampBitmap(const StampRecord& record, const StampInfoBlock& job,
                                          const StampBitmapRequest& request) const {
  auto image = CreateImage(record, request);
  const ScopeExit release{[&] { ReleaseImage(image); }};
  ThrowUnless(image);
  image->SetMacroMaps({}, MacroValuesOf(job));
  return DrawToDib(*image, request);
}

StampBitmap CDrawStamp::DrawToDib(CStampImage& image, const StampBitmapRequest& request) {
  const bool pageSized = request.imageWidth == 0 && request.imageHeight == 0;
  const LONG width = pageSized ? request.pageWidth : request.imageWidth;
  const LONG height = pageSized ? request.pageHeight : request.imageHeight;
  ThrowUnless(image.SetImageSize(width, Magnitude(height)));
  ThrowUnless(image.SetPageSize(request.pageWidth, Magnitude(request.pageHeight)));
  ThrowUnless(request.bitCount == 0 || GetPaletteSize(request.bitCount));

  const UniqueDC display{CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr)};
  const bool cropped = request.crop == 1;
  const HBITMAP bitmap =
      image.Render(display.get(), cropped ? Stamp::RenderMode::Cropped : Stamp::RenderMode::Whole).value();
  if (!bitmap) return {};

  StampBitmap result{ReadPixels(display.get(), bitmap, request.bitCount, /*topDown=*/height < 0)};
  if (cropped && !IsTextLayoutStamp(image)) {
    const RECT bounds = image.GetStampPosition(display.get()).value().bounds;
    result.origin = {std::max(bounds.left, 0L), std::max(bounds.top, 0L)};
  }
  return result;
}

std::unique_ptr<CStampImage> CDrawStampPage::CreateImage(const StampRecord& record,
                                                         const StampBitmapRequest& request) const {
  return std::make_unique<CStampImage>(record, nullptr, Stamp::ImagePurpose::Export, request.bitCount);
}

void CDrawStampPage::ReleaseImage(std::unique_ptr<CStampImage>& image) const { image.reset(); }

}  // namespace StampExport
