// The tools that other tests lean on must be able to fail.

#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "base/com.h"
#include "base/handles.h"
#include "tests/support/leaks.h"
#include "tests/support/mutator.h"

namespace {

template <typename Make>
bool SeesLeakOf(Make make) {
  std::vector<decltype(make())> kept;
  kept.reserve(100);
  return LeaksNothing(20, [&] { make(); }) && !LeaksNothing(20, [&] { kept.push_back(make()); });
}

TEST(LeakCounters, SeeEachKindOfLeak) {
  EXPECT_TRUE(SeesLeakOf([] { return std::make_unique<char>(); }));
  EXPECT_TRUE(SeesLeakOf([] { return UniqueKernelHandle{CreateEventW(nullptr, FALSE, FALSE, nullptr)}; }));
  EXPECT_TRUE(SeesLeakOf([] { return UniqueBrush{CreateSolidBrush(0)}; }));
  EXPECT_TRUE(SeesLeakOf([] { return UniqueHandle<DWORD, TlsFree>{TlsAlloc()}; }));
  EXPECT_TRUE(SeesLeakOf([] { return MakeBstr(L"kept"); }));
}

// The platform keeps freed strings for reuse, up to six of each size, so work that holds several at once would leave
// blocks behind that nobody leaked.
TEST(LeakCounters, CountNoFreedString) {
  constexpr int kAtOnce = 6;
  constexpr UINT kSizeStep = 8;
  UINT length = 100;
  EXPECT_TRUE(LeaksNothing(20, [&] {
    length += kSizeStep;
    std::vector<UniqueBstr> strings;
    for (int count = 0; count < kAtOnce; ++count) strings.emplace_back(SysAllocStringLen(nullptr, length));
  }));
}

TEST(Mutator, VariesWithTheSeedAlone) {
  const Bytes original(200, '7');
  std::set<Bytes> results;
  for (uint32_t seed = 0; seed < 100; ++seed) results.insert(Mutate(original, seed));
  EXPECT_GT(results.size(), 80u);
  EXPECT_TRUE(results.contains(Mutate(original, 42)));
}

}  // namespace
