// Halftones, the form overlay through the maker's form library, and the output tray with its mailbox number.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/handles.h"
#include "base/identity.h"
#include "base/spooler.h"
#include "base/text.h"
#include "core/xml/xml_core.h"
#include "maker/by_id/commands.h"
#include "printer/capabilities.h"
#include "printer/model_info.h"
#include "storage/key_map.h"
#include "storage/locator.h"
#include "storage/store_key.h"
#include "ui/framework/forms/form_dll.h"

namespace VQDI {
namespace {

// ---- Halftones ----------------------------------------------------------------------------------------------------

constexpr ItemID kMonochrome = 1;
constexpr SHORT kFixedLimit = 25;

bool IsFixedRange(const UIProc::CLogPrinter& model) {
  return (model.wCapabilities1 & UIProc::kCaps1Vqpls) && (model.wCapabilities2 & UIProc::kCaps2Color);
}

// The grain of a numeric function is its number; of a list, its item.
std::optional<uint32_t> ValueOf(UICore::IUICore& core, FunctionID function) {
  const FunctionType type = core.GetFunctionType(function);
  if (type == FUNCTION_TYPE_NUMERIC || type == FUNCTION_TYPE_NUMERIC_DECIMAL) return core.GetNumericValue(function);
  return core.GetCurrentItemID(function);
}

SHORT HighestGrain(UICore::IUICore& core) {
  return core.GetFunctionAttribute(FID_HALFTONE_406, attr::kMaximum) == 2 ? 2 : 4;
}

// ---- Form overlay -------------------------------------------------------------------------------------------------

constexpr WORD kFormFormats[2] = {kFormFormatMonochrome, kFormFormatColor};
// The items of FID_FORM_MODE: none, and printing with a form.
constexpr ItemID kNoFormMode = 0;
constexpr ItemID kPrintWithForm = 1;
constexpr WORD kHighestFormNumber = 512;

bool VqdiGetPaperBlock(UICore::IUICore& core, const UIProc::CLogPrinter& model, ItemID item, PaperBlock& block) {
  if (item == 0 || !IsVisible(core, FID_PAPER_SIZE, item) || model.wBaseRes == 0) return false;
  const Resolution highest = GetMaxResolution(core);
  if (highest.horizontal == 0 || highest.vertical == 0) return false;
  const auto value = [&](std::wstring_view name) {
    return static_cast<int64_t>(core.GetItemAttribute(FID_PAPER_SIZE, item, name).value_or(0));
  };
  block = {};
  block.width = static_cast<WORD>(value(attr::kPaperWidth));
  block.height = static_cast<WORD>(value(attr::kPaperHeight));
  block.printableWidth = static_cast<WORD>(DotsToTenths(value(attr::kPrintableWidth), model.wBaseRes));
  block.printableHeight = static_cast<WORD>(
      DotsToTenths(int64_t{highest.horizontal} * value(attr::kPrintableHeight), model.wBaseRes) / highest.vertical);
  block.code = static_cast<WORD>(item);
  return true;
}

std::optional<FormRequestRecord> VqdiBuildFormRequest(IVqdiData& context, const CFilePagePath& locator) {
  UICore::IUICore& core = context.GetUICore();
  const UIProc::CLogPrinter& model = context.GetLogPrinter();
  FormRequestRecord request{};
  request.orientation = IsCurrent(core, FID_ORIENTATION, DMORIENT_PORTRAIT) ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
  if (!VqdiGetPaperBlock(core, model, CurrentItem(core, FID_PAPER_SIZE).value_or(0), request.paper) ||
      !VqdiGetPaperBlock(core, model, CurrentItem(core, FID_OUTPUT_PAPER_SIZE).value_or(0), request.outputPaper))
    return std::nullopt;
  if (core.IsOn(FID_PAGE_MERGE)) {
    const ItemID count = CurrentItem(core, FID_PAGE_MERGE_COUNT).value_or(0);
    request.pagesPerSheet = core.IsOn(FID_BOOKLET) ? 2 : count == 1 || count == 2 ? 2 : count == 3 ? 4 : 0;
  }
  request.zoomPercent = static_cast<WORD>(core.GetNumericValue(FID_ZOOM_RATE).value_or(0));
  request.resolution = model.wBaseRes;
  request.kind = kFormRequestKind;
  const bool colour = IsCurrent(core, FID_COLOR_MODE, 2);
  request.colorMode = colour ? kFormColor : kFormMonochrome;
  request.format = request.colorMode == kFormMonochrome ? kFormFormatMonochrome : kFormFormatColor;
  request.modelId = ReadModelID(CNamePageAnswer{locator}).value_or(0);
  const bool adjusted = CurrentItem(core, FID_220).value_or(0) != 0;
  request.halftone = colour ? (adjusted ? 2 : 3) : (adjusted ? 0 : 3);
  return request;
}

// The form library with a request for the present settings, for one call.
class OpenedFormLibrary {
 public:
  // VQDD_OK, or the failure.
  int Open(IVqdiData& context, RecordView record) {
    const std::string name = record.PrinterName();
    HANDLE handle = nullptr;
    if (!OpenPrinterA(const_cast<char*>(name.c_str()), &handle, nullptr)) return VQDD_FAILED;
    printer_.reset(handle);
    CFilePagePath locator;
    const PRINTER_INFO_2W* printer = context.GetPrinterInfo();
    const DRIVER_INFO_2W* driver = context.GetDriverInfo();
    const std::wstring_view dataFile = driver ? TextOrEmpty(driver->pDataFile) : L"";
    if (printer && printer->pPrinterName) {
      locator.InitForPrinter(printer->pPrinterName, dataFile);
    } else {
      locator.Init(dataFile);
    }
    const auto path = locator.GetFilePath(ModelFileKind::kOverlayModule);
    library_.emplace(locator.GetFilePath(ModelFileKind::kUserIFModule).value_or(std::wstring{}));
    if (!path || !library_->Load(*path, UIProc::LoadAs::kExecutable)) return VQDD_FAILED;
    request_ = VqdiBuildFormRequest(context, locator);
    return request_ ? VQDD_OK : VQDD_FAILED;
  }

