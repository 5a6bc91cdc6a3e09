#include "printer/helper/job_queue.h"

#include <aclapi.h>

#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

#include "base/bytes.h"
#include "base/handles.h"

namespace {

using DDI::CJobmib;

constexpr JobMibEntry kTime{{2024, 1, 3, 31, 23, 59, 58, 7}, -540};

std::string NameOf(const char* role, DWORD job) {
  return "Global\\OfficeShared" + std::string{role} + "X000" + std::to_string(job);
}

// The reader's side of a queue that already holds one entry, opened as the helper opens it.
class Reader {
 public:
  explicit Reader(DWORD job) : job_{job} {
    EXPECT_TRUE(Post());
    mapping_.reset(OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, NameOf("Memory", job).c_str()));
    view_.reset(MapViewOfFile(mapping_.get(), FILE_MAP_ALL_ACCESS, 0, 0, 0));
    ready.reset(OpenEventA(EVENT_ALL_ACCESS, FALSE, NameOf("Reciever", job).c_str()));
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

// The helper may run under another account and asks for full access, which only a present, null access list grants to
// every account: no descriptor gives the creator's default list, and an empty list lets no one in. Wine keeps the
// descriptor of a kernel object, though it lets anyone past it.
TEST(JobQueue, EveryAccountMayOpenTheQueueWithFullAccess) {
  const Reader reader{10};
  for (const auto& [object, role] :
       {std::pair{UniqueKernelHandle{OpenFileMappingA(READ_CONTROL, FALSE, NameOf("Memory", 10).c_str())}, "memory"},
        std::pair{UniqueKernelHandle{OpenEventA(READ_CONTROL, FALSE, NameOf("Sender", 10).c_str())}, "sender"},
        std::pair{UniqueKernelHandle{OpenEventA(READ_CONTROL, FALSE, NameOf("Reciever", 10).c_str())}, "receiver"}}) {
    SCOPED_TRACE(role);
    ASSERT_TRUE(object);
    PSECURITY_DESCRIPTOR read = nullptr;
    ASSERT_EQ(GetSecurityInfo(object.get(), SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, nullptr,
                              nullptr, &read),
              DWORD{ERROR_SUCCESS});
    const UniqueLocal<PSECURITY_DESCRIPTOR> descriptor{read};
    BOOL present = FALSE;
    BOOL defaulted = TRUE;
    PACL list = nullptr;
    ASSERT_TRUE(GetSecurityDescriptorDacl(descriptor.get(), &present, &list, &defaulted));
    EXPECT_TRUE(present);
    EXPECT_EQ(list, nullptr) << list->AceCount << " entries";
    EXPECT_FALSE(defaulted);
  }
}

TEST(JobTime, IsLocalAndCarriesItsOffset) {
  const SYSTEMTIME utc{2024, 1, 3, 31, 23, 59, 58, 7};
  EXPECT_EQ(CJobmib::FormatTimeStamp(ToJobLocalTime(utc, {.Bias = -540})), "20240201085958007+0900");
  EXPECT_EQ(CJobmib::FormatTimeStamp(ToJobLocalTime(utc, {.Bias = 210})), "20240131202958007-0330");
  EXPECT_EQ(CJobmib::FormatTimeStamp(ToJobLocalTime(utc, {})), "20240131235958007-0000");
}

}  // namespace
