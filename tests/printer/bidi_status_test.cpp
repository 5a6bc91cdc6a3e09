// What the printer answers about itself, and how the driver asks.

#include "printer/bidi_status.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The reply text: 17 characters that are not read, then the bytes in hexadecimal.
Bytes Reply(const std::string& hexadecimal) {
  const std::string text = "0123456789ABCDEF." + hexadecimal;
  return Bytes(text.begin(), text.end());
}

TEST(StatusRequest, AsksInTheJobLanguageOrOverSnmp) {
  const Bytes inquiry = BidiStatusRequest(kChannelJobLanguage, {"tovask", 1000});
  EXPECT_EQ(std::string(inquiry.begin(), inquiry.end()), "\x1B\x01@VJL INQUIRE TOTALSTATUS\n");
  EXPECT_EQ(inquiry.size(), 27u);

  const BYTE snmp[] = {0x30, 0x31, 0x02, 0x01, 0x00, 0x04, 0x06, 't',  'o',  'v',  'a',  's',  'k',
                       0xA0, 0x24, 0x02, 0x01, 0x01, 0x02, 0x01, 0x00, 0x02, 0x01, 0x00, 0x30, 0x19,
                       0x30, 0x17, 0x06, 0x13, 0x2B, 0x06, 0x01, 0x04, 0x01, 0x87, 0x68, 0x01, 0x02,
                       0x02, 0x28, 0x01, 0x01, 0x02, 0x04, 0x08, 0x00, 0x01, 0x03, 0x05, 0x00};
  const Bytes request = BidiStatusRequest(kChannelSnmp, {"tovask", 1000}, 3);
  EXPECT_THAT(request, ElementsAreArray(snmp));
  EXPECT_EQ(SnmpPartOffset(request), 48u);

  // The lengths follow a longer community and enterprise number.
  const Bytes longer = BidiStatusRequest(kChannelSnmp, {std::string(130, 'c'), 32473});
  EXPECT_THAT(Bytes(longer.begin(), longer.begin() + 3), ElementsAre(0x30, 0x81, 175));
  EXPECT_THAT(Bytes(longer.begin() + 6, longer.begin() + 9), ElementsAre(0x04, 0x81, 130));
  EXPECT_EQ(longer.size(), 178u);
  EXPECT_EQ(longer[SnmpPartOffset(longer)], 1);
}

TEST(StatusReply, IsReadWithinItsTextAndOnlyAsHexadecimal) {
  const Bytes reply = Reply("92a1FF0G7");
  const HexReply hex{reply};
  EXPECT_EQ(hex.Byte(0), 0x92);
  EXPECT_EQ(hex.Byte(1), 0xA1);
  EXPECT_EQ(hex.Word(0), 0x92A1);
  EXPECT_EQ(hex.Byte(3), std::nullopt) << "G is no digit";
  EXPECT_EQ(hex.Byte(4), std::nullopt) << "half a byte";
  EXPECT_EQ(hex.Dword(1), std::nullopt);
  EXPECT_EQ(HexReply{Bytes(10, '0')}.Byte(0), std::nullopt);
}

TEST(StatusReply, RemapsTheFlagsOfTheSecondLayout) {
  const std::pair<DWORD, WORD> cases[] = {{0x10, 0x0060},    {0x20, 0x0080},    {0x30, 0x00E0},   {0x40, 0x0100},
                                          {0x80, 0x0200},    {0x1000, 0x0001},  {0x4000, 0x0400}, {0x8000, 0x0800},
                                          {0x10000, 0x1000}, {0x20000, 0x2000}, {0x01, 0x0008},   {0x2F0E, 0}};
  for (const auto& [reply, record] : cases) EXPECT_EQ(RemapStatusFlags(reply), record) << std::hex << reply;
}

TEST(StatusReply, GivesTheConsumablesOfEitherLayout) {
  ConsumableStatusRecord record{};
  // Layout A: word 1, memory, word 2, flags, then the levels at 10 and 16.
  std::string a =
      "81000102010000070040"
      "50403020"
      "0000"
      "5A4B3C2D";
  ASSERT_TRUE(DecodeReplyConsumables(Reply(a), record));
  EXPECT_THAT(record.toner, ElementsAre(0x50, 0x40, 0x30, 0x20));
  EXPECT_THAT(record.photoconductor, ElementsAre(0x5A, 0x4B, 0x3C, 0x2D));
  EXPECT_EQ(record.statusFlags, 0x0040);
  EXPECT_EQ(record.word1, 0x0102);
  EXPECT_EQ(record.word2, 0x0007);

  // Layout B gives word 2 only after its mark.
  std::string b =
      "92000102010082"
      "00000009"
      "00"
      "00001011"
      "64503C28"
      "000000"
      "5A4B3C2D";
  ASSERT_TRUE(DecodeReplyConsumables(Reply(b), record));
  EXPECT_THAT(record.toner, ElementsAre(100, 80, 60, 40));
  EXPECT_EQ(record.statusFlags, 0x0069);
  EXPECT_EQ(record.word2, 9);
  b.replace(12, 2, "00");
  ASSERT_TRUE(DecodeReplyConsumables(Reply(b), record));
  EXPECT_EQ(record.word2, 0);

  ASSERT_TRUE(DecodeReplyConsumables(Reply("85" + b.substr(2)), record)) << "another family";
  EXPECT_THAT(record.toner, ElementsAre(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF));
  EXPECT_FALSE(DecodeReplyConsumables(Reply(b.substr(0, b.size() - 2)), record)) << "cut";
  b[36] = 'x';
  EXPECT_FALSE(DecodeReplyConsumables(Reply(b), record)) << "mutated";
}

