// Builds every dialog in every language of the string data and lists each button or static text that its text
// overflows.

#include <windows.h>

#include <commdlg.h>

#include <string>

#include "base/bytes.h"
#include "base/files.h"
#include "base/handles.h"
#include "base/text.h"
#include "maker/dev_tools.h"
#include "printer/ui_resource.h"
#include "ui/framework/templates/conv_dlg_tmpl.h"
#include "vqui.h"

namespace {

constexpr int kListId = 4096;
constexpr int kLogButton = 4097;
constexpr int kCleanButton = 4098;
constexpr UINT kSaveMessage = WM_USER + 1;
constexpr size_t kMaxListedText = 256;
constexpr auto kLogName = L"AutoCheck.txt";

// The list window, and where its entries are written when the run ends.
class CAutoCheckString {
 public:
  CAutoCheckString() = default;
  CAutoCheckString(const CAutoCheckString&) = delete;
  CAutoCheckString& operator=(const CAutoCheckString&) = delete;
  // Runs on every way out of AutoCheckString, also after an exception. SendMessageW returns only
  // when the list is saved, so logPath_ is still alive while the window reads it, and the window
  // closes only afterwards. An empty path is sent as null, which makes SaveCheckList ask the user
  // for a file.
  virtual ~CAutoCheckString() {
    if (!list_) return;
    SendMessageW(list_, kSaveMessage, reinterpret_cast<WPARAM>(logPath_.empty() ? nullptr : logPath_.c_str()), 0);
    SendMessageW(list_, WM_CLOSE, 0, 0);
  }

  HWND list_ = nullptr;
  // Set by CheckDialogTexts to a file beside the template. It stays empty when no dialog had a
  // text to check.
  std::wstring logPath_;
};

void AddItem(ByteWriter& out, DWORD style, short x, short y, short cx, short cy, WORD id, WORD windowClass,
             std::wstring_view text) {
  // Windows expects each item of a dialog template on a DWORD boundary. An item whose text has
  // four characters takes 34 bytes, so two bytes of padding must come before the next one.
  out.Align(sizeof(DWORD));
  out.U32(style);
  out.U32(0);
  for (const short value : {x, y, cx, cy}) out.U16(static_cast<WORD>(value));
  out.U16(id);
  // This word says that a number of a system window class follows instead of a class name: 0x80 is
  // a button, 0x83 a list box.
  out.U16(0xFFFF);
  out.U16(windowClass);
  out.TerminatedText(text);
  out.U16(0);
}

Bytes BuildCheckListTemplate() {
  constexpr DWORD kDialogStyle = 0x90C800C0;
  constexpr DWORD kListStyle = 0x50A10109;
  constexpr DWORD kButtonStyle = 0x50010000;
  ByteWriter out;
  out.U32(kDialogStyle);
  out.U32(0);
  // The number of items, which must match the AddItem calls below, or Windows reads too few items
  // or runs past the end.
  out.U16(3);
  for (const short value : {0, 0, 300, 200}) out.U16(static_cast<WORD>(value));
  out.U16(0);
  out.U16(0);
  out.TerminatedText(L"Check List");
  out.U16(9);
  out.TerminatedText(L"MS Shell Dlg");
  AddItem(out, kListStyle, 10, 10, 240, 180, kListId, 0x83, L"");
  AddItem(out, kButtonStyle, 260, 40, 30, 14, kLogButton, 0x80, L"Log");
  AddItem(out, kButtonStyle, 260, 60, 30, 14, kCleanButton, 0x80, L"Clean");
  out.Align(sizeof(DWORD));
  return out.Release();
}

// Writes the entries to the given path, or to one that the user picks when the path is null. The
// list itself is left as it is.
void SaveCheckList(HWND window, const wchar_t* path) {
  const HWND list = GetDlgItem(window, kListId);
  std::wstring text;
  const auto count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
  for (int index = 0; index < count; ++index) {
    // The list box answers -1 on an error; the lower limit of 0 turns that into an empty entry
    // instead of a huge size.
    std::wstring entry(static_cast<size_t>(std::max<LRESULT>(0, SendMessageW(list, LB_GETTEXTLEN, index, 0))), L'\0');
    // LB_GETTEXT also writes a terminator, which lands on the string's own. Its return value then
    // sets the true length, since the length asked for before may be larger than the text.
    entry.resize(static_cast<size_t>(
        std::max<LRESULT>(0, SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(entry.data())))));
    // Control texts may contain line breaks; without them each entry stays one line of the file.
    std::erase_if(entry, [](wchar_t unit) { return unit == L'\r' || unit == L'\n'; });
    text += entry + L"\n";
  }

