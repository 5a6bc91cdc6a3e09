/*
 * Works windows as a user would, from a thread other than the one that shows them. A User either
 * runs a call on a thread of its own or attaches to another process, which is the Remote case. In
 * its own process, actions travel as messages to a hidden mailbox window, so they run on the
 * windows' thread even inside a modal loop. Controls and dialogs act by sending or posting
 * messages and then call Settle, so that the effects have arrived before the next step. Waiting
 * for a new dialog goes through Above, which also passes on the failure of a call that ended
 * early.
 */
#include "host/ui/user.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>

#include "base/error_trap.h"
#include "base/handles.h"
#include "base/text.h"

namespace host {
namespace {

constexpr UINT WM_ACTION = WM_APP;
constexpr std::wstring_view kDialogClass = L"#32770";

using Action = std::function<void()>;

// Runs on the windows' thread. The message carries only a pointer, and the action stays in the
// property of User::letters_, so nothing is freed here.
LRESULT CALLBACK MailboxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_ACTION) return DefWindowProcW(window, message, wParam, lParam);
  (*reinterpret_cast<Action*>(lParam))();
  return 0;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64]{};
  GetClassNameW(window, name, std::size(name));
  return name;
}

std::vector<HWND> ChildrenOf(HWND parent) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    children.push_back(child);
  return children;
}

}  // namespace

// Window

