// The DLL as a guest in busy processes: every export at once, from several threads and from two processes, with the
// DLL loaded and unloaded in between, costs nothing and loses no stored value.

#include <windows.h>

#include <psapi.h>
#include <pthread.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/bytes.h"
#include "base/files.h"
#include "base/handles.h"
#include "base/spooler.h"
#include "base/text.h"
#include "host/spooler/driver.h"
#include "host/spooler/host.h"
#include "host/spooler/printer.h"
#include "host/spooler/runs.h"
#include "host/ui/user.h"
#include "printer/driver_devmode.h"
#include "storage/key_map.h"
#include "storage/store_image.h"
#include "storage/store_key.h"
#include "tests/support/leaks.h"
#include "tests/support/progress.h"
#include "tests/support/stamp_samples.h"
#include "vqui.h"

namespace {

// Each guest is a process of its own, as an application or a program of the maker's would be.
constexpr auto kRole = L"VQUI_GUEST";
constexpr auto kOffice = L"Office";
constexpr auto kMemory = L"Memory";  // Its jobs need no job monitor.
constexpr DWORD kJob = 7;
constexpr int kThreads = 4;
constexpr int kLoads = 8;
constexpr auto kWrittenKey = L"Guests";

// Failures of the worker threads, which the test reports from its own.
class Faults {
 public:
  void Check(bool condition, const std::string& what) {
    if (condition) return;
    const std::scoped_lock lock{mutex_};
    list_.push_back(what);
  }
  std::vector<std::string> Take() {
    const std::scoped_lock lock{mutex_};
    return std::exchange(list_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> list_;
};

std::wstring ValueName(const std::wstring& role, int load, int thread) {
  return role + L"." + std::to_wstring(load) + L"." + std::to_wstring(thread);
}

// What each guest has done so far, in memory that it shares with the test. The test waits for as long as a guest keeps
// making calls, however slowly, and names the one that makes none, with what each of its threads was doing.
enum class Step : LONG {
  kWaiting,
  kRecords,
  kEvents,
  kMakersCalls,
  kSheets,
  kStoreWrite,
  kLoad,
  kRound,
  kUnload,
  kBetween
};
constexpr const char* kStepNames[] = {"waiting",     "records", "events",    "the maker's calls", "the sheets",
                                      "store write", "loading", "its round", "unloading",         "between rounds"};
constexpr int kMainThread = kThreads;  // The guest's own thread, after those of its crew.
constexpr int kMostRounds = 32;
constexpr auto kBoard = L"VQUI_GUEST_BOARD";

struct GuestProgress {
  std::atomic<LONG> calls;  // By all its threads together: what the test watches.
  std::atomic<LONG> rounds;
  std::array<std::atomic<DWORD>, kThreads + 1> threadIds;
  std::array<std::atomic<Step>, kThreads + 1> steps;
  std::array<std::atomic<LONG>, kThreads + 1> callsInStep;
  std::array<std::atomic<ULONGLONG>, kMostRounds> roundEnds;  // GetTickCount64 when each round ended.
  std::atomic<ULONGLONG> started;

  void At(int thread, Step step) {
    threadIds[thread] = GetCurrentThreadId();
    steps[thread] = step;
    callsInStep[thread] = 0;
    ++calls;
  }
  void Called(int thread) {
    ++callsInStep[thread];
    ++calls;
  }
};
struct ProgressBoard {
  std::array<GuestProgress, 2> guests;
};
static_assert(std::atomic<LONG>::is_always_lock_free && std::atomic<ULONGLONG>::is_always_lock_free);

// One round of what a spooler, an application and the maker's programs ask of the driver.
class Guest {
 public:
  Guest(const host::Driver& driver, Faults& faults, GuestProgress& progress, int thread)
      : driver_{driver}, faults_{faults}, progress_{progress}, thread_{thread} {}

  void Run(bool sheets) {
    progress_.At(thread_, Step::kRecords);
    Records();
    progress_.At(thread_, Step::kEvents);
    Events();
    progress_.At(thread_, Step::kMakersCalls);
    MakersCalls();
    progress_.At(thread_, Step::kSheets);
    if (thread_ == 0 && sheets) Sheets();
  }

 private:
  template <typename Function>
  Function* Export(const char* name) const {
    return driver_.Export<Function>(name);
  }
#define GUEST_EXPORT(name) Export<decltype(::name)>(#name)

  void Check(bool condition, const std::string& what) {
    faults_.Check(condition, what);
    progress_.Called(thread_);
  }

  void Records() {
    Check(GUEST_EXPORT(DrvDeviceCapabilities)(office_.get(), officeName_.data(), DC_PAPERS, nullptr, nullptr) > 0,
          "DC_PAPERS");
    LONG needed = kDevmodeSize;
    Check(GUEST_EXPORT(DrvConvertDevMode)(officeName_.data(), nullptr, defaults_.get(), &needed, CDM_DRIVER_DEFAULT),
          "CDM_DRIVER_DEFAULT");
    host::Devmode out{Bytes(kDevmodeSize)};
    DOCUMENTPROPERTYHEADER header{.cbSize = sizeof header,
                                  .hPrinter = office_.get(),
                                  .pszPrinterName = officeName_.data(),
                                  .pdmIn = defaults_.get(),
                                  .pdmOut = out.get(),
                                  .fMode = DM_IN_BUFFER | DM_OUT_BUFFER};
    Check(GUEST_EXPORT(DrvDocumentPropertySheets)(nullptr, reinterpret_cast<LPARAM>(&header)) == 1,
          "DocumentProperties");
    Check(out->dmSize == sizeof(DEVMODEW) && out->dmDriverExtra == kDevmodeSize - sizeof(DEVMODEW), "record");
    DEVQUERYPRINT_INFO query{.cbSize = sizeof query, .Level = 1, .hPrinter = office_.get(), .pDevMode = out.get()};
    Check(GUEST_EXPORT(DevQueryPrintEx)(&query), "DevQueryPrintEx");
  }

  int Send(HANDLE printer, int code, void* in = nullptr, void* out = nullptr) const {
    return GUEST_EXPORT(DrvDocumentEvent)(printer, nullptr, code, in ? 8 : 0, in, out ? 8 : 0, out);
  }

  void Events() {
    DOCEVENT_CREATEDCPRE request{.pszDevice = officeName_.data(), .pdm = defaults_.get()};
    DEVMODEW* record = nullptr;
    Check(Send(office_.get(), DOCUMENTEVENT_CREATEDCPRE, &request, &record) == 1 && record, "CreateDCPre");
    Check(Send(office_.get(), DOCUMENTEVENT_CREATEDCPOST, &record) == 1, "CreateDCPost");
    DWORD job = kJob;
    Check(Send(memory_.get(), DOCUMENTEVENT_STARTDOC) == 1, "StartDoc");
    Check(Send(memory_.get(), DOCUMENTEVENT_STARTDOCPOST, &job) == 1, "StartDocPost");
    Check(Send(memory_.get(), DOCUMENTEVENT_ENDDOCPOST) == 1, "EndDocPost");

    for (const int event : {PRINTER_EVENT_CONFIGURATION_CHANGE, PRINTER_EVENT_CACHE_REFRESH}) {
      Check(GUEST_EXPORT(DrvPrinterEvent)(officeName_.data(), event, PRINTER_EVENT_FLAG_NO_UI, 0),
            "printer event " + std::to_string(event));
    }
    DRIVER_UPGRADE_INFO_1 upgrade{.pPrinterName = officeName_.data()};
    Check(GUEST_EXPORT(DrvUpgradePrinter)(1, WritableBytesOf(upgrade).data()), "DrvUpgradePrinter");
    Check(GUEST_EXPORT(DrvDriverEvent)(DRIVER_EVENT_INITIALIZE, 3, installed_.data(), 0), "DrvDriverEvent");
  }

  void MakersCalls() {
    const StampRecord stamp = TextStamp(L"Guest");
    StampInfoBlock job{};
    StampBitmapRequest request{.pageWidth = 300, .pageHeight = 300, .bitCount = 24};
    BITMAPINFO* info = nullptr;
    void* bits = nullptr;
    Check(GUEST_EXPORT(CreateStampBitmap)(&info, &bits, &stamp, sizeof stamp, &job, sizeof job, &request,
                                          sizeof request) &&
              info && bits,
          "CreateStampBitmap");
    Check(GUEST_EXPORT(DeleteStampBitmap)(&info, &bits), "DeleteStampBitmap");

    Check(GUEST_EXPORT(ExecuteSeraph)(memory_.get(), 7), "ExecuteSeraph");
    const DWORD forms = GUEST_EXPORT(GetFormBase)(office_.get(), nullptr);
    std::vector<WORD> list(1 + 48 * forms);
    Check(forms > 0 && GUEST_EXPORT(GetFormBase)(office_.get(), list.data()) == forms, "GetFormBase");
    const DEVMODEW foreign{.dmSpecVersion = 0x401, .dmSize = sizeof foreign, .dmFields = DM_COPIES, .dmCopies = 3};
    host::Devmode out{Bytes(VQ_DEVMODE_SIZE)};
    Check(GUEST_EXPORT(ValidateVQMIPrint)(office_.get(), &foreign, out.get(), 0) && out->dmCopies == 3,
          "ValidateVQMIPrint");
  }

  // Both sheets, with OK, on a thread of their own as an application's dialog would be.
  void Sheets() {
    const UniqueModule library{LoadLibraryW(L"compstui.dll")};
    auto* show = FindExport<CommonPropertySheetUIFunction>(library.get(), "CommonPropertySheetUIW");
    Check(show, "compstui.dll");
    if (!show) return;
    host::Devmode out{Bytes(kDevmodeSize)};
    DOCUMENTPROPERTYHEADER document{.cbSize = sizeof document,
                                    .hPrinter = office_.get(),
                                    .pszPrinterName = officeName_.data(),
                                    .pdmIn = defaults_.get(),
                                    .pdmOut = out.get(),
                                    .fMode = DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER};
    DEVICEPROPERTYHEADER device{
        .cbSize = sizeof device, .hPrinter = office_.get(), .pszPrinterName = officeName_.data()};
    const std::pair<PFNPROPSHEETUI, LPARAM> sheets[] = {
        {GUEST_EXPORT(DrvDocumentPropertySheets), reinterpret_cast<LPARAM>(&document)},
        {GUEST_EXPORT(DrvDevicePropertySheets), reinterpret_cast<LPARAM>(&device)},
    };
    for (const auto& [sheet, header] : sheets) {
      DWORD result = CPSUI_CANCEL;
      host::User user{[&] { show(nullptr, sheet, header, &result); }};
      try {
        auto top = user.Top();
        progress_.Called(thread_);
        top.Ok();
        progress_.Called(thread_);
        user.Finish();
      } catch (const std::exception& error) {
        // A sheet that stays open is a fault of the run: named with what is still shown, which the user then closes.
        std::string shown;
        for (const HWND window : user.Windows()) shown += " \"" + WideToUtf8(host::Window{user, window}.Text()) + '"';
        Check(false, std::string{error.what()} + ", with these open:" + shown);
        continue;
      }
      Check(result == CPSUI_OK, "a sheet did not end with OK");
    }
    Check(out->dmSize == sizeof(DEVMODEW), "the sheet's record");
  }
#undef GUEST_EXPORT

  static UniquePrinter Open(const wchar_t* name) {
    UniquePrinter printer = OpenPrinterByName(name);
    host::Require(printer, L"the printer is missing");
    return printer;
  }

  static Bytes InstalledDriver(HANDLE printer) {
    DWORD size = 0;
    GetPrinterDriverW(printer, nullptr, 3, nullptr, 0, &size);
    Bytes info(size);
    host::Require(GetPrinterDriverW(printer, nullptr, 3, info.data(), size, &size), L"the driver is missing");
    return info;
  }

  const host::Driver& driver_;
  Faults& faults_;
  GuestProgress& progress_;
  int thread_;
  std::wstring officeName_ = kOffice;
  UniquePrinter office_ = Open(kOffice);
  UniquePrinter memory_ = Open(kMemory);
  Bytes installed_ = InstalledDriver(office_.get());
  host::Devmode defaults_{Bytes(kDevmodeSize)};
};

// What a crew thread was doing when it ended in the middle of a round: the stack from which it ended, as this program's
// thread-detach callback sees it, and the exceptions that the process raised. Any other unhandled exception ends the
// whole process, but Wine ends a thread that overflows its stack by itself, with code 0 and no ExitThread: that one
// leaves no stack here, only its exception 0xC00000FD and the place where it was raised.
struct ThreadEnd {
  std::atomic<DWORD> thread{};
  std::atomic<bool> working{};
  std::atomic<USHORT> frames{};
  std::array<void*, 62> stack{};
};
std::array<ThreadEnd, kThreads> threadEnds;

struct RaisedException {
  DWORD thread;
  DWORD code;
  void* address;
};
std::array<RaisedException, 64> raised;
std::atomic<size_t> raisedCount{};

// The address range of the loaded DLL, which the test names for the time after it is unloaded too.
std::atomic<uintptr_t> driverStart{};
std::atomic<uintptr_t> driverEnd{};

bool InDriver(uintptr_t address) { return address >= driverStart && address < driverEnd; }

LONG CALLBACK NoteException(EXCEPTION_POINTERS* pointers) {
  constexpr DWORD kCppThrow = 0x20474343;
  constexpr DWORD kThreadName = 0x406D1388;
  const DWORD code = pointers->ExceptionRecord->ExceptionCode;
  if (code == kCppThrow || code == kThreadName || code == DBG_PRINTEXCEPTION_C || code == DBG_PRINTEXCEPTION_WIDE_C) {
    return EXCEPTION_CONTINUE_SEARCH;
  }
  if (const size_t at = raisedCount++; at < raised.size()) {
    raised[at] = {GetCurrentThreadId(), code, pointers->ExceptionRecord->ExceptionAddress};
  }
  return EXCEPTION_CONTINUE_SEARCH;
}

void NTAPI NoteThreadEnd(void*, DWORD reason, void*) {
  if (reason != DLL_THREAD_DETACH) return;
  for (auto& end : threadEnds) {
    if (end.thread == GetCurrentThreadId() && end.working) {
      end.frames = RtlCaptureStackBackTrace(0, end.stack.size(), end.stack.data(), nullptr);
    }
  }
}
extern "C" __attribute__((section(".CRT$XLY"), used)) const PIMAGE_TLS_CALLBACK guestThreadEndCallback = NoteThreadEnd;

std::string PlaceOf(const void* address) {
  const auto at = reinterpret_cast<uintptr_t>(address);
  char text[MAX_PATH + 32];
  if (InDriver(at)) {
    std::snprintf(text, sizeof text, "vqui.dll+0x%llx", static_cast<unsigned long long>(at - driverStart));
    return text;
  }
  HMODULE module = nullptr;
  char name[MAX_PATH];
  if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          static_cast<const char*>(address), &module) ||
      !GetModuleFileNameA(module, name, MAX_PATH)) {
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(at));
    return text;
  }
  std::snprintf(text, sizeof text, "%s+0x%llx", name,
                static_cast<unsigned long long>(at - reinterpret_cast<uintptr_t>(module)));
  return text;
}

