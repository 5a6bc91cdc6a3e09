// Everything that a call needs to convert or show a printer's settings: the loaded core, the strings, the converters.
#pragma once

#include <windows.h>

#include <memory>

#include "base/error_trap.h"
#include "core/ui_core.h"
#include "devmode/conv_page_dev.h"
#include "devmode/conv_page_prop.h"
#include "printer/core_creator.h"
#include "printer/core_manager.h"
#include "printer/driver_devmode.h"

namespace Stamp {
class CStampManager;
}
namespace UICore {
class ICoreStamp;
}

namespace UIProc {

// The defaults are those of a call without windows.
struct DataOptions {
  // Starts from the model's printer-wide settings, not the stored ones, while the printer's update flag is set.
  bool honorUpdateFlag = false;
  UserIF::ModelLocation location;
  // Language 0 means the one that the user has stored for the printer, if any.
  UserIF::ResourceOptions resources;
};

// Lives for one call or one property sheet. Use the accessors only after Init has succeeded.
class CDataMgr : public CErrorTrap {
 public:
  CDataMgr();
  ~CDataMgr() override;

  // Loads the printer's model, then its stored options, then the job's settings. Without a printer the options must
  // name a data file; the DEVMODE may be null. The printer handle stays the caller's.
  bool Init(HANDLE printer, const DEVMODEW* devmode, int cfgxNum, const DataOptions& options = {}) noexcept;
  bool IsInitialized() const noexcept { return initialized_; }

  UICore::IUICore& GetCore() const noexcept { return *creator_.Core(); }
  // Null while the binary engine serves, which it never does for kCfgxFull.
  UICore::CUICore* XmlCore() const noexcept { return creator_.XmlCore(); }

  HANDLE PrinterHandle() const noexcept { return creator_.PrinterHandle(); }
  const UserIF::CPrinterHandleInfo& PrinterInfo() const noexcept { return creator_.PrinterInfo(); }
  CFilePagePath& Locator() noexcept { return creator_.Locator(); }
  const CFilePagePath& Locator() const noexcept { return creator_.Locator(); }
  UserIF::CCreateUICoreMgr& CoreCreator() noexcept { return creator_; }

  UserIF::CNeedUICoreMgr& ModelHolder() noexcept { return model_; }
  const CLogPrinter& LogPrinter() const noexcept { return model_.LogPrinter(); }
  const CUIInfo& UIInfo() const noexcept { return model_.UIInfo(); }
  CUIPageResource& Strings() noexcept { return model_.Strings(); }

  CConvPageDev& DevmodeConverter() noexcept { return devmodeConverter_; }
  CConvPageProp& PropertyConverter() noexcept { return propertyConverter_; }
  // The job's settings as they are now.
  DriverDevmode GetDEVMODE() { return devmodeConverter_.GetDEVMODE(GetCore()); }

  // Null unless the manager was made for a sheet or for the device-property block, and the model has marks.
  Stamp::CStampManager* StampManager() const noexcept { return stampManager_.get(); }
  Stamp::CStampManager* TintManager() const noexcept { return tintManager_.get(); }
  UICore::ICoreStamp* StampBridge() const noexcept { return stampBridge_.get(); }
  void FreeStampObjects() noexcept;

  // Whether the job-combining program can take the printer's name.
  bool CheckPrinterNameLength() const;

 private:
  void LoadModel(HANDLE printer, int cfgxNum, const DataOptions& options);
  void CreateStampObjects();
  void SelectLanguage();
  void LoadSettings(const DEVMODEW* devmode, bool honorUpdateFlag);

  UserIF::CCreateUICoreMgr creator_;
  UserIF::CNeedUICoreMgr model_;
  CConvPageDev devmodeConverter_;
  CConvPageProp propertyConverter_;
  std::unique_ptr<Stamp::CStampManager> stampManager_;
  std::unique_ptr<Stamp::CStampManager> tintManager_;
  std::unique_ptr<UICore::ICoreStamp> stampBridge_;
  bool initialized_ = false;
};

}  // namespace UIProc
