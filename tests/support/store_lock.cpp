#include "tests/support/store_lock.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace {

bool IsStoreLock(const wchar_t* name) { return name && std::wstring_view{name} == kStoreLockName; }

std::wstring TextOr(const wchar_t* text) { return text ? std::wstring{text} : std::wstring{L"(none)"}; }

// What the watch in place records. The driver calls from the test's thread or from a sheet's.
struct Watching {
  std::mutex guard;
  std::vector<StoreLockWatch::Event> events;
  decltype(::CreateMutexW)* createMutex = nullptr;
  decltype(::MoveFileExW)* moveFile = nullptr;
  decltype(::SetPrinterDataW)* setPrinterData = nullptr;

  void Record(bool taking, std::wstring what) {
    const bool held = StoreLockIsHeld();
    const std::lock_guard hold{guard};
    events.push_back({taking, held, std::move(what)});
  }
} watching;

HANDLE WINAPI WatchedCreateMutex(SECURITY_ATTRIBUTES* security, BOOL owned, const wchar_t* name) {
  if (IsStoreLock(name)) watching.Record(true, L"taking");
  return watching.createMutex(security, owned, name);
}

BOOL WINAPI WatchedMoveFile(const wchar_t* from, const wchar_t* to, DWORD flags) {
  watching.Record(false, L"file " + TextOr(to));
  return watching.moveFile(from, to, flags);
}

DWORD WINAPI WatchedSetPrinterData(HANDLE printer, LPWSTR name, DWORD type, LPBYTE data, DWORD size) {
  watching.Record(false, L"value " + TextOr(name));
  return watching.setPrinterData(printer, name, type, data, size);
}

// What the lock held elsewhere records and shortens.
struct Busy {
  std::mutex guard;
  std::vector<HANDLE> locks;  // the driver's handles of the store's lock
  std::vector<std::wstring> written;
  std::atomic<int> refusals{0};
  decltype(::CreateMutexW)* createMutex = nullptr;
  decltype(::WaitForSingleObject)* wait = nullptr;
  decltype(::MoveFileExW)* moveFile = nullptr;
  decltype(::SetPrinterDataW)* setPrinterData = nullptr;

  void Write(std::wstring what) {
    const std::lock_guard hold{guard};
    written.push_back(std::move(what));
  }
} busy;

HANDLE WINAPI BusyCreateMutex(SECURITY_ATTRIBUTES* security, BOOL owned, const wchar_t* name) {
  const HANDLE mutex = busy.createMutex(security, owned, name);
  if (mutex && IsStoreLock(name)) {
    const std::lock_guard hold{busy.guard};
    busy.locks.push_back(mutex);
  }
  return mutex;
}

DWORD WINAPI BusyWait(HANDLE object, DWORD milliseconds) {
  bool isLock = false;
  {
    const std::lock_guard hold{busy.guard};
    isLock = std::ranges::find(busy.locks, object) != busy.locks.end();
  }
  if (!isLock) return busy.wait(object, milliseconds);
  const DWORD result = busy.wait(object, 0);
  if (result == WAIT_TIMEOUT) ++busy.refusals;
  return result;
}

BOOL WINAPI BusyMoveFile(const wchar_t* from, const wchar_t* to, DWORD flags) {
  busy.Write(L"file " + TextOr(to));
  return busy.moveFile(from, to, flags);
}

DWORD WINAPI BusySetPrinterData(HANDLE printer, LPWSTR name, DWORD type, LPBYTE data, DWORD size) {
  busy.Write(L"value " + TextOr(name));
  return busy.setPrinterData(printer, name, type, data, size);
}

std::string Describe(const std::vector<StoreLockWatch::Event>& events) {
  std::string text;
  for (size_t index = 0; index < events.size(); ++index) {
    const StoreLockWatch::Event& event = events[index];
    text += "\n  " + std::to_string(index) + ": ";
    for (const wchar_t letter : event.what) text += letter < 0x80 ? static_cast<char>(letter) : '?';
    text += event.held ? " (held)" : " (free)";
  }
  return text;
}

}  // namespace

bool StoreLockIsHeld() {
  const UniqueKernelHandle looker{CreateThread(
      nullptr, 0,
      [](void*) -> DWORD {
        const UniqueKernelHandle lock{OpenMutexW(SYNCHRONIZE | MUTEX_MODIFY_STATE, FALSE, kStoreLockName)};
        if (!lock) return 0;
        const DWORD wait = WaitForSingleObject(lock.get(), 0);
        if (wait == WAIT_TIMEOUT) return 1;
        if (wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED) ReleaseMutex(lock.get());
        return 0;
      },
      nullptr, 0, nullptr)};
  DWORD taken = 0;
  EXPECT_TRUE(looker) << "no thread to try the store's lock: error " << GetLastError();
  return looker && WaitForSingleObject(looker.get(), INFINITE) == WAIT_OBJECT_0 &&
         GetExitCodeThread(looker.get(), &taken) && taken == 1;
}

