// The tools that other tests lean on must be able to fail.

#include <memory>
#include <regex>
#include <set>
#include <vector>

#include <gmock/gmock.h>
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

// A failure names each handle that is new: its number, type and name, for a thread where it started and whether it
// still runs, and for an event its kind and state.
TEST(LeakCounters, SayWhatEachNewHandleIs) {
  const UniqueKernelHandle stop{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  std::vector<UniqueKernelHandle> events;
  std::vector<UniqueKernelHandle> threads;
  const testing::AssertionResult result = LeaksNothing(2, [&] {
    events.emplace_back(CreateEventW(nullptr, FALSE, FALSE, L"KeptByTheLeakTest"));
    threads.emplace_back(CreateThread(
        nullptr, 0, [](void* event) -> DWORD { return WaitForSingleObject(event, INFINITE); }, stop.get(), 0, nullptr));
  });
  SetEvent(stop.get());
  for (const auto& thread : threads) WaitForSingleObject(thread.get(), INFINITE);
  // Two rounds, each an event and a thread, and nothing else.
  const std::string message = result.message();
  const std::string list = message.substr(message.find("; new handles: ") + 2);
  const std::regex each{
      R"((0x[0-9a-f]+ Event "[^"]*\\BaseNamedObjects\\KeptByTheLeakTest" \(auto-reset, not set\))|)"
      R"((0x[0-9a-f]+ Thread "" \(thread [0-9]+, running, starting at [0-9A-Fa-fx]+ in test_base\.exe\)))"};
  EXPECT_THAT(message, testing::HasSubstr("2 rounds left"));
  EXPECT_EQ(std::regex_replace(list, each, "HANDLE"), "new handles: HANDLE, HANDLE, HANDLE, HANDLE") << message;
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
