#include "ui/pages/favorites/user_setting.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "core/xml/stored_items_edit.h"
#include "core/xml/xml_core.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/controls/messages.h"
#include "ui/framework/controls/saved_selection.h"
#include "ui/framework/data/id_data.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/ids/dialog_ids.h"
#include "ui/framework/ids/string_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"

namespace UIProc {
namespace {

using UICore::CCoreBaseInfo;
using UICore::CCoreItemInfo;
using UICore::CUICore;

constexpr ItemID kCurrentSettingsEntry = 0;
// The mode of settings that no mode made, which a deleted current mode leaves.
constexpr ItemID kCustomSettings = 0;
// The user's own modes have ItemIDs from 1000 up; a new one takes the first free one from 1001.
constexpr ItemID kUserModes = 1000;
constexpr ItemID kFirstUserMode = kUserModes + 1;
// A line of the settings text is formatted into 256 characters.
constexpr size_t kInfoLineLimit = 255;
// The strengths of the photo enhancement that have a name of their own: in "j", and in "aq".
constexpr int kWeakLevel = 1;
constexpr int kStrongLevel = 3;

CUserSettingDlg* DialogOf(CPsDlgObj& page) { return dynamic_cast<CUserSettingDlg*>(&page); }

FunctionID ModeFunction(const CPsDlgObj& page) { return GetCtrlFunction(page, IDC_MANUAL_SETTING); }

CItemList* ModeList(const CPsDlgObj& page) { return page.FindControl<CItemList>(IDC_USER_SETTING_LIST); }

std::wstring ModeName(CPsDlgObj& page, const CCoreItemInfo& item) {
  if (const UINT stringId = item.GetStringID().value_or(0)) return page.GetManager().Strings().Text(stringId);
  return item.GetItemName().value_or(std::wstring{});
}

void AppendInfoLine(std::wstring& text, const std::wstring& label, const std::wstring& value) {
  text += (label + L" : " + value).substr(0, kInfoLineLimit - 2) + L"\r\n";
}

std::unique_ptr<CCoreItemInfo> MakeMode(const CUserSettingDlg& dialog, ItemID item, const std::wstring& name) {
  auto mode = std::make_unique<CCoreItemInfo>(item);
  if (dialog.HasNameField()) {
    mode->SetAttributeInt(attr::kStringId, 0);
    mode->SetItemName(name);
  } else {
    mode->SetAttributeInt(attr::kStringId, item + kAutomaticModeNameOffset);
  }
  mode->SetAttribute(attr::kHidden, token::kUnmarked);
  mode->SetAttribute(attr::kDisabled, token::kUnmarked);
  mode->SetAttribute(attr::kDefault, token::kFalse);
  return mode;
}

std::wstring GetDlgItemTextOf(const CPsDlgObj& dialog, UINT id) {
  const HWND control = GetDlgItem(dialog.GetHWND(), id);
  std::wstring text(static_cast<size_t>(control ? GetWindowTextLengthW(control) : 0), L'\0');
  if (!text.empty())
    text.resize(static_cast<size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size() + 1))));
  return text;
}

// The user's mode that is current, under the name by which this sheet lists it, noted before the modes are read afresh.
struct ChosenMode {
  ItemID item;
  std::wstring name;
};

std::optional<ChosenMode> NoteChosenMode(CPsDlgObj& page) {
  const CCoreItemInfo* current = page.GetManager().GetUICore().GetCurrentItem(ModeFunction(page));
  const auto id = current ? current->GetID() : std::nullopt;
  if (!id || *id < kUserModes) return std::nullopt;
  return ChosenMode{*id, ModeName(page, *current)};
}

