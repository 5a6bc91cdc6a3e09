#include "ui/pages/device/font_table.h"

#include <algorithm>

#include "base/handles.h"
#include "base/text.h"
#include "core/model_names.h"
#include "core/xml/nodes.h"
#include "storage/printer_data.h"
#include "storage/store_file.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/ps_dlg_obj.h"

namespace UIProc {
namespace {

constexpr ItemID kDefaultSubstitute = 1;
// Where the substitutes' column starts, in dialog units.
constexpr int kSubstituteColumn = 124;
constexpr wchar_t kVerticalMark = L'@';
constexpr size_t kLongestFaceName = kFaceNameField - 1;

std::wstring FieldOf(const wchar_t (&field)[kFaceNameField]) { return std::wstring{FieldText(std::span{field})}; }

// The printer fonts: each item and its display text.
struct PrinterFont {
  ItemID item;
  std::wstring name;
};

std::vector<PrinterFont> PrinterFonts(const CPsDlgObj& page) {
  std::vector<PrinterFont> fonts;
  for (const UICore::CCoreItemInfo* item : GetCtrlItemList(page, IDC_PRINTER_FONT))
    if (const auto id = item->GetID()) fonts.push_back({*id, GetRegisteredName(page, *item)});
  return fonts;
}

const PrinterFont* FindFont(const std::vector<PrinterFont>& fonts, ItemID item) {
  const auto found = std::ranges::find(fonts, item, &PrinterFont::item);
  return found == fonts.end() ? nullptr : &*found;
}

std::wstring RowText(int row, HWND list) {
  const auto length = SendMessageW(list, LB_GETTEXTLEN, row, 0);
  if (length == LB_ERR) return {};
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(SendMessageW(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

// A row's face and its substitute; nothing for a row without a tab.
std::optional<std::pair<std::wstring, std::wstring>> SplitRow(const std::wstring& text) {
  const size_t tab = text.find(L'\t');
  if (tab == std::wstring::npos) return std::nullopt;
  return std::pair{text.substr(0, tab), text.substr(tab + 1)};
}

// The stored table holds faces cut to their field.
bool SameFace(const FontSubstEntry& entry, std::wstring_view face) {
  return FieldOf(entry.face) == face.substr(0, kLongestFaceName);
}

FontSubstEntry MakeEntry(std::wstring_view face, std::wstring_view substitute) {
  FontSubstEntry entry{};
  SetFieldText(std::span{entry.face}, face.substr(0, kLongestFaceName));
  SetFieldText(std::span{entry.substitute}, substitute.substr(0, kLongestFaceName));
  return entry;
}

// A row of the list as an apply stores it.
struct MergedRow {
  int index;
  std::pair<std::wstring, std::wstring> shown;
  bool taken;  // from the store, as this page left it alone
};

// A count of 0 takes back what was stored before, so that the defaults are in force again.
bool WriteFontSubstTable(HANDLE printer, const std::vector<FontSubstEntry>& entries) {
  const auto count = static_cast<DWORD>(entries.size());
  bool written = WritePrinterData(printer, kFontSubstCountValue, BytesOf(count), REG_DWORD) == ERROR_SUCCESS;
  if (!entries.empty()) {
    written &= WritePrinterData(printer, kFontSubstTableValue,
                                {reinterpret_cast<const BYTE*>(entries.data()), entries.size() * sizeof entries[0]}) ==
               ERROR_SUCCESS;
  }
  return written;
}

// The rows that took the stored substitute show it, with its item as their data.
void ShowTakenRows(HWND list, const std::vector<MergedRow>& table, const std::vector<PrinterFont>& fonts) {
  for (const MergedRow& row : table) {
    const std::wstring text = row.shown.first + L'\t' + row.shown.second;
    if (!row.taken || text == RowText(row.index, list)) continue;
    const auto named = std::ranges::find(fonts, row.shown.second, &PrinterFont::name);
    const ItemID item = named == fonts.end() ? kDefaultSubstitute : named->item;
    const auto index = static_cast<WPARAM>(row.index);
    SendMessageW(list, LB_DELETESTRING, index, 0);
    SendMessageW(list, LB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(list, LB_SETITEMDATA, index, static_cast<LPARAM>(item));
  }
}

}  // namespace

std::optional<std::vector<FontSubstEntry>> ReadStoredFontSubstTable(HANDLE printer) {
  const auto read = [&](const wchar_t* name, Bytes& value) {
    const DWORD result = ReadPrinterData(printer, name, value);
    return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
  };
  Bytes count;
  if (!read(kFontSubstCountValue, count)) return std::nullopt;
  const auto stated = RecordFrom<DWORD>(count);
  if (!stated || *stated == 0) return std::vector<FontSubstEntry>{};
  Bytes table;
  if (!read(kFontSubstTableValue, table)) return std::nullopt;
  // The count is the data's own claim: the bytes that are there bound it.
  const size_t entries = std::min<size_t>(*stated, table.size() / sizeof(FontSubstEntry));
  std::vector<FontSubstEntry> result(entries);
  ByteReader in{table};
  for (FontSubstEntry& entry : result) {
    entry = in.Read<FontSubstEntry>();
    entry.face[kLongestFaceName] = entry.substitute[kLongestFaceName] = L'\0';
  }
  return result;
}

std::vector<FontSubstEntry> ReadFontSubstTable(HANDLE printer) {
  return ReadStoredFontSubstTable(printer).value_or(std::vector<FontSubstEntry>{});
}

void CTTTableTextArea::Init() {
  const HWND list = GetHWND();
  Send(LB_RESETCONTENT);
  stored_ = readStoredTable_ ? ReadFontSubstTable(GetManager().PrinterHandle()) : std::vector<FontSubstEntry>{};
  if (const ScopedWindowDC dc{GetPsDlgObj().GetHWND()})
    EnumFontsW(dc.get(), nullptr, EnumFontProc, reinterpret_cast<LPARAM>(this));
  stored_.clear();
  // The Default button refills the list without the store, and changes what is stored only where a row now differs.
  if (readStoredTable_) {
    read_.clear();
    const auto rows = Send(LB_GETCOUNT);
    for (int row = 0; row < rows; ++row) {
      if (auto split = SplitRow(RowText(row, list))) read_.push_back(std::move(*split));
    }
  }
  if (SendMessageW(list, LB_GETCOUNT, 0, 0) > 0) {
    // The printer font takes the first row's substitute before anything shows it, so that no row takes the font
    // that was chosen last time. While the page is being made no window of it is visible yet, so this cannot wait
    // for the combo to show. Opening the page changes nothing, so the sheet is not told of a change.
    Send(LB_SETCURSEL, 0);
    if (GetDlgItem(GetPsDlgObj().GetHWND(), static_cast<int>(comboId_))) StoreSelectedRow(kNoPropagate);
    ShowValue();
  }
}

int CALLBACK CTTTableTextArea::EnumFontProc(const LOGFONTW* font, const TEXTMETRICW* /*metrics*/, DWORD /*type*/,
                                            LPARAM control) {
  auto& self = *reinterpret_cast<CTTTableTextArea*>(control);
  return Guarded(0, [&] { return self.AddFont(font->lfFaceName) ? 1 : 0; });
}

bool CTTTableTextArea::AddFont(std::wstring_view face) {
  if (face.empty() || face.front() == kVerticalMark) return true;
  // A face comes once for each of its character sets, but it is one font to the user.
  const std::wstring prefix = std::wstring{face} + L'\t';
  const auto rows = Send(LB_GETCOUNT);
  for (int row = 0; row < rows; ++row)
    if (RowText(row, GetHWND()).starts_with(prefix)) return true;
  const CPsDlgObj& page = GetPsDlgObj();
  const auto fonts = PrinterFonts(page);
  const PrinterFont* fallback = FindFont(fonts, kDefaultSubstitute);
  if (!fallback) return false;
  std::wstring substitute = fallback->name;
  LRESULT data = kDefaultSubstitute;

  bool fixed = false;
  for (const UICore::CCoreItemInfo* item : GetCtrlItemList(page, GetID())) {
    if (GetRegisteredName(page, *item) != face) continue;
    const auto fixedItem = item->GetAttributeInt(attr::kSubstituteFont);
    const PrinterFont* font = fixedItem ? FindFont(fonts, *fixedItem) : nullptr;
    if (!font) return false;
    substitute = font->name;
    data = static_cast<LRESULT>(font->item) + kFixed;
    fixed = true;
    break;
  }
  if (!fixed) {
    const auto entry = std::ranges::find_if(stored_, [&](const FontSubstEntry& e) { return SameFace(e, face); });
    if (entry != stored_.end()) {
      substitute = FieldOf(entry->substitute);
      const auto named = std::ranges::find(fonts, substitute, &PrinterFont::name);
      if (named != fonts.end()) data = named->item;
    }
  }
  int tabStop = kSubstituteColumn;
  Send(LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tabStop));
  const std::wstring row = prefix + substitute;
  const auto index = Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
  if (index >= 0) Send(LB_SETITEMDATA, static_cast<WPARAM>(index), data);
  return true;
}

void CTTTableTextArea::OnDestroy() {
  // Some list boxes keep their tab stops past their own end unless they are taken back.
  Send(LB_SETTABSTOPS, 0, 0);
  CTextArea::OnDestroy();
}

bool CTTTableTextArea::StoreValue(Propagation propagation) {
  const HWND combo = GetDlgItem(GetPsDlgObj().GetHWND(), static_cast<int>(comboId_));
  if (!combo || !IsWindowVisible(combo)) return true;
  return StoreSelectedRow(propagation);
}

bool CTTTableTextArea::StoreSelectedRow(Propagation propagation) {
  const auto row = Send(LB_GETCURSEL);
  if (row == LB_ERR) return true;
  LRESULT data = Send(LB_GETITEMDATA, static_cast<WPARAM>(row));
  if (data > kFixed) data -= kFixed;
  return SetCtrlItemIDToCore(GetCore(), GetManager().GetPageData(), comboId_, static_cast<ItemID>(data), propagation);
}

bool CTTTableTextArea::OnSelChange() {
  const bool stored = CTextArea::OnSelChange();
  ShowValue();
  return stored;
}

void CTTTableTextArea::ShowValue() {
  const CPsDlgObj& page = GetPsDlgObj();
  if (!GetDlgItem(page.GetHWND(), static_cast<int>(comboId_))) return;
  const auto row = Send(LB_GETCURSEL);
  if (row == LB_ERR) return;
  const LRESULT data = Send(LB_GETITEMDATA, static_cast<WPARAM>(row));
  std::wstring text = RowText(static_cast<int>(row), GetHWND());
  text = text.substr(0, text.find(L'\t') == std::wstring::npos ? text.size() : text.find(L'\t') + 1);
  const ItemID current = GetCtrlItemID(page, comboId_);
  if (data <= kFixed && static_cast<LRESULT>(current) != data && current != 0) {
    text += GetCtrlItemName(page, comboId_);
    Send(LB_DELETESTRING, static_cast<WPARAM>(row));
    Send(LB_INSERTSTRING, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text.c_str()));
    Send(LB_SETITEMDATA, static_cast<WPARAM>(row), static_cast<LPARAM>(current));
    Send(LB_SETCURSEL, static_cast<WPARAM>(row));
  }
  SetDlgItemTextW(page.GetHWND(), static_cast<int>(textId_), text.c_str());
}

bool CTTTableTextArea::SaveTable() {
  const HWND list = GetHWND();
  const auto rows = SendMessageW(list, LB_GETCOUNT, 0, 0);
  if (rows <= 0) return true;
  const auto fonts = PrinterFonts(GetPsDlgObj());
  const PrinterFont* fallback = FindFont(fonts, kDefaultSubstitute);
  if (!fallback) return false;

  // Under the store's lock no other sheet of this computer writes the table between the read and the write.
  const StoreLock lock = LockStore();
  const HANDLE printer = GetManager().PrinterHandle();
  const auto stored = lock ? ReadStoredFontSubstTable(printer) : std::nullopt;
  if (!stored) return false;
  const auto storedSubstitute = [&](std::wstring_view face) {
    const auto entry = std::ranges::find_if(*stored, [&](const FontSubstEntry& e) { return SameFace(e, face); });
    return entry == stored->end() ? fallback->name : FieldOf(entry->substitute);
  };

  std::vector<MergedRow> table;
  std::vector<FontSubstEntry> entries;
  for (int row = 0; row < rows; ++row) {
    auto split = SplitRow(RowText(row, list));
    if (!split) continue;
    const bool fixed = SendMessageW(list, LB_GETITEMDATA, static_cast<WPARAM>(row), 0) > kFixed;
    const bool untouched = !fixed && std::ranges::find(read_, *split) != read_.end();
    if (untouched) split->second = storedSubstitute(split->first);
    if (split->second != fallback->name) entries.push_back(MakeEntry(split->first, split->second));
    table.push_back({row, std::move(*split), untouched});
  }
  for (const FontSubstEntry& entry : *stored) {
    const bool isRow =
        std::ranges::any_of(table, [&](const MergedRow& row) { return SameFace(entry, row.shown.first); });
    if (!isRow && FieldOf(entry.substitute) != fallback->name) entries.push_back(entry);
  }

  if (!WriteFontSubstTable(printer, entries)) return false;

  // The list shows what is stored now, and that is what the next apply compares with.
  const auto selected = Send(LB_GETCURSEL);
  ShowTakenRows(list, table, fonts);
  read_.clear();
  for (const MergedRow& row : table) read_.push_back(row.shown);
  if (selected != LB_ERR) {
    Send(LB_SETCURSEL, static_cast<WPARAM>(selected));
    StoreSelectedRow(kNoPropagate);
    ShowValue();
  }
  return true;
}

CtrlState CPrinterFontCombo::FilterState(CtrlState state) {
  if (state != CTRLSTATE_NORMAL) return state;
  const HWND list = GetDlgItem(GetPsDlgObj().GetHWND(), IDC_FONT_TABLE);
  if (!GetManager().IsChangeAllowed() || !list) return CTRLSTATE_GRAYED;
  const auto row = SendMessageW(list, LB_GETCURSEL, 0, 0);
  if (row == LB_ERR) return CTRLSTATE_NORMAL;
  return SendMessageW(list, LB_GETITEMDATA, static_cast<WPARAM>(row), 0) > CTTTableTextArea::kFixed ? CTRLSTATE_GRAYED
                                                                                                    : CTRLSTATE_NORMAL;
}

bool CFontSubsDefaultButton::OnClick() {
  auto* table = dynamic_cast<CTTTableTextArea*>(GetPsDlgObj().FindControlByFunction(FID_FONT_SUBS_TABLE));
  if (!table) return true;
  table->SetReadStoredTable(false);
  table->Init();
  table->SetReadStoredTable(true);
  return true;
}

}  // namespace UIProc
