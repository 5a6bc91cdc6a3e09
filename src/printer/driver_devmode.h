// The driver's DEVMODE. The spooler, favourites files and the rendering module all keep it, so every offset is fixed.
//
// A field named settingN holds the item or the number of function N, which means something to the model alone.
// Unused and carried fields are zero in a fresh record and otherwise travel unchanged.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>

#include "base/bytes.h"
#include "stamp/record.h"

inline constexpr WORD kDevmodeSpecVersion = 0x401;
inline constexpr WORD kDevmodeDriverVersion = 0x400;
inline constexpr WORD kDevmodePrivateSize = 4520;
inline constexpr DWORD kDevmodeSize = sizeof(DEVMODEW) + kDevmodePrivateSize;

// The bits of DriverDevmode::stateFlags.
struct DevmodeStateFlags {
  // A caller handed back the driver's defaults: only the settings of FID_DEVMODE_SETTING_LIST are its own choice.
  static constexpr DWORD kPartlyTrusted = 0x80;
  static constexpr DWORD kDriverDefaults = 0x100;
  static constexpr DWORD kTintBlockOn = 0x200;
  static constexpr DWORD kJobCorral = 0x400;
  // Cleared by whoever hands a record to an application or keeps it as a favourite.
  static constexpr DWORD kTransient = kPartlyTrusted | kDriverDefaults;
};

// The bits of the other flag words that code reads or writes. The field tables give the rest.
struct LayoutFlags {
  static constexpr WORD kZoom = 0x1;
  static constexpr WORD kZoomByRate = 0x2;
  static constexpr WORD kDuplex = 0x4;
  static constexpr WORD kPageMerge = 0x8;
  static constexpr WORD kStampOn = 0x100;
  static constexpr WORD kSetting510 = 0x200;
  static constexpr WORD kCollateInPrinter = 0x4000;
};

struct FontFlags {
  static constexpr WORD kSubstitute = 0x1;
  static constexpr WORD kSetting598Companion = 0x2;
  static constexpr WORD kSetting598 = 0x4;
};

struct EngineFlags {
  static constexpr WORD kHasSetting220 = 0x2;
  static constexpr WORD kSetting219 = 0x4;
};

struct ColorFlags {
  static constexpr WORD kHalftoneLow = 0x20;
  static constexpr WORD kHalftoneHigh = 0x40;
};

struct JobFlags {
  static constexpr DWORD kCollate = 0x20;
};

struct FeatureFlags {
  static constexpr DWORD kEquipmentFromPrinter = 0x4;
  static constexpr DWORD kSetting219 = 0x40;
  static constexpr DWORD kClearedByDefaults = 0x200;
  static constexpr DWORD kStampOn = 0x2000;
};

struct CompatibilityFlags {
  static constexpr DWORD kPublicCollate = 0x20;
  static constexpr DWORD kPublicPrintQuality = 0x40;
};

// DriverDevmode::pageMergeMode. But for the booklet, these are the items of FID_PAGE_MERGE_COUNT.
struct PageMergeMode {
  static constexpr WORD kTwoPages = 1;
  static constexpr WORD kBooklet = 2;
  static constexpr WORD kFourPages = 3;
};

enum class StatusSheetKind : WORD { kNone, kConfiguration, kSupplies, kUsageHistory };

// In dots per inch.
struct DevmodeResolution {
  WORD horizontal;
  WORD vertical;
};

// In tenths of a millimetre.
struct DevmodePaperSize {
  WORD unit;  // The unit in which the user sees it.
  WORD width;
  WORD length;
};

// The rendering module keeps three sets, one for each kind of object on the page.
struct DevmodeColorSet {
  SHORT brightness;
  SHORT contrast;
  SHORT saturation;
  SHORT red;  // The opposite of cyan, and so on.
  SHORT green;
  SHORT blue;
  SHORT setting214;  // These two hold an attribute of the function's item.
  SHORT setting216;
};

// The form overlay of a model whose language is not Japanese.
struct DevmodeOptionBlock {
  static constexpr DWORD kOverlayOn = 0x1;

  DWORD flags;
  WORD formMode;
  WORD setting242;
  WCHAR setting622[260];
  WORD setting827;
  BYTE unused1[2];
  WCHAR setting632[26];
  DWORD setting828;
  WCHAR setting698[30];
  BYTE unused2[4];
  WCHAR setting633[26];
  DWORD setting829;
  WCHAR setting699[30];
  BYTE unused3[4];
  WCHAR setting621[252];
  WCHAR setting634[42];
  WCHAR setting619[26];
  DWORD moreFlags;
  WCHAR setting697[30];
  WORD setting244;
  BYTE unused4[282];
};

// In dots.
struct DevmodePrintableSize {
  WORD width;
  WORD length;
};

// A paper as the rendering module needs it.
struct DevmodeRenderPaper {
  static constexpr WORD kUserDefined = 0x1;
  static constexpr WORD kMarkedByModel = 0x2;  // Output paper only.

  WORD item;
  WORD flags;
  DevmodePrintableSize printable;
  DWORD width;  // This and the rest in tenths of a millimetre.
  DWORD length;
  RECTL printableArea;
};

// What the rendering module needs to know of the model. But for `japanese` and the papers' user-defined bits, it is
// filled only in the record with which a device context is created.
#pragma pack(push, 2)  // It ends on half a DWORD.
struct DevmodeRenderBlock {
  static constexpr WORD kVersion = 0x100;
  static constexpr WORD kSignature = 99;

