#include "ui/pages/favorites/favorite_store.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "base/error_trap.h"
#include "base/identity.h"
#include "core/xml/xml_core.h"
#include "devmode/conv_page_dev.h"
#include "printer/installation.h"
#include "storage/key_map.h"
#include "storage/store_key.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/controls/messages.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/ps_dlg_obj.h"
#include "ui/pages/common/reset_settings.h"

namespace UIProc {
namespace {

using UICore::CCoreItemInfo;
using UICore::CUICore;

// A favourite's value is named by its ItemID as "%4d" names it; user ItemIDs have four digits.
std::wstring FavoriteDevmodeValue(ItemID item) {
  std::wstring name = std::to_wstring(item);
  if (name.size() < 4) name.insert(0, 4 - name.size(), L' ');
  return name;
}

CUICore& CoreOf(const CPsDlgObj& page) { return page.GetManager().GetUICore(); }

std::unique_ptr<CCoreItemInfo> MakeFavoriteItem(ItemID item, std::wstring_view name, std::wstring_view comment,
                                                UINT icon) {
  auto favorite = std::make_unique<CCoreItemInfo>(item);
  favorite->SetAttributeInt(attr::kStringId, 0);
  favorite->SetChildText(tag::kText, name.substr(0, kFavoriteTextLimit));
  favorite->SetAttributeInt(attr::kExplanationId, 0);
  favorite->SetChildText(tag::kExplanation, comment.substr(0, kFavoriteTextLimit));
  favorite->SetAttributeInt(attr::kPictureId, icon & 0xFFFF);
  return favorite;
}

UINT ChosenIcon(CUICore& core) {
  const CCoreItemInfo* icon = core.GetCurrentItem(FID_FAVORITE_ICON);
  return icon ? icon->GetAttributeInt(attr::kPictureId).value_or(0) : 0;
}

// Under the edit: whether the ItemID still names the entry that the sheet lists under that name. Another sheet may have
// deleted it and given its ItemID to a new favourite.
bool IsStillListed(const CUIData& names, ItemID item, std::wstring_view listed) {
  const CCoreItemInfo* node = names.GetItem(item);
  return node && names.GetItemText(*node) == listed;
}

// Puts the favourite into the list, in place of the one with its ItemID or else right behind FAVORITE_ITEM_CHANGED, and
// saves the list. When the save fails the list is put back as it was.
bool ListFavorite(CUICore& core, std::unique_ptr<CCoreItemInfo> favorite) {
  const ItemID item = favorite->GetID().value_or(0);
  const CCoreItemInfo* old = core.GetItem(FID_FAVORITE, item);
  std::unique_ptr<CCoreItemInfo> replaced = old ? CCoreItemInfo::CopyOf(*old) : nullptr;
  if (!core.InsertItemNode(FID_FAVORITE, FAVORITE_ITEM_CHANGED, std::move(favorite), kUserItem, kNoSave)) return false;
  if (!replaced) core.MoveItem(FID_FAVORITE, core.GetItem(FID_FAVORITE, item), +1);
  if (!core.SaveItemList(FID_FAVORITE)) {
    if (replaced) {
      core.InsertItemNode(FID_FAVORITE, FAVORITE_ITEM_CHANGED, std::move(replaced), kUserItem, kNoSave);
    } else {
      core.DeleteItem(FID_FAVORITE, item, kNoSave);
    }
    return false;
  }
  core.SetItem(FID_FAVORITE, core.GetItem(FID_FAVORITE, item));
  core.SetModifiedFlag(false);
  return true;
}

// Stores the record and lists the favourite; or leaves every favourite, and any record that its ItemID had, as they
// were. Under the edit that chose the ItemID, so that no other sheet writes the same record meanwhile.
bool KeepFavorite(CPsDlgObj& page, std::unique_ptr<CCoreItemInfo> favorite, const DriverDevmode& devmode) {
  CUICore& core = CoreOf(page);
  const ItemID item = favorite->GetID().value_or(0);
  const std::unique_ptr<DriverDevmode> replaced = LoadFavoriteDevmode(item, page);
  if (!SaveFavoriteDevmode(page, item, devmode)) return false;
  if (ListFavorite(core, std::move(favorite))) return true;
  if (replaced) {
    static_cast<void>(SaveFavoriteDevmode(page, item, *replaced));
  } else {
    DeleteFavoriteDevmode(page, item);
  }
  return false;
}

// Under the edit: the name and the limit as the store has them now. A name that a favourite has now is replaced only
// when the user agreed to that.
FavoriteOutcome SaveUnderEdit(CPsDlgObj& dialog, const CUIData& names, std::wstring_view name,
                              std::wstring_view comment, bool replace) {
  CUIProcMgr& manager = dialog.GetManager();
  const CFavoritesEdit edit{manager.GetUICore()};
  if (!edit) return FavoriteOutcome::kFailed;
  ItemID item = 0;
  if (const auto taken = FindUserFavoriteByName(dialog, names, name)) {
    if (!replace) return FavoriteOutcome::kNameTaken;
    item = *taken;
  } else if (CountUserFavorites(dialog) >= MAX_USER_FAVORITES) {
    return FavoriteOutcome::kNoRoom;
  } else {
    item = GetNextUserFavoriteID(dialog);
  }
  // The record is taken as if the favourite were current already, so that it names the favourite.
  DriverDevmode devmode = manager.DevmodeConverter().GetDEVMODE(manager.GetCore(), kFromCurrent);
  devmode.favorite = static_cast<WORD>(item);
  devmode.ClearTransientFlags();
  return KeepFavorite(dialog, MakeFavoriteItem(item, name, comment, ChosenIcon(manager.GetUICore())), devmode)
             ? FavoriteOutcome::kDone
             : FavoriteOutcome::kFailed;
}

// Where an item stands in the function's list.
std::optional<ptrdiff_t> PositionOf(CUICore& core, ItemID item) {
  const std::vector<ItemID> items = core.GetItemIDList(FID_FAVORITE);
  const auto found = std::ranges::find(items, item);
  if (found == items.end()) return std::nullopt;
  return found - items.begin();
}

// Under the edit: the entry as the store has it now. One that is no longer stored, or whose ItemID now names another
// favourite, is deleted already.
FavoriteOutcome DeleteUnderEdit(CPsDlgObj& page, ItemID item, const std::optional<std::wstring>& name) {
  CUICore& core = CoreOf(page);
  const CFavoritesEdit edit{core};
  if (!edit) return FavoriteOutcome::kFailed;
  const CCoreItemInfo* node = core.GetItem(FID_FAVORITE, item);
  const auto position = PositionOf(core, item);
  if (!node || !position || node->GetTextValue() != name) return FavoriteOutcome::kDone;

  // The entry goes first, and its settings only once the list without it is saved: a value that outlives its entry is
  // harmless, and a new favourite of its ItemID replaces it. Both while the edit holds, so that no other sheet has
  // taken the ItemID for a favourite of its own in between.
  std::unique_ptr<CCoreItemInfo> kept = CCoreItemInfo::CopyOf(*node);
  const bool wasCurrent = core.GetCurrentItemID(FID_FAVORITE) == item;
  if (!core.DeleteItem(FID_FAVORITE, item, kNoSave)) return FavoriteOutcome::kFailed;
  if (!core.SaveItemList(FID_FAVORITE)) {
    if (core.InsertItemNode(FID_FAVORITE, FAVORITE_ITEM_CHANGED, std::move(kept), kUserItem, kNoSave)) {
      if (const auto now = PositionOf(core, item)) {
        core.MoveItem(FID_FAVORITE, core.GetItem(FID_FAVORITE, item), static_cast<int>(*position - *now));
      }
      if (wasCurrent) core.SetCurrentItemID(FID_FAVORITE, item);
    }
    return FavoriteOutcome::kFailed;
  }
  DeleteFavoriteDevmode(page, item);
  return FavoriteOutcome::kDone;
}

}  // namespace

std::optional<std::wstring> GetPresetDataKeyPath(const CUIProcMgr& manager) {
  const UserIF::CPrinterHandleInfo& printer = manager.PrinterInfo();
  if (!printer.IsComplete()) return std::nullopt;
  const std::wstring driver = GetDriverNameForInstall(printer.PrinterName(), printer.DataFile());
  // Without the user's name the key would be shared by everyone whose name cannot be read.
  const auto user = GetUserNameString();
  if (driver.empty() || printer.PrinterName().empty() || !user || user->empty()) return std::nullopt;
  return PresetDataKeyPath(driver, printer.PrinterName());
}

std::optional<std::wstring> GetPresetDataKeyPath(const CPsDlgObj& page) {
  return GetPresetDataKeyPath(page.GetManager());
}

bool SaveFavoriteDevmode(const CPsDlgObj& page, ItemID item, const DriverDevmode& devmode) {
  return Guarded(false, [&] {
    const auto path = GetPresetDataKeyPath(page);
    if (!path) return false;
    StoreKey key = StoreKey::Create(*path);
    return key.SetBytes(FavoriteDevmodeValue(item).c_str(), BytesOf(devmode)) && key.Close();
  });
}

std::unique_ptr<DriverDevmode> LoadFavoriteDevmode(ItemID item, const CPsDlgObj& page) {
  return Guarded(nullptr, [&]() -> std::unique_ptr<DriverDevmode> {
    const auto path = GetPresetDataKeyPath(page);
    if (!path) return nullptr;
    const auto stored = StoreKey::Open(*path).GetBytes(FavoriteDevmodeValue(item).c_str(), sizeof(DriverDevmode));
    if (!stored || stored->size() != sizeof(DriverDevmode)) return nullptr;
    auto devmode = std::make_unique<DriverDevmode>();
    std::memcpy(devmode.get(), stored->data(), sizeof(DriverDevmode));
    return devmode;
  });
}

void DeleteFavoriteDevmode(const CPsDlgObj& page, ItemID item) {
  Attempt([&] {
    const auto path = GetPresetDataKeyPath(page);
    if (!path) return;
    StoreKey key = StoreKey::Create(*path);
    if (!key) return;
    key.DeleteValue(FavoriteDevmodeValue(item).c_str());
    static_cast<void>(key.Close());
  });
}

bool ReadFavoriteShowFirst(const CPsDlgObj& page) {
  return Guarded(false, [&] {
    const auto path = GetPresetDataKeyPath(page);
    return path && StoreKey::Open(*path).GetDword(L"SHOWFIRST").value_or(0) != 0;
  });
}

ItemID GetNextUserFavoriteID(const CPsDlgObj& page) {
  const std::vector<ItemID> items = CoreOf(page).GetItemIDList(FID_FAVORITE);
  ItemID candidate = FAVORITE_FIRST_USER;
  while (std::ranges::find(items, candidate) != items.end()) ++candidate;
  return candidate;
}

size_t CountUserFavorites(const CPsDlgObj& page) {
  return static_cast<size_t>(std::ranges::count_if(CoreOf(page).GetItemIDList(FID_FAVORITE), IsUserFavorite));
}

std::optional<ItemID> FindFavoriteByName(const CPsDlgObj& page, const CUIData& names, std::wstring_view name,
                                         FavoriteRange range) {
  for (const CCoreItemInfo* item : CoreOf(page).GetItemList(FID_FAVORITE)) {
    const ItemID id = item->GetID().value_or(0);
    if (range == FavoriteRange::kUser && !IsUserFavorite(id)) continue;
    if (range == FavoriteRange::kBuiltIn && IsUserFavorite(id)) continue;
    if (names.GetItemText(*item) == name) return id;
  }
  return std::nullopt;
}

void ApplyFavoriteDevmode(CPsDlgObj& page, DriverDevmode devmode) {
  Attempt([&] {
    ResetMarkedSettings(page);
    CUIProcMgr& manager = page.GetManager();
    devmode.ClearTransientFlags();
    const auto* record = reinterpret_cast<const DEVMODEW*>(&devmode);
    CConvPageDev converter;
    if (!converter.Init(manager.PrinterHandle(), record, manager.CoreCreator(), &manager.ModelHolder(),
                        /*addForms=*/false, nullptr)) {
      return;
    }
    converter.SetDEVMODEtoUICore(record, manager.GetCore());
  });
}

bool SaveCurrentAsFavorite(CPsDlgObj& dialog, const CUIData& names, std::wstring_view name, std::wstring_view comment) {
  name = name.substr(0, kFavoriteTextLimit);
  // Asked from what the sheet lists; the edit checks again against the store.
  bool replace = false;
  if (FindUserFavoriteByName(dialog, names, name)) {
    if (!AskYesNo(dialog, IDS_FAVORITE_NAME_TAKEN)) return false;
    replace = true;
  } else if (FindBuiltinFavoriteByName(dialog, names, name) || IsFavoriteNameEmpty(name)) {
    ShowNotice(dialog, IDS_FAVORITE_NAME_INVALID);
    return false;
  }
  for (;;) {
    switch (SaveUnderEdit(dialog, names, name, comment, replace)) {
      case FavoriteOutcome::kDone:
        return true;
      case FavoriteOutcome::kNameTaken:
        // Another sheet saved a favourite of this name meanwhile. Once replace is agreed, this cannot come again.
        if (!AskYesNo(dialog, IDS_FAVORITE_NAME_TAKEN)) return false;
        replace = true;
        break;
      case FavoriteOutcome::kNoRoom:
        ShowNotice(dialog, IDS_TOO_MANY_FAVORITES);
        return false;
      case FavoriteOutcome::kFailed:
        ShowRefusal(dialog, IDS_FAVORITES_NOT_SAVED);
        return false;
    }
  }
}

bool ApplyUserFavorite(CPsDlgObj& page, const CUIData& names, ItemID item, std::wstring_view listed) {
  std::unique_ptr<DriverDevmode> devmode;
  {
    // Read under the lock, so that no other sheet gives the ItemID to another favourite in between.
    const CFavoritesEdit edit{CoreOf(page)};
    if (edit && IsStillListed(names, item, listed)) devmode = LoadFavoriteDevmode(item, page);
  }
  if (!devmode) return false;
  ApplyFavoriteDevmode(page, *devmode);
  if (page.IsPage()) NotifyChanged(page);
  CoreOf(page).SetModifiedFlag(false);
  return true;
}

bool DeleteCurrentFavorite(CPsDlgObj& page) {
  if (!AskYesNo(page, IDS_ASK_DELETE_FAVORITE)) return false;
  CUICore& core = CoreOf(page);
  const FunctionID function = GetCtrlFunction(page, IDC_FAVORITE_USER_LIST);
  const auto item = core.GetCurrentItemID(function ? function : FID_FAVORITE);
  const CCoreItemInfo* node = item && IsUserFavorite(*item) ? core.GetItem(FID_FAVORITE, *item) : nullptr;
  if (!node) return false;

  if (DeleteUnderEdit(page, *item, node->GetTextValue()) != FavoriteOutcome::kDone) {
    ShowRefusal(page, IDS_FAVORITES_NOT_SAVED);
    return false;
  }
  core.SetCurrentItemID(FID_FAVORITE, FAVORITE_ITEM_STANDARD);
  ResetMarkedSettings(page);
  core.SetModifiedFlag(false);
  return true;
}

std::optional<ItemID> AddUserFavorite(CPsDlgObj& page, std::wstring_view name, std::wstring_view comment, UINT icon,
                                      DriverDevmode& devmode) {
  const ItemID item = GetNextUserFavoriteID(page);
  devmode.favorite = static_cast<WORD>(item);
  if (!KeepFavorite(page, MakeFavoriteItem(item, name, comment, icon), devmode)) return std::nullopt;
  return item;
}

bool HasRoomForFavorite(CPsDlgObj& page) {
  {
    // A failed edit leaves the sheet's own list to count; the change that follows tells the user when it fails.
    const CFavoritesEdit edit{CoreOf(page)};
  }
  return CountUserFavorites(page) < MAX_USER_FAVORITES;
}

bool MoveFavorite(CPsDlgObj& page, const CUIData& names, ItemID item, std::wstring_view listed,
                  const std::function<std::optional<int>()>& offset) {
  CUICore& core = CoreOf(page);
  const FunctionID function = names.GetFunction();
  bool moved = false;
  bool failed = false;
  {
    const CFavoritesEdit edit{core};
    // One that is no longer stored under its ItemID is gone, and moves nothing in its place.
    const auto by = edit && IsStillListed(names, item, listed) ? offset() : std::nullopt;
    failed = !edit;
    if (by && *by != 0 && core.MoveItem(function, core.GetItem(function, item), *by)) {
      moved = core.SaveItemList(function);
      failed = !moved;
      if (failed) core.MoveItem(function, core.GetItem(function, item), -*by);
    }
  }
  if (failed) ShowRefusal(page, IDS_FAVORITES_NOT_SAVED);
  return moved;
}

CFavoritesEdit::CFavoritesEdit(CUICore& core)
    : core_{core}, current_{CurrentUserFavorite(core)}, edit_{core, {FID_FAVORITE}} {
  if (edit_) FollowCurrent();
}

std::optional<CFavoritesEdit::Current> CFavoritesEdit::CurrentUserFavorite(CUICore& core) {
  const auto item = core.GetCurrentItemID(FID_FAVORITE);
  const CCoreItemInfo* node = item && IsUserFavorite(*item) ? core.GetItem(FID_FAVORITE, *item) : nullptr;
  if (!node) return std::nullopt;
  return Current{*item, node->GetTextValue()};
}

void CFavoritesEdit::FollowCurrent() {
  if (!current_) return;
  const CCoreItemInfo* node = core_.GetItem(FID_FAVORITE, current_->item);
  if (node && node->GetTextValue() == current_->name && core_.GetCurrentItemID(FID_FAVORITE) == current_->item) return;
  core_.SetCurrentItemID(FID_FAVORITE, FAVORITE_ITEM_CHANGED);
  core_.SetModifiedFlag(true);
}

}  // namespace UIProc
