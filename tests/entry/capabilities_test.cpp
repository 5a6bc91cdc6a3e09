/*
 * Checks what the installed driver answers to DeviceCapabilities, mostly on a small model whose
 * numbers are known in advance. Some tests patch single bytes of the printer's device-property
 * block or replace pieces of the model's XML before asking, and so show which input an answer
 * depends on. Lists of numbers, names and sizes are separate calls, so several tests check that
 * the same index means the same thing in each. The remaining tests cover the form base, buffer
 * limits, failures, papers added by the user and leaks, and the sample models are asked whether
 * the devmode accepts what the lists offer.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/text.h"
#include "core/binary/data_file.h"
#include "devmode/data_manager.h"
#include "entry/capabilities/papers.h"
#include "entry/dispatch/dispatcher.h"
#include "host/spooler/printer.h"
#include "printer/core_creator.h"
#include "storage/facade.h"
#include "tests/entry/small_model.h"
#include "tests/support/leaks.h"
#include "tests/support/mutator.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// This is -1 seen as a DWORD, the value by which DeviceCapabilities reports failure.
constexpr DWORD kFailed = 0xFFFFFFFF;
// A paper name has room for 64 characters including the closing zero, so a longer name is cut to
// these 63.
constexpr auto kCutName = L"012345678901234567890123456789012345678901234567890123456789012";

// Places in the device-property block.
constexpr size_t kMemoryAt = 33;
constexpr size_t kSourceOptionsAt = 37;
constexpr size_t kOptionFlagsAt = 809;
constexpr size_t kAdminFlagsAt = 891;

TEST(Capabilities, AnswerFromTheModel) {
  const host::Printer printer{SmallModel{}};
  // DC_FIELDS is a set of DM_ bits: 0x8F03 holds orientation, paper size, copies, source, print
  // quality, colour and collation, but not duplex (0x1000). The extents pack the length into the
  // high word and the width into the low one, in tenths of a millimetre, so the smallest paper is
  // 100 by 140 mm.
  const std::pair<WORD, DWORD> answers[] = {{DC_FIELDS, 0x8F03},
                                            {DC_MINEXTENT, 1400 << 16 | 1000},
                                            {DC_MAXEXTENT, 4500 << 16 | 3000},
                                            {DC_DUPLEX, 0},
                                            {DC_SIZE, 220},
                                            {DC_EXTRA, 4520},
                                            {DC_VERSION, 0x401},
                                            {DC_DRIVER, 0x400},
                                            {DC_FILEDEPENDENCIES, 0},
                                            {DC_TRUETYPE, 0},
                                            {DC_ORIENTATION, 90},
                                            {DC_COPIES, 250},
                                            {DC_BINADJUST, 0},
                                            {DC_COLLATE, 1},
                                            {DC_PRINTRATE, 35},
                                            {DC_PRINTRATEPPM, 35},
                                            {DC_PRINTRATEUNIT, 1},
                                            {DC_PRINTERMEM, 65536},
                                            {DC_STAPLE, 0},
                                            {DC_COLORDEVICE, 1},
                                            {DC_MEDIATYPENAMES, 0},
                                            {DC_MEDIATYPES, 0},
                                            {DC_MANUFACTURER, kFailed}};
  for (const auto& [capability, answer] : answers) EXPECT_EQ(printer.Capability(capability), answer) << capability;

  EXPECT_THAT(printer.CapabilityList<WORD>(DC_PAPERS), ElementsAre(9, 8, 1, 256));
  // Two numbers make one entry here, width before length, in the order of the paper numbers above.
  // The user-defined paper, 256, has no fixed size and gives 0 by 0.
  EXPECT_THAT(printer.CapabilityList<LONG>(DC_PAPERSIZE, 2), ElementsAre(2100, 2970, 2970, 4200, 2159, 2794, 0, 0));
  EXPECT_THAT(printer.CapabilityList<WORD>(DC_BINS), ElementsAre(7, 4));
  EXPECT_THAT(printer.CapabilityList<LONG>(DC_ENUMRESOLUTIONS, 2), ElementsAre(300, 300, 1200, 600));
  EXPECT_THAT(printer.CapabilityList<DWORD>(DC_NUP), ElementsAre(1, 2, 4));
  EXPECT_THAT(printer.CapabilityNames(DC_MEDIAREADY), ElementsAre(L"A4", L"Legal"));
  EXPECT_THAT(printer.CapabilityNames(DC_PERSONALITY), ElementsAre(L"VQPL"));

  // A record that selects the user-defined paper adds the length and width bits, 4 and 8, so
  // 0x8F03 becomes 0x8F0F.
  DEVMODEW userPaper{.dmSize = sizeof userPaper};
  userPaper.dmPaperSize = DMPAPER_USER;
  EXPECT_EQ(printer.Capability(DC_FIELDS, nullptr, &userPaper), 0x8F0Fu);
}

// The second paper has an empty name and still takes its place in the list. Dropping it would
// shift the names behind it against the numbers 9, 8, 1 and 256.
TEST(Capabilities, NamesStayInStepWithNumbersAndFollowTheUsersLanguage) {
  // Without a cache, which would not keep the model's literal names.
  const host::Printer printer{SmallModel{}, {.sendDriverEvent = false}};
  EXPECT_THAT(printer.CapabilityNames(DC_PAPERNAMES), ElementsAre(L"A4", L"", kCutName, L"Custom"));
  ASSERT_TRUE(DDI::CIFAUDF::SetLangID(printer.driverName(), printer.name(), 0x407));
  EXPECT_THAT(printer.CapabilityNames(DC_PAPERNAMES), ElementsAre(L"DIN A4", L"", kCutName, L"Eigenes"));
}

// The patched bytes are little-endian. The memory field {0, 0, 4, 0} reads as 0x00040000, which is
// the 262144 expected below, and the duplex option adds 0x1000 to DC_FIELDS, turning 0x8F03 into
// 0x9F03.
TEST(Capabilities, FollowTheInstalledOptions) {
  const host::Printer printer{SmallModel{}};
  PatchDeviceProperty(printer, kSourceOptionsAt, {1, 0, 21, 0});
  PatchDeviceProperty(printer, kOptionFlagsAt, {1, 0});
  PatchDeviceProperty(printer, kMemoryAt, {0, 0, 4, 0});

  EXPECT_THAT(printer.CapabilityList<WORD>(DC_BINS), ElementsAre(7, 4, 2));
  EXPECT_THAT(printer.CapabilityNames(DC_BINNAMES), ElementsAre(L"Automatic", L"", L"The lower of the two op"));
  EXPECT_EQ(printer.Capability(DC_DUPLEX), 1u);
  EXPECT_EQ(printer.Capability(DC_FIELDS), 0x9F03u);
  EXPECT_EQ(printer.Capability(DC_PRINTERMEM), 262144u);
}

TEST(Capabilities, OfAMonochromeModelWithTheOtherLanguage) {
  // The edits are made before the printer is set up from this model. Losing colour takes 0x0800
  // out of DC_FIELDS, so 0x8F03 becomes 0x8703, and the memory is now 48 times 1024, or 49152.
  const SmallModel model;
  model.Replace(L"CFGX", R"(<G aa="0"/>)", R"(<G aa="8"/>)");
  model.Replace(L"CFGX", R"(<F a="801"><E a="1" A="l"/><E a="2"/>)",
                R"(<F a="801" h="m"><E a="1" A="l"/><E a="2" h="m"/>)");
  model.Replace(L"CFGX", R"(<F a="502">)", R"(<F a="502" h="m">)");
  model.Replace(L"CFGX", R"(<F a="221"><E a="1" A="l" af="64" an="1024"/><E a="2" af="256" an="1024"/>)",
                R"(<F a="307" n="2"><E a="0" A="l" an="1024"><x s="8" ak="99">48</x></E>)");
  const host::Printer printer{model};

  EXPECT_EQ(printer.Capability(DC_COLORDEVICE), 0u);
  EXPECT_EQ(printer.Capability(DC_COLLATE), 0u);
  EXPECT_EQ(printer.Capability(DC_FIELDS), 0x8703u);
  EXPECT_EQ(printer.Capability(DC_PRINTERMEM), 49152u);
  EXPECT_THAT(printer.CapabilityNames(DC_PERSONALITY), ElementsAre(L"VQPLS"));
  EXPECT_THAT(printer.Data(L"LPT_MonitorPRIUp"), IsEmpty());
}

TEST(Capabilities, ListTheSpoolersFormsOnRequest) {
  const host::Printer printer{SmallModel{}};
  // This flag adds the spooler's forms to the model's papers. A form is left out when its size or
  // name is already taken by a paper of the model, even a hidden one.
  PatchDeviceProperty(printer, kAdminFlagsAt, {8});
  const auto numbers = printer.CapabilityList<WORD>(DC_PAPERS);
  const auto names = printer.CapabilityNames(DC_PAPERNAMES);
  const auto sizes = printer.CapabilityList<POINT>(DC_PAPERSIZE);

  // The position found among the numbers is used to index the names and the sizes, which holds
  // only while the three lists run in parallel.
  const size_t executive = std::ranges::find(numbers, DMPAPER_EXECUTIVE) - numbers.begin();
  ASSERT_LT(executive, numbers.size());
  EXPECT_EQ(names.at(executive), L"Executive");
  EXPECT_EQ(sizes.at(executive).x, 1841);
  EXPECT_EQ(sizes.at(executive).y, 2667);
  EXPECT_THAT(numbers, Not(Contains(DMPAPER_A4SMALL))) << "the size of a paper";
  EXPECT_THAT(numbers, Not(Contains(DMPAPER_A5))) << "the size of a hidden paper";
  EXPECT_THAT(numbers, Not(Contains(DMPAPER_LEGAL))) << "the name of a hidden paper";
  // This envelope is about 98 mm wide and the model's minimum is 100 mm. The upper limit is not
  // applied in the same way: the E sheet exceeds 300 by 450 mm and is listed.
  EXPECT_THAT(numbers, Not(Contains(DMPAPER_ENV_9))) << "narrower than the smallest size";
  EXPECT_THAT(numbers, Contains(DMPAPER_ESHEET)) << "larger than the largest";

  // Listing a form is not enough; validation has to keep its number too instead of falling back to
  // a paper of the model.
  host::Devmode devmode = printer.DefaultDevmode();
  devmode->dmPaperSize = DMPAPER_EXECUTIVE;
  EXPECT_EQ(printer.Validated(devmode)->dmPaperSize, DMPAPER_EXECUTIVE);
}

TEST(Capabilities, GiveTheFormBase) {
  const host::Printer printer{SmallModel{}, {.sendDriverEvent = false}};
  PatchDeviceProperty(printer, kAdminFlagsAt, {8});
  // A call without a buffer returns the count, from which the size follows: 2 bytes for the count
  // itself and 96 for each paper.
  const DWORD count = GetPaperCapability(printer.handle(), 1000, nullptr);
  ASSERT_EQ(count, printer.Capability(DC_PAPERS));
  // The 0xAB filling shows which bytes stay unwritten. It comes back as the 0xABAB at the end of
  // each entry checked below.
  const GuardedBytes output{Bytes(2 + 96 * count, 0xAB)};
  ASSERT_EQ(GetPaperCapability(printer.handle(), 1000, output.data()), count);

  ByteReader in{{output.data(), 2 + 96 * count}};
  EXPECT_EQ(in.U16(), count);
  std::map<uint32_t, std::vector<uint32_t>> entries;
  std::map<uint32_t, std::wstring> names;
  while (in.remaining() > 0) {
    const WORD paper = in.U16();
    // A braced list is evaluated from left to right, so these reads follow the layout of the
    // entry. Its 96 bytes are two words, six double words, 64 bytes of name and two more words.
    auto& entry = entries[paper] = {in.U16(), in.U32(), in.U32(), in.U32(), in.U32(), in.U32(), in.U32()};
    names[paper] = TextFromBytes(in.Take(64));
    entry.insert(entry.end(), {in.U16(), in.U16()});
  }
  // The four numbers after the size are the printable area: a margin of 50 on each side turns 2100
  // by 2970 into 50, 50, 2050, 2920.
  EXPECT_THAT(entries[9], ElementsAre(9, 2100, 2970, 50, 50, 2050, 2920, 0x12, 0xABAB));
  EXPECT_THAT(entries[8], ElementsAre(8, 2970, 4200, 50, 50, 2920, 4150, 0x11, 0xABAB));
  // A form that comes from the spooler carries 256 in the second word, where a paper of the model
  // has its own number.
  EXPECT_THAT(entries[DMPAPER_EXECUTIVE], ElementsAre(256, 1841, 2667, 50, 50, 1791, 2617, 0x11, 0xABAB));
  EXPECT_THAT(entries[DMPAPER_ESHEET], ElementsAre(256, 8636, 11176, 50, 50, 8586, 11126, 0x12, 0xABAB));
  // The name field has 32 characters here, not 64, so the long name is cut to 31 and the closing
  // zero.
  EXPECT_EQ(names[1], L"0123456789012345678901234567890");
}

// The length counts characters, 64 to a name. Four paper names need 256, and with 255 the whole
// call fails instead of returning a shorter list.
TEST(Capabilities, StayWithinTheSpoolersBuffer) {
  const host::Printer printer{SmallModel{}};
  for (const auto& [capability, count] : {std::pair<WORD, DWORD>{DC_PAPERNAMES, 4}, {DC_MEDIAREADY, 2}}) {
    const auto ask = [&](size_t length) {
      const GuardedBytes output{Bytes(length * sizeof(wchar_t))};
      return DDI::CVQPageDDI{}.DrvSplDeviceCaps(
          {.printer = printer.handle(), .capability = capability, .output = output.data(), .outputLength = length});
    };
    EXPECT_EQ(ask(count * 64), count);
    EXPECT_EQ(ask(count * 64 - 1), kFailed);
  }
}

// The three columns are three states of one printer, so the order of the steps matters. Without
// the printer event there is no device-property block; the event then supplies it, and only after
// that is the resource module made unfindable. Callers see different failure values: DC_PAPERS
// gives -1 where DC_BINS gives 0.
TEST(Capabilities, FailEachInItsOwnWay) {
  struct Row {
    WORD capability;
    DWORD withoutPrinter, withoutBlock, withoutResources;
  };
  constexpr Row kRows[] = {{DC_PAPERS, kFailed, kFailed, kFailed},
                           {DC_MEDIAREADY, kFailed, 2, kFailed},
                           {DC_BINS, 0, 0, 0},
                           {DC_FIELDS, 0, 0, 0},
                           {DC_PRINTERMEM, kFailed, 0, 0},
                           {DC_PRINTRATE, kFailed, 35, kFailed},
                           {DC_COPIES, 0, 250, 0},
                           {DC_COLLATE, 0, 1, 0},
                           {DC_COLORDEVICE, 0, 1, 0},
                           {DC_ENUMRESOLUTIONS, 0, 2, 0},
                           {DC_MINEXTENT, 0, 1400 << 16 | 1000, 0},
                           {DC_PERSONALITY, 0, 1, 0},
                           {DC_EXTRA, kFailed, 4520, 4520}};
  const host::Printer printer{SmallModel{}, {.sendPrinterEvent = false}};
  Bytes output(1024);
  for (const Row& row : kRows) {
    EXPECT_EQ(EXPORT_OF(printer, DrvDeviceCapabilities)(nullptr, nullptr, row.capability, output.data(), nullptr),
              row.withoutPrinter)
        << row.capability;
    EXPECT_EQ(printer.Capability(row.capability, output.data()), row.withoutBlock) << row.capability;
  }
  printer.SendPrinterEvent(PRINTER_EVENT_INITIALIZE);
  printer.files().SetKey(L"UIResourceModule", L"missing.dll");
  for (const Row& row : kRows) {
    EXPECT_EQ(printer.Capability(row.capability, output.data()), row.withoutResources) << row.capability;
  }
}

TEST(Capabilities, ListTheUsersOwnPapers) {
  const host::Printer printer;
  UIProc::CDataMgr data;
  // The paper is saved through the driver's own data manager as a user item, a copy of A5 with the
  // number 1000, so the capability calls below have to find it in what was stored.
  ASSERT_TRUE(data.Init(printer.handle(), nullptr, kCfgxFull));
  ASSERT_TRUE(data.GetCore().CopyItem(FID_PAPER_SIZE, 1000, DMPAPER_A5, L"Mine", kUserItem, kSave));

  // From the cache, and from the XML once a damaged cache sends the call there.
  for (const bool sound : {true, false}) {
    SCOPED_TRACE(sound ? "cache" : "XML");
    if (!sound) {
      ASSERT_TRUE(ReplaceWholeFile(*CfgxBinCache(printer.driverName()) + L"\\FuncInfo2.bin", Bytes(10)));
    }
    // Both engines should give the same lists, so the lists alone cannot tell which one answered.
    // This asks directly, with the kind of call that the capabilities use.
    UserIF::CCreateUICoreMgr creator;
    ASSERT_TRUE(creator.Create(printer.handle(), kCfgxDeviceCaps, UserIF::kWithUserFiles) && creator.Load());
    ASSERT_EQ(creator.XmlCore() == nullptr, sound);
    EXPECT_THAT(printer.CapabilityList<WORD>(DC_PAPERS), Contains(1000));
    EXPECT_THAT(printer.CapabilityNames(DC_PAPERNAMES), Contains(L"Mine"));
  }
}

// What an application does: it lists the choices, and asks for each in turn.
void ExpectEveryChoiceIsKept(const host::Printer& printer, WORD capability, size_t offset) {
  const host::Devmode defaults = printer.DefaultDevmode();
  for (const short choice : printer.CapabilityList<short>(capability)) {
    // Starting from the defaults for each choice keeps one choice from influencing the next.
    host::Devmode wanted = defaults;
    // The field is addressed by its offset so that one function serves papers and bins. The choice
    // is a short, so exactly the two bytes of that field are overwritten.
    StoreUnaligned(reinterpret_cast<BYTE*>(wanted.get()) + offset, choice);
    EXPECT_EQ(LoadUnaligned<short>(&printer.Validated(wanted).bytes()[offset]), choice) << capability;
  }
}

class SampleVariant : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(Capabilities, SampleVariant, testing::Values("sample", "resource", "japanese"));

TEST_P(SampleVariant, OffersWhatItsDevmodeTakes) {
  const host::Printer printer{host::Model{AnsiToWideString(GetParam())}};
  ExpectEveryChoiceIsKept(printer, DC_PAPERS, offsetof(DEVMODEW, dmPaperSize));
  ExpectEveryChoiceIsKept(printer, DC_BINS, offsetof(DEVMODEW, dmDefaultSource));
  for (const auto& [numbers, names] : {std::pair<WORD, WORD>{DC_PAPERS, DC_PAPERNAMES}, {DC_BINS, DC_BINNAMES}}) {
    const auto list = printer.CapabilityNames(names);
    EXPECT_GT(list.size(), 1u);
    EXPECT_THAT(list, Not(Contains(L"")));
    // As many different names as there are numbers means that no name occurs twice and none is
    // missing.
    EXPECT_EQ(std::set(list.begin(), list.end()).size(), printer.Capability(numbers));
  }
  const host::Devmode defaults = printer.DefaultDevmode();
  EXPECT_THAT(printer.CapabilityList<short>(DC_PAPERS), Contains(defaults->dmPaperSize));
  EXPECT_THAT(printer.CapabilityList<short>(DC_BINS), Contains(defaults->dmDefaultSource));
  EXPECT_THAT(printer.CapabilityList<LONG>(DC_ENUMRESOLUTIONS, 2), Contains(defaults->dmPrintQuality));
  for (const WORD capability : {DC_MINEXTENT, DC_MAXEXTENT, DC_COPIES, DC_COLLATE, DC_PRINTRATE, DC_PRINTERMEM,
                                DC_MEDIAREADY, DC_COLORDEVICE, DC_FIELDS}) {
    // The cast turns the failure value 0xFFFFFFFF into -1, so this rejects a failure as well as a
    // zero.
    EXPECT_GT(static_cast<LONG>(printer.Capability(capability)), 0) << capability;
  }
}

TEST(Capabilities, LeakNothing) {
  const host::Printer printer{SmallModel{}};
  // With this flag the paper lists also go through the spooler's forms, so that path is checked
  // for leaks too.
  PatchDeviceProperty(printer, kAdminFlagsAt, {8});
  Bytes output(64 * 1024);
  EXPECT_TRUE(LeaksNothing(30, [&] {
    for (WORD capability = 1; capability <= 35; ++capability) printer.Capability(capability, output.data());
  }));
}

}  // namespace
