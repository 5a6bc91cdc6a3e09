// Papers and forms in the DEVMODE, and what the rendering module is told about them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/spooler/printer.h"
#include "tests/devmode/conversion.h"

namespace conversion {
namespace {

// The number comes first, then the attributes: c and D are width and height in tenths of a
// millimetre, so A4 is 2100 by 2970.
constexpr std::string_view kA4 = "9 c='2100' D='2970' I='4720' F='6776' an='1' bf='1'";
constexpr std::string_view kA3 = "8 c='2970' D='4200' I='6776' F='9681' an='1' bf='2' z='1'";
constexpr std::string_view kLetter = "1 c='2159' D='2794'";
constexpr std::string_view kCustom = "256 c='1000' D='1500' an='0' M='-1' h='l' t='77'";
constexpr std::string_view kFacts = "<X a='600'/>";

// Setting 200 offers the papers, 203 the output papers, and 306 is the zoom, which starts at 100
// and stays within 50 to 200. Settings 304 and 305 limit a user-defined width to 900 to 2970 and
// its height to 1400 to 4500. List 996 has to stay last, because a test below cuts this text from
// there to its end.
std::string Papers() {
  return Items(200, {kA4, kA3, kLetter, "11 c='1480' D='2100' h='m'", "66 c='4200' D='5940' N='1'", kCustom}) +
         Items(203, {kA4, kA3, kLetter, kCustom}) + Items(304, {"0 ci='900' ch='2970'"}) +
         Items(305, {"0 ci='1400' ch='4500'"}) + Items(400, {"1 H='600' V='300'"}) + Switch(503) + Switch(504) +
         Number(306, 100, 50, 200) + List(995, {1, 2}) + List(996, {1, 2});
}

// Marks the paper size in dmFields (offset 72) and sets dmPaperSize (offset 78). The patches in
// more are applied last, so they can replace the mask, as the user-defined sizes do.
Record Asking(int paper, const Patches& more = {}) {
  return Record::Fresh().With({Dword(72, 0x2), Word(78, paper), Word(224, 1)}).With(more);
}

TEST(Paper, TheOutputPaperFollowsUnlessThePageIsZoomed) {
  const Model model{Papers(), kFacts};
  // The record names output paper 9, but without a zoom bit at 238 the output follows paper 8 and
  // the zoom stays at 100.
  Call(model, Asking(8, {Word(260, 9)})).Expect({{200, 8}, {203, 8}, {306, 100}, {995, 2}, {996, 2}});
  Call(model, Asking(11)).Expect({{200, 9}});
  // Paper 66 is not among the output papers, so the stored output 8 counts and the page shrinks to
  // fit: 2970 / 4200 is 0.707, cut to 70. Letter below would need 2794 / 5940, or 47 percent,
  // which the lower limit raises to 50.
  Call(model, Asking(66, {Word(260, 8)})).Expect({{200, 66}, {203, 8}, {306, 70}});
  Call(model, Asking(66, {Word(260, 1)})).Expect({{306, 50}});
  // With both low bits of 238 set the stored zoom of 120 is kept. With the lowest bit alone, as in
  // the next call, it is worked out anew: 2970 / 2100 gives 141.
  Call(model, Asking(9, {Word(238, 0x3), Word(260, 8), Word(256, 120)})).Expect({{203, 8}, {306, 120}});

  Call zoomed{model, Asking(9, {Word(238, 0x1), Word(260, 8), Word(256, 120)})};
  const Record record = zoomed.Build();
  EXPECT_HOLDS(record, {Words(78, {9, 2970, 2100}), Words(248, {1, 2970, 4200}), Words(256, {141, 141, 8})});

  // A model that keeps the paper's class in one setting alone still learns it.
  std::string oneClass = Papers();
  // With one argument, erase removes everything from that position to the end, which is just this
  // list as long as Papers() puts it last.
  oneClass.erase(oneClass.find(List(996, {1, 2})));
  model.Describe(oneClass, kFacts);
  Call(model, Asking(8)).Expect({{203, 8}, {995, 2}});
}

TEST(Paper, AUserDefinedSizeIsKeptWithinTheModelsLimits) {
  const Model model{Papers(), kFacts};
  const Patch kept = Words(242, {1, 2000, 3000});
  // Mask 0xE marks paper size, length and width, so the public numbers win over the private 2000
  // by 3000. Length 100 rises to 1400 and width 50000 falls to 2970. Read as a signed short, 50000
  // would be negative and end at the lower limit instead.
  const Record fromPublic = Call(model, Asking(256, {Dword(72, 0xE), Words(80, {100, 50000}), kept})).Build();
  EXPECT_HOLDS(fromPublic, {Words(78, {256, 1400, 2970}), Words(242, {1, 2970, 1400, 1, 2970, 1400}), Word(4154, 1),
                            Word(4186, 1)});

  // Mask 0xA leaves the length unmarked, so the public pair is incomplete and the private size is
  // used. The result then marks both sides and holds length before width, 3000 and 2000.
  const Record fromPrivate = Call(model, Asking(256, {Dword(72, 0xA), Words(80, {1500, 1500}), kept})).Build();
  EXPECT_HOLDS(fromPrivate, {Dword(72, 0xE), Words(78, {256, 3000, 2000}), kept});
  // Under another paper the private size is neither used nor lost, so it is still there when the
  // user goes back to 256.
  const Record otherPaper = Call(model, Asking(9, {kept})).Build();
  EXPECT_HOLDS(otherPaper, {Dword(72, 0x2), kept, Word(4154, 0)});
}

TEST(Paper, TheDefaultFollowsTheLocaleExceptForJapaneseModels) {
  wchar_t before[8];
  ASSERT_TRUE(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IPAPERSIZE, before, std::size(before)));
  const Model model{Papers()};
  // The locale has to be set before the Call is built, since the defaults are worked out from it.
  // The third value, at offset 244, is the user-defined width, which starts as that of the default
  // paper.
  const auto defaultsWith = [&](const wchar_t* paper) {
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IPAPERSIZE, paper);
    const Record record = Call{model}.Build(kFromDefault);
    return std::tuple{record.WordAt(78), record.WordAt(260), record.WordAt(244)};
  };
  EXPECT_EQ(defaultsWith(L"9"), std::tuple(9, 9, 2100));
  EXPECT_EQ(defaultsWith(L"1"), std::tuple(1, 1, 2159));
  model.Describe(Papers(), kJapaneseModel);
  EXPECT_EQ(defaultsWith(L"1"), std::tuple(9, 9, 2100));
  // This changes the real user locale, so the old value goes back at the end. The checks above are
  // EXPECTs, which let a failing run get this far.
  SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IPAPERSIZE, before);
}

