// A small common property sheet UI. Wine's own never tells the driver the result or honours the start page.

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "base/printer_interface.h"

namespace {

class Sheet {
 public:
  Sheet(PFNPROPSHEETUI driver, LPARAM header)
      : driver_{driver},
        info_{.cbSize = sizeof info_,
              .Version = PROPSHEETUI_INFO_VERSION,
              .Flags = PSUIINFO_UNICODE,
              .hComPropSheet = this,
              .pfnComPropSheet = Serve,
              .lParamInit = header} {}

  LONG Run(HWND owner, DWORD* result) {
    const bool ready = Call(PROPSHEETUI_REASON_INIT, info_.lParamInit) > 0 && !pages_.empty();
    const bool shown = ready && Show(owner);
    if (!ready) std::ranges::for_each(pages_, DestroyPropertySheetPage);
    if (result && shown) *result = static_cast<DWORD>(info_.Result);
    Call(PROPSHEETUI_REASON_DESTROY, 0);
    if (!shown) return ERR_CPSUI_NO_PROPSHEETPAGE;
    return info_.Result == CPSUI_OK ? CPSUI_OK : CPSUI_CANCEL;
  }

 private:
  LONG Call(WORD reason, LPARAM lParam) {
    info_.Reason = reason;
    return driver_(&info_, lParam);
  }

  bool Show(HWND owner) {
    PROPSHEETUI_INFO_HEADER wish{.cbSize = sizeof wish, .hWndParent = owner};
    Call(PROPSHEETUI_REASON_GET_INFO_HEADER, reinterpret_cast<LPARAM>(&wish));
    PROPSHEETHEADERW header{};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_NOAPPLYNOW | (wish.Flags & PSUIHDRF_PROPTITLE ? PSH_PROPTITLE : 0);
    header.hwndParent = wish.hWndParent;
    header.hInstance = wish.hInst;
    header.pszCaption = wish.pTitle;
    header.nPages = static_cast<UINT>(pages_.size());
    header.nStartPage = startPage_;
    header.phpage = pages_.data();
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
    startPage_ = static_cast<UINT>(found - pages_.begin());
    return TRUE;
  }

  LONG_PTR SetResult(HANDLE page, LRESULT value) {
    SETRESULT_INFO result{.cbSize = sizeof result, .hSetResult = page, .Result = value};
    return Call(PROPSHEETUI_REASON_SET_RESULT, reinterpret_cast<LPARAM>(&result));
  }

  static LONG_PTR CALLBACK Serve(HANDLE handle, UINT function, LPARAM first, LPARAM second) {
    auto& sheet = *static_cast<Sheet*>(handle);
    switch (function) {
      case CPSFUNC_ADD_PROPSHEETPAGEW:
        return sheet.AddPage(reinterpret_cast<const PROPSHEETPAGEW*>(first));
      case CPSFUNC_SET_HSTARTPAGE:
        return sheet.SetStartPage(reinterpret_cast<HPROPSHEETPAGE>(first));
      case CPSFUNC_SET_RESULT:
        return sheet.SetResult(reinterpret_cast<HANDLE>(first), second);
      default:
        return 0;
    }
  }

  PFNPROPSHEETUI driver_;
  PROPSHEETUI_INFO info_;
  std::vector<HPROPSHEETPAGE> pages_;
  UINT startPage_ = 0;
};

}  // namespace

extern "C" LONG WINAPI ShowCommonPropertySheet(HWND owner, PFNPROPSHEETUI driver, LPARAM header, DWORD* result) {
  return Sheet{driver, header}.Run(owner, result);
}
