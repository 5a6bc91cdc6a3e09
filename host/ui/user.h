// Plays the user at real windows. A call that shows a modal window runs on a thread of its own, while this side finds
// controls, clicks, types and answers message boxes:
//
//   host::User user{[&] { accepted = printer.ShowDocumentSheet(devmode); }};
//   const host::Dialog sheet = user.Top();
//   sheet[IDC_PAPER_SIZE].Select(L"A5");
//   sheet[IDC_DETAILS].Open().Cancel();
//   sheet.Ok();
//   user.Finish();
//
// Each action returns when the window has dealt with it, or has opened another and waits there. Whatever a user could
// not do, such as clicking a grey button, and whatever takes too long, is a host failure.
//
// The windows of another program are played the same way, from a User that watches its process.
#pragma once

#include <windows.h>

#include <atomic>
#include <exception>
#include <functional>
#include <list>
#include <string>
#include <thread>
#include <vector>

#include "base/handles.h"
#include "host/spooler/host.h"
#include "host/ui/picture.h"

namespace host {

class Dialog;
class User;

class Window {
 public:
  Window(User& user, HWND window) : user_{&user}, window_{window} {}

  HWND hwnd() const { return window_; }
  std::wstring Text() const;
  std::wstring ClassName() const;
  bool Exists() const { return IsWindow(window_); }
  bool Visible() const { return IsWindowVisible(window_); }
  bool Enabled() const { return IsWindowEnabled(window_); }
  Picture Capture() const;
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  // Presses and releases a key.
  void Press(UINT virtualKey) const;

 protected:
  Window() = default;

  User* user_ = nullptr;
  HWND window_ = nullptr;
};

class Control : public Window {
 public:
  using Window::Window;

  int id() const { return GetDlgCtrlID(window_); }
  bool Usable() const { return Visible() && Enabled(); }

  void Click() const;
  void ClickAt(int x, int y) const;
  // Clicks, and gives the dialog or message box that this opens.
  Dialog Open() const;

  bool Checked() const;
  // Clicks when the box is not as wanted.
  void Check(bool wanted = true) const;

  // Combo boxes and list boxes.
  std::vector<std::wstring> Items() const;
  int Selection() const;
  std::wstring SelectedText() const;
  void Select(int index) const;
  void Select(std::wstring_view text) const;
  // List boxes. In one with multiple selection this switches the entry on or off.
  void ClickEntry(int index) const;

  // Replaces the text of an edit control key by key, and stays in it.
  void Type(std::wstring_view text) const;
  // Types, and then leaves with the Tab key.
  void Enter(std::wstring_view text) const;

  // Track bars and up-down controls.
  int Position() const;
  void Slide(int position) const;
  void Spin(bool up) const;

 private:
  void Focus() const;
  void RequireUsable() const;
  void Notify(WORD code) const;
  bool IsCombo() const;
};

// A property sheet, a dialog or a message box.
class Dialog : public Window {
 public:
  using Window::Window;

  // In a sheet this turns to the page that has the control, unless the open one has.
  Control operator[](int id) const;
  // These two look at the dialog and its open page, and see hidden controls too.
  bool Has(int id) const;
  std::vector<Control> Controls() const;

  std::vector<std::wstring> PageTitles() const;
  int CurrentPage() const;
  void ShowPage(int index) const;

  // The text of a message box.
  std::wstring Message() const;
  // Clicks IDOK, IDYES or the like. The dialog may refuse to close: see Exists().
  void Answer(int button) const;
  void Ok() const { Answer(IDOK); }
  void Cancel() const { Answer(IDCANCEL); }

 protected:
  Dialog() = default;

 private:
  HWND Find(int id) const;
  HWND Tabs() const;
};

class User {
 public:
  explicit User(std::function<void()> showWindows);
  // Watches the windows of another process, which it leaves running.
  explicit User(HANDLE process);
  User(const User&) = delete;
  User& operator=(const User&) = delete;
  // Cancels whatever is still open.
  ~User();

  // The window that takes input now; waits for one.
  Dialog Top();
  // The window that has opened above `below`; waits for one.
  Dialog Above(const Window& below);
  // Answers the message box that has opened above `below` with that button, and gives its text.
  std::wstring AnswerMessage(const Window& below, int button = IDOK);
  // The top-level windows, the uppermost first.
  std::vector<HWND> Windows() const;
  // How many dialogs are open: 1 for a sheet alone.
  size_t OpenDialogs() const;
  bool Finished() const;
  // Whether the windows belong to another process, whose memory the messages cannot reach.
  bool Remote() const { return process_ != nullptr; }
  // Waits for the call to return, and passes on its exception.
  void Finish();

  // Runs `action` on the windows' thread, and settles.
  void Do(std::function<void()> action);
  // Waits until the windows' thread has dealt with all that was posted to it.
  void Settle();

 private:
  void RunCall(const std::function<void()>& call);
  void Post(std::function<void()> action);
  std::vector<HWND> Dialogs() const;
  HWND TopWindow() const;

  HANDLE process_ = nullptr;
  std::atomic<HWND> mailbox_{};
  std::atomic<DWORD> threadID_{};
  std::atomic<bool> finished_{};
  std::exception_ptr failure_;
  // Posted actions stay here, as the windows' thread may end without having seen them.
  std::list<std::function<void()>> letters_;
  UniqueKernelHandle settled_{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
  std::function<void()> call_;
  // A thread of the platform's own: the runtime's threads keep an event once their lock is first contended, which a
  // leak count would take for one of ours.
  UniqueKernelHandle thread_;
};

}  // namespace host