  const UIProc::CFormDll::EntryPoints& Entries() const { return library_->Entries(); }
  FormRequestRecord* Request() { return &*request_; }

 private:
  UniquePrinter printer_;
  std::optional<UIProc::CFormDll> library_;
  std::optional<FormRequestRecord> request_;
};

// ---- Output tray --------------------------------------------------------------------------------------------------

constexpr WORD kMailboxCode = 3;
constexpr WORD kOtherTrayCode = 6;
constexpr ItemID kFirstTray = 300;
constexpr ItemID kMailbox = 302;
// The trays of the output units, which code 6 reaches: the first and the last item of that code.
constexpr ItemID kFirstUnitTray = 305;
constexpr ItemID kLastUnitTray = 307;
// The units that the tray items name in their first option.
constexpr uint32_t kMailboxUnits[] = {372, 373};
constexpr uint32_t kStackerUnit = 375;
constexpr const wchar_t* kMailboxValue = L"MailBoxNoFlag";

enum class TrayDirection { kItemToCode, kCodeToItem };

// Items 300 to 304 are the codes 1 to 5, and 305 to 307 all give 6; anything else stays as it is.
WORD VqdiMapTrayCode(ItemID value, TrayDirection direction) {
  if (direction == TrayDirection::kCodeToItem)
    return static_cast<WORD>(value >= 1 && value <= 5 ? kFirstTray + value - 1 : value);
  if (value >= kFirstTray && value <= kFirstTray + 4) return static_cast<WORD>(value - kFirstTray + 1);
  if (value >= kFirstUnitTray && value <= kLastUnitTray) return kOtherTrayCode;
  return static_cast<WORD>(value);
}

// The user's key of the printer, whose name may hold backslashes.
std::optional<std::wstring> VqdiMailboxKeyPath(HANDLE printer) {
  const auto info = GetPrinterInfo2(printer);
  const auto user = GetUserNameString();
  if (!info || !info->pPrinterName || !user) return std::nullopt;
  std::wstring name = info->pPrinterName;
  std::ranges::replace(name, L'\\', L',');
  return StoreKeyPath({name, *user});
}

class OpenedPrinter {
 public:
  explicit OpenedPrinter(const std::string& name) {
    HANDLE handle = nullptr;
    if (OpenPrinterA(const_cast<char*>(name.c_str()), &handle, nullptr)) printer_.reset(handle);
  }
  HANDLE get() const { return printer_.get(); }

