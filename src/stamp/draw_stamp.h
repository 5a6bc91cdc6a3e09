// Draws a stamp for a program outside the driver, into a bitmap that the program then owns.
#pragma once

#include <windows.h>

#include <cstddef>
#include <memory>

#include "base/bytes.h"
#include "base/error_trap.h"
#include "stamp/record.h"
#include "stamp/render/dib.h"

static_assert(sizeof(StampInfoBlock) == 1636);
static_assert(offsetof(StampInfoBlock, computerName) == 530);
static_assert(offsetof(StampInfoBlock, documentName) == 1084);
static_assert(offsetof(StampInfoBlock, copyNumber) == 1608);
static_assert(sizeof(StampBitmapRequest) == 40);
static_assert(offsetof(StampBitmapRequest, x) == 12);
static_assert(offsetof(StampBitmapRequest, imageWidth) == 20);

namespace Stamp {
class CStampImage;
}

namespace StampExport {

struct StampBitmap {
  StampDib dib;    // both parts null when a cropped stamp covers nothing
  POINT origin{};  // of a cropped stamp on its image
};

class CDrawStamp : public CErrorTrap {
 public:
  // Throws for a request that makes no sense and for a stamp that cannot be drawn.
  StampBitmap CreateStampBitmap(const StampRecord& record, const StampInfoBlock& job,
                                const StampBitmapRequest& request) const;

 private:
  virtual std::unique_ptr<Stamp::CStampImage> CreateImage(const StampRecord& record,
                                                          const StampBitmapRequest& request) const = 0;
  // Called once the image has drawn, or failed to; the reference is null afterwards.
  virtual void ReleaseImage(std::unique_ptr<Stamp::CStampImage>& image) const = 0;
  static StampBitmap DrawToDib(Stamp::CStampImage& image, const StampBitmapRequest& request);
};

// The form for page printers.
class CDrawStampPage : public CDrawStamp {
 private:
  std::unique_ptr<Stamp::CStampImage> CreateImage(const StampRecord& record,
                                                  const StampBitmapRequest& request) const override;
  void ReleaseImage(std::unique_ptr<Stamp::CStampImage>& image) const override;
};

}  // namespace StampExport
