/*
 * Turns good input into damaged input that a seed can bring back, and lays bytes out so that an
 * overrun faults. Mutate works on a copy of the input, and one random generator chooses the
 * number, place and kind of the faults, so the order of the draws is part of what a seed means.
 * ForEachMutation walks a range of seeds until something fails. GuardedBytes stands apart from
 * both.
 */
#include "tests/support/mutator.h"

#include <algorithm>
#include <random>
#include <string_view>

#include <gtest/gtest.h>

#include "base/text.h"
#include "host/spooler/host.h"

namespace {

constexpr uint32_t kExtremeCounts[] = {0,      1,       0x7F,       0x80,       0xFF,       0x7FFF,    0x8000,
                                       0xFFFF, 0x10000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF};
constexpr std::string_view kExtremeDigits[] = {"",      "0",          "-1",          "1",          "65535",
                                               "65536", "2147483647", "-2147483648", "4294967295", "99999999999"};

class Mutator {
 public:
  Mutator(ByteView original, uint32_t seed) : bytes_(original.begin(), original.end()), random_{seed} {}

  // A cut at 0 empties the bytes, and the loop then stops, as Below cannot draw from a range of 0.
  // The result is moved out, so a Mutator runs once.
  Bytes Run() {
    for (size_t faults = 1 + Below(3); faults > 0 && !bytes_.empty(); --faults) AddFault();
    return std::move(bytes_);
  }

 private:
  size_t Below(size_t limit) { return random_() % limit; }

  void AddFault() {
    // Headers and counts lie at the front, so it is hit more often.
    const size_t at = Below(Below(4) == 0 ? std::min<size_t>(bytes_.size(), 96) : bytes_.size());
    const size_t length = 1 + Below(std::min<size_t>(bytes_.size() - at, 64));
    switch (Below(10)) {
      case 0:
        return bytes_.resize(at);
      case 1:
        return Splice(at, length, {});
      case 2:
        return Splice(at, 0, Bytes(&bytes_[at], &bytes_[at] + length));
      case 3:
        return Splice(at, length, Bytes(length, static_cast<BYTE>(random_())));
      case 4:
      case 5:
        return PutExtremeCount(at);
      case 6:
      case 7:
        return PutExtremeDigits(at);
      default:
        bytes_[at] ^= 1 << Below(8);
    }
  }

  void Splice(size_t at, size_t length, ByteView replacement) {
    const auto first = bytes_.begin() + static_cast<ptrdiff_t>(at);
    bytes_.insert(bytes_.erase(first, first + static_cast<ptrdiff_t>(length)), replacement.begin(), replacement.end());
  }

  void PutExtremeCount(size_t at) {
    at -= at % 2;
    // Near the end the count is cut short: at offset 4 of 5 bytes, one byte is left to write.
    const size_t width = std::min<size_t>(Below(2) ? 2 : 4, bytes_.size() - at);
    Splice(at, width, BytesOf(kExtremeCounts[Below(std::size(kExtremeCounts))]).first(width));
  }

  void PutExtremeDigits(size_t at) {
    const std::string_view text = CharsOf(bytes_);
    const size_t first = text.find_first_of("0123456789", at);
    if (first == text.npos) return PutExtremeCount(at);
    // When digits end the text, the search gives npos, the largest size_t, and the minimum makes
    // that the text's end.
    const size_t end = std::min(text.find_first_not_of("0123456789", first), text.size());
    Splice(first, end - first, BytesOfText(kExtremeDigits[Below(std::size(kExtremeDigits))]));
  }

  Bytes bytes_;
  std::mt19937 random_;
};

}  // namespace

Bytes Mutate(ByteView original, uint32_t seed) { return Mutator{original, seed}.Run(); }

void ForEachMutation(ByteView original, int cases, const std::function<void(const Bytes&)>& check) {
  ASSERT_FALSE(original.empty());
  const long wanted = ParseLong(host::EnvironmentValue(L"VQUI_MUTATIONS"));
  const long first = ParseLong(host::EnvironmentValue(L"VQUI_FIRST_SEED"));
  // Seed 17 alone runs again with VQUI_FIRST_SEED at 17 and VQUI_MUTATIONS at 1: from 17 up to,
  // but not including, 18.
  const long end = first + (wanted > 0 ? wanted : cases);
  for (long seed = first; seed < end && !testing::Test::HasFailure(); ++seed) {
    SCOPED_TRACE("mutation seed " + std::to_string(seed));
    check(Mutate(original, seed));
  }
}

GuardedBytes::GuardedBytes(ByteView bytes) {
  constexpr size_t kPage = 4096;
  // One page more than the bytes fill, so even no bytes commit a page. 100 bytes give 4096
  // readable ones and start at 3996; 4096 bytes give 8192 and start at 4096.
  const size_t readable = (bytes.size() / kPage + 1) * kPage;
  pages_.reset(VirtualAlloc(nullptr, readable + kPage, MEM_RESERVE, PAGE_NOACCESS));
  host::Require(pages_ && VirtualAlloc(pages_.get(), readable, MEM_COMMIT, PAGE_READWRITE), L"no memory");
  data_ = static_cast<BYTE*>(pages_.get()) + readable - bytes.size();
  std::ranges::copy(bytes, data_);
}
