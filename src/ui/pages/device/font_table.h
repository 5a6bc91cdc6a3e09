// The page that says which printer font takes the place of each of the computer's fonts.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/bytes.h"
#include "ui/framework/controls/lists.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/pages/common/dialog_buttons.h"
#include "ui/pages/common/filters.h"

namespace UIProc {

// A face name of up to 31 characters and its terminator.
inline constexpr size_t kFaceNameField = 32;

// One substitution as the printer's data keeps it.
struct FontSubstEntry {
  wchar_t face[kFaceNameField];
  wchar_t substitute[kFaceNameField];
};
static_assert(sizeof(FontSubstEntry) == 128);

inline constexpr auto kFontSubstCountValue = L"VQNumberTTSTable";
inline constexpr auto kFontSubstTableValue = L"VQTTSTable";
inline constexpr UINT IDS_FONT_TABLE_NOT_SAVED = 7032;

// The stored table, bounded by the bytes that were read. Empty when there is none, and nothing when it is there but
// cannot be read.
std::optional<std::vector<FontSubstEntry>> ReadStoredFontSubstTable(HANDLE printer);
// The same, empty when it cannot be read.
std::vector<FontSubstEntry> ReadFontSubstTable(HANDLE printer);

// One row a font: its face, a tab, its substitute. A row's data is the substitute's item, plus kFixed when the model
// fixes it.
class CTTTableTextArea : public CTextArea {
 public:
  static constexpr LRESULT kFixed = 1000;

  CTTTableTextArea(CPsDlgObj& page, UINT id) : CTextArea{page, id} {}

  void Init() override;
  void ShowValue() override;
  void OnDestroy() override;
  bool StoreValue(Propagation propagation) override;
  // The row's text follows the selection at once.
  bool OnSelChange() override;
  // Writes the rows whose substitute is not the default: none at all when every row is back at its default. Another
  // sheet may have stored its own choices since this page opened: a row that this page left alone takes the stored
  // substitute, which the list then shows, and the entries of fonts that this computer lacks stay. False when the
  // stored table could not be read or the new one not written; a page without rows has nothing to write.
  bool SaveTable();
  void SetReadStoredTable(bool read) noexcept { readStoredTable_ = read; }

  // Collects the system's typefaces into the vector of wide strings at `list`.
  static int CALLBACK EnumFontProc(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD type, LPARAM list);

 private:
  // False ends the enumeration.
  bool AddFont(std::wstring_view face);
  // The selected row's substitute becomes the printer font's item.
  bool StoreSelectedRow(Propagation propagation);

  UINT comboId_ = IDC_PRINTER_FONT;
  UINT textId_ = IDC_FONT_TABLE_TEXT;
  bool readStoredTable_ = true;
  std::vector<FontSubstEntry> stored_;
  // Each row's face and substitute as the page read them from the store, or last stored them.
  std::vector<std::pair<std::wstring, std::wstring>> read_;
};

class CPrinterFontCombo : public CCombo {
 public:
  using CCombo::CCombo;

  CtrlState FilterState(CtrlState state) override;
};

// A Default button, so its window is the standard one whatever id the page's table lists it under.
class CFontSubsDefaultButton : public CChangeAllowedCtrlTmpl<CDefaultButton> {
 public:
  explicit CFontSubsDefaultButton(CPsDlgObj& page) : CChangeAllowedCtrlTmpl<CDefaultButton>{page} {}

  bool OnClick() override;
};

}  // namespace UIProc
