#include "ui/pages/paper/paper_combos.h"

#include "core/dictionary.h"
#include "core/model_names.h"
#include "core/xml/xml_core.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/ps_dlg_obj.h"

namespace UIProc {
namespace {

// What the user-defined paper dialog ends with when a paper was saved or changed in it.
constexpr INT_PTR kPaperChanged = 1001;

template <typename Data>
std::unique_ptr<CUIData> MakePaperData(CPsDlgObj& page, UINT id, const PaperControls& controls) {
  return std::make_unique<Data>(page, id, &controls);
}

}  // namespace

CPaperSizeCombo::CPaperSizeCombo(CPsDlgObj& page, UINT id)
    : CCombo{page, id, MakePaperData<CUINormalPaperSizeData>(page, id, PaperSizeControls(id))} {}

std::wstring CPaperSizeCombo::GetEntryText(const UICore::CCoreItemInfo& item) const {
  std::wstring text = CCombo::GetEntryText(item);
  if (item.GetID() == kUserDefinedPaper) text += L"...";
  return text;
}

bool CPaperSizeCombo::IsChanged() const {
  // The user-defined size opens its dialog each time it is chosen, even when it is chosen already.
  return GetItemID() == kUserDefinedPaper || CCombo::IsChanged();
}

bool CPaperSizeCombo::ConfirmOutputPaper(void* combo) {
  const auto* self = static_cast<const CPaperSizeCombo*>(combo);
  const SubDialogRun run = self->OpenSubDialog({.nested = false});
  return run && run.result == IDOK;
}

bool CPaperSizeCombo::StoreValue(Propagation /*propagation*/) {
  const ItemID chosen = GetItemID();
  HWND owner = page_.GetHWND();
  if (chosen != kUserDefinedPaper) return GetData().SetPaperWithChecks(owner, chosen, ConfirmOutputPaper, this, false);

  const SubDialogRun run = OpenSubDialog({.nested = false, .alternate = true, .params = {.binding = &GetData()}});
  if (!run) return false;
  if (run.result == kPaperChanged) {
    const auto current = GetUIData().GetCurrentItemID();
    if (current) GetData().SetPaperWithChecks(owner, *current, ConfirmOutputPaper, this, true);
    return true;
  }
  return run.result == IDOK;
}

bool CPaperSizeCombo::SetDefault() {
  const auto item = GetCore().GetDefaultItemID(GetUIData().GetFunction());
  return item && GetData().SetPaperWithChecks(page_.GetHWND(), *item, ConfirmOutputPaper, this, false);
}

CMenuCombo::~CMenuCombo() {
  if (menu_) DestroyMenu(menu_);
}

void CMenuCombo::Init() {
  if (HWND window = GetHWND()) {
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    previous_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CMenuCombo::MenuComboProc)));
  }
  Refresh(kWithDependents);
}

void CMenuCombo::OnDestroy() {
  if (menu_) DestroyMenu(std::exchange(menu_, nullptr));
  if (HWND window = GetHWND(); window && previous_) {
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(std::exchange(previous_, nullptr)));
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  }
}

LRESULT CALLBACK CMenuCombo::MenuComboProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<CMenuCombo*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self || !self->previous_) return DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (!self->busy_) self->ShowMenu();
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_LEFT || wParam == VK_UP || wParam == VK_RIGHT || wParam == VK_DOWN) {
        if (!self->busy_) self->ShowMenu();
        return 0;
      }
      break;
    case WM_COMMAND:
      if (HIWORD(wParam) == 0 && lParam == 0) self->OnMenuCommand(LOWORD(wParam));
      break;
    default:
      break;
  }
  return CallWindowProcW(self->previous_, window, message, wParam, lParam);
}

void CMenuCombo::ShowMenu() {
  HWND window = GetHWND();
  if (!menu_ || !window) return;
  busy_ = true;
  RECT area{};
  GetWindowRect(window, &area);
  TrackPopupMenu(menu_, TPM_LEFTALIGN | TPM_TOPALIGN, area.left, area.bottom + 1, 0, window, nullptr);
  // The menu's command is posted: let it and whatever came with it arrive before the focus returns.
  MSG pending{};
  while (PeekMessageW(&pending, nullptr, 0, 0, PM_REMOVE)) {
    if (pending.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(pending.wParam));
      break;
    }
    TranslateMessage(&pending);
    DispatchMessageW(&pending);
  }
  SetFocus(window);
  busy_ = false;
}

