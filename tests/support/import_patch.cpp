#include "tests/support/import_patch.h"

#include <cstring>

#include <gtest/gtest.h>

#include "base/bytes.h"

namespace {

// Writes one entry of the program's import table, which the loader leaves read-only. The linker aligns the entries
// to four bytes only.
bool WriteSlot(BYTE* slot, void* value) {
  DWORD before = 0;
  if (!VirtualProtect(slot, sizeof value, PAGE_READWRITE, &before)) return false;
  std::memcpy(slot, &value, sizeof value);
  return VirtualProtect(slot, sizeof value, before, &before);
}

}  // namespace

ImportPatch::ImportPatch(const char* function, const void* replacement, HMODULE module) {
  auto* const base = reinterpret_cast<BYTE*>(module ? module : GetModuleHandleW(nullptr));
  const auto nt = LoadUnaligned<IMAGE_NT_HEADERS>(base + LoadUnaligned<IMAGE_DOS_HEADER>(base).e_lfanew);
  const BYTE* library = base + nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
  for (; LoadUnaligned<IMAGE_IMPORT_DESCRIPTOR>(library).Name; library += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
    const auto descriptor = LoadUnaligned<IMAGE_IMPORT_DESCRIPTOR>(library);
    const BYTE* name = base + descriptor.OriginalFirstThunk;
    BYTE* address = base + descriptor.FirstThunk;
    for (; const auto entry = LoadUnaligned<IMAGE_THUNK_DATA>(name).u1.AddressOfData;
         name += sizeof(IMAGE_THUNK_DATA), address += sizeof(IMAGE_THUNK_DATA)) {
      if (IMAGE_SNAP_BY_ORDINAL(entry)) continue;
      const auto* imported = reinterpret_cast<const char*>(base + entry + offsetof(IMAGE_IMPORT_BY_NAME, Name));
      if (std::strcmp(imported, function) == 0) slots_.push_back(address);
    }
  }
  if (slots_.empty()) ADD_FAILURE() << "the program does not import " << function;
  for (BYTE* slot : slots_) {
    original_ = reinterpret_cast<void*>(LoadUnaligned<uintptr_t>(slot));
    if (!WriteSlot(slot, const_cast<void*>(replacement))) ADD_FAILURE() << "cannot replace " << function;
  }
}

ImportPatch::~ImportPatch() {
  for (BYTE* slot : slots_) WriteSlot(slot, original_);
}
