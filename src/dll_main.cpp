// Loading and unloading of the DLL.
//
// The spooler loads and unloads its drivers all day, and GCC's statically linked runtime is not made for that: it keeps
// its exception state in emulated thread-local storage, and an emergency pool, and frees neither. The linker sends the
// runtime's two accessors here instead, where the state lives in a fiber-local slot that goes with the DLL. For the
// same reason the driver uses no thread_local, no std::mutex and no function statics that need a guard.

#include <windows.h>

#include "base/module.h"
#include "storage/trace.h"

namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace {

// The runtime's __cxa_eh_globals.
struct ExceptionState {
  void* caughtExceptions;
  unsigned int uncaughtExceptions;
};

DWORD exceptionSlot = FLS_OUT_OF_INDEXES;
// Serves a thread for which there is no memory left, which is just when std::bad_alloc must be thrown.
ExceptionState spareState;

void WINAPI FreeExceptionState(void* state) { HeapFree(GetProcessHeap(), 0, state); }

ExceptionState* CurrentExceptionState() {
  const DWORD lastError = GetLastError();
  void* state = FlsGetValue(exceptionSlot);
  if (!state) {
    state = HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(ExceptionState));
    if (!state || !FlsSetValue(exceptionSlot, state)) {
      FreeExceptionState(state);
      state = &spareState;
    }
  }
  SetLastError(lastError);
  return static_cast<ExceptionState*>(state);
}

}  // namespace

extern "C" {

void* __wrap___cxa_get_globals() { return CurrentExceptionState(); }
void* __wrap___cxa_get_globals_fast() { return CurrentExceptionState(); }

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* processIsEnding) {
  if (reason == DLL_PROCESS_ATTACH) {
    SetDriverModule(module);
    exceptionSlot = FlsAlloc(FreeExceptionState);
    AllocateTraceModeSlot();
  } else if (reason == DLL_PROCESS_DETACH) {
    FlsFree(exceptionSlot);
    FreeTraceModeSlot();
    if (!processIsEnding) __gnu_cxx::__freeres();
  }
  return TRUE;
}
}
