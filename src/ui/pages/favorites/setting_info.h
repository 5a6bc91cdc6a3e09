// The current document settings as plain text: a line for each setting, its label, " : " and its value, grouped
// under the names of the pages and dialogs that show them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/core_types.h"
#include "ui/framework/controls/texts.h"

namespace UICore {
class CCoreItemInfo;
}

namespace UIProc {

class CUIProcMgr;

enum class SettingInfoMode : UINT { kAll = 1, kChanged = 2 };

struct SettingInfoRow {
  enum Kind : uint8_t { kHeading = 1, kValue = 2, kOnOff = 3, kNumber = 4, kPlain = 5 };
  enum Flags : UINT { kIndented = 1, kNoLabel = 2, kNotInChanges = 4 };
  // Closes a group.
  static constexpr UINT kGroupEnd = 65535;

  // A control whose setting the row shows; for a heading, the dialog's id.
  UINT controlId;
  // A heading's title, or the setting's label; 0 takes the setting's own name.
  UINT label;
  uint8_t include;
  uint8_t kind;
  UINT suffix;
  UINT flags;
};

struct SettingInfoRule {
  enum Mode : UINT { kWhenIncluded, kWhenExcluded, kWhenItem };

  UINT source;
  UINT mode;
  ItemID item;
  UINT target;
  uint8_t include;
};

using CurrentItems = std::map<FunctionID, UICore::CCoreItemInfo*>;

// False, with the text unchanged, when the settings cannot be read.
bool BuildSettingInfoText(CUIProcMgr& manager, std::wstring& text, SettingInfoMode mode);

// The steps of the build, in their order.
std::vector<FunctionID> CollectSettingInfoFunctions(CUIProcMgr& manager);
void ApplySettingInfoRules(CUIProcMgr& manager, std::vector<SettingInfoRow>& rows, const CurrentItems& current);
std::wstring ComposeSettingInfoText(CUIProcMgr& manager, const std::vector<SettingInfoRow>& rows,
                                    const CurrentItems& current, SettingInfoMode mode);
bool FormatSettingInfoRow(CUIProcMgr& manager, const SettingInfoRow& row, const CurrentItems& current,
                          bool firstOfGroup, std::wstring& text);
std::vector<std::wstring> FormatSettingInfoValue(CUIProcMgr& manager, const SettingInfoRow& row,
                                                 const UICore::CCoreItemInfo& item, const CurrentItems& current);
// Cut at every line break, without the empty pieces; at least one line.
std::vector<std::wstring> SplitSettingInfoLines(std::wstring_view text);

// The text of every listed setting, built once.
class CSetInfoText : public CText {
 public:
  CSetInfoText(CPsDlgObj& page, UINT id, SettingInfoMode mode = SettingInfoMode::kAll) : CText{page, id}, mode_{mode} {}

  void Init() override;
  void ShowValue() override {}
  bool IsChanged() const override { return false; }
  bool StoreValue(Propagation /*propagation*/) override { return true; }
  bool SetDefault() override { return true; }
  bool OnChange() override { return true; }

  bool ShowInfoText();

 private:
  SettingInfoMode mode_;
};

// The settings that differ from their defaults, built again on every refresh.
class CChangedInfoText : public CSetInfoText {
 public:
  CChangedInfoText(CPsDlgObj& page, UINT id) : CSetInfoText{page, id, SettingInfoMode::kChanged} {}

  void ShowValue() override { ShowInfoText(); }
};

}  // namespace UIProc
