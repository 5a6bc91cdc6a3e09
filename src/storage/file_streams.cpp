/*
 * Offers one stream interface over a real file, a value in a printer's data and a value in the
 * settings store. CVQFile chooses between the first two by `mode_`, so Init has to come before
 * Open: the mode decides whether `path_` becomes a file's path or a value's name. For a printer
 * value, Open merely settles the name, and each later Read, Write or GetSize goes to the printer
 * anew. CAUDFFile fixes its key path when it is constructed and likewise keeps no key open between
 * calls.
 */
#include "storage/file_streams.h"

#include <algorithm>

#include "base/error_trap.h"
#include "base/files.h"
#include "base/identity.h"
#include "base/spooler.h"
#include "base/text.h"
#include "storage/facade.h"
#include "storage/key_map.h"
#include "storage/locator.h"
#include "storage/printer_data.h"
#include "storage/store_key.h"

namespace VQFILE {
namespace {

constexpr auto kPresetList = L"PRESETLIST";
// The store cannot hold an empty value, so this is what a deleted stream leaves.
constexpr BYTE kDeletedContent[] = {0};

struct FlagMeaning {
  IFileOpenFlags flag;
  DWORD win32;
};

constexpr FlagMeaning kAccess[] = {{kFileRead, GENERIC_READ},
                                   {kFileWrite, GENERIC_WRITE},
                                   {kFileExecute, GENERIC_EXECUTE},
                                   {kFileAllAccess, GENERIC_ALL}};
constexpr FlagMeaning kSharing[] = {
    {kFileShareRead, FILE_SHARE_READ}, {kFileShareWrite, FILE_SHARE_WRITE}, {kFileShareDelete, FILE_SHARE_DELETE}};
constexpr FlagMeaning kAttributes[] = {
    {kFileReadOnly, FILE_ATTRIBUTE_READONLY},    {kFileHidden, FILE_ATTRIBUTE_HIDDEN},
    {kFileSystem, FILE_ATTRIBUTE_SYSTEM},        {kFileDirectory, FILE_ATTRIBUTE_DIRECTORY},
    {kFileArchive, FILE_ATTRIBUTE_ARCHIVE},      {kFileNormal, FILE_ATTRIBUTE_NORMAL},
    {kFileCompressed, FILE_ATTRIBUTE_COMPRESSED}};

// The groups occupy separate bits, so the whole flag word can be passed for each of them:
// kFileRead | kFileWrite | kFileCreateAlways gives GENERIC_READ | GENERIC_WRITE from kAccess. The
// default applies only when the group has no flag at all, so kFileWrite alone does not bring read
// access with it.
DWORD Translate(IFileOpenFlags flags, std::span<const FlagMeaning> group, DWORD whenNone) noexcept {
  DWORD result = 0;
  for (const auto& [flag, win32] : group) {
    if (flags & flag) result |= win32;
  }
  return result ? result : whenNone;
}

// The first match wins: kFileCreateNew together with kFileOpenExisting gives CREATE_NEW.
DWORD DispositionOf(IFileOpenFlags flags) noexcept {
  if (flags & kFileCreateNew) return CREATE_NEW;
  if (flags & kFileCreateAlways) return CREATE_ALWAYS;
  return flags & kFileOpenExisting ? OPEN_EXISTING : OPEN_ALWAYS;
}

// The name of the user file that `path` means, if any.
std::optional<std::wstring> UserFileName(std::wstring_view path, const std::wstring& dataFile) {
  // A path is accepted if it names one of the data file's user files, either beside the data file
  // or in the user items folder. Case is ignored, and the result is the name as the data file
  // spells it, so different spellings of a path lead to the same printer value.
  CFilePagePath locator;
  locator.Init(dataFile);
  const std::wstring moduleFolder = locator.GetFolder(ModelFileKind::kUserItems);
  for (const wchar_t* key : kUserFileKeys) {
    auto name = CIniFile::GetString(key, dataFile);
    if (!name) continue;
    if (EqualsNoCase(path, JoinPath(FolderOf(dataFile), *name)) || EqualsNoCase(path, moduleFolder + *name))
      return name;
  }
  return std::nullopt;
}

}  // namespace

CVQFile::CVQFile(HANDLE file, std::wstring_view path, std::wstring_view printerName, std::wstring_view driverName,
                 std::wstring_view dataFile, HANDLE printer, Mode mode)
    : mode_{mode},
      path_{path},
      printerName_{printerName},
      driverName_{driverName},
      dataFile_{dataFile},
      givenPrinter_{printer} {
  // The duplicate refers to the same open file, so both handles share one file position: reading
  // or seeking through a clone also moves the original.
  if (NullIfInvalid(file)) {
    DuplicateHandle(GetCurrentProcess(), file, GetCurrentProcess(), file_.put(), 0, TRUE, DUPLICATE_SAME_ACCESS);
  }
}

void CVQFile::Init(std::wstring_view printerName, std::wstring_view driverName, std::wstring_view dataFile,
                   HANDLE printer) {
  printerName_ = printerName;
  driverName_ = driverName;
  dataFile_ = dataFile;
  givenPrinter_ = printer;
  // ReadPrinterValue opens a printer only when it has none, so a handle kept from before would go
  // on serving the previous printer.
  ownPrinter_.reset();
  // Only the exact text FILE selects real files; a missing entry or any other text selects printer
  // data.
  mode_ = CIniFile::GetString(L"OUTSTREAM", dataFile_) == L"FILE" ? Mode::kFile : Mode::kPrinterData;
}

std::unique_ptr<IFile> CVQFile::Clone() const {
  // A printer handle that this object opened dies with it, so the clone opens its own.
  return Guarded(nullptr, [&] {
    return std::make_unique<CVQFile>(file_.get(), path_, printerName_, driverName_, dataFile_, givenPrinter_, mode_);
  });
}

bool CVQFile::Open(const std::wstring& path, IFileOpenFlags flags) {
  return Guarded(false,
                 [&] { return mode_ == Mode::kFile ? OpenRealFile(path, flags) : OpenPrinterValue(path, flags); });
}

bool CVQFile::OpenRealFile(const std::wstring& path, IFileOpenFlags flags) {
  // The old handle goes first, because its sharing mode could prevent the same file from being
  // opened again.
  file_.reset();
  path_ = path;
  file_ = OpenFileHandle(path, Translate(flags, kAccess, GENERIC_READ), Translate(flags, kSharing, FILE_SHARE_READ),
                         DispositionOf(flags), Translate(flags, kAttributes, FILE_ATTRIBUTE_NORMAL));
  return static_cast<bool>(file_);
}

bool CVQFile::OpenPrinterValue(const std::wstring& path, IFileOpenFlags flags) {
  // A refused path must not leave the stream bound to the value that was open before.
  path_ = UserFileName(path, dataFile_).value_or(std::wstring{});
  if (path_.empty()) SetLastError(ERROR_BAD_PATHNAME);
  // Without kFileOpenExisting a value that does not exist yet is no failure, so that a first Write
  // can create it. With the flag the value is read once just to see that it is there, and a failed
  // read leaves its reason in the last error.
  return !path_.empty() && (!(flags & kFileOpenExisting) || !ReadPrinterValue().empty());
}

// When the result is empty, the last error tells why.
Bytes CVQFile::ReadPrinterValue() {
  Bytes value;
  if (path_.empty()) return value;
  if (!givenPrinter_ && !ownPrinter_) ownPrinter_ = OpenPrinterByName(printerName_.c_str());
  // This stays the result when there is neither a given printer nor one that could be opened by
  // name.
  DWORD result = ERROR_INVALID_PRINTER_NAME;
  if (HANDLE printer = givenPrinter_ ? givenPrinter_ : ownPrinter_.get()) {
    result = Guarded(ERROR_OUTOFMEMORY, [&] { return ReadPrinterData(printer, path_.c_str(), value); });
  }
  // A successful read of nothing is reported as a missing stream, while other failures keep their
  // own code. Callers rely on that difference to tell an absent list from an unreachable one.
  if (value.empty()) SetLastError(result == ERROR_SUCCESS ? ERROR_FILE_NOT_FOUND : result);
  return value;
}

bool CVQFile::WritePrinterValue(ByteView bytes) const {
  if (path_.empty()) return false;
  // Setting printer data needs administer access, which the handle used for reading may lack, so
  // each write opens its own. Users without that right can still read the stream.
  const auto printer = OpenPrinterByName(printerName_.c_str(), PRINTER_ACCESS_ADMINISTER);
  if (!printer || WritePrinterData(printer.get(), path_.c_str(), bytes) != ERROR_SUCCESS) return false;
  // Only a spare for printers that are set up later: the write has succeeded with or without it.
  SaveFileToAUD(driverName_, path_, bytes);
  return true;
}

size_t CVQFile::Read(std::span<BYTE> buffer) {
  if (mode_ == Mode::kFile) {
    DWORD read = 0;
    return file_ && ReadFile(file_.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &read, nullptr) ? read : 0;
  }
  const Bytes value = ReadPrinterValue();
  // The value must fill the buffer: from a value of 100 bytes, a buffer of 40 gets the first 40,
  // but one of 128 gets nothing. Callers therefore size the buffer by GetSize.
  if (value.size() < buffer.size()) return 0;
  std::ranges::copy(ByteView{value}.first(buffer.size()), buffer.begin());
  return buffer.size();
}

size_t CVQFile::Write(ByteView bytes) {
  const bool written = mode_ == Mode::kFile ? WriteAll(file_.get(), bytes) : WritePrinterValue(bytes);
  // Writing an empty span gives 0 as well, which cannot be told from a failure.
  return written ? bytes.size() : 0;
}

bool CVQFile::Close() {
  if (!file_) return false;
  file_.reset();
  return true;
}

bool CVQFile::Flush() { return file_ && FlushFileBuffers(file_.get()); }

DWORD CVQFile::GetSize() {
  if (mode_ == Mode::kPrinterData) return static_cast<DWORD>(ReadPrinterValue().size());
  LARGE_INTEGER size{};
  return file_ && GetFileSizeEx(file_.get(), &size) ? size.LowPart : 0;
}

DWORD CVQFile::Seek(LONG distance, DWORD method) { return SetFilePointer(file_.get(), distance, nullptr, method); }

std::optional<FileInfo> CVQFile::GetFileInfo() {
  FileInfo info{};
  if (!file_ || !GetFileTime(file_.get(), &info.created, &info.lastAccessed, &info.lastWritten)) return std::nullopt;
  info.size = GetSize();
  info.attributes = GetFileAttributesW(path_.c_str());
  return info;
}

bool CVQFile::Move(const std::wstring& from, const std::wstring& to) {
  // Works on the two paths alone, whatever the mode, and leaves `path_` as it was. Without
  // MOVEFILE_COPY_ALLOWED a file cannot be moved to another volume.
  return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING);
}

