// How failures travel inside the driver, and the guard that keeps them from leaving it.
#pragma once

#include <windows.h>

#include <type_traits>
#include <utility>

// The common base through which any of the driver's objects can be deleted.
class CErrorTrap {
 public:
  virtual ~CErrorTrap() = default;
};

// Abandons the current step. No handler looks at the value.
[[noreturn]] inline void ThrowFailure() { throw HRESULT{E_FAIL}; }

template <typename Condition>
void ThrowUnless(const Condition& condition) {
  if (!condition) ThrowFailure();
}

// Runs `work` and gives `failure` in place of any exception. Every export, window procedure and callback that Windows
// calls goes through this.
template <typename Work>
std::invoke_result_t<Work> Guarded(std::invoke_result_t<Work> failure, Work&& work) noexcept {
  try {
    return std::forward<Work>(work)();
  } catch (...) {
    return failure;
  }
}

// Runs `work` and tells whether it ended without an exception.
template <typename Work>
bool Attempt(Work&& work) noexcept {
  return Guarded(false, [&] {
    std::forward<Work>(work)();
    return true;
  });
}