std::string HowThreadEnded(size_t member) {
  std::string text = "; it ended from:";
  const ThreadEnd& end = threadEnds[member];
  if (end.frames == 0) text += " (no ExitThread)";
  for (USHORT frame = 0; frame < end.frames; ++frame) text += " " + PlaceOf(end.stack[frame]);
  text += "; exceptions:";
  for (size_t at = 0; at < std::min(raisedCount.load(), raised.size()); ++at) {
    char line[64];
    std::snprintf(line, sizeof line, " 0x%lx on thread %lu at ", raised[at].code, raised[at].thread);
    text += line + PlaceOf(raised[at].address);
  }
  return text;
}

// The windows that a crew thread keeps after the DLL is gone, top-level and message-only, whose procedure lies where
// the DLL was: a message to one would run code that is no longer there.
std::vector<std::string> WindowsLeftToTheDriver() {
  std::vector<std::string> found;
  const auto check = [&](HWND window) {
    const DWORD owner = GetWindowThreadProcessId(window, nullptr);
    if (std::ranges::none_of(threadEnds, [&](const ThreadEnd& end) { return end.thread == owner; })) return;
    const auto windowProcedure = static_cast<uintptr_t>(GetWindowLongPtrW(window, GWLP_WNDPROC));
    for (const uintptr_t procedure : {windowProcedure, uintptr_t{GetClassLongPtrW(window, GCLP_WNDPROC)}}) {
      if (!InDriver(procedure)) continue;
      char name[256] = "?";
      GetClassNameA(window, name, sizeof name);
      found.emplace_back(name);
    }
  };
  for (const auto& end : threadEnds) {
    EnumThreadWindows(
        end.thread,
        [](HWND window, LPARAM context) {
          (*reinterpret_cast<decltype(check)*>(context))(window);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&check));
  }
  for (HWND window = FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr); window;
       window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr)) {
    check(window);
  }
  return found;
}

