#include "printer/helper/job_queue.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "base/bytes.h"
#include "base/handles.h"
#include "tests/support/access_list.h"

namespace {

using DDI::CJobmib;

constexpr JobMibEntry kTime{{2024, 1, 3, 31, 23, 59, 58, 7}, -540};

constexpr DWORD kMemoryUse = FILE_MAP_READ | FILE_MAP_WRITE;
constexpr DWORD kEventUse = SYNCHRONIZE | EVENT_MODIFY_STATE;

std::string NameOf(const char* role, DWORD job) {
  return "Global\\OfficeShared" + std::string{role} + "X000" + std::to_string(job);
}

// The reader's side of a queue that already holds one entry, opened with no more rights than the reader is given.
class Reader {
 public:
  explicit Reader(DWORD job) : job_{job} {
    EXPECT_TRUE(Post());
    mapping_.reset(OpenFileMappingA(kMemoryUse, FALSE, NameOf("Memory", job).c_str()));
    view_.reset(MapViewOfFile(mapping_.get(), kMemoryUse, 0, 0, 0));
    ready.reset(OpenEventA(kEventUse, FALSE, NameOf("Reciever", job).c_str()));
  }

  bool Post() const { return CJobmib::PostJobTime("Office", job_, kTime); }
  // The block in units of two bytes.
  std::span<WORD> words() const { return {static_cast<WORD*>(view_.get()), 116}; }
  WORD& capacity() const { return words()[10]; }
  WORD& readIndex() const { return words()[11]; }
  WORD& writeIndex() const { return words()[12]; }
  WORD& yearOf(int entry) const { return words()[14 + 10 * entry]; }

  UniqueKernelHandle ready;

 private:
  DWORD job_;
  UniqueKernelHandle mapping_;
  UniqueView view_;
};

TEST(JobQueue, FirstPostMakesTheBlock) {
  const Reader reader{7};
  EXPECT_EQ(reader.words()[0], 7);
  const WORD expected[] = {0, 0, 10, 0, 1, 0, 2024, 1, 3, 31, 23, 59, 58, 7, 0xFDE4, 0xFFFF, 0};
  EXPECT_TRUE(std::ranges::equal(reader.words().subspan(8, std::size(expected)), expected));
}

TEST(JobQueue, WritesOnlyWhereTheRingHasRoom) {
  constexpr int kNowhere = -1;
  const struct {
    WORD write, read;
    int entry;
    bool result;
  } cases[] = {
      {9, 0, 9, true},         {10, 3, 0, true},         {10, 0, kNowhere, true},     {4, 5, kNowhere, true},
      {10, 1, kNowhere, true}, {11, 0, kNowhere, false}, {60000, 0, kNowhere, false}, {2, 11, kNowhere, false}};
  const Reader reader{8};
  for (const auto& [write, read, entry, result] : cases) {
    SCOPED_TRACE(testing::Message() << "write " << write << ", read " << read);
    std::ranges::fill(reader.words().subspan(14), 0);
    reader.capacity() = 0xFFFF;
    reader.writeIndex() = write;
    reader.readIndex() = read;
    EXPECT_EQ(reader.Post(), result);
    EXPECT_EQ(reader.writeIndex(), entry == kNowhere ? write : entry + 1);
    for (int each = 0; each < 10; ++each) EXPECT_EQ(reader.yearOf(each), each == entry ? 2024 : 0);
  }
}

TEST(JobQueue, GivesUpOnASilentReader) {
  const Reader reader{9};
  ResetEvent(reader.ready.get());
  EXPECT_TRUE(reader.Post());
  EXPECT_EQ(reader.writeIndex(), 1);
}

// Wine keeps the access list of a kernel object, though it lets anyone past it.
TEST(JobQueue, EveryAccountMayUseTheQueueButOnlyAdministratorsSayWhoMay) {
  const Reader reader{10};
  constexpr ACCESS_MASK kChangeAccess = WRITE_DAC | WRITE_OWNER | DELETE | GENERIC_ALL | GENERIC_WRITE;
  const struct {
    UniqueKernelHandle object;
    DWORD use;
    // What everyone and the owner are given, and what the administrators and the system are.
    ACCESS_MASK shared, all;
  } objects[] = {{UniqueKernelHandle{OpenFileMappingA(READ_CONTROL, FALSE, NameOf("Memory", 10).c_str())}, kMemoryUse,
                  SECTION_QUERY | FILE_MAP_READ | FILE_MAP_WRITE | READ_CONTROL, SECTION_ALL_ACCESS},
                 {UniqueKernelHandle{OpenEventA(READ_CONTROL, FALSE, NameOf("Sender", 10).c_str())}, kEventUse,
                  SYNCHRONIZE | EVENT_MODIFY_STATE | READ_CONTROL, EVENT_ALL_ACCESS},
                 {UniqueKernelHandle{OpenEventA(READ_CONTROL, FALSE, NameOf("Reciever", 10).c_str())}, kEventUse,
                  SYNCHRONIZE | EVENT_MODIFY_STATE | READ_CONTROL, EVENT_ALL_ACCESS}};
  for (const auto& [object, use, shared, all] : objects) {
    SCOPED_TRACE(testing::Message() << "rights " << use);
    ASSERT_TRUE(object);
    const auto list = AccessListOfObject(object.get());
    ASSERT_TRUE(list) << "without an access list any account may change who may use it";
    EXPECT_EQ(list->AllowedTo(kEveryone) & use, use);
    // The creator's right to change the list, which every owner has, goes with an entry for the owner.
    EXPECT_EQ(list->AllowedTo(kOwnerRights) & use, use);
    for (const auto& [account, rights] : list->allowed) {
      const bool trusted = account == kAdministrators || account == kSystem;
      EXPECT_EQ(rights & kChangeAccess, trusted ? WRITE_DAC | WRITE_OWNER | DELETE : 0) << account;
    }
    const std::map<std::wstring, ACCESS_MASK> expected{
        {kEveryone, shared}, {kOwnerRights, shared}, {kAdministrators, all}, {kSystem, all}};
    EXPECT_EQ(list->allowed, expected);
    EXPECT_TRUE(list->protectedFromParent);
  }
}

TEST(JobTime, IsLocalAndCarriesItsOffset) {
  const SYSTEMTIME utc{2024, 1, 3, 31, 23, 59, 58, 7};
  EXPECT_EQ(CJobmib::FormatTimeStamp(ToJobLocalTime(utc, {.Bias = -540})), "20240201085958007+0900");
  EXPECT_EQ(CJobmib::FormatTimeStamp(ToJobLocalTime(utc, {.Bias = 210})), "20240131202958007-0330");
  EXPECT_EQ(CJobmib::FormatTimeStamp(ToJobLocalTime(utc, {})), "20240131235958007-0000");
}

}  // namespace
