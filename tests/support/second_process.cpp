/*
 * Runs a named function of a test in a fresh process of the same program and brings its result
 * back as the exit code. Static registrars fill the table of parts before main in both processes.
 * RunInSecondProcess passes the part's name, its argument and the name of a shared block on the
 * command line, and then watches that block through AwaitProgress. On the other side,
 * RunSecondProcessPartIfAsked reads the switches, opens the block and calls RunPart. In a process
 * that was given no block, ownProgress stays null and Step does nothing.
 */
#include "tests/support/second_process.h"

#include <windows.h>

#include <shellapi.h>

#include <atomic>
#include <cstdio>
#include <exception>
#include <map>
#include <set>
#include <string_view>

#include <gtest/gtest.h>

#include "base/handles.h"
#include "base/text.h"
#include "host/spooler/host.h"
#include "host/spooler/runs.h"
#include "tests/support/progress.h"

namespace {

constexpr std::wstring_view kPartSwitch = L"--second-process-part=";
constexpr std::wstring_view kArgumentSwitch = L"--second-process-argument=";
constexpr std::wstring_view kProgressSwitch = L"--second-process-progress=";

// What the part has got done, in memory that it shares with the test.
struct PartProgress {
  Progress progress;
  std::atomic<DWORD> test;  // the process that waits
  // Counts the threads that wait inside AwaitTheTest; while it is not 0, the test does not take
  // the part for stalled.
  std::atomic<LONG> waitsForTest;
};

// In the second process, its block.
PartProgress* ownProgress = nullptr;

void Step(std::string_view what) {
  if (ownProgress) ownProgress->progress.Step(what);
}

struct Parts {
  std::map<std::string, SecondProcessPart> byName;
  // Names that two parts have, which would run the wrong one.
  std::set<std::string> twice;
};

Parts& Registered() {
  // A local static is made on first use, so registrars in other source files can use it whatever
  // the order of static initialisation.
  static Parts parts;
  return parts;
}

// One argument as the runtime's command-line parser splits it again, backslashes and quotes included.
std::wstring Quoted(std::wstring_view text) {
  std::wstring quoted = L"\"";
  size_t backslashes = 0;
  for (const wchar_t letter : text) {
    if (letter == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes stand for themselves except before a quote, where two stand for one and an odd
    // one more escapes the quote: one backslash and a quote become three backslashes and a quote.
    quoted.append(letter == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += letter;
  }
  // The closing quote follows, so trailing backslashes are doubled too; otherwise the last one
  // would escape it and the next argument would run into this one.
  quoted.append(backslashes * 2, L'\\');
  return quoted + L'"';
}

std::wstring ProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
  return path;
}

int RunPart(const std::string& name, SecondProcessPart part, const std::wstring& argument) {
  const auto say = [&](std::string_view what) {
    std::fprintf(stderr, "The second process's part %s %.*s\n", name.c_str(), static_cast<int>(what.size()),
                 what.data());
    std::fflush(stderr);
  };
  int code = 0;
  try {
    Step("started");
    code = part(argument);
  } catch (const std::exception& failure) {
    say(std::string{"failed: "} + failure.what());
    return kSecondProcessThrew;
  } catch (...) {
    say("failed with an exception");
    return kSecondProcessThrew;
  }
  // Outside a test, gtest files failed expectations under the ad hoc result. Such a failure
  // outweighs the code that the part returned.
  if (testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed()) {
    say("failed a check");
    return kSecondProcessCheckFailed;
  }
  if (code != 0) say("ended with " + std::to_string(code));
  return code;
}

}  // namespace

SecondProcessRegistrar::SecondProcessRegistrar(const char* name, SecondProcessPart part) {
  Parts& parts = Registered();
  // The first part of a name stays in the map. A clash is just noted here, before main, and raised
  // when RunInSecondProcess is asked for that name.
  if (!parts.byName.emplace(name, part).second) parts.twice.insert(name);
}

int RunInSecondProcess(const std::string& part, const std::wstring& argument, std::chrono::milliseconds patience) {
  const Parts& parts = Registered();
  host::Require(parts.byName.contains(part), L"there is no second-process part " + AnsiToWideString(part));
  host::Require(!parts.twice.contains(part), L"two second-process parts are named " + AnsiToWideString(part));

  const std::wstring program = ProgramPath();
  std::wstring command = Quoted(program) + L' ' + Quoted(std::wstring{kPartSwitch} + AnsiToWideString(part)) + L' ' +
                         Quoted(std::wstring{kArgumentSwitch} + argument);
  const SharedBlock<PartProgress> progress;
  // Set before the process starts, since AwaitTheTest opens the test by this id.
  progress->test = GetCurrentProcessId();
  command += L' ' + Quoted(std::wstring{kProgressSwitch} + progress.name());
  DWORD mainThread = 0;
  const UniqueKernelHandle process =
      host::StartProcess(program, command, nullptr, L"the second process does not start", &mainThread);

  const HANDLE running = process.get();
  const PartProgress& made = *progress;
  const std::string stopped = AwaitProgress({{.process = running,
                                              .steps = &made.progress.steps,
                                              .name = "The second process's part " + part,
                                              .doing =
                                                  [&] {
                                                    return std::to_string(made.progress.steps) +
                                                           " steps made, the last " + made.progress.Last() +
                                                           "; on its stack:" + StackOf(running, mainThread);
                                                  },
                                              .waitsForUs = &made.waitsForTest}},
                                            static_cast<DWORD>(patience.count()));
  if (!stopped.empty()) {
    std::fprintf(stderr, "%s\n", stopped.c_str());
    return kSecondProcessStopped;
  }
  DWORD code = 0;
  host::Require(GetExitCodeProcess(process.get(), &code), L"the second process's result is unknown");
  return static_cast<int>(code);
}

bool AwaitTheTest(HANDLE event, std::string_view what) {
  host::Require(ownProgress, L"only a second process waits for the test");
  const UniqueKernelHandle test{OpenProcess(SYNCHRONIZE, FALSE, ownProgress->test)};
  host::Require(test, L"the test cannot be watched");
  Step("waiting for the test to " + std::string{what});
  // Up just around the wait, which has no time limit: it ends with the event or with the test's
  // process.
  ++ownProgress->waitsForTest;
  const HANDLE either[] = {event, test.get()};
  const DWORD woken = WaitForMultipleObjects(2, either, FALSE, INFINITE);
  --ownProgress->waitsForTest;
  Step("the test did " + std::string{what});
  // When both are signalled, the lower index wins, so an event set just before the test ended
  // still gives true.
  return woken == WAIT_OBJECT_0;
}

std::optional<int> RunSecondProcessPartIfAsked() {
  int count = 0;
  // GetCommandLineW gives the argument in UTF-16, as RunInSecondProcess quoted it, without a pass
  // through the code page.
  const UniqueLocal<wchar_t**> arguments{CommandLineToArgvW(GetCommandLineW(), &count)};
  std::optional<std::wstring> name;
  std::wstring argument;
  std::wstring progressName;
  // If the splitting fails, no switch is found and the program goes on as a plain test run.
  for (int index = 1; arguments && index < count; ++index) {
    const std::wstring_view each = arguments.get()[index];
    if (each.starts_with(kPartSwitch)) name = each.substr(kPartSwitch.size());
    if (each.starts_with(kArgumentSwitch)) argument = each.substr(kArgumentSwitch.size());
    if (each.starts_with(kProgressSwitch)) progressName = each.substr(kProgressSwitch.size());
  }
  if (!name) return std::nullopt;
  // The test's block lives as long as it waits for this process, which is the whole of this one.
  static std::optional<SharedBlock<PartProgress>> progress;
  if (!progressName.empty()) {
    progress.emplace(progressName);
    ownProgress = &**progress;
    // From here on the host's waits count as steps, so this comes before the part is run.
    host::ObserveWaits(
        [](std::wstring_view what, bool over) { Step((over ? "waited for " : "waiting for ") + WideToUtf8(what)); });
  }

  const std::string part = WideToUtf8(*name);
  const Parts& parts = Registered();
  const auto found = parts.byName.find(part);
  if (found == parts.byName.end()) {
    std::fprintf(stderr, "There is no second-process part %s.\n", part.c_str());
    return kSecondProcessUnknownPart;
  }
  return RunPart(part, found->second, argument);
}
