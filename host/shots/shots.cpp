// shots FOLDER [VARIANT]: saves a picture of every page, dialog and message of the sample printer, in each language.

#include <cstdio>
#include <cwctype>
#include <stdexcept>

#include "base/files.h"
#include "host/ui/sheets.h"
#include "host/ui/tour.h"
#include "storage/facade.h"

namespace {

constexpr struct {
  const wchar_t* name;
  LANGID id;
} kLanguages[] = {{L"en", MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)},
                  {L"de", MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN)}};

std::wstring FileNamePart(std::wstring_view title) {
  std::wstring name;
  for (const wchar_t unit : title) {
    if (unit < 0x80 && std::iswalnum(unit)) {
      name += static_cast<wchar_t>(std::towlower(unit));
    } else if (unit == L' ') {
      name += L'-';
    }
  }
  return name;
}

template <typename Sheet>
void SaveSheet(const host::Model& model, LANGID language, const std::wstring& prefix) {
  const host::Printer printer{model, {.port = L"C:\\job.prn"}};
  DDI::CIFAUDF::SetLangID(printer.driverName(), printer.name(), language);
  Sheet sheet{printer};
  int count = 0;
  host::TakeTour(sheet.user(), sheet, [&](const host::TourStop& stop) {
    const std::wstring number = std::to_wstring(100 + ++count).substr(1);
    const std::wstring path =
        prefix + number + L'-' + (stop.isMessage ? L"message" : FileNamePart(stop.title)) + L".png";
    stop.window.Capture().SavePng(path);
    std::printf("%s\n", WideToUtf8(path).c_str());
  });
}

}  // namespace

int wmain(int argc, wchar_t** argv) try {
  host::Require(argc == 2 || argc == 3, L"usage: shots FOLDER [VARIANT]");
  const host::Model model{argc == 3 ? argv[2] : L"sample"};
  for (const auto& [name, language] : kLanguages) {
    const std::wstring prefix = std::wstring{argv[1]} + L'/' + name;
    SaveSheet<host::DocumentSheet>(model, language, prefix + L"-document-");
    SaveSheet<host::DeviceSheet>(model, language, prefix + L"-device-");
  }
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "shots: %s\n", error.what());
  return 1;
}
