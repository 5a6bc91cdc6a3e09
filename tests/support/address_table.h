// The computer's addresses as a test chooses them. Windows asks a service of its own for them, and what that service
// answers differs from one machine, or one moment, to the next; for as long as this lives, the code under test sees
// the same table on every machine, or a lookup that fails.
#pragma once

#include <windows.h>

#include <array>
#include <vector>

#include "tests/support/import_patch.h"

class AddressTableStandIn {
 public:
  using Address = std::array<BYTE, 4>;  // as it is written, 192.0.2.7 as {192, 0, 2, 7}

  enum class Failure {
    kNone,
    kAtSize,  // the first question, for the size, fails: the answer of a machine without its network service
    kAtRows,  // the size comes, and then the rows do not
  };

  // In `module`, the program itself when null, or a DLL that it loaded.
  explicit AddressTableStandIn(std::vector<Address> rows, HMODULE module = nullptr);
  explicit AddressTableStandIn(Failure failure, HMODULE module = nullptr);
  ~AddressTableStandIn();
  AddressTableStandIn(const AddressTableStandIn&) = delete;
  AddressTableStandIn& operator=(const AddressTableStandIn&) = delete;

  // How many times the table was asked for.
  int lookups() const { return lookups_; }

 private:
  // In the place of GetIpAddrTable, whose table is a MIB_IPADDRTABLE.
  static DWORD WINAPI Lookup(void* table, ULONG* size, BOOL sorted);

  std::vector<Address> rows_;
  Failure failure_ = Failure::kNone;
  int lookups_ = 0;
  ImportPatch patch_;
};
