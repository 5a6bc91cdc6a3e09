// Stamps and tint blocks designed and registered in the sample printer's dialogs, through the real DLL.
#include <shlobj.h>

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/bytes.h"
#include "base/files.h"
#include "base/handles.h"
#include "core/xml/xml_core.h"
#include "host/spooler/runs.h"
#include "host/ui/sheets.h"
#include "printer/driver_devmode.h"
#include "tests/support/leaks.h"
#include "tests/support/progress.h"
#include "tests/support/second_process.h"
#include "tests/ui/marks/mark_sheet.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "vqui.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

constexpr auto kRows = L"Repeated in rows";

StampRecord StampOf(host::Devmode& devmode) { return LoadUnaligned<StampRecord>(&devmode.as<DriverDevmode>().stamp); }

// The bytes of a stamp drawn on an A4 page at 300 dpi that are not white.
size_t InkOf(host::Printer& printer, const StampRecord& stamp, bool dated) {
  BITMAPINFO* info = nullptr;
  void* bits = nullptr;
  StampInfoBlock job{};
  if (dated) GetLocalTime(&job.time);
  StampBitmapRequest request{.pageWidth = 2480, .pageHeight = 3508, .bitCount = 24};
  if (!EXPORT_OF(printer, CreateStampBitmap)(&info, &bits, &stamp, sizeof stamp, &job, sizeof job, &request,
                                             sizeof request)) {
    ADD_FAILURE() << "not drawn";
    return 0;
  }
  const size_t stride = (static_cast<size_t>(info->bmiHeader.biWidth) * 3 + 3) / 4 * 4;
  const auto* pixels = static_cast<const BYTE*>(bits);
  size_t ink = 0;
  for (size_t at = 0; at < stride * std::abs(info->bmiHeader.biHeight); ++at) ink += pixels[at] != 0xFF;
  EXPORT_OF(printer, DeleteStampBitmap)(&info, &bits);
  return ink;
}

// This program is also the process that lists a printer's stamps afresh: with kListed naming a stamp, kListedBy
// its printer and kListing the block where it tells how far it got, it ends before main, with 0 when the printer
// lists the stamp.
constexpr auto kListed = L"VQUI_LISTED_STAMP";
constexpr auto kListedBy = L"VQUI_LISTED_BY";
constexpr auto kListing = L"VQUI_LISTING";

bool ListStamp() {
  const std::wstring stamp = host::EnvironmentValue(kListed);
  if (stamp.empty()) return false;
  const SharedBlock<Progress> progress{host::EnvironmentValue(kListing)};
  std::wstring name = host::EnvironmentValue(kListedBy);
  UniquePrinter printer;
  progress->Step("opening the printer");
  if (!OpenPrinterW(name.data(), printer.put(), nullptr)) ExitProcess(2);
  progress->Step("reading the printer's settings");
  UIProc::CUIProcMgr manager{printer.get(), UIProc::kReadOnly, UIProc::SheetKind::kDocument};
  if (!manager.Init(nullptr)) ExitProcess(3);
  progress->Step("listing the stamps");
  for (const UICore::CCoreItemInfo* item : manager.GetUICore().GetItemList(FID_STAMP)) {
    if (manager.GetItemText(FID_STAMP, *item) == stamp) ExitProcess(0);
  }
  ExitProcess(1);
}
const bool isLister = ListStamp();

// The exit code of a new process of this program that looks for the stamp. It gets as long as it gets on.
DWORD ListedInAnotherProcess(const host::Printer& printer, const std::wstring& stamp) {
  const SharedBlock<Progress> progress;
  const host::ScopedEnvironment listed{kListed, stamp};
  const host::ScopedEnvironment by{kListedBy, printer.name()};
  const host::ScopedEnvironment listing{kListing, progress.name()};
  const UniqueKernelHandle child = host::StartThisProgramAgain();
  const HANDLE lister = child.get();
  const std::string stopped = AwaitProgress(
      {{.process = lister, .steps = &progress->steps, .name = "the process that lists the stamps", .doing = [&] {
          return progress->Last() + "; on its stack:" + StackOf(lister, progress->thread);
        }}});
  if (!stopped.empty()) {
    ADD_FAILURE() << stopped;
    return STILL_ACTIVE;
  }
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(lister, &code);
  return code;
}

