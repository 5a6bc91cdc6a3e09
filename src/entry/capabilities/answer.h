// A capability query's answer: a list that the caller first counts, and then fetches into a buffer of its own.
#pragma once

#include <windows.h>

#include <array>
#include <string_view>

#include "base/bytes.h"
#include "base/text.h"

// The widths that Windows gives names, with the terminator.
inline constexpr size_t kBinNameLength = 24;
inline constexpr size_t kPaperNameLength = 64;
inline constexpr size_t kPersonalityLength = 32;

class CapabilityList {
 public:
  // Only counts when `output` is null.
  explicit CapabilityList(void* output) noexcept : next_{static_cast<BYTE*>(output)} {}

  DWORD Count() const noexcept { return count_; }

  template <PlainRecord Element>
  void Add(const Element& element) noexcept {
    ++count_;
    if (!next_) return;
    StoreUnaligned(next_, element);
    next_ += sizeof element;
  }

  // A longer name is cut.
  template <size_t Length>
  void AddName(std::wstring_view name) noexcept {
    std::array<wchar_t, Length> slot;
    SetFieldText(slot, name);
    Add(slot);
  }

 private:
  BYTE* next_;
  DWORD count_ = 0;
};
