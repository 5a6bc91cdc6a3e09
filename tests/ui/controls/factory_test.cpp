#include "ui/framework/controls/factory.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "tests/ui/controls/workbench.h"
#include "ui/framework/controls/control.h"
#include "ui/pages/common/dialog_buttons.h"
#include "ui/pages/common/normal_dialog.h"
#include "ui/pages/factory/families.h"

namespace workbench {
namespace {

using namespace UIProc;

TEST(Factory, AVariantWinsOverTheIdAndUnknownKeysGiveNothing) {
  Settings settings{{.functions = OnOff(550, kOn)}};
  CNormalDlg page{settings.manager(), kDialogId};
  EXPECT_EQ(CreateControl(IDC_QUALITY_1, page)->GetType(), CTRLTYPE_RADIO);
  EXPECT_EQ(CreateControl(MakeCtrlKey(1, IDC_QUALITY_1), page)->GetType(), CTRLTYPE_COMBO);
  EXPECT_EQ(CreateControl(MakeCtrlKey(11, IDC_QUALITY_1), page), nullptr);
  EXPECT_EQ(CreateControl(IDC_ORIENTATION_LABEL, page), nullptr);

  EXPECT_EQ(CreateDialogObject(settings.manager(), 0, 0), nullptr);
  EXPECT_EQ(CreateDialogObject(settings.manager(), DLGID_1251, 3)->GetSlot(), 3);
}

// A dialog's OK, Cancel, Default, Help and version buttons drive the standard windows whatever id its table lists
// them under, so the classes of a family all take the family's id.
TEST(Factory, TheButtonFamiliesTakeTheStandardIdWhateverTheirKey) {
  Settings settings{{.functions = OnOff(550, kOn)}};
  CNormalDlg page{settings.manager(), kDialogId};
  // The user-defined size makes its controls only in its own dialog.
  const auto freeSize = CreateDialogObject(settings.manager(), DLGID_FREE_SIZE, CPsDlgObj::kNoSlot);
  struct Family {
    UINT id;
    std::vector<UINT> keys;
    bool (*belongs)(const CComCtrl&);
  };
  const Family families[] = {
      {IDOK,
       {IDOK, 10618, 15444, 15603, 15719, 15823, 16407, 16761, 16827, 16909, 17011, 17189},
       [](const CComCtrl& control) { return dynamic_cast<const COKButton*>(&control) != nullptr; }},
      {IDCANCEL,
       {IDCANCEL, 15604, 15720, 16762, 16828},
       [](const CComCtrl& control) { return dynamic_cast<const CCancelButton*>(&control) != nullptr; }},
      {IDC_DEFAULT,
       {IDC_DEFAULT, 11206, 16763, 16829, 16910, 17230},
       [](const CComCtrl& control) { return dynamic_cast<const CDefaultButton*>(&control) != nullptr; }},
      {IDHELP, {IDHELP}, [](const CComCtrl& control) { return dynamic_cast<const CHelpButton*>(&control) != nullptr; }},
      {IDC_VERSION,
       {IDC_VERSION},
       [](const CComCtrl& control) { return dynamic_cast<const CVersionButton*>(&control) != nullptr; }},
  };
  for (const Family& family : families) {
    for (const UINT key : family.keys) {
      const bool inFreeSize = key == IDC_FREE_SIZE_OK || key == IDC_FREE_SIZE_CANCEL;
      const auto control = CreateControl(key, inFreeSize ? *freeSize : page);
      if (!control) {
        ADD_FAILURE() << key;
        continue;
      }
      EXPECT_TRUE(family.belongs(*control)) << key;
      EXPECT_EQ(control->GetID(), family.id) << key;
    }
  }
}

// A model's template can ask for any control anywhere, whatever settings and other controls there are. The special
// OK, Cancel, Help and Default buttons of a dialog drive the standard windows, so only the first of them takes its
// window here.
TEST(Factory, EveryRowHasItsOwnIdAndCopesWithAModelThatLacksItsSetting) {
  Dialog dialog{{.functions = OnOff(550, kOn), .addControls = [](CPsDlgObj& page) {
                   std::set<UINT> ids;
                   std::set<UINT> windows;
                   CControlMgr::Controls controls;
                   for (const Family* family : kFamilies) {
                     for (const CtrlRow& row : family->controls) {
                       EXPECT_TRUE(ids.insert(row.id).second) << row.id;
                       auto control = CreateControl(row.id, page);
                       if (!control || windows.insert(control->GetID()).second) controls.push_back(std::move(control));
                     }
                   }
                   page.AddControls(std::move(controls));
                 }}};
  dialog[IDC_DEFAULT].Click();
  dialog.Cancel();
  dialog.user().Finish();
}

}  // namespace
}  // namespace workbench
