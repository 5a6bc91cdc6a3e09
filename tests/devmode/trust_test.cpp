// Which record counts and how far: the caller's, an older version's, the printer's, or none.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "host/spooler/printer.h"
#include "storage/facade.h"
#include "storage/key_map.h"
#include "tests/devmode/conversion.h"

namespace conversion {
namespace {

// Offset of the state flags in the private part. With 0x80 or 0x100 set there, the private
// settings do not count.
constexpr size_t kState = 2348;

// Copies and orientation are public, and all that a partly trusted record may set.
std::string Settings() {
  return Number(300, 1, 1, 99) + List(800, {1, 2}) + Switch(505) + Switch(501) + List(999, {300, 800});
}

// Marks orientation and copies (0x101) and sets landscape and 7 copies. Bit 0x10 at 238 is private
// and stands for 505, so that setting tells whether the private part was loaded.
Record Chosen() { return Record::Fresh().With({Dword(72, 0x101), Word(76, 2), Word(86, 7), Word(238, 0x10)}); }

// Neighbouring bytes differ, so that a misplaced copy shows.
Record Patterned(size_t size) {
  Bytes bytes(size);
  // The values run from 1 to 251, so no byte is zero, and the period of 251 does not line up with
  // offsets that are multiples of 2, 4 or 8.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<BYTE>(i % 251 + 1);
  return Record{bytes};
}

// Builds a record of size + extra bytes whose header names the given version and lengths. dmFields
// is cleared, so no public field counts until the caller marks it.
Record Old(int version, int extra, int size = 220) {
  return Patterned(size + extra).With({Words(64, {0x400, version, size, extra})}).With({Word(72, 0), Word(74, 0)});
}

class PrinterWithRecord : public host::Printer {
 public:
  PrinterWithRecord(const Model& model, const Record& record) : Printer{model, {.sendDriverEvent = false}} {
    const auto stored = GetPrinterInfo2(handle());
    // The copy still points to strings in the buffer of stored, which therefore has to live until
    // SetPrinterW is done. Only the record is exchanged.
    PRINTER_INFO_2W info = *stored;
    info.pDevMode = const_cast<DEVMODEW*>(record.devmode());
    host::Require(SetPrinterW(handle(), 2, WritableBytesOf(info).data(), 0), L"cannot store the record");
  }
};

// Wine's spooler leaves rubbish behind the end of a stored record's form name.
Record Tidied(const Record& record) { return record.With({Record{64}.Slice(0, 64, 102)}); }

TEST(Trust, OnlyARecordWithAllFiveHeaderValuesIsValid) {
  EXPECT_TRUE(IsValidDEVMODE(Record::Fresh().devmode()));
  EXPECT_FALSE(IsValidDEVMODE(nullptr));
  for (const Patch& fault :
       {Word(64, 0x400), Word(66, 0x401), Words(68, {212, 4528}), Word(70, 4519), Word(220, 4519)}) {
    EXPECT_FALSE(IsValidDEVMODE(Record::Fresh().With({fault}).devmode())) << fault.offset;
  }
}

TEST(Trust, ARecordKeepsWhatNoSettingOwnsButNotTheDriversConstants) {
  const Model model{Switch(505) + List(205, {1})};
  model.SetKey(L"UserIFModule", L"a-module-with-a-long-name.dll");
  // With a valid header and a clear state the record is loaded in full, and 0xFF everywhere else
  // makes any bit that the driver changes visible.
  const Record header =
      Record{4740, 0xFF}.With({Words(64, {0x401, 0x400, 220, 4520}), Word(220, 4520), Word(kState, 0)});
  const Record zeros{64};
  EXPECT_RECORD(
      Call(model, header).Choose({{505, 2}}).Build(),
      header.With({zeros.Slice(0, 64, 0), Wide(0, L"VORLAQ VQ-C420"), Dword(72, 0xE001FFFF), Word(84, 100),
                   zeros.Slice(0, 54, 166), Dword(188, 1), Word(238, 0xFFEF), Word(2332, 0xFF0F),
                   Ansi(2232, {"DLLName32=a-module-with-a-long-\0", 32}), Word(2340, 0xFDFF), Dword(4144, 0)}));
}

TEST(Trust, DefaultsThatComeBackCountOnlyForThePublicSettings) {
  const Model model{Settings()};
  Call(model, Chosen()).Expect({{300, 7}, {800, 2}, {505, 1}});
  // These three variants build defaults without a caller's record and mark them with 0x100. Such a
  // record may later come back as a caller's.
  for (const int cfgxNum : {20, 24, 26}) EXPECT_EQ(Call(model, {.cfgxNum = cfgxNum}).Build().DwordAt(kState), 0x100U);

  // Copies and orientation are still taken, while 505 stays off despite its bit. The result keeps
  // the mark it came with and gains 0x80, so 0x100 becomes 0x180 and the distrust lasts over
  // further calls.
  for (const DWORD state : {0x100, 0x80}) {
    Call call{model, Chosen().With({Dword(kState, state)})};
    call.Expect({{300, 7}, {800, 2}, {505, 2}});
    EXPECT_EQ(call.Build().DwordAt(kState), state | 0x80);
  }
}

TEST(Trust, TheSettingThatComesFirstInThePriorityListWins) {
  // Switching either setting on forces the other off, and the record has both bits, 0x10 and
  // 0x800. Only the order in the third text differs between the two runs, so that alone decides.
  const std::string rivals =
      "<F a='505'><E a='1'><R><E b='537' a='2'/></R></E><E a='2' A='l'/></F>"
      "<F a='537'><E a='1'><R><E b='505' a='2'/></R></E><E a='2' A='l'/></F>";
  const Record both = Record::Fresh().With({Word(238, 0x810)});
  const Model model{rivals, {}, "<j><E a='505'/><E a='537'/></j>"};
  Call(model, both).Expect({{505, 1}, {537, 2}});
  model.Describe(rivals, {}, "<j><E a='537'/><E a='505'/></j>");
  Call(model, both).Expect({{505, 2}, {537, 1}});
}

TEST(Trust, ThePrintersRecordFillsTheGaps) {
  const Model model{Settings()};
  const Record stored = Chosen().With({Dword(72, 0x1101), Word(94, 3), Word(228, 77)});
  const PrinterWithRecord printer{model, stored};
  const HANDLE handle = printer.handle();

  // The caller marks orientation alone. Its 50 copies are therefore ignored for the printer's 7,
  // and two-sided printing comes from the printer as well. The private part has no such marks: 505
  // is off, as in the caller's record.
  Call(model, Record::Fresh().With({Dword(72, 0x1), Word(76, 1), Word(86, 50)}), {.printer = handle})
      .Expect({{300, 7}, {800, 1}, {501, 1}, {505, 2}});

  // Without a caller's record the printer's travels on, but only the simple document properties load it.
  Call none{model, {.printer = handle}};
  none.Expect({{300, 1}, {505, 2}});
  EXPECT_EQ(none.Build().WordAt(228), 77);
  Call simple{model, {.cfgxNum = 23, .printer = handle}};
  simple.Expect({{300, 7}, {505, 2}});
  EXPECT_RECORD(Tidied(simple.Build()), stored);

  // Conversion starts from the printer's record and lays the marked copies over it. The mask
  // becomes the caller's 0x100, and 0x80 records that the private part was not taken from the
  // caller.
  const Record foreign = Old(0x600, 40).With({Dword(72, 0x100), Word(86, 3)});
  EXPECT_RECORD(Tidied(Call(model, foreign, {.cfgxNum = 25, .printer = handle}).Build()),
                stored.With({Dword(72, 0x100), Word(86, 3), Dword(kState, 0x80)}));

  StoreKey key = StoreKey::Create(StoreKeyPath({printer.driverName(), printer.name()}));
  // The key is written and closed before the next call is built. With the flag set neither the
  // caller's 7 copies nor the printer's are loaded, and all settings show their defaults.
  ASSERT_TRUE(key.SetText(L"CONFIG_UPDATE_FLAG_DOCPROP", L"1") && key.Close());
  Call(model, Chosen(), {.printer = handle}).Expect({{300, 1}, {800, 1}, {505, 2}});
}

TEST(Trust, WithoutTheModelsInformationTheOverlayFailsAndTheRestIsLoaded) {
  const Model model{Switch(511) + Settings()};
  UserIF::CCreateUICoreMgr creator;
  ASSERT_TRUE(creator.Create(nullptr, 0, UserIF::kWithoutUserFiles, {.dataFile = model.dataFile()}) && creator.Load());
  const Record record = Chosen();
  CConvPageDev converter;
  ASSERT_TRUE(converter.Init(nullptr, record.devmode(), creator, nullptr, true, nullptr));
  // The result is false, but the settings were loaded all the same: item 2 of 800 is the record's
  // landscape.
  EXPECT_FALSE(converter.SetDEVMODEtoUICore(record.devmode(), *creator.Core()));
  EXPECT_EQ(creator.Core()->GetCurrentItemID(800), 2U);
}

// What becomes of an old record's private part, but for its stamp.
Record Upgraded(const Record& old) {
  return Record::Fresh().With({old.Slice(222, 144, 222), old.Slice(368, 12, 368), old.Slice(668, 172, 2188),
                               Word(380 + 866, 1), Dword(1284 + 4, 904), Words(1284 + 738, {2, 2, 2}),
                               Word(1284 + 752, 1), Dword(1284 + 828, 1), Word(1284 + 836, 2), Word(1284 + 846, 2),
                               Word(1284 + 866, 2)});
}

// The colour bytes 11 22 33 at 652 become the number 0x112233, and the 44 behind them is dropped.
// 40, 450 and 80 move to new places, and the 4 turns into a 5.
const Patch kOldLook = Words(650, {0xFFFF, 0x2211, 0x4433, 40, 450, 4, 80});
const Patches kNewLook{Word(380 + 742, 5), Words(380 + 754, {80, 40, 450}), Dword(380 + 824, 0x112233)};

TEST(Upgrade, TheFirstVersionWithATextStamp) {
  const Model model;
  // The old text has 130 characters without an end, while the new field holds 64. So 63 are kept
  // and the last place is left for the terminator.
  const Record old =
      Old(0x300, 672).With({Word(238, 0x302), Words(382, {1, 1, 2}), Wide(388, std::wstring(130, L'x')), kOldLook});
  const Record expected = Upgraded(old).With(kNewLook).With(
      {Wide(380 + 72, std::wstring(63, L'x')), Words(380 + 736, {2, 2}), Dword(380 + 828, 3), Dword(380 + 868, 7)});
  EXPECT_RECORD(Call(model, old, {.cfgxNum = 25}).Build(), expected);
  // A 9 where the 4 was does not convert and ends as 0 rather than being carried over.
  EXPECT_RECORD(Call(model, old.With({Word(386, 3), Word(660, 9)}), {.cfgxNum = 25}).Build(),
                expected.With({Words(380 + 736, {0, 3}), Word(380 + 742, 0)}));
}

TEST(Upgrade, TheSecondVersionWithAPictureEndsItsPath) {
  const Model model;
  // The printer's record already has a path of 200 characters. The 130 new ones have to end with a
  // terminator and leave nothing of the longer path behind, or the two would run together.
  const Record base = Record::Fresh().With({Wide(380 + 200, std::wstring(200, L'o'))});
  const PrinterWithRecord printer{model, base};
  const Record old =
      Old(0x332, 3000).With({Word(238, 0), Words(382, {0, 0}), Wide(388, std::wstring(130, L'p')), kOldLook});
  EXPECT_RECORD(Tidied(Call(model, old, {.cfgxNum = 25, .printer = printer.handle()}).Build()),
                Upgraded(old).With(kNewLook).With(
                    {Wide(380 + 200, std::wstring(130, L'p')), Word(380 + 738, 4), old.Slice(860, 1760, 2380)}));
}

TEST(Upgrade, AnOldRecordIsLoadedWholeAndAForeignOneInPart) {
  const Model model{Settings()};
  const Patches chosen{Dword(72, 0x1100), Word(86, 7), Word(94, 2), Word(238, 0x10)};
  // Only version 0x300 with exactly 220 and 672 bytes is loaded whole, shown by 505 being on.
  // Orientation is not marked in any of these, so landscape is not expected.
  Call(model, Old(0x300, 672).With(chosen)).Expect({{300, 7}, {800, 1}, {501, 1}, {505, 1}});
  Call(model, Old(0x300, 700).With(chosen)).Expect({{300, 7}, {501, 1}, {505, 2}});
  Call(model, Old(0x300, 672, 212).With(chosen)).Expect({{300, 7}, {501, 1}, {505, 2}});
  Call(model, Old(0x600, 672).With(chosen)).Expect({{300, 7}, {501, 2}, {505, 2}});
  Call(model, Chosen().With({Word(220, 4519)})).Expect({{300, 7}, {505, 2}});
  // The public part ends at 74, before copies at 86 and duplex at 94. They are marked, but the
  // bytes there belong to the driver's part and must not be read as fields.
  Call(model, Old(0x300, 672, 74).With(chosen)).Expect({{300, 1}, {501, 2}});
}

TEST(Upgrade, TakesThePublicFieldsThatAreMarkedAndThere) {
  const Model model;
  const auto upgraded = [&](const Record& old) { return Call(model, old, {.cfgxNum = 25}).Build(); };
  const Record partial = Record::Fresh().With({Dword(kState, 0x80)});

  // Length is marked without width, and the result has both: 0xBF07 becomes 0xBF0F. The slices
  // leave out the scale at 84 and the bytes from 96 to 99, which are not taken over.
  const Record whole = Old(0x600, 0).With({Dword(72, 0xBF07)});
  EXPECT_RECORD(upgraded(whole), partial.With({Dword(72, 0xBF0F), whole.Slice(76, 8, 76), whole.Slice(86, 10, 86),
                                               whole.Slice(100, 2, 100)}));
  // A public part of 89 bytes ends in the middle of the source at 88. Copies, at 86 and 87, are
  // complete and count; the source is marked but dropped, as are the fields behind it.
  const Record cut = Old(0x600, 0, 89).With({Dword(72, 0xBF02)});
  EXPECT_RECORD(upgraded(cut), partial.With({Dword(72, 0xBF02), cut.Slice(78, 2, 78), cut.Slice(86, 2, 86)}));
}

TEST(Dump, ShowsEveryByteButThePassword) {
  const auto dump = [](const Record& record) {
    return CConvPageDev::DumpDevmode(record.devmode(), nullptr, 21, false);
  };
  using testing::HasSubstr;

  // The password takes the eight bytes from 2192 on. The brackets on either side have to survive,
  // which shows that neither too little nor too much is blanked.
  const std::string text = dump(Record::Fresh().With({Ansi(2191, "<secret!!>")}));
  EXPECT_THAT(text, testing::StartsWith("OUT DEVMODE CfgxNum:21\r\n56 00 4f 00 "));
  EXPECT_THAT(text, testing::EndsWith(" 00\r\n00 00 00 00 \r\n"));
  // A line shows 32 bytes: 4740 make 148 full lines and one of four bytes, after the heading.
  EXPECT_EQ(std::ranges::count(text, '\n'), 1 + 148 + 1);
  EXPECT_THAT(text, HasSubstr("3c 00 00 00 00 00 00 00 00 3e"));

  // In the older versions the password starts at 672, the first byte of a dump line, so the match
  // can begin at the line break.
  const Patches oldPassword{Ansi(672, "secret!!>")};
  EXPECT_THAT(dump(Old(0x300, 672).With(oldPassword)), HasSubstr("\n00 00 00 00 00 00 00 00 3e"));
  EXPECT_THAT(dump(Old(0x332, 3000).With(oldPassword)), HasSubstr("\n00 00 00 00 00 00 00 00 3e"));
  // This record is 675 bytes long and ends three bytes into the password. Those three are blanked
  // too, and nothing behind the end is touched.
  EXPECT_THAT(dump(Old(0x300, 455)), testing::EndsWith("\n00 00 00 \r\n"));
  EXPECT_EQ(CConvPageDev::DumpDevmode(nullptr, nullptr, 0, true), "IN DEVMODE CfgxNum:0\r\nDevmode Is NULL\r\n");
}

TEST(Dump, GoesToTheTraceLogOnRequest) {
  const Model model;
  // State is cleared first so that an earlier log cannot be read by mistake. A log that does not
  // exist comes back as an empty string, which is what mode 0 expects.
  const auto logWith = [&](DWORD mode) {
    host::ForgetDriverState();
    EXPECT_TRUE(DDI::CIFAUDF::CreateKeyWithAcl(StoreKeyPath({L"Any"})).Close());
    EXPECT_TRUE(DDI::CIFAUDF::SetTraceMode(mode));
    Call(model, Record::Fresh()).Build();
    return std::string{CharsOf(ReadWholeFile(JoinPath(GetStoreFolder().value(), L"trace.log")).value_or(Bytes{}))};
  };
  using testing::HasSubstr, testing::Not;
  EXPECT_THAT(logWith(1), testing::AllOf(HasSubstr("IN DEVMODE"), HasSubstr("OUT DEVMODE")));
  // Mode 3 logs the steps of the conversion but leaves out the dumps.
  EXPECT_THAT(logWith(3), testing::AllOf(HasSubstr("CConvPageDev::GetDEVMODE END"), Not(HasSubstr("CfgxNum"))));
  EXPECT_EQ(logWith(0), "");
  // Clears the trace mode again, so that later tests do not write a log.
  host::ForgetDriverState();
}

}  // namespace
}  // namespace conversion
