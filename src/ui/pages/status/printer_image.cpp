#include "ui/pages/status/printer_image.h"

#include <algorithm>

#include "core/model_names.h"
#include "core/xml/xml_core.h"
#include "ui/framework/controls/pictures.h"
#include "ui/framework/managers/ui_proc_mgr.h"

namespace UIProc {
namespace {

constexpr std::wstring_view kHighlightIcon = L"K";
constexpr UINT IDB_QUALITY_MASK = 2429;
constexpr UINT IDB_QUALITY_SELECTED_MASK = 2430;

struct QualityPicture {
  UINT control;
  UINT image;
};
constexpr QualityPicture kColorPictures[] = {{10139, 2401}, {10141, 2403}, {10143, 2405}, {10145, 2407}, {10147, 2409}};
constexpr QualityPicture kMonochromePictures[] = {{10149, 2421}, {10151, 2423}, {10153, 2425}};

}  // namespace

void CPrinterImage::DrawItemIcons(HDC dc, FunctionID function) {
  UICore::IUICore& core = GetManager().GetCore();
  if (!core.HasFunction(function)) return;
  for (const ItemID item : core.GetItemIDList(function)) {
    if (!core.IsItemVisible(function, item)) continue;
    const auto icon = core.GetItemAttribute(function, item, attr::kPictureId);
    if (icon && *icon >= 1) DrawIcon(dc, *icon);
  }
}

void CPrinterImage::DrawIcon(HDC dc, UINT iconId) {
  const HMODULE module = GetResources();
  if (!module) return;
  auto [place, added] = icons_.try_emplace({module, iconId});
  if (added) place->second.reset(static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(iconId), IMAGE_ICON, 0, 0, 0)));
  if (place->second) DrawIconEx(dc, 0, 0, place->second.get(), 0, 0, 0, nullptr, DI_NORMAL);
}

bool CPrinterImage::OnDrawItem(const DRAWITEMSTRUCT& item) {
  const HWND window = GetHWND();
  if (!window || !item.hDC) return true;
  if (!GetManager().XmlCore()) return false;
  RECT client{};
  GetClientRect(window, &client);
  const BitmapDC canvas{item.hDC, SIZE{client.right, client.bottom}};
  if (!canvas) return false;
  FillRect(canvas.get(), &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));

  UICore::IUICore& core = GetManager().GetCore();
  DrawItemIcons(canvas.get(), FID_PAPER_SOURCE);
  DrawItemIcons(canvas.get(), FID_OUTPUT_TRAY);
  if (markCurrentSource_) {
    const auto current = core.GetCurrentItemID(FID_PAPER_SOURCE);
    if (!current) return false;
    const auto highlight = core.GetItemAttribute(FID_PAPER_SOURCE, *current, kHighlightIcon);
    if (highlight && *highlight >= 1) DrawIcon(canvas.get(), *highlight);
  }
  canvas.CopyTo(item.hDC, client);
  return true;
}

bool CPrnQualityImage::OnDrawItem(const DRAWITEMSTRUCT& item) {
  if (!GetManager().XmlCore()) return false;
  UICore::IUICore& core = GetManager().GetCore();
  const bool monochrome = core.GetCurrentItemID(FID_COLOR_MODE) == kOn;
  const std::span<const QualityPicture> pictures = monochrome ? std::span<const QualityPicture>{kMonochromePictures}
                                                              : std::span<const QualityPicture>{kColorPictures};
  const auto picture = std::ranges::find(pictures, GetID(), &QualityPicture::control);
  if (picture == pictures.end()) return false;
  const auto quality = core.GetCurrentItemID(monochrome ? FID_MONO_QUALITY : FID_COLOR_QUALITY);
  const CtrlBinding radio = GetManager().GetPageData().GetCtrlBinding(radioID_);
  const bool selected = quality && static_cast<int>(*quality) == radio.item;
  DrawMaskedPicture(item, GetResources(), picture->image + (selected ? 1 : 0),
                    selected ? IDB_QUALITY_SELECTED_MASK : IDB_QUALITY_MASK);
  return true;
}

}  // namespace UIProc
