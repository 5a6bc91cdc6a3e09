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

enum class NameCheck { kRefused, kNew, kReplace };

struct NameDecision {
  NameCheck check;
  ItemID item = 0;
};

NameDecision CheckFavoriteName(CPsDlgObj& dialog, const CUIData& names, std::wstring_view name) {
  if (const auto taken = FindUserFavoriteByName(dialog, names, name)) {
    if (!AskYesNo(dialog, IDS_FAVORITE_NAME_TAKEN)) return {NameCheck::kRefused};
    return {NameCheck::kReplace, *taken};
  }
  if (FindBuiltinFavoriteByName(dialog, names, name) || IsFavoriteNameEmpty(name)) {
    ShowNotice(dialog, IDS_FAVORITE_NAME_INVALID);
    return {NameCheck::kRefused};
  }
  if (CountUserFavorites(dialog) >= MAX_USER_FAVORITES) {
    ShowNotice(dialog, IDS_TOO_MANY_FAVORITES);
    return {NameCheck::kRefused};
  }
  return {NameCheck::kNew, GetNextUserFavoriteID(dialog)};
}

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

// Puts the favourite into the list: in place of the one with its ItemID, or else right behind FAVORITE_ITEM_CHANGED.
bool ListFavorite(CUICore& core, std::unique_ptr<CCoreItemInfo> favorite, bool replacing) {
  const ItemID item = favorite->GetID().value_or(0);
  if (!core.InsertItemNode(FID_FAVORITE, FAVORITE_ITEM_CHANGED, std::move(favorite), kUserItem, kNoSave)) return false;
  CCoreItemInfo* listed = core.GetItem(FID_FAVORITE, item);
  if (!replacing) core.MoveItem(FID_FAVORITE, listed, +1);
  core.SetItem(FID_FAVORITE, listed);
  core.SetModifiedFlag(false);
  return true;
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
  const NameDecision decision = CheckFavoriteName(dialog, names, name);
  if (decision.check == NameCheck::kRefused) return false;

  CUIProcMgr& manager = dialog.GetManager();
  CUICore& core = manager.GetUICore();
  // The record is taken as if the favourite were current already, so that it names the favourite.
  DriverDevmode devmode = manager.DevmodeConverter().GetDEVMODE(manager.GetCore(), kFromCurrent);
  devmode.favorite = static_cast<WORD>(decision.item);
  devmode.ClearTransientFlags();
  if (!SaveFavoriteDevmode(dialog, decision.item, devmode)) return false;

  const bool replacing = decision.check == NameCheck::kReplace;
  if (!ListFavorite(core, MakeFavoriteItem(decision.item, name, comment, ChosenIcon(core)), replacing)) {
    if (!replacing) DeleteFavoriteDevmode(dialog, decision.item);
    return false;
  }
  core.SaveItemList(FID_FAVORITE);
  return true;
}

bool ApplyUserFavorite(CPsDlgObj& page, ItemID item) {
  const std::unique_ptr<DriverDevmode> devmode = LoadFavoriteDevmode(item, page);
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
  if (!item || !IsUserFavorite(*item)) return false;

  // The entry goes first: a value that outlives it is harmless, and a new favourite of its ItemID replaces it.
  if (!core.DeleteItem(FID_FAVORITE, *item, kNoSave)) return false;
  core.SaveItemList(FID_FAVORITE);
  DeleteFavoriteDevmode(page, *item);
  core.SetCurrentItemID(FID_FAVORITE, FAVORITE_ITEM_STANDARD);
  ResetMarkedSettings(page);
  core.SetModifiedFlag(false);
  return true;
}

std::optional<ItemID> AddUserFavorite(CPsDlgObj& page, std::wstring_view name, std::wstring_view comment, UINT icon,
                                      DriverDevmode& devmode) {
  CUICore& core = CoreOf(page);
  const ItemID item = GetNextUserFavoriteID(page);
  devmode.favorite = static_cast<WORD>(item);
  if (!SaveFavoriteDevmode(page, item, devmode)) return std::nullopt;
  if (!ListFavorite(core, MakeFavoriteItem(item, name, comment, icon), /*replacing=*/false)) {
    DeleteFavoriteDevmode(page, item);
    return std::nullopt;
  }
  core.SaveItemList(FID_FAVORITE);
  return item;
}

}  // namespace UIProc
