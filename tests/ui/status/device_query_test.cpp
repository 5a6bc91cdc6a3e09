// The device sheet asks the printer what is fitted, and the capability queries follow what it said.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/spooler/printer.h"
#include "host/spooler/runs.h"
#include "host/ui/sheets.h"
#include "host/ui/user.h"
#include "printer/device_property.h"

namespace {

using testing::ElementsAre;

constexpr const wchar_t* kBlockValue = L"VQDeviceProperty";
// The paper sources: automatic selection, the multipurpose tray and trays 1 and 2.
constexpr WORD kAutomatic = 263, kMultipurpose = 261, kTray1 = 258, kTray2 = 259;

std::wstring Variable(const wchar_t* name) {
  wchar_t value[64]{};
  GetEnvironmentVariableW(name, value, 64);
  return value;
}

// Opening the sheet is what sends the query. Finish returns false because the sheet was cancelled,
// yet what the printer said stays stored, which the callers rely on.
void OpenAndCancel(const host::Printer& printer) {
  host::DeviceSheet sheet{printer};
  sheet.Cancel();
  EXPECT_FALSE(sheet.Finish());
}

TEST(DeviceQuery, StoresTheDuplexUnitAndTheSecondTray) {
  const host::Printer printer;
  {
    // Both settings end with this block, so the second query further down sees neither of them.
    const host::ScopedEnvironment bare{L"VQUI_BIDI_EQUIPMENT", L"none"};
    const host::ScopedEnvironment memory{L"VQUI_BIDI_MEMORY", L"1024"};
    OpenAndCancel(printer);
    EXPECT_EQ(printer.Capability(DC_DUPLEX), 0u);
    EXPECT_THAT(printer.CapabilityList<WORD>(DC_BINS), ElementsAre(kAutomatic, kMultipurpose, kTray1));
    const auto block = RecordFrom<DeviceProperty>(printer.Data(kBlockValue));
    ASSERT_TRUE(block);
    const DWORD installed = block->installedMemory;
    // The script gives the memory in megabytes and the block holds bytes: 1024 shifted left by 20
    // is 1,073,741,824.
    EXPECT_EQ(installed, 1024u << 20);
  }
  const host::ScopedEnvironment fitted{L"VQUI_BIDI_EQUIPMENT", L"duplex tray2"};
  // The device names its model by the start of the driver's.
  const host::ScopedEnvironment model{L"VQUI_BIDI_MODEL", L"VQ-C42"};
  OpenAndCancel(printer);
  EXPECT_EQ(printer.Capability(DC_DUPLEX), 1u);
  EXPECT_THAT(printer.CapabilityList<WORD>(DC_BINS), ElementsAre(kAutomatic, kMultipurpose, kTray1, kTray2));
  EXPECT_EQ(Variable(L"VQUI_BIDI_OPEN"), L"0");
  EXPECT_EQ(Variable(L"VQUI_BIDI_STARTED"), L"0");
}

TEST(DeviceQuery, LeavesTheBlockAloneWhenTheReplyIsSpoilt) {
  const host::Printer printer;
  const host::ScopedEnvironment fitted{L"VQUI_BIDI_EQUIPMENT", L"duplex tray2"};
  // A good answer comes first, with the duplex unit and the second tray. The bytes it leaves are
  // what each spoilt answer below is measured against.
  OpenAndCancel(printer);
  const Bytes learned = printer.Data(kBlockValue);

  // Each row spoils one thing. A model name may be shorter than the driver's, as VQ-C42 is in the
  // test above, but VQ-C4200 is longer and VQ-D420 differs within, so both are refused.
  const std::pair<const wchar_t*, const wchar_t*> spoilt[] = {
      {L"VQUI_BIDI_REPLY", L"cut"},     {L"VQUI_BIDI_REPLY", L"mutated"},     {L"VQUI_BIDI_FAMILY", L"85"},
      {L"VQUI_BIDI_MODEL", L"VQ-D420"}, {L"VQUI_BIDI_MODEL", L"VQ-C4200"},    {L"VQUI_BIDI_MODEL", L""},
      {L"VQUI_BIDI_CHANNELS", L"3:7"},  {L"VQUI_BIDI_FAILS", L"XBGetStatus"}, {L"VQUI_BIDI_FAILS", L"XBOpenChannel"}};
  for (const auto& [name, value] : spoilt) {
    const host::ScopedEnvironment spoil{name, value};
    // The printer now claims to have nothing fitted, which contradicts the stored block. If a
    // spoilt answer were used after all, the comparison of the bytes would show it.
    const host::ScopedEnvironment bare{L"VQUI_BIDI_EQUIPMENT", L"none"};
    host::User user{[&] { printer.ShowDeviceSheet(); }};
    const host::Dialog message = user.Top();
    EXPECT_EQ(message[17900].Text(), L"The printer does not answer. Check that it is switched on and connected.")
        << name << '=' << value;
    message.Ok();
    // With the message closed, the sheet itself is on top: a failed query does not keep it from
    // opening.
    user.Top().Cancel();
    user.Finish();
    EXPECT_EQ(printer.Data(kBlockValue), learned) << name << '=' << value;
    EXPECT_EQ(Variable(L"VQUI_BIDI_OPEN"), L"0") << name << '=' << value;
  }
  // The spoilt answers all said that nothing was fitted, so the 1 can only come from the first,
  // good answer.
  EXPECT_EQ(printer.Capability(DC_DUPLEX), 1u);
}

// A unit that the model puts in a group beyond the last is passed over, and the rest of the answer still counts.
TEST(DeviceQuery, PassesOverAUnitOfAGroupThatIsNotThere) {
  const host::Model model;
  // Only the entry's Z changes, from 1 to 7. The unit concerned is the second tray: the script
  // reports tray2, but the list of sources below ends with tray 1.
  model.Replace(L"CFGX", R"(<E a="351" j="34724" g="571" Z="1")", R"(<E a="351" j="34724" g="571" Z="7")");
  const host::Printer printer{model};
  const host::ScopedEnvironment fitted{L"VQUI_BIDI_EQUIPMENT", L"duplex tray2"};
  const host::ScopedEnvironment memory{L"VQUI_BIDI_MEMORY", L"1024"};
  OpenAndCancel(printer);
  EXPECT_THAT(printer.CapabilityList<WORD>(DC_BINS), ElementsAre(kAutomatic, kMultipurpose, kTray1));
  const auto block = RecordFrom<DeviceProperty>(printer.Data(kBlockValue));
  ASSERT_TRUE(block);
  // The memory size belongs to the same answer, so finding it stored shows that the reading went
  // on past the unit.
  const DWORD installed = block->installedMemory;
  EXPECT_EQ(installed, 1024u << 20);
}

// The printer reports an output unit that the model does not list: that query fails, and the sheet goes on.
TEST(DeviceQuery, FailsOnlyTheQueryForAUnitThatTheModelLacks) {
  const host::Model model;
  model.Replace(L"CFGX", R"(<E a="371" j="32119" g="567" Z="1" ae="1"/>)", "");
  const host::Printer printer{model};
  OpenAndCancel(printer);
  const Bytes learned = printer.Data(kBlockValue);
  // An empty block would make the later comparison pass without proving anything, so the first
  // query must have stored something.
  ASSERT_FALSE(learned.empty());

  const host::ScopedEnvironment fitted{L"VQUI_BIDI_EQUIPMENT", L"duplex mailbox"};
  const host::ScopedEnvironment memory{L"VQUI_BIDI_MEMORY", L"1024"};
  host::User user{[&] { printer.ShowDeviceSheet(); }};
  const host::Dialog message = user.Top();
  EXPECT_EQ(message[17900].Text(), L"The printer does not answer. Check that it is switched on and connected.");
  message.Ok();
  // The dialog that remains is the device sheet, which the next line cancels.
  EXPECT_EQ(user.OpenDialogs(), 1u) << "the progress window has gone with the query";
  user.Top().Cancel();
  user.Finish();
  EXPECT_EQ(printer.Data(kBlockValue), learned);
  EXPECT_EQ(Variable(L"VQUI_BIDI_OPEN"), L"0");
}

// Nothing of a refused answer reaches the settings, not even the parts read before the unit that the model lacks.
TEST(DeviceQuery, TakesNothingFromAnAnswerThatItRefuses) {
  const host::Model model;
  model.Replace(L"CFGX", R"(<E a="371" j="32119" g="567" Z="1" ae="1"/>)", "");
  const host::Printer printer{model};
  OpenAndCancel(printer);
  // The starting point is a duplex unit and no second tray. The answer below says the opposite on
  // both counts, so either part would show if it were taken over.
  ASSERT_EQ(printer.Capability(DC_DUPLEX), 1u);
  ASSERT_THAT(printer.CapabilityList<WORD>(DC_BINS), ElementsAre(kAutomatic, kMultipurpose, kTray1));

  const host::ScopedEnvironment fitted{L"VQUI_BIDI_EQUIPMENT", L"tray2 mailbox"};
  host::User user{[&] { printer.ShowDeviceSheet(); }};
  user.Top().Ok();
  // The first OK closes the message, the second accepts the sheet. Accepting matters here: values
  // left over from the refused answer would be saved with the sheet, where cancelling could hide
  // them.
  user.Top().Ok();
  user.Finish();
  EXPECT_EQ(printer.Capability(DC_DUPLEX), 1u);
  EXPECT_THAT(printer.CapabilityList<WORD>(DC_BINS), ElementsAre(kAutomatic, kMultipurpose, kTray1));
}

}  // namespace
