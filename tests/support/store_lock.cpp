/*
 * Observes or disturbs the driver's use of the store's lock, a named mutex, through hooks on
 * system calls. StoreLockWatch records, for takings, writes and chosen reads, whether the lock was
 * held as the call came in, and then judges the order of the events. StoreLockHeldElsewhere keeps
 * the lock on a thread of its own and cuts the driver's waits for it to nothing, so the driver
 * meets a busy lock without delay. The hooks are plain functions with their state in the globals
 * `watching` and `busy`, so a test has one object of each kind at a time.
 */
#include "tests/support/store_lock.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace {

bool IsStoreLock(const wchar_t* name) { return name && std::wstring_view{name} == kStoreLockName; }

std::wstring TextOr(const wchar_t* text) { return text ? std::wstring{text} : std::wstring{L"(none)"}; }

using Kind = StoreLockWatch::Kind;

// What the watch in place records. The driver calls from the test's thread or from a sheet's.
struct Watching {
  std::mutex guard;
  std::vector<StoreLockWatch::Event> events;
  // Reads of these names are recorded, and writes of them end the span that
  // HeldFromTheFreshReadToTheLastWrite checks.
  std::vector<std::wstring> valuesRead;
  decltype(::CreateMutexW)* createMutex = nullptr;
  decltype(::MoveFileExW)* moveFile = nullptr;
  decltype(::SetPrinterDataW)* setPrinterData = nullptr;
  decltype(::GetPrinterDataW)* getPrinterData = nullptr;

  void Record(Kind kind, std::wstring what) {
    // Asked before the guard is taken, as it starts a thread and waits for it, and other threads
    // may record meanwhile. The hooks record before they pass the call on, so `held` tells the
    // state that the call found.
    const bool held = StoreLockIsHeld();
    const std::lock_guard hold{guard};
    events.push_back({kind, held, std::move(what)});
  }

  bool IsValueRead(const wchar_t* name) const {
    return name && std::ranges::find(valuesRead, std::wstring_view{name}) != valuesRead.end();
  }
} watching;

HANDLE WINAPI WatchedCreateMutex(SECURITY_ATTRIBUTES* security, BOOL owned, const wchar_t* name) {
  // Making or opening the mutex counts as the taking. At the first one the driver has no handle to
  // wait on yet, so it cannot own the lock.
  if (IsStoreLock(name)) watching.Record(Kind::kTaking, L"taking");
  return watching.createMutex(security, owned, name);
}

BOOL WINAPI WatchedMoveFile(const wchar_t* from, const wchar_t* to, DWORD flags) {
  watching.Record(Kind::kWrite, L"file " + TextOr(to));
  return watching.moveFile(from, to, flags);
}

DWORD WINAPI WatchedSetPrinterData(HANDLE printer, LPWSTR name, DWORD type, LPBYTE data, DWORD size) {
  // HeldFromTheFreshReadToTheLastWrite looks for this exact text, so the two change together.
  watching.Record(Kind::kWrite, L"value " + TextOr(name));
  return watching.setPrinterData(printer, name, type, data, size);
}

DWORD WINAPI WatchedGetPrinterData(HANDLE printer, LPWSTR name, LPDWORD type, LPBYTE data, DWORD size, LPDWORD needed) {
  if (watching.IsValueRead(name)) watching.Record(Kind::kRead, L"read value " + TextOr(name));
  return watching.getPrinterData(printer, name, type, data, size, needed);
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
  // The handle is known only after the call, and BusyWait needs it to tell this lock from other
  // objects.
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
    // The guard is given back before the wait: a long wait on another object would otherwise hold
    // up the hooks that need it.
    const std::lock_guard hold{busy.guard};
    isLock = std::ranges::find(busy.locks, object) != busy.locks.end();
  }
  if (!isLock) return busy.wait(object, milliseconds);
  // Whatever time the driver asked for, the lock is tried once. A wait of 5000 ms gives
  // WAIT_TIMEOUT at once while the holder has the lock, and counts as one refusal; a free lock is
  // taken as usual.
  const DWORD result = busy.wait(object, 0);
  if (result == WAIT_TIMEOUT) ++busy.refusals;
  return result;
}

