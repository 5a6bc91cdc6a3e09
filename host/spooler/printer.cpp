#include "host/spooler/printer.h"

#include <winspool.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "base/files.h"
#include "base/spooler.h"

namespace host {
namespace {

constexpr DWORD kUserModeDriverVersion = 3;
constexpr auto kDriverFile = L"vqui.dll";

std::wstring DriverFolder() {
  wchar_t folder[MAX_PATH]{};
  DWORD needed = 0;
  Require(GetPrinterDriverDirectoryW(nullptr, nullptr, 1, WritableBytesOf(folder).data(), sizeof folder, &needed),
          L"there is no driver folder");
  return JoinPath(folder, std::to_wstring(kUserModeDriverVersion));
}

// The files in the driver folder that the printers of this process brought, each with the number of those still
// installed that copied it there. A file goes with the last of them.
struct BroughtFiles {
  std::mutex lock;
  std::map<std::wstring, int, std::less<>> users;
  // The printers that are installed, which share what the driver keeps on the machine.
  int printers = 0;
};

BroughtFiles& Brought() {
  static BroughtFiles brought;
  return brought;
}

size_t NameLength(WORD capability) {
  if (capability == DC_BINNAMES) return 24;
  return capability == DC_PERSONALITY ? 32 : 64;
}

}  // namespace

Printer::Printer(const ModelFiles& model, PrinterOptions options)
    : options_{std::move(options)},
      driverName_{model.Key(L"DriverNameForInstall")},
      files_{JoinPath(DriverFolder(), FileNameOf(model.dataFile()))} {
  if (options_.name.empty()) options_.name = driverName_;
  {
    auto& brought = Brought();
    const std::scoped_lock hold{brought.lock};
    ++brought.printers;
  }
  ScopeExit undo{[this] { Uninstall(); }};
  InstallDriver(model);
  // Wine has sent this event with bare file names, which lead nowhere.
  if (options_.sendDriverEvent) SendDriverEvent(DRIVER_EVENT_INITIALIZE);
  InstallPrinter();
  if (options_.sendPrinterEvent) SendPrinterEvent(PRINTER_EVENT_INITIALIZE);
  if (options_.storeDefaults) StoreDriverDefaults();
  undo.Dismiss();
}

Printer::Printer(Attached, const std::wstring& name)
    : options_{.name = name}, files_{std::wstring{}}, handle_{OpenPrinterByName(name.c_str())}, owner_{false} {
  Require(handle_, L"there is no printer " + name);
  const auto driver = QuerySpooler<DRIVER_INFO_3W>(GetPrinterDriverW, handle(), nullptr, 3);
  Require(driver, L"the printer " + name + L" has no driver");
  driverName_ = driver->pName;
  files_ = ModelFiles{driver->pDataFile};
  driver_.emplace(driver->pConfigFile);
}

Printer::~Printer() {
  if (owner_) Uninstall();
}

void Printer::InstallDriver(const ModelFiles& model) {
  std::wstring dependentFiles;
  std::vector<std::wstring> copied = NamesIn(model.folder());
  for (const auto& name : copied) {
    dependentFiles += model.folder() + name + L'\0';
  }
  // No rendering module exists for this driver, so the one DLL is named as both.
  std::wstring library = BuiltDriverPath();
  std::wstring dataFile = model.dataFile();
  copied.emplace_back(FileNameOf(library));
  copied.emplace_back(FileNameOf(dataFile));
  // The driver makes the file of the user's own items beside its data file, and it would outlive the printer there.
  if (std::wstring userItems = model.Key(L"UCFX"); IsBareName(userItems)) copied.push_back(std::move(userItems));
  ClaimFiles(std::move(copied));
  DRIVER_INFO_3W info{.cVersion = kUserModeDriverVersion,
                      .pName = driverName_.data(),
                      .pDriverPath = library.data(),
                      .pDataFile = dataFile.data(),
                      .pConfigFile = library.data(),
                      .pDependentFiles = dependentFiles.data()};
  Require(AddPrinterDriverExW(nullptr, 3, WritableBytesOf(info).data(), APD_COPY_ALL_FILES | APD_COPY_FROM_DIRECTORY),
          L"cannot install the driver " + driverName_);
  driver_.emplace(files_.folder() + kDriverFile);
}

// Before the spooler copies them, as a failed copy may leave some of them, and before the driver makes any. A file that
// was there before and that no printer of this process brought is another's, and stays.
void Printer::ClaimFiles(std::vector<std::wstring> copied) {
  std::ranges::sort(copied);
  const auto [end, last] = std::ranges::unique(copied);
  copied.erase(end, last);
  const std::vector<std::wstring> there = NamesIn(files_.folder());
  auto& brought = Brought();
  const std::scoped_lock hold{brought.lock};
  for (auto& name : copied) {
    const auto user = brought.users.find(name);
    if (user != brought.users.end()) {
      ++user->second;
    } else if (std::ranges::find_if(there, [&](const std::wstring& each) { return EqualsNoCase(each, name); }) ==
               there.end()) {
      brought.users.emplace(name, 1);
    } else {
      continue;
    }
    broughtFiles_.push_back(std::move(name));
  }
}

void Printer::InstallPrinter() {
  // Without a DEVMODE Wine asks the driver for one, about a printer that does not exist yet.
  DEVMODEW first{.dmSpecVersion = DM_SPECVERSION, .dmSize = sizeof first};
  wchar_t processor[] = L"WinPrint";
  wchar_t dataType[] = L"RAW";
  PRINTER_INFO_2W info{.pPrinterName = name(),
                       .pPortName = options_.port.data(),
                       .pDriverName = driverName_.data(),
                       .pDevMode = &first,
                       .pPrintProcessor = processor,
                       .pDatatype = dataType};
  handle_.reset(AddPrinterW(nullptr, 2, WritableBytesOf(info).data()));
  Require(handle_, L"cannot add the printer " + options_.name);
}

// Windows' spooler gives a new printer the driver's default DEVMODE.
void Printer::StoreDriverDefaults() const {
  const auto convert = EXPORT_OF(*this, DrvConvertDevMode);
  LONG size = 0;
  convert(name(), nullptr, nullptr, &size, CDM_DRIVER_DEFAULT);
  Devmode defaults{Bytes(size)};
  if (!convert(name(), nullptr, defaults.get(), &size, CDM_DRIVER_DEFAULT)) return;
  PRINTER_INFO_9W info{defaults.get()};
  Require(SetPrinterW(handle(), 9, WritableBytesOf(info).data(), 0), L"cannot store the default DEVMODE");
}

void Printer::Uninstall() noexcept {
  if (handle_) DeletePrinter(handle());
  handle_.reset();
  driver_.reset();
  DeletePrinterDriverExW(nullptr, nullptr, driverName_.data(), 0, 0);
  // The folder is the spooler's: Wine's own driver lies there too, which renders every printer's device contexts, and
  // the printers that are still installed need theirs.
  auto& brought = Brought();
  const std::scoped_lock hold{brought.lock};
  for (const auto& name : broughtFiles_) {
    const auto user = brought.users.find(name);
    if (user == brought.users.end() || --user->second > 0) continue;
    brought.users.erase(user);
    RemoveTree(files_.folder() + name);
  }
  broughtFiles_.clear();
  if (--brought.printers == 0) ForgetDriverState();
}

BOOL Printer::SendDriverEvent(DWORD event) const {
  std::wstring name = driverName_;
  std::wstring library = files_.folder() + kDriverFile;
  std::wstring dataFile = files_.dataFile();
  DRIVER_INFO_3W info{.cVersion = kUserModeDriverVersion,
                      .pName = name.data(),
                      .pDriverPath = library.data(),
                      .pDataFile = dataFile.data(),
                      .pConfigFile = library.data()};
  return EXPORT_OF(*this, DrvDriverEvent)(event, 3, WritableBytesOf(info).data(), 0);
}

BOOL Printer::SendPrinterEvent(int event) const {
  return EXPORT_OF(*this, DrvPrinterEvent)(name(), event, PRINTER_EVENT_FLAG_NO_UI, 0);
}

DWORD Printer::Capability(WORD capability, void* output, const DEVMODEW* devmode) const {
  // Wine's DeviceCapabilitiesW would pass no printer handle.
  return EXPORT_OF(*this, DrvDeviceCapabilities)(handle(), name(), capability, output, const_cast<DEVMODEW*>(devmode));
}

std::vector<std::wstring> Printer::CapabilityNames(WORD capability) const {
  const size_t length = NameLength(capability);
  const auto fields = CapabilityList<wchar_t>(capability, length);
  std::vector<std::wstring> names;
  for (size_t at = 0; at < fields.size(); at += length) {
    names.emplace_back(FieldText(std::span{fields}.subspan(at, length)));
  }
  return names;
}

Devmode Printer::DefaultDevmode() const {
  const LONG size = DocumentPropertiesW(nullptr, handle(), name(), nullptr, nullptr, 0);
  Require(size > 0, L"the driver gives no DEVMODE size");
  Devmode devmode{Bytes(size)};
  Require(DocumentPropertiesW(nullptr, handle(), name(), devmode.get(), nullptr, DM_OUT_BUFFER) == IDOK,
          L"the driver gives no default DEVMODE");
  return devmode;
}

Devmode Printer::Validated(Devmode devmode) const {
  Devmode result{Bytes(DocumentPropertiesW(nullptr, handle(), name(), nullptr, nullptr, 0))};
  Require(
      DocumentPropertiesW(nullptr, handle(), name(), result.get(), devmode.get(), DM_IN_BUFFER | DM_OUT_BUFFER) == IDOK,
      L"the driver refuses the DEVMODE");
  return result;
}

bool Printer::ShowDocumentSheet(Devmode& devmode) const {
  Devmode in = devmode;
  constexpr DWORD kMode = DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER;
  return DocumentPropertiesW(nullptr, handle(), name(), devmode.get(), in.get(), kMode) == IDOK;
}

bool Printer::ShowDeviceSheet(WORD flags) const {
  // Wine's PrinterProperties does nothing.
  const UniqueModule library{LoadLibraryW(L"compstui.dll")};
  auto* show = FindExport<CommonPropertySheetUIFunction>(library.get(), "CommonPropertySheetUIW");
  Require(show, L"there is no common property sheet UI");
  DEVICEPROPERTYHEADER header{.cbSize = sizeof header, .Flags = flags, .hPrinter = handle(), .pszPrinterName = name()};
  DWORD result = CPSUI_CANCEL;
  show(nullptr, EXPORT_OF(*this, DrvDevicePropertySheets), reinterpret_cast<LPARAM>(&header), &result);
  return result == CPSUI_OK;
}

Bytes Printer::Data(const wchar_t* value) const {
  std::wstring name = value;
  DWORD size = 0;
  GetPrinterDataW(handle(), name.data(), nullptr, nullptr, 0, &size);
  Bytes bytes(size);
  return GetPrinterDataW(handle(), name.data(), nullptr, bytes.data(), size, &size) == ERROR_SUCCESS ? bytes : Bytes{};
}

}  // namespace host
