#include "ui/framework/templates/conv_dlg_tmpl.h"

#include <utility>

#include "base/module.h"
#include "base/text.h"
#include "core/model_names.h"
#include "printer/ui_resource.h"
#include "printer/xml_reader.h"
#include "storage/trace.h"
#include "ui/framework/data/page_data.h"
#include "ui/framework/ids/dialog_ids.h"

using UICore::XmlElement;

namespace UIProc {
namespace {

constexpr UINT kFirstAlternateDialog = PAGEID_BASE + kAlternateDialogOffset;

// Unsigned, because a style uses all 32 bits.
uint32_t NumberOf(const XmlElement& element, std::wstring_view name, uint32_t absent = 0) {
  const auto text = element.Attribute(name);
  return text ? ParseUnsigned(*text) : absent;
}

int SignedOf(const XmlElement& element, std::wstring_view name, int absent = 0) {
  return static_cast<int>(NumberOf(element, name, absent));
}

DlgPlace PlaceOf(const XmlElement& block) {
  return {SignedOf(block, dlg::kLeft), SignedOf(block, dlg::kTop), SignedOf(block, dlg::kWidth),
          SignedOf(block, dlg::kHeight)};
}

// Lower is better.
enum LanguageFit { kExact, kSameLanguage, kEnglish, kNoFit };

LanguageFit FitOf(uint32_t offered, LANGID wanted) noexcept {
  if (offered == wanted) return kExact;
  if (PRIMARYLANGID(offered) == PRIMARYLANGID(wanted)) return kSameLanguage;
  return PRIMARYLANGID(offered) == PRIMARYLANGID(FALLBACK_LANGID) ? kEnglish : kNoFit;
}

// A copy, because a property sheet writes into the templates of its pages. Empty when the module has no such dialog.
Bytes CopyResourceBlock(HMODULE module, UINT dialogId) {
  if (!module || dialogId > MAXWORD) return {};
  const ByteView resource = ResourceBytes(module, MAKEINTRESOURCEW(dialogId), RT_DIALOG);
  return resource.size() >= sizeof(DLGTEMPLATE) ? Bytes(resource.begin(), resource.end()) : Bytes{};
}

}  // namespace

CConvDlgTmpl::CConvDlgTmpl() = default;
CConvDlgTmpl::~CConvDlgTmpl() = default;

void CConvDlgTmpl::SetInfo(std::wstring_view printerName, std::wstring_view dataFile, std::wstring_view modelFolder,
                           LANGID language) {
  if (!printerName.empty()) printerName_ = printerName;
  if (!dataFile.empty()) dataFile_ = dataFile;
  if (!modelFolder.empty()) modelFolder_ = modelFolder;
  language_ = language;
}

const DLGTEMPLATE* CConvDlgTmpl::GetDlgTemplate(CUIPageResource& strings, UINT dialogId) noexcept {
  WriteTrace("CConvDlgTmpl::GetDlgTemplate START");
  if (dialogId != kAllDialogs && !templates_.contains(dialogId) && !GetDlgTemplateByXML(strings, dialogId)) {
    Attempt([&] { GetDlgTemplateFromResource(strings, dialogId); });
  }
  WriteTrace("CConvDlgTmpl::GetDlgTemplate END");
  const auto cached = templates_.find(dialogId);
  return cached == templates_.end() ? nullptr : reinterpret_cast<const DLGTEMPLATE*>(cached->second.data());
}

bool CConvDlgTmpl::GetDlgTemplateByXML(CUIPageResource& strings, UINT dialogId) noexcept {
  WriteTrace("CConvDlgTmpl::GetDlgTemplateByXML START");
  const bool converted = ConvertXMLToDlgTmpl(&strings, dialogId, DLGCONV_BUILD);
  WriteTrace("CConvDlgTmpl::GetDlgTemplateByXML END");
  return converted;
}

void CConvDlgTmpl::GetDlgTemplateFromResource(const CUIPageResource& strings, UINT dialogId) {
  if (Bytes block = CopyResourceBlock(strings.Module(), dialogId); !block.empty()) {
    templates_.try_emplace(dialogId, std::move(block));
  }
}

void CConvDlgTmpl::ConvertXMLToCtrlTbl(CUIPageData& pageData) noexcept {
  WriteTrace("CConvDlgTmpl::ConvertXMLToCtrlTbl START");
  bindingsTarget_ = &pageData;
  ConvertXMLToDlgTmpl(nullptr, kAllDialogs, DLGCONV_BINDINGS);
  bindingsTarget_ = nullptr;
  WriteTrace("CConvDlgTmpl::ConvertXMLToCtrlTbl END");
}

bool CConvDlgTmpl::ConvertXMLToDlgTmpl(CUIPageResource* strings, UINT dialogId, DWORD flags,
                                       const std::wstring& path) noexcept {
  return Guarded(false, [&] {
    if (((flags & DLGCONV_BUILD) && !strings) || !OpenTemplateFile(path)) return false;
    const std::vector<XmlElement> selected = SelectDialogs(dialogId);
    for (const XmlElement& element : selected) {
      if ((flags & DLGCONV_BINDINGS) && bindingsTarget_) AddBindings(element);
      if (flags & (DLGCONV_CSV | DLGCONV_TEXTCHECK)) {
        const DialogDescription dialog = ReadDialog(element, strings);
        if (flags & DLGCONV_CSV) WriteCsvLines(dialog);
        for (const ControlDescription& control : dialog.controls) {
          if ((flags & DLGCONV_TEXTCHECK) && !CollectTextCheck(dialog.id, control)) return false;
        }
      }
      if (!(flags & DLGCONV_BUILD)) continue;
      const DialogDescription dialog = ReadDialog(element, strings);
      const UINT templateId = dialogId == kAllDialogs ? dialog.id : dialogId;
      templates_.try_emplace(templateId, BuildDlgTemplate(dialog));
      strings->RegisterIDTable(templateId, BuildIDTable(dialog, templateId));
    }
    if ((flags & DLGCONV_CSV) && !WriteUTF8File(csvPath_, std::exchange(csv_, {}), false)) return false;
    return !selected.empty();
  });
}

bool CConvDlgTmpl::OpenTemplateFile(const std::wstring& path) {
  if (!reader_) {
    reader_ = std::make_unique<CXmlToSTL>();
    const auto file = path.empty() ? FindTemplateFile() : path;
    if (!file || !reader_->Open(*file)) return false;
    for (const XmlElement& dialog : reader_->Root().Find(dlg::kRootTag).Children(dlg::kDialogTag)) {
      if (dialog.Child()) dialogs_.push_back(dialog);
    }
  }
  return reader_->HasDocument();
}

std::optional<std::wstring> CConvDlgTmpl::FindTemplateFile() const {
  if (dataFile_.empty() || (printerName_.empty() && modelFolder_.empty())) return std::nullopt;
  CFilePagePath locator;
  if (printerName_.empty()) {
    locator.Init(dataFile_);
    locator.SetExtFileFolder(modelFolder_);
  } else {
    locator.InitForPrinter(printerName_, dataFile_);
  }
  return locator.GetFilePath(GetFileKind());
}

std::vector<XmlElement> CConvDlgTmpl::SelectDialogs(UINT dialogId) const {
  if (dialogId == kAllDialogs) return dialogs_;
  // An alternate template shares the description of the primary one.
  const UINT described = dialogId >= kFirstAlternateDialog ? dialogId - kAlternateDialogOffset : dialogId;
  for (const XmlElement& dialog : dialogs_) {
    if (NumberOf(dialog, dlg::kId) == described) return {dialog};
  }
  return {};
}

CConvDlgTmpl::LanguageBlock CConvDlgTmpl::MatchLanguage(const XmlElement& parent) const {
  const LANGID wanted = language_ ? language_ : GetUserDefaultLangID();
  LanguageBlock best;
  LanguageFit bestFit = kNoFit;
  for (const XmlElement& block : parent.Children(dlg::kLanguageTag)) {
    const LanguageFit fit = FitOf(NumberOf(block, dlg::kId), wanted);
    if (fit >= bestFit) continue;
    bestFit = fit;
    best = {block, fit == kEnglish ? FALLBACK_LANGID : wanted};
    if (fit == kExact) break;
  }
  return best;
}

DialogDescription CConvDlgTmpl::ReadDialog(const XmlElement& element, CUIPageResource* strings) const {
  DialogDescription dialog;
  dialog.id = NumberOf(element, dlg::kId);
  dialog.category = NumberOf(element, dlg::kClass);
  dialog.style = NumberOf(element, dlg::kStyle);
  dialog.extendedStyle = NumberOf(element, dlg::kExtendedStyle);
  if (const LanguageBlock block = MatchLanguage(element); block.element) ReadDialogLanguage(block, strings, dialog);

  // What the dialog says for all languages wins.
  const TextSource neutral{strings, LANG_NEUTRAL};
  if (auto caption = GetTextAttr(element, dlg::kText, neutral)) dialog.caption = std::move(*caption);
  if (auto typeface = GetTextAttr(element, dlg::kTypeface, neutral)) dialog.typeface = std::move(typeface->text);

  for (const XmlElement& control : element.Children(dlg::kControlTag)) {
    dialog.controls.push_back(ReadControl(control, strings));
  }
  return dialog;
}

void CConvDlgTmpl::ReadDialogLanguage(const LanguageBlock& block, CUIPageResource* strings,
                                      DialogDescription& dialog) const {
  const TextSource source{strings, block.language};
  dialog.hasLanguage = true;
  dialog.place = PlaceOf(block.element);
  dialog.helpTopic = NumberOf(block.element, dlg::kHelpTopic);
  dialog.pointSize = LOWORD(GetNumberAttr(block.element, dlg::kPointSize, source).value_or(0));
  dialog.caption = GetTextAttr(block.element, dlg::kText, source).value_or(DlgText{});
  dialog.typeface = GetTextAttr(block.element, dlg::kTypeface, source).value_or(DlgText{}).text;
}

ControlDescription CConvDlgTmpl::ReadControl(const XmlElement& element, CUIPageResource* strings) const {
  ControlDescription control;
  control.id = NumberOf(element, dlg::kId);
  control.windowClass = NumberOf(element, dlg::kClass);
  control.style = NumberOf(element, dlg::kStyle);
  control.extendedStyle = NumberOf(element, dlg::kExtendedStyle);
  control.title = GetTextAttr(element, dlg::kText, {strings, LANG_NEUTRAL}).value_or(DlgText{});
  control.helpTopic = NumberOf(element, dlg::kHelpTopic);
  control.toolTipId = NumberOf(element, dlg::kToolTip);
  control.aliasId = LOWORD(NumberOf(element, dlg::kAlias));
  control.create = element.Attribute(dlg::kCreate) == token::kTrue;
  control.variant = NumberOf(element, dlg::kVariant);
  control.function = NumberOf(element, dlg::kFunction);
  control.item = SignedOf(element, dlg::kItem, CtrlBinding::kWholeFunction);
  if (const LanguageBlock block = MatchLanguage(element); block.element) ReadControlLanguage(block, strings, control);
  return control;
}

void CConvDlgTmpl::ReadControlLanguage(const LanguageBlock& block, CUIPageResource* strings,
                                       ControlDescription& control) const {
  control.hasLanguage = true;
  control.place = PlaceOf(block.element);
  // Its number sign names a position, not a string.
  control.accelerator = block.element.Attribute(dlg::kAccelerator).value_or(std::wstring{});
  if (auto title = GetTextAttr(block.element, dlg::kText, {strings, block.language})) control.title = std::move(*title);
  if (const UINT helpTopic = NumberOf(block.element, dlg::kHelpTopic)) control.helpTopic = helpTopic;
}

// Every opening of a sheet runs this for all dialogs, so it reads no more than it needs.
void CConvDlgTmpl::AddBindings(const XmlElement& dialog) const {
  const UINT dialogId = NumberOf(dialog, dlg::kId);
  for (const XmlElement& control : dialog.Children(dlg::kControlTag)) {
    const FunctionID function = NumberOf(control, dlg::kFunction);
    if (function == 0) continue;
    bindingsTarget_->AddCtrlBinding(
        {dialogId, NumberOf(control, dlg::kId), function, SignedOf(control, dlg::kItem, CtrlBinding::kWholeFunction)});
  }
}

std::optional<DlgText> CConvDlgTmpl::GetTextAttr(const XmlElement& element, std::wstring_view name,
                                                 TextSource source) const {
  auto text = element.Attribute(name);
  if (!text) return std::nullopt;
  if (!text->starts_with(L'#')) return DlgText{std::move(*text)};

  const auto stringId = static_cast<UINT>(ParseLong(std::wstring_view{*text}.substr(1)));
  if (source.strings) text = source.strings->GetStringFromXML(stringId, source.language);
  return DlgText{text.value_or(std::wstring{}), stringId};
}

std::optional<uint32_t> CConvDlgTmpl::GetNumberAttr(const XmlElement& element, std::wstring_view name,
                                                    TextSource source) const {
  const auto value = CConvDlgTmpl::GetTextAttr(element, name, source);
  if (!value || (value->stringId && !source.strings)) return std::nullopt;
  return ParseUnsigned(value->text);
}

}  // namespace UIProc
