// A document keeps its job, and the job its stamp and tint block, while the user deletes marks and registers others.
#include <windows.h>

#include <winddiui.h>

#include <cstring>
#include <span>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/bytes.h"
#include "base/text.h"
#include "host/spooler/printer.h"
#include "printer/driver_devmode.h"
#include "tests/ui/marks/mark_sheet.h"
#include "ui/framework/ids/control_ids.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

std::wstring TextOf(std::span<const wchar_t> field) { return std::wstring{FieldText(field)}; }

// The job as GDI gets it to print, from the document's job as it stands.
host::Devmode Printed(const host::Printer& printer, host::Devmode job) {
  DOCEVENT_CREATEDCPRE request{.pszDevice = printer.name(), .pdm = job.get()};
  DEVMODEW* context = nullptr;
  const auto send = [&](int event, void* in, void* out) {
    return EXPORT_OF(printer, DrvDocumentEvent)(printer.handle(), nullptr, event, sizeof(void*), in,
                                                out ? sizeof(void*) : 0, out);
  };
  host::Require(send(DOCUMENTEVENT_CREATEDCPRE, &request, &context) == 1 && context, L"CreateDCPre failed");
  host::Devmode printed{Bytes(kDevmodeSize)};
  std::memcpy(printed.get(), context, kDevmodeSize);
  EXPECT_EQ(send(DOCUMENTEVENT_CREATEDCPOST, &context, nullptr), 1);
  return printed;
}

class JobMarks : public testing::TestWithParam<MarkControls> {
 protected:
  struct Sheet : MarkSheet {
    explicit Sheet(const host::Printer& printer) : MarkSheet{printer, GetParam()} {}
    Sheet(const host::Printer& printer, host::Devmode job) : MarkSheet{printer, GetParam(), std::move(job)} {}
  };

  // The user's mark "Seal" as a document's job holds it.
  static void ExpectSeal(const host::Devmode& job) {
    const StampRecord mark = MarkOf(job, GetParam());
    EXPECT_GE(mark.number, STAMP_NUMBER_FIRST_REGISTERED);
    EXPECT_EQ(TextOf(mark.name), L"Seal");
    EXPECT_EQ(TextOf(mark.text), L"SEALED");
  }

  // Deletes Seal and registers Crest, which takes Seal's number.
  void ReplaceSealByCrest(Sheet& sheet) const {
    sheet.Delete(L"Seal");
    sheet.Register(L"Crest", L"CREST");
    ASSERT_EQ(sheet.Chosen(), L"Crest");
  }

  // Another sheet, opened with the document's job, neither shows Crest nor gives it to the job.
  void ExpectNoCrestFrom(const host::Devmode& job) const {
    Sheet sheet{printer_, job};
    EXPECT_EQ(sheet.security[GetParam().selector].Selection(), 0) << "no mark that the user did not choose";
    EXPECT_THAT(sheet.Marks(), Contains(L"Crest"));
    const StampRecord mark = MarkOf(sheet.Accept(), GetParam());
    EXPECT_EQ(mark.number, STAMP_NUMBER_NONE);
    EXPECT_NE(TextOf(mark.name), L"Crest");
    EXPECT_NE(TextOf(mark.text), L"CREST");
  }

  host::Printer printer_;
};

TEST_P(JobMarks, AJobKeepsTheUsersMarkThatWasReplacedAndNoSheetGivesItTheMarkThatTookItsNumber) {
  const host::Devmode job = [&] {
    Sheet sheet{printer_};
    sheet.Register(L"Seal", L"SEALED");
    return sheet.Accept();
  }();
  ExpectSeal(job);
  {
    Sheet sheet{printer_};
    ReplaceSealByCrest(sheet);
    ASSERT_EQ(MarkOf(sheet.Accept(), GetParam()).number, MarkOf(job, GetParam()).number);
  }

  // Printed as it stands, or checked without a sheet.
  ExpectSeal(Printed(printer_, job));
  ExpectSeal(printer_.Validated(job));
  ExpectNoCrestFrom(job);
}

TEST_P(JobMarks, ASheetThatWasOpenWhenAnotherReplacedTheMarkGivesItsJobTheMarkItChose) {
  Sheet(printer_).Register(L"Seal", L"SEALED");
  Sheet own{printer_};
  own.security[GetParam().selector].Select(L"Seal");
  {
    Sheet other{printer_};
    ReplaceSealByCrest(other);
  }
  const host::Devmode job = own.Accept();
  ExpectSeal(job);
  ExpectSeal(Printed(printer_, job));
  ExpectNoCrestFrom(job);
}

TEST_P(JobMarks, AJobKeepsTheModelsMarkByItsNumberWhateverLanguageNamedIt) {
  std::wstring chosen;
  host::Devmode job = [&] {
    Sheet sheet{printer_};
    sheet.security[GetParam().selector].Select(1);
    chosen = sheet.Chosen();
    return sheet.Accept();
  }();
  // As a job that was made under the model's German strings holds it.
  StampRecord mark = MarkOf(job, GetParam());
  ASSERT_NE(mark.nameId, 0U);
  SetFieldText(mark.name, GetParam().selector == IDC_STAMP ? L"Vertraulich" : L"Kopie");
  StoreUnaligned(&(job.as<DriverDevmode>().*GetParam().record), mark);

  Sheet sheet{printer_, job};
  EXPECT_EQ(sheet.Chosen(), chosen);
  EXPECT_EQ(MarkOf(sheet.Accept(), GetParam()).number, 1);
}

// What the user changed in a mark that another sheet deleted meanwhile is kept, to be registered as a new mark.
TEST_P(JobMarks, AChangeOfAMarkThatAnotherSheetDeletedIsToldAndKeptForANewMark) {
  Sheet(printer_).Register(L"Seal", L"SEALED");
  Sheet first{printer_};
  const host::Dialog editor = first.Edit(L"Seal");
  editor[GetParam().text].Enter(L"CHANGED");
  {
    Sheet second{printer_};
    ReplaceSealByCrest(second);
  }
  editor[IDOK].Click();
  const std::wstring kind = GetParam().selector == IDC_STAMP ? L"stamp" : L"tint block";
  EXPECT_EQ(first.sheet.user().AnswerMessage(editor),
            L"This " + kind +
                L" is no longer stored: it was deleted elsewhere. The change was not saved, but it stays here, and OK "
                L"registers it as a new " +
                kind + L".");
  ASSERT_TRUE(editor.Exists());
  EXPECT_EQ(editor[GetParam().text].Text(), L"CHANGED");
  EXPECT_TRUE(editor[GetParam().name].Visible());
  EXPECT_EQ(editor[GetParam().name].Text(), L"Seal");
  first.Close(editor);
  EXPECT_EQ(first.Chosen(), L"Seal");
  EXPECT_THAT(first.Marks(), IsSupersetOf({L"Seal", L"Crest"})) << "the marks as they are stored";

  Sheet third{printer_};
  EXPECT_EQ(third.TextOf(L"Seal"), L"CHANGED");
  EXPECT_EQ(third.TextOf(L"Crest"), L"CREST");
}

INSTANTIATE_TEST_SUITE_P(Marks, JobMarks, testing::Values(kStampControls, kTintControls));

}  // namespace
