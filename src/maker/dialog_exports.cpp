// Four of the driver's dialogs, shown by the maker's programs on their own. Each export works on a settings core of its
// own, from the printer's stored settings, and nothing of it outlives the call.
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>

#include "base/bytes.h"
#include "base/error_trap.h"
#include "base/identity.h"
#include "base/text.h"
#include "core/xml/xml_core.h"
#include "stamp/manager.h"
#include "storage/locator.h"
#include "ui/framework/controls/job_texts.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/ids/dialog_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/pages/common/normal_dialog.h"
#include "ui/pages/security/security_controls.h"
#include "vqui.h"

namespace UIProc {

// The frame line is the program's to decide, so the user does not see it.
class CPageMergeDlg : public CNormalDlg {
 public:
  CPageMergeDlg(CUIProcMgr& manager, UINT dialogId, int slot) : CNormalDlg{manager, dialogId, slot} {}

  bool OnInitDialog() override {
    const bool result = CNormalDlg::OnInitDialog();
    HideBorder();
    return result;
  }
  bool OnCommand(WPARAM command) override {
    const bool handled = CNormalDlg::OnCommand(command);
    if (handled) HideBorder();
    return handled;
  }

 private:
  void HideBorder() {
    if (const CComCtrl* border = FindControlByFunction(FID_PAGE_MERGE_BORDER)) {
      ApplyWindowState(border->GetHWND(), CTRLSTATE_HIDDEN);
    }
  }
};

using COutputSettingsDlg = CNormalDlg;

}  // namespace UIProc

