// The converters of resolution and colour.

#include <array>
#include <string_view>

#include "devmode/conv_page_dev.h"

namespace {

// The items of FID_804: which setting gives the resolution that is printed.
constexpr ItemID kByResolution = 0;
constexpr ItemID kBySetting419 = 1;

constexpr ItemID kNoManualSetting = 0;

// The items of FID_HALFTONE, by the bits that they set.
constexpr ItemID kHalftoneBoth = 1;
constexpr ItemID kHalftoneLowOnly = 2;
constexpr ItemID kHalftoneNeither = 3;

constexpr DWORD kIcmFields = DM_ICMMETHOD | DM_ICMINTENT | DM_MEDIATYPE | DM_DITHERTYPE;

// One attribute for each colour set.
constexpr std::array kAttributesOf214{attr::kTriple214First, attr::kTriple214Second, attr::kTriple214Third};
constexpr std::array kAttributesOf216{attr::kTriple216First, attr::kTriple216Second, attr::kTriple216Third};

// How the rendering module wants FID_220, whose items are 0 (off), 1 and 2.
constexpr WORD kState220Off = 0;
constexpr WORD kState220On = 2;
constexpr WORD kCompanion220 = 30;
constexpr WORD kCompanion220OffWith419 = 21;

}  // namespace

void CConvPageDev::ConvertResolution(Conversion how) {
  if (how.toCore) {
    SetValue(FID_RESOLUTION, record_.resolutionItem);
    return;
  }
  const auto chosen = GetOptionAttributes(FID_RESOLUTION, attr::kResolutionX, attr::kResolutionY, how.source);
  if (!chosen) return;
  record_.resolutionItem = LowWord(chosen->item);
  if (GetValue(FID_804, how.source).value_or(kByResolution) == kByResolution) {
    SetActiveResolution({LowWord(chosen->values.first), LowWord(chosen->values.second)}, how.source);
  }
}

void CConvPageDev::Convert419(Conversion how) {
  if (how.toCore) {
    SetValue(FID_419, FindItemByAttribute(FID_419, attr::kResolutionX, record_.resolution419.horizontal));
    return;
  }
  const auto dots = GetAttributes(FID_419, attr::kResolutionX, attr::kResolutionY, how.source);
  if (!dots) return;
  record_.resolution419 = {LowWord(dots->first), LowWord(dots->second)};
  if (GetBit(FID_804, how.source, kBySetting419)) SetActiveResolution(record_.resolution419, how.source);
}

void CConvPageDev::SetActiveResolution(DevmodeResolution resolution, ValueSource source) {
  record_.resolution = resolution;
  if (!GetBit(FID_PUBLIC_PRINT_QUALITY, source)) return;
  record_.dm.dmFields |= DM_PRINTQUALITY;
  record_.dm.dmPrintQuality = LowShort(resolution.horizontal);
  record_.dm.dmYResolution = LowShort(resolution.vertical);
}

// A mode stands for a set of quality settings. It ends when an application changes the public fields so that it no
// longer fits.
void CConvPageDev::ConvertManualSetting(Conversion how) {
  if (!how.toCore) {
    ConvertWord(FID_MANUAL_SETTING, record_.manualSetting, how);
    return;
  }

  const DriverDevmode* withColor = RecordWith(DM_COLOR);
  const bool mono = withColor
                        ? withColor->dm.dmColor == DMCOLOR_MONOCHROME
                        : core().GetCurrentItemID(FID_COLOR_MODE).value_or(DMCOLOR_MONOCHROME) == DMCOLOR_MONOCHROME;
  bool reset = mono && !core().IsItemVisible(FID_MANUAL_SETTING, record_.manualSetting);

  if (record_.compatibilityFlags & CompatibilityFlags::kPublicPrintQuality) {
    const DriverDevmode* withQuality = RecordWith(DM_PRINTQUALITY);
    if (!withQuality) return;
    const short quality = withQuality->dm.dmPrintQuality;
    const FunctionID active = record_.setting804 == kBySetting419 ? FID_419 : FID_RESOLUTION;
    if (core().GetCurrentItemID(active).value_or(0) != FindItemByAttribute(active, attr::kResolutionX, quality)) {
      reset = true;
    }
    const ItemID resolution = FindItemByAttribute(FID_RESOLUTION, attr::kResolutionX, quality);
    SetValue(FID_RESOLUTION, resolution);
    if (active == FID_419) SetValue(FID_419, resolution);
  }
  SetValue(FID_MANUAL_SETTING, reset ? kNoManualSetting : record_.manualSetting);
}

