#include "ui/framework/templates/dialog_description.h"

#include <commctrl.h>

#include <algorithm>
#include <span>

#include "base/text.h"

namespace {

struct DlgCtrlClass {
  UINT index;
  DWORD registration;
  const wchar_t* name;
};

constexpr DlgCtrlClass DlgCtrlClassTable[] = {
    {134, ICC_UPDOWN_CLASS, UPDOWN_CLASSW},     {135, ICC_ANIMATE_CLASS, ANIMATE_CLASSW},
    {136, ICC_HOTKEY_CLASS, HOTKEY_CLASSW},     {137, ICC_PROGRESS_CLASS, PROGRESS_CLASSW},
    {138, ICC_BAR_CLASSES, STATUSCLASSNAMEW},   {139, ICC_BAR_CLASSES, TOOLBARCLASSNAMEW},
    {140, ICC_BAR_CLASSES, TOOLTIPS_CLASSW},    {141, ICC_BAR_CLASSES, TRACKBAR_CLASSW},
    {142, ICC_USEREX_CLASSES, WC_COMBOBOXEXW},  {143, ICC_WIN95_CLASSES, WC_HEADERW},
    {144, ICC_LISTVIEW_CLASSES, WC_LISTVIEWW},  {145, ICC_TAB_CLASSES, WC_TABCONTROLW},
    {146, ICC_TREEVIEW_CLASSES, WC_TREEVIEWW},  {147, ICC_DATE_CLASSES, DATETIMEPICK_CLASSW},
    {148, ICC_DATE_CLASSES, MONTHCAL_CLASSW},   {149, ICC_COOL_CLASSES, REBARCLASSNAMEW},
    {150, ICC_INTERNET_CLASSES, WC_IPADDRESSW}, {151, ICC_PAGESCROLLER_CLASS, WC_PAGESCROLLERW},
};

}  // namespace

const wchar_t* LookupDlgCtrlClass(UINT index) noexcept {
  const DlgCtrlClass* row = std::ranges::find(DlgCtrlClassTable, index, &DlgCtrlClass::index);
  if (row == std::end(DlgCtrlClassTable)) return nullptr;
  const INITCOMMONCONTROLSEX classes{sizeof classes, row->registration};
  InitCommonControlsEx(&classes);
  return row->name;
}

UINT FindDlgCtrlClassIndex(std::wstring_view className) noexcept {
  const DlgCtrlClass* row = std::ranges::find(DlgCtrlClassTable, className, &DlgCtrlClass::name);
  return row == std::end(DlgCtrlClassTable) ? 0 : row->index;
}

std::wstring ApplyAccelerator(std::wstring text, std::wstring_view accelerator) {
  constexpr std::wstring_view kEllipsis = L"...";
  if (accelerator.starts_with(L'#')) {
    const auto position = static_cast<size_t>(ParseLong(accelerator.substr(1)));
    if (position < text.size()) text.insert(position, 1, L'&');
  } else if (!accelerator.empty()) {
    const bool opensDialog = text.size() > kEllipsis.size() && text.ends_with(kEllipsis);
    text.insert(text.size() - (opensDialog ? kEllipsis.size() : 0), L"(&" + std::wstring{accelerator} + L")");
  }
  return text;
}

