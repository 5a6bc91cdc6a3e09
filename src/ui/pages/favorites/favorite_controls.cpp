/*
 * Runs the favourites list with its buttons, and the fields and icon choice of the dialog that
 * saves a favourite. The core's modified flag is the state they share: while it is set, the list
 * has an entry for changed settings and makes it current, and successfully choosing another
 * favourite clears it. Work on stored favourites is left to the store's functions, after which the
 * controls show their values afresh. The move buttons keep no position themselves; they find the
 * list by its ID and hand it a direction.
 */
#include "ui/pages/favorites/favorite_controls.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/xml/xml_core.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/controls/pictures.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/ps_dlg_obj.h"
#include "ui/pages/common/reset_settings.h"
#include "ui/pages/favorites/favorite_store.h"

namespace UIProc {
namespace {

using UICore::CCoreItemInfo;

// Gives 0 when no favourite is current.
ItemID CurrentFavorite(const CPsDlgObj& page) {
  return page.GetManager().GetUICore().GetCurrentItemID(FID_FAVORITE).value_or(0);
}

bool IsModified(const CPsDlgObj& page) { return page.GetManager().GetUICore().ModifiedFlag(); }

// The position of an item among all of its function's, listed or not.
std::optional<int> PositionOf(const std::vector<ItemID>& items, std::optional<ItemID> item) {
  if (!item) return std::nullopt;
  const auto found = std::ranges::find(items, *item);
  if (found == items.end()) return std::nullopt;
  return static_cast<int>(found - items.begin());
}

}  // namespace

UniqueIcon LoadOwnIcon(HMODULE module, UINT id) {
  // Loaded without LR_SHARED, so each call gives a new handle for UniqueIcon to destroy, in the
  // size that the resource has. A null module is caught here because LoadImageW would look for a
  // system image instead.
  return UniqueIcon{module ? static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_ICON, 0, 0, 0))
                           : nullptr};
}

bool IsUserFavoriteCurrent(const CPsDlgObj& page) { return IsUserFavorite(CurrentFavorite(page)); }

void CFavoriteIconList::Init() {
  UICore::CUICore& core = GetCore();
  // Changed settings may also show only in the current favourite, so either sign sets the flag.
  // This comes before the base class starts because IsListed reads the flag.
  core.SetModifiedFlag(core.ModifiedFlag() || CurrentFavorite(page_) == FAVORITE_ITEM_CHANGED);
  CTextArea::Init();
}

bool CFavoriteIconList::IsListed(ItemID item) const {
  return (IsModified(page_) || item != FAVORITE_ITEM_CHANGED) && CTextArea::IsListed(item);
}

void CFavoriteIconList::ShowValue() {
  ClearList();
  FillList();
  const bool modified = IsModified(page_);
  // The entry for changed settings is made current before the selection is set, so that the two
  // agree. The explanation belongs to the current favourite and therefore has to follow.
  if (modified) GetCore().SetCurrentItemID(GetUIData().GetFunction(), FAVORITE_ITEM_CHANGED);
  SelectCurrent();
  if (modified) page_.RefreshControl(IDC_FAVORITE_EXPLANATION, kWithoutDependents);
}

// Three cases: the entry for changed settings only becomes current, another favourite that is not
// the user's resets the marked settings first, and one of the user's is applied from the store. A
// selection without an item changes nothing.
bool CFavoriteIconList::OnSelChange() {
  const int selected = GetCurSel();
  const auto item = GetEntryItem(selected);
  if (!item) return false;
  bool refresh = false;
  if (!IsUserFavorite(*item)) {
    // The reset comes before the base class handles the choice, so that it cannot run over what
    // the choice sets.
    if (*item != FAVORITE_ITEM_CHANGED) ResetMarkedSettings(page_);
    CTextArea::OnSelChange();
    if (*item == FAVORITE_ITEM_CHANGED) return true;
    if (IsModified(page_)) {
      // Without the flag, IsListed drops the entry for changed settings at the refresh below.
      GetCore().SetModifiedFlag(false);
      refresh = true;
    }
  } else {
    // Applied, it is current and the changes are gone. One that could not be applied leaves the settings as they
    // are, and so the changed settings current, if they were.
    refresh = ApplyUserFavorite(page_, GetUIData(), *item, GetLBText(selected));
  }
  // Also after a favourite that could not be applied, so that the list shows the current one again.
  page_.RefreshControls();
  return refresh;
}

