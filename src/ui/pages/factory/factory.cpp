/*
 * Creates the control and dialog objects of the pages from tables that pair an id with a maker
 * function. A control key carries the control id in its low word and a variant in its high word,
 * and the variant decides whether the families' tables or the general variant table is searched.
 * The caller owns the result; an unknown control gives null, while an unknown dialog becomes a
 * plain CNormalDlg.
 */
#include "ui/framework/controls/factory.h"

#include <algorithm>
#include <array>

#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/lists.h"
#include "ui/framework/controls/slider.h"
#include "ui/framework/controls/statics.h"
#include "ui/framework/controls/texts.h"
#include "ui/pages/common/normal_dialog.h"
#include "ui/pages/factory/families.h"

namespace UIProc {
namespace {

// The spin control must have the id that follows its edit field: edit 1200 would go with spin
// 1201.
std::unique_ptr<CComCtrl> MakeSpinText(CPsDlgObj& page, UINT editId) {
  return std::make_unique<CSpinText>(page, editId, editId + 1);
}

// The id of these rows is the variant.
constexpr CtrlRow kVariants[] = {
    {CTRLVARIANT_COMBO, Make<CCombo>},       {CTRLVARIANT_SPINTEXT, MakeSpinText},
    {CTRLVARIANT_SLIDER, Make<CSlider>},     {CTRLVARIANT_CHECKBOX, Make<CCheckBox>},
    {CTRLVARIANT_TEXT, Make<CText>},         {CTRLVARIANT_RADIO, Make<CRadio>},
    {CTRLVARIANT_TEXTAREA, Make<CTextArea>}, {CTRLVARIANT_STATIC, Make<CStaticForPageData>},
    {CTRLVARIANT_ICON, Make<CComIcon>},      {CTRLVARIANT_BITMAP, Make<CComBitmap>},
};

// The controls that the help system leaves out, wholly or in part.
struct HelpFlagsRow {
  // Both ends belong to the range, so 15018 to 15021 covers four controls.
  UINT first;
  UINT last;
  std::array<bool, 3> flags;
};

constexpr std::array<bool, 3> kNoHelp{false, false, false};
constexpr std::array<bool, 3> kNoSecondHelp{true, false, true};

constexpr HelpFlagsRow kHelpFlags[] = {
    {16406, 16407, kNoHelp},       {15018, 15021, kNoSecondHelp}, {17113, 17113, kNoSecondHelp},
    {17119, 17119, kNoSecondHelp}, {17127, 17127, kNoSecondHelp}, {17133, 17133, kNoSecondHelp},
    {17153, 17153, kNoSecondHelp}, {17162, 17162, kNoSecondHelp}, {15112, 15118, kNoSecondHelp},
    {15301, 15301, kNoSecondHelp}, {15306, 15306, kNoSecondHelp}, {15905, 15905, kNoSecondHelp},
};

// A control outside the ranges keeps the flags it was built with. Id 15113 lies in 15112 to 15118
// and gets true, false, true.
void SetHelpFlags(CComCtrl& control, UINT id) {
  const auto row =
      std::ranges::find_if(kHelpFlags, [id](const HelpFlagsRow& each) { return id >= each.first && id <= each.last; });
  if (row != std::end(kHelpFlags)) control.SetHelpFlags(row->flags[0], row->flags[1], row->flags[2]);
}

template <typename Row>
const Row* FindRow(std::span<const Row> rows, UINT id) {
  const auto row = std::ranges::find(rows, id, &Row::id);
  return row == rows.end() ? nullptr : &*row;
}

// The member pointer chooses which table of each family is searched. Families are tried in the
// order of kFamilies, so the first one wins when two list the same id.
template <typename Row>
const Row* FindRow(std::span<const Row> Family::*table, UINT id) {
  for (const Family* family : kFamilies) {
    if (const Row* row = FindRow(family->*table, id)) return row;
  }
  return nullptr;
}

}  // namespace

// Low word 16406 with CTRLVARIANT_BY_ID is looked up in the families and gets kNoHelp. The same id
// with CTRLVARIANT_COMBO becomes a CCombo whose help flags are left alone.
std::unique_ptr<CComCtrl> CreateControl(CtrlKey key, CPsDlgObj& page) {
  const UINT id = LOWORD(key);
  const UINT variant = HIWORD(key);
  const CtrlRow* row =
      variant == CTRLVARIANT_BY_ID ? FindRow(&Family::controls, id) : FindRow<CtrlRow>(kVariants, variant);
  if (!row) return nullptr;
  auto control = row->make(page, id);
  if (control && variant == CTRLVARIANT_BY_ID) SetHelpFlags(*control, id);
  return control;
}

std::unique_ptr<CPsDlgObj> CreateDialogObject(CUIProcMgr& manager, UINT dialogId, int slot,
                                              const DialogParams& params) {
  // Id 0 must be stopped here, or the fallback below would make a dialog for it.
  if (dialogId == 0) return nullptr;
  const DialogRow* row = FindRow(&Family::dialogs, dialogId);
  return (row ? row->make : MakeDialog<CNormalDlg>)(manager, dialogId, slot, params);
}

}  // namespace UIProc