class Marks : public testing::Test {
 protected:
  host::Printer printer_;
};

TEST_F(Marks, NewStampWithADateIsPreviewedRegisteredListedCarriedAndDrawn) {
  host::Devmode accepted = [&] {
    host::DocumentSheet sheet{printer_};
    const host::Dialog security = sheet[IDC_SECURITY].Open();
    const host::Dialog designer = security[IDC_STAMP_ADD].Open();
    designer[IDC_STAMP_POSITION].Select(kRows);
    const host::Picture before = designer[IDC_STAMP_PREVIEW].Capture();
    designer[IDC_STAMP_NAME].Enter(L"Team draft");
    designer[IDC_STAMP_MULTI_TEXT].Enter(L"DRAFT");
    designer[IDC_STAMP_ADD_FIELD].Open()[IDC_FIELD_DATE].Click();
    EXPECT_EQ(designer[IDC_STAMP_MULTI_TEXT].Text(), L"DRAFT\r\n'date'");
    // Each row begins with the next line, so that the date has rows of its own.
    designer[IDC_STAMP_CHG_TOP_STR].Check();
    EXPECT_NE(designer[IDC_STAMP_PREVIEW].Capture(), before);
    designer[IDOK].Click();
    if (designer.Exists()) ADD_FAILURE() << sheet.user().AnswerMessage(designer);
    EXPECT_EQ(security[IDC_STAMP].SelectedText(), L"Team draft");
    security.Ok();
    return sheet.Accept();
  }();

  const StampRecord stamp = StampOf(accepted);
  EXPECT_GE(stamp.number, STAMP_NUMBER_FIRST_REGISTERED);
  EXPECT_STREQ(stamp.name, L"Team draft");
  EXPECT_STREQ(stamp.text, L"DRAFT\r\n'date'");
  // A job without a time leaves the date's rows out.
  const size_t dated = InkOf(printer_, stamp, true);
  EXPECT_GT(dated, 0U);
  EXPECT_NE(dated, InkOf(printer_, stamp, false));

  EXPECT_EQ(ListedInAnotherProcess(printer_, L"Team draft"), 0U);
  EXPECT_EQ(ListedInAnotherProcess(printer_, L"Never made"), 1U);
}

TEST_F(Marks, EachRefusalShowsItsMessageAndKeepsTheDialog) {
  host::DocumentSheet sheet{printer_};
  const host::Dialog security = sheet[IDC_SECURITY].Open();
  const host::Dialog designer = security[IDC_STAMP_ADD].Open();
  const auto refused = [&](const wchar_t* expected) {
    designer[IDOK].Click();
    EXPECT_EQ(sheet.user().AnswerMessage(designer), expected);
    EXPECT_TRUE(designer.Exists());
  };
  designer[IDC_STAMP_TEXT].Enter(L" \u3000 ");
  refused(L"Enter a text for the stamp.");
  designer[IDC_STAMP_TEXT].Enter(L"COPY");
  designer[IDC_STAMP_NAME].Enter(L"");
  refused(L"Enter a name for the stamp.");
  designer[IDC_STAMP_NAME].Enter(security[IDC_STAMP].Items().at(1));
  refused(L"Another stamp has this name already.");
  designer.Cancel();
}

