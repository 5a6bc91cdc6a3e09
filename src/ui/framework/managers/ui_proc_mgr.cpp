#include "ui/framework/managers/ui_proc_mgr.h"

#include <utility>

#include "base/text.h"
#include "core/xml/xml_core.h"
#include "ui/framework/forms/form_dll.h"
#include "ui/framework/ids/picture_ids.h"
#include "ui/framework/managers/image_list.h"
#include "ui/framework/managers/xbapi_dll.h"
#include "ui/framework/ps_dlg_obj.h"

namespace UIProc {
namespace {

constexpr std::wstring_view kUsbMemoryPort = L"VORLAQ\\USBMemory:";
constexpr std::wstring_view kFilePort = L"FILE:";

constexpr SIZE kSheetPictureSize{88, 88};
constexpr SIZE kOutputPictureSize{21, 26};
constexpr SIZE kCollatePictureSize{85, 26};
constexpr UINT kLayoutPictures = 112;
constexpr UINT kBookletPictures = 2;
constexpr UINT kCollatePictures = 4;
// The item of FID_OUTPUT_SETTINGS whose picture comes first.
constexpr ItemID kFirstOutputPictureItem = 2;

}  // namespace

CUIProcMgr::CUIProcMgr(HANDLE printer, ChangeRight right, SheetKind kind)
    : CWinMgr{printer}, right_{right}, kind_{kind} {}

CUIProcMgr::~CUIProcMgr() {
  DeleteAllPages(*this);
  FreeObjects();
}

bool CUIProcMgr::Init(const DEVMODEW* devmode, ImageListChoice images, const UserIF::ModelLocation& location,
                      LANGID language) noexcept {
  if (!CUIMgr::Init(devmode, IsDeviceSheet(), location, language)) return false;
  const bool ready = Attempt([&] {
    names_.SetFilePath(&Locator());
    if (PrinterInfo().Printer()) {
      LoadBidiLibrary();
      ClassifyPort(PrinterInfo().PortName());
    }
    if (!IsDeviceSheet() && images == kWithImageLists) CreateImageLists();
    LoadFormLibrary();
    GetUICore().SetItemByID(FID_562, kOn);
  });
  if (!ready) FreeObjects();
  return ready;
}

void CUIProcMgr::FreeObjects() noexcept {
  names_.SetFilePath(nullptr);
  bidiLibrary_.reset();
  imageLists_ = {};
  formLibrary_.reset();
  helperPrograms_ = {};
}

void CUIProcMgr::LoadBidiLibrary() {
  helperPrograms_ = QuerySeraphProgramInfo(PrinterInfo().PrinterName(), PrinterInfo().DataFile());
  if (!helperPrograms_.record) return;
  auto library = std::make_unique<CXbapiDll>();
  if (!library->Load(AnsiToWideString(FieldText(helperPrograms_.record->bidiLibrary)))) return;
  bidiLibrary_ = std::move(library);
  GetUICore().SetItemByID(FID_BIDI_LIBRARY, kOn);
}

void CUIProcMgr::ClassifyPort(std::wstring_view port) {
  SetFlag(UIProcFlags::kUsbMemoryPort, port == kUsbMemoryPort);
  SetFlag(UIProcFlags::kFilePort, port == kFilePort);
  if (port == kUsbMemoryPort) GetUICore().SetItemByID(FID_USB_MEMORY_PORT, kOn);
}

void CUIProcMgr::CreateImageLists() {
  const auto create = [this](ImageListId id, SIZE size, UINT count, UINT firstBitmapId) {
    imageLists_[static_cast<size_t>(id)] = std::make_unique<CImageList>(Strings(), size, count, firstBitmapId);
  };
  create(ImageListId::kLayout, kSheetPictureSize, kLayoutPictures, IDB_LAYOUT_FIRST);
  create(ImageListId::kBooklet, kSheetPictureSize, kBookletPictures, IDB_BOOKLET_FIRST);
  if (UICore::IUICore& core = GetCore(); core.HasFunction(FID_OUTPUT_SETTINGS)) {
    create(ImageListId::kOutputSettings, kOutputPictureSize,
           static_cast<UINT>(core.GetItemIDList(FID_OUTPUT_SETTINGS).size()),
           core.GetItemAttribute(FID_OUTPUT_SETTINGS, kFirstOutputPictureItem, attr::kBitmapId).value_or(0));
  }
  create(ImageListId::kCollate, kCollatePictureSize, kCollatePictures, IDB_COLLATE_FIRST);
}

void CUIProcMgr::LoadFormLibrary() {
  const auto path = Locator().GetFilePath(ModelFileKind::kOverlayModule);
  if (!path) return;
  auto library =
      std::make_unique<CFormDll>(Locator().GetFilePath(ModelFileKind::kUserIFModule).value_or(std::wstring{}));
  if (!library->Load(*path)) return;
  formLibrary_ = std::move(library);
  formLibrary_->SearchForm(*this);
}

HIMAGELIST CUIProcMgr::GetImageList(ImageListId id) const noexcept {
  const auto& list = imageLists_[static_cast<size_t>(id)];
  return list ? list->get() : nullptr;
}

void CUIProcMgr::SetFlag(UIProcFlags flag, bool on) noexcept {
  flags_ = on ? flags_ | static_cast<DWORD>(flag) : flags_ & ~static_cast<DWORD>(flag);
}

void CUIProcMgr::SetPrinterName(std::wstring_view name) {
  printerName_ = name;
  const PRINTER_INFO_2W* printer = PrinterInfo().Printer();
  if (!printer) return;

  // The settings of a network printer belong to its server, whatever rights the user has there.
  const bool remote = (printer->Attributes & PRINTER_ATTRIBUTE_NETWORK) != 0;
  const bool administrator =
      !remote && !name.empty() && OpenPrinterByName(printerName_.c_str(), PRINTER_ACCESS_ADMINISTER);
  SetFlag(UIProcFlags::kAdministratorChecked, remote || administrator);
  GetUICore().SetItemByID(FID_WRITE_RIGHT, OnOrOff(administrator));
}

bool CUIProcMgr::IsAdministrator() const { return GetCore().IsOn(FID_WRITE_RIGHT); }

void CUIProcMgr::SetStatusModuleFlag(bool answered) {
  SetFlag(UIProcFlags::kStatusModule, answered);
  GetUICore().SetItemByID(FID_STATUS_MODULE, OnOrOff(answered));
}

void CUIProcMgr::WarnOfMissingStatusModule() {
  if (UIInfo().Has(kUiCapsWarnWithoutStatusModule) && !HasFlag(UIProcFlags::kStatusModule)) {
    ShowMissingStatusToolWarning(Strings());
  }
}

bool CSeraph::Launch(const CUIProcMgr& manager, SeraphLaunchMode mode) {
  const SeraphProgramInfo& programs = manager.GetHelperPrograms();
  return manager.PrinterInfo().Printer() && programs.record &&
         Execute(manager.PrinterInfo(), manager.Locator(), programs, mode);
}

}  // namespace UIProc

void DeleteAllPages(UIProc::IWinMgr& manager) noexcept {
  // Each takes itself off the list.
  const auto& pages = manager.GetDlgObjList();
  while (!pages.empty()) std::default_delete<UIProc::CPsDlgObj>{}(pages.front());
}