void CMenuCombo::OnMenuCommand(UINT command) {
  MENUITEMINFOW info{.cbSize = sizeof(info), .fMask = MIIM_DATA};
  if (!menu_ || !GetMenuItemInfoW(menu_, command, FALSE, &info)) return;
  const int index = FindEntry(static_cast<ItemID>(info.dwItemData));
  if (index < 0) return;
  SetCurSel(index);
  SendMessageW(GetParent(GetHWND()), WM_COMMAND, MAKEWPARAM(GetID(), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(GetHWND()));
}

bool CMenuCombo::AddToMenu(HMENU menu, const std::vector<MenuEntry>& entries, UINT& command) {
  for (const MenuEntry& entry : entries) {
    if (entry.submenu) {
      HMENU submenu = CreatePopupMenu();
      if (!submenu) return false;
      const MENUITEMINFOW info{.cbSize = sizeof(info),
                               .fMask = MIIM_STRING | MIIM_SUBMENU | MIIM_DATA,
                               .hSubMenu = submenu,
                               .dwItemData = static_cast<ULONG_PTR>(entry.item),
                               .dwTypeData = const_cast<wchar_t*>(entry.text.c_str())};
      if (!InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &info)) {
        DestroyMenu(submenu);
        return false;
      }
      if (!AddToMenu(submenu, entry.children, command)) return false;
      continue;
    }
    const MENUITEMINFOW info{.cbSize = sizeof(info),
                             .fMask = MIIM_STRING | MIIM_ID | MIIM_DATA,
                             .wID = command++,
                             .dwItemData = static_cast<ULONG_PTR>(entry.item),
                             .dwTypeData = const_cast<wchar_t*>(entry.text.c_str())};
    InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &info);
    if (FindEntry(entry.item) < 0) AddEntry(entry.text, entry.item);
  }
  return true;
}

bool CMenuCombo::BuildMenu(const std::vector<MenuEntry>& entries) {
  if (menu_) DestroyMenu(std::exchange(menu_, nullptr));
  ClearList();
  menu_ = CreatePopupMenu();
  if (!menu_) return false;
  UINT command = 1;
  return AddToMenu(menu_, entries, command);
}

bool CMenuCombo::CheckIn(HMENU menu, ItemID current) {
  bool holds = false;
  for (int position = 0, count = GetMenuItemCount(menu); position < count; ++position) {
    MENUITEMINFOW info{.cbSize = sizeof(info), .fMask = MIIM_DATA | MIIM_SUBMENU};
    if (!GetMenuItemInfoW(menu, position, TRUE, &info)) continue;
    const bool checked = info.hSubMenu ? CheckIn(info.hSubMenu, current) : info.dwItemData == current;
    CheckMenuItem(menu, position, MF_BYPOSITION | (checked ? MF_CHECKED : MF_UNCHECKED));
    holds = holds || checked;
  }
  return holds;
}

void CMenuCombo::CheckMenuItems(ItemID current) const {
  if (menu_) CheckIn(menu_, current);
}

void CPaperKindMenuCombo::ShowValue() {
  std::vector<MenuEntry> top;
  std::vector<MenuEntry> second;
  for (const UICore::CCoreItemInfo* item : GetUIData().GetItemList()) {
    const auto id = item->GetID();
    if (!id || !GetUIData().IsItemVisible(*id)) continue;
    const auto code = static_cast<int32_t>(item->GetAttributeInt(attr::kMediaCode).value_or(0));
    MenuEntry entry{.submenu = code < 0, .text = GetUIData().GetItemText(*item), .item = *id};
    (item->GetAttributeInt(attr::kSubmenu).value_or(0) == 2 ? second : top).push_back(std::move(entry));
  }
  for (MenuEntry& entry : top) {
    if (entry.submenu) entry.children = second;
  }
  if (!BuildMenu(top)) return;
  const auto current = GetUIData().GetCurrentItemID();
  const int index = current ? FindEntry(*current) : -1;
  SetCurSel(index >= 0 ? index : 0);
  if (const auto shown = GetEntryItem(GetCurSel())) CheckMenuItems(*shown);
}

COutSizeCombo::COutSizeCombo(CPsDlgObj& page, UINT id)
    : CCombo{page, id, MakePaperData<CUIBasePaperSizeData>(page, id, OutputPaperControls(id))} {}

COutPaperCombo::COutPaperCombo(CPsDlgObj& page, UINT id)
    : CCombo{page, id, MakePaperData<CUIBasePaperSizeData>(page, id, OutputPaperControls(id))} {}

void COutPaperCombo::Init() {
  CCombo::ShowValue();
  Refresh(kWithDependents);
}

CtrlState COutPaperCombo::GetRuleState() const {
  return GetCore().IsFunctionVisible(GetUIData().GetFunction()) ? CTRLSTATE_NORMAL : CTRLSTATE_HIDDEN;
}

bool COutPaperCombo::CommitChoice() {
  const ItemID chosen = GetItemID();
  HWND owner = page_.GetHWND();
  if (GetUIData().CheckChange(owner, kBeforeStore, chosen)) return false;
  if (StoreValue(kPropagate)) return true;
  GetUIData().CheckChange(owner, kAfterRefusal, chosen);
  return false;
}

bool CZoomOutPaperOKButton::OnClick() {
  auto* combo = page_.FindControl<COutPaperCombo>(IDC_OUT_PAPER);
  if (!combo || !combo->CommitChoice()) return false;
  return COKButton::OnClick();
}

}  // namespace UIProc
