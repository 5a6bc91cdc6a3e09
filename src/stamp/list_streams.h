// Where stamp lists come from and go to: the model's built-in marks, and the list file.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "base/bytes.h"
#include "base/error_trap.h"
#include "stamp/list.h"

class IFile;
class IUIResource;

namespace Stamp {

class IStampReader : public CErrorTrap {
 public:
  // A valid list, or nothing.
  virtual std::optional<Bytes> Read() = 0;
};

class IStampWriter : public CErrorTrap {
 public:
  virtual bool Write(ByteView list) = 0;
};

// Makes a list of the fixed entries or of the built-in marks.
class CStampResourceReader : public IStampReader {
 public:
  CStampResourceReader(IUIResource& presets, StampCategory category, StampCollection collection) noexcept
      : presets_{presets}, category_{category}, collection_{collection} {}

  std::optional<Bytes> Read() override;

 private:
  IUIResource& presets_;
  StampCategory category_;
  StampCollection collection_;
};

class CStampFileReader : public IStampReader {
 public:
  CStampFileReader(const IFile& prototype, std::wstring path) noexcept
      : prototype_{prototype}, path_{std::move(path)} {}

  std::optional<Bytes> Read() override;
  // After a Read that gave nothing: whether the file may hold stamps all the same, being neither missing nor corrupt.
  bool unreadable() const noexcept { return unreadable_; }

 private:
  std::optional<StampListHeader> ReadHeader(IFile& file, DWORD fileSize);

  const IFile& prototype_;
  std::wstring path_;
  bool unreadable_ = false;
};

// A write that fails leaves the old list as it was.
class CStampFileWriter : public IStampWriter {
 public:
  CStampFileWriter(const IFile& prototype, std::wstring path) noexcept
      : prototype_{prototype}, path_{std::move(path)} {}

  bool Write(ByteView list) override;

 private:
  const IFile& prototype_;
  std::wstring path_;
};

// The model's mark at a position of its list, where 0 is the "no mark" choice.
std::optional<StampRecord> ReadPresetMark(IUIResource& presets, size_t position, StampCollection collection);

}  // namespace Stamp