TEST_F(Marks, TheLimitRefusesANewStampUntilOneIsDeleted) {
  host::DocumentSheet sheet{printer_};
  const host::Dialog security = sheet[IDC_SECURITY].Open();
  for (int n = 0; n < 10; ++n) {
    const host::Dialog designer = security[IDC_STAMP_ADD].Open();
    designer[IDC_STAMP_NAME].Enter(L"Mine " + std::to_wstring(n));
    designer[IDC_STAMP_TEXT].Enter(L"MINE");
    designer.Ok();
  }
  security[IDC_STAMP_ADD].Click();
  EXPECT_EQ(sheet.user().AnswerMessage(security), L"There is no room for another stamp. Delete one first.");
  EXPECT_EQ(sheet.user().OpenDialogs(), 2U);

  security[IDC_STAMP].Select(L"Mine 4");
  const host::Dialog editor = security[IDC_STAMP_SETTINGS].Open();
  editor[IDC_STAMP_DELETE].Click();
  sheet.user().AnswerMessage(editor, IDYES);
  editor.Ok();
  const host::Dialog designer = security[IDC_STAMP_ADD].Open();
  designer[IDC_STAMP_NAME].Enter(L"Again");
  designer[IDC_STAMP_TEXT].Enter(L"AGAIN");
  designer.Ok();
  EXPECT_EQ(security[IDC_STAMP].SelectedText(), L"Again");
}

TEST_F(Marks, CancelOfANewStampLeavesTheChosenMarkAsItWas) {
  host::DocumentSheet sheet{printer_};
  const host::Dialog security = sheet[IDC_SECURITY].Open();
  security[IDC_STAMP].Select(1);
  const std::wstring chosen = security[IDC_STAMP].SelectedText();
  const std::wstring text = [&] {
    const host::Dialog editor = security[IDC_STAMP_SETTINGS].Open();
    std::wstring shown = editor[IDC_STAMP_TEXT].Text();
    editor.Cancel();
    return shown;
  }();

  const host::Dialog designer = security[IDC_STAMP_ADD].Open();
  designer[IDC_STAMP_TEXT].Enter(L"THROWN AWAY");
  designer.Cancel();
  EXPECT_EQ(security[IDC_STAMP].SelectedText(), chosen);
  const host::Dialog editor = security[IDC_STAMP_SETTINGS].Open();
  EXPECT_EQ(editor[IDC_STAMP_TEXT].Text(), text);
  editor.Cancel();
  security.Ok();
  host::Devmode accepted = sheet.Accept();
  // The job takes the chosen stamp, not the designer's template.
  EXPECT_EQ(StampOf(accepted).number, 1);
  EXPECT_EQ(std::wstring{StampOf(accepted).text}, text);
}

TEST_F(Marks, PreviewRepaintsLeakNoGdiObject) {
  host::DocumentSheet sheet{printer_};
  const host::Dialog security = sheet[IDC_SECURITY].Open();
  security[IDC_STAMP].Select(1);
  const host::Dialog editor = security[IDC_STAMP_SETTINGS].Open();
  const host::Control preview = editor[IDC_STAMP_PREVIEW];
  // On the windows' own thread, where the preview paints.
  testing::AssertionResult leaks = testing::AssertionFailure();
  sheet.user().Do([&] {
    leaks = LeaksNothing(500, [&] {
      InvalidateRect(preview.hwnd(), nullptr, TRUE);
      UpdateWindow(preview.hwnd());
    });
  });
  EXPECT_TRUE(leaks);
  editor.Cancel();
}

// Two sheets of one printer open at once, as when two programs show them: each has read the marks when it opened.
class TwoSheets : public testing::TestWithParam<MarkControls> {
 protected:
  struct Sheet : MarkSheet {
    explicit Sheet(const host::Printer& printer) : MarkSheet{printer, GetParam()} {}
  };

  host::Printer printer_;
};

TEST_P(TwoSheets, EachKeepsTheMarkThatTheOtherRegistered) {
  {
    Sheet first{printer_};
    Sheet second{printer_};
    // Both begin a mark before either is registered.
    const host::Dialog draft = first.Design(L"Team draft", L"DRAFT");
    const host::Dialog seal = second.Design(L"Seal", L"SEALED");
    first.Close(draft);
    second.Close(seal);
    EXPECT_THAT(second.Marks(), IsSupersetOf({L"Team draft", L"Seal"})) << "the sheet lists what the other stored";
    EXPECT_EQ(second.TextOf(L"Team draft"), L"DRAFT");
  }
  Sheet third{printer_};
  EXPECT_THAT(third.Marks(), IsSupersetOf({L"Team draft", L"Seal"}));
  EXPECT_EQ(third.TextOf(L"Team draft"), L"DRAFT");
  EXPECT_EQ(third.TextOf(L"Seal"), L"SEALED");
}

