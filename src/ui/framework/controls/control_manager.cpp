#include "ui/framework/controls/control_manager.h"

#include <algorithm>
#include <map>
#include <string>

#include "base/handles.h"
#include "base/text.h"
#include "core/xml/xml_core.h"
#include "ui/framework/managers/ui_proc_mgr.h"

namespace UIProc {
namespace {

// The diagnostic menu is for a model's author, so its texts are not translated.
constexpr auto kInformation = L"Information";
enum InfoCommand { kWhatsThisCommand = 1, kInformationCommand };

const wchar_t* TypeName(FunctionType type) {
  switch (type) {
    case FUNCTION_TYPE_SELECT:
      return L"SELECT";
    case FUNCTION_TYPE_MULTI_SELECT:
      return L"MULTI_SELECT";
    case FUNCTION_TYPE_STRING:
      return L"STRING";
    default:
      return L"NUMERIC";
  }
}

std::wstring DescribeFunction(CUIProcMgr& manager, FunctionID function) {
  UICore::CUICore& core = manager.GetUICore();
  const FunctionType type = core.GetFunctionType(function);
  std::wstring text = L"\nFunction ID = " + std::to_wstring(function) + L"\nFunction Type = " + TypeName(type);
  if (type != FUNCTION_TYPE_SELECT && type != FUNCTION_TYPE_MULTI_SELECT) return text;

  text += L"\n\nItems:";
  for (const UICore::CCoreItemInfo* item : core.GetItemList(function)) {
    const ItemID id = item->GetID().value_or(0);
    text += core.IsItemVisible(function, id) ? L"\n " : L"\n (Hide) ";
    text += UICore::SignedDecimal(id) + L" = ";
    text += function == FID_MEMORY ? item->GetAttribute(attr::kMemoryAmount).value_or(std::wstring{})
                                   : manager.Strings().Text(item->GetStringID().value_or(0));
  }
  return text;
}

}  // namespace

void CControlMgr::AddControls(Controls controls) {
  for (auto& control : controls) {
    if (!control) continue;
    const auto place = std::ranges::upper_bound(controls_, control->GetType(), {}, &CComCtrl::GetType);
    controls_.insert(place, std::move(control));
  }
}

template <typename Kind>
Kind* CControlMgr::FindKind(UINT controlId) const {
  for (const auto& control : controls_) {
    if (!control->IsTarget(controlId)) continue;
    if (auto* kind = dynamic_cast<Kind*>(control.get())) return kind;
  }
  return nullptr;
}

CComCtrl* CControlMgr::FindControl(UINT controlId) const { return FindKind<CComCtrl>(controlId); }

void CControlMgr::RefreshControl(UINT controlId, RefreshScope scope) const {
  if (CComCtrl* control = FindControl(controlId)) control->Refresh(scope);
}

void CControlMgr::RefreshControls(RefreshScope scope, Exclusions exclusions) const {
  // The pictures that this refresh repaints show the consumables as the store has them now.
  manager_.ForgetStatusRecord();
  for (const auto& control : controls_) {
    if (std::ranges::find(exclusions, control->GetID()) == exclusions.end()) control->Refresh(scope);
  }
}

void CControlMgr::SetDefaults() {
  std::map<FunctionID, CComCtrl*> pending;
  for (const auto& control : controls_) pending.try_emplace(control->GetUIData().GetFunction(), control.get());

  // Each default passes through the rules, so the functions that win conflicts go first and shape the rest.
  for (const FunctionID function : manager_.GetUICore().GetPriority()) {
    if (const auto entry = pending.extract(function)) entry.mapped()->SetDefault();
  }
  for (const auto& [function, control] : pending) control->SetDefault();
  RefreshControls();
}

void CControlMgr::CommitPendingEdits() {
  for (const auto& control : controls_) CControlMgr::OnCommand(MAKEWPARAM(control->GetID(), EN_KILLFOCUS));
}

UINT CControlMgr::ChildFromPoint(POINT screenPoint) const {
  ScreenToClient(GetHWND(), &screenPoint);
  HWND child = RealChildWindowFromPoint(GetHWND(), screenPoint);
  return child && child != GetHWND() ? GetDlgCtrlID(child) : 0;
}

bool CControlMgr::OnInitDialog() {
  initializing_ = true;
  const ScopeExit done{[this] { initializing_ = false; }};
  for (const auto& control : controls_) control->Init();
  return true;
}

bool CControlMgr::OnDestroy() {
  for (const auto& control : controls_) control->OnDestroy();
  return true;
}

bool CControlMgr::OnCommand(WPARAM command) {
  const UINT id = LOWORD(command);
  const UINT code = HIWORD(command);
  static_assert(CBN_SELCHANGE == LBN_SELCHANGE);
  switch (code) {
    case BN_CLICKED:
      return OnClick(id);
    case CBN_SELCHANGE:
      if (auto* combo = FindKind<ICombo>(id)) return combo->OnSelChange();
      if (auto* list = FindKind<ITextArea>(id)) return list->OnSelChange();
      return false;
    case EN_CHANGE:
      if (auto* text = FindKind<IText>(id)) return text->OnChange();
      return false;
    default:
      if (auto* combo = FindKind<ICombo>(id)) return combo->OnNotify(code);
      if (auto* text = FindKind<IText>(id)) return text->OnNotify(code);
      return false;
  }
}

bool CControlMgr::OnClick(UINT controlId) {
  if (auto* button = FindKind<IButton>(controlId)) {
    // Enter and an accelerator press a button without moving the focus, and a typed number is stored only when it
    // moves.
    HWND window = GetDlgItem(GetHWND(), static_cast<int>(controlId));
    if (window && GetFocus() != window) SetFocus(window);
    return button->OnClick();
  }
  if (auto* box = FindKind<ICheckBox>(controlId)) return box->OnClick();
  if (auto* radio = FindKind<IRadio>(controlId)) return radio->OnClick();
  return false;
}

bool CControlMgr::OnScroll(HWND control) {
  const UINT id = GetDlgCtrlID(control);
  for (const auto& candidate : controls_) {
    auto* spin = dynamic_cast<ISpin*>(candidate.get());
    if (spin && spin->GetSpinID() == id) return spin->OnScroll();
  }
  auto* slider = FindKind<ISlider>(id);
  return slider && slider->OnScroll();
}

bool CControlMgr::OnDrawItem(UINT controlId, const DRAWITEMSTRUCT& item) {
  auto* control = FindKind<IDrawItem>(controlId);
  return control && control->OnDrawItem(item);
}

bool CControlMgr::OnMeasureItem(UINT controlId, MEASUREITEMSTRUCT& item) {
  CComCtrl* control = FindControl(controlId);
  return control && control->WantsMeasureItem() && control->OnMeasureItem(item);
}

bool CControlMgr::OnToolTipText(NMTTDISPINFOW& request) {
  const UINT stringId = GetToolTipID(GetDlgCtrlID(reinterpret_cast<HWND>(request.hdr.idFrom)));
  if (manager_.IsXmlUI()) {
    SetFieldText(request.szText, manager_.Strings().Text(stringId));
    request.lpszText = request.szText;
  } else {
    request.hinst = manager_.Strings().Module();
    request.lpszText = MAKEINTRESOURCEW(stringId);
  }
  return true;
}

bool CControlMgr::OnHelp() {
  POINT cursor{};
  GetCursorPos(&cursor);
  if (const UINT topic = GetHelpID(ChildFromPoint(cursor))) {
    manager_.GetHelp().Show(GetHWND(), manager_.Strings(), HelpMode::kPopup, topic);
  }
  return true;
}

bool CControlMgr::OnContextMenu(POINT screenPoint) {
  if (manager_.IsConfigMode()) {
    ShowInfoMenu(screenPoint);
  } else if (const UINT topic = GetHelpID(ChildFromPoint(screenPoint))) {
    manager_.GetHelp().Show(GetHWND(), manager_.Strings(), HelpMode::kMenu, topic, manager_.GetContextMenuStringID());
  }
  return true;
}

void CControlMgr::ShowInfoMenu(POINT screenPoint) {
  const UINT id = ChildFromPoint(screenPoint);
  const UniqueMenu menu{id ? CreatePopupMenu() : nullptr};
  if (!menu) return;

  AppendMenuW(menu.get(), MF_STRING, kInformationCommand, kInformation);
  const UINT topic = GetHelpID(id);
  if (topic) {
    AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu.get(), MF_STRING, kWhatsThisCommand, L"what's this");
  }
  const int command = TrackPopupMenu(menu.get(), TPM_RETURNCMD, screenPoint.x, screenPoint.y, 0, GetHWND(), nullptr);
  if (command == kWhatsThisCommand) manager_.GetHelp().Show(GetHWND(), manager_.Strings(), HelpMode::kPopup, topic);
  if (command == kInformationCommand) ShowControlInfo(id);
}

void CControlMgr::ShowControlInfo(UINT controlId) const {
  const FunctionID function = manager_.GetPageData().GetCtrlBinding(controlId).function;
  const std::wstring text = L"Dialog ID = " + std::to_wstring(GetDlgID()) + L"\nControl ID = " +
                            UICore::SignedDecimal(controlId) +
                            (function ? DescribeFunction(manager_, function) : L"\nFunction is not exist");
  MessageBoxW(GetHWND(), text.c_str(), kInformation, MB_OK);
}

}  // namespace UIProc
