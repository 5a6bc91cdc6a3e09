/*
 * Lets one process watch others by a step count in shared memory, and ends them when one stands
 * still. SharedMemory makes or opens a named block, in which Step leaves the latest words and
 * raises the count. AwaitProgress compares that count with the one it saw before, at least about
 * once a second, and restarts a process's clock when it differs. StackOf needs a process that
 * still runs, which holds inside a `doing` callback, as that is called before anything is ended.
 */
#include "tests/support/progress.h"

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

SharedMemory::SharedMemory(size_t size) {
  static std::atomic<int> made;
  // The process id keeps running processes apart, and the counter the blocks of one process.
  name_ = L"Local\\vqui-progress-" + std::to_wstring(GetCurrentProcessId()) + L'-' + std::to_wstring(++made);
  // Memory of the paging file comes zeroed.
  mapping_.reset(
      CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, static_cast<DWORD>(size), name_.c_str()));
  if (mapping_) view_ = MapViewOfFile(mapping_.get(), FILE_MAP_WRITE, 0, 0, size);
  host::Require(view_, L"no shared memory can be made");
}

// name_ is declared before mapping_, so it already holds the moved text when the mapping is opened
// by it.
SharedMemory::SharedMemory(std::wstring name, size_t size)
    : name_{std::move(name)}, mapping_{OpenFileMappingW(FILE_MAP_WRITE, FALSE, name_.c_str())} {
  if (mapping_) view_ = MapViewOfFile(mapping_.get(), FILE_MAP_WRITE, 0, 0, size);
  host::Require(view_, L"the shared memory " + name_ + L" is missing");
}

SharedMemory::~SharedMemory() {
  if (view_) UnmapViewOfFile(view_);
}

void Progress::Step(std::string_view what) {
  // The threads of one process take turns at the words; the waiting process reads them once all have stopped.
  static std::mutex turns;
  const std::lock_guard turn{turns};
  const size_t length = std::min(what.size(), last.size() - 1);
  std::memcpy(last.data(), what.data(), length);
  last[length] = '\0';
  thread = GetCurrentThreadId();
  ++steps;
}

std::string Progress::Last() const { return std::string{last.data(), strnlen(last.data(), last.size())}; }

std::string AwaitProgress(const std::vector<WatchedProcess>& processes, DWORD patience) {
  std::vector<LONG> steps(processes.size());
  std::vector<ULONGLONG> lastStep(processes.size(), GetTickCount64());
  for (size_t at = 0; at < processes.size(); ++at) steps[at] = *processes[at].steps;
  const auto running = [](HANDLE process) { return WaitForSingleObject(process, 0) == WAIT_TIMEOUT; };
  for (;;) {
    // Built anew each round: the handle of an ended process stays signalled and would end every
    // later wait at once.
    std::vector<HANDLE> left;
    for (const auto& each : processes) {
      if (running(each.process)) left.push_back(each.process);
    }
    if (left.empty()) return {};
    const DWORD woken =
        MsgWaitForMultipleObjects(static_cast<DWORD>(left.size()), left.data(), FALSE, 1'000, QS_SENDMESSAGE);
    // The index after the last handle means that a message was sent to this thread. Peeking
    // delivers it to its window, and PM_NOREMOVE leaves posted messages in the queue.
    if (woken == WAIT_OBJECT_0 + left.size()) {
      MSG message{};
      PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    const ULONGLONG now = GetTickCount64();
    for (size_t at = 0; at < processes.size(); ++at) {
      const WatchedProcess& each = processes[at];
      // While the process waits for this one, its clock starts again at every look, though the
      // count stands still.
      if (const LONG made = *each.steps; made != steps[at] || (each.waitsForUs && *each.waitsForUs)) {
        steps[at] = made;
        lastStep[at] = now;
      } else if (now - lastStep[at] > patience && running(each.process)) {
        std::string stalled =
            each.name + " made no progress for " + std::to_string(patience) + " ms, and was ended: " + each.doing();
        for (const auto& other : processes) {
          TerminateProcess(other.process, 1);
          // Until it has ended, it may still hold the store or a printer.
          WaitForSingleObject(other.process, INFINITE);
        }
        return stalled;
      }
    }
  }
}

std::string StackOf(HANDLE process, DWORD threadId) {
  const UniqueKernelHandle thread{OpenThread(THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT, FALSE, threadId)};
  if (!thread || SuspendThread(thread.get()) == static_cast<DWORD>(-1)) return " (its stack cannot be read)";
  CONTEXT context{.ContextFlags = CONTEXT_CONTROL};
  std::vector<uintptr_t> words(2048);
  SIZE_T read = 0;
  // 2048 words are 16 KiB, which may reach past the top of the stack; a read that got part of them
  // is still used.
  const bool got = GetThreadContext(thread.get(), &context) &&
                   (ReadProcessMemory(process, reinterpret_cast<void*>(context.Rsp), words.data(),
                                      words.size() * sizeof(uintptr_t), &read) ||
                    read > 0);
  // Resumed before the outcome is looked at, so that a failed read does not leave the thread
  // stopped.
  ResumeThread(thread.get());
  if (!got) return " (its stack cannot be read)";
  words.resize(read / sizeof(uintptr_t));
  // The place where the thread stands now is in this register, not on the stack.
  words.insert(words.begin(), context.Rip);

  std::array<HMODULE, 256> modules{};
  DWORD size = 0;
  EnumProcessModules(process, modules.data(), sizeof modules, &size);
  std::string text;
  int places = 0;
  for (const uintptr_t word : words) {
    for (size_t at = 0; at < std::min<size_t>(size / sizeof(HMODULE), modules.size()) && places < 16; ++at) {
      MODULEINFO image{};
      const auto start = reinterpret_cast<uintptr_t>(modules[at]);
      // The first 0x1000 bytes of an image hold its headers, not code. A word 0x140001234 in a
      // module loaded at 0x140000000 prints as the module's name and +0x1234.
      if (!GetModuleInformation(process, modules[at], &image, sizeof image) || word < start + 0x1000 ||
          word >= start + image.SizeOfImage) {
        continue;
      }
      char name[MAX_PATH] = "?";
      GetModuleBaseNameA(process, modules[at], name, sizeof name);
      char place[MAX_PATH + 32];
      std::snprintf(place, sizeof place, " %s+0x%llx", name, static_cast<unsigned long long>(word - start));
      text += place;
      ++places;
    }
  }
  return text;
}
