#include "devmode/conv_page_dev.h"

#include <array>

#include "base/bytes.h"
#include "base/text.h"
#include "printer/capabilities.h"
#include "printer/core_creator.h"
#include "printer/core_manager.h"
#include "storage/facade.h"
#include "storage/locator.h"
#include "storage/trace.h"

namespace {

constexpr size_t kModuleNameCapacity = 30;
constexpr short kFullScale = 100;
constexpr int kTenthsPerMillimetre = 10;

// The public fields that mean nothing to this driver, and those of colour management, which only FID_ICM sets.
constexpr DWORD kUnsupportedFields = DM_LOGPIXELS | DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFLAGS |
                                     DM_DISPLAYFREQUENCY | DM_ICMMETHOD | DM_ICMINTENT | DM_MEDIATYPE | DM_DITHERTYPE |
                                     DM_PANNINGWIDTH | DM_PANNINGHEIGHT;

// Asks the settings store for the trace mode once, where WriteTrace would ask for each line.
class OperationTrace {
 public:
  void Write(std::string_view operation) const noexcept {
    if (mode_ & kTraceLog) WriteTrace(operation);
  }
  bool WantsDumps() const noexcept { return (mode_ & (kTraceLog | kTraceWithoutDumps)) == kTraceLog; }

 private:
  DWORD mode_ = DDI::CIFAUDF::GetTraceMode();
};

bool StartsFromDefaults(int cfgxNum) noexcept {
  return cfgxNum == kCfgxDeviceCaps || cfgxNum == kCfgxUpdate || cfgxNum == kCfgxConvertDefault;
}

}  // namespace

bool CConvPageDev::Init(HANDLE printer, const DEVMODEW* devmode, const UserIF::CCreateUICoreMgr& context,
                        UserIF::CNeedUICoreMgr* modelInfo, bool addForms, const DeviceProperty* block) noexcept {
  return Attempt([&] {
    printer_ = printer;
    modelInfo_ = modelInfo;
    addForms_ = addForms;
    cfgxNum_ = context.Locator().cfgxNum();
    if (block) adminHeaderItems_ = DWORD{block->adminHeaderItems};

    const auto installName = context.Locator().InstallName();
    deviceName_ = installName ? std::optional{installName->substr(0, CCHDEVICENAME - 1)} : std::nullopt;
    const CNamePageAnswer names{context.Locator()};
    if (const auto module = names.GetName(DriverInfoIndex::kUserIFModule, kModuleNameCapacity)) {
      moduleName_ = "DLLName32=" + WideToThreadAnsi(*module);
    }
    SetDefaultDevmode();

    const UserIF::CPrinterHandleInfo& info = context.PrinterInfo();
    ChooseRecord(devmode, info.Printer() ? info.Printer()->pDevMode : nullptr);
    if (info.IsComplete() &&
        DDI::CIFAUDF::GetConfigUpdateFlag(info.PrinterName(), info.DriverName(), ConfigUpdateKind::kDocument)) {
      useDefaults_ = true;
    }
    publicTableOnly_ = cfgxNum_ == kCfgxSimpleDocProps && partlyTrusted_ && useDefaults_;
  });
}

void CConvPageDev::ChooseRecord(const DEVMODEW* devmode, const DEVMODEW* printerRecord) {
  if (!devmode && StartsFromDefaults(cfgxNum_)) {
    useDefaults_ = true;
    record_.stateFlags |= DevmodeStateFlags::kDriverDefaults;
  } else if (!devmode) {
    partlyTrusted_ = cfgxNum_ == kCfgxSimpleDocProps;
    stored_ = DuplicateDevmode(printerRecord);
    useDefaults_ = !stored_;
  }

  const DEVMODEW* storedRecord = stored_ ? &stored_->dm : nullptr;
  if (OperationTrace{}.WantsDumps()) WriteTrace({}, DumpDevmode(devmode, storedRecord, cfgxNum_, true));

  const DEVMODEW* chosen = devmode ? devmode : storedRecord;
  if (!chosen) return;
  if (!IsValidDEVMODE(chosen)) {
    invalidInput_ = true;
    stored_ = IsValidDEVMODE(printerRecord) ? DuplicateDevmode(printerRecord) : nullptr;
    return;
  }

  const auto record = LoadUnaligned<DriverDevmode>(chosen);
  if (!(record.stateFlags & DevmodeStateFlags::kTransient)) {
    TakeRecord(record);
    if (!stored_) stored_ = DuplicateDevmode(printerRecord);
  } else if (devmode || (record.stateFlags & DevmodeStateFlags::kPartlyTrusted)) {
    // The private part holds the defaults of the day, not a user's choices; an application may have changed the rest.
    partlyTrusted_ = true;
    TakeRecord(record);
    record_.stateFlags |= DevmodeStateFlags::kPartlyTrusted;
  } else {
    useDefaults_ = true;
    record_.stateFlags |= DevmodeStateFlags::kDriverDefaults;
  }
}

