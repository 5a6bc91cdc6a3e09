#include "ui/pages/sheet_pages.h"

#include <memory>
#include <utility>

#include "core/dictionary.h"
#include "core/xml/xml_core.h"
#include "storage/store_key.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/controls/messages.h"
#include "ui/framework/forms/form_dll.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/ids/string_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/status/bidi.h"
#include "ui/pages/device/font_table.h"
#include "ui/pages/favorites/favorite_store.h"

namespace UIProc {
namespace {

constexpr const wchar_t* kShowFirstValue = L"SHOWFIRST";

// The item of FID_FORM_MODE.
constexpr ItemID kPrintWithForm = 1;
// The items of FID_827: the first takes one of two texts, the others one of four.
constexpr ItemID kOverlayOfTwoTexts = 1;
constexpr ItemID kLastOverlayOfFourTexts = 4;

bool HasOverlayTexts(UICore::CUICore& core) {
  const auto filled = [&](FunctionID function) {
    const UICore::CCoreItemInfo* item = core.GetCurrentItem(function);
    return item && !item->GetTextValue().value_or(std::wstring{}).empty();
  };
  const ItemID kind = core.GetCurrentItemID(FID_827).value_or(0);
  if (kind < kOverlayOfTwoTexts || kind > kLastOverlayOfFourTexts) return false;
  return filled(FID_632) || filled(FID_698) || (kind != kOverlayOfTwoTexts && (filled(FID_633) || filled(FID_699)));
}

// The favourites keep their settings under the same key.
std::wstring GetPresetKeyPath(const CUIProcMgr& manager) {
  const auto path = GetPresetDataKeyPath(manager);
  ThrowUnless(path.has_value());
  return *path;
}

template <typename Make>
HANDLE AddPage(CUIProcMgr& manager, UINT dialogId, bool startPage, Make make) noexcept {
  return Guarded(nullptr, [&]() -> HANDLE {
    if (!manager.GetPageData().IsCtrlVisible(dialogId, CUIPageData::kWholeDialog)) return nullptr;
    std::unique_ptr<CPsDlgObj> page = make();
    const HANDLE handle = page->CreatePage();
    if (!handle) return nullptr;
    // From here on the page belongs to its window, or to the manager while it has none.
    CPsDlgObj& added = *page.release();
    if (startPage) added.MakeStartPage();
    return handle;
  });
}

template <typename Page>
HANDLE AddPage(CUIProcMgr& manager, const PROPSHEETUI_INFO* sheet, bool startPage = false) noexcept {
  if (!HasDialogTemplate(manager, Page::kDialogId)) return nullptr;
  return AddPage(manager, Page::kDialogId, startPage, [&] { return std::make_unique<Page>(manager, sheet); });
}

std::vector<HANDLE> WithoutMissing(std::vector<HANDLE> pages) {
  std::erase(pages, nullptr);
  return pages;
}

}  // namespace

bool CBasePs::OnCreateControls() {
  GetManager().SetFlag(UIProcFlags::kStatusQueryPending);
  return CControlsPs::OnCreateControls();
}

bool CFontSubsPs::OnApply() {
  auto* table = dynamic_cast<CTTTableTextArea*>(FindControlByFunction(FID_FONT_SUBS_TABLE));
  if (!table || table->SaveTable()) return CControlsPs::OnApply();
  // The page keeps the user's choices for another OK. Until every page has applied, the sheet stores no settings.
  ShowRefusal(*this, IDS_FONT_TABLE_NOT_SAVED);
  SetWindowLongPtrW(GetHWND(), DWLP_MSGRESULT, PSNRET_INVALID_NOCHANGEPAGE);
  return true;
}

bool CBasePs::OnSetActive() {
  CUIProcMgr& manager = GetManager();
  const bool hasGauges = GetDlgItem(GetHWND(), IDC_TONER_1) || GetDlgItem(GetHWND(), IDC_PHOTOCON_FRAME_1);
  if (hasGauges && manager.HasFlag(UIProcFlags::kStatusQueryPending)) {
    if (manager.HasFlag(UIProcFlags::kUsbMemoryPort)) {
      DDI::CBidi::ClearCachedStatus(manager);
    } else {
      DDI::CBidi{}.RefreshStatus(GetHWND(), manager);
    }
    manager.SetFlag(UIProcFlags::kStatusQueryPending, false);
  }
  return CControlsPs::OnSetActive();
}

bool CBasePs::OnApply() {
  if (!IsApplyRefused()) return CControlsPs::OnApply();
  SetWindowLongPtrW(GetHWND(), DWLP_MSGRESULT, PSNRET_INVALID_NOCHANGEPAGE);
  return true;
}

bool CBasePs::IsApplyRefused() {
  // The forms of a Japanese model are the form-overlay library's business.
  if (GetManager().LogPrinter().wLangID == kJapanese) {
    const CFormDll* library = GetManager().GetFormLibrary();
    return library && IsCtrlOn(*this, IDC_FORM_OVERLAY) && library->SetFormConfirm(GetHWND(), *this) == 0;
  }

  UICore::CUICore& core = GetManager().GetUICore();
  if (!core.IsOn(FID_FORM_OVERLAY) || core.GetCurrentItemID(FID_FORM_MODE) != kPrintWithForm) return false;
  if (!HasOverlayTexts(core)) {
    return MessageBoxFromResource(*this, IDS_OVERLAY_TEXTS_MISSING, IDS_WARNING_CAPTION, MB_YESNO | MB_ICONWARNING) ==
           IDYES;
  }
  return Guarded(false, [&] {
    CPsDlgObj confirmation{GetManager(), DLGID_OVERLAY_CONFIRM, GetSlot() + 1};
    confirmation.CreateControls();
    return confirmation.DoModal(GetHWND()) == IDOK;
  });
}

bool CFavoritePs::ReadShowFirst(const CUIProcMgr& manager) noexcept {
  return Guarded(false,
                 [&] { return StoreKey::Open(GetPresetKeyPath(manager)).GetDword(kShowFirstValue).value_or(0) != 0; });
}

void CFavoritePs::SaveShowFirst(const CUIProcMgr& manager, bool showFirst) noexcept {
  Attempt([&] {
    StoreKey key = StoreKey::Create(GetPresetKeyPath(manager));
    ThrowUnless(key.SetDword(kShowFirstValue, showFirst) && key.Close());
  });
}

bool CFavoritePs::OnApply() {
  if (GetDlgItem(GetHWND(), IDC_FAVORITE_SHOW_FIRST)) {
    SaveShowFirst(GetManager(), IsDlgButtonChecked(GetHWND(), IDC_FAVORITE_SHOW_FIRST) != BST_UNCHECKED);
  }
  return CControlsPs::OnApply();
}

HANDLE CreateFavoritePs(CUIProcMgr& manager, const PROPSHEETUI_INFO* sheet, bool startPage) noexcept {
  return AddPage<CFavoritePs>(manager, sheet, startPage);
}

HANDLE CreateBasePs(CUIProcMgr& manager, const PROPSHEETUI_INFO* sheet, bool startPage) noexcept {
  return AddPage<CBasePs>(manager, sheet, startPage);
}

HANDLE CreateLayoutPs(CUIProcMgr& manager, const PROPSHEETUI_INFO* sheet) noexcept {
  return AddPage<CLayoutPs>(manager, sheet);
}

HANDLE CreateEnvironmentPs(CUIProcMgr& manager, const PROPSHEETUI_INFO* sheet) noexcept {
  return AddPage<CEnvironmentPs>(manager, sheet);
}

HANDLE CreateUtilityPs(CUIProcMgr& manager, const PROPSHEETUI_INFO* sheet) noexcept {
  return AddPage<CUtilityPs>(manager, sheet);
}

HANDLE CreatePropEnvironmentPs(CUIProcMgr& manager, const PROPSHEETUI_INFO* sheet) noexcept {
  return AddPage<CPropEnvironmentPs>(manager, sheet);
}

HANDLE CreateFontSubsPs(CUIProcMgr& manager, const PROPSHEETUI_INFO* sheet) noexcept {
  return AddPage<CFontSubsPs>(manager, sheet);
}

HANDLE CreateUtilityPrtPs(CUIProcMgr& manager, const PROPSHEETUI_INFO* sheet) noexcept {
  return AddPage<CUtilityPrtPs>(manager, sheet);
}

HANDLE CreatePsDlgObj(UINT dialogId, CUIProcMgr& manager, const PROPSHEETUI_INFO* sheet) noexcept {
  return AddPage(manager, dialogId, false, [&] { return std::make_unique<CPsDlgObj>(manager, sheet, dialogId); });
}

std::vector<HANDLE> CreateDocumentPages(CUIProcMgr& manager, const PROPSHEETUI_INFO* sheet) {
  const bool favoritesFirst = sheet && CFavoritePs::ReadShowFirst(manager);
  return WithoutMissing({CreateFavoritePs(manager, sheet, favoritesFirst),
                         CreateBasePs(manager, sheet, !favoritesFirst), CreateLayoutPs(manager, sheet),
                         CreateEnvironmentPs(manager, sheet), CreateUtilityPs(manager, sheet)});
}

std::vector<HANDLE> CreateDevicePages(CUIProcMgr& manager, const PROPSHEETUI_INFO* sheet) {
  return WithoutMissing(
      {CreatePropEnvironmentPs(manager, sheet), CreateUtilityPrtPs(manager, sheet), CreateFontSubsPs(manager, sheet)});
}

}  // namespace UIProc
