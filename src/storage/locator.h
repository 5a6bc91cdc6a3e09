// The driver data file, an INI file that names every model file and helper module, and the locator that finds them.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "base/error_trap.h"

enum class ModelFileKind : unsigned {
  kDataFile = 0,
  kModelDescription = 1,
  kUserItems = 2,
  kUIResourceModule = 3,
  kStampList = 4,
  kUIData = 5,
  kUIDepend = 6,
  kTintList = 7,
  kDialogTemplates = 8,
  kStringData = 9,
  kServiceDialogTemplates = 10,
  kServiceStringData = 11,
  kServiceHelpCab = 12,
  kPreviewJobEditHelp = 13,
  kHelpFile = 100,
  kUserIFModule = 101,
  kStatusMonitorModule = 102,
  kBidiLibrary = 103,
  kResourceModule = 104,
  kOverlayModule = 105,
  kHelpCab = 106,
};

// What GetFilePath puts in front of a file's name.
enum class PathForm {
  kBareName,      // Nothing.
  kNoFallback,    // The folder that GetFolder gives, whether or not the file is there.
  kWithFallback,  // The same, but the module folder when the printer's ext folder lacks the file.
};

// The bits of CFilePagePath::SetOptions: kinds that come from the ext folder only on request.
inline constexpr DWORD kExtResourceModule = 0x1;
inline constexpr DWORD kExtHelpCab = 0x2;

// A CfgxNum says what a settings core is made for, and so which variant of the model description it loads. 0 and 1
// mean the whole description, and any other number n the variant "CFGX_Gn".
inline constexpr int kCfgxFull = 0;
inline constexpr int kCfgxDeviceCaps = 20;
inline constexpr int kCfgxCreateDCPre = 21;
inline constexpr int kCfgxGD = 22;
inline constexpr int kCfgxSimpleDocProps = 23;
inline constexpr int kCfgxUpdate = 24;
inline constexpr int kCfgxConvert = 25;
inline constexpr int kCfgxConvertDefault = 26;

namespace UICore {

class IFilePath {
 public:
  virtual ~IFilePath() = default;

  // A data file that is missing reads as an empty one.
  virtual void Init(std::wstring_view dataFile) = 0;
  // Nothing when the data file names no such file, or when the result would not fit MAX_PATH.
  virtual std::optional<std::wstring> GetFilePath(ModelFileKind kind,
                                                  PathForm form = PathForm::kWithFallback) const = 0;
  // The folder that GetFilePath tries first, ending in a backslash.
  virtual std::wstring GetFolder(ModelFileKind kind) const = 0;
};

}  // namespace UICore

class CFilePagePath : public UICore::IFilePath, public CErrorTrap {
 public:
  void Init(std::wstring_view dataFile) override;
  // Also looks up the printer's ext folder: another place for its model files, recorded in the settings store.
  void InitForPrinter(std::wstring_view printerName, std::wstring_view dataFile);
  // After Init, for a caller that knows the folder already. An empty one means the module folder.
  void SetExtFileFolder(std::wstring_view folder);

  std::optional<std::wstring> GetFilePath(ModelFileKind kind, PathForm form = PathForm::kWithFallback) const override;
  std::wstring GetFolder(ModelFileKind kind) const override;

  void SetCfgxNum(int cfgxNum) noexcept { cfgxNum_ = cfgxNum; }
  void SetOptions(DWORD options) noexcept { options_ = options; }
  // While the flag is off, the help file is the one named by "HelpFileS".
  void SetHelpFlag(bool on) noexcept { helpFlag_ = on; }

  int cfgxNum() const noexcept { return cfgxNum_; }
  const std::wstring& dataFile() const noexcept { return dataFile_; }
  const std::wstring& printerName() const noexcept { return printerName_; }

  // The data file's "DriverNameForInstall", which Init has read already when it had a printer.
  std::optional<std::wstring> InstallName() const;
  // The ext folder that the settings store records for the driver and printer of that name, as the store gives it.
  // Init has asked it for the install name and the printer, and the same question is not asked twice.
  std::optional<std::wstring> StoredExtFolder(std::wstring_view driver, std::wstring_view printer) const;

 private:
  struct ExtFolderLookup {
    std::wstring driver;
    std::wstring printer;
    std::optional<std::wstring> folder;
  };

  bool MayUseExtFolder(ModelFileKind kind) const noexcept;
  std::wstring KeyOf(ModelFileKind kind) const;

  // What Init has read for the printer, if it had one.
  std::optional<std::optional<std::wstring>> installName_;
  std::optional<ExtFolderLookup> extFolderLookup_;
  std::wstring dataFile_;
  std::wstring moduleFolder_;
  std::wstring extFolder_;
  std::wstring printerName_;
  bool helpFlag_ = true;
  DWORD options_ = 0;
  int cfgxNum_ = kCfgxFull;
};

// Whether a folder from the settings store names a place on this computer: a drive letter, a colon and a backslash.
// Network paths, device paths, every path with a \\?\ or \\.\ prefix and relative paths are refused.
bool IsLocalAbsoluteFolder(std::wstring_view folder) noexcept;

// Each is named after its key in the data file.
enum class DriverInfoIndex : unsigned {
  kUserIFModule,
  kUMDModule,
  kUMDModuleNT4,
  kQMON3Module,
  kModelName,
  kModelID,
  kXBAPIConfigFile,
  kXBPBidi,
  kDriverNameForInstall,
  kStatusPrintModule,
  kPreviewJobEditExe,
  kXBAPI4Name,
  kXBLPT4Name,
  kXBAPIx32Name,
  kXBAPIx64Name,
  kUpdateEXE,
};

// The room for a value of the data file, with its terminator.
inline constexpr size_t kDataFileValueCapacity = 255;

class INameAnswer : public CErrorTrap {
 public:
  virtual void SetFilePath(const UICore::IFilePath* locator) = 0;
  // The value, cut to `capacity` - 1 characters. Nothing without a locator or when the key is missing.
  virtual std::optional<std::wstring> GetName(DriverInfoIndex index,
                                              size_t capacity = kDataFileValueCapacity) const = 0;
};

class CNamePageAnswer : public INameAnswer {
 public:
  CNamePageAnswer() = default;
  explicit CNamePageAnswer(const UICore::IFilePath& locator) noexcept : locator_{&locator} {}

  void SetFilePath(const UICore::IFilePath* locator) override { locator_ = locator; }
  std::optional<std::wstring> GetName(DriverInfoIndex index, size_t capacity = kDataFileValueCapacity) const override;

 private:
  const UICore::IFilePath* locator_ = nullptr;
};

// The number that the entry "ModelID" gives the model; nothing without the entry.
std::optional<WORD> ReadModelID(const INameAnswer& names);

class CIniFile : public CErrorTrap {
 public:
  // A value of the data file's one section, cut to `capacity` - 1 characters. The value "None" counts as missing.
  static std::optional<std::wstring> GetString(const wchar_t* key, const std::wstring& dataFile,
                                               size_t capacity = kDataFileValueCapacity);
};
