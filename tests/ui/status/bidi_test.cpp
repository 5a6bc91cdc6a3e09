// The status request and the consumables query, against the scripted printer of the bidirectional stand-in.

#include "ui/framework/status/bidi.h"

#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/spooler/printer.h"
#include "host/spooler/runs.h"
#include "ui/framework/managers/ui_proc_mgr.h"

namespace {

using namespace UIProc;
using testing::ElementsAre;
using testing::StartsWith;

// A variable that is not set leaves the zeroed buffer as it is, so the result is an empty string
// and needs no check of its own.
std::string Variable(const char* name) {
  char value[4096]{};
  GetEnvironmentVariableA(name, value, sizeof value);
  return value;
}

// The manager works on the printer's handle, so a caller declares the printer first and thereby
// destroys it last. Init has to succeed before the status flag is set.
std::unique_ptr<CUIProcMgr> ManagerFor(const host::Printer& printer) {
  auto manager = std::make_unique<CUIProcMgr>(printer.handle(), kMayChange, SheetKind::kDocument);
  host::Require(manager->Init(nullptr, kNoImageLists), L"the manager does not start");
  manager->SetStatusModuleFlag(true);
  return manager;
}

class BidiQuery : public testing::Test {
 protected:
  // GoogleTest calls this after the test body has returned, when its CBidi objects are already
  // destroyed, so a channel that they still held open would be counted. The record of sent bytes
  // is then cleared for the next test.
  void TearDown() override {
    EXPECT_EQ(Variable("VQUI_BIDI_OPEN"), "0") << "a channel is left open";
    SetEnvironmentVariableA("VQUI_BIDI_SENT", nullptr);
  }
};

TEST_F(BidiQuery, ReadsTheStatusBlockInOneAnswer) {
  const host::Printer printer;
  const auto manager = ManagerFor(printer);
  // The expected request is written as hexadecimal text and compared only as a prefix, so a row
  // need not spell out the whole request.
  struct Case {
    const wchar_t* channels;
    const wchar_t* answer;
    int result;
    const char* sent;
  };
  const Case cases[] = {
      {L"0x10010002:3 4:3", L"", DDI::kBidiDone, "1B01"},
      {L"4:4 4:2", L"", DDI::kBidiDone, "3032020100040674"},
      {L"4:1", L"short", DDI::kBidiReplyTooShort, "3032"},
      {L"0x10010002:4", L"", DDI::kBidiNoChannel, ""},
  };
  for (const Case& test : cases) {
    const host::ScopedEnvironment channels{L"VQUI_BIDI_CHANNELS", test.channels};
    const host::ScopedEnvironment answer{L"VQUI_BIDI_ANSWER", test.answer};
    // The record of sent bytes is emptied in each round. Otherwise the prefix could match the
    // request of the row before.
    SetEnvironmentVariableA("VQUI_BIDI_SENT", nullptr);
    DDI::CBidi bidi;
    ASSERT_TRUE(bidi.Init(*manager, nullptr, false));
    StatusBlock block{};
    EXPECT_EQ(bidi.RequestStatus(*manager, block, 5000), test.result) << test.channels;
    EXPECT_THAT(Variable("VQUI_BIDI_SENT"), StartsWith(test.sent)) << test.channels;
    // The block is compared only after a complete answer. For the failing rows the test checks the
    // result and the request and leaves the contents of the block open.
    if (test.result == DDI::kBidiDone) {
      EXPECT_EQ(block.validMark, StatusBlock::kValid);
      EXPECT_EQ(block.toner0, 80);
      EXPECT_EQ(block.photoconductor7, 25);
    }
  }
  // Each round's CBidi went out of scope at the end of its round, so by now its start must have
  // been released.
  EXPECT_EQ(Variable("VQUI_BIDI_STARTED"), "0") << "every start is released";
}

TEST_F(BidiQuery, JoinsAnSnmpAnswerInParts) {
  const host::Model model;
  // The model is changed before the printer is built from it, so that the printer is set up with
  // the new entry.
  model.Replace(L"CFGX", R"(<Y aa="0"/>)", R"(<Y aa="64"/>)");
  const host::Printer printer{model};
  const auto manager = ManagerFor(printer);
  const host::ScopedEnvironment channels{L"VQUI_BIDI_CHANNELS", L"4:3"};
  const host::ScopedEnvironment parts{L"VQUI_BIDI_ANSWER", L"parts"};
  DDI::CBidi bidi;
  ASSERT_TRUE(bidi.Init(*manager, nullptr, false));
  StatusBlock block{};
  ASSERT_EQ(bidi.RequestStatus(*manager, block, 5000), DDI::kBidiDone);
  EXPECT_EQ(block.validMark, StatusBlock::kValid) << "it lies in the second part";
  EXPECT_EQ(block.toner0, 80);
  EXPECT_EQ(block.word1, 0x0102);
  // Two parts: the first is full, the second is not, so there is no third.
  const std::string sent = Variable("VQUI_BIDI_SENT");
  // Each request is 52 bytes, written as 104 hexadecimal digits and one separator, which makes 105
  // characters; two requests give 210.
  ASSERT_EQ(sent.size(), 2 * (2 * 52 + 1));
  // Byte 49 of a request carries the number of the part. Its digits start at 98 in the first
  // request and at 105 + 98 = 203 in the second.
  EXPECT_EQ(sent.substr(2 * 49, 2), "01");
  EXPECT_EQ(sent.substr(105 + 2 * 49, 2), "02");
}

TEST_F(BidiQuery, StoresOnlyLevelsThatCanBe) {
  const host::Printer printer;
  const auto manager = ManagerFor(printer);
  // One object serves all the blocks below, and the stored record carries over from one to the
  // next, so their order matters.
  DDI::CBidi bidi;
  ASSERT_TRUE(bidi.Init(*manager, nullptr, false));
  {
    // The first four numbers are the toners and the last four the photoconductors. 255 is stored
    // as it is, although it lies above 100.
    const host::ScopedEnvironment levels{L"VQUI_BIDI_LEVELS", L"100 0 255 7 1 2 3 4"};
    ASSERT_TRUE(bidi.GetConsumableStatus(*manager));
    const auto record = DDI::CBidi::ReadCachedStatus(*manager);
    ASSERT_TRUE(record);
    EXPECT_THAT(record->toner, ElementsAre(100, 0, 255, 7));
    EXPECT_THAT(record->photoconductor, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(record->statusFlags, 0x0061);
  }
  {
    // One level of 150 spoils the whole answer. The query fails, and the record stored by the
    // block above is removed as well.
    const host::ScopedEnvironment levels{L"VQUI_BIDI_LEVELS", L"150 0 0 0 0 0 0 0"};
    EXPECT_FALSE(bidi.GetConsumableStatus(*manager));
    EXPECT_FALSE(DDI::CBidi::ReadCachedStatus(*manager)) << "the old record goes too";
  }
  {
    const host::ScopedEnvironment levels{L"VQUI_BIDI_LEVELS", L"20 0 0 0 0 0 0 0"};
    ASSERT_TRUE(bidi.GetConsumableStatus(*manager));
    // The failure is switched on only after a first query has stored 20. A call that fails keeps
    // that record, whereas an answer with an impossible level deletes it.
    const host::ScopedEnvironment fails{L"VQUI_BIDI_FAILS", L"XBGetStatus"};
    EXPECT_FALSE(bidi.GetConsumableStatus(*manager));
    EXPECT_EQ(DDI::CBidi::ReadCachedStatus(*manager).value().toner[0], 20) << "a failed query keeps the record";
  }
  EXPECT_TRUE(DDI::CBidi::ClearCachedStatus(*manager));
  EXPECT_FALSE(DDI::CBidi::ReadCachedStatus(*manager));
}

}  // namespace