  std::wstring chosen;
  if (path) {
    chosen = path;
  } else {
    // The zeros matter: the dialog takes the buffer's content as the first file name to show, and
    // an empty one shows none.
    std::wstring buffer(520, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = window;
    dialog.lpstrFilter = L"txt files(*.txt)\0*.txt\0all files(*.*)\0*.*\0";
    dialog.lpstrFile = buffer.data();
    dialog.nMaxFile = static_cast<DWORD>(buffer.size());
    dialog.lpstrTitle = L"Save";
    dialog.lpstrDefExt = L"txt";
    dialog.Flags = OFN_OVERWRITEPROMPT;
    // After a cancel nothing is written.
    if (!GetSaveFileNameW(&dialog)) return;
    chosen = buffer.c_str();
  }
  // A list from an earlier run is replaced, not extended.
  const UniqueKernelHandle file = OpenFileHandle(chosen, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS);
  if (file) WriteAll(file.get(), BytesOfText(WideToAnsiString(text)));
}

// Handles the list window. Guarded keeps an exception from SaveCheckList from passing through the
// Windows code that called this procedure, and answers FALSE instead.
INT_PTR CALLBACK CheckListDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
  return Guarded(FALSE, [&]() -> INT_PTR {
    switch (message) {
      case WM_INITDIALOG:
        return TRUE;
      case WM_MOVE:
        InvalidateRect(window, nullptr, TRUE);
        return FALSE;
      case WM_CLOSE:
        // The window is modeless, so it is destroyed directly; EndDialog is only for modal
        // dialogs.
        DestroyWindow(window);
        return TRUE;
      case WM_COMMAND:
        if (LOWORD(wParam) == kLogButton) SaveCheckList(window, nullptr);
        if (LOWORD(wParam) == kCleanButton) SendDlgItemMessageW(window, kListId, LB_RESETCONTENT, 0, 0);
        return TRUE;
      case kSaveMessage:
        SaveCheckList(window, reinterpret_cast<const wchar_t*>(wParam));
        return TRUE;
      default:
        return FALSE;
    }
  });
}

// Handles a dialog under test. Its lParam at creation is the event that CheckDialogTexts waits
// for.
INT_PTR CALLBACK CheckedDialogProc(HWND dialog, UINT message, WPARAM /*wParam*/, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      SetEvent(reinterpret_cast<HANDLE>(lParam));
      return TRUE;
    case WM_MOVE:
      InvalidateRect(dialog, nullptr, TRUE);
      return FALSE;
    case WM_CLOSE:
      DestroyWindow(dialog);
      return TRUE;
    case WM_DESTROY:
      return TRUE;
    default:
      return FALSE;
  }
}

// A button or static that shows a picture in its place never shows its text.
bool ShowsText(HWND control) {
  // A record without a matching control is still measured.
  if (!control) return true;
  wchar_t name[16]{};
  GetClassNameW(control, name, static_cast<int>(std::size(name)));
  const auto style = static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE));
  if (lstrcmpiW(name, L"Button") == 0) {
    // An owner-drawn button paints itself, so the width of its text says nothing about what is
    // seen.
    return (style & (BS_ICON | BS_BITMAP)) == 0 && (style & BS_TYPEMASK) != BS_OWNERDRAW;
  }
  const DWORD type = style & SS_TYPEMASK;
  // Every class other than Button is judged by the static types. Left, centre and right are 0 to
  // 2, so SS_ICON, which is 3, is left out.
  return type <= SS_RIGHT || type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP;
}

// If measuring fails the width stays 0, and the text counts as fitting.
int TextWidth(HDC dc, std::wstring_view text) {
  SIZE size{};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  return size.cx;
}

