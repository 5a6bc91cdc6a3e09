#include "ui/pages/status/status_sheets.h"

#include <array>
#include <string>

#include "base/handles.h"
#include "base/spooler.h"
#include "core/xml/xml_core.h"
#include "devmode/conv_page_dev.h"
#include "printer/model_info.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/ps_dlg_obj.h"
#include "ui/pages/common/dialog_buttons.h"

namespace UIProc {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kFirstForm[] = {
    "\x1B\x01@VJL \n"sv, "@VJL PRINT STATUSSHEET\n"sv, "@VJL JI PAGES=\"1\"\n"sv, "\x1B\x01@VJL \n"sv,
    "@VJL EJ\n"sv,       "\x1B\x01@VJL \n"sv,
};
constexpr std::string_view kSecondForm[] = {"\x1B\x01@VJL PRINT STATUSSHEET\n\x1B\x01@VJL \n"sv};

constexpr UINT IDC_RESERVE_JOBS_LOCK = 16611;
constexpr UINT IDC_MEMORY_CARD = 15433;
constexpr UINT IDC_HARD_DISK = 15445;

const wchar_t* DocumentName(StatusSheetKind kind) noexcept {
  switch (kind) {
    case StatusSheetKind::kConfiguration:
      return L"Configuration Status Sheet";
    case StatusSheetKind::kSupplies:
      return L"Supplies Status Sheet";
    case StatusSheetKind::kUsageHistory:
      return L"Usage History Sheet";
    default:
      return nullptr;
  }
}

bool SheetsGoThroughDriver(const CComCtrl& control) {
  return (control.GetManager().LogPrinter().wCapabilities1 & kCaps1Vqpls) != 0;
}

// Ends the spooler's document, or abandons it when it is not complete.
class RawJob {
 public:
  explicit RawJob(HANDLE printer) noexcept : printer_{printer} {}
  RawJob(const RawJob&) = delete;
  RawJob& operator=(const RawJob&) = delete;
  ~RawJob() {
    if (!started_) return;
    if (complete_) {
      EndPagePrinter(printer_);
      EndDocPrinter(printer_);
    } else {
      AbortPrinter(printer_);
    }
  }

  bool Start(DOC_INFO_1W& document) {
    started_ = StartDocPrinterW(printer_, 1, reinterpret_cast<BYTE*>(&document)) != 0;
    return started_ && StartPagePrinter(printer_);
  }
  bool Write(std::string_view text) {
    DWORD written = 0;
    const auto length = static_cast<DWORD>(text.size());
    return WritePrinter(printer_, const_cast<char*>(text.data()), length, &written) && written == length;
  }
  void Complete() noexcept { complete_ = true; }

 private:
  HANDLE printer_;
  bool started_ = false;
  bool complete_ = false;
};

}  // namespace

std::span<const std::string_view> StatusSheetJob(bool firstForm) noexcept {
  return firstForm ? std::span<const std::string_view>{kFirstForm} : std::span<const std::string_view>{kSecondForm};
}

bool SendStatusSheetJob(const CComCtrl& control) {
  CUIProcMgr& manager = control.GetManager();
  const HANDLE printer = manager.PrinterHandle();
  if (!printer) return false;
  const auto information = QuerySpooler<PRINTER_INFO_2W>(GetPrinterW, printer, 2);
  std::wstring name = L"STATUS SHEET";
  std::wstring datatype = L"RAW";
  std::wstring port = information && information->pPortName ? information->pPortName : L"";
  DOC_INFO_1W document{name.data(), port.empty() ? nullptr : port.data(), datatype.data()};

  RawJob job{printer};
  if (!job.Start(document)) return false;
  for (const std::string_view text : StatusSheetJob(manager.UIInfo().Has(kUiCapsStatusSheetForm1)))
    if (!job.Write(text)) return false;
  job.Complete();
  return true;
}

bool PrintStatusSheetThroughDriver(UICore::CUICore* core, CConvPageDev& converter, std::wstring_view printer,
                                   StatusSheetKind kind, int slot) {
  const wchar_t* title = DocumentName(kind);
  if (!core || !title) return false;
  const auto saved = static_cast<uint32_t>(slot + 1);
  core->SaveDevmode(saved);
  DriverDevmode devmode{};
  const bool made = Attempt([&] { devmode = converter.GetDefaultDEVMODE(*core); });
  if (made) core->RestoreDevmode(saved);
  core->DeleteDevmode(saved);
  if (!made) return false;
  devmode.statusSheetKind = kind;

  const std::wstring printerName{printer};
  const UniqueDC dc{CreateDCW(L"WINSPOOL", printerName.c_str(), nullptr, &devmode.dm)};
  if (!dc) return false;
  const DOCINFOW document{.cbSize = sizeof(DOCINFOW), .lpszDocName = title};
  if (StartDocW(dc.get(), &document) <= 0) return false;
  const bool printed = StartPage(dc.get()) > 0 && EndPage(dc.get()) > 0;
  if (!printed) {
    AbortDoc(dc.get());
    return false;
  }
  return EndDoc(dc.get()) > 0;
}

bool CPrintStatusSheetButton::OnClick() {
  if (!SheetsGoThroughDriver(*this)) SendStatusSheetJob(*this);
  return CButton::OnClick();
}

CtrlState CPrintStatusSheetButton::FilterState(CtrlState state) {
  if (state != CTRLSTATE_NORMAL) return state;
  if (!GetManager().UIInfo().Has(kUiCapsStatusSheet)) return CTRLSTATE_GRAYED;
  if (SheetsGoThroughDriver(*this) && !GetManager().HasFlag(UIProcFlags::kDeviceInfoValid)) return CTRLSTATE_GRAYED;
  return CTRLSTATE_NORMAL;
}

template <StatusSheetKind kKind>
bool CStatusSheetButtonTmpl<kKind>::OnClick() {
  CUIProcMgr& manager = this->GetManager();
  return PrintStatusSheetThroughDriver(manager.XmlCore(), manager.DevmodeConverter(),
                                       manager.PrinterInfo().PrinterName(), kKind, this->GetPsDlgObj().GetSlot());
}

template class CStatusSheetButtonTmpl<StatusSheetKind::kConfiguration>;
template class CStatusSheetButtonTmpl<StatusSheetKind::kSupplies>;
template class CStatusSheetButtonTmpl<StatusSheetKind::kUsageHistory>;

bool CReserveJobsButton::OnClick() { return OpenSubDialogAndRefresh(*this); }

CtrlState CReserveJobsButton::FilterState(CtrlState state) {
  if (state != CTRLSTATE_NORMAL) return state;
  const CPsDlgObj& page = GetPsDlgObj();
  if (IsCtrlOn(page, IDC_RESERVE_JOBS_LOCK)) return CTRLSTATE_GRAYED;
  return EnabledIf(IsCtrlOn(page, IDC_MEMORY_CARD) || IsCtrlOn(page, IDC_HARD_DISK));
}

bool CConsumablesInfoButton::OnClick() {
  OpenSubDialog({.nested = true});
  return CButton::OnClick();
}

CtrlState CConsumablesInfoButton::FilterState(CtrlState /*state*/) {
  const bool mayAsk = GetManager().HasFlag(UIProcFlags::kStatusModule);
  const bool usbMemory = GetManager().HasFlag(UIProcFlags::kUsbMemoryPort);
  if (mayAsk && !usbMemory) return CTRLSTATE_NORMAL;
  return usbMemory && !mayAsk ? CTRLSTATE_HIDDEN : CTRLSTATE_GRAYED;
}

}  // namespace UIProc
