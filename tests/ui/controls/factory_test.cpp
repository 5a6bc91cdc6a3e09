#include "ui/framework/controls/factory.h"

#include <set>

#include <gtest/gtest.h>

#include "tests/ui/controls/workbench.h"
#include "ui/framework/controls/control.h"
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