// Builds the dialog, compares each recorded text with the width of its control and adds a line to
// the list for each one that is too wide. The result tells whether the check could run, not
// whether the texts fit.
bool CheckDialogTexts(CAutoCheckString& checker, const std::wstring& templatePath, const DLGTEMPLATE& dialogTemplate,
                      UINT dialogId, const std::vector<UIProc::TextCheckRecord>& records, LANGID language) {
  if (records.empty()) return true;
  checker.logPath_ = std::wstring{FolderOf(templatePath)} + kLogName;
  const UniqueKernelHandle ready{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
  if (!ready) return false;
  const UniqueWindow dialog{CreateDialogIndirectParamW(GetModuleHandleW(nullptr), &dialogTemplate, nullptr,
                                                       CheckedDialogProc, reinterpret_cast<LPARAM>(ready.get()))};
  // This test must come before the wait: without a dialog nobody sets the event, and the wait has
  // no time limit. With one, WM_INITDIALOG has already set it.
  if (!dialog) return false;
  WaitForSingleObject(ready.get(), INFINITE);

  for (const UIProc::TextCheckRecord& record : records) {
    if (record.text.empty()) continue;
    const HWND control = GetDlgItem(dialog.get(), static_cast<int>(record.controlId));
    if (!ShowsText(control)) continue;
    RECT box{static_cast<LONG>(record.x), static_cast<LONG>(record.y), static_cast<LONG>(record.x + record.cx),
             static_cast<LONG>(record.cy)};
    // Turns dialog units into pixels by the dialog's own font. With a base width of 6 pixels, x 10
    // and cx 40 give the edges 15 and 75, so 60 pixels are free. Only the horizontal edges are
    // used.
    MapDialogRect(dialog.get(), &box);
    const int width = [&] {
      const ScopedWindowDC dc{control};
      const HGDIOBJ font = control ? reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)) : nullptr;
      // Without a font of its own the control draws with the device context's, which a null one leaves in place.
      const ScopedSelect selected{dc.get(), font};
      return TextWidth(dc.get(), record.text);
    }();
    // A text that fills the width exactly still fits; in the example above one of 61 pixels is
    // listed.
    if (width <= box.right - box.left) continue;

    wchar_t entry[512]{};
    // The text is cut to 256 characters so that it fits the buffer of 512 together with the
    // numbers. Language 0x0409, dialog 120 and control 1001 begin as "LangID:0x0409 DialogID:0120
    // ControlID:01001".
    swprintf(entry, std::size(entry), L"LangID:0x%04x DialogID:%04d ControlID:%05d String:%ls", language, dialogId,
             record.controlId, record.text.substr(0, kMaxListedText).c_str());
    SendDlgItemMessageW(checker.list_, kListId, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
  }
  return true;
}

}  // namespace

// Checks the languages one after another into a single list window. A filter of 0 takes them all,
// another value only the language equal to it. FALSE means that the run could not start; texts
// that overflow do not change the result.
BOOL WINAPI AutoCheckString(const char* templatePath, BOOL showPreview, LANGID filter) {
  return Guarded(FALSE, [&] {
    const auto path = PickTemplateFile(templatePath);
    if (!path) return FALSE;
    const std::wstring name{FileNameOf(*path)};
    UIProc::CUIPageResource strings;
    strings.SetStringDataPath(StringDataOf(*path, ModelPrefixOf(name)));
    const std::vector<LANGID> languages = strings.GetXMLLanguages();
    if (languages.empty()) return FALSE;

    // Declared before the window exists and destroyed after the loop, so the log is written once,
    // with the entries of all languages. If the window cannot be made its destructor does nothing.
    CAutoCheckString checker;
    const Bytes listTemplate = BuildCheckListTemplate();
    checker.list_ =
        CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(listTemplate.data()),
                                   nullptr, CheckListDialogProc, 0);
    if (!checker.list_) return FALSE;

    for (const LANGID language : languages) {
      if (filter != 0 && filter != language) continue;
      UIProc::CConvDlgTmpl converter;
      converter.SetInfo({}, {}, {}, language);
      strings.SetConfiguredLanguage(language);
      // A language that cannot be converted is skipped, and the others are still checked.
      if (!converter.ConvertXMLToDlgTmpl(&strings, UIProc::kAllDialogs, UIProc::DLGCONV_TEXTCHECK, *path)) continue;
      for (const auto& [dialogId, records] : converter.GetTextChecks()) {
        const DLGTEMPLATE* built = converter.GetDlgTemplate(strings, dialogId);
        if (!built) continue;
        // A page is a child of its sheet; alone it must be a window of its own. The template is the converter's copy.
        auto* shown = const_cast<DLGTEMPLATE*>(built);
        shown->style = (shown->style & ~(WS_CHILD | WS_POPUP)) | WS_POPUP;
        // The result is ignored, so a dialog that cannot be built does not end the run.
        CheckDialogTexts(checker, *path, *shown, dialogId, records, language);
      }
      if (showPreview) PreviewTemplate(*path, language);
    }
    return TRUE;
  });
}