  DWORD japanese;
  BYTE unused1[4];
  DevmodeRenderPaper paper;
  DevmodeRenderPaper outputPaper;
  DevmodePrintableSize printableA4;
  WORD version;
  WORD signature;
  WORD modelSignature;
  WORD wLangID;
  char deviceName[32];
  DevmodeResolution maxResolution;
  std::array<WORD, 4> defaultMargins;
  WORD maxCopies;
  WORD maxBindingWidth;
  WORD wCacheCalcType;
  WORD wCapabilities1;
  WORD wCapabilities2;
  WORD wPanel;
  WORD wSetting298;
  WORD wSlotStatus;
  BYTE unused2[16];
  DWORD dwMinCollatableMem;
  WORD wPrintRatePPM;
  WORD wBPP;
  DWORD dwCapabilities3;
  DWORD dwCapabilities4;
  DWORD dwCapabilities5;
  WORD wBaseRes;
};
#pragma pack(pop)

struct DriverDevmode {
  DEVMODEW dm;

  WORD privateSize;
  WORD setting804;  // 1: FID_419, not FID_RESOLUTION, gives `resolution`.
  WORD resolutionItem;
  WORD state220;
  BYTE unused1[2];
  WORD companion220;
  DevmodeResolution resolution;
  WORD mediaCode;
  WORD layoutFlags;
  WORD outputTray;
  DevmodePaperSize userPaper;
  DevmodePaperSize outputPaperSize;
  StatusSheetKind statusSheetKind;
  WORD zoomRate;
  WORD zoomRateCopy;
  WORD outputPaper;
  WORD pageMergeMode;
  WORD pageMergeOrder;
  WORD bookletBinding;
  WORD bindingEdge;
  SHORT frontWidth;
  SHORT backWidth;
  SHORT offsetTop;
  SHORT offsetLeft;
  WORD fontFlags;
  WORD engineFlags;
  // This, setting832 and formLevel: the form overlay of a Japanese-language model. Mode 0 is "off".
  WORD formMode;
  DWORD formName;  // Of every model.
  WORD setting832;
  SHORT formLevel;
  WORD manualSetting;
  WORD state220Copy;
  DevmodeResolution resolution419;
  WORD colorMode;
  SHORT halftone406;
  SHORT halftone407;
  SHORT setting216;
  DevmodeColorSet colorSets[3];
  WORD setting816;
  WORD colorFlags;
  WORD variant220;
  WORD setting217;
  WORD imageFlags;
  BYTE unused2[4];
  WORD setting215;
  DWORD setting218;
  LONG qpeEffect;
  StampRecord stamp;
  StampRecord tintBlock;
  DWORD setting826;
  char jobPassword[8];  // In the clear: the rendering module sends it to the printer.
  char userName[16];
  char jobName[16];
  char moduleName[32];
  DWORD jobFlags;
  BYTE carried1[2];
  WORD mediaType;
  BYTE carried2[48];
  WORD mediaSubCode;
  BYTE carried3[6];
  WORD setting240;
  WORD bookPaperCount;
  DWORD headerItems;  // Four bits for each header position: its item less one.
  BYTE carried4[4];
  DWORD featureFlags;
  DWORD compatibilityFlags;
  DWORD stateFlags;
  BYTE carried5[8];
  SHORT backOffsetTop;
  SHORT backOffsetLeft;
  BYTE unused3[2];
  WORD setting245;
  BYTE unused4[8];
  WORD setting248;
  BYTE unused5[2];
  DevmodeOptionBlock overlay;
  WORD outputSettings;
  BYTE unused6[2];
  DevmodeRenderBlock render;
  WORD favorite;
  BYTE unused7[412];

  void ClearTransientFlags() noexcept { stateFlags &= ~DevmodeStateFlags::kTransient; }
};

static_assert(sizeof(DriverDevmode) == 4740 && kDevmodeSize == 4740);
static_assert(offsetof(DriverDevmode, privateSize) == 220);
static_assert(offsetof(DriverDevmode, statusSheetKind) == 254);
static_assert(offsetof(DriverDevmode, colorSets) == 308);
static_assert(offsetof(DriverDevmode, stamp) == 380);
static_assert(offsetof(DriverDevmode, tintBlock) == 1284);
static_assert(offsetof(DriverDevmode, jobPassword) == 2192);
static_assert(offsetof(DriverDevmode, stateFlags) == 2348);
static_assert(offsetof(DriverDevmode, overlay) == 2380);
static_assert(offsetof(DriverDevmode, overlay.setting244) == 3856);
static_assert(offsetof(DriverDevmode, render) == 4144);
static_assert(offsetof(DriverDevmode, render.wBaseRes) == 4324);
static_assert(offsetof(DriverDevmode, favorite) == 4326);

// The number of bytes that a caller's record claims to have. It may lie at any address.
size_t DevmodeSize(const DEVMODEW* devmode) noexcept;
inline ByteView DevmodeBytes(const DEVMODEW* devmode) noexcept {
  return {reinterpret_cast<const BYTE*>(devmode), DevmodeSize(devmode)};
}

// Whether the record is one of this version of the driver. Null is not.
bool IsValidDEVMODE(const DEVMODEW* devmode) noexcept;
