#include "printer/core_creator.h"

#include <utility>
#include <vector>

#include "base/error_trap.h"
#include "base/text.h"
#include "core/xml/xml_core.h"
#include "storage/file_streams.h"

namespace UserIF {
namespace {

// The number under which the data file names the model description for a call.
constexpr int ModelVariantOf(int cfgxNum) {
  if (cfgxNum == kCfgxDriverInstall || cfgxNum == kCfgxEvent) return kCfgxDeviceCaps;
  return cfgxNum == kCfgxCustomize ? kCfgxCreateDCPre : cfgxNum;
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
    return true;
  });
}

bool CCreateUICoreMgr::Load(std::span<const FunctionID> functions) noexcept {
  return Guarded(false, [&] { return LoadXmlCore(functions); });
}

UICore::IUICore* CCreateUICoreMgr::Core() const noexcept { return xmlCore_.get(); }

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