TEST(RenderBlock, DescribesPapersAndModelForPrintingOnly) {
  // The attribute values differ from one another so that a number in the wrong place shows. 70000,
  // 80000, 0x10000 and 90000 do not fit into 16 bits and so prove that their fields are double
  // words.
  const Model model{Papers() + Number(300, 1, 1, 999) + Number(301, 0, 0, 30) + List(298, {7}) + Switch(546) +
                        Items(246, {"9 I='4840' F='6896'"}),
                    "<v><A ag='7'><B ai='1'/></A></v><X a='600'/><e w='2'/><G aa='3'/><u aa='4'/><O aa='5'/><N w='6'/>"
                    "<P w='70000'/><Q w='35'/><t w='24'/><I aa='80000'/><J aa='0x10000'/><K aa='90000'/>"};
  const Record asked = Asking(256, {Words(242, {1, 1270, 2540}), Word(238, 0x1), Word(260, 8)});
  const Record record = Call(model, asked, {.cfgxNum = 21}).Build();
  // Printable pixels are the paper at 600 per inch less 120 on either side: 1270 is 5 inches or
  // 3000 pixels, leaving 2760, and 2540 leaves 5760. The height counts 600 too, although setting
  // 400 has V='300'.
  EXPECT_HOLDS(record, {Words(4152, {256, 1, 2760, 5760}), Dwords(4160, {1270, 2540, 50, 50, 1220, 2490}),
                        Words(4184, {8, 2, 6776, 9681}), Dwords(4192, {2970, 4200, 50, 50, 2920, 4150}),
                        Words(4216, {4720, 6776, 0x100, 99, 99, 0x407}), Ansi(4228, "VORLAQ VQ-C420"),
                        Words(4260, {600, 300, 120, 120, 120, 120, 999, 300, 2, 3, 4, 5, 7, 6}), Dword(4304, 70000),
                        Words(4308, {35, 24}), Dwords(4312, {80000, 0x10000, 90000}), Word(4324, 600)});

  // Bit 0x800 at 2340 takes the printable size from setting 246. Paper 8 has no entry there and
  // keeps its own 6776 by 9681.
  const Record wide = Call(model, Asking(9, {Dword(2340, 0x800)}), {.cfgxNum = 21}).Build();
  EXPECT_HOLDS(wide, {Words(4156, {4840, 6896}), Words(4188, {4840, 6896}), Words(4216, {4840, 6896})});
  const Record notListed = Call(model, Asking(8, {Dword(2340, 0x800)}), {.cfgxNum = 21}).Build();
  EXPECT_HOLDS(notListed, {Words(4156, {6776, 9681})});

  // Without cfgxNum 21 all 182 bytes from 4144 on stay zero for a listed paper.
  const Record forDialog = Call(model, Asking(9)).Build();
  EXPECT_HOLDS(forDialog, {Record{182}.Slice(0, 182, 4144)});
}