// Threads that outlive the loads of the DLL, as a host's own threads do. Each round runs `work` on all of them at once.
class Crew {
 public:
  explicit Crew(std::function<void(int)> work) : work_{std::move(work)} {
    for (int member = 0; member < kThreads; ++member) {
      starts_.emplace_back(CreateEventW(nullptr, FALSE, FALSE, nullptr));
      ends_.emplace_back(CreateEventW(nullptr, FALSE, FALSE, nullptr));
      threads_.emplace_back([this, member] {
        threadEnds[member].thread = GetCurrentThreadId();
        while (WaitForSingleObject(starts_[member].get(), INFINITE) == WAIT_OBJECT_0 && !leaving_) {
          threadEnds[member].working = true;
          work_(member);
          threadEnds[member].working = false;
          SetEvent(ends_[member].get());
        }
      });
    }
  }
  Crew(const Crew&) = delete;
  Crew& operator=(const Crew&) = delete;
  ~Crew() {
    leaving_ = true;
    for (const auto& start : starts_) SetEvent(start.get());
    for (auto& thread : threads_) thread.join();
  }

  // Tells of a thread that has ended in the middle of a round, which would otherwise be waited for forever.
  std::string Round() {
    for (const auto& start : starts_) SetEvent(start.get());
    std::string lost;
    for (size_t member = 0; member < threads_.size(); ++member) {
      const HANDLE thread = pthread_gethandle(threads_[member].native_handle());
      const HANDLE either[] = {ends_[member].get(), thread};
      if (WaitForMultipleObjects(2, either, FALSE, INFINITE) == WAIT_OBJECT_0) continue;
      DWORD code = 0;
      GetExitCodeThread(thread, &code);
      if (std::exchange(lost_[member], true)) continue;
      lost += "thread " + std::to_string(member) + " ended in a round with code " + std::to_string(code) +
              HowThreadEnded(member) + "\n";
    }
    return lost;
  }

