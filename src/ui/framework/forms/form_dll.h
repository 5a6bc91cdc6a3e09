// The maker's form-overlay library, which stores the forms and has the dialogs that edit them.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "printer/dll_module.h"
#include "printer/form_library.h"

namespace UIProc {

class CPsDlgObj;
class CUIProcMgr;

class CFormDll : public CDllModule {
 public:
  struct EntryPoints {
    VQGetFormListNumFunction* VQGetFormListNum;
    VQGetFormListFunction* VQGetFormList;
    VQFormDetailsDlgFunction* VQFormDetailsDlg;
    VQCreateFormDlgFunction* VQCreateFormDlg;
    VQEntryFormEditDlgFunction* VQEntryFormEditDlg;
    VQDriverFormServiceFunction* VQDriverFormService;
    VQSetFormConfirmFunction* VQSetFormConfirm;
    VQSearchFormFunction* VQSearchForm;
    VQSetDevOverlayFunction* VQSetDevOverlay;
    VQGetDevFormNameFunction* VQGetDevFormName;
  };

  // The library is told the path of this module, so that it can call the driver's form services.
  explicit CFormDll(std::wstring_view driverModule);

  // False also when the library lacks an entry point.
  bool Load(const std::wstring& path, LoadAs kind = LoadAs::kExecutable) noexcept;
  // None is null once Load has succeeded.
  const EntryPoints& Entries() const noexcept { return entries_; }
  const char* DriverModule() const noexcept { return driverModule_.c_str(); }

  // Whether the library agrees to the form under the present settings: kFormConfirmed, or 0 for a refusal or a failure.
  int SetFormConfirm(HWND owner, const CPsDlgObj& page) const noexcept;
  // Sets FID_FORM_FOUND by whether the job's form exists.
  bool SearchForm(CUIProcMgr& manager) const noexcept;

 private:
  std::string driverModule_;
  EntryPoints entries_{};
};

}  // namespace UIProc
