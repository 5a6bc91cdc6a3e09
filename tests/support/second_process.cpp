#include "tests/support/second_process.h"

#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <exception>
#include <map>
#include <set>
#include <string_view>

#include <gtest/gtest.h>

#include "base/handles.h"
#include "base/text.h"
#include "host/spooler/host.h"

namespace {

constexpr std::wstring_view kPartSwitch = L"--second-process-part=";
constexpr std::wstring_view kArgumentSwitch = L"--second-process-argument=";

struct Parts {
  std::map<std::string, SecondProcessPart> byName;
  // Names that two parts have, which would run the wrong one.
  std::set<std::string> twice;
};

Parts& Registered() {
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
    quoted.append(letter == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += letter;
  }
  quoted.append(backslashes * 2, L'\\');
  return quoted + L'"';
}

std::wstring ProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
  return path;
}

// Waits for the process to end. The thread meanwhile answers what other threads send to its windows, as a waiting
// program's thread would, so that nobody who broadcasts to the test hangs.
bool AwaitEnd(HANDLE process, std::chrono::milliseconds timeout) {
  const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeout.count());
  for (;;) {
    const ULONGLONG now = GetTickCount64();
    const auto left = static_cast<DWORD>(now < deadline ? deadline - now : 0);
    const DWORD woken = MsgWaitForMultipleObjects(1, &process, FALSE, left, QS_SENDMESSAGE);
    if (woken == WAIT_OBJECT_0) return true;
    if (woken != WAIT_OBJECT_0 + 1) return false;
    MSG message{};
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
}

int RunPart(const std::string& name, SecondProcessPart part, const std::wstring& argument) {
  const auto say = [&](std::string_view what) {
    std::fprintf(stderr, "The second process's part %s %.*s\n", name.c_str(), static_cast<int>(what.size()),
                 what.data());
    std::fflush(stderr);
  };
  int code = 0;
  try {
    code = part(argument);
  } catch (const std::exception& failure) {
    say(std::string{"failed: "} + failure.what());
    return kSecondProcessThrew;
  } catch (...) {
    say("failed with an exception");
    return kSecondProcessThrew;
  }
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
  if (!parts.byName.emplace(name, part).second) parts.twice.insert(name);
}

int RunInSecondProcess(const std::string& part, const std::wstring& argument, std::chrono::milliseconds timeout) {
  const Parts& parts = Registered();
  host::Require(parts.byName.contains(part), L"there is no second-process part " + AnsiToWideString(part));
  host::Require(!parts.twice.contains(part), L"two second-process parts are named " + AnsiToWideString(part));

  const std::wstring program = ProgramPath();
  std::wstring command = Quoted(program) + L' ' + Quoted(std::wstring{kPartSwitch} + AnsiToWideString(part)) + L' ' +
                         Quoted(std::wstring{kArgumentSwitch} + argument);
  STARTUPINFOW startup{.cb = sizeof startup};
  PROCESS_INFORMATION started{};
  host::Require(
      CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started),
      L"the second process does not start");
  const UniqueKernelHandle process{started.hProcess};
  const UniqueKernelHandle thread{started.hThread};

  if (!AwaitEnd(process.get(), timeout)) {
    TerminateProcess(process.get(), kSecondProcessTimedOut);
    // Until it has ended, it may still hold the store or a printer.
    WaitForSingleObject(process.get(), host::kPatience);
    std::fprintf(stderr, "The second process's part %s did not end in %lld ms, and was ended.\n", part.c_str(),
                 static_cast<long long>(timeout.count()));
    return kSecondProcessTimedOut;
  }
  DWORD code = 0;
  host::Require(GetExitCodeProcess(process.get(), &code), L"the second process's result is unknown");
  return static_cast<int>(code);
}

std::optional<int> RunSecondProcessPartIfAsked() {
  int count = 0;
  const UniqueLocal<wchar_t**> arguments{CommandLineToArgvW(GetCommandLineW(), &count)};
  std::optional<std::wstring> name;
  std::wstring argument;
  for (int index = 1; arguments && index < count; ++index) {
    const std::wstring_view each = arguments.get()[index];
    if (each.starts_with(kPartSwitch)) name = each.substr(kPartSwitch.size());
    if (each.starts_with(kArgumentSwitch)) argument = each.substr(kArgumentSwitch.size());
  }
  if (!name) return std::nullopt;

  const std::string part = WideToUtf8(*name);
  const Parts& parts = Registered();
  const auto found = parts.byName.find(part);
  if (found == parts.byName.end()) {
    std::fprintf(stderr, "There is no second-process part %s.\n", part.c_str());
    return kSecondProcessUnknownPart;
  }
  return RunPart(part, found->second, argument);
}
