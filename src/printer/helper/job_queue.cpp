#include "printer/helper/job_queue.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <tuple>

#include "base/handles.h"

namespace {

constexpr DWORD kReaderPatience = 3000;  // ms
constexpr int kRounds = 11;

struct QueueNames {
  QueueNames(std::string_view printer, DWORD jobID) {
    const auto name = [&](const char* role) {
      return ("Global\\" + std::string{printer} + "Shared" + role + "X000" + std::to_string(static_cast<LONG>(jobID)))
          .substr(0, MAX_PATH - 1);
    };
    memory = name("Memory");
    sender = name("Sender");
    receiver = name("Reciever");  // The helper looks for this spelling.
  }

  std::string memory;
  std::string sender;
  std::string receiver;
};

// What the writer does with the three objects. The helper opens them with full access.
constexpr DWORD kMemoryUse = FILE_MAP_READ | FILE_MAP_WRITE;
constexpr DWORD kEventUse = SYNCHRONIZE | EVENT_MODIFY_STATE;

UniqueView MapQueue(HANDLE mapping) {
  return UniqueView{MapViewOfFile(mapping, kMemoryUse, 0, 0, sizeof(JobMibQueue))};
}

bool CreateQueue(const QueueNames& names, DWORD jobID) {
  // The helper may run under another account than the one that makes the queue, and opens it with full access. An
  // access list that is present and null lets every account do so. Without a descriptor the creator's default list
  // would let no other account in, and an empty list would let no one in.
  SECURITY_DESCRIPTOR everyone{};
  if (!InitializeSecurityDescriptor(&everyone, SECURITY_DESCRIPTOR_REVISION) ||
      !SetSecurityDescriptorDacl(&everyone, TRUE, nullptr, FALSE)) {
    return false;
  }
  SECURITY_ATTRIBUTES security{.nLength = sizeof security, .lpSecurityDescriptor = &everyone};

  UniqueKernelHandle mapping{CreateFileMappingA(INVALID_HANDLE_VALUE, &security, PAGE_READWRITE, 0, sizeof(JobMibQueue),
                                                names.memory.c_str())};
  // Another writer made it after this one looked: it is set up, and a fresh block would drop what is queued in it.
  if (mapping && GetLastError() == ERROR_ALREADY_EXISTS) return true;
  const UniqueView view = MapQueue(mapping.get());
  if (!view) return false;
  UniqueKernelHandle sender{CreateEventA(&security, TRUE, TRUE, names.sender.c_str())};
  UniqueKernelHandle receiver{CreateEventA(&security, TRUE, TRUE, names.receiver.c_str())};
  if (!sender || !receiver) return false;

  // The helper starts later and must still find the three objects, so they stay open until this process ends.
  *static_cast<JobMibQueue*>(view.get()) = {
      .jobID = jobID, .mapping = mapping.release(), .capacity = JobMibQueue::kCapacity};
  std::ignore = sender.release();
  std::ignore = receiver.release();
  return true;
}

// The reader's way to tell this writer to give up on a full ring.
bool ReaderSaysStop(JobMibQueue& queue) {
  const DWORD mark = GetThreadPriority(GetCurrentThread()) + GetPriorityClass(GetCurrentProcess());
  return std::atomic_ref{queue.control}.load() == mark;
}

bool EnqueueJobMibEntry(HANDLE mapping, const QueueNames& names, const JobMibEntry& entry) {
  const UniqueView view = MapQueue(mapping);
  if (!view) return false;
  auto& queue = *static_cast<JobMibQueue*>(view.get());
  const UniqueKernelHandle sender{OpenEventA(kEventUse, FALSE, names.sender.c_str())};
  const UniqueKernelHandle receiver{OpenEventA(kEventUse, FALSE, names.receiver.c_str())};
  const ScopeExit wakeReader{[&] { SetEvent(sender.get()); }};

  for (int round = 0; round < kRounds; ++round) {
    const DWORD waited = receiver ? WaitForSingleObject(receiver.get(), kReaderPatience) : WAIT_FAILED;
    ResetEvent(sender.get());
    if (waited != WAIT_OBJECT_0) return waited == WAIT_TIMEOUT;

    // Each index is read once, as it can change between a check and its use.
    const WORD write = std::atomic_ref{queue.writeIndex}.load();
    const WORD read = std::atomic_ref{queue.readIndex}.load();
    if (write > JobMibQueue::kCapacity || read > JobMibQueue::kCapacity) return false;
    const WORD position = write % JobMibQueue::kCapacity;
    const bool full = read == 0 ? write == JobMibQueue::kCapacity : read - 1 == position;
    if (!full) {
      queue.entries[position] = entry;
      std::atomic_ref{queue.writeIndex}.store(position + 1);
      break;
    }
    if (ReaderSaysStop(queue)) break;
    SetEvent(sender.get());
    Sleep(0);
  }
  return true;
}

}  // namespace

JobMibEntry ToJobLocalTime(const SYSTEMTIME& submitted, const TIME_ZONE_INFORMATION& zone) noexcept {
  JobMibEntry time{.bias = zone.Bias};
  if (!SystemTimeToTzSpecificLocalTime(&zone, &submitted, &time.localTime)) GetSystemTime(&time.localTime);
  return time;
}

namespace DDI {

bool CJobmib::PostJobTime(std::string_view printerName, DWORD jobID, const JobMibEntry& time) {
  const QueueNames names{printerName, jobID};
  const auto open = [&] { return UniqueKernelHandle{OpenFileMappingA(kMemoryUse, FALSE, names.memory.c_str())}; };
  UniqueKernelHandle mapping = open();
  if (!mapping && CreateQueue(names, jobID)) mapping = open();
  return mapping && EnqueueJobMibEntry(mapping.get(), names, time);
}

std::string CJobmib::FormatTimeStamp(const JobMibEntry& time) {
  const SYSTEMTIME& at = time.localTime;
  const long offset = std::labs(time.bias);
  char text[64]{};
  std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d%03d%c%02ld%02ld", at.wYear, at.wMonth, at.wDay, at.wHour,
                at.wMinute, at.wSecond, at.wMilliseconds, time.bias < 0 ? '+' : '-', offset / 60, offset % 60);
  return text;
}

}  // namespace DDI
