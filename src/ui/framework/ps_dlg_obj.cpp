#include "ui/framework/ps_dlg_obj.h"

#include <algorithm>
#include <utility>

#include "base/module.h"
#include "core/xml/xml_core.h"
#include "ui/framework/controls/factory.h"
#include "ui/framework/controls/messages.h"
#include "ui/framework/data/id_data.h"
#include "ui/framework/ids/dialog_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/templates/conv_dlg_tmpl.h"

namespace UIProc {
namespace {

// Up to the activation context, which is as much as every version of the common controls takes.
constexpr DWORD kPageRecordSize = 96;
static_assert(kPageRecordSize <= sizeof(PROPSHEETPAGEW));

}  // namespace

CPsDlgObj::CPsDlgObj(CUIProcMgr& manager, const PROPSHEETUI_INFO* sheet, UINT dialogId) : CPsDlgObj{manager, dialogId} {
  if (!sheet) return;
  sheetCallback_ = sheet->pfnComPropSheet;
  sheet_ = sheet->hComPropSheet;
}

CPsDlgObj::CPsDlgObj(CUIProcMgr& manager, UINT dialogId, int slot)
    : CControlMgr{manager},
      dialogId_{dialogId},
      slot_{slot},
      table_{manager.GetIDData().GetIDTable(dialogId)},
      toolTip_{manager} {
  manager.RegisterDlgObj(*this);
}

CPsDlgObj::~CPsDlgObj() { GetManager().UnregisterDlgObj(*this); }

HANDLE CPsDlgObj::CreatePage() {
  PROPSHEETPAGEW page{};
  page.dwSize = kPageRecordSize;
  page.dwFlags = PSP_DLGINDIRECT | PSP_HASHELP | (GetManager().IsXmlUI() ? 0 : PSP_USEICONID);
  page.hInstance = GetTemplateModule();
  page.pResource = GetTemplate();
  page.pfnDlgProc = PageDlgProc;
  page.lParam = reinterpret_cast<LPARAM>(static_cast<CWndBase*>(this));
  if (!page.pResource) return nullptr;
  if (!sheetCallback_ || !sheet_) return CreatePropertySheetPageW(&page);

  page_ =
      reinterpret_cast<HANDLE>(sheetCallback_(sheet_, CPSFUNC_ADD_PROPSHEETPAGEW, reinterpret_cast<LPARAM>(&page), 0));
  return page_;
}

void CPsDlgObj::MakeStartPage() {
  if (page_) sheetCallback_(sheet_, CPSFUNC_SET_HSTARTPAGE, reinterpret_cast<LPARAM>(page_), 0);
}

INT_PTR CPsDlgObj::DoModal(HWND parent) {
  if (slot_ >= 0 && !Attempt([&] { GetManager().GetUICore().SaveDevmode(slot_); })) return 0;
  const DLGTEMPLATE* dialog = GetTemplate();
  if (!dialog) return 0;
  opener_ = parent;
  return DialogBoxIndirectParamW(GetTemplateModule(), dialog, parent, ModalDlgProc,
                                 reinterpret_cast<LPARAM>(static_cast<CWndBase*>(this)));
}

const DLGTEMPLATE* CPsDlgObj::GetTemplate() {
  return GetManager().GetTemplates().GetDlgTemplate(GetManager().Strings(), GetCtrlID(dialogId_));
}

HINSTANCE CPsDlgObj::GetTemplateModule() { return GetManager().IsXmlUI() ? nullptr : GetManager().Strings().Module(); }

const IDDataRow* CPsDlgObj::FindRow(UINT id) const noexcept {
  const IDDataTable table = GetIDTable();
  const auto row = std::ranges::find(table, id, &IDDataRow::nID);
  return row == table.end() ? nullptr : &*row;
}

UINT CPsDlgObj::GetCtrlID(UINT id) const {
  const bool primary = GetManager().LogPrinter().ModelLangFlag;
  if (!table_) return id == PAGEID_DOC_FALLBACK && !primary ? id + kAlternateDialogOffset : id;
  const IDDataRow* row = FindRow(id);
  if (!row) return 0;
  return primary ? row->nID : row->nAltID;
}

UINT CPsDlgObj::GetHelpID(UINT id) const {
  const IDDataRow* row = FindRow(id);
  if (!row) return 0;
  return GetManager().LogPrinter().ModelLangFlag ? row->nHelpID : row->nAltHelpID;
}

UINT CPsDlgObj::GetToolTipID(UINT id) const {
  const IDDataRow* row = FindRow(id);
  return row && row->nToolTipID ? GetManager().Strings().GetStringID(row->nToolTipID) : 0;
}

bool CPsDlgObj::CreateControls() {
  const bool created = Attempt([&] {
    Controls controls;
    bool hasCancel = false;
    for (const IDDataRow& row : GetIDTable()) {
      if (!row.bCreate) continue;
      controls.push_back(CreateControl(MakeCtrlKey(row.nVariant, row.nID), *this));
      hasCancel = hasCancel || row.nID == IDCANCEL;
    }
    // Escape and the close box arrive as a click on Cancel. Without its object a dialog could never be left, and not
    // every built-in table lists it.
    if (!hasCancel) controls.push_back(CreateControl(IDCANCEL, *this));
    AddControls(std::move(controls));
  });
  return table_ && created;
}

CComCtrl* CPsDlgObj::FindControlByFunction(FunctionID function) {
  const CUIPageData& pageData = GetManager().GetPageData();
  for (const IDDataRow& row : GetIDTable()) {
    if (row.bCreate && pageData.GetCtrlBinding(row.nID).function == function) return FindControl(row.nID);
  }
  return nullptr;
}

// Windows makes the sheet the owner of a dialog that a page opens, so the dialog's own window cannot tell.
CPsDlgObj* CPsDlgObj::FindParentDlgObj() {
  if (!opener_) return nullptr;
  const auto& objects = GetManager().GetDlgObjList();
  const auto parent = std::ranges::find(objects, opener_, &CPsDlgObj::GetHWND);
  return parent == objects.end() ? nullptr : *parent;
}

void CPsDlgObj::ShowPageHelp() {
  GetManager().GetHelp().Show(GetHWND(), GetManager().Strings(), HelpMode::kPage, GetHelpID(dialogId_));
}

bool CPsDlgObj::OnInitDialog() {
  toolTip_.Create(GetHWND());
  OnCreateControls();
  return CControlMgr::OnInitDialog();
}

bool CPsDlgObj::OnCreateControls() {
  if (IsPage()) applied_ = false;
  return true;
}

bool CPsDlgObj::OnSetActive() {
  RefreshControls();
  return true;
}

bool CPsDlgObj::OnApply() {
  if (!IsPage()) return true;
  CommitPendingEdits();
  applied_ = true;
  if (sheetCallback_) {
    sheetCallback_(sheet_, CPSFUNC_SET_RESULT, reinterpret_cast<LPARAM>(page_), CPSUI_OK);
    SetWindowLongPtrW(GetHWND(), DWLP_MSGRESULT, PSNRET_NOERROR);
  }
  return true;
}

bool CPsDlgObj::OnPsnHelp() {
  ShowPageHelp();
  return true;
}

bool CPsDlgObj::OnDestroy() {
  const ScopeExit removeToolTip{[this] { toolTip_.Destroy(); }};
  CControlMgr::OnDestroy();
  return OnDestroyDlg();
}

}  // namespace UIProc

std::vector<UIProc::DlgFunction> CollectDlgFunctions(UIProc::CUIProcMgr& manager, IDDataTable table,
                                                     const std::function<bool(UIProc::DlgFunction)>& filter) {
  using UIProc::DlgFunction;
  std::vector<DlgFunction> functions;
  for (const IDDataRow& row : table) {
    const DlgFunction entry{manager.GetPageData().GetCtrlBinding(row.nID).function, row.nID};
    if (!row.bCreate || entry.function == 0) continue;
    const UICore::CCoreFunction* node = manager.GetUICore().GetFunction(entry.function);
    if (node && node->HasFlag(kFunctionUnlisted)) continue;
    if (std::ranges::find(functions, entry.function, &DlgFunction::function) != functions.end()) continue;
    if (!filter || filter(entry)) functions.push_back(entry);
  }
  return functions;
}

int MessageBoxFromResource(UIProc::CPsDlgObj& owner, UINT textId, UINT captionId, UINT type) {
  const UIProc::MessageTexts texts =
      UIProc::TextsOfMessage(owner.GetManager().Strings(), GetDriverModule(), textId, captionId);
  return MessageBoxW(owner.GetHWND(), texts.text.c_str(), texts.caption.c_str(), type);
}
