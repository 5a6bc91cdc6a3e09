#include "tests/support/leaks.h"

#include <windows.h>

#include <winternl.h>

#include <algorithm>
#include <cstdio>
#include <list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/handles.h"
#include "base/text.h"

namespace {

// Wine's theme keeps each of its pictures, as a named record and a bitmap, from the first time that it is drawn.
bool IsThemePicture(const PROCESS_HEAP_ENTRY& block) {
  constexpr DWORD kRecordSize = 544;
  return block.cbData == kRecordSize &&
         FieldText({static_cast<const wchar_t*>(block.lpData), MAX_PATH}).ends_with(L"_bmp");
}

// Wine's multi-line edit box keeps the break marks of its text, one byte a character, after it is destroyed. Each byte
// marks a character stop, and perhaps white space, a soft break or a word stop, and nothing else.
bool IsEditBreakMarks(const PROCESS_HEAP_ENTRY& block) {
  constexpr size_t kShortest = 16;
  constexpr BYTE kCharStop = 0x04;
  constexpr BYTE kOtherMarks = 0x0B;
  if (block.cbData < kShortest) return false;
  const std::span marks{static_cast<const BYTE*>(block.lpData), block.cbData};
  return std::ranges::all_of(marks,
                             [](BYTE mark) { return (mark & ~(kCharStop | kOtherMarks)) == 0 && (mark & kCharStop); });
}

void CountHeaps(Holdings& holdings) {
  HANDLE heaps[256];
  const DWORD count = std::min<DWORD>(GetProcessHeaps(std::size(heaps), heaps), std::size(heaps));
  for (const HANDLE heap : std::span{heaps, count}) {
    HeapLock(heap);
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
      if (!(entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)) continue;
      if (IsThemePicture(entry)) {
        --holdings.gdiObjects;
        continue;
      }
      if (IsEditBreakMarks(entry)) continue;
      ++holdings.heapBlocks;
      holdings.heapBytes += entry.cbData;
    }
    HeapUnlock(heap);
  }
}

using QueryObject = NTSTATUS WINAPI(HANDLE, OBJECT_INFORMATION_CLASS, void*, ULONG, ULONG*);

// What NtQueryObject says of a handle in one of the classes that answer with a string: its name (1) or its type (2).
// The answer stays in `buffer`, so that a count takes nothing from the heap.
std::wstring_view QueryObjectText(HANDLE handle, ULONG type, std::span<BYTE> buffer) {
  static auto* const query = reinterpret_cast<QueryObject*>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll"), "NtQueryObject")));
  if (!query || query(handle, static_cast<OBJECT_INFORMATION_CLASS>(type), buffer.data(),
                      static_cast<ULONG>(buffer.size()), nullptr) != 0) {
    return L"?";
  }
  const auto& text = *reinterpret_cast<const UNICODE_STRING*>(buffer.data());
  return text.Buffer ? std::wstring_view{text.Buffer, text.Length / sizeof(wchar_t)} : std::wstring_view{};
}

constexpr ULONG kObjectNameInformation = 1;
constexpr ULONG kObjectTypeInformation = 2;

void CountKernelHandles(Holdings& holdings) {
  constexpr int kGapAtEnd = 512;  // Handles are given out lowest first.
  DWORD flags = 0;
  for (ULONG_PTR value = 4, gap = 0; gap < kGapAtEnd; value += 4, ++gap) {
    const auto handle = reinterpret_cast<HANDLE>(value);
    if (!GetHandleInformation(handle, &flags)) continue;
    gap = 0;
    ++holdings.kernelHandles;
    if (value / 4 < holdings.handles.size()) holdings.handles.set(value / 4);
  }
}

int64_t CountGdiObjects() {
  struct Cell {
    BYTE owner[14];
    BYTE type;
    BYTE rest[9];
  };
  constexpr size_t kTableInPeb = 0xF8;
  constexpr size_t kCells = 65536;
  const auto* peb = reinterpret_cast<const BYTE*>(NtCurrentTeb()->ProcessEnvironmentBlock);
  const auto* table = reinterpret_cast<const Cell*>(LoadUnaligned<ULONG_PTR>(peb + kTableInPeb));
  return table ? std::ranges::count_if(std::span{table, kCells}, [](const Cell& cell) { return cell.type != 0; }) : 0;
}

// Counts the thread-local and fiber-local slots that are taken, as a negative number of free ones.
int64_t CountTlsSlots() {
  std::vector<DWORD> tls;
  std::vector<DWORD> fls;
  for (DWORD slot; (slot = TlsAlloc()) != TLS_OUT_OF_INDEXES;) tls.push_back(slot);
  for (DWORD slot; (slot = FlsAlloc(nullptr)) != FLS_OUT_OF_INDEXES;) fls.push_back(slot);
  std::ranges::for_each(tls, TlsFree);
  std::ranges::for_each(fls, FlsFree);
  return -std::ssize(tls) - std::ssize(fls);
}

// Wine's static control frees its own record only when it shows an icon, so each is made one as it dies.
void MendStaticControls() {
  static WNDPROC original;
  if (original) return;
  const WNDPROC mended = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCDESTROY) {
      SetWindowLongW(window, GWL_STYLE, (GetWindowLongW(window, GWL_STYLE) & ~SS_TYPEMASK) | SS_ICON);
    }
    return CallWindowProcW(original, window, message, wParam, lParam);
  };
  const UniqueWindow any{CreateWindowW(L"Static", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)};
  original = reinterpret_cast<WNDPROC>(SetClassLongPtrW(any.get(), GCLP_WNDPROC, reinterpret_cast<LONG_PTR>(mended)));
}