TEST_P(TwoSheets, AMarkThatOneDeletedStaysDeletedAndItsNumberItsNewOwners) {
  Sheet(printer_).Register(L"Old", L"OLD");
  {
    Sheet first{printer_};
    Sheet second{printer_};
    first.Delete(L"Old");
    // The number of the deleted mark is free again.
    first.Register(L"Other", L"OTHER");
    // The second sheet still lists the old mark, under that number.
    ASSERT_THAT(second.Marks(), Contains(L"Old"));
    second.Delete(L"Old");
    EXPECT_THAT(second.Marks(), Contains(L"Other")) << "the mark that took the number is not the one deleted";
    second.Register(L"New", L"NEW");
    EXPECT_THAT(second.Marks(), Not(Contains(L"Old")));
  }
  Sheet third{printer_};
  EXPECT_THAT(third.Marks(), IsSupersetOf({L"Other", L"New"}));
  EXPECT_THAT(third.Marks(), Not(Contains(L"Old")));
  EXPECT_EQ(third.TextOf(L"Other"), L"OTHER");
  EXPECT_EQ(third.TextOf(L"New"), L"NEW");
}

TEST_P(TwoSheets, TheLimitCountsTheMarksAsTheyAreStored) {
  Sheet first{printer_};
  Sheet second{printer_};
  for (int n = 0; n < 8; ++n) first.Register(L"Mine " + std::to_wstring(n), L"MINE");
  // With room for two more, the first sheet begins one, and the second registers two meanwhile.
  const host::Dialog designer = first.Design(L"Late", L"LATE");
  second.Register(L"Ninth", L"NINTH");
  second.Register(L"Tenth", L"TENTH");
  designer[IDOK].Click();
  EXPECT_THAT(first.sheet.user().AnswerMessage(designer), HasSubstr(L"There is no room"));
  ASSERT_TRUE(designer.Exists()) << "the work stays, to be given up";
  designer.Cancel();
  EXPECT_THAT(first.Marks(), IsSupersetOf({L"Ninth", L"Tenth"}));
  EXPECT_THAT(first.Marks(), Not(Contains(L"Late")));

  // A mark that the other deleted makes room, though this sheet still lists it.
  second.Delete(L"Tenth");
  ASSERT_THAT(first.Marks(), Contains(L"Tenth"));
  first.Register(L"Late", L"LATE");
  EXPECT_THAT(first.Marks(), Contains(L"Late"));
  EXPECT_THAT(first.Marks(), Not(Contains(L"Tenth")));
}

TEST_P(TwoSheets, AMarkThatTheOtherDeletedIsNeitherRegisteredAgainNorBroughtBackByACancel) {
  Sheet(printer_).Register(L"Old", L"OLD");
  {
    Sheet first{printer_};
    Sheet second{printer_};
    first.security[GetParam().selector].Select(L"Old");
    const host::Dialog editor = first.security[GetParam().settings].Open();
    editor[GetParam().text].Enter(L"CHANGED");
    second.Delete(L"Old");
    editor[IDOK].Click();
    EXPECT_THAT(first.sheet.user().AnswerMessage(editor), HasSubstr(L"no longer stored"));
    EXPECT_TRUE(editor.Exists()) << "the mark is gone";
    editor.Cancel();
    EXPECT_THAT(first.Marks(), Not(Contains(L"Old")));
  }
  EXPECT_THAT(Sheet(printer_).Marks(), Not(Contains(L"Old")));

  // While this sheet designs a mark and gives up, the other deletes the chosen one and gives its number to a new one.
  Sheet(printer_).Register(L"Again", L"AGAIN");
  Sheet first{printer_};
  Sheet second{printer_};
  first.security[GetParam().selector].Select(L"Again");
  const host::Dialog designer = first.Design(L"Given up", L"NONE");
  second.Delete(L"Again");
  second.Register(L"Other", L"OTHER");
  designer.Cancel();
  EXPECT_THAT(first.Marks(), Contains(L"Other"));
  EXPECT_THAT(first.Marks(), Not(Contains(L"Again")));
  EXPECT_EQ(first.TextOf(L"Other"), L"OTHER");
}