 private:
  std::function<void(int)> work_;
  std::vector<UniqueKernelHandle> starts_;
  std::vector<UniqueKernelHandle> ends_;
  std::atomic<bool> leaving_{};
  std::array<bool, kThreads> lost_{};
  std::vector<std::thread> threads_;
};

// The whole run of one process: each round loads the DLL, runs the guests on every thread at once, stores what each
// thread wrote, and unloads the DLL. No fault, and no leak from one load to the next. A sheet that closes while the
// other threads work now and then leaves Wine with a GDI object or two, so the rounds that count leave the sheets out:
// the sheets' own tests count theirs.
std::vector<std::string> PlayGuest(const std::wstring& role, GuestProgress& progress) {
  Faults faults;
  int load = 0;
  std::optional<host::Driver> driver;
  bool sheets = true;
  progress.started = GetTickCount64();
  Crew crew{[&](int thread) {
    Guest{*driver, faults, progress, thread}.Run(sheets);
    progress.At(thread, Step::kStoreWrite);
    StoreKey key = StoreKey::Create(StoreKeyPath({kWrittenKey}));
    faults.Check(key.SetDword(ValueName(role, load, thread).c_str(), load) && key.Close(), "a store write");
    progress.At(thread, Step::kWaiting);
  }};
  const auto round = [&] {
    progress.At(kMainThread, Step::kLoad);
    driver.emplace();
    MODULEINFO image{};
    GetModuleInformation(GetCurrentProcess(), driver->module(), &image, sizeof image);
    driverStart = reinterpret_cast<uintptr_t>(image.lpBaseOfDll);
    driverEnd = driverStart + image.SizeOfImage;
    progress.At(kMainThread, Step::kRound);
    const std::string lost = crew.Round();
    faults.Check(lost.empty(), lost);
    progress.At(kMainThread, Step::kUnload);
    driver.reset();
    faults.Check(GetModuleHandleW(L"vqui.dll") == nullptr, "the DLL stays loaded");
    for (const auto& window : WindowsLeftToTheDriver()) {
      faults.Check(false, "a crew thread keeps a window of class " + window + " whose procedure was in the DLL");
    }
    if (load < kMostRounds) progress.roundEnds[load] = GetTickCount64();
    ++progress.rounds;
    progress.At(kMainThread, Step::kBetween);
    ++load;
  };
  for (int loads = 0; loads < kLoads / 2; ++loads) round();
  sheets = false;
  const auto leaks = LeaksNothing(kLoads, round);
  StoreKey key = StoreKey::Create(StoreKeyPath({kWrittenKey}));
  faults.Check(key.SetDword(role.c_str(), load) && key.Close(), "a store write");
  auto found = faults.Take();
  if (!leaks) found.push_back(leaks.message());
  return found;
}

