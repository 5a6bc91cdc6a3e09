#include "ui/framework/controls/hideable_warning.h"

#include <algorithm>
#include <utility>

#include "base/handles.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/controls/hide_message.h"
#include "ui/framework/controls/pictures.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/ids/dialog_ids.h"
#include "ui/framework/ids/string_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"

namespace UIProc {
namespace {

// In pixels.
constexpr int kGapAboveCheckBox = 5;
constexpr int kGapAboveButton = 10;
constexpr int kRightMargin = 10;
constexpr int kBottomMargin = 12;

CHideMessageAUDF StoreOf(const CPsDlgObj& page) {
  CHideMessageAUDF store;
  store.SetKey(GetPageDriverNameForInstall(page), GetPagePrinterName(page));
  return store;
}

const HideableMessage* MessageOf(const CPsDlgObj& page) {
  const auto* dialog = dynamic_cast<const CNextHideMsgDlg*>(&page);
  return dialog ? &dialog->GetHideableMessage() : nullptr;
}

// In the dialog's client area.
RECT PlaceOf(HWND dialog, int controlId) {
  RECT place{};
  if (GetWindowRect(GetDlgItem(dialog, controlId), &place)) {
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
  }
  return place;
}

void Move(HWND window, const RECT& place) {
  MoveWindow(window, place.left, place.top, WidthOf(place), HeightOf(place), FALSE);
}

const wchar_t* SystemIconOf(UINT iconFlags) {
  switch (iconFlags & MB_ICONMASK & ~MB_USERICON) {
    case MB_ICONHAND:
      return IDI_HAND;
    case MB_ICONQUESTION:
      return IDI_QUESTION;
    case MB_ICONEXCLAMATION:
      return IDI_EXCLAMATION;
    case MB_ICONASTERISK:
      return IDI_ASTERISK;
    default:
      return nullptr;
  }
}

}  // namespace

INT_PTR ShowHideableWarning(CPsDlgObj& page, std::wstring text) {
  if (StoreOf(page).GetHide(HIDEMSG_WARNING) != 0) return IDOK;
  if (text.empty()) text = page.GetManager().Strings().Text(HIDEMSG_WARNING);
  CNextHideMsgDlg dialog{page.GetManager(), {HIDEMSG_WARNING, IDS_WARNING_CAPTION, MB_ICONWARNING, std::move(text)}};
  return dialog.DoModal(page.GetHWND());
}

CNextHideMsgDlg::CNextHideMsgDlg(CUIProcMgr& manager, HideableMessage message)
    : CPsDlgObj{manager, DLGID_HIDEMSG}, message_{std::move(message)} {}

bool CNextHideMsgDlg::OnCreateControls() {
  const bool created = CPsDlgObj::OnCreateControls() && CreateControls();
  Layout();
  SetWindowTextW(GetHWND(), GetManager().Strings().Text(message_.captionId).c_str());
  return created;
}

SIZE CNextHideMsgDlg::MeasureText() const {
  HWND label = GetDlgItem(GetHWND(), IDC_MESSAGE_TEXT);
  const ScopedWindowDC dc{label};
  const ScopedSelect font{dc.get(), reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0))};
  // An empty line has no extent, but takes its height like any other.
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc.get(), &metrics);

  SIZE size{};
  const std::wstring& text = message_.text;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(L"\r\n", start), text.size());
    SIZE extent{};
    GetTextExtentPoint32W(dc.get(), text.c_str() + start, static_cast<int>(end - start), &extent);
    size = {std::max(size.cx, extent.cx), size.cy + metrics.tmHeight};
    start = end + 2;
  }
  return size;
}

void CNextHideMsgDlg::Layout() const {
  HWND dialog = GetHWND();
  WINDOWINFO frame{.cbSize = sizeof frame};
  GetWindowInfo(dialog, &frame);
  TITLEBARINFO title{.cbSize = sizeof title};
  GetTitleBarInfo(dialog, &title);

  const SIZE text = MeasureText();
  RECT label = PlaceOf(dialog, IDC_MESSAGE_TEXT);
  label.right = label.left + text.cx;
  label.bottom = label.top + text.cy;

  RECT box = PlaceOf(dialog, IDC_MESSAGE_HIDE);
  OffsetRect(&box, 0, std::max(PlaceOf(dialog, IDC_MESSAGE_ICON).bottom, label.bottom) + kGapAboveCheckBox - box.top);
  const int clientWidth = std::max(label.right, box.right) + kRightMargin;
  const int width = clientWidth + 2 * static_cast<int>(frame.cxWindowBorders);

  RECT button = PlaceOf(dialog, IDOK);
  OffsetRect(&button, clientWidth / 2 - WidthOf(button) / 2 - button.left, box.bottom + kGapAboveButton - button.top);
  const int height =
      button.bottom + HeightOf(title.rcTitleBar) + static_cast<int>(frame.cyWindowBorders) + kBottomMargin;

  RECT parent{};
  GetWindowRect(GetParent(dialog), &parent);
  MoveWindow(dialog, parent.left + WidthOf(parent) / 2 - width / 2, parent.top + HeightOf(parent) / 2 - height / 2,
             width, height, FALSE);
  Move(GetDlgItem(dialog, IDC_MESSAGE_TEXT), label);
  Move(GetDlgItem(dialog, IDC_MESSAGE_HIDE), box);
  Move(GetDlgItem(dialog, IDOK), button);
}

void CMessageIcon::Init() {
  const HideableMessage* message = MessageOf(page_);
  const wchar_t* icon = message ? SystemIconOf(message->iconFlags) : nullptr;
  if (!icon) return;
  MessageBeep(message->iconFlags);
  Send(STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, icon)));
}

void CMessageLabel::Refresh(RefreshScope /*scope*/) {
  if (const HideableMessage* message = MessageOf(page_)) SetText(message->text);
}

void CNextHideChk::ShowValue() {
  if (const HideableMessage* message = MessageOf(page_)) CheckButton(StoreOf(page_).GetHide(message->id) != 0);
}

bool CNextHideChk::OnClick() {
  if (const HideableMessage* message = MessageOf(page_)) StoreOf(page_).SetHide(message->id, IsButtonChecked() ? 1 : 0);
  return CCheckBox::OnClick();
}

}  // namespace UIProc
