/*
 * Turns a control's id into the function and item that the page data binds to it, then reads or
 * writes the settings through the UI core. Two notions of item must be kept apart: the bound item
 * is fixed by the page data, while the current item is the one the settings hold for the function.
 * The FromCore and ToCore variants take the core and the page data directly, so they need no page
 * object.
 */
#include "ui/framework/controls/control_access.h"

#include "core/xml/xml_core.h"
#include "printer/installation.h"
#include "ui/framework/controls/ui_data.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/ps_dlg_obj.h"

namespace UIProc {
namespace {

UICore::CUICore& CoreOf(const CPsDlgObj& page) { return page.GetManager().GetUICore(); }

CtrlBinding BindingOf(const CPsDlgObj& page, UINT controlId) {
  return page.GetManager().GetPageData().GetCtrlBinding(controlId);
}

// Writes into the function's current item, which need not be the one the control is bound to.
// Without a current item nothing is written and the result is false.
bool SetCtrlValue(const CPsDlgObj& page, UINT controlId, std::wstring_view child, std::wstring_view value) {
  UICore::CCoreItemInfo* item = GetCtrlItem(page, controlId);
  return item && SetValueAndSelect(*item, child, value,
                                   [&] { return CoreOf(page).SetItem(GetCtrlFunction(page, controlId), item); });
}

}  // namespace

FunctionID GetCtrlFunction(const CPsDlgObj& page, UINT controlId) { return BindingOf(page, controlId).function; }

ItemID GetCtrlBoundItemID(const CPsDlgObj& page, UINT controlId) { return BindingOf(page, controlId).item; }

std::vector<UICore::CCoreItemInfo*> GetCtrlItemList(const CPsDlgObj& page, UINT controlId) {
  return CoreOf(page).GetItemList(GetCtrlFunction(page, controlId));
}

// Null when the function has no current item, so callers test the pointer before use.
UICore::CCoreItemInfo* GetCtrlItem(const CPsDlgObj& page, UINT controlId) {
  return CoreOf(page).GetCurrentItem(GetCtrlFunction(page, controlId));
}

ItemID GetCtrlItemID(const CPsDlgObj& page, UINT controlId) {
  return GetCtrlItemIDFromCore(CoreOf(page), page.GetManager().GetPageData(), controlId);
}

bool SetCtrlItemID(const CPsDlgObj& page, UINT controlId, ItemID item, Propagation propagation) {
  return SetCtrlItemIDToCore(CoreOf(page), page.GetManager().GetPageData(), controlId, item, propagation);
}

std::wstring GetCtrlItemName(const CPsDlgObj& page, UINT controlId) {
  const UICore::CCoreItemInfo* item = GetCtrlItem(page, controlId);
  return item ? GetRegisteredName(page, *item) : std::wstring{};
}

std::wstring GetRegisteredName(const CPsDlgObj& page, const UICore::CCoreItemInfo& item) {
  // A string id of 0 counts as none and falls back to the item's own name. An id whose string is
  // missing gives an empty text, not that name.
  if (const UINT stringId = item.GetStringID().value_or(0)) return page.GetManager().Strings().Text(stringId);
  return item.GetItemName().value_or(std::wstring{});
}

bool IsCtrlOn(const CPsDlgObj& page, UINT controlId) { return GetCtrlItemID(page, controlId) == kOn; }

bool IsCtrlItemCurrent(const CPsDlgObj& page, UINT controlId) {
  // A function without a current item compares as an empty optional, which equals no item id, so
  // the answer is then false.
  return CoreOf(page).GetCurrentItemID(GetCtrlFunction(page, controlId)) == GetCtrlBoundItemID(page, controlId);
}

int GetCtrlNumValue(const CPsDlgObj& page, UINT controlId) {
  const CtrlBinding binding = BindingOf(page, controlId);
  // Reads the bound item whether or not it is current: a control bound to item 7 gives the number
  // of item 7 even while item 3 is chosen. A binding to the whole function names no item, so
  // kValueItem stands in. A missing item reads as 0.
  const UICore::CCoreItemInfo* item =
      CoreOf(page).GetItem(binding.function, binding.item == CtrlBinding::kWholeFunction ? kValueItem : binding.item);
  return item ? GetNumber(*item) : 0;
}

bool SetCtrlNumValueTo100(const CPsDlgObj& page, UINT controlId) {
  // The number is passed as text, and goes into the current item, unlike the bound item that
  // GetCtrlNumValue reads.
  return SetCtrlValue(page, controlId, tag::kNumber, L"100");
}

std::optional<std::wstring> GetCtrlText(const CPsDlgObj& page, UINT controlId) {
  const UICore::CCoreItemInfo* item = GetCtrlItem(page, controlId);
  if (!item) return std::nullopt;
  // An item without a text gives an empty string, so that nullopt is left to mean that there is no
  // current item.
  return item->GetTextValue().value_or(std::wstring{});
}

bool SetCtrlText(const CPsDlgObj& page, UINT controlId, std::wstring_view text) {
  return SetCtrlValue(page, controlId, tag::kText, text);
}

std::optional<uint32_t> GetCtrlFuncAttr(const CPsDlgObj& page, UINT controlId, std::wstring_view name) {
  const FunctionID function = GetCtrlFunction(page, controlId);
  if (function == 0) return std::nullopt;
  // The function's id serves as the item id within FID_ENTRY_LIMITS: for function 42, the
  // attribute is looked up on item 42 there. Function 0 has been turned away above.
  return CoreOf(page).GetItemAttribute(FID_ENTRY_LIMITS, function, name);
}

ItemID GetCtrlItemIDFromCore(UICore::CUICore& core, const CUIPageData& pageData, UINT controlId) {
  // No current item becomes 0, so callers of this and of GetCtrlItemID cannot tell it from an item
  // with the id 0.
  return core.GetCurrentItemID(pageData.GetCtrlBinding(controlId).function).value_or(0);
}

bool SetCtrlItemIDToCore(UICore::CUICore& core, const CUIPageData& pageData, UINT controlId, ItemID item,
                         Propagation propagation) {
  return core.SetItemByID(pageData.GetCtrlBinding(controlId).function, item, propagation);
}

std::wstring GetPageDriverNameForInstall(const CPsDlgObj& page) {
  const auto& printer = page.GetManager().PrinterInfo();
  return GetDriverNameForInstall(printer.PrinterName(), printer.DataFile());
}

std::wstring GetPagePrinterName(const CPsDlgObj& page) {
  // Builds a string of its own, so the result does not depend on the lifetime of the printer
  // information.
  return std::wstring{page.GetManager().PrinterInfo().PrinterName()};
}

}  // namespace UIProc