bool PlayRole() {
  const std::wstring role = host::EnvironmentValue(kRole);
  if (role.empty()) return false;
  AddVectoredExceptionHandler(TRUE, NoteException);
  const SharedBlock<ProgressBoard> board{host::EnvironmentValue(kBoard)};
  const auto faults = PlayGuest(role, board->guests[role == L"a" ? 0 : 1]);
  for (const auto& fault : faults) std::printf("%s\n", fault.c_str());
  ExitProcess(faults.empty() ? 0 : 1);
}
const bool isGuest = PlayRole();

UniqueKernelHandle StartGuest(const wchar_t* role, const std::wstring& board) {
  const host::ScopedEnvironment named{kBoard, board};
  const host::ScopedEnvironment environment{kRole, role};
  return host::StartThisProgramAgain();
}

std::string WhatItDid(HANDLE process, const GuestProgress& progress) {
  std::string text = "after " + std::to_string(progress.rounds) + " rounds; round times (ms):";
  ULONGLONG last = progress.started;
  for (LONG round = 0; round < std::min<LONG>(progress.rounds, kMostRounds); ++round) {
    text += " " + std::to_string(progress.roundEnds[round] - last);
    last = progress.roundEnds[round];
  }
  for (int thread = 0; thread <= kThreads; ++thread) {
    text += "\n  " + (thread == kMainThread ? std::string{"its main thread"} : "thread " + std::to_string(thread)) +
            ": in " + kStepNames[static_cast<int>(progress.steps[thread].load())] + " after " +
            std::to_string(progress.callsInStep[thread]) +
            " calls there; on its stack:" + StackOf(process, progress.threadIds[thread]);
  }
  return text;
}

