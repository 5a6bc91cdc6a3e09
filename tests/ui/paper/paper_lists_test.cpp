// Paper sizes chosen by clicks on the sample printer's pages, and read back from the job and the capabilities.
#include <windows.h>

#include <tlhelp32.h>

#include <atomic>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/dictionary.h"
#include "core/model_names.h"
#include "core/xml/nodes.h"
#include "host/ui/sheets.h"
#include "printer/driver_devmode.h"
#include "tests/support/second_process.h"
#include "tests/support/user_items.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/pages/paper/paper_size_data.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::Not;
using testing::UnorderedElementsAre;

class PaperLists : public testing::Test {
 protected:
  host::Printer printer_;
};

TEST_F(PaperLists, ASizeSavedUnderANameIsInBothListsInTheNextSheetAndInTheCapabilities) {
  {
    host::DocumentSheet sheet{printer_};
    sheet[IDC_PAPER_SIZE].Select(L"Custom size...");
    const host::Dialog dialog = sheet.user().Above(sheet);
    EXPECT_FALSE(dialog[IDC_PAPER_SAVE].Enabled()) << "the user-defined size itself is kept by OK";
    dialog[IDC_PAPER_NAME].Type(L"Card");
    dialog[IDC_PAPER_WIDTH_EDIT].Enter(L"1000");
    dialog[IDC_PAPER_HEIGHT_EDIT].Enter(L"1500");
    EXPECT_FALSE(dialog[IDOK].Enabled()) << "a new name must be saved first";
    dialog[IDC_PAPER_SAVE].Click();
    EXPECT_THAT(dialog[IDC_PAPER_LIST].Items(), ElementsAre(L"Custom size", L"Card"));
    EXPECT_TRUE(dialog[IDOK].Enabled());
    EXPECT_TRUE(dialog[IDC_PAPER_DELETE].Enabled());

    // The same name again is refused.
    dialog[IDC_PAPER_NAME].Type(L"Car");
    dialog[IDC_PAPER_NAME].Type(L"Card");
    EXPECT_EQ(dialog[IDC_PAPER_WIDTH_EDIT].Text(), L"1000") << "typing a paper's name chooses it";
    dialog.Ok();
    EXPECT_EQ(sheet[IDC_PAPER_SIZE].SelectedText(), L"Card");
    EXPECT_THAT(sheet[IDC_OUTPUT_SIZE].Items(), Contains(L"Card"));
    host::Devmode job = sheet.Accept();
    EXPECT_GE(job->dmPaperSize, 1001);
    EXPECT_EQ(job->dmPaperWidth, 1000);
    EXPECT_EQ(job->dmPaperLength, 1500);
  }
  host::DocumentSheet again{printer_};
  EXPECT_THAT(again[IDC_PAPER_SIZE].Items(), Contains(L"Card"));
  EXPECT_THAT(again[IDC_OUTPUT_SIZE].Items(), Contains(L"Card"));
  again.Cancel();
  again.Finish();
  EXPECT_THAT(printer_.CapabilityNames(DC_PAPERNAMES), Contains(L"Card"));
}

TEST_F(PaperLists, ADeletedSizeLeavesEveryListAndADuplicateNameIsRefused) {
  host::DocumentSheet sheet{printer_};
  sheet[IDC_PAPER_SIZE].Select(L"Custom size...");
  const host::Dialog dialog = sheet.user().Above(sheet);
  dialog[IDC_PAPER_NAME].Type(L"A4");
  EXPECT_FALSE(dialog[IDC_PAPER_SAVE].Enabled()) << "the name is the built-in A4's, which cannot be changed";
  dialog[IDC_PAPER_NAME].Type(L"Slip");
  dialog[IDC_PAPER_SAVE].Click();
  ASSERT_THAT(dialog[IDC_PAPER_LIST].Items(), Contains(L"Slip"));

  dialog[IDC_PAPER_DELETE].Click();
  sheet.user().Above(dialog).Answer(IDYES);
  EXPECT_THAT(dialog[IDC_PAPER_LIST].Items(), ElementsAre(L"Custom size"));
  EXPECT_EQ(dialog[IDC_PAPER_NAME].Text(), L"Custom size") << "the dialog falls back to the user-defined size";
  dialog.Cancel();
  EXPECT_THAT(sheet[IDC_PAPER_SIZE].Items(), Not(Contains(L"Slip")));
  EXPECT_THAT(sheet[IDC_OUTPUT_SIZE].Items(), Not(Contains(L"Slip")));
}

TEST_F(PaperLists, TheUserDefinedSizeTakesTheTypedLengthsAndTheirUnit) {
  host::DocumentSheet sheet{printer_};
  sheet[IDC_PAPER_SIZE].Select(L"Custom size...");
  const host::Dialog dialog = sheet.user().Above(sheet);
  EXPECT_EQ(dialog[IDC_PAPER_WIDTH_RANGE].Text(), L"(  762 ...  2970)");
  dialog[IDC_PAPER_WIDTH_EDIT].Enter(L"1500");
  dialog[IDC_PAPER_HEIGHT_EDIT].Enter(L"2000");
  dialog[IDC_UNIT_INCHES].Click();
  EXPECT_EQ(dialog[IDC_PAPER_WIDTH_RANGE].Text(), L"(  300 ...  1169)");
  EXPECT_EQ(dialog[IDC_PAPER_WIDTH_EDIT].Text(), L"591") << "1500 tenths of a millimetre, through dots at 1200 dpi";
  dialog.Ok();
  EXPECT_EQ(sheet[IDC_PAPER_SIZE].SelectedText(), L"Custom size...");
  host::Devmode job = sheet.Accept();
  EXPECT_EQ(job->dmPaperSize, DMPAPER_USER);
  EXPECT_EQ(job->dmPaperWidth, 1500);
  EXPECT_EQ(job->dmPaperLength, 2000);
  EXPECT_EQ(job.as<DriverDevmode>().userPaper.unit, 0) << "entered in inches";
}

