#include "ui/pages/favorites/setting_info.h"

#include <algorithm>
#include <array>
#include <span>

#include "base/error_trap.h"
#include "base/text.h"
#include "core/xml/xml_core.h"
#include "ui/framework/controls/control_access.h"
#include "ui/framework/data/id_data.h"
#include "ui/framework/ids/dialog_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/ps_dlg_obj.h"

namespace UIProc {
namespace {

using UICore::CCoreItemInfo;
using UICore::CUICore;
using Row = SettingInfoRow;
using Rule = SettingInfoRule;

constexpr Row H(UINT dialog, UINT title) { return {dialog, title, 1, Row::kHeading, 0, 0}; }
constexpr Row R(UINT id, uint8_t kind = Row::kPlain, UINT flags = 0, UINT suffix = 0, UINT label = 0) {
  return {id, label, 1, kind, suffix, flags};
}
constexpr Row I(UINT id, uint8_t kind = Row::kPlain, UINT suffix = 0) { return R(id, kind, Row::kIndented, suffix); }
// Never listed, though the rules may look at it.
constexpr Row X(UINT id, uint8_t kind = Row::kPlain, UINT flags = 0) { return {id, 0, 0, kind, 0, flags}; }
constexpr Row kEnd{Row::kGroupEnd, 0, 0, 0, 0, 0};

constexpr uint8_t V = Row::kValue;
constexpr uint8_t O = Row::kOnOff;
constexpr uint8_t N = Row::kNumber;

// The strings that the rows name.
constexpr UINT kFirstSideLabel = 60060, kSecondSideLabel = 60061, kMemoryUnit = 60063, kMarginUnit = 15305;
constexpr UINT kRateSuffix = 10207, kOptionsTitle = 60067, kEditTintTitle = 60117, kEditStampTitle = 60119;

// clang-format off
constexpr Row kRows[] = {
    H(1000, 1000), R(10101), R(10103), R(10167), R(10168), R(10169), R(10128), R(10211, V), R(10216, V), R(10122, N),
    R(10123, V), R(10171, V), kEnd,
    H(1001, 1001), R(10201, V), I(10203), I(10204, V), I(10206, N, kRateSuffix), I(10209), R(10112), R(10129),
    R(10215, V), X(10118), X(10126, V), kEnd,
    H(1228, 1228), R(10604, V, 0, 0, 10604), kEnd,
    H(1003, 1003), R(10401), H(10400, kOptionsTitle), I(15402, N, kMemoryUnit), I(15408), X(15410, Row::kPlain, 1),
    X(15431, O, 1), X(15428, O, 1), I(15419, O), R(15445, O, Row::kIndented | Row::kNotInChanges), I(15433, O), kEnd,
    H(1004, 1004), R(10500, V), kEnd,
    H(1201, 1201), I(15101), I(15105), I(15109), I(15111, V), kEnd,
    H(1203, 1203), R(10219), R(15304, N, 0, kMarginUnit, kFirstSideLabel), R(15309, N, 0, kMarginUnit, kSecondSideLabel),
    R(15312), R(15314, V), I(15316), R(15321, Row::kPlain, Row::kIndented | Row::kNoLabel), kEnd,
    H(1208, 1208), X(17111), R(17137), R(17145), R(17148, V), R(17139, V), R(17112), R(17171), R(17122), R(17101, N),
    R(17107, N), R(17141, N), R(17117, N), R(17125, N), R(17151, N), R(17165), R(17167), R(17163, V), R(17177),
    R(17180), R(17183, N), kEnd,
    H(1236, 1236), R(15802), R(10608), R(10602, V), R(15807, V), kEnd,
    H(1219, kEditStampTitle), R(16782, Row::kPlain, 0, 0, 16781), R(16787), R(15821), R(16791), kEnd,
    H(1218, kEditTintTitle), R(16705, Row::kPlain, 0, 0, 16704), X(16715), R(16760), R(16710), R(16711), R(16758),
    R(16720), kEnd,
    H(1220, 1220), R(17206), R(17207), R(17208), R(17209), R(17210), R(17211), kEnd,
    H(1246, 1246), R(20183), kEnd,
    H(1205, 1205), R(15501), R(15503), R(15530, Row::kPlain, Row::kNoLabel), H(15506, 15506),
    I(15510, Row::kPlain, kMarginUnit), I(15514, Row::kPlain, kMarginUnit), I(15538, Row::kPlain, kMarginUnit),
    I(15541, Row::kPlain, kMarginUnit), I(15519), I(15520), I(15534, V), R(15547), R(15523, V), I(15546, V),
    R(15524, V), R(15549, V), R(15554, V), R(15555, V), R(15557, V), X(15521, V), R(15548, V), R(15533, V),
    X(15550, V), X(15551, V), kEnd,
    R(16602), R(16615, V), R(16616, V), R(16608, V), R(16905, V), I(17224), I(17225), I(17226), I(17227), I(17228),
    I(17229), R(16617, V), R(16612, V),
    {0, 0, 0, 0, 0, 0},
};
static_assert(std::size(kRows) == 151 + 1);

constexpr Rule Hides(UINT source, UINT mode, ItemID item, UINT target) { return {source, mode, item, target, 0}; }
constexpr UINT kItem = Rule::kWhenItem;
constexpr Rule kRules[] = {
    Hides(10211, kItem, 2, 15101), Hides(10211, kItem, 2, 15104), Hides(10211, kItem, 2, 15111),
    Hides(10211, kItem, 2, 15100), Hides(10211, kItem, 2, 15103), Hides(10211, kItem, 2, 15111),
    Hides(10216, kItem, 2, 15304), Hides(10216, kItem, 2, 15309), Hides(10216, kItem, 2, 15312),
    Hides(10216, kItem, 2, 15314), Hides(10216, kItem, 2, 15316), Hides(10216, kItem, 2, 15321),
    Hides(10602, kItem, 2, 17206), Hides(10602, kItem, 2, 17207), Hides(10602, kItem, 2, 17208),
    Hides(10602, kItem, 2, 17209), Hides(10602, kItem, 2, 17210), Hides(10602, kItem, 2, 17211),
    Hides(10129, Rule::kWhenExcluded, 0, 17111), Hides(10129, Rule::kWhenExcluded, 0, 17137),
    Hides(10129, Rule::kWhenExcluded, 0, 17145), Hides(10129, Rule::kWhenExcluded, 0, 17148),
    Hides(10129, Rule::kWhenExcluded, 0, 17139), Hides(10129, Rule::kWhenExcluded, 0, 17112),
    Hides(10129, Rule::kWhenExcluded, 0, 17171), Hides(10129, Rule::kWhenExcluded, 0, 17122),
    Hides(10129, Rule::kWhenExcluded, 0, 17101), Hides(10129, Rule::kWhenExcluded, 0, 17107),
    Hides(10129, Rule::kWhenExcluded, 0, 17141), Hides(10129, Rule::kWhenExcluded, 0, 17117),
    Hides(10129, Rule::kWhenExcluded, 0, 17125), Hides(10129, Rule::kWhenExcluded, 0, 17151),
    Hides(10129, Rule::kWhenExcluded, 0, 17165), Hides(10129, Rule::kWhenExcluded, 0, 17167),
    Hides(10129, Rule::kWhenExcluded, 0, 17163), Hides(10129, Rule::kWhenExcluded, 0, 17177),
    Hides(10129, Rule::kWhenExcluded, 0, 17180), Hides(10129, Rule::kWhenExcluded, 0, 17183),
    Hides(10608, kItem, 0, 16705), Hides(10608, kItem, 0, 16760), Hides(10608, kItem, 0, 16710),
    Hides(10608, kItem, 0, 16711), Hides(10608, kItem, 0, 16717), Hides(10608, kItem, 0, 16736),
    Hides(10608, kItem, 0, 16740), Hides(10608, kItem, 0, 16758), Hides(10608, kItem, 0, 16720),
    Hides(10608, kItem, 0, 16722), Hides(10608, kItem, 0, 16724), Hides(10608, kItem, 0, 16744),
    Hides(10608, kItem, 0, 16747), Hides(10608, kItem, 0, 16749),
    Hides(16720, kItem, 0, 16710),
    Hides(16720, kItem, 1, 16711), Hides(16720, kItem, 2, 16711), Hides(16720, kItem, 3, 16711),
    Hides(16720, kItem, 4, 16711), Hides(16720, kItem, 5, 16711), Hides(16720, kItem, 6, 16711),
    Hides(16720, kItem, 7, 16711), Hides(16720, kItem, 8, 16711), Hides(16720, kItem, 9, 16711),
    Hides(16715, kItem, 1, 16760), Hides(16715, kItem, 2, 16710), Hides(16715, kItem, 2, 16711),
    Hides(15802, kItem, 0, 16782), Hides(15802, kItem, 0, 16783), Hides(15802, kItem, 0, 16787),
    Hides(15802, kItem, 0, 15820), Hides(15802, kItem, 0, 15821), Hides(15802, kItem, 0, 16801),
    Hides(15802, kItem, 0, 16805), Hides(15802, kItem, 0, 16807), Hides(15802, kItem, 0, 16811),
    Hides(15802, kItem, 0, 16825), Hides(15802, kItem, 0, 16791), Hides(15802, kItem, 0, 16817),
    Hides(16905, kItem, 2, 17224), Hides(16905, kItem, 2, 17225), Hides(16905, kItem, 2, 17226),
    Hides(16905, kItem, 2, 17227), Hides(16905, kItem, 2, 17228), Hides(16905, kItem, 2, 17229),
};
// clang-format on
static_assert(std::size(kRules) == 83);

constexpr UINT kListedDialogs[] = {1000, 1001, 1101, 1204, 1004, 1201, 1203, 1228, 1220, 1236, 1237,
                                   1208, 1246, 1205, 1217, 1218, 1219, 1239, 1222, 1234, 1250};

// Controls whose values are not the item's display text.
constexpr UINT kTextValues[] = {16710, 16711, 16747, 16760, 16787, 16807, 19003};
constexpr UINT kStringValues[] = {16749, 16809};
constexpr UINT kTextOrExplanation[] = {10617, 19005, 19020, 19025};
constexpr UINT kQpeMode = 17167, kQpeStrength = 17168, kOutputPages = 10401, kSections = 15321;
constexpr UINT kSectionSheets = 15323, kOptionNames = 15408, kOptionSummary = 15402;
// Only the first line of this one is shown.
constexpr UINT kFirstLineOnly = 16710;
constexpr UINT kYes = 60064, kNo = 60065, kOnText = 60068, kOffText = 60069;
constexpr size_t kNumberFormatLimit = 259;
constexpr size_t kSummaryLimit = 520;

bool IsOneOf(std::span<const UINT> ids, UINT id) { return std::ranges::find(ids, id) != ids.end(); }

FunctionID FunctionOf(CUIProcMgr& manager, UINT controlId) {
  return manager.GetPageData().GetCtrlBinding(controlId).function;
}

const CCoreItemInfo* CurrentOf(CUIProcMgr& manager, const CurrentItems& current, UINT controlId) {
  const auto found = current.find(FunctionOf(manager, controlId));
  return found == current.end() ? nullptr : found->second;
}

std::wstring Text(CUIProcMgr& manager, std::optional<uint32_t> stringId) {
  return stringId && *stringId ? manager.Strings().Text(*stringId) : std::wstring{};
}

std::wstring FormatQpeModeValue(CUIProcMgr& manager, const CCoreItemInfo& mode, const CurrentItems& current) {
  std::wstring text = manager.GetItemText(FunctionOf(manager, kQpeMode), mode);
  const CCoreItemInfo* strength = CurrentOf(manager, current, kQpeStrength);
  if (!strength) return text;
  const auto level = strength->GetNumericValue().value_or(0);
  std::wstring named;
  if (level == 1) named = Text(manager, strength->GetStringID());
  if (level == 3) named = Text(manager, strength->GetExplanationStringID());
  if (!named.empty()) text += L"(" + CUIMgr::StripMnemonic(named) + L")";
  return text;
}

std::wstring FormatTextOrExplanation(CUIProcMgr& manager, const CCoreItemInfo& item) {
  std::wstring text = item.GetTextValue().value_or(std::wstring{});
  return text.empty() ? Text(manager, item.GetExplanationStringID()) : text;
}

// The item's text is a pattern for one number. It is data, so the number takes its place without printf.
std::wstring FormatValueWithNumber(CUIProcMgr& manager, FunctionID function, const CCoreItemInfo& item,
                                   const CurrentItems& current) {
  const std::wstring pattern = manager.GetItemText(function, item);
  const CCoreItemInfo* number = CurrentOf(manager, current, kSectionSheets);
  if (!number) return pattern.substr(0, kNumberFormatLimit);
  return SubstituteArgument(pattern, std::to_wstring(number->GetNumericValue().value_or(0)))
      .substr(0, kNumberFormatLimit);
}

std::wstring FormatMultiSelectValue(CUIProcMgr& manager, FunctionID function) {
  CUICore& core = manager.GetUICore();
  std::wstring text;
  for (const CCoreItemInfo* item : core.GetItemList(function)) {
    const auto linked = item->GetAttributeInt(attr::kLinkedFunction);
    const CCoreItemInfo* state = linked ? core.GetCurrentItem(*linked) : nullptr;
    if (!state || state->GetID() != kOn) continue;
    if (!text.empty()) text += L"\r\n";
    text += Text(manager, state->GetStringID());
  }
  return text;
}

std::wstring ValueText(CUIProcMgr& manager, const Row& row, const CCoreItemInfo& item, const CurrentItems& current) {
  const FunctionID function = FunctionOf(manager, row.controlId);
  const ItemID id = item.GetID().value_or(0);
  if (IsOneOf(kTextValues, row.controlId)) return item.GetTextValue().value_or(std::wstring{});
  if (IsOneOf(kStringValues, row.controlId)) return Text(manager, item.GetStringID());
  if (IsOneOf(kTextOrExplanation, row.controlId)) return FormatTextOrExplanation(manager, item);
  switch (row.controlId) {
    case kQpeMode:
      return FormatQpeModeValue(manager, item, current);
    case kOutputPages:
      return manager.Strings().Text(id == 1 ? kYes : kNo);
    case kSections:
      return FormatValueWithNumber(manager, function, item, current);
    case kOptionSummary:
      return item.GetAttribute(L"af").value_or(std::wstring{}).substr(0, kSummaryLimit);
    case kOptionNames:
      return FormatMultiSelectValue(manager, function);
    default:
      break;
  }
  if (row.kind == Row::kOnOff) return manager.Strings().Text(id == kOn ? kOnText : kOffText);
  return manager.GetItemText(function, item);
}

// A heading includes itself when anything of its group does, and a sub-heading when the indented rows behind it do.
void IncludeHeadings(std::vector<Row>& rows) {
  size_t start = 0;
  while (start < rows.size() && rows[start].controlId != 0) {
    size_t end = start;
    while (end < rows.size() && rows[end].controlId != 0 && rows[end].controlId != Row::kGroupEnd) ++end;
    const bool headed = rows[start].kind == Row::kHeading;
    bool any = false;
    for (size_t at = headed ? start + 1 : start; at < end; ++at) {
      if (rows[at].kind == Row::kHeading) {
        bool run = rows[at].include != 0;
        for (size_t next = at + 1; next < end && (rows[next].flags & Row::kIndented); ++next)
          run |= rows[next].include != 0;
        rows[at].include = run;
      }
      any |= rows[at].include != 0;
    }
    if (headed) rows[start].include = any;
    start = end < rows.size() && rows[end].controlId == Row::kGroupEnd ? end + 1 : end;
  }
}

}  // namespace

std::vector<FunctionID> CollectSettingInfoFunctions(CUIProcMgr& manager) {
  std::vector<FunctionID> functions;
  for (const UINT dialog : kListedDialogs) {
    const IDDataTable table = manager.GetIDData().GetIDTable(dialog).value_or(IDDataTable{});
    for (const DlgFunction& entry : CollectDlgFunctions(manager, table)) functions.push_back(entry.function);
  }
  return functions;
}

void ApplySettingInfoRules(CUIProcMgr& manager, std::vector<Row>& rows, const CurrentItems& current) {
  for (Row& row : rows) {
    if (row.controlId == 0) break;
    if (row.controlId == Row::kGroupEnd) continue;
    const FunctionID function = FunctionOf(manager, row.controlId);
    const auto found = current.find(function);
    if (found == current.end()) row.include = 0;
    for (const Rule& rule : kRules) {
      if (rule.source != row.controlId) continue;
      bool applies = false;
      switch (rule.mode) {
        case Rule::kWhenIncluded:
          applies = row.include != 0;
          break;
        case Rule::kWhenExcluded:
          applies = row.include == 0;
          break;
        case Rule::kWhenItem:
          applies = found == current.end() || found->second->GetID().value_or(0) == rule.item;
          break;
        default:
          break;
      }
      const auto target = std::ranges::find(rows, rule.target, &Row::controlId);
      if (applies && target != rows.end()) target->include = rule.include;
    }
  }
  IncludeHeadings(rows);
}

std::vector<std::wstring> SplitSettingInfoLines(std::wstring_view text) {
  std::vector<std::wstring> lines;
  while (!text.empty()) {
    const size_t end = text.find(L"\r\n");
    if (end != 0) lines.emplace_back(text.substr(0, end));
    if (end == std::wstring_view::npos) break;
    text.remove_prefix(end + 2);
  }
  if (lines.empty()) lines.emplace_back();
  return lines;
}

std::vector<std::wstring> FormatSettingInfoValue(CUIProcMgr& manager, const Row& row, const CCoreItemInfo& item,
                                                 const CurrentItems& current) {
  std::wstring suffix;
  if (row.suffix) {
    const auto text = manager.Strings().GetString(row.suffix);
    if (!text) return {std::wstring{}};
    suffix = *text;
  }
  std::vector<std::wstring> lines = SplitSettingInfoLines(ValueText(manager, row, item, current));
  if (row.controlId == kFirstLineOnly) lines.resize(1);
  for (std::wstring& line : lines) line += suffix;
  return lines;
}

bool FormatSettingInfoRow(CUIProcMgr& manager, const Row& row, const CurrentItems& current, bool firstOfGroup,
                          std::wstring& text) {
  text.clear();
  if (row.controlId == Row::kGroupEnd) {
    if (!firstOfGroup) text = L"\r\n";
    return true;
  }
  if (!row.include) return true;
  if (row.kind == Row::kHeading) {
    const auto title = manager.Strings().GetString(row.label);
    if (!title) return false;
    text = *title + L"\r\n";
    return true;
  }
  const FunctionID function = FunctionOf(manager, row.controlId);
  const auto found = current.find(function);
  if (function == 0 || found == current.end()) return false;

  const std::wstring indent = row.flags & Row::kIndented ? L"  " : L"";
  text = indent;
  if (!(row.flags & Row::kNoLabel)) {
    text += row.label ? CUIMgr::StripMnemonic(manager.Strings().Text(row.label)) : manager.GetFunctionText(function);
    text += L" : ";
  }
  const std::vector<std::wstring> lines = FormatSettingInfoValue(manager, row, *found->second, current);
  if (lines.size() == 1) {
    text += lines.front() + L"\r\n";
  } else {
    text += L"\r\n";
    for (const std::wstring& line : lines) text += indent + L"  " + line + L"\r\n";
  }
  return true;
}

std::wstring ComposeSettingInfoText(CUIProcMgr& manager, const std::vector<Row>& rows, const CurrentItems& current,
                                    SettingInfoMode mode) {
  std::wstring text;
  std::wstring piece;
  bool firstOfGroup = true;
  for (const Row& row : rows) {
    if (row.controlId == 0) break;
    if (mode == SettingInfoMode::kChanged && (row.flags & Row::kNotInChanges)) continue;
    if (!FormatSettingInfoRow(manager, row, current, firstOfGroup, piece)) continue;
    text += piece;
    if (row.controlId == Row::kGroupEnd) {
      firstOfGroup = true;
    } else if (row.include) {
      firstOfGroup = false;
    }
  }
  return text;
}

bool BuildSettingInfoText(CUIProcMgr& manager, std::wstring& text, SettingInfoMode mode) {
  return Guarded(false, [&] {
    if (!manager.XmlCore()) return false;
    CUICore& core = manager.GetUICore();
    std::vector<Row> rows{std::begin(kRows), std::end(kRows)};
    const std::vector<FunctionID> functions = CollectSettingInfoFunctions(manager);
    CurrentItems current = core.GetCurrentItems(
        functions, mode == SettingInfoMode::kAll ? UICore::ItemScope::kAvailable : UICore::ItemScope::kChanged);

    // A confidential job that the administrator demands is listed even while its setting is locked.
    const bool demanded = std::ranges::find(functions, FID_PASSWORD_JOB) != functions.end() &&
                          core.IsFunctionVisible(FID_NOT_ALLOW_PASSWORD) &&
                          core.IsFunctionEnabled(FID_NOT_ALLOW_PASSWORD) &&
                          core.GetCurrentItemID(FID_NOT_ALLOW_PASSWORD) == kOn;
    if (demanded) {
      if (CCoreItemInfo* job = core.GetCurrentItem(FID_PASSWORD_JOB)) current.emplace(FID_PASSWORD_JOB, job);
    }
    if (!manager.CheckPrinterNameLength()) current.erase(FID_JOB_CORRAL);

    ApplySettingInfoRules(manager, rows, current);
    text = ComposeSettingInfoText(manager, rows, current, mode);
    return true;
  });
}

void CSetInfoText::Init() {
  CText::Init();
  ShowInfoText();
  // The dialog selects all of the first box that it gives the focus to, once this returns.
  if (HWND window = GetHWND()) {
    PostMessageW(window, EM_SETSEL, 0, 0);
    PostMessageW(window, EM_SCROLLCARET, 0, 0);
  }
}

bool CSetInfoText::ShowInfoText() {
  std::wstring text;
  if (!BuildSettingInfoText(GetManager(), text, mode_)) return false;
  const auto guard = BeginUpdate();
  ShowText(text);
  return true;
}

}  // namespace UIProc
