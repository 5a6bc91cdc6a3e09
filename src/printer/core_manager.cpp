#include "printer/core_manager.h"

#include <utility>

#include "storage/facade.h"

namespace UserIF {

bool CNeedUICoreMgr::Init(UICore::IUICore& core, const CFilePagePath& locator, const ResourceOptions& options) {
  // Document properties without a window convert only the public settings, which need none of it.
  if (locator.cfgxNum() != kCfgxSimpleDocProps) logPrinter_.LoadFromCore(core);
  strings_.SetModelLangFlag(logPrinter_.ModelLangFlag);
  if (auto stringData = locator.GetFilePath(ModelFileKind::kStringData)) {
    strings_.SetStringDataPath(std::move(*stringData));
  }

  const auto module = locator.GetFilePath(ModelFileKind::kUIResourceModule);
  const auto loadAs = strings_.HasStringData() ? UIProc::LoadAs::kDataFile : options.loadAs;
  if (!module || !strings_.Load(*module, loadAs)) return false;

  strings_.SetCore(&core);
  strings_.SetConfiguredLanguage(options.language);
  if (options.fillUIInfo) core.GetModelInfo(uiInfo_);
  return true;
}

LANGID GetStoredLanguage(const CPrinterHandleInfo& info) noexcept {
  return info.IsComplete() ? DDI::CIFAUDF::GetLangID(info.DriverName(), info.PrinterName()) : 0;
}

bool CUICoreManager::Init(HANDLE printer, std::span<const FunctionID> functions, int cfgxNum, UserFiles userFiles) {
  if (!creator_.Create(printer, cfgxNum, userFiles) || !creator_.Load(functions)) return false;
  if (!model_.Init(Core(), Locator(), {.language = GetStoredLanguage(PrinterInfo())})) return false;
  Core().SetStringResource(&Strings());
  return true;
}

}  // namespace UserIF
