// The start of every test program, and of the second process that a test may run a part of itself in.

#include <windows.h>

#include <gmock/gmock.h>

#include "tests/support/second_process.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  if (const auto code = RunSecondProcessPartIfAsked()) return *code;
  return RUN_ALL_TESTS();
}
