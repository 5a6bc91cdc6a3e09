// COM for a guest in someone else's thread: the apartment, and owners for COM's values.
#pragma once

#include <windows.h>

#include <objbase.h>
#include <oleauto.h>
#include <wrl/client.h>

#include <new>
#include <string_view>

#include "base/handles.h"

using Microsoft::WRL::ComPtr;

// Makes COM usable on this thread and leaves the caller's apartment as it was found. Declare it before the COM objects
// that need it, so that it dies after them.
class ComApartment {
 public:
  // A thread that is multi-threaded already refuses the call, and serves as it is.
  ComApartment() noexcept : started_{SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))} {}
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  ~ComApartment() {
    if (started_) CoUninitialize();
  }

 private:
  bool started_;
};

using UniqueBstr = UniqueHandle<BSTR, SysFreeString>;

inline UniqueBstr MakeBstr(std::wstring_view text) {
  UniqueBstr copy{SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))};
  if (!copy) throw std::bad_alloc{};
  return copy;
}

inline std::wstring_view BstrText(BSTR text) noexcept { return {text ? text : L"", SysStringLen(text)}; }

class UniqueVariant {
 public:
  UniqueVariant() noexcept { VariantInit(&value_); }
  explicit UniqueVariant(std::wstring_view text) : UniqueVariant() {
    value_.bstrVal = MakeBstr(text).release();
    value_.vt = VT_BSTR;
  }
  UniqueVariant(const UniqueVariant&) = delete;
  UniqueVariant& operator=(const UniqueVariant&) = delete;
  ~UniqueVariant() { VariantClear(&value_); }

  const VARIANT& get() const noexcept { return value_; }
  VARIANT* put() noexcept {
    VariantClear(&value_);
    return &value_;
  }
  // Empty unless the value is a text.
  std::wstring_view text() const noexcept { return BstrText(value_.vt == VT_BSTR ? value_.bstrVal : nullptr); }

 private:
  VARIANT value_;
};
