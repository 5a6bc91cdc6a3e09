#include "tests/support/address_table.h"

#include <winsock2.h>

#include <iphlpapi.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

#include <gtest/gtest.h>

namespace {

// The one that answers now; a patched import has no room for more.
AddressTableStandIn* active = nullptr;

}  // namespace

AddressTableStandIn::AddressTableStandIn(std::vector<Address> rows, HMODULE module)
    : rows_{std::move(rows)}, patch_{"GetIpAddrTable", reinterpret_cast<const void*>(&Lookup), module} {
  if (active) ADD_FAILURE() << "one address table at a time";
  active = this;
}

AddressTableStandIn::AddressTableStandIn(Failure failure, HMODULE module)
    : AddressTableStandIn{std::vector<Address>{}, module} {
  failure_ = failure;
}

AddressTableStandIn::~AddressTableStandIn() {
  if (active == this) active = nullptr;
}

DWORD WINAPI AddressTableStandIn::Lookup(void* table, ULONG* size, BOOL /*sorted*/) {
  AddressTableStandIn& self = *active;
  ++self.lookups_;
  if (!size) return ERROR_INVALID_PARAMETER;
  // What Wine answers when its network service is not there: the size stays as it was.
  if (self.failure_ == Failure::kAtSize) return ERROR_FILE_NOT_FOUND;

  // Room for one row even when there is none, as Windows asks.
  const size_t count = self.rows_.size();
  const auto needed =
      static_cast<ULONG>(offsetof(MIB_IPADDRTABLE, table) + std::max<size_t>(count, 1) * sizeof(MIB_IPADDRROW));
  if (!table || *size < needed) {
    *size = needed;
    return ERROR_INSUFFICIENT_BUFFER;
  }
  if (self.failure_ == Failure::kAtRows) return ERROR_NOT_SUPPORTED;

  auto* const bytes = static_cast<BYTE*>(table);
  const auto entries = static_cast<DWORD>(count);
  std::memcpy(bytes + offsetof(MIB_IPADDRTABLE, dwNumEntries), &entries, sizeof entries);
  for (size_t index = 0; index < count; ++index) {
    MIB_IPADDRROW row{.dwIndex = static_cast<DWORD>(index + 1), .dwMask = 0x00FFFFFF};
    std::memcpy(&row.dwAddr, self.rows_[index].data(), sizeof row.dwAddr);  // in the order of the network
    std::memcpy(bytes + offsetof(MIB_IPADDRTABLE, table) + index * sizeof row, &row, sizeof row);
  }
  return NO_ERROR;
}