// The reading keeps the current mode on its number, whatever the store holds under it now: left so, the page and the
// job would name another sheet's new mode, or the default one that the list fell back to, for settings that neither
// made. A chosen mode that the store no longer holds under its name is left as a delete of it leaves it. False when
// that was refused.
bool LeaveGoneMode(CPsDlgObj& page, const std::optional<ChosenMode>& chosen) {
  if (!chosen) return true;
  CUICore& core = page.GetManager().GetUICore();
  const FunctionID function = ModeFunction(page);
  const CCoreItemInfo* stored = core.GetItem(function, chosen->item);
  if (stored && ModeName(page, *stored) == chosen->name) return true;
  return core.SetItemByID(function, kCustomSettings, kPropagate);
}

void EndWith(CPsDlgObj& dialog, INT_PTR result) {
  if (HWND window = dialog.GetHWND()) EndDialog(window, result);
}

}  // namespace

std::vector<FunctionID> CollectExtSetFunctions(CUIProcMgr& manager, bool withColorMode) {
  const IDDataTable table = manager.GetIDData().GetIDTable(DLGID_EXT_SETTINGS).value_or(IDDataTable{});
  std::vector<FunctionID> functions;
  for (const DlgFunction& entry : CollectDlgFunctions(manager, table, [&](DlgFunction entry) {
         return withColorMode || (entry.controlId != IDC_EXT_COLOR && entry.controlId != IDC_EXT_MONOCHROME);
       })) {
    functions.push_back(entry.function);
  }
  return functions;
}

void AddColorModeHideCondition(const CPsDlgObj& dialog, CCoreItemInfo& mode) {
  CUICore& core = dialog.GetManager().GetUICore();
  const FunctionID colorMode = GetCtrlFunction(dialog, IDC_COLOR);
  const auto current = core.GetCurrentItemID(colorMode);
  CCoreBaseInfo& conditions = mode.AddChild(tag::kHide).AddChild(tag::kConditions);
  conditions.SetAttributeInt(attr::kId, 1);
  for (const ItemID item : core.GetItemIDList(colorMode)) {
    if (item == current) continue;
    CCoreBaseInfo& test = conditions.AddChild(tag::kItem);
    test.SetAttributeInt(attr::kFunction, colorMode);
    test.SetAttributeInt(attr::kId, item);
  }
}

std::wstring FormatQpeModeText(CPsDlgObj& page, const CCoreItemInfo* mode, int level) {
  CUIProcMgr& manager = page.GetManager();
  const FunctionID modeFunction = GetCtrlFunction(page, IDC_QPE_MODE);
  if (!mode) mode = GetCtrlItem(page, IDC_QPE_MODE);
  const CCoreItemInfo* strength = GetCtrlItem(page, IDC_QPE_EFFECT);
  if (!mode || !strength) return {};

  std::wstring text = manager.GetItemText(modeFunction, *mode);
  if (level < 0) level = static_cast<int>(strength->GetNumericValue().value_or(0));
  UINT name = 0;
  if (level == kWeakLevel) name = strength->GetStringID().value_or(0);
  if (level == kStrongLevel) name = strength->GetExplanationStringID().value_or(0);
  if (const std::wstring named = CUIMgr::StripMnemonic(manager.Strings().Text(name)); name && !named.empty()) {
    text += L"(" + named + L")";
  }
  return text;
}

std::optional<ItemID> CUserSettingDlg::GetSelectedEntry() const {
  const CItemList* list = ModeList(const_cast<CUserSettingDlg&>(*this));
  return list ? list->GetEntryItem(list->GetCurSel()) : std::nullopt;
}

bool CUserSettingDlg::HasNameField() const { return GetDlgItem(GetHWND(), IDC_USER_SETTING_NAME) != nullptr; }

void CSettingTextArea::Init() {
  ClearList();
  const CUserSettingDlg* dialog = DialogOf(page_);
  const bool named = dialog && dialog->HasNameField();
  if (!named) AddEntry(GetString(IDS_CURRENT_SETTINGS), kCurrentSettingsEntry);
  for (const CCoreItemInfo* item : GetCore().GetItemList(ModeFunction(page_))) {
    const ItemID id = item->GetID().value_or(0);
    if (id >= kUserModes) AddEntry(ModeName(page_, *item), id);
  }
  if (!named && GetCount() == 1) SetCurSel(0);
  page_.RefreshControls(kWithDependents, {GetID()});
  Refresh(kWithDependents);
}

