/*
 * Builds a one-page printout of the settings text and handles the buttons that lead to it.
 * PrintSettingInfoSheet gathers the strings, the printer and a DEVMODE, opens a device context
 * from them and has DrawSettingInfoSheet draw a title and the body through DrawSettingInfoColumns.
 * The text stays one buffer throughout: the helpers walk it by offset and hand out views, with
 * CRLF ending a line and an empty line ending a group. The DEVMODE comes from settings that are
 * changed for a moment and then put back, so saving, resetting, converting and restoring must keep
 * that order.
 */
#include "ui/pages/favorites/setting_sheet.h"

#include <algorithm>

#include "base/error_trap.h"
#include "base/handles.h"
#include "base/text.h"
#include "core/xml/xml_core.h"
#include "storage/facade.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/ps_dlg_obj.h"
#include "ui/pages/common/file_dialogs.h"
#include "ui/pages/common/reset_settings.h"
#include "ui/pages/favorites/setting_info.h"

namespace UIProc {
namespace {

// SettingInfoFonts picks by position, so the Japanese record must stay first.
constexpr SettingInfoFontRecord kFontRecords[] = {{SHIFTJIS_CHARSET, 64, 34}, {ANSI_CHARSET, 64, 34}};
constexpr int kDotsPerUnit = 300;
constexpr int kLeft = 100, kTitleTop = 200, kTop = 425, kColumnWidth = 780;
constexpr size_t kLineLimit = 260;
constexpr size_t kTitleLimit = 259;
constexpr const wchar_t* kDocumentName = L"SETTING_INFO";

// The trace settings that the stored trace mode stands for.
constexpr DWORD kTraceOff = 0, kTraceCalls = 3, kTraceService = 19;

UniqueFont CreateSheetFont(const SettingInfoSheet& sheet, int height) {
  // A positive height asks GDI for the cell height in device pixels: a body height of 34 at unit 2
  // gives 68.
  return UniqueFont{CreateFontW(height * sheet.unit, 0, 0, 0, 0, FALSE, FALSE, FALSE, sheet.fonts.charset,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                                sheet.faceName.c_str())};
}

void PrintLine(HDC dc, int x, int y, std::wstring_view line) {
  const std::wstring_view shown = CopySettingInfoLine(line);
  // The view is not null-terminated, so its length has to go along with it.
  TextOutW(dc, x, y, shown.data(), static_cast<int>(shown.size()));
}

std::wstring_view NextLine(std::wstring_view text, size_t at) {
  // A last line without a line break runs to the end of the text.
  const size_t end = text.find(L"\r\n", at);
  return text.substr(at, end == std::wstring_view::npos ? std::wstring_view::npos : end - at);
}

// Past the line and its line break.
size_t AfterLine(std::wstring_view text, size_t at) {
  const size_t end = text.find(L"\r\n", at);
  return end == std::wstring_view::npos ? text.size() : end + 2;
}

// The record that the sheet prints with, taken from the settings without changing them.
std::optional<DriverDevmode> SheetDevmode(CPsDlgObj& dialog) {
  CUIProcMgr& manager = dialog.GetManager();
  UICore::CUICore& core = manager.GetUICore();
  const auto slot = static_cast<uint32_t>(dialog.GetSlot() + 1);
  // Must come before the reset below, as the saved slot is what the scope exit restores.
  core.SaveDevmode(slot);
  // Runs on every way out, after the return value has been built, so the record keeps the reset
  // settings while the core gets its own back.
  const ScopeExit restore{[&] {
    core.RestoreDevmode(slot);
    core.DeleteDevmode(slot);
  }};
  ResetMarkedSettings(dialog);
  return Guarded(std::optional<DriverDevmode>{},
                 [&] { return std::optional{manager.DevmodeConverter().GetDEVMODE(manager.GetCore(), kFromCurrent)}; });
}

}  // namespace

const SettingInfoFontRecord& SettingInfoFonts(bool japanese) { return kFontRecords[japanese ? 0 : 1]; }

// The result points into the caller's buffer, which must outlive it.
std::wstring_view CopySettingInfoLine(std::wstring_view text) { return text.substr(0, kLineLimit); }

void DrawSettingInfoColumns(HDC dc, std::wstring_view text, int unit) {
  const int pageHeight = GetDeviceCaps(dc, VERTRES);
  const std::wstring_view first = CopySettingInfoLine(NextLine(text, 0));
  SIZE extent{};
  GetTextExtentPoint32W(dc, first.data(), static_cast<int>(first.size()), &extent);
  // At least 1, so that y still advances if measuring fails and leaves the extent at zero.
  const int lineHeight = std::max<int>(extent.cy, 1);

  int x = kLeft * unit;
  int y = kTop * unit;
  size_t at = 0;
  while (at < text.size() && text[at] != L'\r') {
    size_t end = at;
    int lines = 0;
    // Measures the group ahead of drawing it, leaving end at the empty line after it or at the end
    // of the text.
    while (end < text.size() && text[end] != L'\r') {
      end = AfterLine(text, end);
      ++lines;
    }
    // At unit 2 with 68-pixel lines, a group of 10 needs 680 pixels. From y 6000 on a page 6600
    // high it would reach 6680, so x goes from 200 to 1760 and y back to 850.
    if (y + lines * lineHeight > pageHeight) {
      x += kColumnWidth * unit;
      y = kTop * unit;
    }
    for (size_t line = at; line < end; line = AfterLine(text, line)) {
      PrintLine(dc, x, y, NextLine(text, line));
      y += lineHeight;
    }
    // Steps over the empty line; the extra line height below stands in for it as the gap between
    // groups.
    at = end < text.size() ? AfterLine(text, end) : end;
    y += lineHeight;
  }
}

void DrawSettingInfoSheet(HDC dc, const SettingInfoSheet& sheet, std::wstring_view text) {
  const UniqueFont title = CreateSheetFont(sheet, sheet.fonts.titleHeight);
  const UniqueFont body = CreateSheetFont(sheet, sheet.fonts.bodyHeight);
  if (!title || !body) return;
  {
    // The inner scope puts the old font back before the body font is selected. Both selections end
    // before the fonts are destroyed, since GDI does not delete a font that is selected.
    const ScopedSelect selected{dc, title.get()};
    const std::wstring_view shown = std::wstring_view{sheet.title}.substr(0, kLineLimit);
    TextOutW(dc, kLeft * sheet.unit, kTitleTop * sheet.unit, shown.data(), static_cast<int>(shown.size()));
  }
  // Needed before the columns are drawn, because they take their line height from the selected
  // font.
  const ScopedSelect selected{dc, body.get()};
  DrawSettingInfoColumns(dc, text, sheet.unit);
}

bool PrintSettingInfoSheet(CPsDlgObj& dialog, std::wstring_view text) {
  return Guarded(false, [&] {
    CUIProcMgr& manager = dialog.GetManager();
    CUIPageResource& strings = manager.Strings();
    const auto face = strings.GetString(IDS_SHEET_FACE_NAME);
    const auto format = strings.GetString(IDS_SHEET_TITLE);
    if (!face || !format) return false;
    const std::wstring model = manager.GetNameAnswer().GetName(DriverInfoIndex::kModelName, MAX_PATH).value_or(L"");
    const PRINTER_INFO_2W* printer = manager.PrinterInfo().Printer();
    if (!printer) return false;

    // The settings are already restored when this returns; only the copied record carries the
    // reset values on to the device context.
    const std::optional<DriverDevmode> devmode = SheetDevmode(dialog);
    if (!devmode) return false;
    const auto* record = reinterpret_cast<const DEVMODEW*>(&*devmode);
    const UniqueDC dc{CreateDCW(printer->pDriverName, printer->pPrinterName, printer->pPortName, record)};
    if (!dc) return false;

    // The unit is a whole number of at least 1: a print quality of 600 gives 2, while 150, or one
    // of the negative DMRES values, gives 1.
    const SettingInfoSheet sheet{.title = SubstituteArgument(*format, model).substr(0, kTitleLimit),
                                 .faceName = *face,
                                 .fonts = SettingInfoFonts(strings.ModelLangFlag()),
                                 .unit = std::max(record->dmPrintQuality / kDotsPerUnit, 1)};
    const DOCINFOW document{.cbSize = sizeof(DOCINFOW), .lpszDocName = kDocumentName, .lpszOutput = printer->pPortName};
    // EndPage and EndDoc are each called only if their start succeeded.
    if (StartDocW(dc.get(), &document) > 0) {
      if (StartPage(dc.get()) > 0) {
        DrawSettingInfoSheet(dc.get(), sheet, text);
        EndPage(dc.get());
      }
      EndDoc(dc.get());
    }
    return true;
  });
}

bool CSetInfoButton::OnClick() {
  // GetKeyState sets the high bit for a key that is down, which makes the SHORT negative.
  const auto held = [](int key) { return GetKeyState(key) < 0; };
  if (held(VK_CONTROL) && held('1')) return OpenTraceDialog();
  if (held(VK_CONTROL) && held('2')) return ChooseClueFile();
  const SubDialogRun run = OpenSubDialog({.nested = false});
  if (!run) return false;
  return CButton::OnClick();
}

bool CSetInfoButton::OpenTraceDialog() {
  if (!GetManager().XmlCore()) return false;
  UICore::CUICore& core = GetCore();
  const DWORD mode = DDI::CIFAUDF::GetTraceMode();
  // On with level 2 is the starting point, and the tests below override it: 0 switches the mode
  // off, 3 gives level 3 and 19 gives level 1. Any other trace mode stays on at level 2. This has
  // to precede the dialog, which opens on the current items.
  core.SetCurrentItemID(FID_TRACE_MODE, kOn);
  core.SetCurrentItemID(FID_TRACE_LEVEL, 2);
  if (mode == kTraceOff) core.SetCurrentItemID(FID_TRACE_MODE, kOff);
  if (mode == kTraceCalls) core.SetCurrentItemID(FID_TRACE_LEVEL, 3);
  if (mode == kTraceService) core.SetCurrentItemID(FID_TRACE_LEVEL, 1);
  const SubDialogRun run = OpenSubDialog({.nested = false, .alternate = true});
  if (!run) return false;
  return CButton::OnClick();
}

bool CSetInfoButton::ChooseClueFile() {
  const auto path = AskSaveFileName(page_.GetHWND(), {.filter = L"rsn files(*.rsn)\0*.rsn\0all files(*.*)\0*.*\0",
                                                      .defaultExtension = L"rsn",
                                                      .flags = OFN_OVERWRITEPROMPT});
  // Without a chosen path the clue file stays as it was and the base click is not run.
  if (!path) return false;
  DDI::CIFAUDF::SetClueFile(1, *path);
  return CButton::OnClick();
}

bool CSetInfoPrintButton::OnClick() {
  if (!CButton::OnClick()) return false;
  std::wstring text;
  if (!BuildSettingInfoText(GetManager(), text, SettingInfoMode::kAll)) return false;
  PrintSettingInfoSheet(page_, text);
  return true;
}

}  // namespace UIProc
