// Reaches a setting through the id of a control that is bound to it. The control may be on any page, or on none.
//
// For an unbound id, or a function that the model lacks, each gives 0, false or nothing.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/core_types.h"

class CUIPageData;

namespace UICore {
class CCoreItemInfo;
class CUICore;
}  // namespace UICore

namespace UIProc {

class CPsDlgObj;

FunctionID GetCtrlFunction(const CPsDlgObj& page, UINT controlId);
// The item for which the control stands, such as a radio button's.
ItemID GetCtrlBoundItemID(const CPsDlgObj& page, UINT controlId);
std::vector<UICore::CCoreItemInfo*> GetCtrlItemList(const CPsDlgObj& page, UINT controlId);

// The current item.
UICore::CCoreItemInfo* GetCtrlItem(const CPsDlgObj& page, UINT controlId);
ItemID GetCtrlItemID(const CPsDlgObj& page, UINT controlId);
bool SetCtrlItemID(const CPsDlgObj& page, UINT controlId, ItemID item, Propagation propagation);
// Its UI string, or else its literal name.
std::wstring GetCtrlItemName(const CPsDlgObj& page, UINT controlId);
// The same for any item.
std::wstring GetRegisteredName(const CPsDlgObj& page, const UICore::CCoreItemInfo& item);
// Whether a check box's setting is on, and whether a radio button's item is the current one.
bool IsCtrlOn(const CPsDlgObj& page, UINT controlId);
bool IsCtrlItemCurrent(const CPsDlgObj& page, UINT controlId);

// The values of numeric and text settings. Setting one selects its item again, without recommendations.
int GetCtrlNumValue(const CPsDlgObj& page, UINT controlId);
bool SetCtrlNumValueTo100(const CPsDlgObj& page, UINT controlId);
std::optional<std::wstring> GetCtrlText(const CPsDlgObj& page, UINT controlId);
bool SetCtrlText(const CPsDlgObj& page, UINT controlId, std::wstring_view text);

// An attribute of the item of FID_ENTRY_LIMITS that configures the control's function.
std::optional<uint32_t> GetCtrlFuncAttr(const CPsDlgObj& page, UINT controlId, std::wstring_view name);

// For callers that have no page.
ItemID GetCtrlItemIDFromCore(UICore::CUICore& core, const CUIPageData& pageData, UINT controlId);
bool SetCtrlItemIDToCore(UICore::CUICore& core, const CUIPageData& pageData, UINT controlId, ItemID item,
                         Propagation propagation);

// Each is empty when the page runs without a printer.
std::wstring GetPageDriverNameForInstall(const CPsDlgObj& page);
std::wstring GetPagePrinterName(const CPsDlgObj& page);

}  // namespace UIProc