bool CSettingTextArea::OnSelChange() {
  page_.RefreshControls(kWithDependents, {GetID()});
  return true;
}

void CNameText::Init() {
  if (const auto length = GetCtrlFuncAttr(page_, IDC_MANUAL_SETTING, attr::kMaxNameLength)) {
    maxLength_ = *length;
    Send(EM_LIMITTEXT, *length);
  }
  CText::Init();
}

void CNameText::ShowValue() {
  const CItemList* list = ModeList(page_);
  if (list && list->GetCurSel() >= 0) ShowText(list->GetLBText(list->GetCurSel()));
}

bool CNameText::OnChange() {
  if (IsUpdating()) return true;
  CItemList* list = ModeList(page_);
  if (!list) return false;
  const std::wstring typed = GetText().substr(0, kInfoLineLimit);
  list->SetCurSel(-1);
  for (int index = 0; index < list->GetCount(); ++index) {
    if (list->GetLBText(index) == typed) list->SetCurSel(index);
  }
  page_.RefreshControls(kWithDependents, {GetID()});
  return true;
}

CtrlState CSaveButton::FilterState(CtrlState state) {
  if (state != CTRLSTATE_NORMAL) return state;
  const CUserSettingDlg* dialog = DialogOf(page_);
  if (!dialog) return CTRLSTATE_GRAYED;
  if (dialog->HasNameField()) {
    return EnabledIf(GetWindowTextLengthW(GetDlgItem(page_.GetHWND(), IDC_USER_SETTING_NAME)) > 0);
  }
  return EnabledIf(dialog->GetSelectedEntry() == kCurrentSettingsEntry);
}

bool CSaveButton::OnClick() {
  if (!SaveMode()) return false;
  EndWith(page_, 1);
  return true;
}

bool CSaveButton::SaveMode() {
  CUserSettingDlg* dialog = DialogOf(page_);
  CItemList* list = ModeList(page_);
  if (!dialog || !list) return false;
  CUICore& core = GetCore();
  const FunctionID function = ModeFunction(page_);
  const bool named = dialog->HasNameField();
  const int entries = list->GetCount() - (named ? 0 : 1);
  const auto limit = GetCtrlFuncAttr(page_, IDC_MANUAL_SETTING, attr::kMaxEntries).value_or(0);
  if (std::cmp_less_equal(limit, entries)) {
    ShowRefusal(page_, IDS_TOO_MANY_MODES);
    return false;
  }

  std::wstring name;
  bool replacing = false;
  if (named) {
    name = GetDlgItemTextOf(page_, IDC_USER_SETTING_NAME).substr(0, kInfoLineLimit);
    for (const CCoreItemInfo* item : core.GetItemList(function)) {
      if (item->GetStringID().value_or(0) != 0) {
        if (ModeName(page_, *item) != name) continue;
        ShowRefusal(page_, IDS_MODE_NAME_BUILT_IN);
        return false;
      }
      if (item->GetItemName() != name) continue;
      if (!AskYesNo(page_, IDS_ASK_REPLACE_MODE)) return false;
      replacing = true;
      break;
    }
  }

  // The user is asked nothing while the modes are being changed. A name that another sheet has given a mode since is
  // asked about afterwards, and the change is tried again.
  for (;;) {
    const ModeChange change = StoreMode(name, replacing);
    if (change == ModeChange::kDone) return true;
    // The list shows the modes as they are stored now.
    if (auto* modes = dynamic_cast<CSettingTextArea*>(ModeList(page_))) modes->Init();
    if (change == ModeChange::kNoRoom) ShowRefusal(page_, IDS_TOO_MANY_MODES);
    if (change == ModeChange::kFailed) ShowRefusal(page_, IDS_MODES_NOT_SAVED);
    if (change != ModeChange::kNameTaken || !AskYesNo(page_, IDS_ASK_REPLACE_MODE)) return false;
    replacing = true;
  }
}

