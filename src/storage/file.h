// The stream through which user items, stamp lists and favourites reach wherever the installation keeps them.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "base/bytes.h"

// The constants below, combined with |. Where a group is left out, a file is opened for reading, shared for reading,
// has normal attributes and is created when missing.
using IFileOpenFlags = DWORD;

inline constexpr IFileOpenFlags kFileRead = 0x1;
inline constexpr IFileOpenFlags kFileWrite = 0x2;
inline constexpr IFileOpenFlags kFileExecute = 0x4;
inline constexpr IFileOpenFlags kFileAllAccess = 0x8;

inline constexpr IFileOpenFlags kFileShareRead = 0x10;
inline constexpr IFileOpenFlags kFileShareWrite = 0x20;
inline constexpr IFileOpenFlags kFileShareDelete = 0x40;

inline constexpr IFileOpenFlags kFileReadOnly = 0x100;
inline constexpr IFileOpenFlags kFileHidden = 0x200;
inline constexpr IFileOpenFlags kFileSystem = 0x400;
inline constexpr IFileOpenFlags kFileDirectory = 0x800;
inline constexpr IFileOpenFlags kFileArchive = 0x1000;
inline constexpr IFileOpenFlags kFileNormal = 0x2000;
inline constexpr IFileOpenFlags kFileCompressed = 0x4000;

inline constexpr IFileOpenFlags kFileCreateNew = 0x10000;
inline constexpr IFileOpenFlags kFileCreateAlways = 0x20000;
inline constexpr IFileOpenFlags kFileOpenExisting = 0x40000;

struct FileInfo {
  FILETIME created;
  FILETIME lastAccessed;
  FILETIME lastWritten;
  DWORD size;
  DWORD attributes;
};

// No operation throws. Unless the stream is a real file, each Read starts at the first byte and each Write replaces
// everything, so move the whole content in one call; and a deleted stream then holds one zero byte.
class IFile {
 public:
  virtual ~IFile() = default;

  // Null when the stream cannot be copied.
  virtual std::unique_ptr<IFile> Clone() const = 0;
  // The last error of a failure is ERROR_FILE_NOT_FOUND or ERROR_PATH_NOT_FOUND only when the stream does not exist.
  virtual bool Open(const std::wstring& path, IFileOpenFlags flags) = 0;
  // Both give the number of bytes moved, and 0 on failure.
  virtual size_t Read(std::span<BYTE> buffer) = 0;
  virtual size_t Write(ByteView bytes) = 0;
  // Tells whether there was something to close, not whether the data is safe.
  virtual bool Close() = 0;
  virtual bool Flush() = 0;
  virtual DWORD GetSize() = 0;
  // `method` is FILE_BEGIN, FILE_CURRENT or FILE_END.
  virtual DWORD Seek(LONG distance, DWORD method) = 0;
  virtual const std::wstring& GetFilePath() const = 0;
  virtual std::optional<FileInfo> GetFileInfo() = 0;
  // Renames a file, replacing what is at `to`.
  virtual bool Move(const std::wstring& from, const std::wstring& to) = 0;
  // Deletes the stream that is open.
  virtual bool Delete() = 0;

  void SeekToBegin() { Seek(0, FILE_BEGIN); }
  DWORD SeekToEnd() { return Seek(0, FILE_END); }
  DWORD GetPosition() { return Seek(0, FILE_CURRENT); }
};
