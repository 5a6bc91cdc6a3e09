// A program that nobody here wrote: Notepad's user turns the page in the printer's own sheet, from the print dialog.

#include <windows.h>

#include <dlgs.h>

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/handles.h"
#include "host/spooler/host.h"
#include "host/spooler/printer.h"
#include "host/spooler/runs.h"
#include "host/ui/user.h"
#include "ui/framework/ids/control_ids.h"

namespace {

// The print dialog's own controls.
constexpr int kProperties = psh2;
constexpr int kPortrait = rad1;
constexpr int kLandscape = rad2;

// Notepad, started from a folder of its own that holds the host's compstui.dll, and ended with the test.
class Notepad {
 public:
  Notepad() {
    wchar_t windows[MAX_PATH]{};
    GetWindowsDirectoryW(windows, MAX_PATH);
    host::Require(CopyFileW(JoinPath(windows, L"notepad.exe").c_str(), program_.c_str(), FALSE), L"no Notepad");
    host::Require(
        CopyFileW((host::ProgramFolder() + L"compstui.dll").c_str(), (folder_ / L"compstui.dll").c_str(), FALSE),
        L"cannot copy compstui.dll");

    process_ =
        host::StartProcess(program_, L"\"" + program_ + L"\"", folder_.path().c_str(), L"Notepad does not start");
  }
  Notepad(const Notepad&) = delete;
  Notepad& operator=(const Notepad&) = delete;
  ~Notepad() {
    TerminateProcess(process_.get(), 0);
    WaitForSingleObject(process_.get(), host::kPatience);
  }

  HANDLE process() const { return process_.get(); }

  // Chooses the entry of the File menu that reads `entry`, as a click on it would.
  void Choose(host::User& user, std::wstring_view entry) const {
    HWND main = nullptr;
    host::WaitUntil(
        [&] {
          const auto windows = user.Windows();
          const auto found = std::ranges::find_if(windows, [](HWND window) {
            wchar_t name[16]{};
            GetClassNameW(window, name, std::size(name));
            return std::wstring_view{name} == L"Notepad" && IsWindowVisible(window);
          });
          main = found != windows.end() ? *found : nullptr;
          return main != nullptr;
        },
        L"Notepad's window");
    PostMessageW(main, WM_COMMAND, MAKEWPARAM(MenuCommand(entry), 0), 0);
    user.Settle();
  }

 private:
  // Notepad's own menu gives the command, so that no number of its is written here.
  UINT MenuCommand(std::wstring_view entry) const {
    const UniqueModule module{LoadLibraryExW(program_.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)};
    host::Require(module, L"Notepad's resources are out of reach");
    UINT command = 0;
    const auto search = [&](HMENU menu) {
      for (int item = 0; item < GetMenuItemCount(menu); ++item) {
        wchar_t text[64]{};
        GetMenuStringW(menu, item, text, std::size(text), MF_BYPOSITION);
        std::wstring plain{text};
        std::erase(plain, L'&');
        if (plain.substr(0, plain.find(L'\t')) == entry) command = GetMenuItemID(menu, item);
      }
    };
    struct Context {
      decltype(search)* search;
    } context{&search};
    EnumResourceNamesW(
        module.get(), RT_MENU,
        [](HMODULE from, LPCWSTR, LPWSTR name, LONG_PTR state) -> BOOL {
          const UniqueMenu menu{LoadMenuW(from, name)};
          for (int index = 0; index < GetMenuItemCount(menu.get()); ++index) {
            (*reinterpret_cast<Context*>(state)->search)(GetSubMenu(menu.get(), index));
          }
          return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&context));
    host::Require(command != 0, L"Notepad's menu lacks " + std::wstring{entry});
    return command;
  }

  host::ScratchFolder folder_;
  std::wstring program_ = folder_ / L"notepad.exe";
  UniqueKernelHandle process_;
};

TEST(Notepad, TurnsThePageInThePrintersSheet) {
  const host::Printer printer;
  ASSERT_TRUE(SetDefaultPrinterW(printer.name()));
  const Notepad notepad;
  host::User user{notepad.process()};

  notepad.Choose(user, L"Printer Setup...");
  const host::Dialog setup = user.Top();
  EXPECT_TRUE(setup[kPortrait].Checked()) << "the print dialog did not get the defaults";
  const host::Dialog sheet = setup[kProperties].Open();
  sheet[IDC_LANDSCAPE].Click();
  EXPECT_TRUE(sheet[IDC_LANDSCAPE].Checked());
  sheet.Ok();
  host::WaitUntil([&] { return !sheet.Exists(); }, L"the sheet to close");
  // This print dialog does not redraw its own buttons from the sheet's record, but keeps the record.
  setup.Ok();
  host::WaitUntil([&] { return !setup.Exists(); }, L"the print dialog to close");

  // Notepad holds the record that the sheet gave, and starts its next dialog from it.
  notepad.Choose(user, L"Printer Setup...");
  const host::Dialog again = user.Top();
  EXPECT_TRUE(again[kLandscape].Checked());
  EXPECT_FALSE(again[kPortrait].Checked());
  again.Cancel();
  host::WaitUntil([&] { return !again.Exists(); }, L"the print dialog to close");
  EXPECT_EQ(WaitForSingleObject(notepad.process(), 0), DWORD{WAIT_TIMEOUT}) << "Notepad has ended";
}

}  // namespace
