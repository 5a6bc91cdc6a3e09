#include "storage/locator.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "base/files.h"
#include "base/text.h"
#include "storage/facade.h"

namespace {

constexpr auto kSection = L"User Mode Printer Driver Information";

struct KindKey {
  ModelFileKind kind;
  const wchar_t* key;
};

constexpr KindKey kKindKeys[] = {
    {ModelFileKind::kUserItems, L"UCFX"},
    {ModelFileKind::kUIResourceModule, L"UIResourceModule"},
    {ModelFileKind::kStampList, L"WAT"},
    {ModelFileKind::kUIData, L"UIData"},
    {ModelFileKind::kUIDepend, L"UIDepend"},
    {ModelFileKind::kTintList, L"TINT"},
    {ModelFileKind::kDialogTemplates, L"DlgTmpl"},
    {ModelFileKind::kStringData, L"StringData"},
    {ModelFileKind::kServiceDialogTemplates, L"DlgTmplVQMI"},
    {ModelFileKind::kServiceStringData, L"StringDataVQMI"},
    {ModelFileKind::kServiceHelpCab, L"HelpCabVQMI"},
    {ModelFileKind::kPreviewJobEditHelp, L"PreviewJobEditHelp"},
    {ModelFileKind::kUserIFModule, L"UserIFModule"},
    {ModelFileKind::kStatusMonitorModule, L"QMON3Module"},
    {ModelFileKind::kBidiLibrary, L"XBAPI"},
    {ModelFileKind::kResourceModule, L"ResourceModule"},
    {ModelFileKind::kOverlayModule, L"Ovly3Module"},
    {ModelFileKind::kHelpCab, L"HelpCab"},
};

// In the order of DriverInfoIndex.
constexpr const wchar_t* kNameKeys[] = {
    L"UserIFModule",      L"UMDModule",       L"UMDModuleNT4", L"QMON3Module",          L"ModelName",
    L"ModelID",           L"XBAPIConfigFile", L"XBPBidi",      L"DriverNameForInstall", L"StatusPrintModule",
    L"PreviewJobEditExe", L"XBAPI4Name",      L"XBLPT4Name",   L"XBAPIx32Name",         L"XBAPIx64Name",
    L"UpdateEXE",
};

std::wstring ModelDescriptionKey(int cfgxNum) {
  // From kCfgxDeviceCaps on.
  constexpr const wchar_t* kNamedVariants[] = {L"CFGX_DC",  L"CFGX_DCPRE", L"CFGX_GD",  L"CFGX_SDP",
                                               L"CFGX_UPD", L"CFGX_CVT",   L"CFGX_CVTD"};
  if (cfgxNum == 0 || cfgxNum == 1) return L"CFGX";
  if (cfgxNum >= kCfgxDeviceCaps && cfgxNum <= kCfgxConvertDefault) return kNamedVariants[cfgxNum - kCfgxDeviceCaps];
  return L"CFGX_G" + std::to_wstring(cfgxNum);
}

// A value that reads as `absent` is missing like one that is not there.
std::optional<std::wstring> ReadValue(const std::wstring& dataFile, const wchar_t* key, const wchar_t* absent,
                                      size_t capacity) {
  // Without a file name Windows would answer from win.ini.
  if (dataFile.empty()) return std::nullopt;
  std::wstring value(capacity, L'\0');
  value.resize(
      GetPrivateProfileStringW(kSection, key, absent, value.data(), static_cast<DWORD>(capacity), dataFile.c_str()));
  if (value == absent) return std::nullopt;
  return value;
}

std::wstring WithBackslash(std::wstring_view folder) { return JoinPath(folder, {}); }

}  // namespace

void CFilePagePath::Init(std::wstring_view dataFile) {
  dataFile_ = dataFile;
  installName_.reset();
  extFolderLookup_.reset();
  const std::wstring named = ReadValue(dataFile_, L"ModuleFolder", L"ERROR", MAX_PATH).value_or(std::wstring{});
  moduleFolder_ = WithBackslash(named.empty() ? FolderOf(dataFile_) : named);
  extFolder_ = moduleFolder_;

  if (printerName_.empty()) return;
  const auto& installName =
      installName_.emplace(CNamePageAnswer{*this}.GetName(DriverInfoIndex::kDriverNameForInstall));
  if (!installName) return;
  const auto& lookup = extFolderLookup_.emplace(
      ExtFolderLookup{*installName, printerName_, DDI::CIFAUDF::GetExtFilePath(*installName, printerName_)});
  if (lookup.folder) SetExtFileFolder(*lookup.folder);
}

