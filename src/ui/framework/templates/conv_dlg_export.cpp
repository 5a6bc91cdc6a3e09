// The writing half of the template converter: dialog resources to the dialog-template XML that it reads (DlgTmplXML),
// string tables to string data, templates to CSV lines, and the texts that the string-fit check measures.

#include <algorithm>
#include <string>
#include <string_view>

#include "base/files.h"
#include "base/text.h"
#include "core/model_names.h"
#include "printer/ui_resource.h"
#include "ui/framework/data/id_data.h"
#include "ui/framework/data/page_data.h"
#include "ui/framework/templates/conv_dlg_tmpl.h"
#include "ui/framework/templates/dialog_resource.h"

namespace UIProc {
namespace {

// A text buffer of the export holds 1,024 characters with its terminator.
constexpr size_t kMaxExportText = 1023;
constexpr UINT kFirstExportedString = kSecondStringSet;
constexpr UINT kLastExportedString = 19999;
constexpr WORD kButtonClass = 0x80;
constexpr WORD kStaticClass = 0x82;
// Whose rows name the control that stands in for them.
constexpr UINT kAliasedButtons[] = {IDOK, IDCANCEL, 10004};

std::wstring Hex(DWORD value, bool upper = true) {
  wchar_t text[16]{};
  swprintf(text, std::size(text), upper ? L"0x%X" : L"0x%x", value);
  return text;
}

std::wstring Number(long long value) { return std::to_wstring(value); }

// " name='value'"
std::wstring Attr(std::wstring_view name, std::wstring_view value) {
  return L" " + std::wstring{name} + L"='" + std::wstring{value} + L"'";
}

// The first mark: "#n" for an ampersand before character n, or the letter of a "(&X)".
std::optional<std::wstring> AcceleratorOf(std::wstring_view title) {
  for (size_t at = 0; at < title.size(); ++at) {
    if (title[at] != L'&' && !(title[at] == L'(' && at + 1 < title.size() && title[at + 1] == L'&')) continue;
    if (title[at] == L'(') {
      if (at + 2 >= title.size()) return std::nullopt;
      return std::wstring(1, title[at + 2]);
    }
    if (at + 1 < title.size() && title[at + 1] == L'&') {
      ++at;
      continue;
    }
    return L"#" + std::to_wstring(at);
  }
  return std::nullopt;
}

std::wstring NameText(const ResourceName& name) { return name.ordinal ? std::wstring{} : name.name; }

// An ordinal as it is, a name as its row of the common-control classes (DlgCtrlClassTable), or 0.
UINT ClassNumber(const ResourceName& windowClass) {
  return windowClass.ordinal ? windowClass.ordinal : FindDlgCtrlClassIndex(windowClass.name);
}

// The dialog of that id in the language, or in any.
ByteView FindDialog(HMODULE module, WORD dialogId, LANGID language) {
  HRSRC found = FindResourceExW(module, RT_DIALOG, MAKEINTRESOURCEW(dialogId), language);
  if (!found) found = FindResourceW(module, MAKEINTRESOURCEW(dialogId), RT_DIALOG);
  const void* data = found ? LockResource(LoadResource(module, found)) : nullptr;
  if (!data) return {};
  return {static_cast<const BYTE*>(data), SizeofResource(module, found)};
}

const IDDataRow* FindRow(IDDataTable table, UINT controlId) {
  if (table.empty()) return nullptr;
  const auto rows = table.subspan(1);
  const auto row = std::ranges::find(rows, controlId, &IDDataRow::nID);
  return row == rows.end() ? nullptr : &*row;
}

}  // namespace

std::wstring EscapeXmlText(std::wstring_view text, bool keepDoubleAmpersand) {
  std::wstring out;
  const auto put = [&](std::wstring_view piece) {
    if (out.size() + piece.size() > kMaxExportText) return false;
    out += piece;
    return true;
  };
  for (size_t at = 0; at < text.size(); ++at) {
    const wchar_t unit = text[at];
    const bool ampersandFollows = at + 1 < text.size() && text[at + 1] == L'&';
    bool fits = true;
    if (unit == L'&' && ampersandFollows) {
      if (keepDoubleAmpersand) fits = put(L"&amp;&amp;");
      ++at;
    } else if (unit == L'(' && ampersandFollows) {
      // "(&X)" is the accelerator, which the file keeps apart.
      at = std::min(at + 3, text.size());
    } else if (unit == L'&') {
    } else if (unit == L'<') {
      fits = put(L"&lt;");
    } else if (unit == L'>') {
      fits = put(L"&gt;");
    } else if (unit == L'\'') {
      fits = put(L"&apos;");
    } else if (unit == L'"') {
      fits = put(L"&quot;");
    } else if (unit == L'\r') {
      fits = put(L"&#13;");
    } else if (unit == L'\n') {
      fits = put(L"&#10;");
    } else {
      fits = put(std::wstring_view{&unit, 1});
    }
    if (!fits) break;
  }
  return out;
}

bool CConvDlgTmpl::WriteDlgXML(const CUIPageResource& strings, WORD dialogId, CIDData* tables,
                               const CUIPageData* pageData, std::wstring& out) noexcept {
  return Guarded(false, [&] {
    if (!strings.Module()) return false;
    // A copy, so that nothing is read from the module while the text grows.
    const ByteView found = FindDialog(strings.Module(), dialogId, language_);
    const Bytes copy{found.begin(), found.end()};
    const auto dialog = ReadDialogResource(copy);
    if (!dialog) return false;

    const IDDataTable table = tables ? tables->GetIDTable(dialogId).value_or(IDDataTable{}) : IDDataTable{};
    std::wstring block = L"\t<F" + Attr(dlg::kId, Number(dialogId)) + Attr(dlg::kStyle, Hex(dialog->style)) + L" >\r\n";
    block += L"\t\t<h" + Attr(dlg::kId, Hex(language_, false)) +
             Attr(dlg::kTypeface, EscapeXmlText(dialog->typeface, false)) +
             Attr(dlg::kText, EscapeXmlText(dialog->caption, false)) +
             Attr(dlg::kPointSize, Number(dialog->pointSize)) + Attr(dlg::kLeft, Number(dialog->x)) +
             Attr(dlg::kTop, Number(dialog->y)) + Attr(dlg::kWidth, Number(dialog->cx)) +
             Attr(dlg::kHeight, Number(dialog->cy));
    if (!table.empty() && table.front().nHelpID) {
      block += Attr(dlg::kHelpTopic, Number(table.front().nHelpID));
    }
    block += L" />\r\n";

    for (const DialogResourceItem& item : dialog->items) {
      const auto controlId = LOWORD(item.id);
      block += L"\t\t<E" + Attr(dlg::kId, Number(controlId)) +
               Attr(dlg::kClass, Number(ClassNumber(item.windowClass))) + Attr(dlg::kStyle, Hex(item.style));
      if (const IDDataRow* row = FindRow(table, controlId)) {
        block += Attr(dlg::kCreate, row->bCreate ? token::kTrue : token::kFalse);
        const bool aliased = std::ranges::find(kAliasedButtons, controlId) != std::end(kAliasedButtons);
        if (aliased && !row->bCreate && row + 1 < table.data() + table.size()) {
          block += Attr(dlg::kAlias, Number((row + 1)->nID));
        }
        if (row->nToolTipID) block += Attr(dlg::kToolTip, Number(row->nToolTipID));
        if (row->nHelpID) block += Attr(dlg::kHelpTopic, Number(row->nHelpID));
      }
      if (const CtrlBinding binding = pageData ? pageData->GetCtrlBinding(controlId) : CtrlBinding{};
          binding.function) {
        block += Attr(dlg::kFunction, Number(binding.function));
        if (binding.item >= 0) {
          const auto item32 = static_cast<uint32_t>(binding.item);
          block += Attr(dlg::kItem,
                        HIWORD(item32) ? Number(LOWORD(item32)) + L":" + Number(HIWORD(item32)) : Number(item32));
        }
      }
      block += L">\r\n";

      const std::wstring title = NameText(item.title);
      block += L"\t\t\t<h" + Attr(dlg::kId, Hex(language_, false)) + Attr(dlg::kText, EscapeXmlText(title, true)) +
               Attr(dlg::kLeft, Number(item.x)) + Attr(dlg::kTop, Number(item.y)) + Attr(dlg::kWidth, Number(item.cx)) +
               Attr(dlg::kHeight, Number(item.cy));
      if (const auto accelerator = AcceleratorOf(title)) {
        block += Attr(dlg::kAccelerator, EscapeXmlText(*accelerator, true));
      }
      block += L"/>\r\n\t\t</E>\r\n";
    }
    out += block + L"\t</F>\r\n";
    return true;
  });
}

bool CConvDlgTmpl::WriteStringTableXML(const CUIPageResource& strings, std::wstring& out) noexcept {
  return Guarded(false, [&] {
    std::wstring block = L"\t<F" + Attr(dlg::kId, Hex(language_)) + L" >\r\n";
    for (UINT id = kFirstExportedString; id <= kLastExportedString; ++id) {
      wchar_t text[kMaxExportText + 1]{};
      if (LoadStringW(strings.Module(), id, text, static_cast<int>(std::size(text))) <= 0) continue;
      block += L"\t\t<E" + Attr(dlg::kId, Number(id - kFirstExportedString)) + L" w=\"" + EscapeXmlText(text, true) +
               L"\" />\r\n";
    }
    out += block + L"\t</F>\r\n";
    return true;
  });
}

bool CConvDlgTmpl::WriteUTF8File(const std::wstring& path, std::wstring_view text, bool utf8) noexcept {
  return Guarded(false, [&] {
    const UniqueKernelHandle file = OpenFileHandle(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS);
    if (!file) return false;
    if (!utf8) {
      if (text.empty()) return false;
      constexpr BYTE kMark[] = {0xFF, 0xFE};
      return WriteAll(file.get(), kMark) && WriteAll(file.get(), BytesOfText(text));
    }
    const std::string converted = WideToUtf8(text);
    if (converted.empty() != text.empty()) return false;
    constexpr BYTE kMark[] = {0xEF, 0xBB, 0xBF};
    return WriteAll(file.get(), kMark) && WriteAll(file.get(), BytesOfText(converted)) &&
           WriteAll(file.get(), BytesOfText(std::string_view{" "}));
  });
}

void CConvDlgTmpl::WriteCsvLines(const DialogDescription& dialog) {
  if (!dialog.hasLanguage) return;
  WriteCsvLine(csv_, dialog, nullptr);
  for (const ControlDescription& control : dialog.controls) {
    if (control.hasLanguage) WriteCsvLine(csv_, dialog, &control);
  }
}

void CConvDlgTmpl::WriteCsvLine(std::wstring& out, const DialogDescription& dialog, const ControlDescription* control) {
  const auto text = [](const DlgText& value) { return value.stringId ? std::wstring{} : value.text; };
  const auto place = [](const DlgPlace& at) {
    return Number(at.cy) + L"," + Number(at.cx) + L"," + Number(at.y) + L"," + Number(at.x);
  };
  if (!control) {
    out += L"," + Number(dialog.category) + L"," + text(dialog.caption) + L"," + Number(dialog.caption.stringId) +
           L",," + Number(dialog.id) + L",,,," + place(dialog.place) + L"," + Hex(dialog.style) + L"," +
           Number(dialog.helpTopic) + L",0," + Number(dialog.pointSize) + L"," + dialog.typeface + L",,\r\n";
    return;
  }
  out += L"," + Number(control->windowClass) + L",\"" + text(control->title) + L"\"," +
         Number(control->title.stringId) + L"," + control->accelerator + L"," + Number(control->id) + L"," +
         Number(control->aliasId) + L"," + Number(control->function) + L"," + Number(control->item) + L"," +
         place(control->place) + L"," + Hex(control->style) + L"," + Number(control->helpTopic) + L"," +
         Number(control->toolTipId) + L",,," + Number(control->create ? 1 : 0) + L"," + Number(control->variant) +
         L"\r\n";
}

bool CConvDlgTmpl::CollectTextCheck(UINT dialogId, const ControlDescription& control) {
  if (!control.hasLanguage || (control.windowClass != kButtonClass && control.windowClass != kStaticClass)) {
    return true;
  }
  return Attempt([&] {
    textChecks_[dialogId].push_back({.controlId = control.id,
                                     .cy = static_cast<UINT>(control.place.cy),
                                     .cx = static_cast<UINT>(control.place.cx),
                                     .x = static_cast<UINT>(control.place.x),
                                     .y = static_cast<UINT>(control.place.y),
                                     .text = control.title.text,
                                     .accelerator = control.accelerator});
  });
}

}  // namespace UIProc