StoreLockWatch::StoreLockWatch(HMODULE driver)
    : takings_{"CreateMutexW", reinterpret_cast<const void*>(&WatchedCreateMutex), driver},
      files_{"MoveFileExW", reinterpret_cast<const void*>(&WatchedMoveFile), driver},
      values_{"SetPrinterDataW", reinterpret_cast<const void*>(&WatchedSetPrinterData), driver} {
  const std::lock_guard hold{watching.guard};
  watching.events.clear();
  watching.createMutex = takings_.original<decltype(::CreateMutexW)>();
  watching.moveFile = files_.original<decltype(::MoveFileExW)>();
  watching.setPrinterData = values_.original<decltype(::SetPrinterDataW)>();
}

StoreLockWatch::~StoreLockWatch() = default;

const std::vector<StoreLockWatch::Event>& StoreLockWatch::Events() const { return watching.events; }

size_t StoreLockWatch::Writes() const {
  return static_cast<size_t>(std::ranges::count(watching.events, false, &Event::taking));
}

testing::AssertionResult StoreLockWatch::HeldFromTheFirstTakingToTheLastWrite() const {
  const std::vector<Event>& events = watching.events;
  const auto first = std::ranges::find(events, true, &Event::taking);
  const auto last = std::ranges::find(events.rbegin(), events.rend(), false, &Event::taking);
  if (first == events.end()) return testing::AssertionFailure() << "the lock was never taken:" << Describe(events);
  if (last == events.rend()) return testing::AssertionFailure() << "nothing was written:" << Describe(events);
  const auto end = last.base();
  if (end <= first) return testing::AssertionFailure() << "written before the lock was taken:" << Describe(events);
  for (auto event = first; event != end; ++event) {
    if (event == first || event->held) continue;
    return testing::AssertionFailure() << "the lock was free at event " << event - events.begin()
                                       << ", after the first taking (" << first - events.begin()
                                       << ") and before the last write (" << end - 1 - events.begin()
                                       << "):" << Describe(events);
  }
  if (first->held) return testing::AssertionFailure() << "someone held the lock before the driver:" << Describe(events);
  return testing::AssertionSuccess() << "held throughout:" << Describe(events);
}

StoreLockHeldElsewhere::StoreLockHeldElsewhere(HMODULE driver)
    : release_{CreateEventW(nullptr, TRUE, FALSE, nullptr)},
      takings_{"CreateMutexW", reinterpret_cast<const void*>(&BusyCreateMutex), driver},
      waits_{"WaitForSingleObject", reinterpret_cast<const void*>(&BusyWait), driver},
      files_{"MoveFileExW", reinterpret_cast<const void*>(&BusyMoveFile), driver},
      values_{"SetPrinterDataW", reinterpret_cast<const void*>(&BusySetPrinterData), driver} {
  {
    const std::lock_guard hold{busy.guard};
    busy.locks.clear();
    busy.written.clear();
    busy.refusals = 0;
    busy.createMutex = takings_.original<decltype(::CreateMutexW)>();
    busy.wait = waits_.original<decltype(::WaitForSingleObject)>();
    busy.moveFile = files_.original<decltype(::MoveFileExW)>();
    busy.setPrinterData = values_.original<decltype(::SetPrinterDataW)>();
  }
  const UniqueKernelHandle taken{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  struct Start {
    HANDLE release;
    HANDLE taken;
  } start{release_.get(), taken.get()};
  holder_.reset(CreateThread(
      nullptr, 0,
      [](void* context) -> DWORD {
        const Start how = *static_cast<Start*>(context);
        const UniqueKernelHandle lock{CreateMutexW(nullptr, FALSE, kStoreLockName)};
        const bool mine = lock && WaitForSingleObject(lock.get(), INFINITE) == WAIT_OBJECT_0;
        SetEvent(how.taken);
        if (!mine) return 1;
        WaitForSingleObject(how.release, INFINITE);
        ReleaseMutex(lock.get());
        return 0;
      },
      &start, 0, nullptr));
  EXPECT_TRUE(release_ && taken && holder_) << "no thread to hold the store's lock: error " << GetLastError();
  if (holder_) WaitForSingleObject(taken.get(), INFINITE);
  EXPECT_TRUE(StoreLockIsHeld()) << "the test's thread could not take the store's lock";
}

StoreLockHeldElsewhere::~StoreLockHeldElsewhere() {
  if (release_) SetEvent(release_.get());
  if (holder_) WaitForSingleObject(holder_.get(), INFINITE);
}

const std::vector<std::wstring>& StoreLockHeldElsewhere::Written() const { return busy.written; }

int StoreLockHeldElsewhere::Refusals() const { return busy.refusals; }
