// The two kinds of IFile: a printer's user files, and one user's list of favourites.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/handles.h"
#include "storage/file.h"

namespace VQFILE {

// A real file or, where the driver data file asks for it, a value in the printer's data, which every computer that
// connects to the printer shares. Only the stamp list, the tint list and the user items can be such values.
class CVQFile : public IFile {
 public:
  enum class Mode { kPrinterData, kFile };

  // A stream of real files, until Init decides otherwise.
  CVQFile() = default;
  // Works on a duplicate of `file`, which may be null. The printer handle stays the caller's.
  CVQFile(HANDLE file, std::wstring_view path, std::wstring_view printerName, std::wstring_view driverName,
          std::wstring_view dataFile, HANDLE printer, Mode mode);

  // The printer handle stays the caller's. Without one the printer is opened by name when it is needed.
  void Init(std::wstring_view printerName, std::wstring_view driverName, std::wstring_view dataFile, HANDLE printer);
  Mode mode() const noexcept { return mode_; }

  std::unique_ptr<IFile> Clone() const override;
  bool Open(const std::wstring& path, IFileOpenFlags flags) override;
  size_t Read(std::span<BYTE> buffer) override;
  size_t Write(ByteView bytes) override;
  bool Close() override;
  bool Flush() override;
  DWORD GetSize() override;
  DWORD Seek(LONG distance, DWORD method) override;
  const std::wstring& GetFilePath() const override { return path_; }
  std::optional<FileInfo> GetFileInfo() override;
  bool Move(const std::wstring& from, const std::wstring& to) override;
  bool Delete() override;

 private:
  bool OpenRealFile(const std::wstring& path, IFileOpenFlags flags);
  bool OpenPrinterValue(const std::wstring& path, IFileOpenFlags flags);
  Bytes ReadPrinterValue();
  bool WritePrinterValue(ByteView bytes) const;

  Mode mode_ = Mode::kFile;
  UniqueKernelHandle file_;
  std::wstring path_;  // The value's name in printer-data mode.
  std::wstring printerName_;
  std::wstring driverName_;
  std::wstring dataFile_;
  HANDLE givenPrinter_ = nullptr;
  UniquePrinter ownPrinter_;
};

// The calling user's favourites list for a printer, kept as one value of the settings store. Paths mean nothing to it.
class CAUDFFile : public IFile {
 public:
  CAUDFFile(std::wstring_view printerName, std::wstring_view driverName);

  bool Open(const std::wstring& path, IFileOpenFlags flags) override;
  // Reads nothing unless the buffer has room for the whole list.
  size_t Read(std::span<BYTE> buffer) override;
  size_t Write(ByteView bytes) override;
  DWORD GetSize() override;
  bool Delete() override;

  std::unique_ptr<IFile> Clone() const override { return nullptr; }
  bool Close() override { return true; }
  bool Flush() override { return false; }
  DWORD Seek(LONG, DWORD) override { return 0; }
  const std::wstring& GetFilePath() const override { return noPath_; }
  std::optional<FileInfo> GetFileInfo() override { return std::nullopt; }
  bool Move(const std::wstring&, const std::wstring&) override { return false; }

 private:
  std::wstring keyPath_;
  std::wstring noPath_;
};

}  // namespace VQFILE