std::wstring Window::Text() const {
  // The buffer has room for the terminating zero, which the count from WM_GETTEXT leaves out: "OK"
  // asks for 3 characters and is cut back to 2.
  std::wstring text(Send(WM_GETTEXTLENGTH) + 1, L'\0');
  text.resize(Send(WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
  return text;
}

std::wstring Window::ClassName() const { return ClassOf(window_); }

LRESULT Window::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
  // The time limit turns a hung window into a failure instead of blocking the caller for good.
  DWORD_PTR result = 0;
  Require(SendMessageTimeoutW(window_, message, wParam, lParam, SMTO_NORMAL, kPatience, &result),
          L"the window does not answer");
  return static_cast<LRESULT>(result);
}

Picture Window::Capture() const {
  // Paints only what the driver has asked to be painted, so that a stale picture shows.
  if (!user_->Remote()) {
    user_->Do([window = window_] {
      RedrawWindow(GetAncestor(window, GA_ROOT), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    });
  }
  RECT area{};
  GetWindowRect(window_, &area);
  // A window DC has its origin at the window's own corner, frame included, so a window at (100,
  // 50)-(300, 150) is copied from (0, 0)-(200, 100).
  OffsetRect(&area, -area.left, -area.top);
  const HDC dc = GetWindowDC(window_);
  const ScopeExit release{[&] { ReleaseDC(window_, dc); }};
  return Picture{dc, area};
}

void Window::Press(UINT virtualKey) const {
  constexpr LPARAM kPressed = 1;
  // Bits 30 and 31 say that the key was down before and is now being released; the low word is a
  // repeat count of 1.
  constexpr LPARAM kReleased = 0xC0000001;
  PostMessageW(window_, WM_KEYDOWN, virtualKey, kPressed);
  PostMessageW(window_, WM_KEYUP, virtualKey, kReleased);
  user_->Settle();
}

// Control

void Control::RequireUsable() const {
  const std::wstring name = L"control " + std::to_wstring(id());
  Require(Visible(), name + L" is hidden");
  Require(Enabled(), name + L" is grey");
  // A modal dialog disables its owner but not the controls on it, so the top-level window is
  // checked as well.
  Require(IsWindowEnabled(GetAncestor(window_, GA_ROOT)), name + L" lies behind another dialog");
}

void Control::Focus() const {
  RequireUsable();
  // SetFocus works only on the calling thread's windows, hence Do. Whatever begins with Focus,
  // such as Select, Type and Slide, therefore fails for another program.
  user_->Do([window = window_] { SetFocus(window); });
}

void Control::Notify(WORD code) const {
  // Posted, not sent, so that a handler which opens a modal dialog does not hold up the caller.
  PostMessageW(GetParent(window_), WM_COMMAND, MAKEWPARAM(id(), code), reinterpret_cast<LPARAM>(window_));
  user_->Settle();
}

void Control::Click() const {
  RECT area{};
  GetClientRect(window_, &area);
  ClickAt(area.right / 2, area.bottom / 2);
}

void Control::ClickAt(int x, int y) const {
  RequireUsable();
  // Press and release reach the control with no message between them. A window that comes to the front in between,
  // such as another program's, takes the focus and with it the capture, and a button then drops the click.
  const LPARAM point = MAKELPARAM(x, y);
  if (!user_->Remote()) {
    return user_->Do([window = window_, point] {
      SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
      SendMessageW(window, WM_LBUTTONUP, 0, point);
    });
  }
  // Code cannot run in another program, but a button presses and releases itself there. Sent without waiting, the
  // click comes before the messages that settle.
  if (EqualsNoCase(ClassName(), WC_BUTTONW)) {
    SendNotifyMessageW(window_, BM_CLICK, 0, 0);
  } else {
    PostMessageW(window_, WM_LBUTTONDOWN, MK_LBUTTON, point);
    PostMessageW(window_, WM_LBUTTONUP, 0, point);
  }
  user_->Settle();
}

Dialog Control::Open() const {
  // Noted before the click, since Above tells the new dialog from the old one by comparing with
  // this window.
  const Window below{*user_, GetAncestor(window_, GA_ROOT)};
  Click();
  return user_->Above(below);
}

// The third, indeterminate state counts as not checked.
bool Control::Checked() const { return Send(BM_GETCHECK) == BST_CHECKED; }

void Control::Check(bool wanted) const {
  if (Checked() != wanted) Click();
}

bool Control::IsCombo() const { return EqualsNoCase(ClassName(), WC_COMBOBOXW); }

std::vector<std::wstring> Control::Items() const {
  const bool combo = IsCombo();
  // A control that is no list answers with a negative count, which becomes an empty list.
  std::vector<std::wstring> items(std::max<LRESULT>(Send(combo ? CB_GETCOUNT : LB_GETCOUNT), 0));
  for (size_t index = 0; index < items.size(); ++index) {
    // An owner-drawn list without strings gives its item data here.
    std::wstring text(Send(combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, index) + sizeof(LPARAM), L'\0');
    Send(combo ? CB_GETLBTEXT : LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    items[index] = FieldText(text);
  }
  return items;
}

int Control::Selection() const { return static_cast<int>(Send(IsCombo() ? CB_GETCURSEL : LB_GETCURSEL)); }

// Without a selection the index is -1, which at() must not see.
std::wstring Control::SelectedText() const { return Selection() < 0 ? std::wstring{} : Items().at(Selection()); }

void Control::Select(int index) const {
  Focus();
  const bool combo = IsCombo();
  // Setting the selection by message does not tell the parent, so the notifications that a user's
  // choice would cause follow by hand.
  Require(Send(combo ? CB_SETCURSEL : LB_SETCURSEL, index) == index, L"there is no item " + std::to_wstring(index));
  if (combo) Notify(CBN_SELENDOK);
  Notify(combo ? CBN_SELCHANGE : LBN_SELCHANGE);
}

void Control::Select(std::wstring_view text) const {
  const auto items = Items();
  // The match is exact, and the first of several equal entries wins.
  const auto found = std::ranges::find(items, text);
  Require(found != items.end(), L"control " + std::to_wstring(id()) + L" does not list " + std::wstring{text});
  Select(static_cast<int>(found - items.begin()));
}

void Control::ClickEntry(int index) const {
  RECT entry{};
  Require(Send(LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&entry)) != LB_ERR, L"there is no such entry");
  // The entry's rectangle is in client coordinates, as ClickAt expects. A real click lets a list
  // with multiple selection toggle the entry.
  ClickAt((entry.left + entry.right) / 2, (entry.top + entry.bottom) / 2);
}

void Control::Type(std::wstring_view text) const {
  Focus();
  // Selecting everything makes the first character replace the old text. For an empty text, a
  // backspace deletes the selection instead.
  Send(EM_SETSEL, 0, -1);
  for (const wchar_t key : text.empty() ? L"\b" : text) PostMessageW(window_, WM_CHAR, key, 1);
  user_->Settle();
}

void Control::Enter(std::wstring_view text) const {
  Type(text);
  // Tab takes the focus away, for pages that read an edit box only when it loses the focus.
  Press(VK_TAB);
}

int Control::Position() const {
  return static_cast<int>(Send(EqualsNoCase(ClassName(), UPDOWN_CLASSW) ? UDM_GETPOS32 : TBM_GETPOS));
}

void Control::Slide(int position) const {
  Focus();
  Send(TBM_SETPOS, TRUE, position);
  const UINT message = GetWindowLongW(window_, GWL_STYLE) & TBS_VERT ? WM_VSCROLL : WM_HSCROLL;
  // The bar keeps the position within its range, so the place it reached is reported: with a range
  // of 0 to 100, Slide(150) reports 100. Setting the position does not notify the parent, so the
  // messages of a finished drag follow.
  const int reached = Position();
  for (const WPARAM step :
       {MAKEWPARAM(TB_THUMBTRACK, reached), MAKEWPARAM(TB_THUMBPOSITION, reached), MAKEWPARAM(TB_ENDTRACK, 0)}) {
    PostMessageW(GetParent(window_), message, step, reinterpret_cast<LPARAM>(window_));
  }
  user_->Settle();
}

void Control::Spin(bool up) const {
  RECT area{};
  GetClientRect(window_, &area);
  // Aims at the middle of the upper or the lower arrow: with a height of 20, y is 5 for up and 15
  // for down.
  ClickAt(area.right / 2, area.bottom * (up ? 1 : 3) / 4);
}

// Dialog

HWND Dialog::Tabs() const { return FindWindowExW(window_, nullptr, WC_TABCONTROLW, nullptr); }

std::vector<Control> Dialog::Controls() const {
  std::vector<Control> controls;
  for (const HWND child : ChildrenOf(window_)) {
    if (ClassOf(child) != kDialogClass) {
      controls.emplace_back(*user_, child);
    } else if (IsWindowVisible(child)) {
      // A child dialog is a page of the sheet. Hidden pages are left out, so an id is looked up on
      // the page that shows; single hidden controls are still listed.
      std::ranges::copy(Dialog{*user_, child}.Controls(), std::back_inserter(controls));
    }
  }
  return controls;
}

HWND Dialog::Find(int id) const {
  const auto controls = Controls();
  const auto found = std::ranges::find(controls, id, &Control::id);
  return found != controls.end() ? found->hwnd() : nullptr;
}

bool Dialog::Has(int id) const { return Find(id) != nullptr; }

Control Dialog::operator[](int id) const {
  const int pages = Has(id) || !Tabs() ? 0 : static_cast<int>(Window{*user_, Tabs()}.Send(TCM_GETITEMCOUNT));
  // Turns the pages from the first until the control turns up, and leaves the sheet on that page.
  // A control that is already there costs no page change.
  for (int page = 0; page < pages && !Has(id); ++page) ShowPage(page);
  Require(Has(id), L"there is no control " + std::to_wstring(id));
  return {*user_, Find(id)};
}

std::vector<std::wstring> Dialog::PageTitles() const {
  // The request holds pointers into this process, which mean nothing in another one.
  Require(!user_->Remote(), L"the titles of another program's pages are out of reach");
  if (!Tabs()) return {};
  const Window tabs{*user_, Tabs()};
  std::vector<std::wstring> titles(tabs.Send(TCM_GETITEMCOUNT));
  for (size_t index = 0; index < titles.size(); ++index) {
    wchar_t title[128]{};
    TCITEMW item{.mask = TCIF_TEXT, .pszText = title, .cchTextMax = std::size(title)};
    tabs.Send(TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&item));
    titles[index] = title;
  }
  return titles;
}

int Dialog::CurrentPage() const { return static_cast<int>(Window{*user_, Tabs()}.Send(TCM_GETCURSEL)); }

void Dialog::ShowPage(int index) const {
  if (user_->Remote()) {
    // The tab's place would come back in the other program's memory, so the sheet is asked instead.
    Require(Send(PSM_SETCURSEL, index, 0), L"there is no page " + std::to_wstring(index));
    return user_->Settle();
  }
  const Control tabs{*user_, Tabs()};
  RECT tab{};
  Require(tabs.Send(TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&tab)),
          L"there is no page " + std::to_wstring(index));
  // A click makes the tab control notify the sheet, which selecting the tab by message would not
  // do.
  tabs.ClickAt((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
}

std::wstring Dialog::Message() const {
  constexpr int kMessageText = 0xFFFF;
  return (*this)[kMessageText].Text();
}

void Dialog::Answer(int button) const {
  // A message box keeps its unused buttons, hidden.
  const auto controls = Controls();
  const auto found =
      std::ranges::find_if(controls, [&](const Control& each) { return each.id() == button && each.Visible(); });
  Require(found != controls.end(), L"there is no button " + std::to_wstring(button) + L" in " + Text());
  found->Click();
}

// User

User::User(std::function<void()> showWindows) : call_{std::move(showWindows)} {
  const LPTHREAD_START_ROUTINE run = [](void* user) -> DWORD {
    static_cast<User*>(user)->RunCall(static_cast<User*>(user)->call_);
    return 0;
  };
  thread_.reset(CreateThread(nullptr, 0, run, this, 0, nullptr));
  Require(thread_.get() != nullptr, L"the windows' thread could not start");
  // Post needs the mailbox, so the constructor returns only once it exists. A short call may be
  // over by then, hence the second condition.
  WaitUntil([&] { return mailbox_ || finished_; }, L"the windows' thread");
}

User::User(HANDLE process) : process_{process} {}

User::~User() {
  // Another program is left running, with none of its dialogs open.
  const auto done = [&] { return Finished() || (Remote() && !TopWindow()); };
  const bool ended = Attempt([&] {
    // A round closes at most one window, as closing it can uncover its owner or make the call open
    // another.
    for (int round = 0; !done(); ++round) {
      Require(round < 100, L"the windows do not close");
      WaitUntil([&] { return done() || TopWindow(); }, L"the call to end");
      const HWND top = TopWindow();
      // A box with only Yes and No ignores WM_CLOSE, so it is answered with No. Without a top
      // window this is false, and nothing is posted.
      const bool asksYesOrNo = IsWindowVisible(GetDlgItem(top, IDNO));
      if (top) PostMessageW(top, asksYesOrNo ? WM_COMMAND : WM_CLOSE, asksYesOrNo ? IDNO : 0, 0);
      Settle();
    }
  });
  if (Remote()) return;
  if (!ended) {
    std::fputs("A window hangs, so the program cannot go on.\n", stderr);
    // A redirected stream keeps what it was given, and the end of the process takes it along.
    std::fflush(nullptr);
    // The thread still uses this object, so the destructor can neither return nor wait for it.
    TerminateProcess(GetCurrentProcess(), 1);
  }
  // The thread sets finished_ before it destroys the mailbox and returns, so its real end is
  // awaited here.
  WaitForSingleObject(thread_.get(), INFINITE);
}

bool User::Finished() const { return Remote() ? WaitForSingleObject(process_, 0) == WAIT_OBJECT_0 : finished_.load(); }

void User::RunCall(const std::function<void()>& call) {
  const UniqueWindow mailbox{CreateWindowW(WC_STATICW, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)};
  // Taking over a static control's procedure saves registering a window class.
  SetWindowLongPtrW(mailbox.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MailboxProcedure));
  threadID_ = GetCurrentThreadId();
  // Set after threadID_, because the constructor stops waiting as soon as it sees the mailbox, and
  // Windows then needs the thread's id.
  mailbox_ = mailbox.get();
  try {
    call();
  } catch (...) {
    // An exception must not leave the thread function, so it is kept for Finish to throw on the
    // caller's thread. It is stored before finished_ is set, so whoever sees the end also sees the
    // failure.
    failure_ = std::current_exception();
  }
  finished_ = true;
}

void User::Finish() {
  WaitUntil([&] { return Finished(); }, Remote() ? L"the program to end" : L"the windows to close");
  // The exchange clears the failure, so a second Finish does not throw it again.
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void User::Post(std::function<void()> action) {
  // The message points into letters_, so earlier elements must not move when another is added, nor
  // go before their action has run.
  PostMessageW(mailbox_, WM_ACTION, 0, reinterpret_cast<LPARAM>(&letters_.emplace_back(std::move(action))));
}

void User::Do(std::function<void()> action) {
  Require(!Remote(), L"code cannot run in another program");
  Post(std::move(action));
  // If the action opens a modal dialog, that dialog's message loop handles the settling message,
  // so Do can return while the action is still running. An action should therefore hold its own
  // copies of what it needs.
  Settle();
}

void User::Settle() {
  if (Remote()) {
    // A sent message is answered before the posted ones, so the third answer comes after a click's press and release.
    for (int round = 0; round < 3 && !Finished(); ++round) {
      const auto windows = Windows();
      DWORD_PTR ignored = 0;
      if (!windows.empty()) SendMessageTimeoutW(windows.front(), WM_NULL, 0, 0, SMTO_NORMAL, kPatience, &ignored);
    }
    return;
  }
  // Posted messages are handled in order, and a handler may post more.
  for (int round = 0; round < 2 && !finished_; ++round) {
    Post([this] { SetEvent(settled_.get()); });
    WaitUntil([&] { return finished_ || WaitForSingleObject(settled_.get(), 5) == WAIT_OBJECT_0; },
              L"the windows to settle");
  }
}

std::vector<HWND> User::Windows() const {
  struct Search {
    DWORD process = 0;
    std::vector<HWND> windows;
  } search{GetProcessId(process_)};
  // EnumWindows passes over every top-level window on the desktop, so they are sorted by owning
  // process; the other branch needs no such test.
  const auto add = [](HWND window, LPARAM state) -> BOOL {
    auto& found = *reinterpret_cast<Search*>(state);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == found.process) found.windows.push_back(window);
    return TRUE;
  };
  if (Remote()) {
    EnumWindows(add, reinterpret_cast<LPARAM>(&search));
  } else {
    EnumThreadWindows(
        threadID_,
        [](HWND window, LPARAM list) -> BOOL {
          reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&search.windows));
  }
  return search.windows;
}

std::vector<HWND> User::Dialogs() const {
  std::vector<HWND> dialogs;
  std::ranges::copy_if(Windows(), std::back_inserter(dialogs),
                       [](HWND window) { return ClassOf(window) == kDialogClass; });
  return dialogs;
}

size_t User::OpenDialogs() const { return Dialogs().size(); }

HWND User::TopWindow() const {
  const auto dialogs = Dialogs();
  // A modal dialog disables its owner, so with a message box over a sheet the box is the enabled
  // one. If the dialog found is not visible yet, the answer is null and callers go on waiting.
  const auto top = std::ranges::find_if(dialogs, IsWindowEnabled);
  return top != dialogs.end() && IsWindowVisible(*top) ? *top : nullptr;
}

// No window equals null, so any open dialog will do.
Dialog User::Top() { return Above({*this, nullptr}); }

Dialog User::Above(const Window& below) {
  HWND top = nullptr;
  WaitUntil(
      [&] {
        Settle();
        top = TopWindow();
        return Finished() || (top && top != below.hwnd());
      },
      L"a window to open");
  if (Finished()) {
    // Throws the call's own failure if there was one, which says more than the general message
    // after it.
    Finish();
    Fail(L"the call ended, and no window is open");
  }
  return {*this, top};
}

std::wstring User::AnswerMessage(const Window& below, int button) {
  const Dialog box = Above(below);
  // Read before the answer, which closes the box.
  std::wstring text = box.Message();
  box.Answer(button);
  return text;
}

}  // namespace host
