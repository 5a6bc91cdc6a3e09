#include "ui/framework/managers/ui_mgr.h"

#include "base/files.h"
#include "base/text.h"
#include "core/xml/xml_core.h"
#include "ui/framework/data/id_data.h"
#include "ui/framework/help/help_cab.h"
#include "ui/framework/ids/string_ids.h"
#include "ui/framework/templates/conv_dlg_tmpl.h"

namespace UIProc {
namespace {

// These are kept in tenths.
bool IsPrintOffset(FunctionID function) noexcept {
  return function >= FID_OFFSET_TOP && function <= FID_BACK_OFFSET_LEFT;
}

}  // namespace

CUIMgr::CUIMgr(HANDLE printer) : printer_{printer}, templates_{std::make_unique<CConvDlgTmpl>()} {}

CUIMgr::~CUIMgr() = default;

bool CUIMgr::Init(const DEVMODEW* devmode, bool honorUpdateFlag, const UserIF::ModelLocation& location,
                  LANGID language) noexcept {
  return Attempt([&] {
    const DataOptions options{honorUpdateFlag, location, {language, true, LoadAs::kExecutable}};
    ThrowUnless(CDataMgr::Init(printer_, devmode, kCfgxFull, options) && XmlCore());
    xmlUI_ = Strings().HasStringData();

    templates_->SetInfo(PrinterInfo().PrinterName(), Locator().dataFile(), location.extFolder, Strings().GetLangID());
    ThrowUnless(pageData_.LoadCtrlTbl(GetCore(), xmlUI_ ? templates_.get() : nullptr));
    dependData_.Load(Locator());
    help_.SetPath(FindHelpFile().value_or(std::wstring{}));
    idData_ = xmlUI_ ? std::make_unique<CIDDataEx>(Strings(), *templates_) : std::make_unique<CIDData>();
  });
}

std::optional<std::wstring> CUIMgr::FindHelpFile() {
  if (const auto cabinet = xmlUI_ ? Locator().GetFilePath(ModelFileKind::kHelpCab) : std::nullopt) {
    const bool installed = PrinterInfo().Driver() != nullptr;
    return CHelpCab::PrepareHelpFile(FolderOf(*cabinet), installed ? PrinterInfo().DriverName() : L"demo",
                                     FileNameOf(*cabinet), Strings().GetLangID(),
                                     installed ? HelpCabMode::kExtractOnce : HelpCabMode::kExtractAlways);
  }
  Locator().SetHelpFlag(LogPrinter().ModelLangFlag);
  return Locator().GetFilePath(ModelFileKind::kHelpFile);
}

UINT CUIMgr::GetContextMenuStringID() const noexcept { return IDS_WHATS_THIS; }

std::wstring CUIMgr::GetFunctionText(FunctionID function) {
  const UICore::CCoreFunction* node = GetUICore().GetFunction(function);
  return StripMnemonic(Strings().Text(node ? node->GetStringID().value_or(0) : 0));
}

std::wstring CUIMgr::GetItemText(FunctionID function, const UICore::CCoreItemInfo& item) {
  if (GetCore().GetFunctionType(function) != FUNCTION_TYPE_SELECT) {
    const auto number = static_cast<int>(item.GetNumericValue().value_or(0));
    return IsPrintOffset(function) ? FormatFixed(number / 10.0, 1) : std::to_wstring(number);
  }
  const UINT stringId = item.GetStringID().value_or(0);
  return StripMnemonic(stringId ? Strings().Text(stringId) : item.GetItemName().value_or(std::wstring{}));
}

std::wstring CUIMgr::StripMnemonic(std::wstring_view label) {
  std::wstring text{label.substr(0, label.find(L"(&"))};
  // The character that moves up is passed over, so a pair leaves one ampersand.
  for (size_t at = text.find(L'&'); at != std::wstring::npos; at = text.find(L'&', at + 1)) text.erase(at, 1);
  if (text.ends_with(L':')) text.pop_back();
  return text;
}

}  // namespace UIProc

bool HasDialogTemplate(UIProc::CUIMgr& manager, UINT dialogId) noexcept {
  return manager.GetTemplates().GetDlgTemplate(manager.Strings(), dialogId) != nullptr;
}

void CutAtLineBreak(std::wstring& text) { text = text.substr(0, text.find(L"\r\n")); }

void TrimTrailingBlanks(std::wstring& text) {
  constexpr wchar_t kIdeographicSpace = L'\u3000';
  while (text.size() >= 2) {
    if (text.ends_with(L"\r\n")) {
      text.resize(text.size() - 2);
    } else if (text.back() == L' ' || text.back() == kIdeographicSpace) {
      text.pop_back();
    } else {
      break;
    }
  }
}
