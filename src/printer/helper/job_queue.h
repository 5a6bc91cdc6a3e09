// Hands a job's submission time to the helper program, through a small ring in named shared memory.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "base/error_trap.h"

struct JobMibEntry {
  SYSTEMTIME localTime;
  LONG bias;  // Minutes to add to the local time for UTC, daylight time aside.
};

// The driver only writes entries and its own index. Any account can write the block, so nothing in it is trusted.
struct JobMibQueue {
  static constexpr WORD kCapacity = 10;

  DWORD jobID;
  DWORD reserved1;
  HANDLE mapping;  // In the process that made the block.
  DWORD control;   // The reader's.
  WORD capacity;
  WORD readIndex;
  WORD writeIndex;
  WORD reserved2;
  JobMibEntry entries[kCapacity];
  DWORD reserved3;
};
static_assert(sizeof(JobMibQueue) == 232 && sizeof(JobMibEntry) == 20);
static_assert(offsetof(JobMibQueue, control) == 16 && offsetof(JobMibQueue, writeIndex) == 24);
static_assert(offsetof(JobMibQueue, entries) == 28);

// `submitted` is in UTC. When it cannot be converted, the present UTC time stands in.
JobMibEntry ToJobLocalTime(const SYSTEMTIME& submitted, const TIME_ZONE_INFORMATION& zone) noexcept;

namespace DDI {

class CJobmib : public CErrorTrap {
 public:
  // Makes the job's queue when there is none. A reader that does not answer in time counts as success.
  static bool PostJobTime(std::string_view printerName, DWORD jobID, const JobMibEntry& time);
  // For example "20240131235959007+0900".
  static std::string FormatTimeStamp(const JobMibEntry& time);
};

}  // namespace DDI