 private:
  UniquePrinter printer_;
};

DWORD VqdiReadMailboxNumber(HANDLE printer) {
  const auto path = VqdiMailboxKeyPath(printer);
  if (!path) return MAXDWORD;
  return StoreKey::Open(*path).GetDword(kMailboxValue).value_or(MAXDWORD);
}

// 1 stored, 0 not, -1 without a key path.
int VqdiWriteMailboxNumber(HANDLE printer, DWORD number) {
  const auto path = VqdiMailboxKeyPath(printer);
  if (!path) return -1;
  StoreKey key = StoreKey::Create(*path);
  return key && key.SetDword(kMailboxValue, number) && key.Close() ? 1 : 0;
}

}  // namespace

// ---- Halftones ----------------------------------------------------------------------------------------------------

int CHalftone::GetRange(IVqdiData& context, RecordView, void* out) {
  UICore::IUICore& core = context.GetUICore();
  if (!IsCurrent(core, FID_COLOR_MODE, kMonochrome)) return VQDD_NOT_OFFERED;
  VqddHalftoneRange range{};
  if (IsFixedRange(context.GetLogPrinter())) {
    range.words[3] = range.words[5] = kFixedLimit;
    range.words[4] = range.words[6] = -kFixedLimit;
  } else {
    range.words[3] = range.words[11] = HighestGrain(core);
    range.words[4] = range.words[6] = range.words[12] = range.words[14] = 1;
    range.words[5] = range.words[13] = 5;
  }
  StoreUnaligned(out, range);
  return VQDD_OK;
}

int CHalftone::GetData(IVqdiData& context, RecordView, void* out) {
  UICore::IUICore& core = context.GetUICore();
  if (!IsCurrent(core, FID_COLOR_MODE, kMonochrome)) return VQDD_NOT_OFFERED;
  VqddHalftone halftone = LoadUnaligned<VqddHalftone>(out);
  halftone.first = static_cast<SHORT>(ValueOf(core, FID_HALFTONE_406).value_or(0));
  halftone.second = static_cast<SHORT>(core.GetNumericValue(FID_HALFTONE_407).value_or(0));
  if (IsFixedRange(context.GetLogPrinter())) {
    halftone.mode = 2;
  } else {
    switch (CurrentItem(core, FID_HALFTONE).value_or(0)) {
      case 1:
        halftone = {0, 0, 0};
        break;
      case 2:
        halftone.mode = 3;
        break;
      case 3:
        halftone.mode = 2;
        break;
      default:
        return VQDD_BAD_ARGUMENT;
    }
  }
  StoreUnaligned(out, halftone);
  return VQDD_OK;
}

int CHalftone::SetData(IVqdiData& context, RecordView, ULONG_PTR value) {
  UICore::IUICore& core = context.GetUICore();
  if (!IsCurrent(core, FID_COLOR_MODE, kMonochrome)) return VQDD_NOT_OFFERED;
  const auto halftone = LoadUnaligned<VqddHalftone>(reinterpret_cast<const void*>(value));
  if (IsFixedRange(context.GetLogPrinter())) {
    const auto within = [](SHORT v) { return v >= -kFixedLimit && v <= kFixedLimit; };
    if (halftone.mode != 2 || !within(halftone.first) || !within(halftone.second)) return VQDD_BAD_ARGUMENT;
  } else {
    if (halftone.mode == 1) return VQDD_BAD_ARGUMENT;
    if (halftone.mode != 0 &&
        (halftone.first < 1 || halftone.first > HighestGrain(core) || halftone.second < 1 || halftone.second > 5))
      return VQDD_BAD_ARGUMENT;
    constexpr std::array<ItemID, 4> kScreens{1, 0, 3, 2};
    if (halftone.mode == 0 || halftone.mode == 2 || halftone.mode == 3)
      VqdiSetValue(core, FID_HALFTONE, kScreens[static_cast<size_t>(halftone.mode)]);
  }
  VqdiSetValue(core, FID_HALFTONE_406, static_cast<uint32_t>(halftone.first));
  VqdiSetValue(core, FID_HALFTONE_407, static_cast<uint32_t>(halftone.second));
  return VQDD_OK;
}

// ---- Form overlay -------------------------------------------------------------------------------------------------

int COverlay::GetRange(IVqdiData&, RecordView, void* out) {
  WriteWord(out, VQDD_OVERLAY_UNKNOWN | VQDD_OVERLAY_ELSEWHERE | VQDD_OVERLAY_FOUND);
  return VQDD_OK;
}

int COverlay::GetData(IVqdiData& context, RecordView record, void* out) {
  UICore::IUICore& core = context.GetUICore();
  const auto overlay = CurrentItem(core, FID_FORM_OVERLAY);
  if (!overlay) return VQDD_FAILED;
  const ItemID form = CurrentItem(core, FID_FORM_NAME).value_or(0);
  if (*overlay == kOff || !IsCurrent(core, FID_FORM_MODE, kPrintWithForm) || form == 0) {
    WriteWord(out, VQDD_OVERLAY_OFF);
    return VQDD_OK;
  }
  OpenedFormLibrary library;
  if (const int failed = library.Open(context, record)) return failed;
  auto* bytes = static_cast<BYTE*>(out);
  auto* found = reinterpret_cast<WORD*>(bytes + offsetof(VqddOverlayData, found));
  if (!library.Entries().VQSearchForm(library.Request(), 2, kFormFormats, form, found,
                                      bytes + offsetof(VqddOverlayData, answer)))
    return VQDD_FAILED;
  const WORD state = static_cast<int32_t>(form) >= 0                      ? VQDD_OVERLAY_FOUND
                     : LoadUnaligned<WORD>(found) != kFormSearchUndecided ? VQDD_OVERLAY_ELSEWHERE
                                                                          : VQDD_OVERLAY_UNKNOWN;
  WriteWord(out, state);
  return VQDD_OK;
}

int COverlay::SetData(IVqdiData& context, RecordView record, ULONG_PTR value) {
  auto* core = dynamic_cast<UICore::CUICore*>(&context.GetUICore());
  if (!core) return VQDD_FAILED;
  const auto* bytes = reinterpret_cast<const BYTE*>(value);
  const auto mode = LoadUnaligned<WORD>(bytes + offsetof(VqddOverlaySet, mode));
  if (mode == 0) {
    core->SetItemByID(FID_FORM_OVERLAY, kOff, kPropagate);
    core->SetCurrentItemID(FID_FORM_MODE, kNoFormMode);
    return VQDD_OK;
  }
  OpenedFormLibrary library;
  if (const int failed = library.Open(context, record)) return failed;
  const auto number = LoadUnaligned<SHORT>(bytes + offsetof(VqddOverlaySet, number));
  const char* name = reinterpret_cast<const char*>(bytes + offsetof(VqddOverlaySet, name));
  WORD use = 0;
  WORD source = 0;
  WORD formNumber = 0;
  switch (mode) {
    case 1:
      use = 1, source = 1;
      break;
    case 2:
      if (number < 1 || number > kHighestFormNumber) return VQDD_BAD_ARGUMENT;
      use = 1, source = 2, formNumber = static_cast<WORD>(number), name = nullptr;
      break;
    case 4:
      use = 1, source = 0;
      break;
    default:
      name = nullptr;
  }
  DWORD newForm = 0;
  if (!library.Entries().VQSetDevOverlay(library.Request(), 2, kFormFormats, use, source, name, formNumber, 1, nullptr,
                                         nullptr, &newForm))
    return VQDD_FAILED;
  core->SetItemByID(FID_FORM_OVERLAY, kOn, kPropagate);
  core->SetCurrentItemID(FID_FORM_MODE, kPrintWithForm);
  auto node = std::make_unique<UICore::CCoreItemInfo>(newForm);
  node->SetAttributeInt(attr::kStringId, 0);
  node->AddChild(tag::kName);
  if (!core->AddItemNode(FID_FORM_NAME, std::move(node))) return VQDD_FAILED;
  core->SetCurrentItemID(FID_FORM_NAME, newForm);
  return VQDD_OK;
}

// ---- Output tray --------------------------------------------------------------------------------------------------

int CFaceupDown::GetRange(IVqdiData& context, RecordView, void* out) {
  const auto visible = VisibleItems(context.GetUICore(), FID_OUTPUT_TRAY);
  if (visible.empty()) return VQDD_NOT_OFFERED;
  std::vector<WORD> codes;
  for (const ItemID item : visible) codes.push_back(VqdiMapTrayCode(item, TrayDirection::kItemToCode));
  auto* bytes = static_cast<BYTE*>(out);
  StoreUnaligned(bytes + offsetof(VqddTrayList, count), static_cast<WORD>(codes.size()));
  if (auto* entries = LoadWordPointer(bytes + offsetof(VqddTrayList, codes))) {
    for (size_t i = 0; i < codes.size(); ++i) StoreUnaligned(entries + i, codes[i]);
  }
  return VQDD_OK;
}

int CFaceupDown::GetData(IVqdiData& context, RecordView record, void* out) {
  UICore::IUICore& core = context.GetUICore();
  const auto item = CurrentItem(core, FID_OUTPUT_TRAY);
  if (!item || VisibleItems(core, FID_OUTPUT_TRAY).empty()) return VQDD_NOT_OFFERED;
  auto tray = LoadUnaligned<VqddTray>(out);
  tray.code = VqdiMapTrayCode(*item, TrayDirection::kItemToCode);
  if (*item == kMailbox) {
    const OpenedPrinter printer{record.PrinterName()};
    if (!printer.get()) return VQDD_MAILBOX_FAILED;
    tray.mailbox = VqdiReadMailboxNumber(printer.get());
  }
  StoreUnaligned(out, tray);
  return VQDD_OK;
}

int CFaceupDown::SetData(IVqdiData& context, RecordView record, ULONG_PTR value) {
  UICore::IUICore& core = context.GetUICore();
  const auto tray = LoadUnaligned<VqddTray>(reinterpret_cast<const void*>(value));
  const auto visible = VisibleItems(core, FID_OUTPUT_TRAY);
  if (visible.empty()) return VQDD_NOT_OFFERED;
  ItemID item = VqdiMapTrayCode(tray.code, TrayDirection::kCodeToItem);
  if (tray.code == kOtherTrayCode) {
    // The tray of the installed output unit, which then brings every tray that is shown; the last one decides.
    for (const ItemID each : visible) {
      const uint32_t unit = core.GetItemAttribute(FID_OUTPUT_TRAY, each, attr::kFirstOption).value_or(0);
      if (std::ranges::find(kMailboxUnits, unit) != std::end(kMailboxUnits)) {
        item = kFirstUnitTray;
      } else if (unit == kStackerUnit) {
        item = kLastUnitTray;
      } else {
        return VQDD_BAD_ARGUMENT;
      }
    }
  }
  if (!VqdiSetValue(core, FID_OUTPUT_TRAY, item)) return VQDD_BAD_ARGUMENT;
  if (tray.code == kMailboxCode) {
    const OpenedPrinter printer{record.PrinterName()};
    if (!printer.get()) return VQDD_MAILBOX_FAILED;
    if (VqdiWriteMailboxNumber(printer.get(), tray.mailbox) != 1) return VQDD_FAILED;
  }
  return VQDD_OK;
}

}  // namespace VQDI
