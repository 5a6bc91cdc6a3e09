// The printer-wide settings, as the printer-data value "VQDeviceProperty" keeps them.
#pragma once

#include <windows.h>

#include <cstddef>

// The block has no padding, so its fields lie at odd addresses: copy them, and bind no reference to one.
#pragma pack(push, 1)

struct DeviceItemList {
  static constexpr size_t kCapacity = 10;

  WORD count;  // A damaged block may claim more than fit.
  WORD items[kCapacity];
};

// The installed options of one kind, and the trays that they bring.
struct DeviceOptions {
  DeviceItemList installed;
  DeviceItemList trays;
};

// What a paper source holds. Item 0 marks an empty entry.
struct DeviceSourceEntry {
  WORD item;
  WORD paper;  // These three are string ids.
  WORD direction;
  WORD media;
};

struct DeviceProperty {
  static constexpr size_t kSourceCount = 6;

  BYTE unused1[33];
  DWORD installedMemory;  // In bytes.
  DeviceOptions sourceOptions;
  DeviceOptions outputOptions;
  WORD visibleSourceCount;
  BYTE unused2[682];
  WORD optionFlags;
  BYTE unused3[40];
  WORD setting224;
  BYTE unused4[34];
  DWORD adminHeaderItems;  // As DriverDevmode::headerItems.
  DWORD adminFlags;
  BYTE unused5[2];
  WORD adminTintBlock;
  WORD adminStamp;
  BYTE unused6[2];
  DeviceSourceEntry sources[kSourceCount];
  BYTE unused7[4];
};

#pragma pack(pop)

static_assert(sizeof(DeviceProperty) == 955);
static_assert(offsetof(DeviceProperty, installedMemory) == 33);
static_assert(offsetof(DeviceProperty, outputOptions) == 81);
static_assert(offsetof(DeviceProperty, optionFlags) == 809);
static_assert(offsetof(DeviceProperty, adminHeaderItems) == 887);
static_assert(offsetof(DeviceProperty, sources) == 903);
