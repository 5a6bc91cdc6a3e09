#include "storage/store.h"

#include "host/spooler/runs.h"
#include "storage/facade.h"
#include "storage/store_file.h"
#include "storage/store_key.h"
#include "tests/storage/fixture.h"
#include "tests/support/leaks.h"
#include "tests/support/mutator.h"
#include "tests/support/progress.h"

namespace {

using testing::AnyOf;
using testing::ElementsAre;
using Store = StorageTest;
using OpenKey = UniqueHandle<AudKeyHandle*, VQAUDFCloseKey>;

LSTATUS TryOpen(const wchar_t* path, REGSAM access = KEY_READ) {
  OpenKey key;
  return VQAUDFOpenKeyEx(HKEY_LOCAL_MACHINE, path, access, key.put());
}

bool Put(const std::wstring& path, const std::wstring& name, const Bytes& data, DWORD type = REG_BINARY) {
  auto key = StoreKey::Create(path);
  return key.SetBytes(name.c_str(), data, type) && key.Close();
}

// Counts the store's waits for its file while it lives. With a holder, that holder keeps the file open (as a scanner
// does, sharing nothing) until the store has waited for it `holdFor` times.
class StoreWaits {
 public:
  StoreWaits() : StoreWaits{{}, 0} {}
  StoreWaits(UniqueKernelHandle holder, int holdFor) : holder_{std::move(holder)}, holdFor_{holdFor} {
    watched = this;
    ObserveStoreFileWaits([] {
      if (++watched->count_ == watched->holdFor_) watched->holder_.reset();
    });
  }
  ~StoreWaits() {
    ObserveStoreFileWaits(nullptr);
    watched = nullptr;
  }
  StoreWaits(const StoreWaits&) = delete;
  StoreWaits& operator=(const StoreWaits&) = delete;

  int count() const { return count_; }