bool CVQFile::Delete() {
  if (mode_ == Mode::kPrinterData) return WritePrinterValue(kDeletedContent);
  // Close comes first because our own handle, unless opened with kFileShareDelete, would block the
  // deletion. It also fails when nothing is open, so a path left by a failed Open is not deleted.
  return Close() && DeleteFileW(path_.c_str());
}

CAUDFFile::CAUDFFile(std::wstring_view printerName, std::wstring_view driverName) {
  // An empty part of a key path is skipped, so without the user's name the key would be shared by everyone whose name
  // cannot be read. Such a caller has no favourites.
  const auto user = GetUserNameString();
  if (user && !user->empty() && !printerName.empty() && !driverName.empty()) {
    // `keyPath_` stays empty when any part is missing, and Open, Read, Write and GetSize test for
    // that before they touch the store.
    keyPath_ = PresetDataKeyPath(driverName, printerName);
  }
}

bool CAUDFFile::Open(const std::wstring&, IFileOpenFlags flags) {
  if (keyPath_.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return false;
  }
  UniqueHandle<AudKeyHandle*, VQAUDFCloseKey> key;
  LSTATUS result = VQAUDFOpenKeyEx(HKEY_LOCAL_MACHINE, keyPath_.c_str(), KEY_ALL_ACCESS, key.put());
  // A key that exists already is simply opened, even with kFileCreateNew.
  if (result == ERROR_FILE_NOT_FOUND && (flags & kFileCreateNew)) {
    result = DDI::CIFAUDF::CreateKeyWithAcl(keyPath_).Close() ? ERROR_SUCCESS : ERROR_CANTWRITE;
  } else if (key && (flags & kFileOpenExisting) && GetSize() == 0) {
    // The key may exist without a list in it, and for kFileOpenExisting that counts as a missing
    // stream.
    result = ERROR_FILE_NOT_FOUND;
  }
  // The key served only as a test. It is released before the last error is set, since closing it
  // could change that error.
  key.reset();
  SetLastError(result);
  return result == ERROR_SUCCESS;
}