namespace {

using UICore::CUICore;
using UIProc::CUIProcMgr;

constexpr int kSelectionSlot = 1;
constexpr int kCancelled = DISP_DIALOG_CANCELLED;
constexpr INT_PTR kNotShown = -1;
constexpr size_t kMaxWindowsUserName = 256;
// Where the Windows user's name does not suit the printer.
constexpr std::string_view kFallbackUserName = "DDXBDGZtwj";
// The data file's key of the password that a confidential job gets when the program has none.
constexpr auto kDefaultPasswordKey = L"DefaultJobPassword";
constexpr size_t kDefaultPasswordLength = 4;

// The order of two pages by the byte's bits 4 and 5, and the order of four by bits 2 and 3.
constexpr ItemID kTwoPages = 1;
constexpr ItemID kFourPages = 3;
constexpr ItemID kOrderOfTwoDefault = 6;
constexpr ItemID kOrderOfTwoChosen = 5;
constexpr ItemID kOrderOfTwoHigh = 4;

constexpr unsigned kHeaderFieldBits = 4;
constexpr HeaderFieldsWord kHeaderFieldMask = 0xF;

struct JobText {
  FunctionID function;
  std::span<char> field;
};

// User name, job name and password, in the order in which they are filled in.
std::array<JobText, 3> JobTexts(ConfidentialJobRecord& record) {
  return {{{FID_USER_NAME, record.userName}, {FID_JOB_NAME, record.jobName}, {FID_PASSWORD, record.password}}};
}

bool Init(CUIProcMgr& manager, UIProc::ImageListChoice images = UIProc::kWithImageLists) {
  return manager.Init(nullptr, images) && manager.XmlCore();
}

// A text that is given becomes the value of its setting.
bool TakeTexts(CUICore& core, ConfidentialJobRecord& record) {
  for (const JobText& text : JobTexts(record)) {
    const std::string value{FieldText(text.field)};
    if (value.empty()) continue;
    if (!core.GetCurrentItem(text.function) || !core.SetTextValue(text.function, AnsiToWideString(value))) {
      return false;
    }
    core.SetItem(text.function, core.GetCurrentItem(text.function));
  }
  return true;
}

void GiveTexts(CUICore& core, ConfidentialJobRecord& record) {
  for (const JobText& text : JobTexts(record)) {
    SetFieldText(text.field, WideToAnsiString(core.GetTextValue(text.function).value_or(std::wstring{})));
  }
}

// The dialog's result, or kNotShown.
template <typename Dialog = UIProc::CNormalDlg>
INT_PTR RunDialog(CUIProcMgr& manager, UINT dialogId, HWND owner) {
  Dialog dialog{manager, dialogId, kSelectionSlot};
  return dialog.DoModal(owner);
}

// The Windows user's name, as the dialog's user-name box would accept it.
std::string FittingUserName(CUIProcMgr& manager) {
  const auto user = GetUserNameString();
  if (!user || user->size() > kMaxWindowsUserName) return std::string{kFallbackUserName};
  UIProc::CNormalDlg page{manager, DLGID_PASSWORD};
  UIProc::CUserNameText box{page, IDC_JOB_USER_NAME};
  box.Init();
  std::wstring name = *user;
  if (!box.CheckCharRanges(name) || !box.CheckInvalidChars(name) || !box.CheckText(name)) {
    return std::string{kFallbackUserName};
  }
  while (!name.empty() && !box.CheckLength(name)) name.pop_back();
  const std::string ansi = WideToAnsiString(name);
  return ansi.empty() ? std::string{kFallbackUserName} : ansi;
}

// Four ASCII digits, or nothing.
std::optional<std::string> DefaultPassword(const CUIProcMgr& manager) {
  const auto value = CIniFile::GetString(kDefaultPasswordKey, std::wstring{manager.PrinterInfo().DataFile()});
  if (!value || value->size() != kDefaultPasswordLength) return std::nullopt;
  if (!std::ranges::all_of(*value, [](wchar_t c) { return c >= L'0' && c <= L'9'; })) return std::nullopt;
  return WideToAnsiString(*value);
}

// For a program that cannot show the dialog, the record is completed as the user would most likely have done.
void CompleteRecord(CUIProcMgr& manager, ConfidentialJobRecord& record) {
  if (record.userName[0] == '\0') SetFieldText(record.userName, FittingUserName(manager));
  if (record.password[0] == '\0') {
    if (const auto password = DefaultPassword(manager)) SetFieldText(record.password, *password);
  }
}

constexpr bool Has(BYTE flags, PageMergeFlags bit) { return (flags & bit) != 0; }

void SetPageMergeFlags(CUICore& core, BYTE flags) {
  core.SetCurrentItemID(FID_PAGE_MERGE, kOn);
  core.SetCurrentItemID(FID_ORIENTATION, Has(flags, PAGE_MERGE_LANDSCAPE) ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT);
  if (Has(flags, PAGE_MERGE_FOUR)) {
    core.SetCurrentItemID(FID_PAGE_MERGE_COUNT, kFourPages);
    const ItemID order = (Has(flags, PAGE_MERGE_ORDER_4_LOW) ? 2 : 0) + (Has(flags, PAGE_MERGE_ORDER_4_HIGH) ? 1 : 0);
    core.SetCurrentItemID(FID_PAGE_MERGE_ORDER_4, order);
  } else {
    core.SetCurrentItemID(FID_PAGE_MERGE_COUNT, kTwoPages);
    ItemID order = kOrderOfTwoDefault;
    if (Has(flags, PAGE_MERGE_ORDER_2_CHOSEN)) {
      order = Has(flags, PAGE_MERGE_ORDER_2_HIGH) ? kOrderOfTwoHigh : kOrderOfTwoChosen;
    }
    core.SetCurrentItemID(FID_PAGE_MERGE_ORDER_2, order);
  }
  if (Has(flags, PAGE_MERGE_BORDER)) core.SetCurrentItemID(FID_PAGE_MERGE_BORDER, kOn);
}

BYTE GetPageMergeFlags(CUICore& core, BYTE flags) {
  flags &= PAGE_MERGE_LANDSCAPE | PAGE_MERGE_KEPT;
  if (core.GetCurrentItemID(FID_PAGE_MERGE_COUNT) == kTwoPages) {
    const auto order = core.GetCurrentItemID(FID_PAGE_MERGE_ORDER_2);
    if (order == kOrderOfTwoHigh) flags |= PAGE_MERGE_ORDER_2_CHOSEN | PAGE_MERGE_ORDER_2_HIGH;
    if (order == kOrderOfTwoChosen) flags |= PAGE_MERGE_ORDER_2_CHOSEN;
  } else {
    flags |= PAGE_MERGE_FOUR;
    const ItemID order = core.GetCurrentItemID(FID_PAGE_MERGE_ORDER_4).value_or(0);
    if (order & 1) flags |= PAGE_MERGE_ORDER_4_HIGH;
    if (order & 2) flags |= PAGE_MERGE_ORDER_4_LOW;
  }
  if (core.IsOn(FID_PAGE_MERGE_BORDER)) flags |= PAGE_MERGE_BORDER;
  return flags;
}

HeaderFieldsWord GetHeaderFields(CUICore& core) {
  HeaderFieldsWord fields = 0;
  for (unsigned n = 0; n < 6; ++n) {
    const ItemID item = core.GetCurrentItemID(FID_HEADER_ITEM_1 + n).value_or(1);
    fields |= ((item - 1) & kHeaderFieldMask) << (kHeaderFieldBits * n);
  }
  return fields;
}

void StoreMark(Stamp::CStampManager* manager, StampRecord* target) {
  if (!manager) return;
  if (const auto record = manager->GetCurrentRecord()) StoreUnaligned(target, *record);
}

}  // namespace

int WINAPI DispPasswordDialog(HANDLE printer, ConfidentialJobRecord* record, HWND owner) {
  if (!record) return DISP_DIALOG_CANCELLED;
  return Guarded(kCancelled, [&]() -> int {
    CUIProcMgr manager{printer, UIProc::kReadOnly, UIProc::SheetKind::kDocument};
    if (!Init(manager, UIProc::kNoImageLists)) return DISP_DIALOG_CANCELLED;
    CUICore& core = manager.GetUICore();
    auto job = LoadUnaligned<ConfidentialJobRecord>(record);
    // With the model's rules, so that the settings that go with a confidential job follow, and OK waits for them.
    core.SetCurrentItemID(FID_PASSWORD_JOB, kOn, kPropagate);
    if (!TakeTexts(core, job)) return DISP_DIALOG_CANCELLED;

    const INT_PTR result = RunDialog(manager, DLGID_PASSWORD, owner);
    if (result == IDOK) {
      GiveTexts(core, job);
    } else if (result == kNotShown) {
      CompleteRecord(manager, job);
    } else {
      return static_cast<int>(result);
    }
    StoreUnaligned(record, job);
    return DISP_DIALOG_OK;
  });
}