// A mark goes back to the settings with which it was first registered, which the sheet that registered it recorded
// with it. Another sheet's registration or deletion must keep that record, though the sheet opened before it was made.
TEST_P(TwoSheets, AMarkThatTheOtherRegisteredStillDefaultsToItsFirstSettings) {
  Sheet(printer_).Register(L"Old", L"OLD");
  {
    Sheet first{printer_};
    Sheet second{printer_};
    const auto registerAt30 = [&](const std::wstring& name) {
      const host::Dialog designer = second.Design(name, L"THEIRS");
      designer[GetParam().angle].Slide(30);
      second.Close(designer);
    };
    // From the moment its designer opens, the first sheet holds the records as they were then.
    const host::Dialog memo = first.Design(L"Memo", L"MEMO");
    registerAt30(L"Seal");
    first.Close(memo);
    registerAt30(L"Crest");
    first.Delete(L"Old");
  }
  Sheet third{printer_};
  EXPECT_EQ(third.DefaultAngleOf(L"Seal", 60), 30) << "after the other sheet registered a mark";
  EXPECT_EQ(third.DefaultAngleOf(L"Crest", 60), 30) << "after the other sheet deleted a mark";
}

// One sheet whose security dialog is given up after marks were deleted and registered in it.
class SecurityCancel : public testing::TestWithParam<MarkControls> {
 protected:
  host::Printer printer_;
};

TEST_P(SecurityCancel, BringsBackNoMarkWhoseNumberANewOneTook) {
  MarkSheet sheet{printer_, GetParam()};
  sheet.Register(L"Old", L"OLD");
  sheet.security[IDOK].Click();
  // A tint block is confirmed first.
  if (sheet.security.Exists()) sheet.sheet.user().AnswerMessage(sheet.security, IDYES);
  sheet.security = sheet.sheet[IDC_SECURITY].Open();
  ASSERT_EQ(sheet.security[GetParam().selector].SelectedText(), L"Old");

  // The new mark takes the number that the deleted one freed.
  sheet.Delete(L"Old");
  sheet.Register(L"New", L"NEW");
  sheet.security.Cancel();
  sheet.security = sheet.sheet[IDC_SECURITY].Open();
  EXPECT_THAT(sheet.Marks(), Contains(L"New"));
  EXPECT_THAT(sheet.Marks(), Not(Contains(L"Old")));
  EXPECT_NE(sheet.security[GetParam().selector].SelectedText(), L"New") << "the job had not chosen it";
  EXPECT_EQ(sheet.TextOf(L"New"), L"NEW");
}

// With the user's items in a file of their own, another program can hold that file and let nobody write it.
class MarksInAFile : public testing::TestWithParam<MarkControls> {};

TEST_P(MarksInAFile, AreNeitherRegisteredNorDeletedWhileTheFileCannotBeWritten) {
  const host::Model model;
  model.SetKey(L"OUTSTREAM", L"FILE");
  const host::Printer printer{model};
  MarkSheet sheet{printer, GetParam()};
  sheet.Register(L"Mine", L"MINE");
  const std::wstring file = printer.files().PathOf(L"UCFX");
  const Bytes saved = ReadWholeFile(file).value_or(Bytes{});
  ASSERT_FALSE(saved.empty());
  {
    const UniqueKernelHandle holder{
        CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)};
    ASSERT_NE(holder.get(), INVALID_HANDLE_VALUE);
    const host::Dialog designer = sheet.Design(L"Theirs", L"THEIRS");
    designer[IDOK].Click();
    EXPECT_THAT(sheet.sheet.user().AnswerMessage(designer), HasSubstr(L"could not be saved"));
    EXPECT_TRUE(designer.Exists()) << "the work stays, to try again";
    designer.Cancel();

    sheet.security[GetParam().selector].Select(L"Mine");
    const host::Dialog editor = sheet.security[GetParam().settings].Open();
    editor[GetParam().remove].Click();
    sheet.sheet.user().AnswerMessage(editor, IDYES);
    EXPECT_THAT(sheet.sheet.user().AnswerMessage(editor), HasSubstr(L"could not be saved"));
    EXPECT_EQ(editor[GetParam().selector == IDC_STAMP ? IDC_STAMP_NAME_LIST : IDC_TINT_NAME_LIST].SelectedText(),
              L"Mine");
    editor.Cancel();
    EXPECT_THAT(sheet.Marks(), Contains(L"Mine"));
    EXPECT_THAT(sheet.Marks(), Not(Contains(L"Theirs")));
  }
  EXPECT_EQ(ReadWholeFile(file).value_or(Bytes{}), saved);
  EXPECT_EQ(sheet.TextOf(L"Mine"), L"MINE");
}

