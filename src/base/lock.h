// A lock for process-wide state. Unlike std::mutex it holds nothing that an unloaded DLL would leave behind.
#pragma once

#include <windows.h>

class ScopedLock {
 public:
  explicit ScopedLock(SRWLOCK& lock) noexcept : lock_{lock} { AcquireSRWLockExclusive(&lock_); }
  ScopedLock(const ScopedLock&) = delete;
  ScopedLock& operator=(const ScopedLock&) = delete;
  ~ScopedLock() { ReleaseSRWLockExclusive(&lock_); }

 private:
  SRWLOCK& lock_;
};
