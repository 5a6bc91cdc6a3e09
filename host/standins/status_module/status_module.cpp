// Stands in for a model's status module: it says that the helper program and the bidirectional library lie beside it.
//
// The environment variable VQUI_STATUS_MODULE makes it misbehave: "silent", "short" or "no-monitor", or answer as a
// newer module would: "long". It leaves the names that it was last asked about in VQUI_STATUS_ASKED.

#include "printer/helper/status_module.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/files.h"
#include "base/text.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

SeraphProgramRecord Programs() {
  wchar_t path[MAX_PATH]{};
  GetModuleFileNameW(reinterpret_cast<HMODULE>(&__ImageBase), path, MAX_PATH);
  std::string folder = WideToAnsiString(FolderOf(path));
  folder.pop_back();
  SeraphProgramRecord record{.statusProgram = "vqseraph.exe",
                             .versionProgram = "vqseraph.exe",
                             .jobMonitorProgram = "vqseraph.exe",
                             .monitorsJobs = 1};
  SetFieldText(record.folder, folder);
  SetFieldText(record.bidiLibrary, folder + "\\xbapi4.dll");
  return record;
}

}  // namespace

extern "C" StatusGetInfoFunction QTX_GetInfo;

int WINAPI QTX_GetInfo(const char* printer, const char* driver, DWORD code, void* buffer, DWORD size, DWORD* needed) {
  char setting[32]{};
  GetEnvironmentVariableA("VQUI_STATUS_MODULE", setting, sizeof setting);
  const std::string_view behaviour = setting;
  SetEnvironmentVariableA("VQUI_STATUS_ASKED",
                          (std::string{TextOrEmpty(printer)} + '|' += TextOrEmpty(driver)).c_str());
  if (code != kStatusInfoPrograms || behaviour == "silent") return 0;

  SeraphProgramRecord record = Programs();
  if (behaviour == "no-monitor") record.monitorsJobs = 0;
  // A newer module may answer with a longer record, whose tail this driver does not know.
  *needed = behaviour == "short" ? sizeof record - 1 : behaviour == "long" ? sizeof record + 16 : sizeof record;
  if (!buffer || size < *needed) return 0;
  std::memset(buffer, 0x7F, *needed);
  std::memcpy(buffer, &record, std::min<DWORD>(*needed, sizeof record));
  return kStatusInfoAnswered;
}
