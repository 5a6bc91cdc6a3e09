// shots FOLDER [VARIANT]: saves a picture of every page, dialog and message of the sample printer, in each language.

#include <algorithm>
#include <cstdio>
#include <cwctype>
#include <stdexcept>

#include "base/files.h"
#include "host/ui/sheets.h"
#include "host/ui/tour.h"
#include "storage/facade.h"
#include "ui/framework/ids/string_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/status/message_dialog.h"
#include "vqui.h"

namespace {

// The name starts the file names, and the id is the language set for the printer.
constexpr struct {
  const wchar_t* name;
  LANGID id;
} kLanguages[] = {{L"en", MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)},
                  {L"de", MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN)}};

// The letters of the titles that ASCII lacks, spelt as German does without them.
struct Spelling {
  wchar_t letter;
  const wchar_t* spelling;
};

// Capitals are spelt in small letters too, because these spellings go into the name as they are,
// past the towlower call.
constexpr Spelling kSpellings[] = {{L'\u00E4', L"ae"}, {L'\u00F6', L"oe"}, {L'\u00FC', L"ue"}, {L'\u00DF', L"ss"},
                                   {L'\u00C4', L"ae"}, {L'\u00D6', L"oe"}, {L'\u00DC', L"ue"}};

// Makes "Über Größe" into "ueber-groesse". Signs that are neither in the table nor ASCII letters,
// digits or spaces are dropped, which keeps slashes and colons out of the path.
std::wstring FileNamePart(std::wstring_view title) {
  std::wstring name;
  for (const wchar_t unit : title) {
    const auto* spelt = std::ranges::find(kSpellings, unit, &Spelling::letter);
    if (spelt != std::end(kSpellings)) {
      name += spelt->spelling;
    } else if (unit < 0x80 && std::iswalnum(unit)) {
      name += static_cast<wchar_t>(std::towlower(unit));
    } else if (unit == L' ') {
      name += L'-';
    }
  }
  return name;
}

template <typename Sheet>
void SaveSheet(const host::Model& model, LANGID language, const std::wstring& prefix) {
  // Each sheet gets a freshly installed printer, so nothing set during one tour carries over to
  // the next.
  const host::Printer printer{model, {.port = L"C:\\job.prn"}};
  // Has to come before the sheet is made, so that it opens in this language.
  DDI::CIFAUDF::SetLangID(printer.driverName(), printer.name(), language);
  Sheet sheet{printer};
  int count = 0;
  host::TakeTour(sheet.user(), sheet, [&](const host::TourStop& stop) {
    // Leaves before the count goes up, so the numbers of the saved pictures have no gaps.
    if (stop.seenBefore) return;
    // Adding 100 and dropping the first digit pads to two places: the seventh picture gives 107
    // and then "07". This holds for up to 99 pictures.
    const std::wstring number = std::to_wstring(100 + ++count).substr(1);
    const std::wstring path =
        prefix + number + L'-' + (stop.isMessage ? L"message" : FileNamePart(stop.title)) + L".png";
    stop.window.Capture().SavePng(path);
    std::printf("%s\n", WideToUtf8(path).c_str());
  });
}

// Only a printer that cannot be asked brings this up, and the sample's port leads to no printer.
void SaveUnreachableMessage(const host::Model& model, LANGID language, const std::wstring& path) {
  const host::Printer printer{model, {.port = L"C:\\job.prn"}};
  DDI::CIFAUDF::SetLangID(printer.driverName(), printer.name(), language);
  // The message needs a manager with loaded settings but no open sheet, so one is set up here by
  // hand, read-only.
  UIProc::CUIProcMgr manager{printer.handle(), UIProc::kReadOnly, UIProc::SheetKind::kDocument};
  host::Require(manager.Init(printer.DefaultDevmode().get()), L"the sample printer's settings do not load");
  // The message box is modal and its call returns only once it is closed, so host::User runs it
  // while this function takes the picture.
  host::User user{
      [&] { UIProc::ShowMessageDialog(manager, IDS_PRINTER_UNREACHABLE, UIProc::MessageMode::kModal, nullptr); }};
  const host::Dialog shown = user.Top();
  shown.Capture().SavePng(path);
  std::printf("%s\n", WideToUtf8(path).c_str());
  // Closes the box, without which the call that Finish waits for would not end.
  shown.Press(VK_ESCAPE);
  user.Finish();
}

void Save(const host::Window& window, const std::wstring& path) {
  window.Capture().SavePng(path);
  std::printf("%s\n", WideToUtf8(path).c_str());
}

// The windows of the maker's tools, which only the English texts of the tools themselves label.
void SaveMakerTools(const host::Model& model, const std::wstring& prefix) {
  const host::Printer printer{model, {.port = L"C:\\job.prn"}};
  {
    host::User user{[&] { EXPORT_OF(printer, ShowUIfromCFGX)(nullptr, printer.name()); }};
    const host::Dialog sheet = user.Top();
    Save(sheet, prefix + L"configuration-sheet.png");
    sheet.Cancel();
    user.Finish();
  }
  // The exports below take narrow strings, hence the conversion.
  const std::string templates = WideToAnsiString(model.PathOf(L"DlgTmpl"));
  {
    host::User user{[&] { EXPORT_OF(printer, PreviewDialog)(templates.c_str(), 0x0409, 1203); }};
    const host::Dialog dialog = user.Top();
    Save(dialog, prefix + L"preview-dialog.png");
    dialog.Ok();
    user.Finish();
  }
  {
    // A language that the string data lacks leaves the list empty, and the tool asks where to save it.
    host::User user{[&] { EXPORT_OF(printer, AutoCheckString)(templates.c_str(), FALSE, 0x0411); }};
    const host::Dialog save = user.Top();
    // The dialog on top is the one that asks where to save. The list is a separate window behind
    // it, found by its title, and must be pictured before the cancel below lets the tool end.
    Save(host::Window{user, FindWindowW(nullptr, L"Check List")}, prefix + L"check-list.png");
    save.Cancel();
    user.Finish();
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) try {
  host::Require(argc == 2 || argc == 3, L"usage: shots FOLDER [VARIANT]");
  const host::Model model{argc == 3 ? argv[2] : L"sample"};
  for (const auto& [name, language] : kLanguages) {
    // For German and the folder "out" this gives "out/de", and the document sheet's files start
    // with "out/de-document-01-".
    const std::wstring prefix = std::wstring{argv[1]} + L'/' + name;
    SaveSheet<host::DocumentSheet>(model, language, prefix + L"-document-");
    SaveSheet<host::DeviceSheet>(model, language, prefix + L"-device-");
    SaveUnreachableMessage(model, language, prefix + L"-message-printer-unreachable.png");
  }
  // Outside the loop, as these windows do not depend on the language.
  SaveMakerTools(model, std::wstring{argv[1]} + L"/maker-");
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "shots: %s\n", error.what());
  return 1;
}