TEST_F(PaperLists, ZoomFitsThePaperOntoTheOutputPaper) {
  host::DocumentSheet sheet{printer_};
  sheet[IDC_ZOOM].Check();
  sheet[IDC_OUTPUT_SIZE].Select(L"A4");
  sheet[IDC_PAPER_SIZE].Select(L"A3");
  EXPECT_EQ(sheet[IDC_ZOOM_RATE_EDIT].Text(), L"70");
  sheet[IDC_ZOOM_BY_RATE].Check();
  sheet[IDC_ZOOM_RATE_EDIT].Enter(L"120");
  sheet[IDC_ZOOM_BY_RATE].Check(false);
  EXPECT_EQ(sheet[IDC_ZOOM_RATE_EDIT].Text(), L"70") << "fitting again";
  sheet[IDC_PAPER_SIZE].Select(L"A5");
  EXPECT_EQ(sheet[IDC_ZOOM_RATE_EDIT].Text(), L"141");

  // Switching the zoom off prints on the document's own paper again.
  sheet[IDC_ZOOM].Check(false);
  EXPECT_EQ(sheet[IDC_OUTPUT_SIZE].SelectedText(), L"A5");
  host::Devmode job = sheet.Accept();
  EXPECT_EQ(job->dmPaperSize, DMPAPER_A5);
}

TEST_F(PaperLists, TheZoomFitsTheUserDefinedSizeAsItWasTyped) {
  host::DocumentSheet sheet{printer_};
  sheet[IDC_ZOOM].Check();
  sheet[IDC_OUTPUT_SIZE].Select(L"A4");
  sheet[IDC_PAPER_SIZE].Select(L"Custom size...");
  const host::Dialog dialog = sheet.user().Above(sheet);
  dialog[IDC_PAPER_WIDTH_EDIT].Enter(L"2970");
  dialog[IDC_PAPER_HEIGHT_EDIT].Enter(L"4200");
  dialog.Ok();
  EXPECT_EQ(sheet[IDC_ZOOM_RATE_EDIT].Text(), L"70") << "the size of A3, onto A4";
}

TEST_F(PaperLists, ASizeTooLargeForThePrinterAsksForAnOutputPaper) {
  host::DocumentSheet sheet{printer_};
  const std::wstring before = sheet[IDC_PAPER_SIZE].SelectedText();
  sheet[IDC_PAPER_SIZE].Select(L"A2");
  sheet.user().Above(sheet).Cancel();
  EXPECT_EQ(sheet[IDC_PAPER_SIZE].SelectedText(), before);
  EXPECT_FALSE(sheet[IDC_ZOOM].Checked());

  sheet[IDC_PAPER_SIZE].Select(L"A2");
  const host::Dialog output = sheet.user().Above(sheet);
  output[IDC_OUT_PAPER].Select(L"A4");
  output.Ok();
  EXPECT_EQ(sheet[IDC_PAPER_SIZE].SelectedText(), L"A2");
  EXPECT_TRUE(sheet[IDC_ZOOM].Checked());
  EXPECT_EQ(sheet[IDC_OUTPUT_SIZE].SelectedText(), L"A4");
  EXPECT_EQ(sheet[IDC_ZOOM_RATE_EDIT].Text(), L"50");
  EXPECT_EQ(sheet.Accept().as<DriverDevmode>().zoomRate, 50);
}

TEST(PaperListsForUsers, WhoDoNotAdministerThePrinterCanOnlyChangeTheUserDefinedSize) {
  const host::Model model;
  // Without the setting of the right to write, nobody administers the printer.
  model.Replace(L"CFGX", R"(<F a="594">)", R"(<F a="5940">)");
  const host::Printer printer{model};
  host::DocumentSheet sheet{printer};
  sheet[IDC_PAPER_SIZE].Select(L"Custom size...");
  const host::Dialog dialog = sheet.user().Above(sheet);
  EXPECT_FALSE(dialog[IDC_PAPER_SAVE].Visible());
  EXPECT_FALSE(dialog[IDC_PAPER_DELETE].Visible());
  EXPECT_TRUE(GetWindowLongW(dialog[IDC_PAPER_NAME].hwnd(), GWL_STYLE) & ES_READONLY);
  EXPECT_TRUE(dialog[IDC_PAPER_WIDTH_EDIT].Enabled());
  EXPECT_TRUE(dialog[IDC_UNIT_INCHES].Enabled());
  dialog.Cancel();
  sheet.Cancel();
  sheet.Finish();
}

TEST(PaperListsOfAModel, RefuseASizeBeyondTheirRoomAndKeepTheDialog) {
  const host::Model model;
  // Room for one paper size of the user's own.
  model.Replace(L"CFGX", R"(<E a="200" A="l" bc="20"/>)", R"(<E a="200" A="l" bc="1"/>)");
  const host::Printer printer{model};
  host::DocumentSheet sheet{printer};
  sheet[IDC_PAPER_SIZE].Select(L"Custom size...");
  const host::Dialog dialog = sheet.user().Above(sheet);
  dialog[IDC_PAPER_NAME].Type(L"Card");
  dialog[IDC_PAPER_SAVE].Click();
  dialog[IDC_PAPER_NAME].Type(L"Slip");
  dialog[IDC_PAPER_SAVE].Click();
  const host::Dialog refusal = sheet.user().Above(dialog);
  EXPECT_EQ(refusal.Message(), L"No more paper sizes can be saved. Delete one first.");
  refusal.Answer(IDOK);
  EXPECT_TRUE(dialog.Exists());
  EXPECT_THAT(dialog[IDC_PAPER_LIST].Items(), ElementsAre(L"Custom size", L"Card"));
  dialog.Cancel();
  EXPECT_THAT(sheet[IDC_PAPER_SIZE].Items(), Not(Contains(L"Slip")));
  sheet.Cancel();
  sheet.Finish();
}

