// The pages of the document and device property sheets, and the functions that add them to a sheet.
#pragma once

#include <windows.h>

#include <vector>

#include "base/printer_interface.h"
#include "ui/framework/ids/dialog_ids.h"
#include "ui/framework/ps_dlg_obj.h"

namespace UIProc {

// A page with the controls of its table.
template <UINT DialogId>
class CControlsPs : public CPsDlgObj {
 public:
  static constexpr UINT kDialogId = DialogId;

  CControlsPs(CUIProcMgr& manager, const PROPSHEETUI_INFO* sheet) : CPsDlgObj{manager, sheet, DialogId} {}

 protected:
  bool OnCreateControls() override { return CPsDlgObj::OnCreateControls() && CreateControls(); }
};

// The main page. It has the last word on a form overlay before the settings are applied.
class CBasePs final : public CControlsPs<PAGEID_BASE> {
 public:
  using CControlsPs::CControlsPs;

  bool OnApply() override;
  // Asks the printer for its consumables the first time the page is shown.
  bool OnSetActive() override;

 private:
  bool OnCreateControls() override;
  // Whether the user would rather go back to the sheet.
  bool IsApplyRefused();
};

class CFavoritePs final : public CControlsPs<PAGEID_FAVORITE> {
 public:
  using CControlsPs::CControlsPs;

  // Whether the user wants the sheet to open on this page.
  static bool ReadShowFirst(const CUIProcMgr& manager) noexcept;
  static void SaveShowFirst(const CUIProcMgr& manager, bool showFirst) noexcept;

  bool OnApply() override;
};

using CLayoutPs = CControlsPs<PAGEID_LAYOUT>;
using CEnvironmentPs = CControlsPs<PAGEID_ENVIRONMENT>;
using CUtilityPs = CControlsPs<PAGEID_UTILITY>;
using CPropEnvironmentPs = CControlsPs<PAGEID_PROP_ENVIRONMENT>;
// Stores the font substitutions when it is applied.
class CFontSubsPs final : public CControlsPs<PAGEID_FONTSUBS> {
 public:
  using CControlsPs::CControlsPs;

  bool OnApply() override;
};
using CUtilityPrtPs = CControlsPs<PAGEID_UTILITY_PRT>;

// Each gives the page's handle, or null when the model hides the page or has no template for it. Without `sheet` the
// handle is an HPROPSHEETPAGE for PropertySheetW.
HANDLE CreateFavoritePs(CUIProcMgr& manager, const PROPSHEETUI_INFO* sheet, bool startPage) noexcept;
HANDLE CreateBasePs(CUIProcMgr& manager, const PROPSHEETUI_INFO* sheet, bool startPage) noexcept;
HANDLE CreateLayoutPs(CUIProcMgr& manager, const PROPSHEETUI_INFO* sheet) noexcept;
HANDLE CreateEnvironmentPs(CUIProcMgr& manager, const PROPSHEETUI_INFO* sheet) noexcept;
HANDLE CreateUtilityPs(CUIProcMgr& manager, const PROPSHEETUI_INFO* sheet) noexcept;
HANDLE CreatePropEnvironmentPs(CUIProcMgr& manager, const PROPSHEETUI_INFO* sheet) noexcept;
HANDLE CreateFontSubsPs(CUIProcMgr& manager, const PROPSHEETUI_INFO* sheet) noexcept;
HANDLE CreateUtilityPrtPs(CUIProcMgr& manager, const PROPSHEETUI_INFO* sheet) noexcept;
// A page that shows its template and has no control objects.
HANDLE CreatePsDlgObj(UINT dialogId, CUIProcMgr& manager, const PROPSHEETUI_INFO* sheet) noexcept;

// All the pages of one sheet that the model offers, in their order.
std::vector<HANDLE> CreateDocumentPages(CUIProcMgr& manager, const PROPSHEETUI_INFO* sheet);
std::vector<HANDLE> CreateDevicePages(CUIProcMgr& manager, const PROPSHEETUI_INFO* sheet);

}  // namespace UIProc
