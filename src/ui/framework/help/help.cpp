/*
 * Opens topics of a compiled help file in one of two viewer windows, a large page or a small
 * window at the cursor. Show drives it all: it may first ask through a menu, then moves the open
 * small window or defines the window type, and last displays the topic. The type name ties these
 * steps together, since the topic's address must name the type that SetWindowType defined. Without
 * a path from SetPath, nothing is shown.
 */
#include "ui/framework/help/help.h"

#include <htmlhelp.h>

#include <algorithm>
#include <numeric>

#include "base/handles.h"
#include "base/module.h"
#include "base/text.h"
#include "core/ui_resource.h"

namespace UIProc {
namespace {

// The viewer is told this size in cbStruct, so a build with another packing or pointer size stops
// here.
static_assert(sizeof(HH_WINTYPE) == 280);

// The viewer is large, so it is loaded only when help is asked for. It is never unloaded: its windows outlive ours.
HWND CallHtmlHelp(HWND owner, const std::wstring& file, UINT command, const void* data) noexcept {
  constexpr const wchar_t* kViewer = L"hhctrl.ocx";
  HMODULE viewer = nullptr;
  // The pin flag keeps a viewer that is already loaded until the process ends. Otherwise it is
  // loaded from the system folder only, so a file of the same name elsewhere is not picked up.
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN, kViewer, &viewer)) {
    viewer = LoadLibraryExW(kViewer, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  }
  auto* htmlHelp = FindExport<decltype(HtmlHelpW)>(viewer, "HtmlHelpW");
  return htmlHelp ? htmlHelp(owner, file.c_str(), command, reinterpret_cast<DWORD_PTR>(data)) : nullptr;
}

const wchar_t* WindowTypeName(HelpMode mode) noexcept {
  return mode == HelpMode::kPage ? L"VQHelpType1" : L"VQHelpType2";
}

POINT Cursor() noexcept {
  POINT cursor{};
  GetCursorPos(&cursor);
  return cursor;
}

RECT PlaceFor(HWND owner, HelpMode mode) noexcept {
  const ScopedWindowDC screen{owner};
  return CHelp::GetHelpWindowRect(mode, {GetDeviceCaps(screen.get(), HORZRES), GetDeviceCaps(screen.get(), VERTRES)},
                                  Cursor());
}

bool ChoosesMenuEntry(HWND owner, const std::wstring& text) noexcept {
  constexpr UINT kEntry = 1;
  const UniqueMenu menu{CreatePopupMenu()};
  const POINT cursor = Cursor();
  // TPM_RETURNCMD makes the call return the chosen id instead of sending the owner a command. A
  // dismissed menu returns 0, which is why the entry's id is not 0.
  return AppendMenuW(menu.get(), MF_STRING, kEntry, text.c_str()) &&
         TrackPopupMenu(menu.get(), TPM_RETURNCMD, cursor.x, cursor.y, 0, owner, nullptr) == kEntry;
}

std::wstring CaptionOf(const HH_WINTYPE& type) {
  const void* caption = type.pszCaption;
  // The flag tells which kind of characters the pointer really leads to, whatever its declared
  // type.
  if (type.fUniCodeStrings) return std::wstring{TextOrEmpty(static_cast<const wchar_t*>(caption))};
  return AnsiToWideString(TextOrEmpty(static_cast<const char*>(caption)));
}

}  // namespace

CHelp::~CHelp() {
  for (const HWND window : {pageWindow_, popupWindow_}) {
    // The user may have closed the window already. The message is posted, so the destructor does
    // not wait for the viewer.
    if (IsWindow(window)) PostMessageW(window, WM_CLOSE, 0, 0);
  }
}

void CHelp::Show(HWND owner, IUIResource& strings, HelpMode mode, UINT topic, UINT menuStringId) {
  if (path_.empty()) return;
  if (!owner) owner = GetDesktopWindow();
  if (mode == HelpMode::kMenu && !ChoosesMenuEntry(owner, strings.GetString(menuStringId).value_or(std::wstring{})))
    return;

  // Popup and menu help share one window; the handle is a reference so that the call at the end
  // updates the right member.
  HWND& window = mode == HelpMode::kPage ? pageWindow_ : popupWindow_;
  if (mode != HelpMode::kPage && IsWindow(window)) {
    const RECT place = PlaceFor(owner, mode);
    MoveWindow(window, place.left, place.top, place.right - place.left, place.bottom - place.top, TRUE);
  } else {
    SetWindowType(owner, mode);
  }
  window = CallHtmlHelp(owner, GetTopicUrl(mode, topic), HH_DISPLAY_TOPIC, nullptr);
}

