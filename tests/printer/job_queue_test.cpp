#include "printer/helper/job_queue.h"

#include <aclapi.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "base/bytes.h"
#include "base/handles.h"
#include "tests/support/import_patch.h"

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

// Another writer can make the queue between this writer's look for it and its own creation.
TEST(JobQueue, AQueueThatAnotherWriterMadeMeanwhileKeepsWhatItHolds) {
  const Reader reader{11};
  static const ImportPatch* patch = nullptr;
  static int misses = 1;
  const ImportPatch notYetThere{"OpenFileMappingA",
                                reinterpret_cast<const void*>(+[](DWORD access, BOOL inherit, LPCSTR name) -> HANDLE {
                                  if (misses-- > 0) {
                                    SetLastError(ERROR_FILE_NOT_FOUND);
                                    return nullptr;
                                  }
                                  return patch->original<decltype(OpenFileMappingA)>()(access, inherit, name);
                                })};
  patch = &notYetThere;
  EXPECT_TRUE(reader.Post());
  EXPECT_EQ(misses, -1) << "the writer found no queue, made it, and then opened it";
  EXPECT_EQ(reader.writeIndex(), 2);
  EXPECT_EQ(reader.yearOf(0), 2024) << "the entry that was queued";
  EXPECT_EQ(reader.yearOf(1), 2024);
  EXPECT_EQ(reader.words()[0], 11);
}

TEST(JobQueue, GivesUpOnASilentReader) {
  const Reader reader{9};
  ResetEvent(reader.ready.get());
  EXPECT_TRUE(reader.Post());
  EXPECT_EQ(reader.writeIndex(), 1);
}

// Acts, on the calling thread, for the same user with the administrators' group for denying only, as a helper that
// runs under a plain account would.
class NoAdministrator {
 public:
  NoAdministrator() {
    HANDLE own = nullptr;
    BYTE administrators[SECURITY_MAX_SID_SIZE];
    DWORD size = sizeof administrators;
    SID_AND_ATTRIBUTES denyOnly{administrators, 0};
    HANDLE restricted = nullptr;
    HANDLE impersonation = nullptr;
    acting_ = OpenProcessToken(GetCurrentProcess(), TOKEN_DUPLICATE | TOKEN_QUERY | TOKEN_ASSIGN_PRIMARY, &own) &&
              CreateWellKnownSid(WinBuiltinAdministratorsSid, nullptr, administrators, &size) &&
              CreateRestrictedToken(own, 0, 1, &denyOnly, 0, nullptr, 0, nullptr, &restricted) &&
              DuplicateToken(restricted, SecurityImpersonation, &impersonation) &&
              SetThreadToken(nullptr, impersonation);
    for (const HANDLE each : {own, restricted, impersonation}) {
      if (each) CloseHandle(each);
    }
  }
  NoAdministrator(const NoAdministrator&) = delete;
  NoAdministrator& operator=(const NoAdministrator&) = delete;
  ~NoAdministrator() { RevertToSelf(); }

  bool acting() const { return acting_; }

 private:
  bool acting_;
};

// Whether the access list of a kernel object is present and null, and what it is else.
testing::AssertionResult HasNullAccessList(HANDLE object) {
  PSECURITY_DESCRIPTOR read = nullptr;
  if (const DWORD error = GetSecurityInfo(object, SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                          nullptr, nullptr, &read)) {
    return testing::AssertionFailure() << "no descriptor: error " << error;
  }
  const UniqueLocal<PSECURITY_DESCRIPTOR> descriptor{read};
  BOOL present = FALSE;
  BOOL defaulted = FALSE;
  PACL list = nullptr;
  if (!GetSecurityDescriptorDacl(descriptor.get(), &present, &list, &defaulted)) {
    return testing::AssertionFailure() << "an unreadable descriptor";
  }
  if (!present) return testing::AssertionFailure() << "no access list, which gives the creator's default one";
  if (list) return testing::AssertionFailure() << "an access list of " << list->AceCount << " entries";
  return testing::AssertionSuccess();
}

// The helper may run under another account than the writer, and asks for full access, which only a present, null
// access list grants to every account: no descriptor gives the creator's default list, and an empty list lets no one
// in. Wine keeps the descriptor of a kernel object, and checks an open against its list.
TEST(JobQueue, EveryAccountMayOpenTheQueueWithFullAccess) {
  const Reader reader{10};
  const auto mapping = [](DWORD access) {
    return UniqueKernelHandle{OpenFileMappingA(access, FALSE, NameOf("Memory", 10).c_str())};
  };
  const auto event = [](const char* role) {
    return [role](DWORD access) { return UniqueKernelHandle{OpenEventA(access, FALSE, NameOf(role, 10).c_str())}; };
  };
  const std::pair<const char*, std::function<UniqueKernelHandle(DWORD)>> objects[] = {
      {"memory", mapping}, {"sender", event("Sender")}, {"receiver", event("Reciever")}};
  for (const auto& [role, open] : objects) {
    SCOPED_TRACE(role);
    const UniqueKernelHandle object = open(READ_CONTROL);
    ASSERT_TRUE(object);
    EXPECT_TRUE(HasNullAccessList(object.get()));
  }

  const NoAdministrator plainAccount;
  ASSERT_TRUE(plainAccount.acting());
  for (const auto& [role, open] : objects) {
    EXPECT_TRUE(open(std::string_view{role} == "memory" ? FILE_MAP_ALL_ACCESS : EVENT_ALL_ACCESS))
        << role << ": error " << GetLastError();
  }
  const UniqueKernelHandle full = mapping(FILE_MAP_ALL_ACCESS);
  EXPECT_TRUE(UniqueView{MapViewOfFile(full.get(), FILE_MAP_ALL_ACCESS, 0, 0, 0)});
}

TEST(JobTime, IsLocalAndCarriesItsOffset) {
  const SYSTEMTIME utc{2024, 1, 3, 31, 23, 59, 58, 7};
  EXPECT_EQ(CJobmib::FormatTimeStamp(ToJobLocalTime(utc, {.Bias = -540})), "20240201085958007+0900");
  EXPECT_EQ(CJobmib::FormatTimeStamp(ToJobLocalTime(utc, {.Bias = 210})), "20240131202958007-0330");
  EXPECT_EQ(CJobmib::FormatTimeStamp(ToJobLocalTime(utc, {})), "20240131235958007-0000");
}

}  // namespace
