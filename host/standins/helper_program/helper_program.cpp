// Stands in for the maker's status and notification program. It records its command file and, as a job monitor, a line
// "queued YEAR-MONTH-DAY BIAS" for each entry of the job's queue.

#include "host/standins/run_record.h"
#include "printer/helper/job_queue.h"

namespace {

std::string SwitchValue(const std::string& switches, const std::string& name) {
  const size_t at = switches.find(name + " \"");
  if (at == switches.npos) return {};
  const size_t first = at + name.size() + 2;
  return switches.substr(first, switches.find('"', first) - first);
}

std::string DrainQueue(const std::string& printer, const std::string& jobID) {
  const std::string name = "Global\\" + printer + "SharedMemoryX000" + jobID;
  const UniqueKernelHandle mapping{OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, name.c_str())};
  const UniqueView view{MapViewOfFile(mapping.get(), FILE_MAP_ALL_ACCESS, 0, 0, sizeof(JobMibQueue))};
  if (!view) return {};
  std::string lines;
  auto& queue = *static_cast<JobMibQueue*>(view.get());
  for (; queue.readIndex < queue.writeIndex && queue.readIndex < JobMibQueue::kCapacity; ++queue.readIndex) {
    const auto& [time, bias] = queue.entries[queue.readIndex];
    lines += "queued " + std::to_string(time.wYear) + '-' + std::to_string(time.wMonth) + '-' +
             std::to_string(time.wDay) + ' ' + std::to_string(bias) + '\n';
  }
  return lines;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::string switches;
  if (argc == 3 && EqualsNoCase(argv[1], L"/F")) {
    switches = CharsOf(ReadWholeFile(argv[2]).value_or(Bytes{}));
    DeleteFileW(argv[2]);
  }
  return RecordRun(switches + DrainQueue(SwitchValue(switches, "/P"), SwitchValue(switches, "/BI"))) ? 0 : 1;
}
