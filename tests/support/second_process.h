// A part of a test that runs in a second process of the same test program, as a second application on the machine
// would. The two share the Wine prefix, and so the printers, the settings store, the spooler's printer data and the
// user's files:
//
//   SECOND_PROCESS_PART(AddMemo) {  // at namespace scope; `argument` is what the test passed
//     const host::Printer printer = host::Printer::Installed(argument);
//     host::DocumentSheet sheet{printer};
//     ...
//     return 0;
//   }
//
//   TEST(Favorites, OfTwoProgramsAreKept) {
//     host::Printer printer;
//     EXPECT_EQ(RunInSecondProcess("AddMemo", printer.name()), 0);
//   }
//
// The part runs alone, outside any test. It may use the whole host and gtest's EXPECT_* and ADD_FAILURE, which print
// the failure and make the code kSecondProcessCheckFailed; ASSERT_* returns only from a function that returns nothing,
// as in a test. A host failure or another exception ends the part with kSecondProcessThrew and its message on stderr.
// A part stands for the test's printer by host::Printer::Installed; a printer that it installed itself would take the
// driver's state, the test's own included, along when it is removed.
//
// The test waits for the part for as long as it gets on, however slowly: each wait of the host, as it begins and as it
// ends, is a step of the part. A part that makes no step for host::kPatience is ended, and the test is told what it
// last did. A part that waits for the test does so by AwaitTheTest, which is no stop of its own.
#pragma once

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "host/spooler/host.h"

inline constexpr int kSecondProcessThrew = 90;
inline constexpr int kSecondProcessCheckFailed = 91;
inline constexpr int kSecondProcessUnknownPart = 92;
// Given by RunInSecondProcess when it ended the process.
inline constexpr int kSecondProcessStopped = 93;

using SecondProcessPart = int (*)(const std::wstring& argument);

// Starts this program to run the part of that name, waits, and gives the part's result. A part that has made no step
// for `patience` is ended, and then the result is kSecondProcessStopped.
int RunInSecondProcess(const std::string& part, const std::wstring& argument = {},
                       std::chrono::milliseconds patience = std::chrono::milliseconds{host::kPatience});

// In a part, waits until the test sets the event, and gives false when the test has ended instead. The test's own
// waits see to it that it gets on meanwhile.
bool AwaitTheTest(HANDLE event, std::string_view what);

// In the second process, the code of the part that the command line asks for; nothing in the test's own process.
std::optional<int> RunSecondProcessPartIfAsked();

struct SecondProcessRegistrar {
  SecondProcessRegistrar(const char* name, SecondProcessPart part);
};

#define SECOND_PROCESS_PART(name)                                                                      \
  static int SecondProcessPart_##name(const std::wstring& argument);                                   \
  static const SecondProcessRegistrar secondProcessRegistrar_##name{#name, &SecondProcessPart_##name}; \
  static int SecondProcessPart_##name([[maybe_unused]] const std::wstring& argument)
