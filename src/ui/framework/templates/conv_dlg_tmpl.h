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
// Turns a text into what an attribute value may hold, and drops the accelerator marks; the result has at most 1,023
// characters, and no entity is cut. With `keepDoubleAmpersand` a "&&" stays as two escaped ampersands.
std::wstring EscapeXmlText(std::wstring_view text, bool keepDoubleAmpersand);

// What a conversion does with each dialog.
enum DlgConvFlags : DWORD {
  DLGCONV_BUILD = 1,      // caches its template and files its control table
  DLGCONV_CSV = 2,        // adds its lines to the CSV text, which the end of the conversion writes
  DLGCONV_BINDINGS = 4,   // hands its bindings to the page data
  DLGCONV_TEXTCHECK = 8,  // keeps the place and text of each of its buttons and static texts
};

// The template of each dialog id, built once. A property sheet writes into the templates of its pages, so each is a
// block of its own.
using DlgTmplXMLCache = std::map<UINT, Bytes>;
// A button or static text whose text must fit it. Sizes are in dialog units.
struct TextCheckRecord {
  UINT controlId = 0;
  UINT cy = 0;
  UINT cx = 0;
  UINT x = 0;
  UINT y = 0;
  std::wstring text;  // string references resolved, without the accelerator
  std::wstring accelerator;
};

class CIDData;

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
  // The writing half, for the tools that export a resource module to XML and the XML to CSV. Each appends to `out`.
  // Null tables or page data leave out what they would give.
  bool WriteDlgXML(const CUIPageResource& strings, WORD dialogId, CIDData* tables, const CUIPageData* pageData,
                   std::wstring& out) noexcept;
  bool WriteStringTableXML(const CUIPageResource& strings, std::wstring& out) noexcept;
  // Created anew. As UTF-8 with its mark and a closing space, or as UTF-16 with its mark, where an empty text gives
  // an empty file and false.
  static bool WriteUTF8File(const std::wstring& path, std::wstring_view text, bool utf8) noexcept;
  // Where a conversion with DLGCONV_CSV writes its lines.
  void SetCsvPath(std::wstring path) { csvPath_ = std::move(path); }
  // What conversions with DLGCONV_TEXTCHECK found, by dialog id, in the file's order.
  const std::map<UINT, std::vector<TextCheckRecord>>& GetTextChecks() const noexcept { return textChecks_; }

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
  void WriteCsvLines(const DialogDescription& dialog);
  static void WriteCsvLine(std::wstring& out, const DialogDescription& dialog, const ControlDescription* control);
  bool CollectTextCheck(UINT dialogId, const ControlDescription& control);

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
  std::wstring csvPath_;
  std::wstring csv_;
  std::map<UINT, std::vector<TextCheckRecord>> textChecks_;
};

}  // namespace UIProc