// Walks every key of the store, which reads each record on the way and throws at a damaged one.
size_t CountKeys(const StoreImage& image, KeyPath path) {
  size_t count = 1;
  for (DWORD index = 0; const auto name = image.GetSubKeyName(path, index); ++index) {
    path.push_back(*name);
    count += CountKeys(image, path);
    path.pop_back();
  }
  return count;
}

// The driver keeps a job's queue open until the process that made it ends. Were it made by a guest, it would go with
// that guest, and the other guest would make it anew, and hold it, while its leaks are counted. Made here, it outlives
// both guests, and each of them only opens it and closes it again.
void MakeTheGuestsJobQueue(const host::Printer& memory) {
  const auto send = EXPORT_OF(memory, DrvDocumentEvent);
  DWORD job = kJob;
  ASSERT_EQ(send(memory.handle(), nullptr, DOCUMENTEVENT_STARTDOC, 0, nullptr, 0, nullptr), 1);
  ASSERT_EQ(send(memory.handle(), nullptr, DOCUMENTEVENT_STARTDOCPOST, 8, &job, 0, nullptr), 1);
  ASSERT_EQ(send(memory.handle(), nullptr, DOCUMENTEVENT_ENDDOCPOST, 0, nullptr, 0, nullptr), 1);
  const std::string name = "Global\\" + WideToAnsiString(kMemory) + "SharedMemoryX000" + std::to_string(kJob);
  EXPECT_TRUE(UniqueKernelHandle{OpenFileMappingA(FILE_MAP_READ, FALSE, name.c_str())}) << "no queue was made";
}

