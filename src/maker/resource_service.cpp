// Dialog templates, strings and the help file of a model, for the maker's programs that run beside the driver. Their
// strings may point into the driver's own: "#" and a number is a driver string; in a template, "##" and a number is
// one of the service's and "#" one of the driver's.
#include <objbase.h>

#include <memory>
#include <optional>
#include <string>

#include "base/error_trap.h"
#include "base/files.h"
#include "base/text.h"
#include "printer/ui_resource.h"
#include "storage/facade.h"
#include "storage/locator.h"
#include "storage/trace.h"
#include "ui/framework/help/help_cab.h"
#include "ui/framework/templates/conv_dlg_tmpl.h"
#include "vqui.h"

namespace {

using UIProc::CUIPageResource;

constexpr std::wstring_view kServiceReference = L"##";
constexpr std::wstring_view kDriverReference = L"#";
// Callers keep the pointer to the returned text, so its buffer is not moved for texts up to this length.
constexpr size_t kReturnedTextRoom = 4096;

// The converter of the service's own dialog templates.
class CQuillonDlgTmpl final : public UIProc::CConvDlgTmpl {
 public:
  explicit CQuillonDlgTmpl(CUIPageResource& serviceStrings) : serviceStrings_{serviceStrings} {}

 protected:
  ModelFileKind GetFileKind() const noexcept override { return ModelFileKind::kServiceDialogTemplates; }

  std::optional<UIProc::DlgText> GetTextAttr(const UICore::XmlElement& element, std::wstring_view name,
                                             TextSource source) const override {
    const auto text = element.Attribute(name);
    if (!text || !text->starts_with(kServiceReference)) return CConvDlgTmpl::GetTextAttr(element, name, source);
    const auto stringId = static_cast<UINT>(ParseLong(std::wstring_view{*text}.substr(kServiceReference.size())));
    return UIProc::DlgText{serviceStrings_.GetStringFromXML(stringId, source.language).value_or(std::wstring{}),
                           stringId};
  }

 private:
  CUIPageResource& serviceStrings_;
};

std::optional<std::wstring> ExistingFile(const CFilePagePath& locator, ModelFileKind kind) {
  auto path = locator.GetFilePath(kind);
  return path && FileExists(*path) ? path : std::nullopt;
}

}  // namespace

// One program's handle.
class CQuillonResMgr {
 public:
  CQuillonResMgr() { returnedText_.reserve(kReturnedTextRoom); }
  CQuillonResMgr(const CQuillonResMgr&) = delete;
  CQuillonResMgr& operator=(const CQuillonResMgr&) = delete;
  virtual ~CQuillonResMgr() {
    converter_.reset();
    serviceStrings_.reset();
    driverStrings_.reset();
    if (comInitialized_) CoUninitialize();
  }

  bool Init(const wchar_t* printer, const wchar_t* driver, const wchar_t* dataFile);
  const DLGTEMPLATE* GetDlgTemplate(WORD dialogId) {
    return converter_ ? converter_->GetDlgTemplate(*driverStrings_, dialogId) : nullptr;
  }
  const wchar_t* GetString(DWORD stringId);
  const wchar_t* GetDynamicData(DWORD dataId);
  const wchar_t* HelpPath() const noexcept { return helpPath_.c_str(); }

 private:
  // Copied into the buffer that callers already point at.
  void SetReturnedText(const std::optional<std::wstring>& text) {
    returnedText_.assign(std::wstring_view{text ? *text : std::wstring{}});
  }

  std::unique_ptr<CUIPageResource> driverStrings_;
  std::unique_ptr<CUIPageResource> serviceStrings_;
  std::unique_ptr<CQuillonDlgTmpl> converter_;
  std::wstring returnedText_;
  std::wstring helpPath_;
  bool comInitialized_ = false;
};

