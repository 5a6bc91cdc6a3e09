// What a call needs beside its settings core, and the manager that holds both for calls that read a few settings.
#pragma once

#include <windows.h>

#include <span>

#include "core/ui_core.h"
#include "printer/core_creator.h"
#include "printer/dll_module.h"
#include "printer/model_info.h"
#include "printer/ui_resource.h"
#include "storage/locator.h"

namespace UserIF {

struct ResourceOptions {
  LANGID language = 0;  // 0 leaves the choice to the strings.
  bool fillUIInfo = false;
  // A model with string data has its resource module loaded as data in any case.
  UIProc::LoadAs loadAs = UIProc::LoadAs::kDataFile;
};

// The model's information and its strings.
class CNeedUICoreMgr {
 public:
  // False without a resource module. The core must outlive this object's use.
  bool Init(UICore::IUICore& core, const CFilePagePath& locator, const ResourceOptions& options = {});

  const UIProc::CLogPrinter& LogPrinter() const noexcept { return logPrinter_; }
  // For a caller that changes the model information and reads it again.
  UIProc::CLogPrinter& LogPrinter() noexcept { return logPrinter_; }
  const UIProc::CUIInfo& UIInfo() const noexcept { return uiInfo_; }
  UIProc::CUIPageResource& Strings() noexcept { return strings_; }

 private:
  UIProc::CLogPrinter logPrinter_;
  UIProc::CUIPageResource strings_;
  UIProc::CUIInfo uiInfo_;
};

// The language that the calling user has chosen for a printer; 0 for none.
LANGID GetStoredLanguage(const CPrinterHandleInfo& info) noexcept;

// Lives on the stack of one call. Use the accessors only after Init has succeeded.
class CUICoreManager {
 public:
  // An empty list loads every function. The printer handle stays the caller's.
  bool Init(HANDLE printer, std::span<const FunctionID> functions, int cfgxNum,
            UserFiles userFiles = kWithoutUserFiles);

  UICore::IUICore& Core() const noexcept { return *creator_.Core(); }
  const CPrinterHandleInfo& PrinterInfo() const noexcept { return creator_.PrinterInfo(); }
  const CFilePagePath& Locator() const noexcept { return creator_.Locator(); }
  const UIProc::CLogPrinter& LogPrinter() const noexcept { return model_.LogPrinter(); }
  UIProc::CUIPageResource& Strings() noexcept { return model_.Strings(); }

 private:
  CCreateUICoreMgr creator_;
  CNeedUICoreMgr model_;
};

}  // namespace UserIF
