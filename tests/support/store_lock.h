// The settings store's machine-wide lock, as a test sees it from outside the driver.
//
// Every writer of the store takes the lock, reads what is stored now, makes its change and writes it back before the
// lock goes; otherwise another sheet or program could write in between and lose its entry, or have it lost.
//
//   const StoreLockWatch watch{printer.driver().module()};
//   sheet[IDC_FAVORITE_SAVE].Click();
//   EXPECT_TRUE(watch.HeldFromTheFirstTakingToTheLastWrite());
//
//   const StoreLockWatch table{printer.driver().module(), {L"VQNumberTTSTable", L"VQTTSTable"}};
//   sheet.Ok();   // the other pages work with the store first, each under a lock of its own
//   EXPECT_TRUE(table.HeldFromTheFreshReadToTheLastWrite());
//
//   const StoreLockHeldElsewhere busy{printer.driver().module()};
//   sheet[IDC_FAVORITE_SAVE].Click();   // the driver finds the lock taken for longer than it waits
//   EXPECT_EQ(busy.Writes(), 0u);
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/handles.h"
#include "tests/support/import_patch.h"

// The name that every program of the printer shares.
inline constexpr auto kStoreLockName = L"Global\\VQMUTEX_VQAUDFSR0105_VQAUDL01";

// Whether a thread of another than the caller's holds the store's lock now: a second thread tries it.
bool StoreLockIsHeld();

// What the driver does with the store while this lives: each time it goes for the lock, each write of a file that it
// replaces whole or of a printer data value, and each read of the printer data values named, with whether the lock was
// held by then (by the driver, as the test itself does not hold it). The driver module's imports are patched; one
// watch at a time.
class StoreLockWatch {
 public:
  enum class Kind { kTaking, kRead, kWrite };
  struct Event {
    Kind kind;
    bool held;          // whether the lock was held when it happened
    std::wstring what;  // what was read or written
  };

  explicit StoreLockWatch(HMODULE driver, std::vector<std::wstring> valuesRead = {});
  ~StoreLockWatch();
  StoreLockWatch(const StoreLockWatch&) = delete;
  StoreLockWatch& operator=(const StoreLockWatch&) = delete;

  const std::vector<Event>& Events() const;
  size_t Writes() const;

  // From the first taking to the last write, the lock was held at every later event: so nobody else could take it
  // between the driver's fresh read and its last write. Fails too when nothing was written.
  testing::AssertionResult HeldFromTheFirstTakingToTheLastWrite() const;
  // The same from the first read of the values named to their last write, for a change that comes after other work of
  // the same action, each with a lock of its own, as the pages of a sheet do on OK. Fails too when they were written
  // before they were read, or not at all.
  testing::AssertionResult HeldFromTheFreshReadToTheLastWrite() const;

 private:
  const ImportPatch takings_;
  const ImportPatch files_;
  const ImportPatch values_;
  const ImportPatch reads_;
};

// Another program holding the store's lock for longer than the driver waits for it: a thread of the test holds the
// real lock, and the driver's waits for that lock end at once. What the driver writes meanwhile is counted.
class StoreLockHeldElsewhere {
 public:
  explicit StoreLockHeldElsewhere(HMODULE driver);
  ~StoreLockHeldElsewhere();
  StoreLockHeldElsewhere(const StoreLockHeldElsewhere&) = delete;
  StoreLockHeldElsewhere& operator=(const StoreLockHeldElsewhere&) = delete;

  // The files replaced whole and the printer data values written while this lived.
  const std::vector<std::wstring>& Written() const;
  size_t Writes() const { return Written().size(); }
  // How often the driver went for the lock and did not get it.
  int Refusals() const;

 private:
  UniqueKernelHandle release_;
  UniqueKernelHandle holder_;
  const ImportPatch takings_;
  const ImportPatch waits_;
  const ImportPatch files_;
  const ImportPatch values_;
};
