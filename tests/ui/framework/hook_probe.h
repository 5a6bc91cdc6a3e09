// Windows lists no hooks. A younger hook shows itself all the same: it calls the older ones from deeper in the stack.
#pragma once

#include <windows.h>

#include <cstdint>

#include "base/handles.h"

// Make it before the hooks that it is to see, on their thread.
class HookProbe {
 public:
  bool SeesAHook() const { return Depth() != bareDepth_; }

 private:
  static LRESULT CALLBACK Note(int code, WPARAM wParam, LPARAM lParam) {
    reached_ = reinterpret_cast<intptr_t>(__builtin_frame_address(0));
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  [[gnu::noinline]] static intptr_t Depth() {
    MSG message;
    const UINT probe = RegisterWindowMessageW(L"HookProbe");
    PostMessageW(nullptr, probe, 0, 0);
    PeekMessageW(&message, nullptr, probe, probe, PM_REMOVE);
    return reinterpret_cast<intptr_t>(__builtin_frame_address(0)) - reached_;
  }

  static inline intptr_t reached_ = 0;
  UniqueHook hook_{SetWindowsHookExW(WH_GETMESSAGE, Note, nullptr, GetCurrentThreadId())};
  intptr_t bareDepth_ = Depth();
};
