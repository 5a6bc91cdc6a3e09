#include "ui/pages/forms/form_controls.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "base/error_trap.h"
#include "base/text.h"
#include "core/xml/xml_core.h"
#include "printer/form_library.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/forms/form_dll.h"
#include "ui/framework/forms/form_request.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/ps_dlg_obj.h"

namespace UIProc {
namespace {

// The slots that the library must not offer a form for.
constexpr WORD kSlotsWithoutForms = 0x1800;
constexpr ItemID kOutputSettingsWithoutSlots = 2;
// The items of FID_FORM_MODE.
constexpr ItemID kPrintWithForm = 1;
constexpr ItemID kCreateFormData = 2;

// A form that the library has just made, or one that no list holds, gets an entry of its own.
bool EnsureListed(const FormListAccess& forms, ItemID form) {
  forms.RemoveForm(form);
  return forms.AddForm(form, std::wstring{});
}

bool IsUnlisted(ItemID form) { return static_cast<int32_t>(form) < 0; }

// What every call into one of the library's dialogs needs.
struct LibraryCall {
  explicit LibraryCall(CUIProcMgr& manager)
      : printer{manager.PrinterInfo().PrinterName()}, port{manager.PrinterInfo().PortName()}, request{manager} {}

  AnsiName printer;
  AnsiName port;
  FormRequest request;
};

bool OffersFormService(const CFormDll* library) { return library && library->Entries().VQDriverFormService() != 0; }

}  // namespace

ItemID FormListAccess::GetCurrentForm() const {
  return manager_.GetUICore().GetCurrentItemID(FID_FORM_NAME).value_or(0);
}

bool FormListAccess::SetCurrentForm(ItemID form) const {
  return manager_.GetUICore().SetItemByID(FID_FORM_NAME, form, kPropagate);
}

bool FormListAccess::AddForm(ItemID form, const std::optional<std::wstring>& name) const {
  auto node = std::make_unique<UICore::CCoreItemInfo>(form);
  node->SetAttributeInt(attr::kStringId, 0);
  if (name) node->SetItemName(*name);
  return manager_.GetUICore().AddItemNode(FID_FORM_NAME, std::move(node), kUserItem, kNoSave);
}

bool FormListAccess::RemoveForm(ItemID form) const {
  return manager_.GetUICore().DeleteItem(FID_FORM_NAME, form, kNoSave);
}

bool FormListAccess::LoadForms(HWND owner, ItemID current) const {
  const CFormDll* library = manager_.GetFormLibrary();
  if (!library) return true;
  return Guarded(false, [&] {
    const CFormDll::EntryPoints& entries = library->Entries();
    const int count = entries.VQGetFormListNum(this, owner, current);
    if (count <= 0) return false;

    std::vector<DWORD> numbers(count);
    std::vector<std::array<char, kFormNameSize>> names(count);
    int listed = count;
    const auto slots = reinterpret_cast<char(*)[kFormNameSize]>(names.data());
    if (entries.VQGetFormList(owner, 0, count - 1, current, &listed, numbers.data(), slots) == 0) return false;

    // The library may claim more forms than it was given room for, or leave a name without its end.
    for (int index = 0; index < std::clamp(listed, 0, count); ++index) {
      const std::array<char, kFormNameSize>& slot = names[index];
      const std::string_view name{slot.data(), strnlen(slot.data(), slot.size())};
      const std::wstring wide = AnsiToWideString(name);
      if (wide.empty() && !name.empty()) break;
      if (!AddForm(numbers[index], wide)) return false;
    }
    return true;
  });
}

void FormListAccess::RebuildForms(HWND owner) const {
  UICore::CUICore& core = manager_.GetUICore();
  const ItemID chosen = GetCurrentForm();
  SetCurrentForm(kNoForm);
  std::vector<ItemID> listed;
  for (const UICore::CCoreItemInfo* item : core.GetItemList(FID_FORM_NAME)) {
    // The model's own entries stay: they cannot be deleted, and would stop the rebuild at once.
    const ItemID form = item->GetID().value_or(kNoForm);
    if (form != kNoForm && item->GetAttribute(attr::kUserItem)) listed.push_back(form);
  }
  for (const ItemID form : listed) {
    if (!RemoveForm(form)) break;
  }
  LoadForms(owner, chosen);
  SetCurrentForm(chosen);
}

CtrlState FormServiceFilterState(const CComCtrl& control, CtrlState state) {
  return OffersFormService(control.GetManager().GetFormLibrary()) ? state : CTRLSTATE_HIDDEN;
}

CtrlState FormLibraryFilterState(const CComCtrl& control, CtrlState state) {
  if (state != CTRLSTATE_NORMAL) return state;
  return EnabledIf(control.GetManager().GetFormLibrary() != nullptr);
}

CFormNameCombo::CFormNameCombo(CPsDlgObj& page, UINT id) : CDataComboTmpl{page, id} {
  const FormListAccess forms{GetManager()};
  forms.RemoveForm(FormListAccess::kNoForm);
  forms.AddForm(FormListAccess::kNoForm, std::wstring{});
}

void CFormNameCombo::ShowValue() {
  FormListAccess{GetManager()}.RebuildForms(page_.GetHWND());
  ClearList();
  const auto current = GetUIData().GetCurrentItemID();
  int selected = -1;
  int fallback = 0;
  for (const CUIData::Item* item : GetUIData().GetItemList()) {
    const ItemID form = item->GetID().value_or(FormListAccess::kNoForm);
    if (form == FormListAccess::kNoForm) continue;
    const int index = AddEntry(GetUIData().GetItemText(*item), form);
    if (form == current) selected = index;
    if (static_cast<int32_t>(form) < 1) fallback = index;
  }
  SetCurSel(selected >= 0 ? selected : fallback);
  AdjustDroppedWidth();
}

CtrlState CFormDetailsButton::FilterState(CtrlState state) {
  if (state != CTRLSTATE_NORMAL) return state;
  return EnabledIf(GetCore().GetCurrentItemID(FID_FORM_MODE) == kPrintWithForm);
}

bool CFormDetailsButton::OnClick() {
  CFormDll* library = GetManager().GetFormLibrary();
  if (!library) return true;
  return Guarded(false, [&] {
    CUIProcMgr& manager = GetManager();
    LibraryCall call{manager};
    const FormListAccess forms{manager};
    DWORD form = forms.GetCurrentForm();
    const bool withoutSlots = GetCore().GetCurrentItemID(FID_OUTPUT_SETTINGS) == kOutputSettingsWithoutSlots;
    const WORD slots = withoutSlots ? 0 : manager.LogPrinter().wSlotStatus & ~kSlotsWithoutForms;
    const int changed =
        library->Entries().VQFormDetailsDlg(page_.GetHWND(), call.request.get(), slots, call.printer.get(),
                                            library->DriverModule(), call.port.get(), &form, nullptr);
    if (changed == 0) return CButton::OnClick();
    if (IsUnlisted(form) && !EnsureListed(forms, form)) return false;
    forms.SetCurrentForm(form);
    library->SearchForm(manager);
    return CButton::OnClick();
  });
}

CtrlState CFormSettingButton::FilterState(CtrlState /*state*/) {
  if (!OffersFormService(GetManager().GetFormLibrary())) return CTRLSTATE_HIDDEN;
  return EnabledIf(GetCore().GetCurrentItemID(FID_FORM_MODE) == kCreateFormData);
}

bool CFormSettingButton::OnClick() {
  CFormDll* library = GetManager().GetFormLibrary();
  if (!library) return true;
  return Guarded(false, [&] {
    LibraryCall call{GetManager()};
    const FormListAccess forms{GetManager()};
    DWORD form = forms.GetCurrentForm();
    WORD status = 0;
    WORD format = call.request.get()->format;
    const int created = library->Entries().VQCreateFormDlg(page_.GetHWND(), call.request.get(), call.printer.get(),
                                                           library->DriverModule(), &form, &status, &format, nullptr);
    if (created != 0) {
      if (!EnsureListed(forms, form)) return false;
      forms.SetCurrentForm(form);
    }
    return CButton::OnClick();
  });
}

bool CFormEditButton::OnClick() {
  CFormDll* library = GetManager().GetFormLibrary();
  if (!library) return true;
  return Guarded(false, [&] {
    LibraryCall call{GetManager()};
    const FormListAccess forms{GetManager()};
    DWORD form = forms.GetCurrentForm();
    library->Entries().VQEntryFormEditDlg(page_.GetHWND(), call.request.get(), call.printer.get(),
                                          library->DriverModule(), &form, nullptr);
    forms.SetCurrentForm(form);
    return CButton::OnClick();
  });
}

bool CDecorOKButton::OnClick() {
  const CFormDll* library = GetManager().GetFormLibrary();
  if (library && IsCtrlOn(page_, IDC_FORM_OVERLAY) &&
      library->SetFormConfirm(page_.GetHWND(), page_) != kFormConfirmed) {
    return false;
  }
  return COKButton::OnClick();
}

}  // namespace UIProc