TEST(StatusReply, ReportsTheTraysThatAreThere) {
  // Five trays from byte 28: present, 0xFF, 0, present, present; tray flags at 71 and 72.
  std::string reply = "92" + std::string(27 * 2, '0') +
                      "01010200"
                      "FF010100"
                      "00000000"
                      "01090300"
                      "01000000";
  reply += std::string((71 - 48) * 2, '0') +
           "0B"
           "09";
  const auto trays = ReadTrays(HexReply{Reply(reply)}, 28);
  ASSERT_TRUE(trays);
  EXPECT_EQ((*trays)[0].source, 261u);
  EXPECT_TRUE((*trays)[0].present);
  EXPECT_EQ((*trays)[0].sizeCode, 1);
  EXPECT_EQ((*trays)[0].mediaCode, 2);
  EXPECT_EQ((*trays)[0].flag, 1);
  EXPECT_FALSE((*trays)[1].present);
  EXPECT_EQ((*trays)[1].flag, 0);
  EXPECT_FALSE((*trays)[2].present);
  EXPECT_EQ((*trays)[2].flag, TrayReport::kNoFlag);
  EXPECT_EQ((*trays)[3].source, 260u);
  EXPECT_EQ((*trays)[3].flag, 1);
  EXPECT_FALSE(ReadTrays(HexReply{Reply(reply.substr(0, 140))}, 28)) << "without its tray flags";
  EXPECT_TRUE(ReadTrays(HexReply{Reply("91" + reply.substr(2, 110))}, 28)) << "this family has none";
}

TEST(StatusBlock, HoldsTheLevelsWhenItIsMarkedValid) {
  StatusBlock block{};
  block.toner0 = 50;
  block.toner1 = 51;
  block.toner3 = 53;
  block.photoconductor4 = 90;
  block.photoconductor7 = 97;
  block.statusFlags = 0x0060;
  block.word1 = 4236;
  block.word2 = 0x1F;
  ConsumableStatusRecord record{};
  DecodeStatusBlock(block, record);
  EXPECT_THAT(record.toner, ElementsAre(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF));
  EXPECT_EQ(record.word1, 0);

  block.validMark = StatusBlock::kValid;
  DecodeStatusBlock(block, record);
  EXPECT_THAT(record.toner, ElementsAre(50, 51, 0, 53));
  EXPECT_THAT(record.photoconductor, ElementsAre(90, 0, 0, 97));
  EXPECT_EQ(record.statusFlags, 0x0060);
  EXPECT_EQ(record.word1, 4236);
  EXPECT_EQ(record.word2, 0x1F);

  // An answer fills the block from its start, and a short one leaves the rest 0.
  Bytes answer(216);
  answer[5] = 42;
  answer[215] = StatusBlock::kValid;
  EXPECT_EQ(StatusBlockFrom(answer).toner0, 42);
  EXPECT_EQ(StatusBlockFrom(answer).validMark, StatusBlock::kValid);
  EXPECT_EQ(StatusBlockFrom(Bytes(100, 0x11)).validMark, 0);
}

TEST(StatusRefresh, IsDueByTheIntervalOrInAnotherMonth) {
  ConsumableStatusRecord record{};
  record.queried = {.wYear = 2026, .wMonth = 1, .wDay = 31, .wHour = 23, .wMinute = 30};
  const SYSTEMTIME nextMonth{.wYear = 2026, .wMonth = 2, .wDay = 1, .wHour = 0, .wMinute = 10};
  const SYSTEMTIME soon{.wYear = 2026, .wMonth = 1, .wDay = 31, .wHour = 23, .wMinute = 45};
  const SYSTEMTIME anHourOn{.wYear = 2026, .wMonth = 1, .wDay = 31, .wHour = 0 + 24, .wMinute = 30};
  EXPECT_TRUE(IsStatusRefreshDue(record, nextMonth, 1));
  EXPECT_FALSE(IsStatusRefreshDue(record, soon, 1));
  EXPECT_TRUE(IsStatusRefreshDue(record, soon, 0));
  EXPECT_TRUE(IsStatusRefreshDue(record, anHourOn, 1));
  EXPECT_TRUE(IsStatusRefreshDue(std::nullopt, soon, 24));
  EXPECT_TRUE(IsStatusRefreshDue(record, {.wYear = 2027, .wMonth = 1, .wDay = 31}, 24));
}

}  // namespace