// A store that refuses some writes of a printer's value, as a full disk or registry would: those whose numbers are
// given, counting the writes from now on from 1. The driver writes its printer's values through its import of
// SetPrinterDataW, which points here while this lives. One at a time.
class RefusedWrites {
 public:
  RefusedWrites(std::wstring value, std::initializer_list<int> refused) {
    value_ = std::move(value);
    refused_ = 0;
    for (const int write : refused) refused_ |= 1U << (write - 1);
    writes_ = 0;
    real_ = &SetPrinterDataW;
    const UniqueKernelHandle modules{CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, GetCurrentProcessId())};
    MODULEENTRY32W module{.dwSize = sizeof module};
    for (BOOL more = Module32FirstW(modules.get(), &module); more; more = Module32NextW(modules.get(), &module)) {
      if (GetProcAddress(module.hModule, "DrvDocumentPropertySheets")) Patch(module.hModule);
    }
    host::Require(real_ && !patches_.empty(), L"no driver imports SetPrinterDataW");
  }
  RefusedWrites(const RefusedWrites&) = delete;
  RefusedWrites& operator=(const RefusedWrites&) = delete;
  ~RefusedWrites() {
    for (const Patched& patched : patches_) Point(patched.slot, patched.original);
  }

  // Every write of the value since, the refused one included.
  static int writes() { return writes_; }

 private:
  using Write = DWORD WINAPI(HANDLE, LPWSTR, DWORD, LPBYTE, DWORD);
  struct Patched {
    void** slot;
    void* original;
  };

  static DWORD WINAPI Refusing(HANDLE printer, LPWSTR name, DWORD type, LPBYTE data, DWORD size) {
    if (name && value_ == name && (refused_ >> (++writes_ - 1) & 1U)) return ERROR_DISK_FULL;
    return real_(printer, name, type, data, size);
  }

  static void Point(void** slot, void* target) {
    DWORD protection = 0;
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
    *slot = target;
    VirtualProtect(slot, sizeof *slot, protection, &protection);
  }

  void Patch(HMODULE module) {
    const auto* base = reinterpret_cast<const BYTE*>(module);
    const auto* headers =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const auto& directory = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
         entry->Name != 0; ++entry) {
      if (lstrcmpiA(reinterpret_cast<const char*>(base + entry->Name), "winspool.drv") != 0) continue;
      const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + entry->OriginalFirstThunk);
      auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(const_cast<BYTE*>(base) + entry->FirstThunk);
      for (; names->u1.AddressOfData != 0; ++names, ++slots) {
        if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
        const auto* named = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
        if (lstrcmpA(reinterpret_cast<const char*>(named->Name), "SetPrinterDataW") != 0) continue;
        auto** slot = reinterpret_cast<void**>(&slots->u1.Function);
        patches_.push_back({slot, *slot});
        Point(slot, reinterpret_cast<void*>(&Refusing));
      }
    }
  }

  static inline std::wstring value_;
  static inline std::atomic<uint32_t> refused_{0};
  static inline std::atomic<int> writes_{0};
  static inline Write* real_ = nullptr;
  std::vector<Patched> patches_;
};

// A paper size of the user's is in the paper sizes and the output papers together, or in neither.
class PaperPairs : public testing::Test {
 protected:
  static host::Dialog OpenUserSizes(host::DocumentSheet& sheet) {
    sheet[IDC_PAPER_SIZE].Select(L"Custom size...");
    return sheet.user().Above(sheet);
  }

  static void ExpectListedInBoth(host::DocumentSheet& sheet, const std::wstring& name, bool listed) {
    for (const int list : {IDC_PAPER_SIZE, IDC_OUTPUT_SIZE}) {
      EXPECT_EQ(std::ranges::count(sheet[list].Items(), name), listed ? 1 : 0) << list;
    }
  }

  // What a new sheet of the printer lists, once the last one has gone.
  static void ExpectListedInBothWhenReopened(const host::Printer& printer, const std::wstring& name, bool listed) {
    host::DocumentSheet reopened{printer};
    ExpectListedInBoth(reopened, name, listed);
    reopened.Cancel();
    reopened.Finish();
  }

  // Saves a size under a new name, in tenths of a millimetre.
  static void Register(host::DocumentSheet& sheet, const std::wstring& name, int width, int height) {
    const host::Dialog dialog = OpenUserSizes(sheet);
    dialog[IDC_PAPER_NAME].Type(name);
    dialog[IDC_PAPER_WIDTH_EDIT].Enter(std::to_wstring(width));
    dialog[IDC_PAPER_HEIGHT_EDIT].Enter(std::to_wstring(height));
    dialog[IDC_PAPER_SAVE].Click();
    dialog.Cancel();
  }

  // Deletes the user's paper of that name, as the user agrees to.
  static void Delete(host::DocumentSheet& sheet, const std::wstring& name) {
    const host::Dialog dialog = OpenUserSizes(sheet);
    dialog[IDC_PAPER_NAME].Type(name);
    dialog[IDC_PAPER_DELETE].Click();
    sheet.user().AnswerMessage(dialog, IDYES);
    dialog.Cancel();
  }

  // The width and height that the dialog shows for the paper of that name, and its list of papers.
  struct Shown {
    std::wstring size;
    std::vector<std::wstring> papers;
  };
  static Shown ShowPaper(host::DocumentSheet& sheet, const std::wstring& name) {
    const host::Dialog dialog = OpenUserSizes(sheet);
    dialog[IDC_PAPER_NAME].Type(name);
    Shown shown{dialog[IDC_PAPER_WIDTH_EDIT].Text() + L"x" + dialog[IDC_PAPER_HEIGHT_EDIT].Text(),
                dialog[IDC_PAPER_LIST].Items()};
    dialog.Cancel();
    return shown;
  }

  static void Close(host::DocumentSheet& sheet) {
    sheet.Cancel();
    sheet.Finish();
  }

  // A new sheet lists "Poster" of that size and "Banner" of 1200 by 2000, and "Card" in neither list.
  static void ExpectPosterAndBannerWithoutCard(const host::Printer& printer, const wchar_t* posterSize) {
    host::DocumentSheet sheet{printer};
    const Shown poster = ShowPaper(sheet, L"Poster");
    EXPECT_EQ(poster.size, posterSize);
    EXPECT_THAT(poster.papers, UnorderedElementsAre(L"Custom size", L"Poster", L"Banner"));
    EXPECT_EQ(ShowPaper(sheet, L"Banner").size, L"1200x2000");
    ExpectListedInBoth(sheet, L"Card", false);
    Close(sheet);
  }