bool CFavoriteIconList::OnMeasureItem(MEASUREITEMSTRUCT& item) {
  item.itemHeight = kFavoriteEntryHeight;
  return true;
}

bool CFavoriteIconList::OnDrawItem(const DRAWITEMSTRUCT& item) {
  // An empty list reports its item as -1. A change of focus alone draws nothing but still counts
  // as handled.
  if (static_cast<int>(item.itemID) < 0 || !(item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) return true;
  const ScopedEntryColors colors{item};
  // The text goes first, because it fills the whole entry with the background and would cover the
  // icon.
  return DrawItemText(item) && DrawItemIcon(item);
}

bool CFavoriteIconList::DrawItemText(const DRAWITEMSTRUCT& item) {
  const std::wstring text = GetLBText(static_cast<int>(item.itemID));
  TEXTMETRICW metrics{};
  if (!GetTextMetricsW(item.hDC, &metrics)) return false;
  // Centres the line: in an entry from 0 to 36, text 16 high starts at 10.
  const int y = (item.rcItem.top + item.rcItem.bottom - metrics.tmHeight) / 2;
  return ExtTextOutW(item.hDC, item.rcItem.left + kFavoriteTextLeft, y, ETO_OPAQUE | ETO_CLIPPED, &item.rcItem,
                     text.c_str(), static_cast<UINT>(text.size()), nullptr) != FALSE;
}

bool CFavoriteIconList::DrawItemIcon(const DRAWITEMSTRUCT& item) const {
  const auto id = GetEntryItem(static_cast<int>(item.itemID));
  const CCoreItemInfo* node = id ? GetUIData().GetItem(*id) : nullptr;
  if (!node) return false;
  // Loaded anew for each drawing and destroyed on return. Only the low 16 bits can name a
  // resource.
  const UniqueIcon icon = LoadOwnIcon(GetResources(), node->GetAttributeInt(attr::kPictureId).value_or(0) & 0xFFFF);
  return icon && DrawIcon(item.hDC, item.rcItem.left, item.rcItem.top, icon.get());
}

// The first entry never moves, and nothing moves in front of it.
void CFavoriteIconList::MoveSelected(MoveDirection direction) {
  const int selected = GetCurSel();
  const auto item = GetEntryItem(selected);
  // Covers both no selection (-1) and the first entry (0).
  if (selected <= 0 || !item || *item == FAVORITE_ITEM_CHANGED) return;
  // The offset is worked out in the callback, which refills the list. The entry's text is an
  // argument and so is read before that. ShowValue then sets the selection, which the refill alone
  // does not restore.
  MoveFavorite(page_, GetUIData(), *item, GetLBText(selected), [&] { return MoveOffset(direction, *item); });
  ShowValue();
}

// From the entries as the list as stored now gives them: others may have come or gone since the user chose.
std::optional<int> CFavoriteIconList::MoveOffset(MoveDirection direction, ItemID item) {
  ClearList();
  FillList();
  const int selected = FindEntry(item);
  const int count = GetCount();
  // Targets are entry numbers. The top is 1 because entry 0 keeps its place.
  int target = -1;
  switch (direction) {
    case kMoveToTop:
      target = 1;
      break;
    case kMoveUp:
      target = selected - 1;
      break;
    case kMoveDown:
      target = selected + 1;
      break;
    case kMoveToBottom:
      target = count - 1;
      break;
  }
  if (selected <= 0) return std::nullopt;

  // Entries and positions differ when some items are not listed. With items A, B, C, D and C
  // unlisted, moving D up goes from entry 2 to entry 1, but from position 3 to position 1, so the
  // offset is -2.
  const std::vector<ItemID> items = GetCore().GetItemIDList(GetUIData().GetFunction());
  const auto from = PositionOf(items, item);
  const auto to = PositionOf(items, target >= 0 && target < count ? GetEntryItem(target) : std::nullopt);
  // Stops a move past either end, one to position 0, and one that would leave the item where it
  // is.
  if (!from || !to || *from < 1 || *to < 1 || *to == *from) return std::nullopt;
  return *to - *from;
}

void CFavoriteUserIconList::Init() {
  Send(LB_SETCOLUMNWIDTH, kFavoriteIconCell);
  CTextArea::Init();
}

void CFavoriteUserIconList::FillList() {
  for (const CCoreItemInfo* item : GetUIData().GetItemList()) {
    const ItemID id = item->GetID().value_or(0);
    if (!IsListed(id)) continue;
    const int index = AddEntry(L"", id);
    // The same size as the column width set in Init, so each icon has a cell of 32 by 32 pixels.
    Send(LB_SETITEMHEIGHT, static_cast<WPARAM>(index), kFavoriteIconCell);
  }
}

// Does not use the parent's ShowValue, which could make FAVORITE_ITEM_CHANGED current in this
// list's own function, where the items are icons.
void CFavoriteUserIconList::ShowValue() {
  ClearList();
  FillList();
  SelectCurrent();
}

void CFavoriteUserIconList::SelectCurrent() {
  const ItemID favorite = CurrentFavorite(page_);
  // Favourites that are not the user's select no icon.
  if (!IsUserFavorite(favorite) && favorite != FAVORITE_ITEM_CHANGED) {
    SetCurSel(-1);
    return;
  }
  UICore::CUICore& core = GetCore();
  const CCoreItemInfo* current = core.GetItem(FID_FAVORITE, favorite);
  const auto icon = current ? current->GetAttributeInt(attr::kPictureId) : std::nullopt;
  if (icon) {
    for (CCoreItemInfo* item : GetUIData().GetItemList()) {
      // Icons are matched by picture ID, and the first item with the current favourite's picture
      // becomes this list's choice. If none matches, the choice stays as it was.
      if (item->GetAttributeInt(attr::kPictureId) != icon) continue;
      core.SetItem(GetUIData().GetFunction(), item);
      core.SetModifiedFlag(false);
      break;
    }
  }
  CTextArea::SelectCurrent();
}

bool CFavoriteUserIconList::DrawItemText(const DRAWITEMSTRUCT& item) {
  // Without text, ETO_OPAQUE only paints the background. The inherited OnDrawItem then puts the
  // icon on top.
  return ExtTextOutW(item.hDC, 0, 0, ETO_OPAQUE, &item.rcItem, nullptr, 0, nullptr) != FALSE;
}

bool CFavoriteUserIconList::OnSelChange() {
  // The two text fields and this list are named to be left out of the refresh, since showing their
  // values again would replace what the user has typed.
  return Commit(kRefreshAll, {IDC_FAVORITE_NAME, IDC_FAVORITE_COMMENT, GetID()});
}

bool CFavoriteUserDefList::IsListed(ItemID item) const { return IsUserFavorite(item) && CTextArea::IsListed(item); }

void CFavoriteText::Init() {
  // EM_LIMITTEXT limits what the user enters, not text that the program sets.
  Send(EM_LIMITTEXT, kFavoriteTextLimit);
  CText::Init();
}

ItemID CFavoriteText::GetItemID() const { return GetUIData().GetCurrentItemID().value_or(0); }

void CFavoriteText::ShowValue() {
  std::wstring text;
  if (const CCoreItemInfo* item = GetUIData().GetItem(GetItemID())) {
    // A string resource takes precedence; the item's own text is used only when its string ID is
    // missing or 0.
    const UINT stringId = (mode_ == kName ? item->GetStringID() : item->GetExplanationStringID()).value_or(0);
    if (stringId) {
      text = GetString(stringId);
    } else {
      text = (mode_ == kName ? item->GetTextValue() : item->GetExplanationText()).value_or(std::wstring{});
    }
  }
  ShowText(text);
}

void CFavoriteNameText::ShowValue() {
  if (IsUserFavorite(GetItemID())) return CFavoriteText::ShowValue();
  ShowText(L"");
}

void CFavoriteUserExplText::ShowValue() {
  if (IsUserFavorite(GetItemID())) return CFavoriteExplText::ShowValue();
  ShowText(L"");
}

void CFavoriteShowFirstCheck::Init() {
  // The box is filled only here. ShowValue does nothing, so a refresh cannot undo the user's tick
  // before the page is applied.
  CheckButton(ReadFavoriteShowFirst(page_));
  CCheckBox::Init();
}

bool CFavoriteShowFirstCheck::OnClick() {
  NotifyChanged(page_);
  return true;
}

// The button draws its icon itself: Wine's buttons keep a copy of every picture that they are given.
void CMoveButton::Init() {
  image_ = LoadOwnIcon(GetResources(), icon_);
  HWND window = GetHWND();
  if (!image_ || !window) return;
  // BS_OWNERDRAW is a value of the type field, not a separate flag, so the old type has to be
  // cleared first. Without an icon the button keeps the style of its template.
  const LONG style = GetWindowLongW(window, GWL_STYLE) & ~(BS_TYPEMASK | BS_ICON | BS_BITMAP);
  SetWindowLongW(window, GWL_STYLE, style | BS_OWNERDRAW);
  Invalidate();
}

void CMoveButton::OnDestroy() { image_.reset(); }

bool CMoveButton::OnDrawItem(const DRAWITEMSTRUCT& item) {
  RECT area = item.rcItem;
  const bool pushed = item.itemState & ODS_SELECTED;
  const bool disabled = item.itemState & ODS_DISABLED;
  DrawFrameControl(item.hDC, &area, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
  if (image_) {
    ICONINFO info{};
    // These sizes serve when GetIconInfo fails.
    int width = GetSystemMetrics(SM_CXICON);
    int height = GetSystemMetrics(SM_CYICON);
    if (GetIconInfo(image_.get(), &info)) {
      // GetIconInfo creates both bitmaps for the caller, who has to delete them.
      const UniqueBitmap color{info.hbmColor};
      const UniqueBitmap mask{info.hbmMask};
      const SIZE size = GetBitmapSize(color ? color.get() : mask.get());
      width = size.cx;
      // An icon without a colour bitmap keeps two masks, one above the other, in a single bitmap:
      // a mask of 32 by 64 belongs to an icon 32 high.
      height = color ? size.cy : size.cy / 2;
    }
    const int offset = pushed ? 1 : 0;
    const int x = (area.left + area.right - width) / 2 + offset;
    const int y = (area.top + area.bottom - height) / 2 + offset;
    DrawStateW(item.hDC, nullptr, nullptr, reinterpret_cast<LPARAM>(image_.get()), 0, x, y, width, height,
               DST_ICON | (disabled ? DSS_DISABLED : DSS_NORMAL));
  }
  if (item.itemState & ODS_FOCUS) {
    InflateRect(&area, -3, -3);
    // DrawFocusRect inverts pixels, so a second call would erase the first; the frame drawn afresh
    // above prevents that.
    DrawFocusRect(item.hDC, &area);
  }
  return true;
}

bool CMoveButton::OnClick() {
  CFavoriteIconList* list = page_.FindControl<CFavoriteIconList>(IDC_FAVORITE_LIST);
  if (!list) return false;
  list->MoveSelected(direction_);
  return true;
}

CtrlState CSaveDlgButton::FilterState(CtrlState /*state*/) {
  // A favourite of the user's can be saved again even without changed settings.
  return EnabledIf(IsModified(page_) || IsUserFavoriteCurrent(page_));
}

bool CSaveDlgButton::OnClick() {
  const SubDialogRun run = OpenSubDialog({.nested = false});
  CButton::OnClick();
  return static_cast<bool>(run);
}

CtrlState CFavoriteDeleteButton::FilterState(CtrlState /*state*/) { return EnabledIf(IsUserFavoriteCurrent(page_)); }

bool CFavoriteDeleteButton::OnClick() {
  const bool deleted = DeleteCurrentFavorite(page_);
  CButton::OnClick();
  return deleted;
}

bool CFavoriteSaveButton::OnClick() {
  const CComCtrl* nameField = page_.FindControl(IDC_FAVORITE_NAME);
  const CComCtrl* commentField = page_.FindControl(IDC_FAVORITE_COMMENT);
  if (!nameField) return false;
  // A dialog without a comment field saves an empty comment, whereas one without a name field
  // saves nothing.
  const std::wstring comment = commentField ? commentField->GetText() : std::wstring{};
  if (SaveCurrentAsFavorite(page_, nameField->GetUIData(), nameField->GetText(), comment)) return CButton::OnClick();
  // A refused name stays in its field, so that the user can put it right; the list shows what is stored now.
  page_.RefreshControl(IDC_FAVORITE_USER_LIST, kWithoutDependents);
  return false;
}

void CItemIcon::Init() {
  const std::vector<CCoreItemInfo*> items = GetCtrlItemList(page_, IDC_OUTPUT_DEFAULT);
  // With only two items, the icon with index 2 stays as the template has it.
  if (index_ >= items.size()) return;
  if (const auto icon = items[index_]->GetAttributeInt(attr::kPictureId))
    image_ = LoadOwnIcon(GetResources(), *icon & 0xFFFF);
  if (image_) Send(STM_SETICON, reinterpret_cast<WPARAM>(image_.get()));
}

void CItemIcon::OnDestroy() {
  // The control lets go of the icon before it is destroyed, so that it never holds a dead handle.
  Send(STM_SETICON, 0);
  image_.reset();
}

}  // namespace UIProc
