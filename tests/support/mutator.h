// Damaged input for every format that the driver reads.
#pragma once

#include <cstdint>
#include <functional>

#include "base/bytes.h"
#include "base/handles.h"

// `original` with a few faults: flipped bits, a cut, added or repeated bytes, extreme counts in binary or in digits.
// A seed always gives the same result.
Bytes Mutate(ByteView original, uint32_t seed);

// Hands `cases` mutations to `check`; a failure names its seed. For a long run by hand, VQUI_MUTATIONS replaces the
// number of cases and VQUI_FIRST_SEED the first seed.
void ForEachMutation(ByteView original, int cases, const std::function<void(const Bytes&)>& check);

// A copy of some bytes that ends where an unreadable page begins, so that a read past its end crashes.
class GuardedBytes {
 public:
  explicit GuardedBytes(ByteView bytes);

  template <typename T = BYTE>
  T* data() const {
    return reinterpret_cast<T*>(data_);
  }

 private:
  static void Free(void* pages) { VirtualFree(pages, 0, MEM_RELEASE); }

  UniqueHandle<void*, Free> pages_;
  BYTE* data_;
};