  static constexpr auto kNotSaved = L"The paper sizes could not be saved.";
  static constexpr auto kGone =
      L"This paper size is no longer stored: it was deleted elsewhere. The change was not saved.";
  host::Model model_;
};

// Two programs show the printer's sheet at once, and each keeps a size of its own.
TEST_F(PaperPairs, RegisteredInTwoOpenSheetsAreAllKeptWithTheirOwnSizes) {
  const host::Printer printer{model_};
  {
    host::DocumentSheet first{printer};
    host::DocumentSheet second{printer};
    Register(first, L"Poster", 1000, 1500);
    Register(second, L"Banner", 1200, 2000);
    EXPECT_THAT(ShowPaper(second, L"Poster").papers, UnorderedElementsAre(L"Custom size", L"Poster", L"Banner"))
        << "the sheet that saved last shows what the other saved";
    ExpectListedInBoth(second, L"Poster", true);
    Close(first);
    Close(second);
  }
  host::DocumentSheet third{printer};
  EXPECT_EQ(ShowPaper(third, L"Poster").size, L"1000x1500");
  EXPECT_EQ(ShowPaper(third, L"Banner").size, L"1200x2000");
  for (const wchar_t* name : {L"Poster", L"Banner"}) ExpectListedInBoth(third, name, true);
  Close(third);
}

// The fixture's steps, for a part of a test that plays another program.
struct PaperSteps : PaperPairs {
  using PaperPairs::Close;
  using PaperPairs::Delete;
  using PaperPairs::OpenUserSizes;
  using PaperPairs::Register;
};

SECOND_PROCESS_PART(DeleteCardAndRegisterBanner) {
  const host::Printer printer = host::Printer::Installed(argument);
  host::DocumentSheet sheet{printer};
  PaperSteps::Delete(sheet, L"Card");
  PaperSteps::Register(sheet, L"Banner", 1200, 2000);
  PaperSteps::Close(sheet);
  return 0;
}

// Another program deletes a size and saves one of its own while this sheet is open.
TEST_F(PaperPairs, RegisteredAndDeletedByTwoProgramsAtOnceStaySo) {
  const host::Printer printer{model_};
  {
    host::DocumentSheet sheet{printer};
    Register(sheet, L"Card", 900, 1400);
    Close(sheet);
  }
  {
    host::DocumentSheet sheet{printer};
    ASSERT_EQ(RunInSecondProcess("DeleteCardAndRegisterBanner", printer.name()), 0);
    Register(sheet, L"Poster", 1000, 1500);
    ExpectListedInBoth(sheet, L"Banner", true);
    ExpectListedInBoth(sheet, L"Card", false);
    Close(sheet);
  }
  ExpectPosterAndBannerWithoutCard(printer, L"1000x1500");
}

TEST_F(PaperPairs, DeletedOrChangedInOneSheetStaySoWhenTheOtherRegistersOne) {
  const host::Printer printer{model_};
  {
    host::DocumentSheet sheet{printer};
    Register(sheet, L"Poster", 1000, 1500);
    Register(sheet, L"Card", 900, 1400);
    Close(sheet);
  }
  {
    host::DocumentSheet first{printer};
    host::DocumentSheet second{printer};
    {
      const host::Dialog dialog = OpenUserSizes(first);
      dialog[IDC_PAPER_NAME].Type(L"Card");
      dialog[IDC_PAPER_DELETE].Click();
      first.user().AnswerMessage(dialog, IDYES);
      dialog[IDC_PAPER_NAME].Type(L"Poster");
      dialog[IDC_PAPER_WIDTH_EDIT].Enter(L"1100");
      dialog[IDC_PAPER_SAVE].Click();
      first.user().AnswerMessage(dialog, IDYES);
      dialog.Cancel();
    }
    Register(second, L"Banner", 1200, 2000);
    EXPECT_EQ(ShowPaper(second, L"Poster").size, L"1100x1500");
    ExpectListedInBoth(second, L"Card", false);
    Close(first);
    Close(second);
  }
  ExpectPosterAndBannerWithoutCard(printer, L"1100x1500");
}

// The name and the model's room are checked against the papers that another sheet saved since this one opened.
TEST_F(PaperPairs, AreCheckedAgainstTheNamesAndTheRoomOfThePapersAsTheyAreStoredNow) {
  // Room for two paper sizes of the user's own.
  model_.Replace(L"CFGX", R"(<E a="200" A="l" bc="20"/>)", R"(<E a="200" A="l" bc="2"/>)");
  const host::Printer printer{model_};
  host::DocumentSheet first{printer};
  host::DocumentSheet second{printer};
  Register(first, L"Poster", 1000, 1500);
  const host::Dialog dialog = OpenUserSizes(second);
  dialog[IDC_PAPER_NAME].Type(L"Poster");
  dialog[IDC_PAPER_SAVE].Click();
  EXPECT_EQ(second.user().AnswerMessage(dialog, IDOK), L"This name is taken already. Choose another.");
  EXPECT_THAT(dialog[IDC_PAPER_LIST].Items(), ElementsAre(L"Custom size", L"Poster"));
  EXPECT_EQ(dialog[IDC_PAPER_WIDTH_EDIT].Text(), L"1000") << "the name chooses the paper that has it now";

  Register(first, L"Card", 900, 1400);
  dialog[IDC_PAPER_NAME].Type(L"Banner");
  dialog[IDC_PAPER_SAVE].Click();
  EXPECT_EQ(second.user().AnswerMessage(dialog, IDOK), L"No more paper sizes can be saved. Delete one first.");
  EXPECT_THAT(dialog[IDC_PAPER_LIST].Items(), ElementsAre(L"Custom size", L"Poster", L"Card"));
  dialog.Cancel();
  ExpectListedInBoth(second, L"Card", true);
  Close(first);
  Close(second);
  ExpectListedInBothWhenReopened(printer, L"Poster", true);
  ExpectListedInBothWhenReopened(printer, L"Banner", false);
}

