#include "ui/pages/common/combo_data.h"

#include "core/xml/nodes.h"
#include "stamp/settings.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/ps_dlg_obj.h"

namespace UIProc {
namespace {

constexpr ItemID kFirstNamedMark = 768;

}  // namespace

std::wstring CUINameRegistData::GetItemText(const Item& item) const { return GetRegisteredName(page_, item); }

std::wstring CUIDataForPaperSource::GetItemText(const Item& item) const {
  std::wstring text = CUINameRegistData::GetItemText(item);
  AppendTrayInfo(item, page_.GetManager().Strings(), text);
  return text;
}

bool CUIDataForPaperSource::AppendTrayInfo(const Item& item, CUIPageResource& strings, std::wstring& text) {
  const UINT paper = item.GetAttributeInt(attr::kTrayPaper).value_or(0);
  const UINT direction = item.GetAttributeInt(attr::kTrayDirection).value_or(0);
  const UINT media = item.GetAttributeInt(attr::kTrayMedia).value_or(0);
  if (paper == 0 || media == 0) return false;

  // A paper's name goes on with its measures.
  const std::wstring paperName = strings.Text(paper);
  text += L" (" + paperName.substr(0, paperName.find(L' '));
  if (direction != 0) text += strings.Text(direction);
  text += L' ' + strings.Text(media) + L')';
  return true;
}

std::wstring CUINameRegistDataForStamp::GetItemText(const Item& item) const {
  return item.GetID() >= kFirstNamedMark ? GetItemName(item).value_or(std::wstring{}) : CUIData::GetItemText(item);
}

bool CUINameRegistDataForTintSet::SetItem(Item& item, Propagation propagation) {
  return CUIData::SetItem(item, propagation) && FollowWithColor(propagation);
}

bool CUINameRegistDataForTintSet::SetItemByID(ItemID item, Propagation propagation) {
  return CUIData::SetItemByID(item, propagation) && FollowWithColor(propagation);
}

bool CUINameRegistDataForTintSet::FollowWithColor(Propagation propagation) const {
  if (GetCtrlItemID(page_, IDC_TINT_SETTING_223) != kTintTonerColor || IsCtrlItemCurrent(page_, IDC_COLOR)) return true;
  return SetCtrlItemID(page_, IDC_COLOR, GetCtrlBoundItemID(page_, IDC_COLOR), propagation);
}

}  // namespace UIProc