BOOL WINAPI BusyMoveFile(const wchar_t* from, const wchar_t* to, DWORD flags) {
  // Recorded without a look at the lock, so what the driver writes after a refusal shows up in
  // Written.
  busy.Write(L"file " + TextOr(to));
  return busy.moveFile(from, to, flags);
}

DWORD WINAPI BusySetPrinterData(HANDLE printer, LPWSTR name, DWORD type, LPBYTE data, DWORD size) {
  busy.Write(L"value " + TextOr(name));
  return busy.setPrinterData(printer, name, type, data, size);
}

using EventList = std::vector<StoreLockWatch::Event>;

std::string Describe(const EventList& events) {
  std::string text;
  for (size_t index = 0; index < events.size(); ++index) {
    const StoreLockWatch::Event& event = events[index];
    text += "\n  " + std::to_string(index) + ": ";
    for (const wchar_t letter : event.what) text += letter < 0x80 ? static_cast<char>(letter) : '?';
    text += event.held ? " (held)" : " (free)";
  }
  return text;
}

// Every event after `first` and up to `last` found the lock held: the driver held it throughout, from `first` on.
testing::AssertionResult HeldFrom(const EventList& events, EventList::const_iterator first,
                                  EventList::const_iterator last, const char* from) {
  // The caller judges `first` itself. With the taking at 1 and the last write at 4, events 2, 3
  // and 4 must be held.
  for (auto event = std::next(first); event <= last; ++event) {
    if (event->held) continue;
    return testing::AssertionFailure() << "the lock was free at event " << event - events.begin() << ", after " << from
                                       << " (" << first - events.begin() << ") and before the last write ("
                                       << last - events.begin() << "):" << Describe(events);
  }
  return testing::AssertionSuccess() << "held throughout:" << Describe(events);
}

}  // namespace

bool StoreLockIsHeld() {
  // A mutex belongs to a thread, and its owner may take it again. Tried on the caller's own
  // thread, a lock which that thread holds would look free, so a new thread tries it.
  const UniqueKernelHandle looker{CreateThread(
      nullptr, 0,
      [](void*) -> DWORD {
        const UniqueKernelHandle lock{OpenMutexW(SYNCHRONIZE | MUTEX_MODIFY_STATE, FALSE, kStoreLockName)};
        // OpenMutexW makes no mutex; where none of that name exists, nobody holds it.
        if (!lock) return 0;
        const DWORD wait = WaitForSingleObject(lock.get(), 0);
        if (wait == WAIT_TIMEOUT) return 1;
        // The try took the lock, so it is given back before the thread ends, which would otherwise
        // leave it abandoned.
        if (wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED) ReleaseMutex(lock.get());
        return 0;
      },
      nullptr, 0, nullptr)};
  DWORD taken = 0;
  EXPECT_TRUE(looker) << "no thread to try the store's lock: error " << GetLastError();
  return looker && WaitForSingleObject(looker.get(), INFINITE) == WAIT_OBJECT_0 &&
         GetExitCodeThread(looker.get(), &taken) && taken == 1;
}

StoreLockWatch::StoreLockWatch(HMODULE driver, std::vector<std::wstring> valuesRead)
    : takings_{"CreateMutexW", reinterpret_cast<const void*>(&WatchedCreateMutex), driver},
      files_{"MoveFileExW", reinterpret_cast<const void*>(&WatchedMoveFile), driver},
      values_{"SetPrinterDataW", reinterpret_cast<const void*>(&WatchedSetPrinterData), driver},
      reads_{"GetPrinterDataW", reinterpret_cast<const void*>(&WatchedGetPrinterData), driver} {
  const std::lock_guard hold{watching.guard};
  watching.events.clear();
  watching.valuesRead = std::move(valuesRead);
  // The hooks pass their calls on through these pointers, so they must be set before the driver is
  // used again.
  watching.createMutex = takings_.original<decltype(::CreateMutexW)>();
  watching.moveFile = files_.original<decltype(::MoveFileExW)>();
  watching.setPrinterData = values_.original<decltype(::SetPrinterDataW)>();
  watching.getPrinterData = reads_.original<decltype(::GetPrinterDataW)>();
}

