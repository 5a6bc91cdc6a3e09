/*
 * Gives a dialog's controls tooltips through one WH_GETMESSAGE hook per thread. Create makes the
 * tooltip window, registers the children that are not labels as tools and gives each a property
 * that points at the tooltip's record, then sees that the hook is in place. The hook procedure
 * finds the record through that property and relays mouse messages to the tooltip window. Two
 * counts keep the hook alive: the manager's count of its tooltips, and the map's count of managers
 * on the thread. Create and Destroy must run on the same thread, because the map looks up its
 * entry by the current thread's id.
 */
#include "ui/framework/help/tooltip.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "base/lock.h"
#include "base/text.h"

namespace UIProc {
namespace {

constexpr const wchar_t* kToolProperty = L"VORLAQ_Page_Driver_Tooltip";

// The message hook of each thread that shows pages. Several managers on one thread share it.
class TooltipHookMap {
 public:
  bool Acquire(HOOKPROC procedure) noexcept {
    const ScopedLock lock{lock_};
    if (const auto entry = OfThisThread(); entry != hooks_.end()) {
      ++entry->managers;
      return true;
    }
    // Room is reserved before the hook is set, so the push_back below cannot throw and leave a
    // hook that no entry knows of.
    if (!Attempt([&] { hooks_.reserve(hooks_.size() + 1); })) return false;
    const HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, procedure, nullptr, GetCurrentThreadId());
    if (hook) hooks_.push_back({GetCurrentThreadId(), hook, 1});
    return hook != nullptr;
  }

  void Release() noexcept {
    const ScopedLock lock{lock_};
    const auto entry = OfThisThread();
    // With two managers on the thread, the first release takes the count from 2 to 1 and returns
    // here; the second reaches 0 and goes on to unhook.
    if (entry == hooks_.end() || --entry->managers > 0) return;
    UnhookWindowsHookEx(entry->hook);
    hooks_.erase(entry);
  }

 private:
  struct ThreadHook {
    DWORD threadId;
    HHOOK hook;
    int managers;
  };

  std::vector<ThreadHook>::iterator OfThisThread() noexcept {
    return std::ranges::find(hooks_, GetCurrentThreadId(), &ThreadHook::threadId);
  }

  SRWLOCK lock_ = SRWLOCK_INIT;
  std::vector<ThreadHook> hooks_;
};

constinit TooltipHookMap threadHooks;

// Labels let the mouse through to the dialog, so they can never show a tooltip.
bool IsLabel(HWND window) noexcept {
  // Goes by the window class, so icons and picture frames made from the static class count as
  // labels too.
  wchar_t className[MAX_PATH]{};
  GetClassNameW(window, className, MAX_PATH);
  return EqualsNoCase(className, WC_STATICW);
}

// The hook sees each message the thread retrieves, so this cheap test comes before the property
// lookup.
bool ConcernsToolTips(UINT message) noexcept {
  return message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_RBUTTONDOWN ||
         message == WM_RBUTTONUP;
}

}  // namespace

bool CToolTip::Create(HWND dialog) noexcept {
  dialog_ = dialog;
  record_.threadId = GetCurrentThreadId();
  const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(dialog, GWLP_HINSTANCE));
  window_ = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, dialog, nullptr, instance, nullptr);
  if (!window_) return false;
  // Needs window_ and record_ filled in, since AddToolProc sends to the one and hands out the
  // address of the other.
  EnumChildWindows(dialog, AddToolProc, reinterpret_cast<LPARAM>(this));

  // Only a manager's first tooltip acquires the hook: its second gets 2 from AddRef and relies on
  // the hook already held. If the hook cannot be set, the count is taken back.
  counted_ = hookOwner_.AddRef() > 1 || threadHooks.Acquire(GetMsgHookProc);
  if (!counted_) hookOwner_.Release();
  return counted_;
}

void CToolTip::Destroy() noexcept {
  // The properties point into this object, so they are removed before it can go away. Each member
  // is cleared as it is read, which makes a second call, such as the destructor's, do nothing.
  if (const HWND dialog = std::exchange(dialog_, nullptr)) EnumChildWindows(dialog, RemoveToolProc, 0);
  // Its owner is the sheet, which takes it along when it closes.
  if (const HWND window = std::exchange(window_, nullptr); IsWindow(window)) DestroyWindow(window);
  if (std::exchange(counted_, false) && hookOwner_.Release() == 0) threadHooks.Release();
}

BOOL CToolTip::AddToolProc(HWND child, LPARAM toolTip) noexcept {
  auto& self = *reinterpret_cast<CToolTip*>(toolTip);
  if (IsLabel(child)) return TRUE;
  SetPropW(child, kToolProperty, &self.record_);

  TOOLINFOW tool{};
  tool.uFlags = TTF_IDISHWND;
  tool.hwnd = self.dialog_;
  tool.uId = reinterpret_cast<UINT_PTR>(child);
  // Makes the tooltip ask the window in `hwnd`, here the dialog, for the text each time.
  tool.lpszText = LPSTR_TEXTCALLBACKW;
  // A program without a manifest has the old common controls, which refuse the newer record.
  for (const UINT size : {TTTOOLINFOW_V3_SIZE, TTTOOLINFOW_V2_SIZE}) {
    tool.cbSize = size;
    if (SendMessageW(self.window_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool))) break;
  }
  // TRUE keeps the enumeration going, even after a control that could not be added.
  return TRUE;
}

BOOL CToolTip::RemoveToolProc(HWND child, LPARAM /*toolTip*/) noexcept {
  RemovePropW(child, kToolProperty);
  return TRUE;
}

LRESULT CToolTip::GetMsgHookProc(int code, WPARAM removal, LPARAM message) noexcept {
  const auto* posted = reinterpret_cast<const MSG*>(message);
  // A negative code must be passed on without being looked at.
  if (code >= 0 && ConcernsToolTips(posted->message)) {
    const auto* record = static_cast<const ToolRecord*>(GetPropW(posted->hwnd, kToolProperty));
    if (record && record->threadId == GetCurrentThreadId() && IsChild(record->owner->dialog_, posted->hwnd)) {
      MSG relayed{posted->hwnd, posted->message, posted->wParam, posted->lParam, 0, {}};
      SendMessageW(record->owner->window_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
    }
  }
  // Windows ignores the first argument, so the hook procedure needs no handle and never has to
  // take the map's lock.
  return CallNextHookEx(nullptr, code, removal, message);
}

}  // namespace UIProc
