#include "ui/framework/controls/statics.h"

#include "core/xml/xml_core.h"
#include "ui/framework/controls/pictures.h"

namespace UIProc {

void CIcon::SetIcon(UINT iconId) {
  UniqueIcon icon = LoadIconResource(GetResources(), iconId);
  if (!icon) return;
  Send(STM_SETICON, reinterpret_cast<WPARAM>(icon.get()));
  // The window has let go of the one before.
  icon_ = std::move(icon);
}

void CComIcon::Init() {
  if (const auto icon = GetCore().GetItemAttribute(FID_PICTURE_LIST, GetID(), attr::kPictureId)) SetIcon(*icon);
}

bool CComBitmap::OnDrawItem(const DRAWITEMSTRUCT& item) {
  const auto image = GetCore().GetItemAttribute(FID_PICTURE_LIST, GetID(), attr::kPictureId);
  if (!image) return false;
  if (const auto mask = GetCore().GetItemAttribute(FID_PICTURE_LIST, GetID(), attr::kMaskId)) {
    DrawMaskedBitmapItem(item, GetResources(), *image, *mask);
  } else {
    DrawBitmapItem(item, GetResources(), *image);
  }
  return true;
}

}  // namespace UIProc
