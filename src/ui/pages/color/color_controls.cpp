#include "ui/pages/color/color_controls.h"

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "base/bytes.h"
#include "base/module.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/controls/pictures.h"
#include "ui/framework/ps_dlg_obj.h"

namespace UIProc {
namespace {

constexpr UINT kSamplePhoto = 2310;

int32_t ColorEffectOf(ItemID tone) {
  switch (tone) {
    case 1:
      return 1;
    case 2:
      return 3;
    case 3:
      return 2;
    case 4:
      return 4;
    case 5:
      return -1;
    default:
      return 0;
  }
}

int32_t StrengthOf(int effect) {
  switch (effect) {
    case 1:
      return 0;
    case 3:
      return 10;
    default:
      return 5;
  }
}

struct EngineRelease {
  void operator()(QpeEngine* engine) const noexcept { QpeRelease(engine); }
};

}  // namespace

std::optional<SamplePhoto> ReadSamplePhoto(ByteView resource) {
  ByteReader in{resource};
  const auto header = in.Read<BITMAPINFOHEADER>();
  if (!in.ok() || header.biSize != sizeof(BITMAPINFOHEADER) || header.biWidth <= 0 || header.biHeight <= 0 ||
      header.biPlanes != 1 || header.biBitCount != 24 || header.biCompression != BI_RGB || header.biClrUsed != 0) {
    return std::nullopt;
  }
  const uint64_t stride = (static_cast<uint64_t>(header.biWidth) * 3 + 3) / 4 * 4;
  const uint64_t size = stride * static_cast<uint64_t>(header.biHeight);
  if (size > in.remaining()) return std::nullopt;
  return SamplePhoto{header, in.Take(static_cast<size_t>(size)), static_cast<uint32_t>(stride)};
}

void DrawColourPicture(const DRAWITEMSTRUCT& item, HMODULE resources, UINT imageId, UINT maskId) {
  DrawMaskedBitmapItem(item, resources, imageId, maskId);
}

bool CQpeEffectSlider::OnScroll() {
  if (!CSlider::OnScroll()) return false;
  page_.RefreshControl(IDC_QPE_PREVIEW, kWithDependents);
  return true;
}

QpeSettings MakeQpeSettings(const CPsDlgObj& page) {
  QpeSettings settings;
  settings.colorEffect = ColorEffectOf(GetCtrlItemID(page, IDC_SETTING_217));
  const ItemID filter = GetCtrlItemID(page, IDC_QPE_MODE);
  settings.filter = filter <= 3 ? static_cast<int32_t>(filter) : -1;
  settings.strength = StrengthOf(GetCtrlNumValue(page, IDC_QPE_EFFECT));
  settings.option = IsCtrlOn(page, IDC_SETTING_513) ? 1 : 0;
  settings.colorMode = IsCtrlItemCurrent(page, IDC_EXT_COLOR) ? 2 : 1;
  return settings;
}

UniqueBitmap CQPEIcon::BuildPreview(const DRAWITEMSTRUCT& item) const try {
  HMODULE resources = GetResources();
  const auto photo = ReadSamplePhoto(ResourceBytes(resources, MAKEINTRESOURCEW(kSamplePhoto), RT_BITMAP));
  if (!photo) return {};
  std::vector<uint8_t> pixels(photo->rows.begin(), photo->rows.end());
  QpeImageDesc desc{.width = static_cast<uint32_t>(photo->header.biWidth),
                    .height = static_cast<uint32_t>(photo->header.biHeight),
                    .bitCount = 24,
                    .pixelFormat = QPE_PIXEL_BGR,
                    .bitsPerChannel = 8,
                    .stride = photo->stride};
  const QpeSettings settings = MakeQpeSettings(page_);

  QpeEngine* made = nullptr;
  if (QpeInit(&desc, pixels.data(), &made, resources) != QPE_OK) return {};
  const std::unique_ptr<QpeEngine, EngineRelease> engine{made};
  std::vector<RGBQUAD> colours(256);
  if (QpeProcess(engine.get(), &settings, &desc, pixels.data(), colours.data()) != QPE_OK) return {};

  std::vector<BYTE> block(sizeof(LOGPALETTE) + 255 * sizeof(PALETTEENTRY));
  auto* palette = reinterpret_cast<LOGPALETTE*>(block.data());
  palette->palVersion = 0x300;
  palette->palNumEntries = 256;
  for (size_t n = 0; n < colours.size(); ++n) {
    palette->palPalEntry[n] = {colours[n].rgbRed, colours[n].rgbGreen, colours[n].rgbBlue, 0};
  }
  const UniquePalette created{CreatePalette(palette)};
  HPALETTE previous = created ? SelectPalette(item.hDC, created.get(), FALSE) : nullptr;
  if (created) RealizePalette(item.hDC);
  BITMAPINFO info{.bmiHeader = photo->header};
  UniqueBitmap bitmap{CreateDIBitmap(item.hDC, &photo->header, CBM_INIT, pixels.data(), &info, DIB_RGB_COLORS)};
  if (previous) SelectPalette(item.hDC, previous, TRUE);
  return bitmap;
} catch (const std::bad_alloc&) {
  return {};
}

bool CQPEIcon::OnDrawItem(const DRAWITEMSTRUCT& item) {
  const UniqueBitmap preview = BuildPreview(item);
  if (!preview) return false;
  const SIZE size = GetBitmapSize(preview.get());
  const BitmapDC source{item.hDC, preview.get()};
  const int left = item.rcItem.left + (WidthOf(item.rcItem) - size.cx) / 2;
  const int top = item.rcItem.top + (HeightOf(item.rcItem) - size.cy) / 2;
  BitBlt(item.hDC, left, top, size.cx, size.cy, source.get(), 0, 0, SRCCOPY);
  return true;
}

}  // namespace UIProc
