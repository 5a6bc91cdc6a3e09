// The settings store on disk, and the machine-wide lock that guards it.
#pragma once

#include <windows.h>

#include <optional>

#include "base/bytes.h"
#include "base/handles.h"

// Called in the waiting thread each time the store finds its file in use and is about to wait before it tries again,
// so that a test can see the wait and end it. None is called by default.
using StoreFileWaitObserver = void (*)();
void ObserveStoreFileWaits(StoreFileWaitObserver observer) noexcept;

// Releases an owned mutex and closes its handle.
void ReleaseStoreLock(HANDLE mutex) noexcept;
using StoreLock = UniqueHandle<HANDLE, ReleaseStoreLock>;

// The store's lock alone, for a change that reads what other sheets and processes stored and writes in one step. The
// thread that holds it may take it again, so the store stays usable meanwhile; everyone else waits, so never wait for
// the user while holding it. Empty when it cannot be taken.
StoreLock LockStore() noexcept;

struct StoreFile {
  StoreLock lock;
  Bytes content;
};

// Takes the lock and reads the file. Write access creates a missing file; for read access an empty one is missing.
std::optional<StoreFile> VQAUDFOpenStoreFile(REGSAM access);

// Replaces the file in one step, so that a writer that dies leaves the old store or the new one. The caller holds the
// lock. Gives ERROR_DIRECTORY or ERROR_CANTWRITE on failure.
LSTATUS WriteStoreFile(ByteView content);