void CFilePagePath::InitForPrinter(std::wstring_view printerName, std::wstring_view dataFile) {
  printerName_ = printerName;
  Init(dataFile);
}

void CFilePagePath::SetExtFileFolder(std::wstring_view folder) {
  extFolder_ = folder.empty() ? moduleFolder_ : WithBackslash(folder);
}

std::optional<std::wstring> CFilePagePath::GetFilePath(ModelFileKind kind, PathForm form) const {
  if (kind == ModelFileKind::kDataFile) return dataFile_;
  const std::wstring key = KeyOf(kind);
  if (key.empty()) return std::nullopt;
  auto name = ReadValue(dataFile_, key.c_str(), L"ERROR", kDataFileValueCapacity);
  if (!name || form == PathForm::kBareName) return name;

  const std::wstring folder = GetFolder(kind);
  std::wstring path = folder + *name;
  if (form == PathForm::kWithFallback && folder != moduleFolder_ && !FileExists(path)) path = moduleFolder_ + *name;
  if (path.size() >= MAX_PATH) return std::nullopt;
  return path;
}

std::wstring CFilePagePath::GetFolder(ModelFileKind kind) const {
  return MayUseExtFolder(kind) ? extFolder_ : moduleFolder_;
}

std::optional<std::wstring> CFilePagePath::InstallName() const {
  if (installName_) return *installName_;
  return CNamePageAnswer{*this}.GetName(DriverInfoIndex::kDriverNameForInstall);
}

std::optional<std::wstring> CFilePagePath::StoredExtFolder(std::wstring_view driver, std::wstring_view printer) const {
  if (extFolderLookup_ && extFolderLookup_->driver == driver && extFolderLookup_->printer == printer) {
    return extFolderLookup_->folder;
  }
  return DDI::CIFAUDF::GetExtFilePath(driver, printer);
}

bool CFilePagePath::MayUseExtFolder(ModelFileKind kind) const noexcept {
  switch (kind) {
    case ModelFileKind::kModelDescription:
    case ModelFileKind::kUIData:
    case ModelFileKind::kUIDepend:
    case ModelFileKind::kDialogTemplates:
    case ModelFileKind::kStringData:
      return true;
    case ModelFileKind::kUIResourceModule:
      return (options_ & kExtResourceModule) != 0;
    case ModelFileKind::kHelpCab:
      return (options_ & kExtHelpCab) != 0;
    default:
      return false;
  }
}

// Empty for an unknown kind.
std::wstring CFilePagePath::KeyOf(ModelFileKind kind) const {
  if (kind == ModelFileKind::kModelDescription) return ModelDescriptionKey(cfgxNum_);
  if (kind == ModelFileKind::kHelpFile) return helpFlag_ ? L"HelpFile" : L"HelpFileS";
  const auto* row = std::ranges::find(kKindKeys, kind, &KindKey::kind);
  return row != std::end(kKindKeys) ? row->key : L"";
}

std::optional<std::wstring> CNamePageAnswer::GetName(DriverInfoIndex index, size_t capacity) const {
  const auto row = static_cast<size_t>(index);
  const auto dataFile = locator_ ? locator_->GetFilePath(ModelFileKind::kDataFile) : std::nullopt;
  if (!dataFile || row >= std::size(kNameKeys)) return std::nullopt;
  return CIniFile::GetString(kNameKeys[row], *dataFile, capacity);
}

bool IsLocalAbsoluteFolder(std::wstring_view folder) noexcept {
  if (folder.size() < 3) return false;
  const wchar_t drive = folder[0];
  const bool isLetter = (drive >= L'A' && drive <= L'Z') || (drive >= L'a' && drive <= L'z');
  return isLetter && folder[1] == L':' && (folder[2] == L'\\' || folder[2] == L'/');
}

std::optional<WORD> ReadModelID(const INameAnswer& names) {
  constexpr size_t kCapacity = 32;
  const auto text = names.GetName(DriverInfoIndex::kModelID, kCapacity);
  if (!text) return std::nullopt;
  return static_cast<WORD>(ParseLong(*text));
}

std::optional<std::wstring> CIniFile::GetString(const wchar_t* key, const std::wstring& dataFile, size_t capacity) {
  auto value = ReadValue(dataFile, key, L"None", kDataFileValueCapacity);
  if (!value || capacity == 0) return std::nullopt;
  return value->substr(0, capacity - 1);
}