int WINAPI DispPageMergeDialog(HANDLE printer, HWND owner, BYTE* flags) {
  if (!flags) return DISP_DIALOG_CANCELLED;
  return Guarded(DISP_DIALOG_CANCELLED, [&]() -> DispDialogResult {
    CUIProcMgr manager{printer, UIProc::kReadOnly, UIProc::SheetKind::kDocument};
    if (!Init(manager)) return DISP_DIALOG_CANCELLED;
    CUICore& core = manager.GetUICore();
    SetPageMergeFlags(core, *flags);
    if (RunDialog<UIProc::CPageMergeDlg>(manager, DLGID_PAGE_MERGE, owner) != IDOK) return DISP_DIALOG_CANCELLED;
    *flags = GetPageMergeFlags(core, *flags);
    return DISP_DIALOG_OK;
  });
}

int WINAPI DispOutputSettingsDialog(HANDLE printer, HWND owner, WORD* value) {
  if (!value) return DISP_DIALOG_CANCELLED;
  return Guarded(kCancelled, [&]() -> int {
    CUIProcMgr manager{printer, UIProc::kReadOnly, UIProc::SheetKind::kDocument};
    if (!Init(manager)) return DISP_DIALOG_CANCELLED;
    CUICore& core = manager.GetUICore();
    core.SetCurrentItemID(FID_OUTPUT_SETTINGS, LoadUnaligned<WORD>(value));
    const INT_PTR result = RunDialog<UIProc::COutputSettingsDlg>(manager, DLGID_OUTPUT_SETTINGS, owner);
    if (result == IDOK)
      StoreUnaligned(value, static_cast<WORD>(core.GetCurrentItemID(FID_OUTPUT_SETTINGS).value_or(0)));
    return static_cast<int>(result);
  });
}

int WINAPI DispSecurityPrintingDialog(HANDLE printer, HWND owner, LPCWSTR printerName, StampRecord* stamp,
                                      StampRecord* tintBlock, BYTE* header, HeaderFieldsWord* fields,
                                      BYTE* confidential, ConfidentialJobRecord* record) {
  if (!stamp || !tintBlock || !header || !fields || !confidential || !record) return DISP_DIALOG_CANCELLED;
  return Guarded(kCancelled, [&]() -> int {
    CUIProcMgr manager{printer, UIProc::kReadOnly, UIProc::SheetKind::kDocument};
    if (!Init(manager)) return DISP_DIALOG_CANCELLED;
    manager.SetPrinterName(printerName ? printerName : L"");
    CUICore& core = manager.GetUICore();
    auto job = LoadUnaligned<ConfidentialJobRecord>(record);

    core.SetCurrentItemID(FID_SECURITY_PRINT_MODE, kOn);
    core.SetItemByID(FID_TINT_BLOCK, static_cast<ItemID>(LoadUnaligned<StampRecord>(tintBlock).number), kPropagate);
    core.SetItemByID(FID_STAMP, static_cast<ItemID>(LoadUnaligned<StampRecord>(stamp).number), kPropagate);
    // The program says 1 for on and 0 for off.
    core.SetCurrentItemID(FID_HEADER, OnOrOff(*header == 1));
    const HeaderFieldsWord given = LoadUnaligned<HeaderFieldsWord>(fields);
    for (unsigned n = 0; n < 6; ++n) {
      core.SetCurrentItemID(FID_HEADER_ITEM_1 + n, ((given >> (kHeaderFieldBits * n)) & kHeaderFieldMask) + 1);
    }
    core.SetCurrentItemID(FID_PASSWORD_JOB, OnOrOff(*confidential == 1));
    if (!TakeTexts(core, job)) return DISP_DIALOG_CANCELLED;

    const INT_PTR result = RunDialog<UIProc::CSecuritySettingsDlg>(manager, DLGID_SECURITY, owner);
    if (result != IDOK) return static_cast<int>(result);

    StoreMark(manager.TintManager(), tintBlock);
    StoreMark(manager.StampManager(), stamp);
    if (const auto on = core.GetCurrentItemID(FID_HEADER)) *header = *on == kOn ? 1 : 0;
    StoreUnaligned(fields, GetHeaderFields(core));
    *confidential = core.IsOn(FID_PASSWORD_JOB) ? 1 : 0;
    if (core.HasFunction(FID_826)) job.passwordRule = core.GetCurrentItemID(FID_826).value_or(job.passwordRule);
    GiveTexts(core, job);
    StoreUnaligned(record, job);
    return static_cast<int>(result);
  });
}
