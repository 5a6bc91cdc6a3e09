#include "maker/cfgx_api.h"

#include <shellapi.h>

#include <algorithm>
#include <array>

#include "base/files.h"
#include "base/handles.h"
#include "base/text.h"
#include "core/model_names.h"
#include "core/xml/xml_core.h"
#include "devmode/data_manager.h"
#include "storage/locator.h"
#include "ui/framework/data/id_data.h"
#include "ui/framework/data/page_data.h"
#include "ui/framework/managers/ui_mgr.h"

using UICore::CCoreBaseInfo;
using UICore::CCoreItemInfo;

namespace {

constexpr auto kSection = L"User Mode Printer Driver Information";
constexpr auto kModuleDescriptionName = L"VQCFGXC.DAT";
constexpr const wchar_t* kCopiedModuleKeys[] = {L"UserIFModule", L"UIResourceModule"};

// The variant of the model description behind each user-setting file.
constexpr std::array<int, CCfgxApiBody::kFileCount> kFileVariants = {kCfgxFull, kCfgxDeviceCaps, kCfgxGD,
                                                                     kCfgxCreateDCPre};

// A whole dialog is never set through these controls.
struct SkippedControl {
  int dialogId;
  int controlId;
};
constexpr SkippedControl kSkippedControls[] = {{1208, 17111}, {1208, 17134}, {1206, 15602}};

constexpr uint32_t kEditableFlags = kFunctionResettable | kFunctionEditableOffline;

bool IsEditable(const UICore::CCoreFunction& function) {
  const auto flags = function.GetAttributeInt(attr::kFunctionFlags);
  return flags && (*flags & kEditableFlags) != 0;
}

bool IsFolder(const std::wstring& path) {
  if (path.size() >= MAX_PATH) return false;
  WIN32_FIND_DATAW found{};
  const UniqueFind search{NullIfInvalid(FindFirstFileW(path.c_str(), &found))};
  if (search) return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  // FindFirstFileW finds no drive's root, nor a folder spelled with a closing backslash.
  return FolderExists(path);
}

// A new empty folder under the user's temporary folder.
std::optional<std::wstring> MakeUniqueFolder() {
  wchar_t temporary[MAX_PATH + 1]{};
  wchar_t name[MAX_PATH + 1]{};
  if (!GetTempPathW(MAX_PATH, temporary) || !GetTempFileNameW(temporary, L"", 0, name)) return std::nullopt;
  DeleteFileW(name);
  if (!CreateDirectoryW(name, nullptr)) return std::nullopt;
  return name;
}

void DeleteFolder(const std::wstring& folder) noexcept {
  std::wstring from = folder;
  from.push_back(L'\0');  // the list ends with a second zero
  SHFILEOPSTRUCTW operation{};
  operation.wFunc = FO_DELETE;
  operation.pFrom = from.c_str();
  operation.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI;
  SHFileOperationW(&operation);
}

std::wstring ExecutableFolder() {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
  return std::wstring{FolderOf(path)};
}

std::wstring_view Mark(int state, std::wstring_view mark) {
  const bool set = mark == attr::kHidden ? state == CFGX_STATE_HIDDEN : state != CFGX_STATE_SHOWN;
  return set ? token::kMarked : token::kUnmarked;
}

bool IsValidState(int state) { return state >= CFGX_STATE_SHOWN && state <= CFGX_STATE_HIDDEN; }

CfgxResult SetNodeState(CCoreBaseInfo* node, int state) {
  if (!IsValidState(state)) return CFGX_BAD_ARGUMENT;
  if (!node) return CFGX_INTERNAL;
  for (const std::wstring_view mark : {attr::kHidden, attr::kDisabled}) node->SetAttribute(mark, Mark(state, mark));
  return CFGX_OK;
}

CfgxControlState StateOf(const CCoreBaseInfo& node) {
  if (node.IsMarkedHidden()) return CFGX_STATE_HIDDEN;
  return node.IsMarkedDisabled() ? CFGX_STATE_DISABLED : CFGX_STATE_SHOWN;
}

void CopyNodeState(const CCoreBaseInfo& source, CCoreBaseInfo& target) {
  for (const std::wstring_view mark : {attr::kHidden, attr::kDisabled}) {
    const auto held = target.GetAttribute(mark);
    if (source.IsAttribute(mark, token::kMarked)) {
      if (!held || *held == token::kUnmarked) target.SetAttribute(mark, token::kMarked);
    } else if (held == token::kMarked) {
      target.RemoveAttribute(mark);
    }
  }
}

// Puts the selection back when a change of defaults fails half-way.
class SavedSelection {
 public:
  explicit SavedSelection(UICore::CUICore& core) : core_{core} { core_.SaveDevmode(kSlot); }
  ~SavedSelection() {
    if (!kept_) core_.RestoreDevmode(kSlot);
    core_.DeleteDevmode(kSlot);
  }
  SavedSelection(const SavedSelection&) = delete;
  SavedSelection& operator=(const SavedSelection&) = delete;