// The paper sizes are written first, then the output papers, and each refused write is followed by one that puts the
// value back. Whichever write the store refuses, both lists are as they were, in the sheet and in the store: also
// when it refuses the output papers and then the first write of the undo, whose second write must still bring back
// the whole document.
struct Refusal {
  std::initializer_list<int> writes;
  int last;
};
constexpr Refusal kRefusals[] = {{{1}, 1}, {{2}, 2}, {{2, 4}, 4}};

TEST_F(PaperPairs, AreInNeitherListWhenEitherCannotBeWritten) {
  const host::Printer printer{model_};
  host::DocumentSheet sheet{printer};
  Register(sheet, L"Card", 900, 1400);
  const std::wstring value = printer.files().Key(L"UCFX");
  const Bytes stored = printer.Data(value.c_str());
  for (const Refusal& refusal : kRefusals) {
    SCOPED_TRACE(refusal.last);
    const RefusedWrites full{value, refusal.writes};
    const host::Dialog dialog = OpenUserSizes(sheet);
    dialog[IDC_PAPER_NAME].Type(L"Poster");
    dialog[IDC_PAPER_SAVE].Click();
    EXPECT_EQ(sheet.user().AnswerMessage(dialog, IDOK), kNotSaved);
    EXPECT_THAT(RefusedWrites::writes(), Ge(refusal.last));
    EXPECT_THAT(dialog[IDC_PAPER_LIST].Items(), ElementsAre(L"Custom size", L"Card"));
    dialog.Cancel();
    ExpectListedInBoth(sheet, L"Poster", false);
    EXPECT_EQ(printer.Data(value.c_str()), stored);
  }
  Register(sheet, L"Poster", 1000, 1500);
  ExpectListedInBoth(sheet, L"Poster", true);
  Close(sheet);
}

TEST_F(PaperPairs, KeepTheirSizeWhenEitherChangeCannotBeWritten) {
  const host::Printer printer{model_};
  host::DocumentSheet sheet{printer};
  Register(sheet, L"Card", 900, 1400);
  const std::wstring value = printer.files().Key(L"UCFX");
  const Bytes stored = printer.Data(value.c_str());
  for (const Refusal& refusal : kRefusals) {
    SCOPED_TRACE(refusal.last);
    const RefusedWrites full{value, refusal.writes};
    const host::Dialog dialog = OpenUserSizes(sheet);
    dialog[IDC_PAPER_NAME].Type(L"Card");
    dialog[IDC_PAPER_WIDTH_EDIT].Enter(L"1100");
    dialog[IDC_PAPER_SAVE].Click();
    sheet.user().AnswerMessage(dialog, IDYES);
    EXPECT_EQ(sheet.user().AnswerMessage(dialog, IDOK), kNotSaved);
    EXPECT_THAT(RefusedWrites::writes(), Ge(refusal.last));
    dialog.Cancel();
    EXPECT_EQ(ShowPaper(sheet, L"Card").size, L"900x1400");
    EXPECT_EQ(printer.Data(value.c_str()), stored);
  }
  // What the sheet holds of both lists is written whole with the next paper.
  Register(sheet, L"Poster", 1000, 1500);
  const Bytes written = printer.Data(value.c_str());
  EXPECT_THAT(std::string(written.begin(), written.end()), Not(testing::HasSubstr(R"(c="1100")")));
  Close(sheet);
}

TEST_F(PaperPairs, StayInBothListsAndChosenWhenTheirDeletionCannotBeWritten) {
  const host::Printer printer{model_};
  host::DocumentSheet sheet{printer};
  Register(sheet, L"Card", 900, 1400);
  {
    const host::Dialog dialog = OpenUserSizes(sheet);
    dialog[IDC_PAPER_NAME].Type(L"Card");
    dialog.Ok();
  }
  ASSERT_EQ(sheet[IDC_PAPER_SIZE].SelectedText(), L"Card");
  const std::wstring value = printer.files().Key(L"UCFX");
  const Bytes stored = printer.Data(value.c_str());
  for (const Refusal& refusal : kRefusals) {
    SCOPED_TRACE(refusal.last);
    const RefusedWrites full{value, refusal.writes};
    const host::Dialog dialog = OpenUserSizes(sheet);
    dialog[IDC_PAPER_NAME].Type(L"Card");
    dialog[IDC_PAPER_DELETE].Click();
    sheet.user().AnswerMessage(dialog, IDYES);
    EXPECT_EQ(sheet.user().AnswerMessage(dialog, IDOK), kNotSaved);
    EXPECT_THAT(RefusedWrites::writes(), Ge(refusal.last));
    EXPECT_THAT(dialog[IDC_PAPER_LIST].Items(), ElementsAre(L"Custom size", L"Card"));
    dialog.Cancel();
    ExpectListedInBoth(sheet, L"Card", true);
    EXPECT_EQ(sheet[IDC_PAPER_SIZE].SelectedText(), L"Card");
    EXPECT_EQ(sheet[IDC_OUTPUT_SIZE].SelectedText(), L"Card");
    EXPECT_EQ(printer.Data(value.c_str()), stored);
  }
  Close(sheet);
}

TEST_F(PaperPairs, AreNotRegisteredInOneListAloneAndTheUserIsTold) {
  // The output papers have no user-defined size from which a new one is made.
  model_.Replace(L"CFGX",
                 R"(<E a="256" j="34638" c="2100" D="2970" I="9441" F="13551" Y="0" J="0" an="1" N="0" M="-1" )"
                 R"(t="256" bf="1"/>)",
                 "");
  const host::Printer printer{model_};
  {
    host::DocumentSheet sheet{printer};
    const host::Dialog dialog = OpenUserSizes(sheet);
    dialog[IDC_PAPER_NAME].Type(L"Card");
    // A second try meets no half-registered paper whose name is taken.
    for (int attempt = 1; attempt <= 2; ++attempt) {
      dialog[IDC_PAPER_SAVE].Click();
      EXPECT_EQ(sheet.user().AnswerMessage(dialog, IDOK), kNotSaved) << attempt;
    }
    EXPECT_THAT(dialog[IDC_PAPER_LIST].Items(), ElementsAre(L"Custom size"));
    dialog.Cancel();
    ExpectListedInBoth(sheet, L"Card", false);
    sheet.Cancel();
    sheet.Finish();
  }
  ExpectListedInBothWhenReopened(printer, L"Card", false);
}

