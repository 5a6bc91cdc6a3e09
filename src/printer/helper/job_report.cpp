#include "printer/helper/job_report.h"

#include <algorithm>
#include <cwctype>
#include <iterator>
#include <string>

#include "base/files.h"
#include "base/identity.h"
#include "base/spooler.h"
#include "base/text.h"
#include "printer/core_manager.h"
#include "printer/driver_devmode.h"
#include "printer/helper/job_queue.h"
#include "printer/installation.h"
#include "storage/key_map.h"
#include "storage/store_key.h"

namespace {

JobMibEntry InLocalZone(const SYSTEMTIME& utc) {
  TIME_ZONE_INFORMATION zone{};
  if (GetTimeZoneInformation(&zone) == TIME_ZONE_ID_INVALID) return {.localTime = utc};
  return ToJobLocalTime(utc, zone);
}

std::string JobTimeStamp(const JOB_INFO_2W* job, std::wstring_view printerName, DWORD jobID) {
  if (job) return DDI::CJobmib::FormatTimeStamp(InLocalZone(job->Submitted));
  SYSTEMTIME now{};
  GetSystemTime(&now);
  const JobMibEntry time = InLocalZone(now);
  return DDI::CJobmib::PostJobTime(WideToAnsiString(printerName), jobID, time) ? DDI::CJobmib::FormatTimeStamp(time)
                                                                               : "";
}

}  // namespace

bool IsPlainFileName(std::wstring_view name) {
  constexpr std::wstring_view kDevices[] = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
  constexpr std::wstring_view kNumberedDevices[] = {L"COM", L"LPT"};
  if (!IsBareName(name) || name.find(L"..") != name.npos) return false;
  // Windows drops the extension and any trailing spaces and dots when it looks for a device name.
  std::wstring stem{name.substr(0, name.find(L'.'))};
  stem.erase(stem.find_last_not_of(L' ') + 1);
  CharUpperW(stem.data());
  if (std::ranges::find(kDevices, stem) != std::end(kDevices)) return false;
  return !(stem.size() == 4 && std::ranges::find(kNumberedDevices, stem.substr(0, 3)) != std::end(kNumberedDevices) &&
           std::iswdigit(stem[3]));
}

bool InitForJob(UserIF::CUICoreManager& manager, HANDLE printer) {
  constexpr FunctionID kNeeded[] = {FID_PAPER_SIZE};
  return manager.Init(printer, kNeeded, kCfgxEvent) && manager.PrinterInfo().IsComplete();
}

SeraphJobTexts GatherJobDetails(HANDLE printer, const UserIF::CUICoreManager& manager, DWORD jobID) {
  SeraphJobTexts details{.jobID = std::to_wstring(static_cast<LONG>(jobID))};
  const auto job = QuerySpooler<JOB_INFO_2W>(GetJobW, printer, jobID, 2);
  if (job) {
    details.machine = TextOrEmpty(job->pMachineName);
    details.user = TextOrEmpty(job->pUserName);
    details.document = TextOrEmpty(job->pDocument);
  }
  if (details.machine.empty()) details.machine = GetUncComputerName().value_or(std::wstring{});
  if (details.user.empty()) details.user = GetUserNameString().value_or(std::wstring{});
  if (manager.LogPrinter().dwCapabilities4 & UIProc::kCaps4JobTime) {
    Attempt([&] {
      details.timeStamp = AnsiToWideString(JobTimeStamp(job.get(), manager.PrinterInfo().PrinterName(), jobID));
    });
  }
  return details;
}

bool UpdateTempFilePathUser(std::wstring_view printerName, std::wstring_view dataFile) {
  constexpr auto kValue = L"TempFilePathUser";
  const std::wstring installName = GetDriverNameForInstall(printerName, dataFile);
  if (installName.empty()) return false;
  StoreKey key = OpenDriverSettingsKey(installName);
  if (!key) return false;
  wchar_t folder[MAX_PATH]{};
  const DWORD length = GetTempPathW(MAX_PATH, folder);
  if (length == 0 || length >= MAX_PATH || key.GetText(kValue, sizeof folder) == folder) return key.Close();
  return key.SetText(kValue, folder) && key.Close();
}

bool DumpDevModeToFile(ByteView devmode) {
  if (devmode.empty()) return true;
  StoreKey clue = StoreKey::Open(StoreKeyPath({L"VQCLUE"}));
  const auto name = clue.GetText(L"DEVDUMP");
  const bool overwrite = ParseLong(clue.GetText(L"DEVDUMP_OW").value_or(std::wstring{})) == 1;
  clue = {};
  // Any account can write the store, and whoever prints opens the file: it may only be one beside the trace log.
  const auto folder = GetStoreFolder();
  if (!name || !folder || !IsPlainFileName(*name)) return false;
  const std::wstring path = JoinPath(*folder, *name);

  Bytes record(devmode.begin(), devmode.end());
  constexpr size_t kPassword = offsetof(DriverDevmode, jobPassword);
  if (record.size() > kPassword) {
    std::fill_n(&record[kPassword], std::min(sizeof DriverDevmode::jobPassword, record.size() - kPassword), 0);
  }
  const auto file = OpenFileHandle(path, GENERIC_WRITE, 0, overwrite ? CREATE_ALWAYS : OPEN_ALWAYS);
  return file && SetFilePointerEx(file.get(), {}, nullptr, FILE_END) &&
         WriteAll(file.get(), BytesOfText("PRINTING ")) && WriteAll(file.get(), record);
}
