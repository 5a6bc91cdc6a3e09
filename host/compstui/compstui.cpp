// A small common property sheet UI. Wine's own never tells the driver the result or honours the start page.

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <list>
#include <ranges>
#include <vector>

#include "base/printer_interface.h"

namespace {

class Sheet {
 public:
  // Runs the whole life of the sheet: the first callback adds the others and their pages, the
  // sheet is shown, and each provider is told to clean up. `result` is written only if the sheet
  // was shown.
  LONG Run(HWND owner, PFNPROPSHEETUI callback, LPARAM header, DWORD* result) {
    const bool ready = AddProvider(callback, header) && !pages_.empty();
    const bool shown = ready && Show(owner);
    // PropertySheetW takes over the pages handed to it, so they are destroyed here only when it is
    // never called.
    if (!ready) std::ranges::for_each(pages_, DestroyPropertySheetPage);
    if (result && shown) *result = static_cast<DWORD>(result_);
    // Last added goes first, so that a provider is still alive while those it added clean up.
    for (Provider& provider : providers_ | std::views::reverse) provider.Call(PROPSHEETUI_REASON_DESTROY, 0);
    if (!shown) return ERR_CPSUI_NO_PROPSHEETPAGE;
    // Any result but CPSUI_OK comes back as a cancel, while `*result` holds the value as it was
    // set.
    return result_ == CPSUI_OK ? CPSUI_OK : CPSUI_CANCEL;
  }

 private:
  // Whoever adds pages. The spooler's callback adds none of its own, but the driver's callback.
  struct Provider {
    Sheet& sheet;
    PFNPROPSHEETUI callback;
    PROPSHEETUI_INFO info;

    LONG Call(WORD reason, LPARAM lParam) {
      info.Reason = reason;
      return callback(&info, lParam);
    }
  };

  Provider* AddProvider(PFNPROPSHEETUI callback, LPARAM header) {
    // The list keeps its elements in place. That matters because the callback holds the address of
    // its provider, and its INIT call may add more providers before it returns.
    Provider& provider = providers_.emplace_back(Provider{*this, callback, {}});
    // Must be filled before the INIT call, in which the callback already uses the handle and the
    // function given here.
    provider.info = {.cbSize = sizeof provider.info,
                     .Version = PROPSHEETUI_INFO_VERSION,
                     .Flags = PSUIINFO_UNICODE,
                     .hComPropSheet = &provider,
                     .pfnComPropSheet = Serve,
                     .lParamInit = header};
    // A callback that refuses yields null but stays in the list, so it is sent DESTROY with the
    // rest.
    return provider.Call(PROPSHEETUI_REASON_INIT, header) > 0 ? &provider : nullptr;
  }

  bool Show(HWND owner) {
    PROPSHEETUI_INFO_HEADER wish{.cbSize = sizeof wish, .hWndParent = owner};
    // Only the provider added last is asked for the title, the icon's module and the flags. A
    // field that it leaves alone keeps the default set above.
    providers_.back().Call(PROPSHEETUI_REASON_GET_INFO_HEADER, reinterpret_cast<LPARAM>(&wish));
    PROPSHEETHEADERW header{};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_NOAPPLYNOW | (wish.Flags & PSUIHDRF_PROPTITLE ? PSH_PROPTITLE : 0);
    header.hwndParent = wish.hWndParent;
    header.hInstance = wish.hInst;
    header.pszCaption = wish.pTitle;
    header.nPages = static_cast<UINT>(pages_.size());
    header.nStartPage = startPage_;
    header.phpage = pages_.data();
    // PropertySheetW gives -1 for failure and 0 for a cancel, so a cancelled sheet still counts as
    // shown. The call is modal, and the result is settled once it returns.
    return PropertySheetW(&header) >= 0;
  }

  LONG_PTR AddPage(const PROPSHEETPAGEW* description) {
    const HPROPSHEETPAGE page = CreatePropertySheetPageW(description);
    if (page) pages_.push_back(page);
    return reinterpret_cast<LONG_PTR>(page);
  }

  LONG_PTR SetStartPage(HPROPSHEETPAGE page) {
    const auto found = std::ranges::find(pages_, page);
    if (found == pages_.end()) return FALSE;
    // The start page is kept as an index into pages_: the third page added gives 2.
    startPage_ = static_cast<UINT>(found - pages_.begin());
    return TRUE;
  }

  LONG_PTR SetResult(Provider& provider, HANDLE page, LRESULT value) {
    SETRESULT_INFO result{.cbSize = sizeof result, .hSetResult = page, .Result = value};
    const LONG answer = provider.Call(PROPSHEETUI_REASON_SET_RESULT, reinterpret_cast<LPARAM>(&result));
    // The callback turns the page's value into its own answer in info.Result. When several results
    // are set, the last one stands.
    result_ = provider.info.Result;
    return answer;
  }

  static LONG_PTR CALLBACK Serve(HANDLE handle, UINT function, LPARAM first, LPARAM second) {
    // The handle is the provider's address from hComPropSheet, which tells which callback is
    // asking.
    auto& provider = *static_cast<Provider*>(handle);
    Sheet& sheet = provider.sheet;
    switch (function) {
      case CPSFUNC_ADD_PFNPROPSHEETUIW:
        return reinterpret_cast<LONG_PTR>(sheet.AddProvider(reinterpret_cast<PFNPROPSHEETUI>(first), second));
      case CPSFUNC_ADD_PROPSHEETPAGEW:
        return sheet.AddPage(reinterpret_cast<const PROPSHEETPAGEW*>(first));
      case CPSFUNC_SET_HSTARTPAGE:
        return sheet.SetStartPage(reinterpret_cast<HPROPSHEETPAGE>(first));
      case CPSFUNC_SET_RESULT:
        return sheet.SetResult(provider, reinterpret_cast<HANDLE>(first), second);
      default:
        return 0;
    }
  }

  std::list<Provider> providers_;
  std::vector<HPROPSHEETPAGE> pages_;
  UINT startPage_ = 0;
  // Stays a cancel unless some page sets a result.
  ULONG_PTR result_ = CPSUI_CANCEL;
};

}  // namespace

extern "C" LONG WINAPI ShowCommonPropertySheet(HWND owner, PFNPROPSHEETUI callback, LPARAM header, DWORD* result) {
  return Sheet{}.Run(owner, callback, header, result);
}
