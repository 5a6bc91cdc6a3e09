/*
 * Handles the choice between a text and a picture stamp, the picking of the picture's file, and
 * the painting of the colour list. The text of the file control links the first two: the file
 * dialog starts from it and writes it, and the picture's radio button reads it to decide whether
 * to ask for a file first.
 */
#include "ui/pages/marks/stamp_controls.h"

#include <array>
#include <string>

#include "base/handles.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/controls/pictures.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/ps_dlg_obj.h"
#include "ui/pages/common/file_dialogs.h"
#include "ui/pages/marks/mark_texts.h"

namespace UIProc {
namespace {

// By item.
constexpr std::array kSwatches{RGB(0, 0, 0),   RGB(0, 0, 255),   RGB(0, 255, 0),  RGB(0, 255, 255),
                               RGB(255, 0, 0), RGB(255, 0, 255), RGB(255, 255, 0)};
constexpr int kSwatchIndent = 5;

std::wstring FileOf(const CPsDlgObj& page) { return GetCtrlText(page, IDC_STAMP_FILE).value_or(std::wstring{}); }

}  // namespace

bool OpenStampBitmapFile(const CPsDlgObj& page) {
  const std::wstring title = page.GetManager().Strings().Text(IDS_STAMP_FILE_TITLE);
  const std::wstring current = FileOf(page);
  // The filter is a list of label and pattern pairs parted by nulls; its last written null and the
  // literal's own terminator form the double null that ends it.
  const auto path = AskOpenFileName(
      page.GetHWND(), {.filter = L"BMP Files(*.bmp)\0*.bmp\0DIB Files(*.dib)\0*.dib\0All Files(*.*)\0*.*\0",
                       .filterIndex = 1,
                       .defaultExtension = L"bmp",
                       .title = title.c_str(),
                       .flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                       .initialName = current});
  return path && SetCtrlText(page, IDC_STAMP_FILE, *path);
}

CtrlState CBitmapRadio::FilterState(CtrlState state) { return MarkContentFilterState(page_, kStamps, state); }

bool CBitmapRadio::OnClick() {
  if (!IsButtonChecked()) return false;
  if (IsCurrent()) return true;
  if (!FileOf(page_).empty() || OpenStampBitmapFile(page_)) return CRadio::OnClick();

  // No file was obtained, so the setting keeps its former value although this button is already
  // checked; refreshing both buttons brings them back in line with the setting.
  page_.RefreshControl(IDC_STAMP_KIND_TEXT);
  page_.RefreshControl(IDC_STAMP_KIND_BITMAP);
  SetFocus(GetDlgItem(page_.GetHWND(), IDC_STAMP_KIND_TEXT));
  return true;
}

CtrlState COpenFileButton::FilterState(CtrlState /*state*/) {
  const bool picture = IsCtrlItemCurrent(page_, IDC_STAMP_KIND_BITMAP);
  return CFilteredCtrlTmpl::FilterState(picture ? CTRLSTATE_NORMAL : CTRLSTATE_HIDDEN);
}

bool CColorCombo::OnDrawItem(const DRAWITEMSTRUCT& item) {
  const auto index = static_cast<int>(item.itemID);
  const auto color = GetEntryItem(index);
  if (!color) return true;

  TEXTMETRICW metrics{};
  GetTextMetricsW(item.hDC, &metrics);
  const int side = metrics.tmHeight;
  const int left = item.rcItem.left + kSwatchIndent;
  const int top = (item.rcItem.top + item.rcItem.bottom - side) / 2;
  const int gap = LOWORD(GetDialogBaseUnits()) / 4 * 2;

  const ScopedEntryColors colors{item};
  const std::wstring name = GetLBText(index);
  // The opaque text fills the whole entry, so it has to come before the square, which it would
  // otherwise cover.
  ExtTextOutW(item.hDC, left + side + gap, top, ETO_OPAQUE | ETO_CLIPPED, &item.rcItem, name.c_str(),
              static_cast<UINT>(name.size()), nullptr);
  // An item past the end of the table, such as 7, gets a black square.
  const UniqueBrush brush{CreateSolidBrush(kSwatches[*color < kSwatches.size() ? *color : 0])};
  // Declared after the brush, so it is destroyed before the brush is.
  const ScopedSelect selected{item.hDC, brush.get()};
  Rectangle(item.hDC, left, top, left + side, top + side);
  return true;
}

}  // namespace UIProc
