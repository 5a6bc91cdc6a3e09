/*
 * Checks the store of hidden messages with a printer on a server and a local one under the same
 * driver: a choice belongs to one printer and one message, and goes when the driver's choices are
 * deleted.
 */
#include "ui/framework/controls/hide_message.h"

#include <gtest/gtest.h>

#include "base/identity.h"
#include "host/spooler/host.h"
#include "storage/store_key.h"

namespace {

TEST(HideMessageStore, KeepsEachPrintersChoiceUntilTheDriverIsDeleted) {
  const ScopeExit forget{host::ForgetDriverState};
  UIProc::CHideMessageAUDF shared;
  UIProc::CHideMessageAUDF local;
  ASSERT_TRUE(shared.SetKey(L"Driver", LR"(\\server\Laser 1)") && local.SetKey(L"Driver", L"Laser 1"));

  ASSERT_TRUE(shared.SetHide(5013, 1));
  // The backslashes of the printer's name become commas, since a backslash would divide the
  // registry key: \\server\Laser 1 is kept as ,,server,Laser 1.
  const std::wstring path = LR"(SOFTWARE\VORLAQ\PRINTER\Driver\HideMessage\,,server,Laser 1\)" + *GetUserNameString();
  EXPECT_EQ(StoreKey::Open(path + LR"(\5013)").GetBytes(L"Hide"), (Bytes{'1', 0}));
  EXPECT_EQ(shared.GetHide(5013), 1);
  EXPECT_EQ(shared.GetHide(5014), 0);
  EXPECT_EQ(local.GetHide(5013), 0);

  EXPECT_TRUE(DeleteHideMessages(L"Driver"));
  EXPECT_EQ(shared.GetHide(5013), 0);
}

}  // namespace
