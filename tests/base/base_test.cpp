#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/bytes.h"
#include "base/files.h"
#include "base/text.h"

namespace {

TEST(ByteReader, FailsForGoodPastTheEnd) {
  const Bytes bytes{0x01, 0x02, 0x03, 0x04, 0x05};
  ByteReader in{bytes};
  EXPECT_EQ(in.U32(), 0x04030201u);
  EXPECT_TRUE(in.ok());
  EXPECT_EQ(in.U16(), 0);
  in.Seek(0);
  EXPECT_EQ(in.U8(), 0);
  EXPECT_FALSE(in.ok());
}

TEST(ByteReader, RefusesTextsThatTheBytesDoNotHold) {
  const Bytes bytes{'a', 0, 'b', 0};
  ByteReader huge{bytes};
  EXPECT_EQ(huge.Text(SIZE_MAX / 2 + 2), L"");
  EXPECT_FALSE(huge.ok());
  ByteReader unterminated{bytes};
  EXPECT_EQ(unterminated.TerminatedText(), L"");
  EXPECT_FALSE(unterminated.ok());
}

TEST(FieldText, StaysInsideItsField) {
  wchar_t field[4] = {L'a', L'b', L'c', L'd'};
  EXPECT_EQ(FieldText(field), L"abcd");
  EXPECT_FALSE(SetFieldText(field, L"wxyz"));
  EXPECT_THAT(field, testing::ElementsAre(L'w', L'x', L'y', 0));
  EXPECT_TRUE(SetFieldText(field, L"q"));
  EXPECT_THAT(field, testing::ElementsAre(L'q', 0, 0, 0));
}

TEST(SubstituteArgument, FillsOneConversionAndObeysNoOther) {
  EXPECT_EQ(SubstituteArgument(L"%d%% of %s", L"50"), L"50% of %s");
  EXPECT_EQ(SubstituteArgument(L"%n %999999ls!", L"x"), L"%n x!");
  EXPECT_EQ(SubstituteArgument(L"100%", L"x"), L"100%");
}

TEST(Paths, BareNamesCannotLeaveTheirFolder) {
  EXPECT_TRUE(IsBareName(L"VORLAQ Page 1.0"));
  for (const auto* name : {L"", L".", L"..", L".. ", L"a\\b", L"a/b", L"c:x", L"*", L"a?"}) {
    EXPECT_FALSE(IsBareName(name)) << name;
  }
}

}  // namespace