void CConvPageDev::TakeRecord(const DriverDevmode& record) {
  record_ = record;
  SetDefaultDevmode();
}

// The values that every record has, whatever it was copied from.
void CConvPageDev::SetDefaultDevmode() {
  DEVMODEW& dm = record_.dm;
  dm.dmSpecVersion = kDevmodeSpecVersion;
  dm.dmDriverVersion = kDevmodeDriverVersion;
  dm.dmSize = sizeof dm;
  dm.dmDriverExtra = kDevmodePrivateSize;
  record_.privateSize = kDevmodePrivateSize;
  if (deviceName_) SetFieldText(dm.dmDeviceName, *deviceName_);
  if (moduleName_) SetFieldText(record_.moduleName, *moduleName_);
  record_.featureFlags &= ~FeatureFlags::kClearedByDefaults;

  dm.dmScale = kFullScale;
  dm.dmFields &= ~kUnsupportedFields;
  dm.dmICMMethod = DMICMMETHOD_NONE;
  dm.dmICMIntent = dm.dmMediaType = dm.dmDitherType = 0;
  dm.dmLogPixels = 0;
  dm.dmBitsPerPel = dm.dmPelsWidth = dm.dmPelsHeight = dm.dmDisplayFlags = dm.dmDisplayFrequency = 0;
  dm.dmReserved1 = dm.dmReserved2 = dm.dmPanningWidth = dm.dmPanningHeight = 0;
}

std::unique_ptr<DriverDevmode> CConvPageDev::DuplicateDevmode(const DEVMODEW* devmode) {
  if (DevmodeSize(devmode) != kDevmodeSize) return nullptr;
  return std::make_unique<DriverDevmode>(LoadUnaligned<DriverDevmode>(devmode));
}

bool CConvPageDev::SetDEVMODEtoUICore(const DEVMODEW* devmode, UICore::IUICore& core) {
  const OperationTrace trace;
  trace.Write("CConvPageDev::SetDEVMODEtoUICore START");
  Attach(core);
  if (addForms_) AddSystemForms(static_cast<WORD>(record_.dm.dmPaperSize));
  if (invalidInput_ && !LoadInputDEVMODE(devmode)) useDefaults_ = true;
  if (skipValidation_) {
    trace.Write("CConvPageDev::SetDEVMODEtoUICore END(SkipValidate)");
    return true;
  }

  constexpr Conversion kToCore = Conversion::ToCore();
  const bool overlayOfSource = cfgxNum_ == kCfgxCreateDCPre && TakeOverlayOfSource();
  bool converted = true;
  if (!useDefaults_) {
    if (!partlyTrusted_ && !devmode) {
      trace.Write("CConvPageDev::SetDEVMODEtoUICore END(NULL)");
      return true;
    }
    // The setting that is loaded last wins a conflict, so the priority list is walked backwards.
    converted = partlyTrusted_ ? ConvertListedSettings(kToCore)
                               : ConvertSettings(LoadingOrder(PriorityOrder::kLastToFirst), kToCore);
  }
  ConvertStampRecord(kToCore);
  ConvertTintRecord(kToCore);
  if (overlayOfSource) {
    constexpr std::array kOverlay{FID_FORM_OVERLAY, FID_FORM_MODE, FID_242, FID_827,
                                  FID_828,          FID_698,       FID_632, FID_622};
    ConvertSettings(kOverlay, kToCore);
  }
  trace.Write("CConvPageDev::SetDEVMODEtoUICore END");
  return converted;
}

// Lays a record that is not one of ours over the printer's, or else over the defaults.
bool CConvPageDev::LoadInputDEVMODE(const DEVMODEW* devmode) {
  if (stored_) {
    TakeRecord(*stored_);
  } else {
    if (!devmode) useDefaults_ = true;
    ConvertListedSettings(Conversion::ToRecord(kFromCurrent));
  }
  if (!devmode) return true;
  if (!UpgradeDevmode(devmode)) return false;

  if (partlyTrusted_ && (cfgxNum_ == kCfgxSimpleDocProps || cfgxNum_ == kCfgxConvert)) {
    record_.stateFlags |= DevmodeStateFlags::kPartlyTrusted;
  }
  skipValidation_ = cfgxNum_ == kCfgxConvert;
  return true;
}

