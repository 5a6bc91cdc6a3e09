// One dialog of a model's template file in one language, and what Windows and the page object get out of it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "core/core_types.h"
#include "printer/control_table.h"

// The terse vocabulary of a template file.
namespace DlgTmplXML {

inline constexpr std::wstring_view kRootTag = L"T";
inline constexpr std::wstring_view kDialogTag = L"F";
inline constexpr std::wstring_view kControlTag = L"E";
inline constexpr std::wstring_view kLanguageTag = L"h";

inline constexpr std::wstring_view kId = L"a";  // of a dialog, a control or a language
inline constexpr std::wstring_view kClass = L"n";
inline constexpr std::wstring_view kStyle = L"O";
inline constexpr std::wstring_view kExtendedStyle = L"cv";
inline constexpr std::wstring_view kText = L"T";
inline constexpr std::wstring_view kTypeface = L"ad";
inline constexpr std::wstring_view kPointSize = L"B";
inline constexpr std::wstring_view kLeft = L"H";
inline constexpr std::wstring_view kTop = L"V";
inline constexpr std::wstring_view kWidth = L"U";
inline constexpr std::wstring_view kHeight = L"f";
inline constexpr std::wstring_view kHelpTopic = L"bi";
inline constexpr std::wstring_view kToolTip = L"bh";
inline constexpr std::wstring_view kAccelerator = L"bj";
inline constexpr std::wstring_view kCreate = L"bk";
inline constexpr std::wstring_view kAlias = L"bp";
inline constexpr std::wstring_view kVariant = L"cc";
inline constexpr std::wstring_view kFunction = L"b";
inline constexpr std::wstring_view kItem = L"bo";

}  // namespace DlgTmplXML

namespace dlg = DlgTmplXML;

namespace UIProc {

// A text of the file. One that refers to a UI string keeps that string's id.
struct DlgText {
  std::wstring text;
  UINT stringId = 0;
};

// In dialog units.
struct DlgPlace {
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
};

struct ControlDescription {
  UINT id = 0;
  UINT windowClass = 0;  // the ordinal of a predefined class, or an index for LookupDlgCtrlClass
  DWORD style = 0;
  DWORD extendedStyle = 0;
  DlgText title;  // without its accelerator
  UINT helpTopic = 0;
  UINT toolTipId = 0;
  UINT aliasId = 0;  // the factory makes the control's object by this id
  bool create = false;
  UINT variant = 0;
  FunctionID function = 0;
  int item = -1;

  // The rest is the language's, and stays empty when none fits.
  bool hasLanguage = false;
  DlgPlace place;
  std::wstring accelerator;
};

struct DialogDescription {
  UINT id = 0;
  UINT category = 0;  // means nothing to the driver
  DWORD style = 0;
  DWORD extendedStyle = 0;
  DlgText caption;
  std::wstring typeface;
  std::vector<ControlDescription> controls;  // in tab order

  bool hasLanguage = false;
  DlgPlace place;
  WORD pointSize = 0;
  UINT helpTopic = 0;
};

// The size of the block that BuildDlgTemplate makes: the header, then each item on a four-byte boundary.
size_t MeasureDialog(const DialogDescription& dialog);
// A DLGTEMPLATE with its items. A dialog without a fitting language is all zeros: an empty one.
Bytes BuildDlgTemplate(const DialogDescription& dialog);
// The dialog's own row, the rows of the controls that need one, and always one for Cancel.
std::vector<IDDataRow> BuildIDTable(const DialogDescription& dialog, UINT templateId);

}  // namespace UIProc

// Registers a common-control class and gives its name; null for an index that stands for none.
const wchar_t* LookupDlgCtrlClass(UINT index) noexcept;
// The other way round; 0 for any other class.
UINT FindDlgCtrlClassIndex(std::wstring_view className) noexcept;

// "#n" puts the ampersand before character n. Anything else is added in brackets, before a closing "...".
std::wstring ApplyAccelerator(std::wstring text, std::wstring_view accelerator);