bool CQuillonResMgr::Init(const wchar_t* printer, const wchar_t* driver, const wchar_t* dataFile) {
  if (!printer || !driver || !dataFile) return false;
  comInitialized_ = SUCCEEDED(CoInitialize(nullptr));
  const LANGID language = DDI::CIFAUDF::GetLangID(driver, printer);
  CFilePagePath locator;
  locator.InitForPrinter(printer, dataFile);

  const auto driverData = ExistingFile(locator, ModelFileKind::kStringData);
  const auto serviceData = ExistingFile(locator, ModelFileKind::kServiceStringData);
  if (!driverData || !serviceData) return false;
  driverStrings_ = std::make_unique<CUIPageResource>();
  serviceStrings_ = std::make_unique<CUIPageResource>();
  driverStrings_->SetStringDataPath(*driverData);
  serviceStrings_->SetStringDataPath(*serviceData);
  if (language != 0) {
    driverStrings_->SetConfiguredLanguage(language);
    serviceStrings_->SetConfiguredLanguage(language);
  }
  converter_ = std::make_unique<CQuillonDlgTmpl>(*serviceStrings_);
  converter_->SetInfo(printer, dataFile, {}, serviceStrings_->GetLangID());

  const auto cabinet = locator.GetFilePath(ModelFileKind::kServiceHelpCab, PathForm::kBareName);
  const std::wstring folder = locator.GetFolder(ModelFileKind::kServiceHelpCab);
  if (cabinet && !cabinet->empty() && !folder.empty()) {
    const auto help = UIProc::CHelpCab::PrepareHelpFile(folder, driver, *cabinet, driverStrings_->GetLangID(),
                                                        UIProc::HelpCabMode::kExtractOnce);
    if (!help) return false;
    helpPath_ = *help;
  } else {
    const auto help = ExistingFile(locator, ModelFileKind::kPreviewJobEditHelp);
    if (!help) return false;
    helpPath_ = *help;
  }
  return true;
}

const wchar_t* CQuillonResMgr::GetString(DWORD stringId) {
  returnedText_.clear();
  const auto text = serviceStrings_->GetString(stringId);
  if (text && text->starts_with(kDriverReference)) {
    const auto driverId = static_cast<UINT>(ParseLong(std::wstring_view{*text}.substr(kDriverReference.size())));
    SetReturnedText(driverStrings_->GetString(driverId));
  } else if (text) {
    SetReturnedText(text);
  }
  return returnedText_.c_str();
}

const wchar_t* CQuillonResMgr::GetDynamicData(DWORD dataId) {
  SetReturnedText(serviceStrings_->GetDynamicData(dataId, driverStrings_->GetLangID()));
  return returnedText_.c_str();
}

namespace {
CQuillonResMgr* Manager(HVQMIRESOURCES resources) { return reinterpret_cast<CQuillonResMgr*>(resources); }
}  // namespace

HVQMIRESOURCES WINAPI VQMIResourceInit(const WCHAR* printerName, const WCHAR* driverName, const WCHAR* dataFile) {
  WriteTrace("VQMIResourceInit");
  return Guarded(HVQMIRESOURCES{}, [&]() -> HVQMIRESOURCES {
    auto manager = std::make_unique<CQuillonResMgr>();
    if (!manager->Init(printerName, driverName, dataFile)) return nullptr;
    return reinterpret_cast<HVQMIRESOURCES>(manager.release());
  });
}

const DLGTEMPLATE* WINAPI VQMIGetDlgTemplate(HVQMIRESOURCES resources, WORD dialogId) {
  return Guarded(static_cast<const DLGTEMPLATE*>(nullptr), [&]() -> const DLGTEMPLATE* {
    return resources ? Manager(resources)->GetDlgTemplate(dialogId) : nullptr;
  });
}

const WCHAR* WINAPI VQMIGetString(HVQMIRESOURCES resources, DWORD stringId) {
  return Guarded(static_cast<const WCHAR*>(nullptr),
                 [&]() -> const WCHAR* { return resources ? Manager(resources)->GetString(stringId) : nullptr; });
}

const WCHAR* WINAPI VQMIGetDynamicData(HVQMIRESOURCES resources, DWORD dataId) {
  return Guarded(static_cast<const WCHAR*>(nullptr),
                 [&]() -> const WCHAR* { return resources ? Manager(resources)->GetDynamicData(dataId) : nullptr; });
}

const WCHAR* WINAPI VQMIGetHelpPath(HVQMIRESOURCES resources) {
  return resources ? Manager(resources)->HelpPath() : nullptr;
}

void WINAPI VQMIResourceExit(HVQMIRESOURCES resources) {
  const std::unique_ptr<CQuillonResMgr> closed{Manager(resources)};
}
