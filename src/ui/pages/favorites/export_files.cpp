/*
 * Carries a user's favourite out to a file and back in. Export gathers the current favourite's
 * name, comment, icon and stored settings into one fixed-size record before it asks for a path,
 * then writes the record as raw bytes. Import reads such a record, checks it against the page's
 * driver and the names already listed, and adds it to the stored favourites. Names and room are
 * looked at again when adding, because the list can change while a dialog is open, and a clash
 * found then leads back to the question to the user.
 */
#include "ui/pages/favorites/export_files.h"

#include <array>
#include <cstring>

#include "base/files.h"
#include "base/text.h"
#include "core/xml/xml_core.h"
#include "storage/file_streams.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/controls/messages.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/ids/string_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/ps_dlg_obj.h"
#include "ui/pages/common/file_dialogs.h"
#include "ui/pages/favorites/favorite_controls.h"
#include "ui/pages/favorites/favorite_store.h"

namespace UIProc {
namespace {

// Pairs of description and pattern, each ended by a null. The literal's own terminator supplies
// the second null that ends the list.
constexpr wchar_t kFilter[] = L"Configuration File (*.vqc)\0*.vqc\0all files(*.*)\0*.*\0";
// Also the prefix of the temporary file's name, of which GetTempFileNameW uses three characters at
// most.
constexpr wchar_t kExtension[] = L"vqc";
constexpr std::wstring_view kInvalidFileNameChars = L"\\/:*?\"<>|";
constexpr int kLastUniqueNumber = 10;

std::wstring SelectedFavoriteName(const CComCtrl& control) {
  const auto* list = control.GetPsDlgObj().FindControl<CItemList>(IDC_FAVORITE_LIST);
  return list ? list->GetLBText(list->GetCurSel()) : std::wstring{};
}

// A field has room for 256 characters, but a favourite's text stops at kFavoriteTextLimit.
// Checking and adding both cut the name here, so that they look for the same one.
std::wstring Bounded(std::span<const wchar_t> field) {
  return std::wstring{FieldText(field).substr(0, kFavoriteTextLimit)};
}

// The names that a favourite is told apart by: those of the list on the page.
const CUIData* FavoriteNames(const CComCtrl& control) {
  // Null when the page has no list. MakeUniqueFavoriteName then takes its first candidate, while
  // the import steps give up.
  const CComCtrl* list = control.GetPsDlgObj().FindControl(IDC_FAVORITE_LIST);
  return list ? &list->GetUIData() : nullptr;
}

}  // namespace

// For example, "A4: 2/1" becomes "A4 21". A name made up only of such characters becomes empty.
std::wstring RemoveInvalidFileNameChars(std::wstring_view name) {
  std::wstring kept;
  for (const wchar_t c : name) {
    if (kInvalidFileNameChars.find(c) == std::wstring_view::npos) kept += c;
  }
  return kept;
}

std::wstring MakeUniqueFavoriteName(const CComCtrl& control, std::wstring_view name) {
  const CUIData* names = FavoriteNames(control);
  std::wstring candidate;
  for (int n = 1; n <= kLastUniqueNumber; ++n) {
    // The number goes in front before the text is cut, so a long name loses its end and never its
    // number. With "(1) - Draft" taken, "Draft" becomes "(2) - Draft".
    candidate = (L"(" + std::to_wstring(n) + L") - ").append(name).substr(0, kFavoriteTextLimit);
    if (!names || !FindUserFavoriteByName(control.GetPsDlgObj(), *names, candidate)) break;
  }
  return candidate;
}

std::optional<std::wstring> ShowImportFileDialog(const CComCtrl& control) {
  return AskOpenFileName(control.GetPsDlgObj().GetHWND(),
                         {.filter = kFilter,
                          .filterIndex = 1,
                          .defaultExtension = kExtension,
                          .title = L"Import",
                          .flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY});
}

std::optional<std::wstring> ShowExportFileDialog(const CComCtrl& control, std::wstring_view name) {
  // The extension is added before the cleaning, which lets its dot through, so a name with no
  // usable character still gives ".vqc". The cut leaves room for the terminator in a buffer of
  // MAX_PATH.
  const std::wstring initial =
      RemoveInvalidFileNameChars(std::wstring{name} + L"." + kExtension).substr(0, MAX_PATH - 1);
  // The user agrees to replace an existing file in this dialog, which is why WriteFavoriteFile
  // replaces it without asking.
  return AskSaveFileName(control.GetPsDlgObj().GetHWND(), {.filter = kFilter,
                                                           .filterIndex = 0,
                                                           .defaultExtension = kExtension,
                                                           .title = L"Export",
                                                           .flags = OFN_OVERWRITEPROMPT,
                                                           .initialName = initial});
}

std::optional<FavoriteExportRecord> BuildFavoriteExportRecord(const CComCtrl& control) {
  CPsDlgObj& page = control.GetPsDlgObj();
  UICore::CUICore& core = page.GetManager().GetUICore();
  const auto item = core.GetCurrentItemID(FID_FAVORITE);
  if (!item) return std::nullopt;
  const std::unique_ptr<DriverDevmode> devmode = LoadFavoriteDevmode(*item, page);
  const UICore::CCoreItemInfo* node = core.GetItem(FID_FAVORITE, *item);
  if (!devmode || !node) return std::nullopt;

  // The record goes to the file whole, including what lies behind the end of each text, so it
  // starts out as zeros.
  FavoriteExportRecord record{};
  record.icon = node->GetAttributeInt(attr::kPictureId).value_or(0);
  SetFieldText(record.name, SelectedFavoriteName(control).substr(0, kFavoriteTextLimit));
  const HWND comment = GetDlgItem(page.GetHWND(), IDC_FAVORITE_EXPLANATION);
  // The comment is the text now in the page's field, not one read from the store. GetWindowTextW
  // counts the terminator in the size, so at most 255 characters arrive; without the field the
  // comment stays empty.
  std::array<wchar_t, kFavoriteFileText> text{};
  if (comment) GetWindowTextW(comment, text.data(), static_cast<int>(text.size()));
  SetFieldText(record.comment, FieldText(text));
  record.devmode = *devmode;
  return record;
}

// The record is written under a name of its own in the chosen folder and then put in the place of the chosen file, so
// that an earlier file stays whole until the new one is, and no other file of the user's is touched.
bool WriteFavoriteFile(const std::wstring& path, const FavoriteExportRecord& record) {
  std::wstring folder{FolderOf(path)};
  // A bare file name has no folder part and means the current directory. The temporary file has to
  // be on the same volume as the target, since the move below is not allowed to copy.
  if (folder.empty()) folder = L".";
  std::array<wchar_t, MAX_PATH> temporary{};
  // With 0 as its number, GetTempFileNameW also creates the file under the name that it picks, so
  // each failure after this point has to delete it.
  if (GetTempFileNameW(folder.c_str(), kExtension, 0, temporary.data()) == 0) return false;
  VQFILE::CVQFile file;
  bool written =
      file.Open(temporary.data(), kFileWrite | kFileCreateAlways) && file.Write(BytesOf(record)) == sizeof record;
  // Close stands first so that it runs after a failed write too. Its own failure counts as well,
  // and the file must be closed before it is moved or deleted.
  written = file.Close() && written;
  if (written && MoveFileExW(temporary.data(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return true;
  }
  DeleteFileW(temporary.data());
  return false;
}

std::optional<FavoriteExportRecord> ReadFavoriteFile(const std::wstring& path) {
  VQFILE::CVQFile file;
  if (!file.Open(path, kFileRead | kFileOpenExisting)) return std::nullopt;
  // Both a shorter and a longer file are turned away before anything is read. The bytes are copied
  // straight into the record, so the struct's layout is the file format.
  if (file.GetSize() != sizeof(FavoriteExportRecord)) return std::nullopt;
  FavoriteExportRecord record{};
  if (file.Read(WritableBytesOf(record)) != sizeof record) return std::nullopt;
  return record;
}

ImportedName ValidateImportedFavorite(const CComCtrl& control, const FavoriteExportRecord& record) {
  CPsDlgObj& page = control.GetPsDlgObj();
  std::wstring driver = GetPageDriverNameForInstall(page);
  // dmDeviceName holds CCHDEVICENAME characters with its terminator, 31 without it, so a driver
  // name of 40 characters is compared by its first 31. An empty driver name is refused, or it
  // would match a record with a blank device name.
  driver.resize(std::min<size_t>(driver.size(), CCHDEVICENAME - 1));
  if (driver.empty() || FieldText(record.devmode.dm.dmDeviceName) != driver) return ImportedName::kRefused;

  const CUIData* names = FavoriteNames(control);
  if (!names) return ImportedName::kRefused;
  const std::wstring name = Bounded(record.name);
  // The user's own favourites come first because a number in front can settle that clash. A
  // built-in favourite's name, or an empty one, ends the import with a notice.
  if (FindUserFavoriteByName(page, *names, name)) {
    return AskYesNo(page, IDS_FAVORITE_NAME_TAKEN) ? ImportedName::kMadeUnique : ImportedName::kRefused;
  }
  if (FindBuiltinFavoriteByName(page, *names, name) || IsFavoriteNameEmpty(name)) {
    ShowNotice(page, IDS_FAVORITE_NAME_INVALID);
    return ImportedName::kRefused;
  }
  return ImportedName::kAsItIs;
}

FavoriteOutcome AddImportedFavorite(const CComCtrl& control, FavoriteExportRecord& record, ImportedName name) {
  CPsDlgObj& page = control.GetPsDlgObj();
  // The edit stays open until the function returns, so the lookup, the count and the adding all
  // happen within it.
  const CFavoritesEdit edit{page.GetManager().GetUICore()};
  const CUIData* names = FavoriteNames(control);
  if (!edit || !names) return FavoriteOutcome::kFailed;
  const std::wstring wanted = Bounded(record.name);
  if (FindUserFavoriteByName(page, *names, wanted)) {
    // The agreement to a unique name matters only while the clash exists: if the name has become
    // free, it is used as it is.
    if (name != ImportedName::kMadeUnique) return FavoriteOutcome::kNameTaken;
    SetFieldText(record.name, MakeUniqueFavoriteName(control, wanted));
  }
  if (CountUserFavorites(page) >= MAX_USER_FAVORITES) return FavoriteOutcome::kNoRoom;
  const auto added =
      AddUserFavorite(page, Bounded(record.name), Bounded(record.comment), record.icon & 0xFFFF, record.devmode);
  return added ? FavoriteOutcome::kDone : FavoriteOutcome::kFailed;
}

CtrlState CExportButton::FilterState(CtrlState /*state*/) { return EnabledIf(IsUserFavoriteCurrent(page_)); }

bool CExportButton::OnClick() {
  // The record is complete before the dialog opens, and a cancelled dialog writes nothing. The
  // base class gets the click in either case.
  const std::optional<FavoriteExportRecord> record = BuildFavoriteExportRecord(*this);
  if (record) {
    const auto path = ShowExportFileDialog(*this, SelectedFavoriteName(*this));
    if (path && !WriteFavoriteFile(*path, *record)) ShowRefusal(page_, IDS_FAVORITE_NOT_EXPORTED);
  }
  return CButton::OnClick();
}

bool CImportButton::OnClick() {
  // Asked early to spare the user a pointless choice of file. AddImportedFavorite counts again, as
  // the list may have filled up meanwhile.
  if (!HasRoomForFavorite(page_)) {
    MessageBoxFromResource(page_, IDS_NO_ROOM_TO_IMPORT, IDS_WARNING_CAPTION, MB_OK);
    return CButton::OnClick();
  }
  const auto path = ShowImportFileDialog(*this);
  if (!path) return CButton::OnClick();

  auto record = ReadFavoriteFile(*path);
  // A file that could not be read counts as refused, so the loop is skipped and the settings stay
  // as they are.
  ImportedName name = record ? ValidateImportedFavorite(*this, *record) : ImportedName::kRefused;
  bool stored = false;
  // Only kNameTaken leads to another round; the other outcomes leave the loop. If the user then
  // declines, it ends without applying the settings.
  while (name != ImportedName::kRefused) {
    const FavoriteOutcome outcome = AddImportedFavorite(*this, *record, name);
    stored = outcome == FavoriteOutcome::kDone;
    if (outcome == FavoriteOutcome::kNameTaken) {
      // Another sheet stored a favourite of this name meanwhile. Once a unique name is agreed, this cannot come again.
      name = AskYesNo(page_, IDS_FAVORITE_NAME_TAKEN) ? ImportedName::kMadeUnique : ImportedName::kRefused;
      continue;
    }
    // Unlike a failed store, a full list ends the import before the settings are applied.
    if (outcome == FavoriteOutcome::kNoRoom) {
      MessageBoxFromResource(page_, IDS_NO_ROOM_TO_IMPORT, IDS_WARNING_CAPTION, MB_OK);
      break;
    }
    if (outcome == FavoriteOutcome::kFailed) ShowRefusal(page_, IDS_FAVORITES_NOT_SAVED);
    // The settings are applied even when the favourite could not be kept, as the user asked for them.
    ApplyFavoriteDevmode(page_, record->devmode);
    break;
  }
  // The imported favourite is current now, with its own settings. Otherwise the settings are what they were, or the
  // file's without a favourite to name them, and "Changed settings" stays in the list if it was there.
  if (stored) GetCore().SetModifiedFlag(false);
  return CButton::OnClick();
}

}  // namespace UIProc
