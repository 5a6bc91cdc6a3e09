#include "ui/pages/marks/mottle.h"

#include <shlobj.h>

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "base/files.h"
#include "base/handles.h"
#include "base/module.h"
#include "base/text.h"
#include "core/xml/xml_core.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/ids/picture_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/pages/marks/mark_dialog.h"
#include "ui/pages/marks/registration.h"

namespace UIProc {

bool CMottleDll::Open() {
  const auto folder = GetSpecialFolder(CSIDL_PROGRAM_FILES);
  if (!folder || !Load(JoinPath(*folder, kMottlePlugInPath))) return false;
  edit_ = FindExport<EditCustomMottleFunction>(Module(), "EditCustomMottle");
  getRange_ = FindExport<GetCustomMottleRangeFunction>(Module(), "GetCustomMottleRange");
  deleteRange_ = FindExport<DeleteCustomMottleRangeFunction>(Module(), "DeleteCustomMottleRange");
  getName_ = FindExport<GetCustomMottleDispNameFunction>(Module(), "GetCustomMottleDispName");
  return edit_ && getRange_ && deleteRange_ && getName_;
}

bool CMottleDll::UpdatePatternOptions() {
  const auto chosen = core_.GetCurrentItemID(function_);
  for (const ItemID pattern : core_.GetItemIDList(function_)) {
    if (pattern >= MOTTLE_FIRST_PLUGIN_ID) core_.DeleteItem(function_, pattern);
  }
  const UICore::CCoreItemInfo* model = core_.GetDefaultItem(function_);
  if (!model) return false;

  int count = 0;
  DWORD* patterns = getRange_(&count);
  if (!patterns) return true;
  const ScopeExit giveBack{[&] { deleteRange_(patterns); }};
  for (const DWORD pattern : std::span{patterns, static_cast<size_t>(std::max(count, 0))}) {
    // A lower id would take the place of one of the model's patterns.
    if (pattern >= MOTTLE_FIRST_PLUGIN_ID && pattern != model->GetID()) AddPattern(*model, pattern);
  }
  if (chosen) core_.SetItemByID(function_, *chosen);
  return true;
}

void CMottleDll::AddPattern(const UICore::CCoreItemInfo& model, ItemID pattern) {
  std::array<wchar_t, kMottleNameSize> name{};
  getName_(pattern, name.data());
  auto item = UICore::CCoreItemInfo::CopyOf(model);
  item->SetAttributeInt(attr::kId, pattern);
  item->SetAttributeInt(attr::kStringId, 0);
  item->SetItemName(FieldText(name));
  core_.AddItemNode(function_, std::move(item));
}

bool CMottleDll::EditPatterns() {
  int selected = 0;
  const bool changed = edit_(&selected) != FALSE;
  if (changed) UpdatePatternOptions();
  if (selected > 0) core_.SetCurrentItemID(function_, selected);
  return changed;
}

void CAddDelButton::Init() {
  LoadMottle();
  CButton::Init();
}

void CAddDelButton::LoadMottle() {
  if (std::exchange(loadTried_, true)) return;
  const FunctionID function = GetCtrlFunction(page_, IDC_TINT_MOTTLE);
  if (!(GetManager().LogPrinter().wCapabilities1 & kCaps1SecurityPattern) || function == 0) return;

  auto plugIn = std::make_unique<CMottleDll>(GetCore(), function);
  if (!plugIn->Open() || !plugIn->UpdatePatternOptions()) return;
  plugIn_ = std::move(plugIn);
  // The mark's settings were made before its pattern was on the list, and OK would record it without.
  if (!IsDesigningMark(page_, kTintBlocks)) ReselectMark(GetCore(), kTintBlocks, kPropagate);
}

CtrlState CAddDelButton::FilterState(CtrlState /*state*/) {
  return CFilteredCtrlTmpl::FilterState(plugIn_ ? CTRLSTATE_NORMAL : CTRLSTATE_HIDDEN);
}

void CMottleCombo::Init() {
  if (auto* button = page_.FindControl<CAddDelButton>(IDC_TINT_MOTTLE_ADD_DELETE)) button->LoadMottle();
  CDataComboTmpl::Init();
}

CtrlState CMottleIcon::FilterState(CtrlState /*state*/) {
  const ItemID pattern = GetCtrlItemID(page_, IDC_TINT_MOTTLE);
  if (pattern >= MOTTLE_FIRST_PLUGIN_ID) return CTRLSTATE_HIDDEN;
  SetIcon(IDI_MOTTLE_FIRST - 1 + pattern);
  return CTRLSTATE_NORMAL;
}

}  // namespace UIProc
