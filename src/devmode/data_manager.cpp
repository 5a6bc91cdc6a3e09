#include "devmode/data_manager.h"

#include <optional>
#include <string>

#include "base/text.h"
#include "core/xml/xml_core.h"
#include "devmode/stored_device_property.h"
#include "stamp/bridge/core_stamp_page.h"
#include "stamp/manager.h"
#include "storage/facade.h"

namespace UIProc {
namespace {

// In ANSI bytes.
constexpr size_t kMaxJobCorralPrinterName = 100;

std::optional<DeviceProperty> BlockToLoad(const UserIF::CCreateUICoreMgr& creator, bool honorUpdateFlag) {
  const UserIF::CPrinterHandleInfo& info = creator.PrinterInfo();
  if (!info.IsComplete()) return std::nullopt;
  if (honorUpdateFlag &&
      DDI::CIFAUDF::GetConfigUpdateFlag(info.PrinterName(), info.DriverName(), ConfigUpdateKind::kDevice)) {
    return std::nullopt;
  }
  return ReadDeviceProperty(creator.PrinterHandle());
}

}  // namespace

CDataMgr::CDataMgr() = default;
CDataMgr::~CDataMgr() { FreeStampObjects(); }

bool CDataMgr::Init(HANDLE printer, const DEVMODEW* devmode, int cfgxNum, const DataOptions& options) noexcept {
  initialized_ = Attempt([&] {
    LoadModel(printer, cfgxNum, options);
    if (cfgxNum == kCfgxFull || cfgxNum == kCfgxUpdate) CreateStampObjects();
    SelectLanguage();
    LoadSettings(devmode, options.honorUpdateFlag);
  });
  if (!initialized_) FreeStampObjects();
  return initialized_;
}

void CDataMgr::FreeStampObjects() noexcept {
  if (UICore::CUICore* core = XmlCore()) core->SetStampBridge(nullptr);
  stampBridge_.reset();
  tintManager_.reset();
  stampManager_.reset();
}

bool CDataMgr::CheckPrinterNameLength() const {
  const std::string name = WideToAnsiString(PrinterInfo().PrinterName());
  return !name.empty() && name.size() <= kMaxJobCorralPrinterName;
}

void CDataMgr::LoadModel(HANDLE printer, int cfgxNum, const DataOptions& options) {
  ThrowUnless(creator_.Create(printer, cfgxNum, UserIF::kWithUserFiles, options.location) && creator_.Load());
  if (cfgxNum == kCfgxConvert) GetCore().SetCurrentItemID(FID_587, kOff);

  UserIF::ResourceOptions resources = options.resources;
  if (resources.language == 0) resources.language = UserIF::GetStoredLanguage(PrinterInfo());
  ThrowUnless(model_.Init(GetCore(), Locator(), resources));
  GetCore().SetStringResource(&Strings());
}

void CDataMgr::CreateStampObjects() {
  ThrowUnless(XmlCore());
  UICore::CUICore& core = *XmlCore();
  const bool hasStamps = core.HasFunction(FID_STAMP);
  const bool hasTintBlocks = core.HasFunction(FID_TINT_BLOCK);
  if (PrinterHandle() && !(hasStamps && hasTintBlocks)) return;

  const auto makeManager = [&](StampCollection collection) {
    return std::make_unique<Stamp::CStampManager>(&Locator(), creator_.PrinterFile(), &Strings(), collection);
  };
  stampManager_ = makeManager(StampCollection::Stamps);
  tintManager_ = makeManager(StampCollection::TintBlocks);
  stampBridge_ = std::make_unique<UICore::CCoreStampPage>();
  stampBridge_->Attach(&core, &Strings(), stampManager_.get(), tintManager_.get());

  // The user chooses among the same marks as the administrator.
  if (hasTintBlocks) ThrowUnless(core.CopyItemList(FID_ADMIN_TINT_BLOCK, FID_TINT_BLOCK));
  if (hasStamps) ThrowUnless(core.CopyItemList(FID_ADMIN_STAMP, FID_STAMP));
}

void CDataMgr::SelectLanguage() {
  // Choosing a language may read the string data, which a conversion otherwise never needs.
  if (!GetCore().HasFunction(FID_UI_LANGUAGE)) return;
  const LANGID configured = Strings().ConfiguredLanguage();
  GetCore().SetCurrentItemID(FID_UI_LANGUAGE, configured != 0 ? configured : Strings().GetLangID());
}

void CDataMgr::LoadSettings(const DEVMODEW* devmode, bool honorUpdateFlag) {
  const std::optional<DeviceProperty> stored = BlockToLoad(creator_, honorUpdateFlag);
  const DeviceProperty* block = stored ? &*stored : nullptr;
  ThrowUnless(devmodeConverter_.Init(PrinterHandle(), devmode, creator_, &model_, /*addForms=*/true, block));
  propertyConverter_.SetDevicePropertytoUICore(block, GetCore());
  ThrowUnless(devmodeConverter_.SetDEVMODEtoUICore(devmode, GetCore()));

  if (PrinterInfo().Printer() && !CheckPrinterNameLength())
    GetCore().SetCurrentItemID(FID_JOB_CORRAL, kOff, kPropagate);
}

}  // namespace UIProc