StoreLockWatch::~StoreLockWatch() = default;

// A view of the shared list, read without the guard, so it is for when the driver's calls have
// returned. The next watch clears it.
const std::vector<StoreLockWatch::Event>& StoreLockWatch::Events() const { return watching.events; }

size_t StoreLockWatch::Writes() const {
  return static_cast<size_t>(std::ranges::count(watching.events, Kind::kWrite, &Event::kind));
}

testing::AssertionResult StoreLockWatch::HeldFromTheFirstTakingToTheLastWrite() const {
  const EventList& events = watching.events;
  const auto first = std::ranges::find(events, Kind::kTaking, &Event::kind);
  const auto last = std::ranges::find(events.rbegin(), events.rend(), Kind::kWrite, &Event::kind);
  if (first == events.end()) return testing::AssertionFailure() << "the lock was never taken:" << Describe(events);
  if (last == events.rend()) return testing::AssertionFailure() << "nothing was written:" << Describe(events);
  // base() of a reverse iterator is the place after its event. With the last write at 0 and the
  // taking at 1, base() is 1, not past the taking, so the write came too early.
  if (last.base() <= first)
    return testing::AssertionFailure() << "written before the lock was taken:" << Describe(events);
  // The driver could not own the lock yet, so a holder here is someone else.
  if (first->held) return testing::AssertionFailure() << "someone held the lock before the driver:" << Describe(events);
  return HeldFrom(events, first, std::prev(last.base()), "the first taking");
}

testing::AssertionResult StoreLockWatch::HeldFromTheFreshReadToTheLastWrite() const {
  const EventList& events = watching.events;
  const auto isWriteOfValueRead = [&](const Event& event) {
    return event.kind == Kind::kWrite && std::ranges::any_of(watching.valuesRead, [&](const std::wstring& value) {
             return event.what == L"value " + value;
           });
  };
  const auto first = std::ranges::find(events, Kind::kRead, &Event::kind);
  const auto last = std::ranges::find_if(events.rbegin(), events.rend(), isWriteOfValueRead);
  if (first == events.end()) return testing::AssertionFailure() << "the values were never read:" << Describe(events);
  if (last == events.rend()) return testing::AssertionFailure() << "the values were not written:" << Describe(events);
  // With no such write before the first read, the last one must lie after it, so the span given to
  // HeldFrom runs forward.
  if (std::find_if(events.begin(), first, isWriteOfValueRead) != first) {
    return testing::AssertionFailure() << "written before they were read:" << Describe(events);
  }
  if (!first->held) return testing::AssertionFailure() << "read without the lock:" << Describe(events);
  return HeldFrom(events, first, std::prev(last.base()), "the fresh read");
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
        // Copied at once: `start` lies on the constructor's stack, which stays until `taken` is
        // set. After that, the thread uses just `release`, which the object keeps.
        const Start how = *static_cast<Start*>(context);
        const UniqueKernelHandle lock{CreateMutexW(nullptr, FALSE, kStoreLockName)};
        const bool mine = lock && WaitForSingleObject(lock.get(), INFINITE) == WAIT_OBJECT_0;
        // Set on failure too, since the constructor waits for it without a limit.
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
  // The holder gives the lock back on this event. Its end is awaited, so that it no longer uses
  // the event when the members go.
  if (release_) SetEvent(release_.get());
  if (holder_) WaitForSingleObject(holder_.get(), INFINITE);
}

const std::vector<std::wstring>& StoreLockHeldElsewhere::Written() const { return busy.written; }

int StoreLockHeldElsewhere::Refusals() const { return busy.refusals; }