TEST_F(PaperPairs, StayInBothListsWhenTheirDeletionIsRefused) {
  // The paper that follows a deleted current one does not say whether it needs an output paper.
  model_.Replace(L"CFGX", R"(J="0" an="1" N="0" M="1" t="9"/>)", R"(J="0" an="1" M="1" t="9"/>)");
  const host::Printer printer{model_};
  host::DocumentSheet sheet{printer};
  {
    const host::Dialog dialog = OpenUserSizes(sheet);
    dialog[IDC_PAPER_NAME].Type(L"Card");
    dialog[IDC_PAPER_SAVE].Click();
    dialog.Ok();
  }
  ASSERT_EQ(sheet[IDC_PAPER_SIZE].SelectedText(), L"Card");

  const host::Dialog dialog = OpenUserSizes(sheet);
  dialog[IDC_PAPER_NAME].Type(L"Card");
  dialog[IDC_PAPER_DELETE].Click();
  sheet.user().AnswerMessage(dialog, IDYES);
  EXPECT_EQ(sheet.user().AnswerMessage(dialog, IDOK), kNotSaved);
  EXPECT_THAT(dialog[IDC_PAPER_LIST].Items(), ElementsAre(L"Custom size", L"Card"));
  dialog.Cancel();
  ExpectListedInBoth(sheet, L"Card", true);
  sheet.Cancel();
  sheet.Finish();

  ExpectListedInBothWhenReopened(printer, L"Card", true);
}

TEST_F(PaperPairs, LeftInThePaperSizesAloneByAnOlderRegistrationCanBeDeleted) {
  const host::Printer printer{model_};
  {
    host::DocumentSheet sheet{printer};
    Register(sheet, L"Card", 900, 1400);
    Close(sheet);
  }
  // An older registration could leave a paper in the other list alone.
  DropStoredList(printer, FID_OUTPUT_PAPER_SIZE);
  {
    host::DocumentSheet sheet{printer};
    ASSERT_THAT(sheet[IDC_OUTPUT_SIZE].Items(), Not(Contains(L"Card")));
    const host::Dialog dialog = OpenUserSizes(sheet);
    dialog[IDC_PAPER_NAME].Type(L"Card");
    dialog[IDC_PAPER_DELETE].Click();
    sheet.user().AnswerMessage(dialog, IDYES);
    EXPECT_THAT(dialog[IDC_PAPER_LIST].Items(), ElementsAre(L"Custom size"));
    dialog.Cancel();
    ExpectListedInBoth(sheet, L"Card", false);
    Close(sheet);
  }
  ExpectListedInBothWhenReopened(printer, L"Card", false);
}

// A new paper's number is one that neither list uses, so that no paper that an older registration left in the output
// papers alone is written over.
TEST_F(PaperPairs, LeftInTheOutputPapersAloneKeepTheirNumberFromANewOne) {
  const host::Printer printer{model_};
  {
    host::DocumentSheet sheet{printer};
    Register(sheet, L"Slip", 1000, 1500);
    Close(sheet);
  }
  DropStoredList(printer, FID_PAPER_SIZE);
  {
    host::DocumentSheet sheet{printer};
    ASSERT_THAT(sheet[IDC_PAPER_SIZE].Items(), Not(Contains(L"Slip")));
    ASSERT_THAT(sheet[IDC_OUTPUT_SIZE].Items(), Contains(L"Slip"));
    Register(sheet, L"Card", 900, 1400);
    ExpectListedInBoth(sheet, L"Card", true);
    EXPECT_THAT(sheet[IDC_OUTPUT_SIZE].Items(), Contains(L"Slip"));
    Close(sheet);
  }
  host::DocumentSheet reopened{printer};
  EXPECT_THAT(reopened[IDC_OUTPUT_SIZE].Items(), Contains(L"Slip"));
  EXPECT_EQ(ShowPaper(reopened, L"Card").size, L"900x1400");
  ExpectListedInBoth(reopened, L"Card", true);
  Close(reopened);
}

// Another sheet deletes "Poster" and registers "Card", which takes its number. This sheet still lists "Poster", and
// neither deleting nor changing it there touches "Card"; the sheet then lists the papers as they are stored.
TEST_F(PaperPairs, GoneFromTheStoreAreNotFoundUnderTheNumberThatANewOneTook) {
  for (const bool change : {false, true}) {
    SCOPED_TRACE(change ? "changed" : "deleted");
    const host::Printer printer{model_};
    {
      host::DocumentSheet sheet{printer};
      Register(sheet, L"Poster", 1000, 1500);
      Close(sheet);
    }
    {
      host::DocumentSheet first{printer};
      host::DocumentSheet second{printer};
      Delete(second, L"Poster");
      Register(second, L"Card", 900, 1400);

      const host::Dialog dialog = OpenUserSizes(first);
      ASSERT_THAT(dialog[IDC_PAPER_LIST].Items(), ElementsAre(L"Custom size", L"Poster"));
      dialog[IDC_PAPER_NAME].Type(L"Poster");
      if (change) {
        dialog[IDC_PAPER_WIDTH_EDIT].Enter(L"1100");
        dialog[IDC_PAPER_SAVE].Click();
        first.user().AnswerMessage(dialog, IDYES);
        EXPECT_EQ(first.user().AnswerMessage(dialog, IDOK), kGone);
        EXPECT_EQ(dialog[IDC_PAPER_NAME].Text(), L"Poster") << "the user's work stays, to be saved as a new paper";
        EXPECT_TRUE(dialog[IDC_PAPER_SAVE].Enabled());
      } else {
        dialog[IDC_PAPER_DELETE].Click();
        first.user().AnswerMessage(dialog, IDYES);
      }
      EXPECT_THAT(dialog[IDC_PAPER_LIST].Items(), ElementsAre(L"Custom size", L"Card"));
      dialog.Cancel();
      ExpectListedInBoth(first, L"Card", true);
      ExpectListedInBoth(first, L"Poster", false);
      EXPECT_EQ(ShowPaper(first, L"Card").size, L"900x1400");
      Close(first);
      Close(second);
    }
    host::DocumentSheet reopened{printer};
    EXPECT_THAT(ShowPaper(reopened, L"Card").papers, ElementsAre(L"Custom size", L"Card"));
    EXPECT_EQ(ShowPaper(reopened, L"Card").size, L"900x1400");
    ExpectListedInBoth(reopened, L"Card", true);
    Close(reopened);
  }
}

