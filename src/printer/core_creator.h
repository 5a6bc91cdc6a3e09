// Finds a printer's model files and makes the settings core for one call.
#pragma once

#include <windows.h>

#include <winspool.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/spooler.h"
#include "core/core_types.h"
#include "storage/file.h"
#include "storage/locator.h"

namespace UICore {
class CUICore;
class CUICore2;
class IUICore;
}  // namespace UICore

// Three more numbers that a caller may give. They load the model variant of another number, under other cache rules.
inline constexpr int kCfgxDriverInstall = 27;  // As kCfgxDeviceCaps, never from the cache.
inline constexpr int kCfgxCustomize = 28;      // As kCfgxCreateDCPre.
inline constexpr int kCfgxEvent = 29;          // As kCfgxDeviceCaps, never from the cache.

// The port of a printer whose jobs go to a USB memory. Nothing can be asked of it or monitored.
inline constexpr std::wstring_view kUsbMemoryPortName = L"VORLAQ\\USBMemory:";

namespace UserIF {

// The spooler's records of a printer and its driver.
class CPrinterHandleInfo {
 public:
  // A null handle is no failure: there are no records then. Records that are here already are kept.
  bool Init(HANDLE printer);

  const PRINTER_INFO_2W* Printer() const noexcept { return printer_.get(); }
  const DRIVER_INFO_2W* Driver() const noexcept { return driver_.get(); }
  bool IsComplete() const noexcept { return printer_ && driver_; }

  // Each is empty without its record.
  std::wstring_view PrinterName() const noexcept;
  std::wstring_view PortName() const noexcept;
  std::wstring_view DriverName() const noexcept;
  std::wstring_view DataFile() const noexcept;

 private:
  SpoolerRecord<PRINTER_INFO_2W> printer_;
  SpoolerRecord<DRIVER_INFO_2W> driver_;
};

// Where the model is for a call that has no printer.
struct ModelLocation {
  std::wstring dataFile;
  std::wstring extFolder;
  DWORD locatorOptions = 0;  // These count with a printer too.
};

// Whether the core is to know the user's own items, such as paper sizes and favourites.
enum UserFiles : bool { kWithoutUserFiles, kWithUserFiles };

// Call Create, then Load. Neither throws.
class CCreateUICoreMgr {
 public:
  CCreateUICoreMgr();
  ~CCreateUICoreMgr();
  // The core points at the locator.
  CCreateUICoreMgr(const CCreateUICoreMgr&) = delete;
  CCreateUICoreMgr& operator=(const CCreateUICoreMgr&) = delete;

  // The printer handle stays the caller's; without one, `location` must name a data file.
  bool Create(HANDLE printer, int cfgxNum, UserFiles userFiles, const ModelLocation& location = {}) noexcept;
  // Loads at least the given functions, or all of them for an empty list.
  bool Load(std::span<const FunctionID> functions = {}) noexcept;

  // After Load has given the XML engine: writes a cache whose reduced set is that engine's functions. It is the
  // driver's own unless a printer's key is given.
  bool BuildCache(std::wstring_view driverName, std::wstring_view printerKey = {}) noexcept;

  // Whichever engine serves; null until Load has succeeded.
  UICore::IUICore* Core() const noexcept;
  // Null also while the binary engine serves.
  UICore::CUICore* XmlCore() const noexcept { return xmlCore_.get(); }

  HANDLE PrinterHandle() const noexcept { return printer_; }
  const CPrinterHandleInfo& PrinterInfo() const noexcept { return info_; }
  CFilePagePath& Locator() noexcept { return locator_; }
  const CFilePagePath& Locator() const noexcept { return locator_; }
  // The stream of the printer's user files; null without a printer or without user files.
  IFile* PrinterFile() const noexcept { return printerFile_.get(); }

 private:
  bool Locate(const ModelLocation& location);
  void OpenUserFiles();
  bool CheckCfgxCache(int cfgxNum);
  bool RebuildPrinterCache();
  bool LoadBinaryCore();
  bool LoadXmlCore(std::span<const FunctionID> functions);

  HANDLE printer_ = nullptr;
  UserFiles userFiles_ = kWithoutUserFiles;
  CPrinterHandleInfo info_;
  CFilePagePath locator_;
  std::unique_ptr<IFile> printerFile_;
  std::unique_ptr<IFile> favoritesFile_;
  std::unique_ptr<UICore::CUICore> xmlCore_;
  std::unique_ptr<UICore::CUICore2> binaryCore_;
  bool useCache_ = false;
  // The sub-folder of a printer that has a cache of its own.
  std::wstring printerKey_;
  // The time of that printer's model description, while its cache is of another time.
  std::optional<FILETIME> staleCacheTime_;
};

}  // namespace UserIF