// Another program on the machine registers the mark "Seal", or deletes the mark "Old". The argument is the kind, "s"
// or "t", and the test's printer.
const MarkControls& KindOf(const std::wstring& argument) {
  return argument.starts_with(L't') ? kTintControls : kStampControls;
}

std::wstring PartArgument(const MarkControls& controls, const host::Printer& printer) {
  return std::wstring{controls.selector == kTintControls.selector ? L"t" : L"s"} + printer.name();
}

SECOND_PROCESS_PART(RegistersTheMarkSeal) {
  const host::Printer printer = host::Printer::Installed(argument.substr(1));
  MarkSheet{printer, KindOf(argument)}.Register(L"Seal", L"SEALED");
  return 0;
}

SECOND_PROCESS_PART(DeletesTheMarkOld) {
  const host::Printer printer = host::Printer::Installed(argument.substr(1));
  MarkSheet{printer, KindOf(argument)}.Delete(L"Old");
  return 0;
}

TEST_P(TwoSheets, OfTwoProgramsKeepEachOthersMarks) {
  Sheet(printer_).Register(L"Old", L"OLD");
  {
    Sheet sheet{printer_};
    const host::Dialog draft = sheet.Design(L"Team draft", L"DRAFT");
    EXPECT_EQ(RunInSecondProcess("RegistersTheMarkSeal", PartArgument(GetParam(), printer_)), 0);
    EXPECT_EQ(RunInSecondProcess("DeletesTheMarkOld", PartArgument(GetParam(), printer_)), 0);
    sheet.Close(draft);
    EXPECT_THAT(sheet.Marks(), IsSupersetOf({L"Team draft", L"Seal"}));
    EXPECT_THAT(sheet.Marks(), Not(Contains(L"Old")));
  }
  Sheet third{printer_};
  EXPECT_THAT(third.Marks(), Not(Contains(L"Old")));
  EXPECT_EQ(third.TextOf(L"Team draft"), L"DRAFT");
  EXPECT_EQ(third.TextOf(L"Seal"), L"SEALED");
}

INSTANTIATE_TEST_SUITE_P(Marks, TwoSheets, testing::Values(kStampControls, kTintControls));
INSTANTIATE_TEST_SUITE_P(Marks, MarksInAFile, testing::Values(kStampControls, kTintControls));
INSTANTIATE_TEST_SUITE_P(Marks, SecurityCancel, testing::Values(kStampControls, kTintControls));

// Puts a module where the driver looks for the security-pattern plug-in, and takes it away again.
class PlugInFile {
 public:
  explicit PlugInFile(const std::wstring& source) {
    wchar_t programs[MAX_PATH]{};
    SHGetFolderPathW(nullptr, CSIDL_PROGRAM_FILES, nullptr, 0, programs);
    folder_ = std::wstring{programs} + L"\\VORLAQ\\Mottle";
    SHCreateDirectoryExW(nullptr, folder_.c_str(), nullptr);
    host::Require(CopyFileW(source.c_str(), path().c_str(), FALSE), L"cannot place the plug-in");
  }
  PlugInFile(const PlugInFile&) = delete;
  PlugInFile& operator=(const PlugInFile&) = delete;
  ~PlugInFile() { DeleteFileW(path().c_str()); }