// This sheet chose "Poster"; another deletes it and registers "Card", which takes its number. Whatever this sheet then
// does with the papers, it leaves "Poster" as a delete of it would, and never chooses "Card" for the job.
TEST_F(PaperPairs, ChosenAndGoneFromTheStoreAreLeftAsDeletedWhenTheListsAreReadAgain) {
  enum class Edit { kRegister, kChange, kDelete };
  for (const Edit edit : {Edit::kRegister, Edit::kChange, Edit::kDelete}) {
    SCOPED_TRACE(static_cast<int>(edit));
    const host::Printer printer{model_};
    {
      host::DocumentSheet sheet{printer};
      Register(sheet, L"Poster", 1000, 1500);
      Register(sheet, L"Slip", 1100, 1600);
      Close(sheet);
    }
    {
      host::DocumentSheet first{printer};
      host::DocumentSheet second{printer};
      first[IDC_PAPER_SIZE].Select(L"Poster");
      ASSERT_EQ(first[IDC_OUTPUT_SIZE].SelectedText(), L"Poster");
      Delete(second, L"Poster");
      Register(second, L"Card", 900, 1400);

      {
        const host::Dialog dialog = OpenUserSizes(first);
        switch (edit) {
          case Edit::kRegister:
            dialog[IDC_PAPER_NAME].Type(L"Banner");
            dialog[IDC_PAPER_SAVE].Click();
            break;
          case Edit::kChange:
            dialog[IDC_PAPER_NAME].Type(L"Slip");
            dialog[IDC_PAPER_WIDTH_EDIT].Enter(L"1200");
            dialog[IDC_PAPER_SAVE].Click();
            first.user().AnswerMessage(dialog, IDYES);
            break;
          case Edit::kDelete:
            dialog[IDC_PAPER_NAME].Type(L"Slip");
            dialog[IDC_PAPER_DELETE].Click();
            first.user().AnswerMessage(dialog, IDYES);
            break;
        }
        dialog.Cancel();
      }
      EXPECT_EQ(first[IDC_PAPER_SIZE].SelectedText(), L"A4") << "the paper that a deleted one leaves for";
      EXPECT_EQ(first[IDC_OUTPUT_SIZE].SelectedText(), L"A4");
      EXPECT_FALSE(first[IDC_ZOOM].Checked());
      host::Devmode job = first.Accept();
      EXPECT_EQ(job->dmPaperSize, DMPAPER_A4);
      EXPECT_EQ(job->dmPaperWidth, 2100);
      EXPECT_EQ(job->dmPaperLength, 2970);
      EXPECT_EQ(job.as<DriverDevmode>().outputPaper, DMPAPER_A4);
      first.Finish();
      Close(second);
    }
    host::DocumentSheet reopened{printer};
    EXPECT_EQ(ShowPaper(reopened, L"Card").size, L"900x1400");
    ExpectListedInBoth(reopened, L"Card", true);
    ExpectListedInBoth(reopened, L"Poster", false);
    Close(reopened);
  }
}

// Where the paper that a deleted one leaves for needs an output paper, the dialog asks for one when it is closed,
// whether this sheet then registered, changed or deleted a paper.
TEST_F(PaperPairs, ChosenAndGoneFromTheStoreAskForAnOutputPaperWhereTheirPlaceTakerNeedsOne) {
  model_.Replace(L"CFGX", R"(J="0" an="1" N="0" M="1" t="9"/>)", R"(J="0" an="1" N="1" M="1" t="9"/>)");
  enum class Edit { kRegister, kChange, kDelete };
  for (const Edit edit : {Edit::kRegister, Edit::kChange, Edit::kDelete}) {
    SCOPED_TRACE(static_cast<int>(edit));
    const host::Printer printer{model_};
    {
      host::DocumentSheet sheet{printer};
      Register(sheet, L"Poster", 1000, 1500);
      Register(sheet, L"Slip", 1100, 1600);
      Close(sheet);
    }
    host::DocumentSheet first{printer};
    host::DocumentSheet second{printer};
    first[IDC_PAPER_SIZE].Select(L"Poster");
    ASSERT_FALSE(first[IDC_ZOOM].Checked());
    Delete(second, L"Poster");
    Register(second, L"Card", 900, 1400);
    {
      const host::Dialog dialog = OpenUserSizes(first);
      dialog[IDC_PAPER_NAME].Type(edit == Edit::kRegister ? L"Banner" : L"Slip");
      dialog[edit == Edit::kDelete ? IDC_PAPER_DELETE : IDC_PAPER_SAVE].Click();
      if (edit != Edit::kRegister) first.user().AnswerMessage(dialog, IDYES);
      dialog.Cancel();
    }
    const host::Dialog output = first.user().Above(first);
    output[IDC_OUT_PAPER].Select(L"A3");
    output.Ok();
    EXPECT_EQ(first[IDC_PAPER_SIZE].SelectedText(), L"A4");
    EXPECT_TRUE(first[IDC_ZOOM].Checked());
    EXPECT_EQ(first[IDC_OUTPUT_SIZE].SelectedText(), L"A3");
    host::Devmode job = first.Accept();
    EXPECT_EQ(job->dmPaperSize, DMPAPER_A4);
    EXPECT_EQ(job.as<DriverDevmode>().outputPaper, DMPAPER_A3);
    first.Finish();
    Close(second);
  }
}