std::wstring CHelp::GetTopicUrl(HelpMode mode, UINT topic) const {
  constexpr size_t kDigits = 5;
  std::wstring number = std::to_wstring(topic);
  // Topic 42 becomes 00042. The minimum keeps the unsigned subtraction from wrapping for numbers
  // longer than five digits.
  number.insert(0, kDigits - std::min(kDigits, number.size()), L'0');
  return path_ + L"::/html/" + number + L".htm>" + WindowTypeName(mode);
}

// On a 1920 by 1080 screen the page spans 1279 to 1919 across and 10 to 550 down. The small window
// is 480 by 270 and flips to the other side of the cursor where it would run off: at (1800, 900)
// it starts at (1320, 630).
RECT CHelp::GetHelpWindowRect(HelpMode mode, SIZE screen, POINT cursor) noexcept {
  constexpr LONG kTopMargin = 10;
  if (mode == HelpMode::kPage)
    return {screen.cx - screen.cx / 3 - 1, kTopMargin, screen.cx - 1, screen.cy / 2 + kTopMargin};

  const SIZE size{screen.cx / 4, screen.cy / 4};
  const LONG left = cursor.x + size.cx > screen.cx ? cursor.x - size.cx : cursor.x;
  const LONG top = cursor.y + size.cy > screen.cy ? cursor.y - size.cy : cursor.y;
  return {left, top, left + size.cx, top + size.cy};
}

void CHelp::SetWindowType(HWND owner, HelpMode mode) const {
  const HH_WINTYPE* main = nullptr;
  const HWND answer = CallHtmlHelp(owner, path_ + L">main", HH_GET_WIN_TYPE, &main);
  // Without a window type "main" in the help file there is no caption to borrow, and no type is
  // defined.
  if (answer == reinterpret_cast<HWND>(INVALID_HANDLE_VALUE) || !main) return;
  // The new type points into this string, so it must live until HH_SET_WIN_TYPE below.
  const std::wstring caption = CaptionOf(*main);

  HH_WINTYPE type{};
  type.cbStruct = sizeof type;
  type.fUniCodeStrings = TRUE;
  type.pszType = WindowTypeName(mode);
  type.pszCaption = caption.c_str();
  type.hwndCaller = owner;
  type.rcWindowPos = PlaceFor(owner, mode);
  type.nShowState = SW_RESTORE;
  // The viewer heeds only the members flagged here, so a field set without its flag has no effect.
  type.fsValidMembers =
      HHWIN_PARAM_RECT | HHWIN_PARAM_SHOWSTATE | HHWIN_PARAM_TB_FLAGS | HHWIN_PARAM_TABPOS | HHWIN_PARAM_TABORDER;
  if (mode == HelpMode::kPage) {
    type.fsValidMembers |= HHWIN_PARAM_PROPERTIES | HHWIN_PARAM_EXPANSION;
    type.fsWinProperties = HHWIN_PROP_TRI_PANE | HHWIN_PROP_AUTO_SYNC | HHWIN_PROP_TAB_SEARCH |
                           HHWIN_PROP_TAB_FAVORITES | HHWIN_PROP_CHANGE_TITLE;
    type.fsToolBarFlags = HHWIN_BUTTON_EXPAND | HHWIN_BUTTON_BACK | HHWIN_BUTTON_PRINT;
    type.fNotExpanded = TRUE;
  } else {
    type.fsValidMembers |= HHWIN_PARAM_EXSTYLES;
    type.dwExStyles = WS_EX_TOOLWINDOW;
  }
  // The tabs keep their own order; the viewer's reserved ones are left out.
  constexpr BYTE kNoTab = 255;
  std::iota(std::begin(type.tabOrder), std::end(type.tabOrder), BYTE{0});
  // The end is exclusive, so the custom tabs keep their places.
  std::fill(&type.tabOrder[HH_TAB_AUTHOR], &type.tabOrder[HH_TAB_CUSTOM_FIRST], kNoTab);

  CallHtmlHelp(owner, path_, HH_SET_WIN_TYPE, &type);
}

}  // namespace UIProc
