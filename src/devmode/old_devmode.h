// The DEVMODE of the two earlier versions of the driver, which documents and roaming profiles still hold.
#pragma once

#include <windows.h>

#include <cstddef>

#include "printer/driver_devmode.h"

struct OldStampRecord {
  static constexpr WORD kPicture = 0;
  static constexpr WORD kText = 1;

  BYTE unused1[2];
  WORD type;
  WORD options;
  SHORT number;
  WCHAR content[130];  // The picture's path or the text; it need not be terminated.
  BYTE unused2[2];
  WORD style;
  BYTE blue;
  BYTE green;
  BYTE red;
  BYTE unused3;
  SHORT density;
  SHORT angle;
  WORD position;
  SHORT scale;
  BYTE unused4[4];
};

// A record of the first version ends 32 bytes into `overlay`, and has no use for them.
struct OldDevmode {
  static constexpr WORD kFirstVersion = 0x300;
  static constexpr WORD kFirstPrivateSize = 672;
  static constexpr WORD kSecondVersion = 0x332;
  static constexpr WORD kSecondPrivateSize = 3000;

  DEVMODEW dm;
  WORD privateSize;
  BYTE pageSettings[144];  // These two runs of fields still lie where they did.
  BYTE unused1[2];
  BYTE imageSettings[12];
  OldStampRecord stamp;
  BYTE jobSettings[172];  // Today's fields from setting826 on.
  BYTE unused2[20];
  DevmodeOptionBlock overlay;
  BYTE unused3[600];
};

inline constexpr size_t kOldPasswordOffset =
    offsetof(OldDevmode, jobSettings) + offsetof(DriverDevmode, jobPassword) - offsetof(DriverDevmode, setting826);

static_assert(sizeof(OldDevmode) == sizeof(DEVMODEW) + OldDevmode::kSecondPrivateSize);
static_assert(offsetof(OldDevmode, stamp.content) == 388);
static_assert(offsetof(OldDevmode, stamp.position) == 660);
static_assert(kOldPasswordOffset == 672);
static_assert(offsetof(OldDevmode, overlay) == 860);