void CConvPageDev::ConvertHalftone(Conversion how) {
  WORD& flags = record_.colorFlags;
  if (how.toCore) {
    const ItemID withoutHigh = flags & ColorFlags::kHalftoneLow ? kHalftoneLowOnly : kHalftoneNeither;
    SetValue(FID_HALFTONE, flags & ColorFlags::kHalftoneHigh ? kHalftoneBoth : withoutHigh);
    return;
  }
  const ItemID item = GetValue(FID_HALFTONE, how.source).value_or(kHalftoneNeither);
  AssignBits(flags, ColorFlags::kHalftoneHigh, item == kHalftoneBoth);
  AssignBits(flags, ColorFlags::kHalftoneLow, item == kHalftoneBoth || item == kHalftoneLowOnly);
}

void CConvPageDev::ConvertIcm(Conversion how) {
  if (how.toCore) return;
  const bool on = GetBit(FID_ICM, how.source);
  AssignBits(record_.dm.dmFields, kIcmFields, on);
  record_.dm.dmICMMethod = on ? DMICMMETHOD_SYSTEM : DMICMMETHOD_NONE;
}

// The record keeps what the item stands for, not the item.
void CConvPageDev::Convert214(Conversion how) {
  auto& sets = record_.colorSets;
  if (how.toCore) {
    const auto item = FindItem(FID_214, {{kAttributesOf214[0], sets[0].setting214},
                                         {kAttributesOf214[1], sets[1].setting214},
                                         {kAttributesOf214[2], sets[2].setting214}});
    SetValue(FID_214, item.value_or(sets[0].setting214));
    return;
  }
  for (size_t i = 0; i < kAttributesOf214.size(); ++i) {
    sets[i].setting214 = LowShort(core().GetFunctionAttribute(FID_214, kAttributesOf214[i], how.source));
  }
}

void CConvPageDev::Convert216(Conversion how) {
  if (how.toCore) {
    SetValue(FID_216, record_.setting216);
    return;
  }
  const auto item = GetValue(FID_216, how.source);
  if (!item) return;
  record_.setting216 = LowShort(item);
  for (size_t i = 0; i < kAttributesOf216.size(); ++i) {
    record_.colorSets[i].setting216 = LowShort(core().GetItemAttribute(FID_216, *item, kAttributesOf216[i]));
  }
}

// The item is the number of bits that are set.
void CConvPageDev::Convert219(Conversion how) {
  if (how.toCore) {
    SetValue(FID_219, (record_.featureFlags & FeatureFlags::kSetting219 ? 1 : 0) +
                          (record_.engineFlags & EngineFlags::kSetting219 ? 1 : 0));
    return;
  }
  const auto item = GetValue(FID_219, how.source);
  if (!item || *item > 2) return;
  AssignBits(record_.featureFlags, FeatureFlags::kSetting219, *item >= 1);
  AssignBits(record_.engineFlags, EngineFlags::kSetting219, *item == 2);
}

void CConvPageDev::Convert220(Conversion how) {
  if (how.toCore) {
    const ItemID whenOn = record_.state220 == kState220On && record_.variant220 == 0 ? 2 : 1;
    SetValue(FID_220, record_.state220 == kState220Off ? 0 : whenOn);
    return;
  }
  const ItemID item = GetValue(FID_220, how.source).value_or(0);
  record_.state220 = record_.state220Copy = item == 0 ? kState220Off : kState220On;
  record_.variant220 = item == 0 || item == 2 ? 0 : 1;
  record_.companion220 =
      item == 0 && GetBit(FID_804, how.source, kBySetting419) ? kCompanion220OffWith419 : kCompanion220;
  record_.engineFlags |= EngineFlags::kHasSetting220;
}
