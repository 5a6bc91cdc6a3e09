/*
 * Binds the form library's exports and asks it about forms under the present settings. Load must
 * have succeeded before SetFormConfirm or SearchForm runs, since both call through the entry
 * points without checking them. Each builds a FormRequest from the manager's settings for the
 * length of one call, and Guarded supplies the result when something throws.
 */
#include "ui/framework/forms/form_dll.h"

#include <array>

#include "base/error_trap.h"
#include "base/module.h"
#include "base/text.h"
#include "core/xml/xml_core.h"
#include "ui/framework/forms/form_request.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/ps_dlg_obj.h"

namespace UIProc {
namespace {

constexpr size_t kMaxDriverModulePath = 263;

}  // namespace

// The limit counts bytes after the conversion to ANSI, and a longer path is cut rather than
// refused.
CFormDll::CFormDll(std::wstring_view driverModule)
    : driverModule_{WideToAnsiString(driverModule).substr(0, kMaxDriverModulePath)} {}

bool CFormDll::Load(const std::wstring& path, LoadAs kind) noexcept {
  // The function type is deduced from the field, so each export is called with the signature
  // declared for that entry.
  const auto find = [this]<typename Function>(Function*& entry, const char* name) {
    entry = FindExport<Function>(Module(), name);
    return entry != nullptr;
  };
  EntryPoints& e = entries_;
  return CDllModule::Load(path, kind) && find(e.VQGetFormListNum, "VQGetFormListNum") &&
         find(e.VQGetFormList, "VQGetFormList") && find(e.VQFormDetailsDlg, "VQFormDetailsDlg") &&
         find(e.VQCreateFormDlg, "VQCreateFormDlg") && find(e.VQEntryFormEditDlg, "VQEntryFormEditDlg") &&
         find(e.VQDriverFormService, "VQDriverFormService") && find(e.VQSetFormConfirm, "VQSetFormConfirm") &&
         find(e.VQSearchForm, "VQSearchForm") && find(e.VQSetDevOverlay, "VQSetDevOverlay") &&
         find(e.VQGetDevFormName, "VQGetDevFormName");
}

int CFormDll::SetFormConfirm(HWND owner, const CPsDlgObj& page) const noexcept {
  return Guarded(0, [&] {
    CUIProcMgr& manager = page.GetManager();
    UICore::CUICore& core = manager.GetUICore();
    // The library gets bare pointers into this name and the request below, so both must outlive
    // the call.
    const AnsiName printer{manager.PrinterInfo().PrinterName()};
    FormRequest request{manager};
    return entries_.VQSetFormConfirm(owner, request.get(), printer.get(), DriverModule(),
                                     core.GetCurrentItemID(FID_FORM_NAME).value_or(0),
                                     static_cast<WORD>(core.GetCurrentItemID(FID_FORM_MODE).value_or(0)));
  });
}

bool CFormDll::SearchForm(CUIProcMgr& manager) const noexcept {
  return Guarded(false, [&] {
    UICore::CUICore& core = manager.GetUICore();
    // With overlays off, the form counts as not found and the library is not asked.
    if (core.GetCurrentItemID(FID_FORM_OVERLAY) == kOff) return core.SetItemByID(FID_FORM_FOUND, kOff, kPropagate);
    const auto form = core.GetCurrentItemID(FID_FORM_NAME);
    // A model without this setting has nothing to search for, and FID_FORM_FOUND keeps its value.
    if (!form) return false;

    const bool color = (manager.LogPrinter().wCapabilities2 & kCaps2Color) != 0;
    FormRequest request{manager};
    WORD found = 0;
    std::array<BYTE, kFormSearchAnswerSize> answer{};
    const bool answered =
        entries_.VQSearchForm(request.get(), color ? 2 : 1, color ? kColorFormFormats : kMonochromeFormFormats, *form,
                              &found, answer.data()) != 0;
    // An undecided search counts as a missing form. The function's own result tells whether the
    // setting was stored, not whether the form exists.
    const bool exists = answered && found != 0 && found != kFormSearchUndecided;
    return core.SetItemByID(FID_FORM_FOUND, OnOrOff(exists), kPropagate);
  });
}

}  // namespace UIProc
