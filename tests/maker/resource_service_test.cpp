#include <string>

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/handles.h"
#include "host/spooler/printer.h"
#include "tests/support/leaks.h"
#include "vqui.h"

namespace {

constexpr WORD kJobControl = 1500;  // the job-control tool's dialog

// A handle of the service on an installed printer, as the job-control tool opens it.
class Resources {
 public:
  explicit Resources(const host::Printer& printer) : printer_{printer} {
    handle_ = EXPORT_OF(printer, VQMIResourceInit)(printer.name(), printer.driverName().c_str(),
                                                   printer.files().dataFile().c_str());
  }
  ~Resources() { EXPORT_OF(printer_, VQMIResourceExit)(handle_); }

  HVQMIRESOURCES get() const { return handle_; }
  std::wstring String(DWORD id) const { return EXPORT_OF(printer_, VQMIGetString)(handle_, id); }

 private:
  const host::Printer& printer_;
  HVQMIRESOURCES handle_ = nullptr;
};

std::wstring TextOf(HWND window) {
  wchar_t text[200]{};
  GetWindowTextW(window, text, 200);
  return text;
}

TEST(ResourceService, StringsPointIntoTheDriversOwn) {
  const host::Printer printer;
  const Resources resources{printer};
  ASSERT_TRUE(resources.get());
  EXPECT_EQ(resources.String(7001), L"Jobs held in the printer:");
  EXPECT_EQ(resources.String(7002), L"Basic");  // "#1000"
  EXPECT_EQ(resources.String(7003), L"");       // a driver string that is not there
  EXPECT_EQ(resources.String(4711), L"");

  // One buffer serves both, so the first answer now shows the second.
  const WCHAR* first = EXPORT_OF(printer, VQMIGetString)(resources.get(), 7000);
  EXPECT_STREQ(first, L"Job control");
  const WCHAR* second = EXPORT_OF(printer, VQMIGetDynamicData)(resources.get(), 7100);
  EXPECT_EQ(first, second);
  EXPECT_STREQ(first, L"Release all held jobs");
  EXPECT_STREQ(EXPORT_OF(printer, VQMIGetDynamicData)(resources.get(), 7101), L"");
}

TEST(ResourceService, TemplatesTakeTheServicesAndTheDriversStrings) {
  const host::Printer printer;
  const Resources resources{printer};
  ASSERT_TRUE(resources.get());
  const DLGTEMPLATE* dialog = EXPORT_OF(printer, VQMIGetDlgTemplate)(resources.get(), kJobControl);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(EXPORT_OF(printer, VQMIGetDlgTemplate)(resources.get(), kJobControl), dialog);  // from the cache
  EXPECT_FALSE(EXPORT_OF(printer, VQMIGetDlgTemplate)(resources.get(), kJobControl + 1));

  const UniqueWindow window{CreateDialogIndirectParamW(GetModuleHandleW(nullptr), dialog, nullptr, nullptr, 0)};
  ASSERT_TRUE(window);
  EXPECT_EQ(TextOf(window.get()), L"Job control");                                  // "##7000"
  EXPECT_EQ(TextOf(GetDlgItem(window.get(), 7010)), L"Jobs held in the printer:");  // "##7001"
  EXPECT_EQ(TextOf(GetDlgItem(window.get(), 7011)), L"Basic");                      // "#1000"
}

TEST(ResourceService, HelpComesFromTheCabinetOrElseThePreviewHelp) {
  {
    const host::Printer printer;
    const Resources resources{printer};
    ASSERT_TRUE(resources.get());
    const std::wstring help = EXPORT_OF(printer, VQMIGetHelpPath)(resources.get());
    EXPECT_TRUE(help.ends_with(L".chm")) << help;
    EXPECT_TRUE(FileExists(help)) << help;
  }
  const host::Model model;
  model.SetKey(L"HelpCabVQMI", nullptr);
  {
    const host::Printer printer{model};
    const Resources resources{printer};
    ASSERT_TRUE(resources.get());
    const std::wstring help = EXPORT_OF(printer, VQMIGetHelpPath)(resources.get());
    EXPECT_TRUE(help.ends_with(L"VQ4200HJ.chm")) << help;
  }
  model.SetKey(L"PreviewJobEditHelp", nullptr);
  const host::Printer printer{model};
  EXPECT_FALSE(Resources{printer}.get());
}

TEST(ResourceService, MissingArgumentsFilesAndHandlesGiveNull) {
  const host::Printer printer;
  const auto init = EXPORT_OF(printer, VQMIResourceInit);
  const std::wstring dataFile = printer.files().dataFile();
  EXPECT_FALSE(init(nullptr, printer.driverName().c_str(), dataFile.c_str()));
  EXPECT_FALSE(init(printer.name(), nullptr, dataFile.c_str()));
  EXPECT_FALSE(init(printer.name(), printer.driverName().c_str(), nullptr));
  EXPECT_FALSE(EXPORT_OF(printer, VQMIGetDlgTemplate)(nullptr, kJobControl));
  EXPECT_FALSE(EXPORT_OF(printer, VQMIGetString)(nullptr, 7000));
  EXPECT_FALSE(EXPORT_OF(printer, VQMIGetDynamicData)(nullptr, 7100));
  EXPECT_FALSE(EXPORT_OF(printer, VQMIGetHelpPath)(nullptr));
  EXPORT_OF(printer, VQMIResourceExit)(nullptr);

  const host::Model model;
  model.SetKey(L"StringDataVQMI", nullptr);
  const host::Printer withoutStrings{model};
  EXPECT_FALSE(Resources{withoutStrings}.get());
}

TEST(ResourceService, OpeningAndClosingLeaksNothing) {
  const host::Printer printer;
  EXPECT_TRUE(LeaksNothing(10, [&] {
    const Resources resources{printer};
    EXPECT_EQ(resources.String(7002), L"Basic");
    EXPECT_TRUE(EXPORT_OF(printer, VQMIGetDlgTemplate)(resources.get(), kJobControl));
  }));
}

}  // namespace