TEST(Guest, ManyThreadsInTwoProcessesLeakNothingAndLoseNoValue) {
  host::ForgetDriverState();
  const host::Printer office{host::Model{}, {.name = kOffice}};
  const host::Printer memory{host::Model{}, {.name = kMemory, .port = L"VORLAQ\\USBMemory:"}};
  MakeTheGuestsJobQueue(memory);
  const SharedBlock<ProgressBoard> board;
  // This process holds the DLL for its printers, so the guests that load and unload it are processes of their own.
  const std::array guests{StartGuest(L"a", board.name()), StartGuest(L"b", board.name())};
  std::vector<WatchedProcess> watched;
  for (size_t at = 0; at < guests.size(); ++at) {
    const HANDLE guest = guests[at].get();
    const GuestProgress& progress = board->guests[at];
    watched.push_back({.process = guest,
                       .steps = &progress.calls,
                       .name = std::string{"guest "} + "ab"[at],
                       .doing = [guest, &progress] { return WhatItDid(guest, progress); }});
  }
  // Each guest goes on for as long as it keeps making calls, however slowly.
  const std::string stalled = AwaitProgress(watched);
  ASSERT_TRUE(stalled.empty()) << stalled;
  for (const auto& guest : guests) {
    DWORD exitCode = 1;
    GetExitCodeProcess(guest.get(), &exitCode);
    EXPECT_EQ(exitCode, 0u) << "a guest found faults, which it has printed";
  }

  const auto key = StoreKey::Open(StoreKeyPath({kWrittenKey}));
  for (const std::wstring role : {L"a", L"b"}) {
    const DWORD loads = key.GetDword(role.c_str()).value_or(0);
    EXPECT_GT(loads, DWORD{kLoads}) << "the guest did not count its loads";
    for (DWORD load = 0; load < loads; ++load) {
      for (int thread = 0; thread < kThreads; ++thread) {
        EXPECT_EQ(key.GetDword(ValueName(role, static_cast<int>(load), thread).c_str()), load) << WideToUtf8(role);
      }
    }
  }
  const auto file = ReadWholeFile(JoinPath(*GetStoreFolder(), L"VQAUDL01.AUD"));
  ASSERT_TRUE(file);
  size_t keys = 0;
  EXPECT_NO_THROW(keys = CountKeys(StoreImage{*file}, {}));
  EXPECT_GT(keys, 1u);
  host::ForgetDriverState();
}

}  // namespace
