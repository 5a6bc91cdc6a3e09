#include "ui/framework/managers/image_list.h"

#include "core/ui_resource.h"

namespace UIProc {

// The model's pictures have 24 bits a pixel. A list of the default depth would match every pixel of every picture to
// sixteen colours while the sheet opens, and draw them coarser.
CImageList::CImageList(IUIResource& resource, SIZE size, UINT count, UINT firstBitmapId)
    : list_{ImageList_Create(size.cx, size.cy, ILC_MASK | ILC_COLOR24, static_cast<int>(count), 0)} {
  const UniqueDC pictureDC{CreateCompatibleDC(nullptr)};
  const UniqueDC maskDC{CreateCompatibleDC(nullptr)};
  for (UINT index = 0; list_ && index < count; ++index) {
    const UniqueBitmap picture = resource.LoadBitmap(LOWORD(firstBitmapId + index));
    BITMAP shape{};
    if (!picture || !GetObjectW(picture.get(), sizeof shape, &shape)) continue;

    // Drawn into one bit a pixel, the background colour becomes 1 and every other colour 0.
    const UniqueBitmap mask{CreateBitmap(shape.bmWidth, shape.bmHeight, 1, 1, nullptr)};
    {
      const ScopedSelect source{pictureDC.get(), picture.get()};
      const ScopedSelect target{maskDC.get(), mask.get()};
      BitBlt(maskDC.get(), 0, 0, shape.bmWidth, shape.bmHeight, pictureDC.get(), 0, 0, SRCCOPY);
    }
    ImageList_Add(list_.get(), picture.get(), mask.get());
  }
}

}  // namespace UIProc
