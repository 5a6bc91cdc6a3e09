// Waiting for another process of this program for as long as it gets on with its work, however slowly. The two share a
// block of memory by name, where the other process counts its steps; the waiting one ends it once it has made none for
// a while, and says what it was doing then:
//
//   const SharedBlock<Progress> progress;          // in the waiting process; the other opens it by progress.name()
//   ...                                            // the other calls progress->Step("writing value 7") as it works
//   const std::string stalled = AwaitProgress({{process.get(), &progress->steps, "the writer", [&] { ... }}});
//   ASSERT_TRUE(stalled.empty()) << stalled;
//
// A busy machine makes a process slow, never still; so a wait for a whole piece of work has no deadline.
#pragma once

#include <windows.h>

#include <array>
#include <atomic>
#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/handles.h"
#include "host/spooler/host.h"

// Memory that processes of this program share by name.
class SharedMemory {
 public:
  // A new block, zeroed, with a name of its own.
  explicit SharedMemory(size_t size);
  // The block of that name, which another process made.
  SharedMemory(std::wstring name, size_t size);
  SharedMemory(const SharedMemory&) = delete;
  SharedMemory& operator=(const SharedMemory&) = delete;
  ~SharedMemory();

  const std::wstring& name() const { return name_; }
  void* get() const { return view_; }

 private:
  std::wstring name_;
  UniqueKernelHandle mapping_;
  void* view_ = nullptr;
};

// One T in shared memory: made by the process that waits, opened by name by the one that works.
template <typename T>
class SharedBlock {
  static_assert(std::is_trivially_destructible_v<T>, "nobody destroys what the block holds");

 public:
  SharedBlock() : memory_{sizeof(T)} { new (memory_.get()) T{}; }
  explicit SharedBlock(std::wstring name) : memory_{std::move(name), sizeof(T)} {}

  const std::wstring& name() const { return memory_.name(); }
  T& operator*() const { return *static_cast<T*>(memory_.get()); }
  T* operator->() const { return static_cast<T*>(memory_.get()); }

 private:
  SharedMemory memory_;
};

// The steps of one process, and the last of them in words.
struct Progress {
  std::atomic<LONG> steps;
  std::atomic<DWORD> thread;  // that made the last step
  std::array<char, 240> last;

  // Safe on every thread of the process that works.
  void Step(std::string_view what);
  std::string Last() const;
};
static_assert(std::atomic<LONG>::is_always_lock_free && std::atomic<DWORD>::is_always_lock_free);

struct WatchedProcess {
  HANDLE process;
  const std::atomic<LONG>* steps;  // what the wait watches
  std::string name;
  // What it did and was doing, asked for once it has stopped.
  std::function<std::string()> doing;
  // While this is not 0, the process waits for this one, whose own waits watch what it does: so it is not stopped.
  const std::atomic<LONG>* waitsForUs = nullptr;
};

// Waits until each process has ended, for as long as each keeps making steps, and meanwhile answers what other threads
// send to this one's windows, as a waiting program's thread would. Of one that makes none for `patience` ms, ends every
// one of them, and then tells which stopped and what it was doing. Empty when they all ended by themselves.
std::string AwaitProgress(const std::vector<WatchedProcess>& processes, DWORD patience = host::kPatience);

// The places in the modules of the process that one of its threads holds on its stack, innermost first: its return
// addresses, with perhaps a stale one among them.
std::string StackOf(HANDLE process, DWORD threadId);