// A paper source may stand for another source together with a form overlay.
bool CConvPageDev::TakeOverlayOfSource() {
  const auto numbers = GetAttributes(FID_PAPER_SOURCE, attr::kTrayForm, attr::kTrayFormFlags, kFromCurrent);
  if (!numbers) return false;
  const auto name = core().GetFunctionAttributeString(FID_PAPER_SOURCE, attr::kTrayFormName);
  const auto title = core().GetFunctionAttributeString(FID_PAPER_SOURCE, attr::kTrayFormTitle);
  const auto path = core().GetFunctionAttributeString(FID_PAPER_SOURCE, attr::kTrayFormPath);
  if (!name || !title || !path) return false;

  record_.dm.dmDefaultSource = LowShort(numbers->first);
  DevmodeOptionBlock& overlay = record_.overlay;
  overlay = {.flags = DevmodeOptionBlock::kOverlayOn,
             .formMode = 1,
             .setting242 = 1,
             .setting827 = 1,
             .setting828 = numbers->second};
  SetFieldText(overlay.setting632, *name);
  SetFieldText(overlay.setting698, *title);
  SetFieldText(overlay.setting622, *path);
  return true;
}

bool CConvPageDev::ConvertSettings(std::span<const FunctionID> settings, Conversion how) {
  bool all = true;
  for (const FunctionID setting : settings) all = ConvertSetting(setting, how) && all;
  return all;
}

bool CConvPageDev::ConvertListedSettings(Conversion how) {
  return ConvertSettings(core().GetItemIDList(FID_DEVMODE_SETTING_LIST), how);
}

DriverDevmode CConvPageDev::GetDEVMODE(UICore::IUICore& core, ValueSource source) {
  const OperationTrace trace;
  trace.Write("CConvPageDev::GetDEVMODE START");
  if (skipValidation_) {
    trace.Write("CConvPageDev::GetDEVMODE END(SkipValidate)");
    return record_;
  }

  Attach(core);
  if (cfgxNum_ == kCfgxSimpleDocProps) {
    ConvertListedSettings(Conversion::ToRecord(kFromCurrent));
  } else {
    ConvertAllToRecord(source);
  }
  ConvertStampRecord(Conversion::ToRecord(source));
  ConvertTintRecord(Conversion::ToRecord(source));

  if (trace.WantsDumps()) WriteTrace({}, DumpDevmode(&record_.dm, nullptr, cfgxNum_, false));
  trace.Write("CConvPageDev::GetDEVMODE END");
  return record_;
}

void CConvPageDev::ConvertAllToRecord(ValueSource source) {
  const bool forPrinting = cfgxNum_ == kCfgxCreateDCPre;
  if (forPrinting) {
    // The model's last word on a job: each of these items carries recommendations, and rules that say when.
    for (const ItemID item : core().GetItemIDList(FID_991)) {
      if (core().IsItemVisible(FID_991, item)) core().SetCurrentItemID(FID_991, item, kPropagate, kByUser);
    }
  }
  ConvertSettings(core().GetFunctionIDList(), Conversion::ToRecord(source));
  record_.render.japanese = IsJapaneseModel();
  if (forPrinting) {
    AssignBits(record_.layoutFlags, LayoutFlags::kCollateInPrinter, CanCollateInPrinter());
    if (model()) FillRenderBlock(*model());
  }
}

void CConvPageDev::FillRenderBlock(const UIProc::CLogPrinter& model) {
  DevmodeRenderBlock& render = record_.render;
  render.version = DevmodeRenderBlock::kVersion;
  render.signature = DevmodeRenderBlock::kSignature;
  SetFieldText(render.deviceName, WideToAnsiString(FieldText(record_.dm.dmDeviceName)));

  const Resolution highest = GetMaxResolution(core());
  render.maxResolution = {highest.horizontal, highest.vertical};
  render.defaultMargins = GetDefaultMargins(core());
  render.maxCopies = GetMaxCopies(core());
  render.maxBindingWidth =
      LowWord(core().GetFunctionAttribute(FID_FRONT_WIDTH, attr::kMaximum).value_or(0) * kTenthsPerMillimetre);

  render.modelSignature = model.wLoadedMark;
  render.wLangID = model.wLangID;
  render.wCacheCalcType = model.wCacheCalcType;
  render.wCapabilities1 = model.wCapabilities1;
  render.wCapabilities2 = model.wCapabilities2;
  render.wPanel = model.wPanel;
  render.wSetting298 = model.wSetting298;
  render.wSlotStatus = model.wSlotStatus;
  render.dwMinCollatableMem = model.dwMinCollatableMem;
  render.wPrintRatePPM = model.wPrintRatePPM;
  render.wBPP = model.wBPP;
  render.dwCapabilities3 = model.dwCapabilities3;
  render.dwCapabilities4 = model.dwCapabilities4;
  render.dwCapabilities5 = model.dwCapabilities5;
  render.wBaseRes = model.wBaseRes;
}

const UIProc::CLogPrinter* CConvPageDev::model() const noexcept {
  return modelInfo_ ? &modelInfo_->LogPrinter() : nullptr;
}

bool CConvPageDev::IsJapaneseModel() const noexcept { return model() && model()->wLangID == UIProc::kJapanese; }