namespace UIProc {
namespace {

constexpr WORD kNone = 0;  // no menu, the standard dialog class, no creation data
constexpr WORD kOrdinalFollows = 0xFFFF;

void WritePlace(ByteWriter& out, const DlgPlace& place) {
  for (const int value : {place.x, place.y, place.cx, place.cy}) out.U16(static_cast<WORD>(value));
}

// The item count is a word, which limits the items that a template can hold.
std::span<const ControlDescription> ItemsOf(const DialogDescription& dialog) {
  return {dialog.controls.data(), std::min<size_t>(dialog.controls.size(), MAXWORD)};
}

constexpr size_t AlignedToDword(size_t size) noexcept { return (size + 3) & ~size_t{3}; }

constexpr size_t TextSize(std::wstring_view text) noexcept { return sizeof(wchar_t) * (text.size() + 1); }

void BuildControl(ByteWriter& out, const ControlDescription& control) {
  out.Align(sizeof(DWORD));
  out.U32(control.style);
  out.U32(control.extendedStyle);
  WritePlace(out, control.place);
  out.U16(LOWORD(control.id));
  if (const wchar_t* className = LookupDlgCtrlClass(control.windowClass)) {
    out.TerminatedText(className);
  } else {
    out.U16(kOrdinalFollows);
    out.U16(LOWORD(control.windowClass));
  }
  out.TerminatedText(ApplyAccelerator(control.title.text, control.accelerator));
  out.U16(kNone);
}

}  // namespace

size_t MeasureDialog(const DialogDescription& dialog) {
  // The style words, the count, the place, the menu and class words, and the point size.
  constexpr size_t kFixedHeader = 2 * sizeof(DWORD) + 5 * sizeof(WORD) + 2 * sizeof(WORD) + sizeof(WORD);
  // The style words, the place, the id, and the creation-data word.
  constexpr size_t kFixedItem = 2 * sizeof(DWORD) + 5 * sizeof(WORD) + sizeof(WORD);
  size_t size = AlignedToDword(kFixedHeader + TextSize(dialog.caption.text) + TextSize(dialog.typeface));
  for (const ControlDescription& control : ItemsOf(dialog)) {
    const wchar_t* className = LookupDlgCtrlClass(control.windowClass);
    const size_t classPart = className ? TextSize(className) : 2 * sizeof(WORD);
    size +=
        AlignedToDword(kFixedItem + classPart + TextSize(ApplyAccelerator(control.title.text, control.accelerator)));
  }
  return size;
}

Bytes BuildDlgTemplate(const DialogDescription& dialog) {
  if (!dialog.hasLanguage) return Bytes(MeasureDialog(dialog));
  const std::span controls = ItemsOf(dialog);
  ByteWriter out;
  // The font is always written, so Windows must always expect it.
  out.U32(dialog.style | DS_SETFONT);
  out.U32(dialog.extendedStyle);
  out.U16(static_cast<WORD>(controls.size()));
  WritePlace(out, dialog.place);
  out.U16(kNone);
  out.U16(kNone);
  out.TerminatedText(dialog.caption.text);
  out.U16(dialog.pointSize);
  out.TerminatedText(dialog.typeface);
  for (const ControlDescription& control : controls) BuildControl(out, control);
  out.Align(sizeof(DWORD));
  return out.Release();
}

std::vector<IDDataRow> BuildIDTable(const DialogDescription& dialog, UINT templateId) {
  std::vector<IDDataRow> rows{
      {.nID = dialog.id, .nAltID = templateId, .nHelpID = dialog.helpTopic, .nAltHelpID = dialog.helpTopic}};
  for (const ControlDescription& control : dialog.controls) {
    const bool needsRow = control.helpTopic || control.toolTipId || control.aliasId || control.create;
    if (!dialog.hasLanguage || !control.hasLanguage || !needsRow) continue;
    rows.push_back({.nID = control.id,
                    .nHelpID = control.helpTopic,
                    .nAltHelpID = control.helpTopic,
                    .nToolTipID = control.toolTipId,
                    .bCreate = control.create && !control.aliasId,
                    .nVariant = control.variant});
    if (control.aliasId) rows.push_back({.nID = control.aliasId, .bCreate = true});
  }
  // Escape and the close box arrive as a click on Cancel, whether or not the dialog has that button.
  if (std::ranges::find(rows, UINT{IDCANCEL}, &IDDataRow::nID) == rows.end()) {
    rows.push_back({.nID = IDCANCEL, .bCreate = true});
  }
  return rows;
}

}  // namespace UIProc