size_t CAUDFFile::Read(std::span<BYTE> buffer) {
  if (keyPath_.empty()) return 0;
  return Guarded(0, [&] {
    // The copy below has no bound of its own; the limit given to GetBytes keeps it inside the
    // buffer. Unlike CVQFile, a larger buffer is fine: a list of 40 bytes read into 128 gives 40.
    const Bytes list = StoreKey::Open(keyPath_).GetBytes(kPresetList, buffer.size()).value_or(Bytes{});
    std::ranges::copy(list, buffer.begin());
    return list.size();
  });
}

size_t CAUDFFile::Write(ByteView bytes) {
  if (keyPath_.empty()) return 0;
  // This opens the key but does not create it, so a user's first list needs an Open with
  // kFileCreateNew beforehand.
  auto key = StoreKey::Open(keyPath_, KEY_ALL_ACCESS);
  return key.SetBytes(kPresetList, bytes) && key.Close() ? bytes.size() : 0;
}

DWORD CAUDFFile::GetSize() {
  if (keyPath_.empty()) return 0;
  return Guarded(0, [&] {
    const auto list = StoreKey::Open(keyPath_).GetBytes(kPresetList);
    return list ? static_cast<DWORD>(list->size()) : 0;
  });
}

// One byte remains, so GetSize then gives 1 and a later Open with kFileOpenExisting still
// succeeds.
bool CAUDFFile::Delete() { return Write(kDeletedContent) > 0; }

}  // namespace VQFILE
