// What the driver and a model's status module agree on. Texts are in the ANSI code page.
#pragma once

#include <windows.h>

#include <cstddef>

// Where the maker's helper programs are. The module is freed after it has answered, so the texts are held in place; one
// that fills its field need not be terminated. A module may answer with a longer record, but not with a shorter one.
struct SeraphProgramRecord {
  char folder[MAX_PATH];
  char statusProgram[MAX_PATH];
  char versionProgram[MAX_PATH];
  char jobMonitorProgram[MAX_PATH];
  DWORD monitorsJobs;  // 1 when the job monitor is to be started.
  char bidiLibrary[MAX_PATH];
};
static_assert(offsetof(SeraphProgramRecord, monitorsJobs) == 1040 && sizeof(SeraphProgramRecord) == 1304);

inline constexpr DWORD kStatusInfoPrograms = 3;
inline constexpr int kStatusInfoAnswered = 1;

// "QTX_GetInfo". It is called without a buffer for the size of the answer, and then with one. Either name may be null.
using StatusGetInfoFunction = int WINAPI(const char* printer, const char* driver, DWORD code, void* buffer, DWORD size,
                                         DWORD* needed);
