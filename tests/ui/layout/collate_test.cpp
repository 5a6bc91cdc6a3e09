// Collation against a stamp that numbers the copies.
#include <gtest/gtest.h>

#include "core/dictionary.h"
#include "tests/ui/controls/workbench.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/ps_dlg_obj.h"
#include "ui/pages/layout/layout_controls.h"

namespace workbench {
namespace {

constexpr WindowKind kOwnCheckBox{0x80, BS_AUTOCHECKBOX, UIProc::CTRLVARIANT_BY_ID};
constexpr WindowKind kOwnCombo{0x85, CBS_DROPDOWNLIST, UIProc::CTRLVARIANT_BY_ID};

// A stamp is chosen, and its text has the copy number. `locked` keeps users from collating as they like.
Description StampedJob(bool locked) {
  return {.functions = OnOff(FID_COLLATE, kOff) + R"(<F a="210"><E a="0"/><E a="1" A="l"/></F>)" + OnOff(FID_591, kOn) +
                       OnOff(FID_NOT_ALLOW_STAMP, locked ? kOn : kOff),
          .widgets = {{IDC_COLLATE, kOwnCheckBox, FID_COLLATE},
                      {IDC_NOT_ALLOW_STAMP, kOwnCheckBox, FID_NOT_ALLOW_STAMP},
                      {IDC_STAMP, kOwnCombo, FID_STAMP}},
          .addControls = [](UIProc::CPsDlgObj& page) {
            UIProc::CControlMgr::Controls controls;
            controls.push_back(std::make_unique<UIProc::CCollateCheckBox>(page, IDC_COLLATE));
            page.AddControls(std::move(controls));
          }};
}

TEST(Collation, IsGreyWhileALockedStampNumbersTheCopies) {
  Dialog dialog{StampedJob(true)};
  EXPECT_FALSE(dialog[IDC_COLLATE].Enabled());
  dialog.Cancel();
  dialog.user().Finish();
}

TEST(Collation, GoingBackToItsDefaultTakesAwayAStampThatNumberedCollatedCopies) {
  Dialog dialog{StampedJob(false)};
  ASSERT_TRUE(dialog[IDC_COLLATE].Enabled()) << "the user may choose";
  dialog[IDC_COLLATE].Click();
  ASSERT_EQ(dialog.Item(FID_COLLATE), kOn);
  dialog[IDC_DEFAULT].Click();
  EXPECT_EQ(dialog.Item(FID_COLLATE), kOff);
  EXPECT_EQ(dialog.Item(FID_STAMP), 0u);
  dialog.Cancel();
  dialog.user().Finish();
}

}  // namespace
}  // namespace workbench
