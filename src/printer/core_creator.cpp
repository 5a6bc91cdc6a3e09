#include "printer/core_creator.h"

#include <utility>
#include <vector>

#include "base/error_trap.h"
#include "base/files.h"
#include "base/text.h"
#include "core/binary/binary_core.h"
#include "core/xml/xml_core.h"
#include "storage/facade.h"
#include "storage/file_streams.h"

namespace UserIF {
namespace {

// The number under which the data file names the model description for a call.
constexpr int ModelVariantOf(int cfgxNum) {
  if (cfgxNum == kCfgxDriverInstall || cfgxNum == kCfgxEvent) return kCfgxDeviceCaps;
  return cfgxNum == kCfgxCustomize ? kCfgxCreateDCPre : cfgxNum;
}

constexpr bool MayUseCache(int cfgxNum) {
  return cfgxNum == kCfgxDeviceCaps || cfgxNum == kCfgxCreateDCPre || cfgxNum == kCfgxSimpleDocProps ||
         cfgxNum == kCfgxConvert || cfgxNum == kCfgxConvertDefault || cfgxNum == kCfgxCustomize;
}

// A conversion needs every function and rule, as the creation of a device context does.
constexpr EngineKind EngineKindOf(int variant) {
  return variant == kCfgxConvert || variant == kCfgxConvertDefault ? UICore::kFullEngineKind : variant;
}

std::optional<FILETIME> LastWriteTime(const std::wstring& path) {
  const auto file = OpenFileHandle(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
  FILETIME time{};
  return file && GetFileTime(file.get(), nullptr, nullptr, &time) ? std::optional{time} : std::nullopt;
}

}  // namespace

bool CPrinterHandleInfo::Init(HANDLE printer) {
  if (!printer) return true;
  if (!printer_) printer_ = GetPrinterInfo2(printer);
  if (printer_ && !driver_) driver_ = GetPrinterDriverInfo2(printer);
  return IsComplete();
}

std::wstring_view CPrinterHandleInfo::PrinterName() const noexcept {
  return TextOrEmpty(printer_ ? printer_->pPrinterName : nullptr);
}

std::wstring_view CPrinterHandleInfo::PortName() const noexcept {
  return TextOrEmpty(printer_ ? printer_->pPortName : nullptr);
}

std::wstring_view CPrinterHandleInfo::DriverName() const noexcept {
  return TextOrEmpty(driver_ ? driver_->pName : nullptr);
}

std::wstring_view CPrinterHandleInfo::DataFile() const noexcept {
  return TextOrEmpty(driver_ ? driver_->pDataFile : nullptr);
}

CCreateUICoreMgr::CCreateUICoreMgr() = default;
CCreateUICoreMgr::~CCreateUICoreMgr() = default;

bool CCreateUICoreMgr::Create(HANDLE printer, int cfgxNum, UserFiles userFiles,
                              const ModelLocation& location) noexcept {
  return Guarded(false, [&] {
    printer_ = printer;
    userFiles_ = userFiles;
    if (!info_.Init(printer) || !Locate(location)) return false;
    locator_.SetCfgxNum(ModelVariantOf(cfgxNum));
    useCache_ = MayUseCache(cfgxNum) && info_.IsComplete() && CheckCfgxCache(cfgxNum);
    return true;
  });
}

bool CCreateUICoreMgr::Load(std::span<const FunctionID> functions) noexcept {
  return Guarded(false, [&] {
    if (useCache_ && LoadBinaryCore()) return true;
    if (!LoadXmlCore(functions)) return false;
    if (RebuildPrinterCache() && LoadBinaryCore()) xmlCore_.reset();
    return true;
  });
}

bool CCreateUICoreMgr::BuildCache(std::wstring_view driverName, std::wstring_view printerKey) noexcept {
  return Guarded(false, [&] {
    CFilePagePath locator = locator_;
    locator.SetCfgxNum(kCfgxCreateDCPre);
    const auto description = locator.GetFilePath(ModelFileKind::kModelDescription);
    const auto strings = locator.GetFilePath(ModelFileKind::kStringData);
    UICore::CUICore2 builder;
    const bool built = description && builder.LoadXML(*description, xmlCore_->GetFunctionIDList(), false) && strings &&
                       builder.LoadStringXML(*strings);
    // Saving what is incomplete still does away with the cache of an earlier model.
    return builder.SaveBin(driverName, printerKey) && built;
  });
}

UICore::IUICore* CCreateUICoreMgr::Core() const noexcept {
  if (binaryCore_) return binaryCore_.get();
  return xmlCore_.get();
}

// The driver's cache knows nothing of a printer's own model files. Such a printer has a cache of its own, for one call.
bool CCreateUICoreMgr::CheckCfgxCache(int cfgxNum) {
  const auto extFolder = locator_.StoredExtFolder(info_.DriverName(), info_.PrinterName());
  if (!extFolder) return true;
  if (cfgxNum != kCfgxSimpleDocProps) return false;
  const auto name = CIniFile::GetString(L"CFGX", locator_.dataFile());
  const auto time = name ? LastWriteTime(JoinPath(*extFolder, *name)) : std::nullopt;
  if (!time) return false;

  printerKey_ = DDI::CIFAUDF::MakePrinterKeyName(info_.PrinterName());
  if (!IsBareName(printerKey_)) return false;
  const auto cacheTime = DDI::CIFAUDF::GetCfgxBinFileTime(info_.DriverName(), info_.PrinterName());
  if (cacheTime && CompareFileTime(&*cacheTime, &*time) == 0) return true;
  staleCacheTime_ = time;
  return false;
}

bool CCreateUICoreMgr::RebuildPrinterCache() {
  if (!staleCacheTime_ || !BuildCache(info_.DriverName(), printerKey_)) return false;
  DDI::CIFAUDF::SetCfgxBinFileTime(info_.DriverName(), info_.PrinterName(), *staleCacheTime_);
  return true;
}

bool CCreateUICoreMgr::LoadBinaryCore() {
  const auto userItems = locator_.GetFilePath(ModelFileKind::kUserItems, PathForm::kBareName);
  auto core = std::make_unique<UICore::CUICore2>();
  if (!core->Initialize(printer_, info_.DriverName(), userItems.value_or(std::wstring{}),
                        EngineKindOf(locator_.cfgxNum()), printerKey_)) {
    return false;
  }
  binaryCore_ = std::move(core);
  return true;
}

bool CCreateUICoreMgr::Locate(const ModelLocation& location) {
  locator_.SetOptions(location.locatorOptions);
  if (info_.IsComplete()) {
    locator_.InitForPrinter(info_.PrinterName(), info_.DataFile());
    return true;
  }
  if (location.dataFile.empty()) return false;
  locator_.Init(location.dataFile);
  if (!location.extFolder.empty()) locator_.SetExtFileFolder(location.extFolder);
  return true;
}

// Only the XML engine reads the user's files through streams, so they are opened on every way that leads to it.
void CCreateUICoreMgr::OpenUserFiles() {
  if (userFiles_ == kWithoutUserFiles || !info_.IsComplete() || printerFile_) return;
  auto printerFile = std::make_unique<VQFILE::CVQFile>();
  printerFile->Init(info_.PrinterName(), info_.DriverName(), info_.DataFile(), printer_);
  favoritesFile_ = std::make_unique<VQFILE::CAUDFFile>(info_.PrinterName(), info_.DriverName());
  printerFile_ = std::move(printerFile);
}

bool CCreateUICoreMgr::LoadXmlCore(std::span<const FunctionID> functions) {
  OpenUserFiles();
  const std::vector<FunctionID> filter(functions.begin(), functions.end());
  auto core = std::make_unique<UICore::CUICore>();
  if (!core->Init(locator_, printerFile_.get(), favoritesFile_.get(), filter.empty() ? nullptr : &filter)) return false;
  xmlCore_ = std::move(core);
  return true;
}

}  // namespace UserIF
