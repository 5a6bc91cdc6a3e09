#include "storage/store_file.h"

#include <atomic>
#include <string>
#include <utility>

#include "base/files.h"
#include "storage/key_map.h"
#include "storage/security.h"

namespace {

constexpr auto kFileName = L"VQAUDL01.AUD";
constexpr auto kMutexName = L"Global\\VQMUTEX_VQAUDFSR0105_VQAUDL01";
constexpr DWORD kLockTimeoutMs = 100'000;
constexpr DWORD kWaitStepMs = 10;
constexpr DWORD kLongestWaitMs = 200;

std::atomic<StoreFileWaitObserver> waitObserver{nullptr};

StoreLock TakeLock(VQREG::CSecurity& security) {
  UniqueKernelHandle mutex{CreateMutexW(security.attributes(), FALSE, kMutexName)};
  if (!mutex) return {};
  const DWORD wait = WaitForSingleObject(mutex.get(), kLockTimeoutMs);
  return StoreLock{wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED ? mutex.release() : nullptr};
}

bool CreateStoreFolder(const std::wstring& folder, VQREG::CSecurity& security) {
  CreateDirectoryW(std::wstring{FolderOf(folder)}.c_str(), nullptr);
  if (!CreateDirectoryW(folder.c_str(), security.attributes())) return GetLastError() == ERROR_ALREADY_EXISTS;
  return SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_HIDDEN);
}

bool IsFileInUse(DWORD error) noexcept { return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION; }

// Windows also reports a file that someone has open as "access denied" to a caller who replaces it.
bool IsTargetInUse(DWORD error) noexcept { return IsFileInUse(error) || error == ERROR_ACCESS_DENIED; }

// Scanners and backup programs open the file without our lock. Waiting cures that and no other failure.
template <typename Step>
auto RetryWhile(bool (*curable)(DWORD), Step step) {
  for (DWORD wait = kWaitStepMs;; wait += kWaitStepMs) {
    auto result = step();
    if (result || wait > kLongestWaitMs || !curable(GetLastError())) return result;
    if (const auto observer = waitObserver.load()) observer();
    Sleep(wait);
  }
}

// A writer that was killed has left its draft behind. Under the lock no draft is in use.
void RemoveDrafts(const std::wstring& folder) {
  WIN32_FIND_DATAW found;
  const UniqueFind search{NullIfInvalid(FindFirstFileW((JoinPath(folder, kFileName) + L".*.new").c_str(), &found))};
  for (bool more = static_cast<bool>(search); more; more = FindNextFileW(search.get(), &found)) {
    DeleteFileW(JoinPath(folder, found.cFileName).c_str());
  }
}

}  // namespace

void ObserveStoreFileWaits(StoreFileWaitObserver observer) noexcept { waitObserver.store(observer); }

StoreLock LockStore() noexcept {
  return Guarded(StoreLock{}, [] {
    VQREG::CSecurity security{VQREG::kEveryoneWritesFiles};
    return TakeLock(security);
  });
}

void ReleaseStoreLock(HANDLE mutex) noexcept {
  ReleaseMutex(mutex);
  CloseHandle(mutex);
}

std::optional<StoreFile> VQAUDFOpenStoreFile(REGSAM access) {
  constexpr REGSAM kBoth = KEY_READ | KEY_WRITE;
  const REGSAM rights = access & kBoth;
  if (rights != KEY_READ && rights != KEY_WRITE && rights != kBoth) return std::nullopt;
  const bool writing = rights != KEY_READ;

  VQREG::CSecurity security{VQREG::kEveryoneWritesFiles};
  StoreLock lock = TakeLock(security);
  const auto folder = GetStoreFolder();
  if (!lock || !folder) return std::nullopt;

  const std::wstring path = JoinPath(*folder, kFileName);
  const auto open = [&] {
    return OpenFileHandle(path, writing ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ,
                          writing ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_HIDDEN, security.attributes());
  };
  auto file = RetryWhile(IsFileInUse, open);
  // The folders nearly always exist, and every call into the driver comes this way.
  if (!file && GetLastError() == ERROR_PATH_NOT_FOUND && CreateStoreFolder(*folder, security)) file = open();
  if (!file) return std::nullopt;

  auto content = RetryWhile(IsFileInUse, [&] { return ReadAll(file.get()); });
  if (!content || (content->empty() && !writing)) return std::nullopt;
  return StoreFile{std::move(lock), std::move(*content)};
}

LSTATUS WriteStoreFile(ByteView content) {
  const auto folder = GetStoreFolder();
  if (!folder) return ERROR_DIRECTORY;
  RemoveDrafts(*folder);
  VQREG::CSecurity security{VQREG::kEveryoneWritesFiles};
  const std::wstring path = JoinPath(*folder, kFileName);
  const auto replace = [&] { return ReplaceWholeFile(path, content, FILE_ATTRIBUTE_HIDDEN, security.attributes()); };
  return RetryWhile(IsTargetInUse, replace) ? ERROR_SUCCESS : ERROR_CANTWRITE;
}
