// A run of the resource module's bitmaps as an image list in which white is transparent.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "base/error_trap.h"
#include "base/handles.h"

class IUIResource;

namespace UIProc {

class CImageList : public CErrorTrap {
 public:
  // A bitmap that the module lacks is left out, and the later ones move up.
  CImageList(IUIResource& resource, SIZE size, UINT count, UINT firstBitmapId);

  HIMAGELIST get() const noexcept { return list_.get(); }

 private:
  UniqueHandle<HIMAGELIST, ImageList_Destroy> list_;
};

}  // namespace UIProc