// Under the store's lock, on the modes as they are stored now: the limit, the name and the new ItemID are checked
// against them, and one that the new mode replaces goes in the same save. A current mode that another sheet deleted
// meanwhile is left, whatever the save comes to.
CSaveButton::ModeChange CSaveButton::StoreMode(const std::wstring& name, bool replacing) {
  CUserSettingDlg& dialog = *DialogOf(page_);
  CUICore& core = GetCore();
  const FunctionID function = ModeFunction(page_);
  const auto chosen = NoteChosenMode(page_);
  UICore::CStoredItemsEdit edit{core, {function}};
  if (!LeaveGoneMode(page_, chosen) || !edit) return ModeChange::kFailed;

  const std::vector<ItemID> ids = core.GetItemIDList(function);
  const std::set<ItemID> used{ids.begin(), ids.end()};
  const auto limit = GetCtrlFuncAttr(page_, IDC_MANUAL_SETTING, attr::kMaxEntries).value_or(0);
  if (std::cmp_less_equal(limit, std::ranges::count_if(ids, [](ItemID id) { return id >= kUserModes; }))) {
    return ModeChange::kNoRoom;
  }
  std::optional<ItemID> replaced;
  if (dialog.HasNameField()) {
    for (const CCoreItemInfo* item : core.GetItemList(function)) {
      if (item->GetStringID().value_or(0) == 0 && item->GetItemName() == name) {
        replaced = item->GetID();
        break;
      }
    }
  }
  if (replaced && !replacing) return ModeChange::kNameTaken;

  ItemID item = kFirstUserMode;
  while (used.contains(item) && item < kUserModes + limit) ++item;
  if (used.contains(item)) return ModeChange::kFailed;

  std::unique_ptr<CCoreItemInfo> mode = MakeMode(dialog, item, name);
  AddColorModeHideCondition(page_, *mode);
  const auto current = core.GetCurrentItemID(function);
  if (replaced) core.DeleteItem(function, *replaced);
  if (!core.AddItemFromCurrentSettings(function, CollectExtSetFunctions(GetManager()), mode, kUserItem)) {
    // The documents hold the mode that was to be replaced still, as the failed save has not stored its deletion.
    if (replaced) edit.ReadAgain();
    if (current) core.SetItemByID(function, *current, kNoPropagate, kByProgram, kNoProhibitCheck);
    return ModeChange::kFailed;
  }
  core.SetItem(function, core.GetItem(function, item), kPropagate);
  return ModeChange::kDone;
}

CtrlState CDeleteButtonUserSetting::FilterState(CtrlState state) {
  if (state != CTRLSTATE_NORMAL) return state;
  const CUserSettingDlg* dialog = DialogOf(page_);
  const auto selected = dialog ? dialog->GetSelectedEntry() : std::nullopt;
  return EnabledIf(selected && *selected >= kUserModes);
}

// The entry is looked for in the modes as they are stored now: one that another sheet deleted is gone already, and one
// that has its ItemID since is another sheet's.
bool CDeleteButtonUserSetting::OnClick() {
  const CUserSettingDlg* dialog = DialogOf(page_);
  auto* list = dialog ? dynamic_cast<CSettingTextArea*>(ModeList(page_)) : nullptr;
  const auto item = dialog ? dialog->GetSelectedEntry() : std::nullopt;
  if (!item || !list || !AskYesNo(page_, IDS_ASK_DELETE_MODE)) return true;
  const std::wstring shown = list->GetLBText(list->GetCurSel());
  if (!DeleteMode(*item, shown)) {
    list->Init();
    ShowRefusal(page_, IDS_MODES_NOT_SAVED);
    return false;
  }
  EndWith(page_, 1);
  return true;
}

