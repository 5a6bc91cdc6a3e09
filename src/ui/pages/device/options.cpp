/*
 * Shows which options the printer has and keeps the user's choice of units consistent. The
 * controls read items and attributes from the core and turn them into rows, icons or text each
 * time they show their value. The option-source list also works out then how its rows relate to
 * each other, and its selection handler relies on those row numbers until the list is next filled
 * or reset. The summary lists take their settings from the table of the optional-settings dialog,
 * so a setting added to that table appears in them too.
 */
#include "ui/pages/device/options.h"

#include <algorithm>
#include <map>
#include <string>

#include "base/text.h"
#include "core/model_names.h"
#include "core/xml/xml_core.h"
#include "ui/framework/controls/pictures.h"
#include "ui/framework/data/id_data.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/ids/dialog_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/pages/common/combo_data.h"

namespace UIProc {
namespace {

constexpr UINT IDS_MEMORY_UNIT = 15404;
constexpr UINT IDS_FITTED = 60070;
constexpr UINT IDS_NOT_FITTED = 60071;
constexpr UINT IDS_NOT_FITTED_514 = 60072;
// The summary leaves this item out of the paper sources, whatever its hide conditions say.
constexpr ItemID kNoSourceItem = 263;
constexpr SIZE kOptionPictureSize{34, 26};
// In characters. The cut is made before the indent or a unit is added, so a finished row can be a
// little longer.
constexpr size_t kLongestLine = 256;
constexpr std::wstring_view kIndent = L"   ";

struct OptionPicture {
  UINT control;
  FunctionID function;
};
// Both picture controls of an option lead to the same function and so draw the same state.
constexpr OptionPicture kOptionPictures[] = {
    {IDC_BASE_DUPLEX_UNIT_PICTURE, FID_DUPLEX_UNIT}, {IDC_DUPLEX_UNIT_PICTURE, FID_DUPLEX_UNIT},
    {IDC_BASE_OPTION_538_PICTURE, FID_538},          {IDC_OPTION_538_PICTURE, FID_538},
    {IDC_BASE_OPTION_539_PICTURE, FID_539},          {IDC_OPTION_539_PICTURE, FID_539},
    {IDC_BASE_OPTION_514_PICTURE, FID_514},          {IDC_OPTION_514_PICTURE, FID_514},
    {IDC_BASE_OPTION_540_PICTURE, FID_540},          {IDC_OPTION_540_PICTURE, FID_540},
    {IDC_BASE_OPTION_542_PICTURE, FID_542},          {IDC_OPTION_542_PICTURE, FID_542},
    {IDC_BASE_OPTION_541_PICTURE, FID_541},          {IDC_OPTION_541_PICTURE, FID_541},
};

// A missing attribute reads as 0, which the callers treat as a value of its own: level 0 marks a
// base entry and picture 0 means that no icon is drawn.
uint32_t AttributeOf(UICore::IUICore& core, FunctionID function, ItemID item, std::wstring_view name) {
  return core.GetItemAttribute(function, item, name).value_or(0);
}

// The model writes the size as the user reads it ("1 GB"), so it is a text and not a number.
std::wstring MemoryText(UICore::IUICore& core, FunctionID function, ItemID item) {
  std::wstring text = core.GetItemAttributeString(function, item, attr::kMemoryAmount).value_or(std::wstring{});
  if (text.size() > kLongestLine) text.resize(kLongestLine);
  return text;
}

// A UI string with the setting's name put in place of its "%s", never as a format.
std::wstring FittedText(CUIProcMgr& manager, UINT stringId, const std::wstring& name) {
  std::wstring text = manager.Strings().Text(stringId);
  if (text.find(L"%s") != std::wstring::npos) text = SubstituteArgument(text, name);
  // The cut comes after the substitution, so that a long setting name counts towards the limit as
  // well.
  if (text.size() > kLongestLine) text.resize(kLongestLine);
  return text;
}

}  // namespace

void CMemoryCombo::ShowValue() {
  ClearList();
  UICore::IUICore& core = GetManager().GetCore();
  const FunctionID function = GetUIData().GetFunction();
  for (const ItemID item : core.GetItemIDList(function)) {
    if (!core.IsItemVisible(function, item)) continue;
    AddEntry(MemoryText(core, function, item), item);
  }
  // When the current item has no row, for example because it is hidden, the first row is selected
  // instead.
  const int current = FindEntry(GetUIData().GetCurrentItemID().value_or(0));
  SetCurSel(current >= 0 ? current : 0);
  AdjustDroppedWidth();
}

// Levels and kinds are read for all rows first, because each row is then compared with every
// other. Take rows with (level, kind) of (0,0), (1,1), (1,2) and (2,1): row 0 is the base entry,
// row 1 gets row 2 as rival and row 3 above it, and row 3 gets rows 1 and 2 below it.
void COptSourceTextArea::ShowValue() {
  CTextArea::ShowValue();
  UICore::IUICore& core = GetManager().GetCore();
  const FunctionID function = GetUIData().GetFunction();
  const int count = GetCount();
  // A negative count, which a list box gives on error, becomes an empty table. Assigning also
  // drops the relations of the previous rows.
  entries_.assign(static_cast<size_t>(std::max(count, 0)), {});
  std::vector<std::pair<uint32_t, uint32_t>> kinds(entries_.size());
  for (int index = 0; index < count; ++index) {
    const ItemID item = GetEntryItem(index).value_or(0);
    kinds[index] = {AttributeOf(core, function, item, attr::kUnitLevel),
                    AttributeOf(core, function, item, attr::kUnitKind)};
  }
  for (int index = 0; index < count; ++index) {
    OptionSourceEntry& entry = entries_[index];
    entry.selected = GetSel(index);
    const auto [level, kind] = kinds[index];
    if (level == 0) {
      entry.baseEntry = true;
      continue;
    }
    for (int other = 0; other < count; ++other) {
      const auto [otherLevel, otherKind] = kinds[other];
      // Base entries stay out of the relations. Otherwise a level 1 row would find one in its
      // lower level (1 - 1 = 0) and could be picked only while that entry is selected.
      if (other == index || otherLevel == 0) continue;
      if (otherLevel == level - 1) {
        entry.below.push_back(other);
      } else if (otherLevel == level && otherKind != kind) {
        // Rows of the same level and the same kind get no relation, so they can be selected
        // together.
        entry.rivals.push_back(other);
      } else if (otherLevel > level) {
        entry.above.push_back(other);
      }
    }
  }
}

// The entries refer to rows by number and are meaningless once the rows are gone. With none left,
// OnSelChange finds no changed row and only passes the event on.
void COptSourceTextArea::ResetContent() {
  entries_.clear();
  CTextArea::ResetContent();
}

// Control and entry change together. If the entry kept its old state, the next OnSelChange would
// take this change for one made by the user.
void COptSourceTextArea::Deselect(int index) {
  SetSel(index, false);
  entries_[index].selected = false;
}

void COptSourceTextArea::Select(int index) {
  SetSel(index, true);
  entries_[index].selected = true;
}

// Finds the row that the user switched by comparing the control with the remembered states, then
// adjusts the others. With the rows of the example in ShowValue and rows 1 and 3 selected, picking
// row 2 clears its rival 1 and keeps 3, which still has a unit below it. Clearing row 1 instead
// clears 3 too, and the base entry comes back.
bool COptSourceTextArea::OnSelChange() {
  const int count = std::min(GetCount(), static_cast<int>(entries_.size()));
  int changed = -1;
  for (int index = 0; index < count && changed < 0; ++index)
    if (GetSel(index) != entries_[index].selected) changed = index;
  if (changed < 0) return CTextArea::OnSelChange();

  OptionSourceEntry& entry = entries_[changed];
  entry.selected = GetSel(changed);
  const auto anySelected = [&](const std::vector<int>& list) {
    return std::ranges::any_of(list, [&](int index) { return entries_[index].selected; });
  };
  const auto firstBase = [&] {
    for (int index = 0; index < count; ++index)
      if (entries_[index].baseEntry) return index;
    return -1;
  };
  if (entry.selected) {
    if (entry.baseEntry) {
      // The base entry stands for no unit, so picking it clears every other row.
      for (int index = 0; index < count; ++index)
        if (index != changed) Deselect(index);
      return CTextArea::OnSelChange();
    }
    // A unit cannot go under one that is not there.
    if (!entry.below.empty() && !anySelected(entry.below)) {
      // The click is undone and the base class is not told, as the selection is again what it was
      // before.
      Deselect(changed);
      return true;
    }
    for (const int rival : entry.rivals) Deselect(rival);
    if (const int base = firstBase(); base >= 0) Deselect(base);
    return CTextArea::OnSelChange();
  }
  if (entry.baseEntry) {
    // The base entry cannot be switched off by itself, which would leave the list without a
    // selection. It goes when a unit is picked.
    Select(changed);
    return true;
  }
  for (const int higher : entry.above) Deselect(higher);
  // Asked of the control only after the higher units are cleared, so that they no longer count. If
  // nothing is left, the base entry takes over.
  if (Send(LB_GETSELCOUNT) == 0) {
    if (const int base = firstBase(); base >= 0) Select(base);
  }
  return CTextArea::OnSelChange();
}

bool COptionOKButton::OnClick() {
  UICore::IUICore& core = GetManager().GetCore();
  for (const ItemID source : core.GetItemIDList(FID_PAPER_SOURCE)) {
    // The attributes of every paper source are cleared before the base class handles the click, so
    // its handling already finds them at 0. This happens on each OK, even if no option was
    // changed.
    for (const auto name : {attr::kTrayPaper, attr::kTrayDirection, attr::kTrayMedia})
      core.SetItemAttribute(FID_PAPER_SOURCE, source, name, 0);
  }
  return COKButton::OnClick();
}

void COptionImage::Init() {
  // An owner-drawn list box is asked to draw only rows that it has, so one empty row is needed for
  // OnDrawItem to paint the picture.
  AddString(L"");
  SetCurSel(0);
}

bool COptionImage::OnDrawItem(const DRAWITEMSTRUCT& item) {
  const auto picture = std::ranges::find(kOptionPictures, GetID(), &OptionPicture::control);
  if (picture == std::end(kOptionPictures)) return true;
  UICore::IUICore& core = GetManager().GetCore();
  const auto current = core.GetCurrentItemID(picture->function);
  if (!current) return true;
  // One brush serves both the fill and the icon, so that the icon's surroundings match the row. It
  // belongs to the system and must not be deleted.
  const HBRUSH background = GetSysColorBrush(*current == kOn ? COLOR_WINDOW : COLOR_BTNFACE);
  SetWindowPos(GetHWND(), nullptr, 0, 0, kOptionPictureSize.cx, kOptionPictureSize.cy, SWP_NOMOVE | SWP_NOZORDER);
  FillRect(item.hDC, &item.rcItem, background);
  const uint32_t icon = AttributeOf(core, picture->function, *current, attr::kPictureId);
  if (icon >= 1) DrawIconResource(item.hDC, {0, 0}, GetResources(), icon, background);
  return true;
}

// Without a table for the dialog the result is empty, and the summary built from it has no option
// rows.
std::vector<DlgFunction> CollectOptionFunctions(CUIProcMgr& manager) {
  const auto table = manager.GetIDData().GetIDTable(DLGID_OPTIONS);
  return table ? CollectDlgFunctions(manager, *table) : std::vector<DlgFunction>{};
}

// Collects the state of each function linked to an option-source unit, then looks through the
// source's hide conditions. The first condition that names one of these functions decides alone:
// if it names FID_538 and a unit is linked to that, the source counts as installed exactly when
// FID_538 is at kOn. A source without a hide node, or whose conditions name no such function,
// counts as installed.
bool IsPaperSourceInstalled(CUIProcMgr& manager, ItemID source) {
  UICore::IUICore& core = manager.GetCore();
  std::map<FunctionID, ItemID> fitted;
  for (const ItemID unit : core.GetItemIDList(FID_OPT_SOURCE)) {
    // A linked function without a current item counts as not fitted.
    if (const auto function = core.GetItemAttribute(FID_OPT_SOURCE, unit, attr::kLinkedFunction))
      fitted[*function] = core.GetCurrentItemID(*function).value_or(kOff);
  }
  const UICore::CCoreItemInfo* item = manager.GetUICore().GetItem(FID_PAPER_SOURCE, source);
  const UICore::CCoreBaseInfo* hide = item ? item->GetHideNode() : nullptr;
  if (!hide) return true;
  for (const UICore::CCoreBaseInfo* conditions : hide->GetChildren(tag::kConditions)) {
    for (const UICore::CCoreBaseInfo* condition : conditions->GetChildren(tag::kItem)) {
      const auto function = condition->GetAttributeInt(attr::kFunction);
      if (!function) continue;
      if (const auto found = fitted.find(*function); found != fitted.end()) return found->second == kOn;
    }
  }
  return true;
}

std::vector<DlgFunction> CEquipInfoTextArea::Functions() { return CollectOptionFunctions(GetManager()); }

std::vector<DlgFunction> CEquipInfoTextArea2::Functions() {
  std::vector<DlgFunction> functions = CollectOptionFunctions(GetManager());
  std::erase_if(functions, [](DlgFunction entry) { return entry.controlId == IDC_OPT_SOURCE; });
  // Searched for only after the erase, which may invalidate iterators into the vector. Without a
  // memory entry the paper sources go at the end, since one past the end iterator would be
  // invalid.
  const auto memory = std::ranges::find(functions, UINT{IDC_MEMORY}, &DlgFunction::controlId);
  functions.insert(memory == functions.end() ? functions.end() : memory + 1,
                   DlgFunction{FID_PAPER_SOURCE, IDC_PLAIN_PAPER_SOURCE});
  return functions;
}

void CEquipInfoTextArea::ShowValue() {
  // The selection is kept by row number, so after a change in the number of lines it may rest on
  // another text.
  const int selection = GetCurSel();
  ResetContent();
  AddLines(Functions());
  SetCurSel(selection);
}

// Each setting gives a row with its name, then indented rows whose form depends on the control id,
// not on the function. A setting without a current item keeps its name row and gets nothing under
// it.
void CEquipInfoTextArea::AddLines(const std::vector<DlgFunction>& functions) {
  CUIProcMgr& manager = GetManager();
  UICore::IUICore& core = manager.GetCore();
  UICore::CUICore& xml = manager.GetUICore();
  CUIPageResource& strings = manager.Strings();
  // The string resource comes first, and the item's own name serves when the item has no string
  // id.
  const auto nameOf = [&](FunctionID function, ItemID item) {
    const auto id = core.GetItemStringID(function, item);
    return id ? strings.Text(*id) : core.GetItemName(function, item).value_or(std::wstring{});
  };
  for (const auto [function, control] : functions) {
    const std::wstring name = manager.GetFunctionText(function);
    AddString(name);
    const auto current = core.GetCurrentItemID(function);
    if (!current) continue;
    const auto line = [&](const std::wstring& text) { AddString(std::wstring{kIndent} + text); };
    switch (control) {
      case IDC_MEMORY:
        line(MemoryText(core, function, *current) + strings.Text(IDS_MEMORY_UNIT));
        break;
      case IDC_OPT_SOURCE:
      case IDC_OPT_SOURCE_2:
        for (const ItemID unit : core.GetItemIDList(function)) {
          const auto linked = core.GetItemAttribute(function, unit, attr::kLinkedFunction);
          const auto state = linked ? core.GetCurrentItemID(*linked) : std::nullopt;
          if (!state) break;
          if (*state == kOn) line(nameOf(*linked, *state));
        }
        break;
      case IDC_OPTION_514:
        line(strings.Text(*current == kOn ? IDS_FITTED : IDS_NOT_FITTED_514));
        break;
      case IDC_MEMORY_SIZE:
        line(std::to_wstring(core.GetNumericValue(function).value_or(0)) + strings.Text(IDS_MEMORY_UNIT));
        break;
      case IDC_PLAIN_PAPER_SOURCE:
        for (const ItemID source : core.GetItemIDList(FID_PAPER_SOURCE)) {
          if (source == kNoSourceItem || !IsPaperSourceInstalled(manager, source)) continue;
          std::wstring text = nameOf(FID_PAPER_SOURCE, source);
          if (const UICore::CCoreItemInfo* item = xml.GetItem(FID_PAPER_SOURCE, source))
            CUIDataForPaperSource::AppendTrayInfo(*item, strings, text);
          line(text);
        }
        break;
      default:
        line(FittedText(manager, *current == kOn ? IDS_FITTED : IDS_NOT_FITTED, name));
        break;
    }
  }
}

CtrlState CGetEquipInfoRadio::FilterState(CtrlState state) {
  const CUIProcMgr& manager = GetManager();
  // All three must hold for the button to keep its state: changes are allowed, the status module
  // flag is set and the port is not a USB memory port.
  if (!manager.IsChangeAllowed() || !manager.HasFlag(UIProcFlags::kStatusModule) ||
      manager.HasFlag(UIProcFlags::kUsbMemoryPort))
    return CTRLSTATE_GRAYED;
  return state;
}

CtrlState CSetEquipInfoRadio::FilterState(CtrlState state) {
  return GetManager().IsChangeAllowed() ? state : CTRLSTATE_GRAYED;
}

}  // namespace UIProc
