// Owners for Windows handles: one small template, then an alias for each kind.
#pragma once

#include <windows.h>

#include <winspool.h>

#include <utility>

// Holds a handle and gives it to Close when it dies. Null means "none".
template <typename Handle, auto Close>
class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) noexcept : handle_{handle} {}
  UniqueHandle(UniqueHandle&& other) noexcept : handle_{other.release()} {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    reset(other.release());
    return *this;
  }
  ~UniqueHandle() { reset(); }

  Handle get() const noexcept { return handle_; }
  explicit operator bool() const noexcept { return handle_ != Handle{}; }
  [[nodiscard]] Handle release() noexcept { return std::exchange(handle_, Handle{}); }
  void reset(Handle handle = {}) noexcept {
    if (const Handle old = std::exchange(handle_, handle)) Close(old);
  }
  // For functions that hand out a new handle through a pointer.
  Handle* put() noexcept {
    reset();
    return &handle_;
  }

 private:
  Handle handle_{};
};

using UniqueKernelHandle = UniqueHandle<HANDLE, CloseHandle>;
using UniqueFind = UniqueHandle<HANDLE, FindClose>;
using UniqueModule = UniqueHandle<HMODULE, FreeLibrary>;
using UniquePrinter = UniqueHandle<HANDLE, ClosePrinter>;
using UniqueRegKey = UniqueHandle<HKEY, RegCloseKey>;
using UniqueView = UniqueHandle<void*, UnmapViewOfFile>;
template <typename Pointer>
using UniqueLocal = UniqueHandle<Pointer, LocalFree>;

using UniqueBitmap = UniqueHandle<HBITMAP, DeleteObject>;
using UniqueBrush = UniqueHandle<HBRUSH, DeleteObject>;
using UniqueDC = UniqueHandle<HDC, DeleteDC>;
using UniqueFont = UniqueHandle<HFONT, DeleteObject>;
using UniquePalette = UniqueHandle<HPALETTE, DeleteObject>;
using UniquePen = UniqueHandle<HPEN, DeleteObject>;
using UniqueRegion = UniqueHandle<HRGN, DeleteObject>;

using UniqueHook = UniqueHandle<HHOOK, UnhookWindowsHookEx>;
using UniqueIcon = UniqueHandle<HICON, DestroyIcon>;
using UniqueMenu = UniqueHandle<HMENU, DestroyMenu>;
using UniqueWindow = UniqueHandle<HWND, DestroyWindow>;

// CreateFileW and FindFirstFileW fail with INVALID_HANDLE_VALUE, which an owner must not hold.
inline HANDLE NullIfInvalid(HANDLE handle) noexcept { return handle == INVALID_HANDLE_VALUE ? nullptr : handle; }

// Selects a GDI object into a device context and puts the previous one back.
class ScopedSelect {
 public:
  ScopedSelect(HDC dc, HGDIOBJ object) noexcept : dc_{dc}, previous_{SelectObject(dc, object)} {}
  ScopedSelect(const ScopedSelect&) = delete;
  ScopedSelect& operator=(const ScopedSelect&) = delete;
  ~ScopedSelect() {
    if (previous_) SelectObject(dc_, previous_);
  }

  explicit operator bool() const noexcept { return previous_ != nullptr; }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// The device context of a window's client area, or of the screen for a null window.
class ScopedWindowDC {
 public:
  explicit ScopedWindowDC(HWND window) noexcept : window_{window}, dc_{GetDC(window)} {}
  ScopedWindowDC(const ScopedWindowDC&) = delete;
  ScopedWindowDC& operator=(const ScopedWindowDC&) = delete;
  ~ScopedWindowDC() {
    if (dc_) ReleaseDC(window_, dc_);
  }

  HDC get() const noexcept { return dc_; }
  explicit operator bool() const noexcept { return dc_ != nullptr; }

 private:
  HWND window_;
  HDC dc_;
};

// Runs an action on every way out of a scope, for state that is not a handle.
template <typename Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : action_{std::move(action)} {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() {
    if (armed_) action_();
  }

  void Dismiss() noexcept { armed_ = false; }

 private:
  Action action_;
  bool armed_ = true;
};
