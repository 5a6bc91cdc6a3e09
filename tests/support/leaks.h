// Counts what the process holds. Wine's GetGuiResources and GetProcessHandleCount always answer 0, so these look.
#pragma once

#include <bitset>
#include <cstdint>
#include <functional>

#include <gtest/gtest.h>

struct Holdings {
  int64_t heapBlocks = 0;
  int64_t heapBytes = 0;
  int64_t kernelHandles = 0;
  int64_t gdiObjects = 0;
  int64_t tlsSlots = 0;
  // Which of the first handle numbers are held, each a quarter of the number, as handles go up by four.
  std::bitset<16384> handles;

  static Holdings Now();
};

// Runs `work` a few times so that the platform fills its caches, and then `rounds` times, after which the process must
// hold no more than before: EXPECT_TRUE(LeaksNothing(200, [&] { ... })).
testing::AssertionResult LeaksNothing(int rounds, const std::function<void()>& work);
