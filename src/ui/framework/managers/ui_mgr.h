// What every page needs on top of the settings, and the register of the pages and dialogs that are open.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/core_types.h"
#include "devmode/data_manager.h"
#include "ui/framework/data/depend_data.h"
#include "ui/framework/data/page_data.h"
#include "ui/framework/help/help.h"
#include "ui/framework/help/tooltip.h"

namespace UICore {
class CCoreItemInfo;
class CUICore;
}  // namespace UICore

namespace UIProc {

class CConvDlgTmpl;
class CIDData;
class CPsDlgObj;

// The configuration view ignores the model's marks and offers a diagnostic context menu.
enum UIMode { UIMODE_NORMAL = 0, UIMODE_CONFIG = 2 };

class IContextMenuStringID {
 public:
  virtual ~IContextMenuStringID() = default;

  virtual UINT GetContextMenuStringID() const noexcept = 0;
};

class CUIMgr : public IHookMgr, public IContextMenuStringID, public CDataMgr {
 public:
  // The handle may be null, and stays the caller's.
  explicit CUIMgr(HANDLE printer);
  ~CUIMgr() override;

  // Without a printer, `location` must name a data file. After a failure the manager may only be destroyed.
  bool Init(const DEVMODEW* devmode, bool honorUpdateFlag = false, const UserIF::ModelLocation& location = {},
            LANGID language = 0) noexcept;

  // The user interface always runs on the XML engine.
  UICore::CUICore& GetUICore() const noexcept { return *XmlCore(); }
  CUIPageData& GetPageData() noexcept { return pageData_; }
  const CUIDependData& GetDependData() const noexcept { return dependData_; }
  CConvDlgTmpl& GetTemplates() const noexcept { return *templates_; }
  CIDData& GetIDData() const noexcept { return *idData_; }
  CHelp& GetHelp() noexcept { return help_; }

  // Whether the dialogs and strings come from XML files and not from the resource module.
  bool IsXmlUI() const noexcept { return xmlUI_; }
  void SetUIMode(UIMode mode) noexcept { mode_ = mode; }
  bool IsConfigMode() const noexcept { return mode_ == UIMODE_CONFIG; }

  int AddRef() noexcept override { return ++hookCount_; }
  int Release() noexcept override { return --hookCount_; }
  UINT GetContextMenuStringID() const noexcept override;

  // The names of a setting and of one of its items as running text, without accelerator marks.
  std::wstring GetFunctionText(FunctionID function);
  std::wstring GetItemText(FunctionID function, const UICore::CCoreItemInfo& item);
  // Turns a label such as "Paper &Size:" into "Paper Size".
  static std::wstring StripMnemonic(std::wstring_view label);

 private:
  std::optional<std::wstring> FindHelpFile();

  HANDLE printer_;
  CUIPageData pageData_;
  CUIDependData dependData_;
  std::unique_ptr<CConvDlgTmpl> templates_;
  std::unique_ptr<CIDData> idData_;
  UIMode mode_ = UIMODE_NORMAL;
  bool xmlUI_ = false;
  CHelp help_;
  int hookCount_ = 0;
};

class IWinMgr {
 public:
  virtual ~IWinMgr() = default;

  virtual void RegisterDlgObj(CPsDlgObj& object) = 0;
  virtual void UnregisterDlgObj(const CPsDlgObj& object) noexcept = 0;
  // In the order in which they were made.
  virtual const std::vector<CPsDlgObj*>& GetDlgObjList() const noexcept = 0;
};

class CWinMgr : public CUIMgr, public IWinMgr {
 public:
  using CUIMgr::CUIMgr;

  void RegisterDlgObj(CPsDlgObj& object) override { objects_.push_back(&object); }
  void UnregisterDlgObj(const CPsDlgObj& object) noexcept override { std::erase(objects_, &object); }
  const std::vector<CPsDlgObj*>& GetDlgObjList() const noexcept override { return objects_; }

 private:
  std::vector<CPsDlgObj*> objects_;
};

}  // namespace UIProc

bool HasDialogTemplate(UIProc::CUIMgr& manager, UINT dialogId) noexcept;

// Erases from the first CR LF to the end.
void CutAtLineBreak(std::wstring& text);
// Drops line breaks and blanks from the end, but leaves a text of one character alone.
void TrimTrailingBlanks(std::wstring& text);