// The platform keeps freed strings for reuse, up to six of each size: as many as were alive at once, which on threads
// that race is a matter of timing. Without the cache each freed string is freed, and one that is not still counts.
bool TurnOffStringCache() {
  using TurnOff = void WINAPI();
  static auto* const turnOff = reinterpret_cast<TurnOff*>(
      reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(L"oleaut32.dll"), "SetOaNoCache")));
  if (turnOff) turnOff();
  return turnOff != nullptr;
}

// Wine keeps up to 64 device contexts for windows, and makes them as more windows draw at one time.
void FillDeviceContextCache() {
  constexpr int kCacheSize = 64;
  const UniqueWindow window{CreateWindowW(L"Static", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr)};
  std::list<ScopedWindowDC> held;
  for (int count = 0; count < kCacheSize; ++count) held.emplace_back(window.get());
}

// Of a thread: its number, whether it still runs, and where it started.
std::string DescribeThread(HANDLE thread) {
  using QueryThread = NTSTATUS WINAPI(HANDLE, ULONG, void*, ULONG, ULONG*);
  static auto* const query = reinterpret_cast<QueryThread*>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll"), "NtQueryInformationThread")));
  constexpr ULONG kThreadQuerySetWin32StartAddress = 9;
  void* start = nullptr;
  wchar_t module[MAX_PATH] = L"?";
  HMODULE owner = nullptr;
  if (query && query(thread, kThreadQuerySetWin32StartAddress, &start, sizeof start, nullptr) == 0 &&
      GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         static_cast<LPCWSTR>(start), &owner)) {
    GetModuleFileNameW(owner, module, MAX_PATH);
  }
  const bool ended = WaitForSingleObject(thread, 0) == WAIT_OBJECT_0;
  char text[64];
  std::snprintf(text, sizeof text, " (thread %lu, %s, starting at %p in ", GetThreadId(thread),
                ended ? "ended" : "running", start);
  const std::wstring_view path{module};
  return text + WideToUtf8(path.substr(path.find_last_of(L'\\') + 1)) + ')';
}

// Of an event: whether it resets itself, and whether it is set.
std::string DescribeEvent(HANDLE event) {
  using QueryEvent = NTSTATUS WINAPI(HANDLE, ULONG, void*, ULONG, ULONG*);
  static auto* const query = reinterpret_cast<QueryEvent*>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll"), "NtQueryEvent")));
  constexpr ULONG kSynchronizationEvent = 1;
  struct {
    ULONG type;
    LONG state;
  } basic{};
  if (!query || query(event, 0, &basic, sizeof basic, nullptr) != 0) return {};
  return std::string{basic.type == kSynchronizationEvent ? " (auto-reset, " : " (manual-reset, "} +
         (basic.state ? "set)" : "not set)");
}

// The handles held after that were not held before, by number, type and name.
std::string DescribeNewHandles(const Holdings& before, const Holdings& after) {
  std::string text;
  for (size_t slot = 1; slot < after.handles.size(); ++slot) {
    if (!after.handles.test(slot) || before.handles.test(slot)) continue;
    const auto handle = reinterpret_cast<HANDLE>(slot * 4);
    alignas(UNICODE_STRING) BYTE type[1024];
    alignas(UNICODE_STRING) BYTE name[2048];
    char number[24];
    std::snprintf(number, sizeof number, " %#llx ", static_cast<unsigned long long>(slot * 4));
    text += (text.empty() ? "; new handles:" : ",");
    const std::wstring_view kind = QueryObjectText(handle, kObjectTypeInformation, type);
    text += number + WideToUtf8(kind) + " \"" + WideToUtf8(QueryObjectText(handle, kObjectNameInformation, name)) + '"';
    if (kind == L"Thread") text += DescribeThread(handle);
    if (kind == L"Event") text += DescribeEvent(handle);
  }
  return text;
}

}  // namespace

Holdings Holdings::Now() {
  FillDeviceContextCache();
  Holdings holdings{.gdiObjects = CountGdiObjects(), .tlsSlots = CountTlsSlots()};
  CountKernelHandles(holdings);
  CountHeaps(holdings);
  return holdings;
}

testing::AssertionResult LeaksNothing(int rounds, const std::function<void()>& work) {
  constexpr int kWarmUp = 3;
  MendStaticControls();
  if (!TurnOffStringCache()) return testing::AssertionFailure() << "the platform's string cache stays on";
  for (int round = 0; round < kWarmUp; ++round) work();
  const Holdings before = Holdings::Now();
  for (int round = 0; round < rounds; ++round) work();
  const Holdings after = Holdings::Now();

  // The platform's own tables come and go by a few blocks. A leak costs at least one block a round.
  const int64_t blocks = after.heapBlocks - before.heapBlocks;
  const int64_t bytes = after.heapBytes - before.heapBytes;
  if (blocks < (rounds + 1) / 2 && bytes < 16384 && after.kernelHandles <= before.kernelHandles &&
      after.gdiObjects <= before.gdiObjects && after.tlsSlots <= before.tlsSlots) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << rounds << " rounds left " << blocks << " heap blocks of " << bytes << " bytes, "
                                     << after.kernelHandles - before.kernelHandles << " handles, "
                                     << after.gdiObjects - before.gdiObjects << " GDI objects and "
                                     << after.tlsSlots - before.tlsSlots << " TLS slots"
                                     << DescribeNewHandles(before, after);
}