 private:
  static inline StoreWaits* watched = nullptr;
  UniqueKernelHandle holder_;
  int holdFor_;
  int count_ = 0;
};

UniqueKernelHandle OpenAsAScanner() { return OpenFileHandle(StorePath(), GENERIC_READ, 0, OPEN_EXISTING); }

// clang-format off
const Bytes kSmallStore = {
    0, 0, 0, 0,  2, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  'A', 0,
    1, 0, 0, 0,  2, 0, 0, 0,  2, 0, 0, 0,  39, 0, 0, 0,  'B', 0,
    0xFF, 0xFF, 0, 0,  3, 0, 0, 0,  2, 0, 0, 0,  2, 0, 0, 0,  'x', 0,  5, 6,
    0xFF, 0xFF, 0, 0,  1, 0, 0, 0,  2, 0, 0, 0,  1, 0, 0, 0,  'y', 0,  7,
    2, 0, 0, 0,  2, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  'C', 0,
    1, 0, 0, 0,  2, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  'D', 0,
    0, 0, 0, 0,  2, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  'Z', 0};
// clang-format on

void Install(ByteView content) {
  ASSERT_TRUE(DDI::CIFAUDF::CreateStoreFile());
  ASSERT_TRUE(ReplaceWholeFile(StorePath(), content));
}

TEST_F(Store, WritesTheFormatThatOtherModulesRead) {
  for (const auto* path : {L"A\\B\\C", L"Z", L"a\\D"}) ASSERT_TRUE(StoreKey::Create(path).Close());
  ASSERT_TRUE(Put(L"A\\B", L"x", {1}));
  ASSERT_TRUE(Put(L"A\\B", L"y", {2}));
  ASSERT_TRUE(Put(L"A\\B", L"x", {5, 6}));       // A new size moves it to the front.
  ASSERT_TRUE(Put(L"A\\B", L"y", {7}, REG_SZ));  // The same size keeps its place.
  ASSERT_TRUE(Put(L"A\\B", L"y", {}));           // Nothing is stored.
  EXPECT_EQ(ReadWholeFile(StorePath()), kSmallStore);
  EXPECT_TRUE(GetFileAttributesW(StorePath().c_str()) & FILE_ATTRIBUTE_HIDDEN);
  EXPECT_TRUE(GetFileAttributesW(StoreFolder().c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(Store, RewritingAValueInPlaceKeepsTheSpellingOfItsName) {
  Install(kSmallStore);
  ASSERT_TRUE(Put(L"A\\B", L"X", {5, 6}));
  EXPECT_EQ(ReadWholeFile(StorePath()), kSmallStore);
}

TEST_F(Store, OpensByPathAndAccess) {
  // A store that does not exist, in a folder that does not or does, is no file in use: it is not waited for.
  for (int round = 0; round < 2; ++round) {
    DeleteFileW(StorePath().c_str());
    const StoreWaits waits;
    EXPECT_EQ(TryOpen(L"A"), ERROR_INVALID_DATA);
    EXPECT_EQ(waits.count(), 0) << round;
  }
  EXPECT_EQ(TryOpen(L"A", KEY_WRITE), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(ReadWholeFile(StorePath()), Bytes{});
  EXPECT_EQ(TryOpen(L"A"), ERROR_INVALID_DATA);

  Install(kSmallStore);
  for (const auto* path : {L"A\\B\\", L"\\a\\b", L"A\\\\\\B\\C"}) EXPECT_EQ(TryOpen(path), ERROR_SUCCESS) << path;
  for (const auto* path : {L"B", L"A\\C", L"A\\Z", L"A\\B\\D"}) EXPECT_EQ(TryOpen(path), ERROR_FILE_NOT_FOUND) << path;
  for (const auto* path : {L"", L"\\\\"}) EXPECT_EQ(TryOpen(path), ERROR_INVALID_DATA);
  for (const REGSAM access : {KEY_SET_VALUE, KEY_QUERY_VALUE}) EXPECT_EQ(TryOpen(L"A", access), ERROR_INVALID_DATA);

  OpenKey key;
  EXPECT_EQ(VQAUDFOpenKeyEx(HKEY_CURRENT_USER, L"A", KEY_READ, key.put()), ERROR_INVALID_DATA);
  EXPECT_EQ(VQAUDFCreateKeyEx(nullptr, key.put(), nullptr), ERROR_INVALID_DATA);
  for (const DWORD expected : {REG_CREATED_NEW_KEY, REG_OPENED_EXISTING_KEY}) {
    DWORD disposition = 0;
    EXPECT_EQ(VQAUDFCreateKeyEx(L"A\\\u00C4", key.put(), &disposition), ERROR_SUCCESS);
    EXPECT_EQ(disposition, expected);
  }
  EXPECT_EQ(TryOpen(L"A\\\u00E4"), ERROR_FILE_NOT_FOUND);
}

TEST_F(Store, QueriesEnumeratesAndDeletes) {
  Install(kSmallStore);
  OpenKey key;
  ASSERT_EQ(VQAUDFOpenKeyEx(HKEY_LOCAL_MACHINE, L"A\\B", KEY_ALL_ACCESS, key.put()), ERROR_SUCCESS);
  std::array<BYTE, kStoreTextSize> data{};
  DWORD type = 0, size = 1;
  EXPECT_EQ(VQAUDFQueryValueEx(key.get(), L"X", &type, data.data(), &size), ERROR_MORE_DATA);
  EXPECT_EQ(std::tuple(type, size, data[0]), std::tuple(DWORD{REG_BINARY}, 2UL, 0));
  EXPECT_EQ(VQAUDFQueryValueEx(key.get(), L"y", nullptr, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 1U);
  EXPECT_EQ(VQAUDFDeleteValue(key.get(), L"x"), ERROR_SUCCESS);
  EXPECT_EQ(VQAUDFDeleteValue(key.get(), L"x"), ERROR_FILE_NOT_FOUND);
  key.reset();
  EXPECT_FALSE(VQAUDFGetValue(data, L"A\\B", L"x"));
  EXPECT_TRUE(VQAUDFGetValue(data, L"A\\B", L"y"));
  EXPECT_EQ(data[0], 7);

  wchar_t name[2];
  EXPECT_EQ(VQAUDFEnumKey(HKEY_LOCAL_MACHINE, 1, name, &(size = 1)), ERROR_INVALID_DATA);
  EXPECT_EQ(VQAUDFEnumKey(HKEY_LOCAL_MACHINE, 2, name, &(size = 2)), ERROR_NO_MORE_ITEMS);
  ASSERT_EQ(VQAUDFEnumKey(HKEY_LOCAL_MACHINE, 1, name, &size), ERROR_SUCCESS);
  EXPECT_STREQ(name, L"Z");
  EXPECT_THAT(StoreKey::Open(L"A").GetSubKeyNames(), ElementsAre(L"B", L"D"));

  EXPECT_EQ(VQAUDFDeleteKey(L"A\\B"), ERROR_SUCCESS);
  EXPECT_EQ(VQAUDFDeleteKey(L"A\\B"), ERROR_FILE_NOT_FOUND);
  EXPECT_THAT(StoreKey::Open(L"A").GetSubKeyNames(), ElementsAre(L"D"));
  EXPECT_EQ(ReadWholeFile(StorePath())->size(), 3 * 18U);
}

TEST_F(Store, NestedHandlesLoseNothing) {
  Install(kSmallStore);
  auto outer = StoreKey::Create(L"A\\D");
  EXPECT_TRUE(outer.SetDword(L"outer", 1));
  EXPECT_FALSE(StoreKey::Open(L"A\\D").GetDword(L"outer"));
  EXPECT_TRUE(Put(L"A\\D", L"inner", {2}));
  EXPECT_EQ(VQAUDFDeleteKey(L"A\\B"), ERROR_SUCCESS);
  EXPECT_TRUE(outer.Close());

  EXPECT_EQ(StoreKey::Open(L"A\\D").GetDword(L"outer"), 1U);
  EXPECT_EQ(StoreKey::Open(L"A\\D").GetDword(L"inner"), 2U);
  EXPECT_FALSE(StoreKey::Open(L"A\\B"));
}

TEST_F(Store, WaitsForAFileInUseAndReportsAWriteThatFails) {
  Install(kSmallStore);
  // A scanner that lets go while the store waits, at its first wait or a later one, delays the open, and one that holds
  // on fails it, after the store has waited more often than it takes the first scanners to let go.
  constexpr int kLaterWait = 5;
  for (const int holdFor : {1, kLaterWait}) {
    const StoreWaits waits{OpenAsAScanner(), holdFor};
    EXPECT_EQ(TryOpen(L"A"), ERROR_SUCCESS) << holdFor;
    EXPECT_EQ(waits.count(), holdFor);
  }
  {
    const StoreWaits waits{OpenAsAScanner(), 1'000};
    EXPECT_EQ(TryOpen(L"A"), ERROR_INVALID_DATA);
    EXPECT_GT(waits.count(), kLaterWait);
  }

  const auto pin = PinStoreFile();
  EXPECT_TRUE(StoreKey::Open(L"A", KEY_ALL_ACCESS).Close()) << "a handle that only read writes nothing";
  AudKeyHandle* key = nullptr;
  ASSERT_EQ(VQAUDFCreateKeyEx(L"New", &key, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(VQAUDFCloseKey(key), ERROR_CANTWRITE);
  EXPECT_EQ(ReadWholeFile(StorePath()), kSmallStore);
}

TEST_F(Store, DamageGivesErrorCodes) {
  const Bytes cut(kSmallStore.begin(), kSmallStore.end() - 1);
  Install(cut);
  EXPECT_EQ(TryOpen(L"A\\B"), ERROR_SUCCESS);
  EXPECT_EQ(TryOpen(L"Z"), ERROR_INVALID_DATA);
  EXPECT_FALSE(StoreKey::Create(L"New"));
  EXPECT_EQ(ReadWholeFile(StorePath()), cut);

  // Key B counts more values than its area can hold, so that one more would wrap the count to none.
  Bytes overCounted = kSmallStore;
  std::ranges::fill(std::span{overCounted}.subspan(26, 4), 0xFF);

  const auto survives = [](const Bytes& damaged) {
    Install(damaged);
    EXPECT_THAT(TryOpen(L"A\\B\\C"), AnyOf(ERROR_SUCCESS, ERROR_FILE_NOT_FOUND, ERROR_INVALID_DATA));
    StoreKey::Open(L"A").GetSubKeyNames();
    if (Put(L"A\\B", L"y", {1, 2, 3})) {
      EXPECT_EQ(StoreKey::Open(L"A\\B").GetBytes(L"y"), (Bytes{1, 2, 3}));
    }
    StoreKey::Open(L"A\\B", KEY_ALL_ACCESS).DeleteValue(L"x");
    EXPECT_THAT(VQAUDFDeleteKey(L"A\\B"), AnyOf(ERROR_SUCCESS, ERROR_FILE_NOT_FOUND, ERROR_INVALID_DATA));
  };
  survives(overCounted);
  EXPECT_EQ(ReadWholeFile(StorePath()), overCounted);
  ForEachMutation(kSmallStore, 200, survives);
}

TEST_F(Store, LeavesNothingHeld) {
  EXPECT_TRUE(LeaksNothing(30, [] {
    Put(L"A", L"x", {1});
    TryOpen(L"Missing");
    VQAUDFDeleteKey(L"A");
    TryOpen(L"A");
  }));
}

// This program is also the other process: with kRole in its environment it plays that role and ends before main. With
// kProgress too, it counts its values there.
constexpr auto kRole = L"VQUI_STORE_WRITER";
constexpr auto kProgress = L"VQUI_STORE_WRITER_PROGRESS";
constexpr auto kEndless = L"endless";
constexpr int kValuesEach = 100;
constexpr size_t kLargeValue = 1 << 20;

bool PlayRole() {
  const std::wstring role = host::EnvironmentValue(kRole);
  if (role.empty()) return false;
  for (BYTE fill = 0; role == kEndless; ++fill) Put(L"Shared", L"large", Bytes(kLargeValue, fill));
  const SharedBlock<Progress> progress{host::EnvironmentValue(kProgress)};
  for (int number = 0; number < kValuesEach; ++number) {
    const std::wstring name = role + std::to_wstring(number);
    progress->Step("writing " + WideToUtf8(name));
    if (!Put(L"Shared", name, {static_cast<BYTE>(number)})) ExitProcess(1);
  }
  ExitProcess(0);
}
const bool isWriter = PlayRole();

UniqueKernelHandle StartWriter(const wchar_t* role, const std::wstring& progress = {}) {
  const host::ScopedEnvironment environment{kRole, role};
  const host::ScopedEnvironment counted{kProgress, progress};
  return host::StartThisProgramAgain();
}

TEST_F(Store, TwoProcessesLoseNoValue) {
  const std::array<SharedBlock<Progress>, 2> progress;
  const std::array writers{StartWriter(L"a", progress[0].name()), StartWriter(L"b", progress[1].name())};
  std::vector<WatchedProcess> watched;
  for (size_t at = 0; at < writers.size(); ++at) {
    const HANDLE writer = writers[at].get();
    const Progress& made = *progress[at];
    watched.push_back(
        {.process = writer, .steps = &made.steps, .name = std::string{"writer "} + "ab"[at], .doing = [writer, &made] {
           return std::to_string(made.steps) + " values begun, the last " + made.Last() +
                  "; on its stack:" + StackOf(writer, made.thread);
         }});
  }
  // Each writer goes on for as long as it keeps writing, however slowly.
  const std::string stalled = AwaitProgress(watched);
  ASSERT_TRUE(stalled.empty()) << stalled;
  for (const auto& writer : writers) {
    DWORD code = 1;
    GetExitCodeProcess(writer.get(), &code);
    EXPECT_EQ(code, 0u) << "a write failed";
  }
  const auto key = StoreKey::Open(L"Shared");
  for (const std::wstring role : {L"a", L"b"}) {
    for (DWORD number = 0; number < kValuesEach; ++number) {
      EXPECT_EQ(key.GetDword((role + std::to_wstring(number)).c_str()), number);
    }
  }
}

TEST_F(Store, AKilledWriterLeavesAWholeStore) {
  ASSERT_TRUE(Put(L"Other", L"kept", {42}));
  for (DWORD delay = 0; delay < 12; ++delay) {
    ASSERT_TRUE(Put(L"Shared", L"large", {1}));
    const auto writer = StartWriter(kEndless);
    const ScopeExit kill{[&] { TerminateProcess(writer.get(), 1); }};
    host::WaitUntil([] { return StoreKey::Open(L"Shared").GetBytes(L"large") != Bytes{1}; }, L"the first write");
    Sleep(delay);
    TerminateProcess(writer.get(), 1);
    WaitForSingleObject(writer.get(), host::kPatience);

    const auto large = StoreKey::Open(L"Shared").GetBytes(L"large");
    ASSERT_TRUE(large);
    EXPECT_TRUE(*large == Bytes(kLargeValue, large->front()));
    EXPECT_EQ(StoreKey::Open(L"Other").GetDword(L"kept"), 42U);
  }
  WriteText(StorePath() + L".1.new", "a dead writer's draft");
  ASSERT_TRUE(Put(L"Other", L"kept", {43}));
  EXPECT_THAT(host::NamesIn(StoreFolder()), ElementsAre(L"VQAUDL01.AUD"));
}

}  // namespace