TEST(RenderBlock, ThePrinterCollatesWhatItCanStore) {
  // Storage is af times an: 256 MiB for item 1 and 512 MiB for item 2, which just reaches the
  // 536870912 in the description. Item 3 comes to 2 to the power of 32, which 32-bit arithmetic
  // would turn into 0.
  const Model model{Switch(502) + Switch(541) + List(209, {1, 6}) +
                        Items(221, {"1 af='256' an='1048576'", "2 af='512' an='1048576'", "3 af='4096' an='1048576'"}),
                    "<P w='536870912'/>"};
  const auto collates = [&](const Choices& choices) {
    Call call{model, Record::Fresh().With({Word(238, 0x4000)}), {.cfgxNum = 21}};
    return (call.Choose(choices).Build().WordAt(238) & 0x4000) != 0;
  };
  // Setting 502 is needed in any case, together with either 541 or enough storage. Item 6 of 209
  // rules collating out even then.
  EXPECT_FALSE(collates({{502, 1}}));
  EXPECT_FALSE(collates({{541, 1}}));
  EXPECT_TRUE(collates({{502, 1}, {541, 1}}));
  EXPECT_TRUE(collates({{502, 1}, {221, 2}}));
  EXPECT_TRUE(collates({{502, 1}, {221, 3}}));
  EXPECT_FALSE(collates({{502, 1}, {541, 1}, {209, 6}}));
}

TEST(RenderBlock, ASourceMayBringAFormAndTheModelHasTheLastWord) {
  // Source 300 is replaced by its bd, 258, and brings the names and the folder along. Item 1 of
  // 991 switches 505 on, which is bit 0x10 at 238, though the record did not ask for it. The rule
  // of item 2, for 537, leaves no trace.
  const Model model{Items(201, {"300 bd='258' dd='1' db='Logo' dc='Letterhead' de='C:\\forms'", "258"}) + Switch(511) +
                    List(822, {2, 1}) + List(242, {2, 1}) + List(827, {2, 1}) + List(828, {1, 2}) + Text(632) +
                    Text(698) + Text(622) + Switch(505) + Switch(537) +
                    "<F a='991'><E a='0' A='l'/><E a='1'><R><E b='505' a='1'/></R></E>"
                    "<E a='2' h='m'><R><E b='537' a='1'/></R></E></F>"};
  const Record asked = Record::Fresh().With({Dword(72, 0x200), Word(88, 300), Wide(3032, L"stale")});
  const Record record = Call(model, asked, {.cfgxNum = 21}).Build();
  EXPECT_HOLDS(record,
               {Word(88, 258), Words(2380, {1, 0, 1, 1}), Wide(2388, L"C:\\forms"), Word(2908, 1), Wide(2912, L"Logo"),
                Dword(2964, 1), Wide(2968, L"Letterhead"), Word(3032, 0), Word(238, 0x10)});
}

// The spooler's forms have the numbers of Windows' papers: 5 is Legal, 20 the #10 envelope, 24 a C sheet, 38 a small
// envelope of 92 by 165 millimetres.
TEST(SystemForms, BecomePapersWhereThePrinterCanTakeThem) {
  // The width limits start at 1000 here, so form 38, 92 millimetres wide, is left out. Form 24 is
  // too large for the output papers but is still offered as a paper, with N set to 1. The model's
  // own entry for 20 has M='14' to show that a form does not replace it.
  const Model model{Items(200, {kA4, "20 c='1048' D='2413' M='14'", "1000 c='1' D='1'", kCustom}) +
                        Items(203, {kA4, "1000", kCustom}) + Items(304, {"0 ci='1000' ch='2970'"}) +
                        Items(305, {"0 ci='1400' ch='4500'"}) + SwitchedOn(519),
                    kFacts};
  const host::Printer printer{model, {.sendDriverEvent = false}};
  using testing::Contains, testing::Not;

  const Call dialog{model, Asking(5), {.printer = printer.handle()}};
  UICore::IUICore& core = dialog.core();
  dialog.Expect({{200, 5}, {203, 5}});
  const std::vector<ItemID> papers = core.GetItemIDList(200);
  // Forms go in ahead of 1000 and 256, which stay at the end. They take attributes from the
  // user-defined paper, such as its t of 77.
  EXPECT_THAT(std::vector(papers.end() - 2, papers.end()), testing::ElementsAre(1000, 256));
  EXPECT_THAT(papers, testing::AllOf(Contains(24), Not(Contains(38))));
  EXPECT_THAT(core.GetItemIDList(203), Not(Contains(24)));
  EXPECT_EQ(core.GetItemAttribute(200, 24, L"N"), 1U);
  EXPECT_EQ(core.GetItemName(200, 5), L"Legal");
  EXPECT_EQ(core.GetItemAttribute(200, 5, L"t"), 77U);
  EXPECT_EQ(core.GetItemAttribute(200, 20, L"M"), 14U) << "a form took the place of the model's paper";

  Call job{model, Asking(5), {.cfgxNum = 21, .printer = printer.handle()}};
  // For printing, the asked form 5 is added but 24 is not. It is described like a user-defined
  // size: 2159 is 8.5 inches or 5100 pixels, less 240 is 4860.
  EXPECT_THAT(job.core().GetItemIDList(200), testing::ElementsAre(9, 20, 5, 1000, 256));
  const Record record = job.Build();
  EXPECT_HOLDS(record, {Words(4152, {5, 1, 4860, 8160}), Dwords(4160, {2159, 3556, 50, 50, 2109, 3506})});
}

}  // namespace
}  // namespace conversion
