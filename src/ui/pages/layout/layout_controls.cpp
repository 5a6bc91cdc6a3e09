#include "ui/pages/layout/layout_controls.h"

#include <array>

#include "core/dictionary.h"
#include "core/model_names.h"
#include "core/xml/xml_core.h"
#include "printer/capabilities.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/ps_dlg_obj.h"
#include "ui/pages/common/filters.h"

namespace UIProc {
namespace {

constexpr std::array kHeaderFields{IDC_HEADER_ITEM_1, IDC_HEADER_ITEM_2, IDC_HEADER_ITEM_3,
                                   IDC_HEADER_ITEM_4, IDC_HEADER_ITEM_5, IDC_HEADER_ITEM_6};
// The header field that prints the copy number.
constexpr ItemID kCopyNumberField = 6;

bool IsCopyNumberInHeader(const CPsDlgObj& page) {
  if (!IsCtrlOn(page, IDC_HEADER) || !IsCtrlOn(page, IDC_NOT_ALLOW_HEADER)) return false;
  for (const UINT field : kHeaderFields) {
    if (GetCtrlItemID(page, field) == kCopyNumberField) return true;
  }
  return false;
}

}  // namespace

CtrlState CCollateCheckBox::FilterState(CtrlState state) {
  if (state != CTRLSTATE_NORMAL) return state;
  if (GetCtrlItemID(page_, IDC_NOT_ALLOW_STAMP) == kOff) return CTRLSTATE_NORMAL;
  return EnabledIf(!IsStampSettingOn(GetCore()));
}

bool CCollateCheckBox::SetDefault() {
  const bool stampOn = IsStampSettingOn(GetCore());
  if (IsCopyNumberInHeader(page_)) return true;
  if (stampOn && IsCtrlOn(page_, IDC_NOT_ALLOW_STAMP)) return true;
  const auto before = GetUIData().GetCurrentItemID();
  if (!CCheckBox::SetDefault()) return false;
  const auto after = GetUIData().GetCurrentItemID();
  if (before != kOff && after != kOn && stampOn) return SetCtrlItemID(page_, IDC_STAMP, 0, kPropagate);
  return true;
}

void CManualCombo::ShowValue() {
  ClearList();
  const auto current = GetUIData().GetCurrentItemID();
  for (const UICore::CCoreItemInfo* item : GetUIData().GetItemList()) {
    const ItemID id = item->GetID().value_or(0);
    if (id == 0 && current != 0) continue;
    if (!GetUIData().IsItemVisible(id)) continue;
    AddEntry(CUIMgr::StripMnemonic(GetUIData().GetItemText(*item)), id);
  }
  const int index = current ? FindEntry(*current) : -1;
  SetCurSel(index >= 0 ? index : 0);
  AdjustDroppedWidth();
}

bool CExtSetButton::OnClick() {
  UICore::CUICore& core = GetCore();
  const bool tellRules = core.HasFunction(FID_565);
  if (tellRules) core.SetCurrentItemID(FID_565, kOn);
  const SubDialogRun run = OpenSubDialog({.nested = true});
  if (tellRules) core.SetCurrentItemID(FID_565, kOff);
  return run && CButton::OnClick();
}

bool CExtSetOKButton::OnClick() {
  SetCtrlItemID(page_, IDC_MANUAL_SETTING, 0, kPropagate);
  return COKButton::OnClick();
}

CtrlState CSaveDeleteButton::FilterState(CtrlState state) { return AdministratorFilterState(*this, state); }

bool CSaveDeleteButton::OnClick() { return OpenSubDialog({.nested = false}) && CButton::OnClick(); }

bool CMonoRadioExtSet::OnClick() {
  if (IsCurrent()) return true;
  UICore::CUICore& core = GetCore();
  UICore::CCoreItemInfo* colour = core.GetCurrentItem(FID_COLOR_MODE);
  const auto method = core.GetCurrentItemID(FID_816);
  if (colour && method) {
    UICore::CCoreBaseInfo* remembered = nullptr;
    for (UICore::CCoreBaseInfo* recommendation : colour->GetRecommendNodes()) {
      if (recommendation->IsAttribute(attr::kUserItem, token::kTrue) && recommendation->GetChild(tag::kItem)) {
        remembered = recommendation;
        break;
      }
    }
    if (!remembered) {
      remembered = &colour->AddChild(tag::kRecommend);
      remembered->SetAttribute(attr::kUserItem, token::kTrue);
      UICore::CCoreBaseInfo& setting = remembered->AddChild(tag::kItem);
      setting.SetAttributeInt(attr::kFunction, FID_816);
    }
    remembered->SetAttributeInt(tag::kItem, attr::kId, *method);
  }
  return CRadio::OnClick();
}

void CZoomCheckBox::Init() {
  if (auto* output = page_.FindControl<COutSizeCombo>(IDC_OUTPUT_SIZE)) link_ = &output->GetData();
  CCheckBox::Init();
}

bool CZoomCheckBox::StoreValue(Propagation propagation) {
  if (!IsButtonChecked() && link_) {
    const ItemID paper = GetCtrlItemID(page_, IDC_PAPER_SIZE);
    if (link_->GetItem(paper) && link_->IsItemVisible(paper)) {
      if (link_->CheckChange(page_.GetHWND(), kBeforeStore, paper)) {
        ShowValue();
        return false;
      }
      link_->SetItemByID(paper, kPropagate);
    }
  }
  return CCheckBox::StoreValue(propagation);
}

bool CZoomCheckBox::SetDefault() {
  if (!CCheckBox::SetDefault()) return false;
  if (!link_) return true;
  if (IsCtrlOn(page_, GetID())) return GetCore().SetDefaultItem(link_->GetFunction());
  return link_->SetItemByID(GetCtrlItemID(page_, IDC_PAPER_SIZE), kPropagate);
}

bool CZoomRateCheckBox::StoreValue(Propagation propagation) {
  if (!CCheckBox::StoreValue(propagation)) return false;
  if (IsButtonChecked()) return true;
  UICore::CCoreItemInfo* paper = GetCtrlItem(page_, IDC_PAPER_SIZE);
  UICore::CCoreItemInfo* output = GetCtrlItem(page_, IDC_OUTPUT_SIZE);
  UICore::CCoreItemInfo* rate = GetCtrlItem(page_, IDC_ZOOM_RATE);
  if (!paper || !output || !rate) return false;
  return CUIBasePaperSizeData::ComputeFitZoom(paper, output, rate);
}

void CBindingIcon::Init() {
  const ItemID edge = GetCtrlItemID(page_, IDC_BINDING_EDGE_0);
  const bool portrait = GetCtrlItemID(page_, IDC_PORTRAIT) == GetCtrlBoundItemID(page_, IDC_PORTRAIT);
  SetIcon((portrait ? portraitIcon_ : landscapeIcon_) + edge);
}

}  // namespace UIProc
