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

constexpr DlgCtrlClass kDlgCtrlClassTable[] = {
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
  const DlgCtrlClass* row = std::ranges::find(kDlgCtrlClassTable, index, &DlgCtrlClass::index);
  if (row == std::end(kDlgCtrlClassTable)) return nullptr;
  const INITCOMMONCONTROLSEX classes{sizeof classes, row->registration};
  InitCommonControlsEx(&classes);
  return row->name;
}

UINT FindDlgCtrlClassIndex(std::wstring_view className) noexcept {
  const DlgCtrlClass* row = std::ranges::find(kDlgCtrlClassTable, className, &DlgCtrlClass::name);
  return row == std::end(kDlgCtrlClassTable) ? 0 : row->index;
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

void WriteItem(ByteWriter& out, const ControlDescription& control) {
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

Bytes BuildDlgTemplate(const DialogDescription& dialog) {
  const std::span controls{dialog.controls.data(), std::min<size_t>(dialog.controls.size(), MAXWORD)};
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
  for (const ControlDescription& control : controls) WriteItem(out, control);
  out.Align(sizeof(DWORD));
  return dialog.hasLanguage ? out.Release() : Bytes(out.size());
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