bool CDeleteButtonUserSetting::DeleteMode(ItemID item, const std::wstring& shown) {
  CUICore& core = GetCore();
  const FunctionID function = ModeFunction(page_);
  const auto chosen = NoteChosenMode(page_);
  UICore::CStoredItemsEdit edit{core, {function}};
  if (!LeaveGoneMode(page_, chosen) || !edit) return false;
  const CCoreItemInfo* stored = core.GetItem(function, item);
  if (!stored || ModeName(page_, *stored) != shown) return true;

  // Leaving the mode changes the settings that it made, which a failure puts back.
  std::optional<SavedSelection> before;
  if (core.GetCurrentItemID(function) == item) {
    before.emplace(core, kTrialSlot);
    if (!core.SetItemByID(function, kCustomSettings, kPropagate)) return false;
  }
  core.DeleteItem(function, item);
  if (!core.GetItem(function, item) && core.SaveUserItems(function)) return true;
  edit.ReadAgain();
  if (before) before->Restore();
  return false;
}

void CSetInfoTextUserEdit::ShowValue() {
  const auto guard = BeginUpdate();
  const CUserSettingDlg* dialog = DialogOf(page_);
  const auto selected = dialog ? dialog->GetSelectedEntry() : std::nullopt;
  if (!selected) return ShowText(L"");

  CUIProcMgr& manager = GetManager();
  CUICore& core = GetCore();
  const FunctionID qpeMode = GetCtrlFunction(page_, IDC_QPE_MODE);
  const FunctionID colorMode = GetCtrlFunction(page_, IDC_EXT_COLOR);
  std::wstring text;
  if (*selected == kCurrentSettingsEntry) {
    const std::vector<FunctionID> settings = CollectExtSetFunctions(manager, /*withColorMode=*/false);
    const auto current = core.GetCurrentItems(settings, UICore::ItemScope::kAvailable);
    for (const FunctionID function : settings) {
      const auto found = current.find(function);
      if (found == current.end() || function == FID_QPE_EFFECT) continue;
      const std::wstring value = function == qpeMode ? FormatQpeModeText(page_, found->second, -1)
                                                     : manager.GetItemText(function, *found->second);
      AppendInfoLine(text, manager.GetFunctionText(function), value);
    }
  } else if (const auto recommended = core.GetRecommendItems(ModeFunction(page_), *selected)) {
    const std::vector<CCoreBaseInfo*>& entries = *recommended;
    for (size_t at = 0; at < entries.size(); ++at) {
      const FunctionID function = entries[at]->GetAttributeInt(attr::kFunction).value_or(0);
      const ItemID item = entries[at]->GetAttributeInt(attr::kId).value_or(0);
      if (function == colorMode || function == FID_QPE_EFFECT) continue;
      std::wstring value;
      if (function == qpeMode) {
        const bool strengthFollows =
            at + 1 < entries.size() && entries[at + 1]->GetAttributeInt(attr::kFunction) == FID_QPE_EFFECT;
        if (!strengthFollows) continue;
        const auto level = CCoreItemInfo::CopyOf(*entries[++at])->GetNumericValue();
        value = FormatQpeModeText(page_, core.GetItem(function, item), static_cast<int>(level.value_or(0)));
      } else if (const CCoreItemInfo* node = core.GetItem(function, item)) {
        auto shown = CCoreItemInfo::CopyOf(*node);
        if (const auto number = CCoreItemInfo::CopyOf(*entries[at])->GetNumericValue()) shown->SetNumericValue(*number);
        value = manager.GetItemText(function, *shown);
      }
      AppendInfoLine(text, manager.GetFunctionText(function), value);
    }
  }
  ShowText(text);
}

}  // namespace UIProc
