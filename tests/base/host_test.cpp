// The host must really click and answer, or the dialog tests would show nothing.

#include "host/spooler/host.h"

#include <windows.h>

#include <shlobj.h>

#include <functional>
#include <optional>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/handles.h"
#include "host/spooler/printer.h"
#include "host/spooler/runs.h"
#include "host/ui/sheets.h"
#include "host/ui/user.h"
#include "tests/support/import_patch.h"
#include "ui/framework/ids/control_ids.h"

namespace {

using testing::Contains;
using testing::Not;

// A window of another thread that comes to the front when it is told to, as another program's dialog would.
class Rival {
 public:
  Rival()
      : thread_{[this] {
          const HANDLE orders[] = {come_.get(), leave_.get()};
          if (WaitForMultipleObjects(2, orders, FALSE, INFINITE) != WAIT_OBJECT_0) return;
          const UniqueWindow window{CreateWindowExW(0, L"STATIC", L"Rival", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100,
                                                    nullptr, nullptr, nullptr, nullptr)};
          // The window in front now is told by a message that it has lost the activation.
          SetForegroundWindow(window.get());
          SetEvent(came_.get());
          const HANDLE leave = leave_.get();
          while (MsgWaitForMultipleObjects(1, &leave, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
            MSG message{};
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
          }
        }} {}
  Rival(const Rival&) = delete;
  Rival& operator=(const Rival&) = delete;
  ~Rival() {
    SetEvent(leave_.get());
    thread_.join();
  }

  // Comes to the front, and returns once the window that was there has been told.
  void ComeToTheFront() const {
    SetEvent(come_.get());
    WaitForSingleObject(came_.get(), host::kPatience);
  }

 private:
  UniqueKernelHandle come_{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
  UniqueKernelHandle came_{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  UniqueKernelHandle leave_{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  std::thread thread_;
};

// Runs `whileDown` once, on the button's thread, when the button has taken the mouse button's press.
class HeldButton {
 public:
  static void Watch(host::User& user, const host::Control& button, std::function<void()> whileDown) {
    whileDown_ = std::move(whileDown);
    user.Do([window = button.hwnd()] {
      original_ = reinterpret_cast<WNDPROC>(
          SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HeldButton::Procedure)));
    });
  }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CallWindowProcW(original_, window, message, wParam, lParam);
    if (message == WM_LBUTTONDOWN && whileDown_) std::exchange(whileDown_, nullptr)();
    return result;
  }

  static inline WNDPROC original_ = nullptr;
  static inline std::function<void()> whileDown_;
};

TEST(User, ReadsAndAnswersAMessageBox) {
  int answer = 0;
  host::User user{[&] { answer = MessageBoxW(nullptr, L"Go on?", L"Question", MB_YESNO); }};
  const host::Dialog box = user.Top();
  EXPECT_EQ(box.Message(), L"Go on?");
  EXPECT_GT(box.Capture().Count(GetSysColor(COLOR_BTNFACE)), 1000);
  EXPECT_THROW(box.Ok(), std::runtime_error);
  box.Answer(IDYES);
  user.Finish();
  EXPECT_EQ(answer, IDYES);
}

// Another program's window may come to the front at any moment, even while a button is held down, when it takes the
// focus and the button drops the click. A click of the host is whole: nothing comes between press and release.
TEST(User, ClickIsNotLostToAWindowThatComesToTheFront) {
  const Rival rival;
  int answer = 0;
  host::User user{[&] { answer = MessageBoxW(nullptr, L"Go on?", L"Question", MB_OKCANCEL); }};
  const host::Dialog box = user.Top();
  host::WaitUntil([&] { return GetForegroundWindow() == box.hwnd(); }, L"the message box to come to the front");
  HeldButton::Watch(user, box[IDOK], [&] { rival.ComeToTheFront(); });
  box.Ok();
  ASSERT_TRUE(user.Finished()) << "the click was lost";
  user.Finish();
  EXPECT_EQ(answer, IDOK);
}

// The driver folder is the spooler's: Wine keeps its own driver there, without which it makes no device context for a
// printer, so a printer that goes takes only its own files along.
TEST(Printer, LeavesTheFilesOfOthersInTheDriverFolder) {
  std::wstring folder;
  {
    const host::Printer first;
    folder = first.files().folder();
  }
  const std::wstring others = folder + L"others.drv";
  ASSERT_TRUE(ReplaceWholeFile(others, BytesOfText("another driver")));
  const auto before = host::NamesIn(folder);
  {
    const host::Printer printer;
    EXPECT_TRUE(FileExists(printer.files().dataFile()));
  }
  EXPECT_TRUE(FileExists(others));
  EXPECT_EQ(host::NamesIn(folder), before);
  DeleteFileW(others.c_str());
}

// A printer that goes takes only what it brought. A printer of another driver that came later and stays keeps its
// files, the ones that both brought among them, and its model cache, and still works.
TEST(Printer, LeavesTheFilesOfAPrinterThatStays) {
  std::optional<host::Printer> first{std::in_place};
  const std::wstring folder = first->files().folder();
  const host::Model model;
  model.SetKey(L"DriverNameForInstall", L"VORLAQ Later Printer");
  ASSERT_TRUE(ReplaceWholeFile(model.folder() + L"later.bin", BytesOfText("only the later printer's")));
  std::optional<host::Printer> later{std::in_place, model, host::PrinterOptions{.name = L"Later"}};
  const auto both = host::NamesIn(folder);
  ASSERT_TRUE(FileExists(folder + L"later.bin"));
  const std::wstring cache = *GetSpecialFolder(CSIDL_COMMON_APPDATA) + L"\\VORLAQ\\VORLAQ Later Printer\\CFGXBIN";
  ASSERT_TRUE(FolderExists(cache));

  first.reset();
  EXPECT_EQ(host::NamesIn(folder), both);
  EXPECT_TRUE(FolderExists(cache));
  EXPECT_FALSE(later->CapabilityNames(DC_PAPERNAMES).empty());
  EXPECT_NO_THROW(later->DefaultDevmode());

  later.reset();
  EXPECT_FALSE(FileExists(folder + L"later.bin"));
  EXPECT_FALSE(FileExists(folder + L"vqui.dll"));
  EXPECT_FALSE(FolderExists(cache));
}

// The papers that a sheet of the printer lists.
std::vector<std::wstring> ListedPapers(const host::Printer& printer) {
  host::DocumentSheet sheet{printer};
  std::vector<std::wstring> papers = sheet[IDC_PAPER_SIZE].Items();
  sheet.Cancel();
  sheet.Finish();
  return papers;
}

// The driver keeps the user's own items of a model in one file of the driver folder, which it makes when it first
// stores one. A printer that goes takes that file along, so that the next printer of the model starts without them, as
// on a machine where none was ever installed. A file that was there before the printer came is another's, and stays.
TEST(Printer, TakesTheFileOfTheUsersOwnItemsAlong) {
  const host::Model model;
  model.SetKey(L"OUTSTREAM", L"FILE");
  std::wstring file;
  Bytes stored;
  {
    const host::Printer printer{model};
    file = printer.files().PathOf(L"UCFX");
    ASSERT_FALSE(FileExists(file));
    host::DocumentSheet sheet{printer};
    sheet[IDC_PAPER_SIZE].Select(L"Custom size...");
    const host::Dialog dialog = sheet.user().Above(sheet);
    dialog[IDC_PAPER_NAME].Type(L"Card");
    dialog[IDC_PAPER_SAVE].Click();
    dialog.Cancel();
    sheet.Cancel();
    sheet.Finish();
    stored = ReadWholeFile(file).value_or(Bytes{});
    ASSERT_FALSE(stored.empty());
    ASSERT_THAT(ListedPapers(printer), Contains(L"Card"));
  }
  EXPECT_FALSE(FileExists(file));
  {
    const host::Printer printer{model};
    EXPECT_THAT(ListedPapers(printer), Not(Contains(L"Card")));
  }

  ASSERT_TRUE(ReplaceWholeFile(file, stored));
  {
    const host::Printer printer{model};
    EXPECT_THAT(ListedPapers(printer), Contains(L"Card"));
  }
  EXPECT_TRUE(ReadWholeFile(file) == stored) << "the file that was there before stays as it was";
  DeleteFileW(file.c_str());
}

TEST(User, ClosesWhatATestLeavesOpen) {
  int answer = 0;
  host::User{[&] { answer = MessageBoxW(nullptr, L"Go on?", L"Question", MB_YESNO); }}.Top();
  EXPECT_EQ(answer, IDNO);
}

namespace refusing {

// CreateProcessW refusing: the first `refusals` calls fail with `error`.
const ImportPatch* patch = nullptr;
int refusals = 0;
DWORD error = 0;
int calls = 0;

BOOL WINAPI CreateProcessW(const wchar_t* program, wchar_t* command, SECURITY_ATTRIBUTES* processAttributes,
                           SECURITY_ATTRIBUTES* threadAttributes, BOOL inherit, DWORD flags, void* environment,
                           const wchar_t* folder, STARTUPINFOW* startup, PROCESS_INFORMATION* started) {
  ++calls;
  if (refusals > 0) {
    --refusals;
    SetLastError(error);
    return FALSE;
  }
  return patch->original<decltype(::CreateProcessW)>()(program, command, processAttributes, threadAttributes, inherit,
                                                       flags, environment, folder, startup, started);
}

}  // namespace refusing

// A start that fails is a fault to be seen, whatever the error, and is not made again.
TEST(StartProcess, StartsOnceAndThrowsWhenTheStartFails) {
  wchar_t system[MAX_PATH]{};
  ASSERT_NE(GetSystemDirectoryW(system, MAX_PATH), 0u);
  const std::wstring cmd = std::wstring{system} + L"\\cmd.exe";
  const ImportPatch patch{"CreateProcessW", reinterpret_cast<const void*>(&refusing::CreateProcessW)};
  refusing::patch = &patch;
  const struct {
    int refusals;
    DWORD error;
    bool started;
    int calls;
  } kCases[] = {
      {0, 0, true, 1},
      {1, ERROR_INTERNAL_ERROR, false, 1},
      {1, ERROR_FILE_NOT_FOUND, false, 1},
  };
  for (const auto& [refusals, error, started, calls] : kCases) {
    SCOPED_TRACE(testing::Message() << refusals << " refusals with error " << error);
    refusing::refusals = refusals;
    refusing::error = error;
    refusing::calls = 0;
    if (started) {
      const UniqueKernelHandle process = host::StartProcess(cmd, L"cmd.exe /c exit 7", nullptr, L"cmd does not start");
      ASSERT_EQ(WaitForSingleObject(process.get(), host::kPatience), WAIT_OBJECT_0);
      DWORD code = 0;
      GetExitCodeProcess(process.get(), &code);
      EXPECT_EQ(code, 7u);
    } else {
      EXPECT_ANY_THROW(host::StartProcess(cmd, L"cmd.exe /c exit 7", nullptr, L"cmd does not start"));
    }
    EXPECT_EQ(refusing::calls, calls);
  }
}

}  // namespace