// Whatever this sheet changes or deletes, a paper that another sheet registered after this one opened stays.
TEST_F(PaperPairs, ChangedOrDeletedKeepWhatAnotherSheetRegisteredSinceThisOneOpened) {
  for (const bool change : {false, true}) {
    SCOPED_TRACE(change ? "changed" : "deleted");
    const host::Printer printer{model_};
    {
      host::DocumentSheet sheet{printer};
      Register(sheet, L"Poster", 1000, 1500);
      Register(sheet, L"Card", 900, 1400);
      Close(sheet);
    }
    {
      host::DocumentSheet first{printer};
      host::DocumentSheet second{printer};
      Register(second, L"Banner", 1200, 2000);
      const host::Dialog dialog = OpenUserSizes(first);
      if (change) {
        dialog[IDC_PAPER_NAME].Type(L"Poster");
        dialog[IDC_PAPER_WIDTH_EDIT].Enter(L"1100");
        dialog[IDC_PAPER_SAVE].Click();
      } else {
        dialog[IDC_PAPER_NAME].Type(L"Card");
        dialog[IDC_PAPER_DELETE].Click();
      }
      first.user().AnswerMessage(dialog, IDYES);
      dialog.Cancel();
      ExpectListedInBoth(first, L"Banner", true);
      Close(first);
      Close(second);
    }
    host::DocumentSheet reopened{printer};
    EXPECT_EQ(ShowPaper(reopened, L"Banner").size, L"1200x2000");
    EXPECT_EQ(ShowPaper(reopened, L"Poster").size, change ? L"1100x1500" : L"1000x1500");
    ExpectListedInBoth(reopened, L"Card", change);
    Close(reopened);
  }
}

// What the sheet changed in a model's paper and did not save, as the typed user-defined size, outlasts the reading of
// the stored lists that a new paper makes.
TEST_F(PaperPairs, RegisteredLeaveTheTypedUserDefinedSizeForTheJob) {
  const host::Printer printer{model_};
  host::DocumentSheet sheet{printer};
  {
    const host::Dialog dialog = OpenUserSizes(sheet);
    dialog[IDC_PAPER_WIDTH_EDIT].Enter(L"1500");
    dialog[IDC_PAPER_HEIGHT_EDIT].Enter(L"2000");
    dialog.Ok();
  }
  Register(sheet, L"Card", 900, 1400);
  ExpectListedInBoth(sheet, L"Card", true);
  host::Devmode job = sheet.Accept();
  EXPECT_EQ(job->dmPaperSize, DMPAPER_USER);
  EXPECT_EQ(job->dmPaperWidth, 1500);
  EXPECT_EQ(job->dmPaperLength, 2000);
}

// Lengths go through whole dots of the printer, so a length that goes there and back may move by a step.
TEST(PaperUnits, ConvertThroughDotsAndRoundHalfAwayFromZero) {
  struct Case {
    WORD dpi;
    long millimetres;
    long inches;
    long backInMillimetres;
  };
  for (const Case& each : {Case{600, 2100, 827, 2101}, Case{300, 2159, 850, 2159}, Case{1200, 2970, 1169, 2969}}) {
    const UserIF::CConvUnit units{each.dpi};
    EXPECT_EQ(units.MillimetresToInches(each.millimetres), each.inches) << each.dpi;
    EXPECT_EQ(units.InchesToMillimetres(each.inches), each.backInMillimetres) << each.dpi;
  }
  EXPECT_EQ(UserIF::CConvUnit{600}.MillimetresToDots(2100), 4961);
  EXPECT_EQ(UserIF::CConvUnit{300}.InchesToDots(850), 2550);
  EXPECT_EQ(UserIF::CConvUnit{0}.MillimetresToInches(2100), 0) << "a model without a resolution";
}

TEST(PaperUnits, LeaveAMarginThatDependsOnTheResolution) {
  EXPECT_EQ(UserIF::CConvUnit{600}.PrintableDots(2100), 4721);
  EXPECT_EQ(UserIF::CConvUnit{600}.PrintableDots(2970), 6776);
  EXPECT_EQ(UserIF::CConvUnit{1200}.PrintableDots(2100), 9921 - 480);
  EXPECT_EQ(UserIF::CConvUnit{300}.PrintableDots(2100), 2480 - 120);
}

std::unique_ptr<UICore::CCoreItemInfo> Paper(uint32_t width, uint32_t height) {
  auto paper = std::make_unique<UICore::CCoreItemInfo>();
  paper->SetAttributeInt(attr::kPaperWidth, width);
  paper->SetAttributeInt(attr::kPaperHeight, height);
  return paper;
}

TEST(FitZoom, TakesTheSmallerRatioWithinTheLimitsOfTheRate) {
  UICore::CCoreItemInfo rate;
  rate.SetNumericValue(100);
  rate.SetAttributeInt(tag::kNumber, attr::kMinimum, 50);
  rate.SetAttributeInt(tag::kNumber, attr::kMaximum, 200);
  struct Case {
    uint32_t width, height, outputWidth, outputHeight, zoom;
  };
  const Case cases[] = {
      {2970, 4200, 2100, 2970, 70},   // A3 onto A4
      {2100, 2970, 2159, 2794, 94},   // A4 onto Letter: the height decides
      {4200, 5940, 1050, 1480, 50},   // down to the least rate
      {1050, 1480, 4200, 5940, 200},  // and up to the greatest
      {0, 2970, 2100, 2970, 50},      // a paper without a size gets the least rate, not 0
  };
  for (const Case& each : cases) {
    const auto paper = Paper(each.width, each.height);
    const auto output = Paper(each.outputWidth, each.outputHeight);
    ASSERT_TRUE(UIProc::CUIBasePaperSizeData::ComputeFitZoom(paper.get(), output.get(), &rate));
    EXPECT_EQ(rate.GetNumericValue(), each.zoom) << each.width;
  }
  EXPECT_FALSE(UIProc::CUIBasePaperSizeData::ComputeFitZoom(nullptr, Paper(1, 1).get(), &rate));
}

}  // namespace
