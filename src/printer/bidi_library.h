// What the driver and the maker's bidirectional library agree on, and the records that the printer answers with.
//
// Every export gives 0 or more for success and a negative number for a failure. A printer is addressed by its spooler
// name in the ANSI code page, with kBidiByPrinterName. Where an export takes `size`, it goes in as the room in
// `buffer`, which may be null, and comes out as the size of the answer; with too little room the result is
// kBidiBufferTooSmall or kBidiBufferTooSmallAlt.
//
// The status request's answer carries the printer's status record after a header of its own: 24 bytes for the
// job-language inquiry, 61 for an SNMP answer in one part. An SNMP answer in parts carries a piece of the record from
// byte 64 of the first part and from byte 55 of each later one, and the pieces are joined. The first 404 bytes of the
// record are the StatusBlock; a shorter record leaves the rest of the block 0, so that it does not count as valid.
#pragma once

#include <windows.h>

#include <cstddef>

inline constexpr DWORD kBidiByPrinterName = 1;
inline constexpr int kBidiBufferTooSmall = -4;
inline constexpr int kBidiBufferTooSmallAlt = -15;
// XBInitialize: the library is there but cannot reach its service.
inline constexpr int kBidiServiceMissing = -21;

// The channels that a printer may offer.
inline constexpr DWORD kChannelJobLanguage = 0x10010002;  // answers the job-language inquiry
inline constexpr DWORD kChannelSnmp = 4;
inline constexpr DWORD kChannelStatus = 0x10000003;
inline constexpr DWORD kChannelUsbMemory = 0x10000006;

// One entry of XBGetAvailableChannel's list.
#pragma pack(push, 2)
struct BidiChannelEntry {
  DWORD type;
  WORD flags;  // The uses the channel is good for: 4 device information, 1 and 2 the status request.
  WORD reserved;
};
#pragma pack(pop)
static_assert(sizeof(BidiChannelEntry) == 8);

// The printer's status record as the consumables query reads it. Levels are percentages.
struct StatusBlock {
  static constexpr BYTE kValid = 0x11;

  BYTE reserved1[5];
  BYTE toner0;
  BYTE reserved2[38];
  BYTE toner3, toner2, toner1;
  BYTE reserved3[25];
  WORD statusFlags;
  BYTE reserved4[11];
  BYTE photoconductor7, photoconductor6, photoconductor5, photoconductor4;
  BYTE reserved5[126];
  BYTE validMark;
  BYTE reserved6[8];
  WORD word1;
  WORD reserved7;
  WORD word2;
  BYTE reserved8[174];
};
static_assert(offsetof(StatusBlock, toner0) == 5 && offsetof(StatusBlock, toner3) == 44);
static_assert(offsetof(StatusBlock, statusFlags) == 72 && offsetof(StatusBlock, photoconductor7) == 85);
static_assert(offsetof(StatusBlock, validMark) == 215 && offsetof(StatusBlock, word1) == 224);
static_assert(offsetof(StatusBlock, word2) == 228 && sizeof(StatusBlock) == 404);

// The headers in front of the status record, and the least that an answer in one part must hold.
inline constexpr size_t kJobLanguageHeader = 24;
inline constexpr size_t kSnmpHeader = 61;
inline constexpr size_t kFirstSnmpPartHeader = 64;
inline constexpr size_t kLaterSnmpPartHeader = 55;
inline constexpr size_t kLeastStatusRecord = 200;

// The exports, each named as its type without "Function".
using XBInitializeFunction = int WINAPI();
using XBReleaseFunction = int WINAPI();
using XBGetDeviceIDFunction = int WINAPI(DWORD addressing, const char* printer, void* buffer, DWORD* size);
using XBGetAvailableChannelFunction = int WINAPI(DWORD addressing, const char* printer, void* buffer, DWORD* size);
// Gives the channel.
using XBOpenChannelFunction = int WINAPI(DWORD addressing, const char* printer, DWORD type);
using XBSendFunction = int WINAPI(int channel, const void* message, DWORD size);
// The printer's answer to the latest message.
using XBReceiveFunction = int WINAPI(int channel, void* buffer, DWORD* size, DWORD timeoutMs);
// The printer's status reply: the family byte and what follows as hexadecimal text from character 17 on.
using XBGetStatusFunction = int WINAPI(int channel, void* buffer, DWORD* size);
using XBCloseChannelFunction = int WINAPI(int channel);
