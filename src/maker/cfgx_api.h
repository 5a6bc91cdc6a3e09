// Offline editing of a model: the defaults and the visibility of settings and controls, saved as its user-setting
// files.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "maker/cfgx_files.h"

namespace UICore {
class CCoreBaseInfo;
class CUICore;
}  // namespace UICore
namespace UIProc {
class CUIMgr;
}

// Every change that Save makes to a file goes through this.
class CCfgxFileSystem {
 public:
  virtual ~CCfgxFileSystem() = default;

  virtual bool Copy(const std::wstring& from, const std::wstring& to);
  // True when the file is gone, also when it was never there.
  virtual bool Delete(const std::wstring& path);
  virtual bool Write(CCfgxUICore& core, const std::wstring& path) { return core.SerializeToXml(path); }
};

// The INI file beside the calling program that names the modules an offline model is shown with.
std::wstring ModuleDescriptionFile();

class CCfgxApiBody {
 public:
  static constexpr int kFileCount = 4;

  CCfgxApiBody();
  virtual ~CCfgxApiBody();
  CCfgxApiBody(const CCfgxApiBody&) = delete;
  CCfgxApiBody& operator=(const CCfgxApiBody&) = delete;

  // After a failure the body holds nothing.
  CfgxResult Init(std::wstring_view dataFile, std::wstring_view modelFolder,
                  const std::wstring& moduleDescription = ModuleDescriptionFile());
  void Release() noexcept;

  CfgxResult SetDefault(FunctionID function, ULONG_PTR value, CfgxValueType kind, int count, bool check,
                        bool propagate);
  CfgxResult SetDefaultByDevmode(std::wstring_view printerName, const DEVMODEW* devmode);
  int GetControlState(int dialogId, int controlId) const;
  CfgxResult SetControlStateOnly(int dialogId, int controlId, int state);
  CfgxResult SetFunctionState(int dialogId, int controlId, int state);
  // The length of the text; the buffer gets it only when it has room for the terminator too.
  int GetVersionString(wchar_t* buffer, int size, int index) const;
  CfgxResult SetVersionString(std::wstring_view text, int index);
  CfgxResult Save(std::wstring_view folder);

  // For a test that makes one file operation fail.
  void SetFileSystem(std::unique_ptr<CCfgxFileSystem> files) { files_ = std::move(files); }
  const std::wstring& TemporaryFolder() const noexcept { return temporaryFolder_; }

 private:
  CfgxResult MakeTemporaryCopy(std::wstring_view dataFile, const std::wstring& moduleDescription);
  CfgxResult SetNumberOrText(FunctionID function, ULONG_PTR value, CfgxValueType kind, int count, bool check,
                             bool propagate);
  CfgxResult SetSwitches(FunctionID function, const CfgxSwitch* pairs, int count, bool check, bool propagate);
  CfgxResult CopySettings(UICore::CUICore& source);
  CfgxResult SetFunctionStateIn(int dialogId, int controlId, int state, std::set<int>& visited);
  CfgxResult SetItemState(FunctionID function, ItemID item, int state);

  // The path of user-setting file `index` in a folder, or nothing when the data file does not name it plainly.
  std::optional<std::wstring> UserSettingFile(int index, const std::wstring& folder) const;
  CfgxResult WriteUserSettingFiles(const std::wstring& folder);
  CfgxResult WriteUserSettingFile(int index, const std::wstring& folder);
  CfgxResult ApplyStateToCore(CCfgxUICore& core);
  CfgxResult CopyFunctionState(CCfgxUICore& core, FunctionID function);
  CfgxResult MergeModelInfo(CCfgxUICore& core);
  // Copies what exists of the set; false at the first copy that fails.
  bool CopySet(const std::wstring& from, const std::wstring& to);
  bool DeleteSet(const std::wstring& folder);

  UICore::CUICore* Core() const noexcept;

  std::unique_ptr<UIProc::CUIMgr> host_;
  std::wstring temporaryFolder_;
  std::wstring temporaryDataFile_;
  std::wstring modelFolder_;
  std::unique_ptr<CCfgxFileSystem> files_;
};
