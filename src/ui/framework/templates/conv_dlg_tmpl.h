// Gives the template of every page and dialog: built from the model's XML file, or copied from its resource module.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/error_trap.h"
#include "core/xml/xml_element.h"
#include "storage/locator.h"
#include "ui/framework/templates/dialog_description.h"

class CUIPageData;
class CXmlToSTL;

namespace UIProc {

class CUIPageResource;

inline constexpr UINT kAllDialogs = 0;

// What a conversion does with each dialog.
enum DlgConvFlags : DWORD {
  DLGCONV_BUILD = 1,     // caches its template and files its control table
  DLGCONV_BINDINGS = 4,  // hands its bindings to the page data
};

// The template of each dialog id, built once. A property sheet writes into the templates of its pages, so each is a
// block of its own.
using DlgTmplXMLCache = std::map<UINT, Bytes>;

// The file is opened once, and each dialog is converted once. No operation throws.
class CConvDlgTmpl : public CErrorTrap {
 public:
  CConvDlgTmpl();
  ~CConvDlgTmpl() override;

  // The file is found by the printer and the data file, or without a printer by the data file and the folder. An
  // empty text leaves the one given before. Language 0 is the user's own.
  void SetInfo(std::wstring_view printerName, std::wstring_view dataFile, std::wstring_view modelFolder,
               LANGID language);

  // Null when there is none; otherwise valid while the converter lives.
  const DLGTEMPLATE* GetDlgTemplate(CUIPageResource& strings, UINT dialogId) noexcept;
  bool GetDlgTemplateByXML(CUIPageResource& strings, UINT dialogId) noexcept;
  void ConvertXMLToCtrlTbl(CUIPageData& pageData) noexcept;
  // False when the file has no such dialog. Only DLGCONV_BUILD needs `strings`. An empty path means the model's file.
  bool ConvertXMLToDlgTmpl(CUIPageResource* strings, UINT dialogId, DWORD flags,
                           const std::wstring& path = {}) noexcept;

 protected:
  // Where a text that refers to a UI string is looked up. Without strings the reference stays as it is written.
  struct TextSource {
    CUIPageResource* strings;
    LANGID language;
  };

  virtual ModelFileKind GetFileKind() const noexcept { return ModelFileKind::kDialogTemplates; }
  // Each gives nothing for an attribute that is absent.
  virtual std::optional<uint32_t> GetNumberAttr(const UICore::XmlElement& element, std::wstring_view name,
                                                TextSource source) const;
  virtual std::optional<DlgText> GetTextAttr(const UICore::XmlElement& element, std::wstring_view name,
                                             TextSource source) const;

 private:
  struct LanguageBlock {
    UICore::XmlElement element;
    LANGID language = 0;  // of the strings that it refers to
  };

  bool OpenTemplateFile(const std::wstring& path);
  std::optional<std::wstring> FindTemplateFile() const;
  std::vector<UICore::XmlElement> SelectDialogs(UINT dialogId) const;
  LanguageBlock MatchLanguage(const UICore::XmlElement& parent) const;
  DialogDescription ReadDialog(const UICore::XmlElement& element, CUIPageResource* strings) const;
  void ReadDialogLanguage(const LanguageBlock& block, CUIPageResource* strings, DialogDescription& dialog) const;
  ControlDescription ReadControl(const UICore::XmlElement& element, CUIPageResource* strings) const;
  void ReadControlLanguage(const LanguageBlock& block, CUIPageResource* strings, ControlDescription& control) const;
  void AddBindings(const UICore::XmlElement& dialog) const;
  void GetDlgTemplateFromResource(const CUIPageResource& strings, UINT dialogId);

  std::wstring printerName_;
  std::wstring dataFile_;
  std::wstring modelFolder_;
  LANGID language_ = 0;
  // Made by the first conversion, and without a document when the file could not be read.
  std::unique_ptr<CXmlToSTL> reader_;
  // After the reader, which must outlive its elements.
  std::vector<UICore::XmlElement> dialogs_;
  CUIPageData* bindingsTarget_ = nullptr;
  DlgTmplXMLCache templates_;
};

}  // namespace UIProc
