// Records of older versions of the driver, and of other drivers.

#include <algorithm>
#include <array>
#include <cstddef>

#include "base/bytes.h"
#include "base/text.h"
#include "devmode/conv_page_dev.h"
#include "devmode/old_devmode.h"

namespace {

struct PublicField {
  DWORD validBits;  // Any one of them makes it valid.
  size_t offset;
  size_t size = sizeof(short);
};

constexpr std::array<PublicField, 9> kPublicFields{{
    {DM_ORIENTATION, offsetof(DEVMODEW, dmOrientation)},
    {DM_PAPERSIZE, offsetof(DEVMODEW, dmPaperSize)},
    {DM_PAPERLENGTH | DM_PAPERWIDTH, offsetof(DEVMODEW, dmPaperLength), 2 * sizeof(short)},
    {DM_COPIES, offsetof(DEVMODEW, dmCopies)},
    {DM_DEFAULTSOURCE, offsetof(DEVMODEW, dmDefaultSource)},
    {DM_PRINTQUALITY, offsetof(DEVMODEW, dmPrintQuality)},
    {DM_COLOR, offsetof(DEVMODEW, dmColor)},
    {DM_DUPLEX, offsetof(DEVMODEW, dmDuplex)},
    {DM_COLLATE, offsetof(DEVMODEW, dmCollate)},
}};

// By the old code. Codes 2 and 4 have always come out the same.
constexpr std::array<SHORT, 9> kStampPositions{
    STAMP_POSITION_CENTER,      STAMP_POSITION_TOP_LEFT,  STAMP_POSITION_TOP_RIGHT,
    STAMP_POSITION_BOTTOM_LEFT, STAMP_POSITION_TOP_RIGHT, STAMP_POSITION_TOP,
    STAMP_POSITION_LEFT,        STAMP_POSITION_RIGHT,     STAMP_POSITION_BOTTOM};

constexpr WORD kOldStampOption39 = 0x1;
constexpr SHORT kLastOldPresetText = 2;

void CopyInto(DriverDevmode& record, size_t offset, ByteView bytes) {
  std::ranges::copy(bytes, WritableBytesOf(record).subspan(offset, bytes.size()).begin());
}

void UpgradePublicFields(DriverDevmode& record, const DEVMODEW& old) {
  record.dm.dmFields = old.dmFields;
  for (const PublicField& field : kPublicFields) {
    if (field.offset + field.size > old.dmSize || !(old.dmFields & field.validBits)) continue;
    record.dm.dmFields |= field.validBits;
    CopyInto(record, field.offset, BytesOf(old).subspan(field.offset, field.size));
  }
}

void UpgradeStamp(StampRecord& stamp, const OldStampRecord& old, WORD layoutFlags) {
  stamp.colorMode = STAMP_COLOR_MODE_INK;
  if (old.type == OldStampRecord::kPicture) {
    SetFieldText(stamp.file, FieldText(old.content));
    stamp.kind = STAMP_KIND_PICTURE;
  } else if (old.type == OldStampRecord::kText) {
    SetFieldText(stamp.text, FieldText(old.content));
    stamp.style = old.style & (STAMP_STYLE_BOLD | STAMP_STYLE_ITALIC);
    if (layoutFlags & LayoutFlags::kZoomByRate) {
      const bool preset = old.number > STAMP_NUMBER_NONE && old.number <= kLastOldPresetText;
      stamp.kind = preset ? STAMP_KIND_PRESET_TEXT : STAMP_KIND_USER_TEXT;
      if (preset) stamp.number = old.number;
    }
  }

  if (old.options & kOldStampOption39) stamp.options |= STAMP_OPTION_39_STAMP;
  if (layoutFlags & LayoutFlags::kStampOn) stamp.options |= STAMP_OPTION_38;
  if (layoutFlags & LayoutFlags::kSetting510) stamp.options |= STAMP_OPTION_40;
  if (old.position < kStampPositions.size()) stamp.position = kStampPositions[old.position];
  stamp.density = old.density;
  stamp.angle = old.angle;
  stamp.scale = old.scale;
  stamp.color = RGB(old.red, old.green, old.blue);
}

// The older versions had no tint blocks.
constexpr StampRecord kNoTintBlock{.size = sizeof(StampRecord),
                                   .kind = STAMP_KIND_PRESET_TEXT,
                                   .layout = STAMP_LAYOUT_ROWS,
                                   .position = STAMP_POSITION_CENTER,
                                   .sizeMode = STAMP_SIZE_FIT_PAGE,
                                   .style = STAMP_STYLE_BOLD,
                                   .value30 = 2,
                                   .mottle = 2,
                                   .colorMode = STAMP_COLOR_MODE_LIGHT};

void UpgradePrivateFields(DriverDevmode& record, const OldDevmode& old) {
  CopyInto(record, offsetof(OldDevmode, pageSettings), old.pageSettings);
  CopyInto(record, offsetof(OldDevmode, imageSettings), old.imageSettings);
  CopyInto(record, offsetof(DriverDevmode, setting826), old.jobSettings);
  UpgradeStamp(record.stamp, old.stamp, record.layoutFlags);
  CopyInto(record, offsetof(DriverDevmode, tintBlock), BytesOf(kNoTintBlock).first(offsetof(StampRecord, reserved)));
}

}  // namespace

// The working record is a current one already, so its version and sizes stay as they are.
bool CConvPageDev::UpgradeDevmode(const DEVMODEW* devmode) {
  OldDevmode old{};
  const ByteView bytes = DevmodeBytes(devmode);
  std::ranges::copy(bytes.first(std::min(bytes.size(), sizeof old)), WritableBytesOf(old).begin());
  const DEVMODEW& dm = old.dm;
  if (dm.dmSize < offsetof(DEVMODEW, dmOrientation)) return false;

  UpgradePublicFields(record_, dm);
  const bool first = dm.dmDriverVersion == OldDevmode::kFirstVersion;
  const bool second = dm.dmDriverVersion == OldDevmode::kSecondVersion;
  if (!first && !second) {
    partlyTrusted_ = true;
  } else if (dm.dmSize == sizeof dm &&
             dm.dmDriverExtra == (first ? OldDevmode::kFirstPrivateSize : OldDevmode::kSecondPrivateSize)) {
    UpgradePrivateFields(record_, old);
    if (second) record_.overlay = old.overlay;
  }
  return true;
}
