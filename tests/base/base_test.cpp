/*
 * Checks the base helpers at their edges: reads past the end of a byte buffer, texts that overflow
 * a fixed field, format strings with stray conversions, names that would leave a folder, and
 * spooler queries whose buffer must grow. Lambdas play the spooler, so the tests can record the
 * sizes they are offered and need no printer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/bytes.h"
#include "base/files.h"
#include "base/spooler.h"
#include "base/text.h"

namespace {

TEST(ByteReader, FailsForGoodPastTheEnd) {
  const Bytes bytes{0x01, 0x02, 0x03, 0x04, 0x05};
  ByteReader in{bytes};
  EXPECT_EQ(in.U32(), 0x04030201u);
  EXPECT_TRUE(in.ok());
  // One byte is left after the first four, so a two-byte read fails. The failure sticks: even a
  // seek back to readable bytes does not make the reader deliver again.
  EXPECT_EQ(in.U16(), 0);
  in.Seek(0);
  EXPECT_EQ(in.U8(), 0);
  EXPECT_FALSE(in.ok());
}

TEST(ByteReader, RefusesTextsThatTheBytesDoNotHold) {
  const Bytes bytes{'a', 0, 'b', 0};
  ByteReader huge{bytes};
  // At two bytes a character the size of this text wraps around to 2, which would seem to fit into
  // the four bytes given.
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
  // The rest of the field is cleared, so nothing of the longer text stays behind the terminator.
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

TEST(QuerySpooler, StartsWithTheRoomItIsGivenAndGrowsToWhatIsNeeded) {
  struct Record {
    BYTE bytes[16];
  };
  // With 8 bytes and a growing record, 8 is too small for 16, then 16 is too small for 17, and the
  // third call succeeds.
  for (const auto& [first, growing, calls] : {std::tuple{size_t{0}, false, 2},
                                              {size_t{64}, false, 1},
                                              {size_t{8}, false, 2},
                                              {size_t{8}, true, 3},
                                              {size_t{0}, true, 3}}) {
    std::vector<DWORD> offered;
    const auto query = [&, growing = growing](BYTE* buffer, DWORD size, DWORD* needed) {
      offered.push_back(size);
      // A growing record has a byte more after the first call.
      *needed = growing && offered.size() > 1 ? 17 : 16;
      if (size < *needed) return FALSE;
      std::fill_n(buffer, *needed, BYTE{7});
      return TRUE;
    };
    const auto record = QuerySpoolerFrom<Record>(first, query);
    ASSERT_TRUE(record) << first;
    EXPECT_EQ(record->bytes[15], 7);
    EXPECT_EQ(offered.size(), static_cast<size_t>(calls)) << first;
    EXPECT_EQ(offered.front(), first);
  }

  // A failure that is not for want of room ends the query, as does a record that keeps growing.
  int calls = 0;
  EXPECT_FALSE(QuerySpoolerFrom<Record>(64, [&](BYTE*, DWORD, DWORD* needed) {
    *needed = 0;
    ++calls;
    return FALSE;
  }));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(QuerySpooler<Record>([](BYTE*, DWORD size, DWORD* needed) {
    *needed = size + 1;
    return FALSE;
  }));
}

}  // namespace
