// The user's favourites: named sets of settings. Their entries (name, comment, icon, order) are user items of
// FID_FAVORITE, which the settings core keeps; the settings of each are a whole DEVMODE in the settings store.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/core_types.h"
#include "core/xml/stored_items_edit.h"
#include "printer/driver_devmode.h"

namespace UIProc {

class CPsDlgObj;
class CUIData;
class CUIProcMgr;

// The built-in favourite that follows a deleted one.
inline constexpr ItemID FAVORITE_ITEM_STANDARD = 100;
// Stands for the settings as changed since a favourite was last applied. Listed only while they are.
inline constexpr ItemID FAVORITE_ITEM_CHANGED = 101;
inline constexpr ItemID FAVORITE_FIRST_USER = 1000;
inline constexpr size_t MAX_USER_FAVORITES = 10;
// Names and comments are read from their fields into buffers of 256 characters.
inline constexpr size_t kFavoriteTextLimit = 255;

inline constexpr UINT IDS_ASK_DELETE_FAVORITE = 5010;
inline constexpr UINT IDS_FAVORITE_NAME_TAKEN = 5023;
inline constexpr UINT IDS_TOO_MANY_FAVORITES = 7019;
inline constexpr UINT IDS_FAVORITE_NAME_INVALID = 7020;
inline constexpr UINT IDS_NO_ROOM_TO_IMPORT = 7023;
inline constexpr UINT IDS_FAVORITES_NOT_SAVED = 7021;
inline constexpr UINT IDS_FAVORITE_NOT_EXPORTED = 7022;

constexpr bool IsUserFavorite(ItemID item) noexcept { return item >= FAVORITE_FIRST_USER; }

// An edit of the favourites that keeps what the sheet shows current true to its settings. A favourite of the user's
// that is current may have been deleted by another sheet since, and its ItemID given to a new favourite of other
// settings: the settings are then those of no listed favourite, which the changed settings stand for.
class CFavoritesEdit {
 public:
  explicit CFavoritesEdit(UICore::CUICore& core);
  explicit operator bool() const noexcept { return static_cast<bool>(edit_); }

 private:
  struct Current {
    ItemID item;
    std::optional<std::wstring> name;
  };

  static std::optional<Current> CurrentUserFavorite(UICore::CUICore& core);
  void FollowCurrent();

  UICore::CUICore& core_;
  std::optional<Current> current_;
  UICore::CStoredItemsEdit edit_;
};

// FavoritesKey: the key of one driver, user and printer, which holds each favourite's settings as its
// FavoriteDevmodeValue, and "SHOWFIRST". Nothing when a name is missing.
std::optional<std::wstring> GetPresetDataKeyPath(const CUIProcMgr& manager);
std::optional<std::wstring> GetPresetDataKeyPath(const CPsDlgObj& page);

// Each reports a failure of the store, and the user sees no message for it.
bool SaveFavoriteDevmode(const CPsDlgObj& page, ItemID item, const DriverDevmode& devmode);
// Null unless the store holds a value of exactly the size of a DEVMODE: a shorter or longer one is no favourite's.
std::unique_ptr<DriverDevmode> LoadFavoriteDevmode(ItemID item, const CPsDlgObj& page);
// A missing value is no error.
void DeleteFavoriteDevmode(const CPsDlgObj& page, ItemID item);
bool ReadFavoriteShowFirst(const CPsDlgObj& page);

// The smallest ItemID from 1000 up that no favourite uses. Both read the sheet's list, which under a
// UICore::CStoredItemsEdit of FID_FAVORITE is the list as stored now.
ItemID GetNextUserFavoriteID(const CPsDlgObj& page);
size_t CountUserFavorites(const CPsDlgObj& page);

enum class FavoriteRange { kAll, kUser, kBuiltIn };
// By display name, compared exactly, which `names` gives for each item.
std::optional<ItemID> FindFavoriteByName(const CPsDlgObj& page, const CUIData& names, std::wstring_view name,
                                         FavoriteRange range);
inline std::optional<ItemID> FindUserFavoriteByName(const CPsDlgObj& page, const CUIData& names,
                                                    std::wstring_view name) {
  return FindFavoriteByName(page, names, name, FavoriteRange::kUser);
}
inline std::optional<ItemID> FindBuiltinFavoriteByName(const CPsDlgObj& page, const CUIData& names,
                                                       std::wstring_view name) {
  return FindFavoriteByName(page, names, name, FavoriteRange::kBuiltIn);
}
inline bool IsFavoriteNameEmpty(std::wstring_view name) noexcept { return name.empty(); }

// Resets the marked settings and loads the record into the settings core. Failures are swallowed.
void ApplyFavoriteDevmode(CPsDlgObj& page, DriverDevmode devmode);

// What the buttons and lists do. Each leaves the refresh of the controls to its caller.
//
// Other sheets and processes change the stored favourites too. So each change reads the list as it is stored now, under
// the store's lock (UICore::CStoredItemsEdit), takes its ItemID, limit and name checks from that, writes its settings
// and the list, and only then lets the lock go. The user is asked before, and told after.
//
// A favourite of the user's that is current, and that the stored list no longer holds under its ItemID and name, is
// current no more: the changed settings are then, as the settings are no listed favourite's.

// What such a change came to, once the lock is let go.
enum class FavoriteOutcome {
  kDone,
  kFailed,     // the store could not be read or written: every favourite is as it was
  kNameTaken,  // a favourite has the name now, and the user was not asked whether to replace it
  kNoRoom,     // MAX_USER_FAVORITES are stored
};

// Saves the current settings under the name: a new favourite, or after the user agrees the one of that name. The
// settings are stored and then the list; a failure of either leaves every favourite as it was, and the user is told.
bool SaveCurrentAsFavorite(CPsDlgObj& dialog, const CUIData& names, std::wstring_view name, std::wstring_view comment);
// The entry that the sheet lists under the ItemID and name, whose display name `names` gives. False when it is no
// longer stored under its ItemID, or has no stored settings: then nothing changes.
bool ApplyUserFavorite(CPsDlgObj& page, const CUIData& names, ItemID item, std::wstring_view listed);
// Asks first. False when the user declined, or when the list without it could not be saved: then it stays, and the
// user is told. One that is no longer stored counts as deleted.
bool DeleteCurrentFavorite(CPsDlgObj& page);
// Moves the entry that the sheet lists under the ItemID and name, in the function of `names`, by the offset that
// `offset` gives from the list as stored now, and saves the order; when the save fails, the item goes back and the
// user is told. Nothing moves when `offset` gives none, or when the entry is no longer stored under its ItemID. True
// when it moved.
bool MoveFavorite(CPsDlgObj& page, const CUIData& names, ItemID item, std::wstring_view listed,
                  const std::function<std::optional<int>()>& offset);

// Whether fewer than MAX_USER_FAVORITES are stored now. The sheet's list is brought up to date with the stored one
// first; when the store cannot be read, the sheet's own list is counted.
bool HasRoomForFavorite(CPsDlgObj& page);

// Only under a UICore::CStoredItemsEdit of FID_FAVORITE, which the caller ends before it tells the user anything. Adds
// a favourite with its stored settings right behind FAVORITE_ITEM_CHANGED under the next free ItemID, and makes it
// current. `devmode` gets the new ItemID. Nothing is listed or stored when either the settings or the list cannot be
// saved.
std::optional<ItemID> AddUserFavorite(CPsDlgObj& page, std::wstring_view name, std::wstring_view comment, UINT icon,
                                      DriverDevmode& devmode);

}  // namespace UIProc