  void Keep() noexcept { kept_ = true; }

 private:
  static constexpr uint32_t kSlot = 9999;  // SELECTION_SLOT_UNDO
  UICore::CUICore& core_;
  bool kept_ = false;
};

}  // namespace

bool CCfgxFileSystem::Copy(const std::wstring& from, const std::wstring& to) {
  return CopyFileW(from.c_str(), to.c_str(), FALSE) != 0;
}

bool CCfgxFileSystem::Delete(const std::wstring& path) {
  return DeleteFileW(path.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_PATH_NOT_FOUND;
}

std::wstring ModuleDescriptionFile() { return ExecutableFolder() + kModuleDescriptionName; }

CCfgxApiBody::CCfgxApiBody() : files_{std::make_unique<CCfgxFileSystem>()} {}

CCfgxApiBody::~CCfgxApiBody() { Release(); }

void CCfgxApiBody::Release() noexcept {
  host_.reset();
  if (!temporaryFolder_.empty()) DeleteFolder(temporaryFolder_);
  temporaryFolder_.clear();
  temporaryDataFile_.clear();
}

UICore::CUICore* CCfgxApiBody::Core() const noexcept { return host_ ? host_->XmlCore() : nullptr; }

CfgxResult CCfgxApiBody::Init(std::wstring_view dataFile, std::wstring_view modelFolder,
                              const std::wstring& moduleDescription) {
  if (dataFile.empty() || modelFolder.empty()) return CFGX_BAD_ARGUMENT;
  const std::wstring folder{modelFolder};
  if (!IsFolder(folder)) return CFGX_BAD_FOLDER;
  const CfgxResult copied = Guarded(CFGX_INTERNAL, [&] { return MakeTemporaryCopy(dataFile, moduleDescription); });
  if (copied != CFGX_OK) {
    Release();
    return copied;
  }
  const bool loaded = Guarded(false, [&] {
    host_ = std::make_unique<UIProc::CUIMgr>(nullptr);
    return host_->Init(nullptr, false, {.dataFile = temporaryDataFile_, .extFolder = folder});
  });
  if (!loaded) {
    Release();
    return CFGX_NO_MEMORY;
  }
  modelFolder_ = folder;
  return CFGX_OK;
}

CfgxResult CCfgxApiBody::MakeTemporaryCopy(std::wstring_view dataFile, const std::wstring& moduleDescription) {
  auto folder = MakeUniqueFolder();
  if (!folder) return CFGX_INTERNAL;
  temporaryFolder_ = *folder;
  temporaryDataFile_ = JoinPath(temporaryFolder_, FileNameOf(dataFile));
  if (!CopyFileW(std::wstring{dataFile}.c_str(), temporaryDataFile_.c_str(), FALSE)) return CFGX_INTERNAL;

  for (const wchar_t* key : kCopiedModuleKeys) {
    std::wstring value(kDataFileValueCapacity, L'\0');
    value.resize(GetPrivateProfileStringW(kSection, key, L"ERROR", value.data(), kDataFileValueCapacity,
                                          moduleDescription.c_str()));
    if (value == L"ERROR" || !WritePrivateProfileStringW(kSection, key, value.c_str(), temporaryDataFile_.c_str())) {
      return CFGX_INTERNAL;
    }
  }
  const std::wstring moduleFolder{FolderOf(moduleDescription)};
  return WritePrivateProfileStringW(kSection, L"ModuleFolder", moduleFolder.c_str(), temporaryDataFile_.c_str())
             ? CFGX_OK
             : CFGX_INTERNAL;
}

// ---- Defaults ----------------------------------------------------------------------------------------------------

CfgxResult CCfgxApiBody::SetDefault(FunctionID function, ULONG_PTR value, CfgxValueType kind, int count, bool check,
                                    bool propagate) {
  if (!host_) return CFGX_NOT_INITIALIZED;
  UICore::CUICore* core = Core();
  if (!core) return CFGX_INTERNAL;
  const UICore::CCoreFunction* node = core->GetFunction(function);
  if (!node) return CFGX_NOT_EDITABLE;
  if (!node->GetAttributeInt(attr::kFunctionFlags)) return CFGX_INTERNAL;
  if (!IsEditable(*node)) return CFGX_NOT_EDITABLE;

  const auto refused = check ? CFGX_REFUSED : CFGX_INTERNAL;
  switch (core->GetFunctionType(function)) {
    case FUNCTION_TYPE_SELECT:
      if (kind != CFGX_VALUE_NUMBER) return CFGX_WRONG_KIND;
      return core->SetItemByID(function, static_cast<ItemID>(value), Propagation{propagate}, ChangeOrigin{!check},
                               ProhibitCheck{check})
                 ? CFGX_OK
                 : refused;
    case FUNCTION_TYPE_MULTI_SELECT:
      if (kind != CFGX_VALUE_SWITCHES) return CFGX_WRONG_KIND;
      if (count < 1 || !value) return CFGX_BAD_ARGUMENT;
      return SetSwitches(function, reinterpret_cast<const CfgxSwitch*>(value), count, check, propagate);
    case FUNCTION_TYPE_NUMERIC:
      if (kind != CFGX_VALUE_NUMBER) return CFGX_WRONG_KIND;
      return SetNumberOrText(function, value, kind, count, check, propagate);
    case FUNCTION_TYPE_STRING:
      if (kind != CFGX_VALUE_TEXT) return CFGX_WRONG_KIND;
      if (count < 1 || !value) return CFGX_BAD_ARGUMENT;
      return SetNumberOrText(function, value, kind, count, check, propagate);
    default:
      return CFGX_INTERNAL;
  }
}

CfgxResult CCfgxApiBody::SetSwitches(FunctionID function, const CfgxSwitch* pairs, int count, bool check,
                                     bool propagate) {
  UICore::CUICore& core = *Core();
  const std::span<const CfgxSwitch> given{pairs, static_cast<size_t>(count)};
  SavedSelection saved{core};
  for (const CCoreItemInfo* item : core.GetItemList(function)) {
    const auto id = item->GetID();
    const auto linked = item->GetAttributeInt(attr::kLinkedFunction);
    if (!id || !linked) return CFGX_INTERNAL;
    const auto pair = std::ranges::find(given, *id, &CfgxSwitch::item);
    if (pair == given.end()) continue;
    if (!core.SetItemByID(*linked, pair->on ? kOn : kOff, Propagation{propagate}, ChangeOrigin{!check},
                          ProhibitCheck{check})) {
      return check ? CFGX_REFUSED : CFGX_INTERNAL;
    }
  }
  saved.Keep();
  return CFGX_OK;
}

CfgxResult CCfgxApiBody::SetNumberOrText(FunctionID function, ULONG_PTR value, CfgxValueType kind, int count,
                                         bool check, bool propagate) {
  UICore::CUICore& core = *Core();
  CCoreItemInfo* item = core.GetItem(function, 0);
  if (!item) return CFGX_INTERNAL;
  SavedSelection saved{core};
  if (kind == CFGX_VALUE_TEXT) {
    item->SetChildText(tag::kText,
                       std::wstring_view{reinterpret_cast<const wchar_t*>(value), static_cast<size_t>(count)});
  } else {
    if (!item->GetChild(tag::kNumber)) return CFGX_INTERNAL;
    item->SetNumericValue(static_cast<uint32_t>(value));
  }
  if ((propagate || check) &&
      !core.SetItem(function, item, Propagation{propagate}, ChangeOrigin{!check}, ProhibitCheck{check})) {
    return check ? CFGX_REFUSED : CFGX_INTERNAL;
  }
  saved.Keep();
  return CFGX_OK;
}

CfgxResult CCfgxApiBody::SetDefaultByDevmode(std::wstring_view printerName, const DEVMODEW* devmode) {
  if (!host_) return CFGX_NOT_INITIALIZED;
  if (printerName.empty() || !devmode) return CFGX_BAD_ARGUMENT;
  std::wstring name{printerName};
  HANDLE opened = nullptr;
  if (!OpenPrinterW(name.data(), &opened, nullptr)) return CFGX_NO_PRINTER;
  const UniquePrinter printer{opened};
  UIProc::CDataMgr source;
  UIProc::DataOptions options;
  options.honorUpdateFlag = true;
  if (!source.Init(printer.get(), devmode, kCfgxFull, options)) return CFGX_NO_MEMORY;
  if (!source.XmlCore() || !Core()) return CFGX_INTERNAL;
  return Guarded(CFGX_INTERNAL, [&] { return CopySettings(*source.XmlCore()); });
}

CfgxResult CCfgxApiBody::CopySettings(UICore::CUICore& source) {
  UICore::CUICore& core = *Core();
  SavedSelection saved{core};
  const auto takeCurrent = [&](FunctionID function) {
    const auto item = source.GetCurrentItemID(function);
    return item && core.SetItemByID(function, *item, kNoPropagate, kByUser, kNoProhibitCheck);
  };
  for (const FunctionID id : source.GetFunctionIDList()) {
    const UICore::CCoreFunction* function = source.GetFunction(id);
    if (!function) return CFGX_INTERNAL;
    if (!IsEditable(*function)) continue;
    switch (source.GetFunctionType(id)) {
      case FUNCTION_TYPE_SELECT:
        if (!takeCurrent(id)) return CFGX_INTERNAL;
        break;
      case FUNCTION_TYPE_MULTI_SELECT:
        for (const CCoreItemInfo* item : core.GetItemList(id)) {
          const auto linked = item->GetAttributeInt(attr::kLinkedFunction);
          if (!linked || !takeCurrent(*linked)) return CFGX_INTERNAL;
        }
        break;
      case FUNCTION_TYPE_NUMERIC:
      case FUNCTION_TYPE_STRING: {
        const std::wstring_view child = source.GetFunctionType(id) == FUNCTION_TYPE_NUMERIC ? tag::kNumber : tag::kText;
        const CCoreItemInfo* from = source.GetItem(id, 0);
        CCoreItemInfo* to = core.GetItem(id, 0);
        const auto value = from ? from->GetChildText(child) : std::nullopt;
        if (!to || !value) return CFGX_INTERNAL;
        to->SetChildText(child, *value);
        break;
      }
      default:
        break;
    }
  }
  saved.Keep();
  return CFGX_OK;
}

// ---- Control and function states ---------------------------------------------------------------------------------

int CCfgxApiBody::GetControlState(int dialogId, int controlId) const {
  if (!host_) return CFGX_NOT_INITIALIZED;
  const CUIPageData& pages = host_->GetPageData();
  const auto dialog = static_cast<UINT>(dialogId);
  const auto control = static_cast<UINT>(controlId);
  if (!pages.IsCtrlVisible(dialog, control)) return CFGX_STATE_HIDDEN;
  return controlId == 0 || pages.IsCtrlEnabled(dialog, control) ? CFGX_STATE_SHOWN : CFGX_STATE_DISABLED;
}

CfgxResult CCfgxApiBody::SetControlStateOnly(int dialogId, int controlId, int state) {
  if (dialogId < 1 || controlId < 0) return CFGX_BAD_ARGUMENT;
  if (controlId == 0 && state == CFGX_STATE_DISABLED) return CFGX_DIALOG_DISABLED;
  if (!host_) return CFGX_NOT_INITIALIZED;
  if (!IsValidState(state)) return CFGX_BAD_ARGUMENT;
  const auto code = static_cast<UIDataState>(state - 1);
  return host_->GetPageData().SetCtrlHidden(dialogId, controlId, code) ? CFGX_OK : CFGX_NO_MEMORY;
}

CfgxResult CCfgxApiBody::SetFunctionState(int dialogId, int controlId, int state) {
  if (!host_) return CFGX_NOT_INITIALIZED;
  std::set<int> visited;
  return SetFunctionStateIn(dialogId, controlId, state, visited);
}

CfgxResult CCfgxApiBody::SetFunctionStateIn(int dialogId, int controlId, int state, std::set<int>& visited) {
  if (controlId < 1) {
    if (dialogId < 1 || controlId != 0) return CFGX_BAD_ARGUMENT;
    // A button may open a dialog that leads back to its own.
    if (!visited.insert(dialogId).second) return CFGX_OK;
    const auto table = host_->GetIDData().GetIDTable(dialogId);
    if (!table) return CFGX_OK;
    // The first row is the dialog's own.
    for (const IDDataRow& row : table->subspan(std::min<size_t>(1, table->size()))) {
      if (row.nID == 0) break;
      const auto control = static_cast<int>(row.nID);
      if (std::ranges::any_of(kSkippedControls, [&](const SkippedControl& skipped) {
            return skipped.dialogId == dialogId && skipped.controlId == control;
          })) {
        continue;
      }
      if (const CfgxResult result = SetFunctionStateIn(0, control, state, visited)) return result;
    }
    return CFGX_OK;
  }

  const CtrlBinding binding = host_->GetPageData().GetCtrlBinding(controlId);
  if (binding.function != 0) {
    UICore::CUICore* core = Core();
    if (!core) return CFGX_INTERNAL;
    const CfgxResult result = binding.item >= 0 && core->GetFunctionType(binding.function) == FUNCTION_TYPE_SELECT
                                  ? SetItemState(binding.function, static_cast<ItemID>(binding.item), state)
                                  : SetNodeState(core->GetFunction(binding.function), state);
    if (result != CFGX_OK) return result;
  }
  const UINT first = UIProc::CIDData::GetSubDlgID(controlId, 0);
  const UINT second = UIProc::CIDData::GetSubDlgID(controlId, 1);
  for (const UINT dialog : {first, second == first ? 0U : second}) {
    if (dialog == 0) continue;
    if (const CfgxResult result = SetFunctionStateIn(static_cast<int>(dialog), 0, state, visited)) return result;
  }
  return CFGX_OK;
}

CfgxResult CCfgxApiBody::SetItemState(FunctionID function, ItemID item, int state) {
  UICore::CUICore& core = *Core();
  if (const CfgxResult result = SetNodeState(core.GetItem(function, item), state)) return result;
  UICore::CCoreFunction* node = core.GetFunction(function);
  if (!node) return CFGX_INTERNAL;
  const auto items = core.GetItemList(function);
  if (std::ranges::all_of(items, [&](const CCoreItemInfo* each) { return StateOf(*each) == state; })) {
    return SetNodeState(node, state);
  }
  node->RemoveAttribute(attr::kHidden);
  node->RemoveAttribute(attr::kDisabled);
  return CFGX_OK;
}

// ---- Version texts -----------------------------------------------------------------------------------------------

int CCfgxApiBody::GetVersionString(wchar_t* buffer, int size, int index) const {
  if (!host_) return CFGX_NOT_INITIALIZED;
  UICore::CUICore* core = Core();
  if (!core) return CFGX_INTERNAL;
  CVersionData version;
  if (!core->GetModelInfo(version) || !version.HasNode()) return CFGX_INTERNAL;
  std::wstring text;
  if (const CfgxResult result = version.GetVersionString(text, index)) return result;
  const auto length = static_cast<int>(text.size());
  if (buffer && size > length) lstrcpynW(buffer, text.c_str(), size);
  return length;
}

CfgxResult CCfgxApiBody::SetVersionString(std::wstring_view text, int index) {
  if (text.empty()) return CFGX_BAD_ARGUMENT;
  if (text.size() > CVersionData::kMaxLength) return CFGX_TEXT_TOO_LONG;
  if (!host_) return CFGX_NOT_INITIALIZED;
  UICore::CUICore* core = Core();
  CVersionData version;
  if (!core || !core->GetModelInfo(version) || !version.HasNode()) return CFGX_INTERNAL;
  if (const CfgxResult result = version.SetVersionString(text, index)) return result;
  host_->ModelHolder().LogPrinter().LoadFromCore(*core);
  return CFGX_OK;
}

// ---- Saving ------------------------------------------------------------------------------------------------------

std::optional<std::wstring> CCfgxApiBody::UserSettingFile(int index, const std::wstring& folder) const {
  CFilePagePath locator;
  locator.Init(temporaryDataFile_);
  locator.SetCfgxNum(kFileVariants.at(index));
  locator.SetExtFileFolder(folder);
  // A name that leads out of the folder would make Save delete and write elsewhere.
  const auto name = locator.GetFilePath(ModelFileKind::kModelDescription, PathForm::kBareName);
  if (!name || !IsBareName(*name)) return std::nullopt;
  return locator.GetFilePath(ModelFileKind::kModelDescription, PathForm::kNoFallback);
}

// The files are made beside the handle first, so that the sources are read before anything in the folder changes,
// and a failure part of the way puts the folder's own set back.
CfgxResult CCfgxApiBody::Save(std::wstring_view folder) {
  if (!host_) return CFGX_NOT_INITIALIZED;
  if (folder.empty()) return CFGX_BAD_ARGUMENT;
  const std::wstring target{folder};
  if (!IsFolder(target)) return CFGX_BAD_FOLDER;

  return Guarded(CFGX_NO_MEMORY, [&] {
    std::wstring staging = temporaryFolder_;
    if (!CreateSubDirectory(staging, L"new") || !DeleteSet(staging)) return CFGX_FILE_FAILED;
    if (const CfgxResult written = WriteUserSettingFiles(staging)) {
      DeleteSet(staging);
      return written;
    }
    const auto backup = MakeUniqueFolder();
    if (!backup || !CopySet(target, *backup)) {
      if (backup) DeleteFolder(*backup);
      DeleteSet(staging);
      return CFGX_FILE_FAILED;
    }

    bool placed = true;
    for (int index = 0; index < kFileCount && placed; ++index) {
      const auto from = UserSettingFile(index, staging);
      const auto to = UserSettingFile(index, target);
      placed = from && to && files_->Copy(*from, *to);
    }
    if (!placed) {
      // A file that the folder did not have before goes again.
      bool restored = true;
      for (int index = 0; index < kFileCount; ++index) {
        const auto from = UserSettingFile(index, *backup);
        const auto to = UserSettingFile(index, target);
        if (!from || !to) continue;
        restored = (FileExists(*from) ? files_->Copy(*from, *to) : files_->Delete(*to)) && restored;
      }
      // A backup that could not be put back stays where it is, for the user to recover.
      if (restored) DeleteFolder(*backup);
      DeleteSet(staging);
      return CFGX_FILE_FAILED;
    }
    DeleteFolder(*backup);
    DeleteSet(staging);
    return CFGX_OK;
  });
}

bool CCfgxApiBody::CopySet(const std::wstring& from, const std::wstring& to) {
  for (int index = 0; index < kFileCount; ++index) {
    const auto source = UserSettingFile(index, from);
    const auto target = UserSettingFile(index, to);
    if (!source || !target) return false;
    if (FileExists(*source) && !files_->Copy(*source, *target)) return false;
  }
  return true;
}

bool CCfgxApiBody::DeleteSet(const std::wstring& folder) {
  bool deleted = true;
  for (int index = 0; index < kFileCount; ++index) {
    if (const auto path = UserSettingFile(index, folder)) deleted = files_->Delete(*path) && deleted;
  }
  return deleted;
}

CfgxResult CCfgxApiBody::WriteUserSettingFiles(const std::wstring& folder) {
  for (int index = 0; index < kFileCount; ++index) {
    if (const CfgxResult result = WriteUserSettingFile(index, folder)) return result;
  }
  return CFGX_OK;
}

CfgxResult CCfgxApiBody::WriteUserSettingFile(int index, const std::wstring& folder) {
  CFilePagePath locator;
  locator.Init(temporaryDataFile_);
  locator.SetCfgxNum(kFileVariants.at(index));
  locator.SetExtFileFolder(modelFolder_);

  auto core = std::make_unique<CCfgxUICore>();
  if (!core->Init(locator)) return CFGX_INTERNAL;
  core->CopyItemList(FID_ADMIN_STAMP, FID_STAMP);
  core->CopyItemList(FID_ADMIN_TINT_BLOCK, FID_TINT_BLOCK);
  if (const CfgxResult result = ApplyStateToCore(*core)) return result;
  if (index == 0) {
    if (const CfgxResult result = MergeModelInfo(*core)) return result;
  }
  const auto path = UserSettingFile(index, folder);
  if (!path) return CFGX_INTERNAL;
  return files_->Write(*core, *path) ? CFGX_OK : CFGX_FILE_FAILED;
}

CfgxResult CCfgxApiBody::ApplyStateToCore(CCfgxUICore& core) {
  if (!host_) return CFGX_NOT_INITIALIZED;
  UICore::CUICore* edited = Core();
  if (!edited) return CFGX_INTERNAL;
  for (const FunctionID id : core.GetFunctionIDList()) {
    const UICore::CCoreFunction* function = core.GetFunction(id);
    if (!function) return CFGX_INTERNAL;
    if (!IsEditable(*function)) continue;
    if (!edited->GetFunction(id)) return CFGX_INTERNAL;
    if (core.GetFunctionType(id) == FUNCTION_TYPE_MULTI_SELECT) {
      for (const CCoreItemInfo* item : edited->GetItemList(id)) {
        const auto linked = item->GetAttributeInt(attr::kLinkedFunction);
        const CCoreItemInfo* current = linked ? edited->GetCurrentItem(*linked) : nullptr;
        if (!current || !core.SetFunctionValue(*linked, *current)) return CFGX_INTERNAL;
      }
    } else {
      const CCoreItemInfo* current = edited->GetCurrentItem(id);
      if (!current || !core.SetFunctionValue(id, *current)) return CFGX_INTERNAL;
    }
    if (const CfgxResult result = CopyFunctionState(core, id)) return result;
  }
  return CFGX_OK;
}

CfgxResult CCfgxApiBody::CopyFunctionState(CCfgxUICore& core, FunctionID function) {
  UICore::CUICore& edited = *Core();
  const UICore::CCoreFunction* source = edited.GetFunction(function);
  UICore::CCoreFunction* target = core.GetFunction(function);
  if (!source || !target) return CFGX_INTERNAL;
  CopyNodeState(*source, *target);
  for (const CCoreItemInfo* item : edited.GetItemList(function)) {
    const auto id = item->GetID();
    CCoreItemInfo* copy = id ? core.GetItem(function, *id) : nullptr;
    if (!copy) return CFGX_INTERNAL;
    CopyNodeState(*item, *copy);
  }
  return CFGX_OK;
}

CfgxResult CCfgxApiBody::MergeModelInfo(CCfgxUICore& core) {
  if (!host_) return CFGX_NOT_INITIALIZED;
  UICore::CUICore* edited = Core();
  if (!edited) return CFGX_INTERNAL;
  CVersionData from;
  CVersionData to;
  if (!edited->GetModelInfo(from) || !from.HasNode() || !core.GetModelInfo(to) || !to.HasNode()) {
    return CFGX_INTERNAL;
  }
  for (const int index : {0, 1}) {
    std::wstring text;
    if (const CfgxResult result = from.GetVersionString(text, index)) return result;
    if (const CfgxResult result = to.SetVersionString(text, index)) return result;
  }
  if (const CCoreBaseInfo* marks = host_->GetPageData().GetUIDataNode()) {
    CUIPageData pages;
    if (!pages.LoadCtrlTbl(core, nullptr) || !pages.SetUIDataNode(*marks)) return CFGX_INTERNAL;
  }
  return CFGX_OK;
}