 private:
  std::wstring path() const { return folder_ + L"\\Mottle.dll"; }

  std::wstring folder_;
};

TEST_F(Marks, APlugInPatternStaysChosenWhenTheEditorChangesTheList) {
  SetEnvironmentVariableW(L"VQUI_MOTTLE_PATTERNS", L"1001 1002");
  const PlugInFile plugIn{printer_.files().folder() + L"\\Mottle.dll"};
  {
    host::DocumentSheet sheet{printer_};
    const host::Dialog designer = sheet[IDC_SECURITY].Open()[IDC_TINT_ADD].Open();
    designer[IDC_TINT_MOTTLE].Select(L"Waves");
    EXPECT_TRUE(designer[IDC_TINT_MOTTLE_ICON].Visible());
    // Only the model's patterns have pictures.
    designer[IDC_TINT_MOTTLE].Select(L"Pattern 1002");
    EXPECT_FALSE(designer[IDC_TINT_MOTTLE_ICON].Visible());

    SetEnvironmentVariableW(L"VQUI_MOTTLE_EDITED", L"1001 1002 1003");
    designer[IDC_TINT_MOTTLE_ADD_DELETE].Click();
    EXPECT_THAT(designer[IDC_TINT_MOTTLE].Items(), Contains(L"Pattern 1003"));
    EXPECT_EQ(designer[IDC_TINT_MOTTLE].SelectedText(), L"Pattern 1002");
    designer.Cancel();
  }
  for (const wchar_t* name : {L"VQUI_MOTTLE_PATTERNS", L"VQUI_MOTTLE_EDITED"}) SetEnvironmentVariableW(name, nullptr);
}

TEST_F(Marks, PatternPlugInOffersItsPatternsAndOnlyAWholeOneShowsItsButton) {
  const auto patternControls = [&] {
    host::DocumentSheet sheet{printer_};
    const host::Dialog designer = sheet[IDC_SECURITY].Open()[IDC_TINT_ADD].Open();
    const bool shown = designer[IDC_TINT_MOTTLE_ADD_DELETE].Visible();
    std::vector<std::wstring> patterns = designer[IDC_TINT_MOTTLE].Items();
    designer.Cancel();
    return std::pair{shown, patterns};
  };
  const std::wstring folder = printer_.files().folder();

  EXPECT_FALSE(patternControls().first);
  SetEnvironmentVariableW(L"VQUI_MOTTLE_PATTERNS", L"1001 1002");
  {
    const PlugInFile plugIn{folder + L"\\Mottle.dll"};
    const auto [shown, patterns] = patternControls();
    EXPECT_TRUE(shown);
    EXPECT_THAT(patterns, Contains(L"Pattern 1002"));

    // The editor adds a pattern and chooses none: the list is made again, and the chosen pattern stays chosen.
    host::DocumentSheet sheet{printer_};
    const host::Dialog designer = sheet[IDC_SECURITY].Open()[IDC_TINT_ADD].Open();
    designer[IDC_TINT_MOTTLE].Select(L"Pattern 1002");
    const host::ScopedEnvironment edited{L"VQUI_MOTTLE_EDITED", L"1001 1002 1003"};
    designer[IDC_TINT_MOTTLE_ADD_DELETE].Click();
    EXPECT_THAT(designer[IDC_TINT_MOTTLE].Items(), Contains(L"Pattern 1003"));
    EXPECT_EQ(designer[IDC_TINT_MOTTLE].SelectedText(), L"Pattern 1002");
    designer.Cancel();
  }
  {
    // A module without the plug-in's exports.
    const PlugInFile plugIn{folder + L"\\vqstatus.dll"};
    const auto [shown, patterns] = patternControls();
    EXPECT_FALSE(shown);
    EXPECT_THAT(patterns, Not(Contains(L"Pattern 1002")));
  }
  SetEnvironmentVariableW(L"VQUI_MOTTLE_PATTERNS", nullptr);
}

}  // namespace
