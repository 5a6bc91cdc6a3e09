// A user's favourite as a file of its own, to be read back on another printer of the driver or by another user.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "printer/driver_devmode.h"
#include "ui/framework/controls/buttons.h"
#include "ui/pages/favorites/favorite_store.h"

namespace UIProc {

inline constexpr size_t kFavoriteFileText = 256;

// The whole file: no header, no version, no checksum.
struct FavoriteExportRecord {
  uint32_t icon;
  wchar_t name[kFavoriteFileText];
  wchar_t comment[kFavoriteFileText];
  DriverDevmode devmode;
};
static_assert(sizeof(FavoriteExportRecord) == 5768);
static_assert(offsetof(FavoriteExportRecord, name) == 4);
static_assert(offsetof(FavoriteExportRecord, comment) == 516);
static_assert(offsetof(FavoriteExportRecord, devmode) == 1028);

// Leaves out the characters that a file name cannot hold; the rest keeps its order.
std::wstring RemoveInvalidFileNameChars(std::wstring_view name);

// "(n) - name" for the first n from 1 that no favourite of the user's has; at 10 that one whether it is free or not.
std::wstring MakeUniqueFavoriteName(const CComCtrl& control, std::wstring_view name);

std::optional<std::wstring> ShowImportFileDialog(const CComCtrl& control);
std::optional<std::wstring> ShowExportFileDialog(const CComCtrl& control, std::wstring_view name);

// The current favourite with its stored settings. Nothing when either is missing.
std::optional<FavoriteExportRecord> BuildFavoriteExportRecord(const CComCtrl& control);
// What the user agreed to for the name of a favourite that is imported.
enum class ImportedName { kRefused, kAsItIs, kMadeUnique };
// Whether the record belongs to this printer's driver, and has a name that can be taken, or made unique with the
// user's agreement.
ImportedName ValidateImportedFavorite(const CComCtrl& control, const FavoriteExportRecord& record);
// Adds the favourite with its settings to the list as stored now, and makes it current; the record gets the name and
// ItemID that it was added with. A name that a stored favourite has is made unique when the user agreed to that, and
// else kNameTaken says that the user must be asked first. Tells the user nothing.
FavoriteOutcome AddImportedFavorite(const CComCtrl& control, FavoriteExportRecord& record, ImportedName name);

// Writes the record under a new name of its own in the file's folder first and then puts it in the file's place, so
// that a failed export leaves an earlier file, and every other file, as it was.
bool WriteFavoriteFile(const std::wstring& path, const FavoriteExportRecord& record);
// Nothing unless the file has exactly the size of a record.
std::optional<FavoriteExportRecord> ReadFavoriteFile(const std::wstring& path);

class CExportButton : public CButton {
 public:
  using CButton::CButton;

  CtrlState FilterState(CtrlState state) override;
  bool OnClick() override;
};

class CImportButton : public CButton {
 public:
  using CButton::CButton;

  bool OnClick() override;
};

}  // namespace UIProc
