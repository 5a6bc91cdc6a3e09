// Every setting's place in the DEVMODE. The numbers are spelled out because stored records rely on them.

#include <gtest/gtest.h>

#include "core/xml/nodes.h"
#include "host/spooler/printer.h"
#include "tests/devmode/conversion.h"

namespace conversion {
namespace {

// The offset of dmFields in DEVMODEW, whose bits tell which public members count. Offsets below
// 220 are public members, and those from 220 on belong to the driver.
constexpr size_t kFields = 72;

struct Stored {
  std::string functions;
  Choices choices;
  Patches bytes;  // All that is not as in a fresh record.
};

// The choices give exactly these bytes, and these bytes give the choices.
void ExpectRoundTrips(const std::vector<Stored>& cases, std::string_view facts = {}, const Patches& always = {}) {
  const Model model;
  for (const auto& [functions, choices, bytes] : cases) {
    SCOPED_TRACE(functions);
    model.Describe(functions, facts);
    // The facts alone may put bytes into every record; these are in always and go on before the
    // bytes of the case.
    const Record record = Record::Fresh().With(always).With(bytes);
    // Building and loading use separate calls, so the values read back cannot be the ones just
    // chosen.
    EXPECT_RECORD(Call{model}.Choose(choices).Build(), record);
    Call(model, record).Expect(choices);
  }
}

TEST(Fields, NumbersAndItems) {
  constexpr std::pair<FunctionID, size_t> kItemWords[] = {
      {804, 222}, {226, 240},  {240, 2328}, {245, 2366}, {217, 362},  {215, 370},  {248, 2376}, {816, 356},
      {810, 266}, {834, 4140}, {912, 4326}, {242, 2386}, {827, 2908}, {244, 3856}, {1000, 292}};
  constexpr std::pair<FunctionID, size_t> kNumberWords[] = {{303, 2330}, {415, 274},  {416, 276}, {406, 302},
                                                            {407, 304},  {417, 2360}, {418, 2362}};
  // A public member also raises its bit in dmFields, as copies do with 0x100. Function 801 is
  // written twice, to dmColor at 92 and to the private word at 300. 70000 does not fit into 16
  // bits and so proves the width of its fields. 301 and 302 are stored times ten: 12 becomes 120.
  std::vector<Stored> cases{
      {Number(300), {{300, 999}}, {Word(86, 999), Dword(kFields, 0x100)}},
      {List(800, {1, 2}), {{800, 2}}, {Word(76, 2), Dword(kFields, 0x1)}},
      {List(801, {1, 2}), {{801, 2}}, {Word(92, 2), Word(300, 2), Dword(kFields, 0x800)}},
      {List(201, {7, 260}), {{201, 260}}, {Word(88, 260), Dword(kFields, 0x200)}},
      {List(826, {0, 70000}), {{826, 70000}}, {Dword(2188, 70000)}},
      {List(218, {0, 70000}), {{218, 70000}}, {Dword(372, 70000)}},
      {Number(408), {{408, -70000}}, {Dword(376, -70000)}},
      {Number(301), {{301, 12}}, {Word(270, 120)}},
      {Number(302), {{302, 30}}, {Word(272, 300)}},
  };
  // The two bytes of 0x1234 differ, so a field that is too narrow or has them in the wrong order
  // would show.
  for (const auto& [id, at] : kItemWords) cases.push_back({List(id, {0, 0x1234}), {{id, 0x1234}}, {Word(at, 0x1234)}});
  for (const auto& [id, at] : kNumberWords) cases.push_back({Number(id), {{id, -300}}, {Word(at, -300)}});
  for (FunctionID n = 0; n < 6; ++n) {
    // Each level stands in three places, 16 bytes apart, and the last three functions have their
    // sign turned: 15 for function 412 is -15 at 314, 330 and 346.
    const int level = n < 3 ? 15 : -15;
    cases.push_back({Number(409 + n),
                     {{409 + n, 15}},
                     {Word(308 + 2 * n, level), Word(324 + 2 * n, level), Word(340 + 2 * n, level)}});
    // The six functions share one dword, four bits each, holding the item less one: item 10 of
    // function 206 is 9 << 8.
    cases.push_back({List(204 + n, {1, 10}), {{204 + n, 10}}, {Dword(2332, 9 << 4 * n)}});
  }
  ExpectRoundTrips(cases);
}

TEST(Fields, Flags) {
  // The item called on raises the mask and the one called off leaves it zero. For some functions
  // it is item 2 that raises the bit, so the pair is spelled out wherever it is not 1 and 2.
  struct Flag {
    FunctionID function;
    size_t offset;
    DWORD mask;
    int on = 1;
    int off = 2;
  };
  constexpr Flag kFlags[] = {
      {599, 2344, 0x40},       {527, 2344, 0x20},        {825, 3792, 0x1, 2, 1},  {547, 3792, 0x2},
      {828, 2964, 0x1, 2, 1},  {829, 3084, 0x1, 2, 1},   {808, 2264, 0x10, 2, 1}, {809, 2340, 0x1, 2, 1},
      {818, 2340, 0x8},        {803, 238, 0x1000, 1, 0}, {513, 364, 0x1},         {560, 2348, 0x40},
      {503, 238, 0x1},         {504, 238, 0x2},          {500, 238, 0x8},         {505, 238, 0x10},
      {506, 238, 0x80},        {510, 238, 0x200},        {537, 238, 0x800},       {543, 280, 0x1000},
      {544, 2264, 0x10000000}, {521, 280, 0x1},          {522, 280, 0x8},         {520, 280, 0x100},
      {524, 358, 0x2},         {512, 358, 0x10},         {549, 358, 0x8},         {557, 358, 0x400},
      {558, 358, 0x100},       {559, 358, 0x200},        {528, 2264, 0x2, 2, 1},  {523, 2340, 0x20},
      {526, 2344, 0x1},        {525, 2344, 0x4},         {590, 2344, 0x8},        {589, 2344, 0x200},
      {588, 2344, 0x400},      {548, 2340, 0x10},        {546, 2340, 0x800},      {552, 2264, 0x2000},
      {553, 2340, 0x100},      {509, 2264, 0x800},       {563, 2264, 0x80},       {508, 2340, 0x2},
      {564, 2264, 0x800},      {551, 2348, 0x400},       {598, 278, 0x6},         {817, 278, 0x1, 2, 1},
      {502, 2264, 0x20},       {536, 2348, 0x200},       {511, 2380, 0x1},        {831, 2366, 0xFFFF, 1, 0}};
  // Two that do not fit the table: 223 raises its bit for item 0, and 535 raises one bit in each
  // of two fields.
  std::vector<Stored> cases{{List(223, {1, 0}), {{223, 0}}, {Dword(2340, 0x4000)}},
                            {Switch(535), {{535, 1}}, {Word(238, 0x100), Dword(2340, 0x2000)}}};
  for (const auto& [function, offset, mask, on, off] : kFlags) {
    cases.push_back({List(function, {off, on}), {{function, on}}, {Dword(offset, mask)}});
    // Here on is the default, so the zero bit must actively lead to off when the record is loaded.
    cases.push_back({List(function, {on, off}), {{function, off}}, {}});
  }
  ExpectRoundTrips(cases);
}

TEST(Fields, TextsFillTheirFieldsAndAreCutToThem) {
  // Function, byte offset, and length of the field in characters.
  constexpr std::tuple<FunctionID, size_t, size_t> kTexts[] = {{697, 3796, 30},  {698, 2968, 30}, {699, 3088, 30},
                                                               {619, 3740, 26},  {632, 2912, 26}, {633, 3032, 26},
                                                               {621, 3152, 252}, {634, 3656, 42}, {622, 2388, 260}};
  const Model model;
  for (const auto& [function, offset, length] : kTexts) {
    SCOPED_TRACE(function);
    model.Describe(Text(function));
    // Where kMaxNodeText is less than the field holds, it is that limit which cuts the text.
    const auto upTo = [](size_t count) { return std::wstring(std::min(count, UICore::kMaxNodeText), L'\u30A2'); };
    const std::wstring tooLong(length + 1, L'\u30A2');
    // Writing keeps the last character of a field for the closing zero, so a field of 30 takes 29
    // letters.
    EXPECT_RECORD(Call{model}.Choose({{function, tooLong}}).Build(),
                  Record::Fresh().With({Wide(offset, upTo(length - 1))}));
    // A stored field may be full to its end without a zero. Reading takes all 30 letters and stops
    // there, although one more follows in the record.
    Call(model, Record::Fresh().With({Wide(offset, tooLong)})).Expect({{function, upTo(length)}});
  }
}

TEST(Fields, SettingsWithConvertersOfTheirOwn) {
  // The item is stored as its av, aw and ax at 320, 336 and 352, and has to be found again by
  // these values.
  const std::string screens = Items(214, {"0 av='1' aw='1' ax='2'", "5 av='1' aw='1' ax='-3'"});
  // The word at 264 serves two functions: it holds the item of 807 while 806 is 3, and otherwise
  // that of 820. Turning 507 on puts 2 at 262.
  const std::string merging = Switch(507) + List(806, {1, 3}) + List(807, {0, 2}) + List(820, {4, 5});
  // The resolution at 232 is that of 400, but with 804 at 1 it is that of 419, 600 by 400. With
  // 599 on as well, it also goes to dmPrintQuality and dmYResolution at 90 and 96.
  const std::string dots = Items(400, {"1 H='300' V='300'", "3 H='1200' V='600'"}) +
                           Items(419, {"1 H='150' V='100'", "2 H='600' V='400'"}) + List(804, {0, 1}) + Switch(599);
  // Many of these spread over several fields or store something other than the item. Function 219
  // raises one bit for item 1 and a second for item 2, 815 turns 1, 2 and 3 into 0x60, 0x20 and 0,
  // and 306 writes its 71 twice. dmCollate at 100 is set when 502 and 527 are both on, not by
  // either alone. The texts of 600 to 602 take one byte a character, with 0xFC for ü.
  ExpectRoundTrips({
      {Items(202, {"1", "7 P='4' Q='6'"}), {{202, 7}}, {Word(2270, 7), Word(236, 4), Word(2320, 6)}},
      {screens, {{214, 5}}, {Word(320, 1), Word(336, 1), Word(352, -3)}},
      {Items(216, {"0", "2 as='3' au='5'"}), {{216, 2}}, {Word(306, 2), Word(322, 3), Word(354, 5)}},
      {List(219, {2, 1, 0}), {{219, 0}}, {}},
      {List(219, {0, 1, 2}), {{219, 1}}, {Dword(2340, 0x40)}},
      {List(219, {0, 1, 2}), {{219, 2}}, {Dword(2340, 0x40), Word(280, 0x4)}},
      {List(220, {1, 0}) + List(804, {0, 1}), {{220, 0}, {804, 1}}, {Word(222, 1), Word(230, 21), Word(280, 2)}},
      {List(220, {0, 1, 2}), {{220, 1}}, {Word(226, 2), Word(294, 2), Word(360, 1), Word(230, 30), Word(280, 2)}},
      {List(220, {0, 1, 2}), {{220, 2}}, {Word(226, 2), Word(294, 2), Word(230, 30), Word(280, 2)}},
      {List(815, {3, 1, 2}), {{815, 1}}, {Word(358, 0x60)}},
      {List(815, {3, 1, 2}), {{815, 2}}, {Word(358, 0x20)}},
      {List(815, {1, 2, 3}), {{815, 3}}, {}},
      {Number(306, 100), {{306, 71}}, {Words(256, {71, 71})}},
      {List(822, {1, 2}), {{822, 2}}, {Word(2384, 2)}},
      {Switch(502) + Switch(527),
       {{502, 1}, {527, 1}},
       {Word(100, 1), Dword(kFields, 0x8000), Dword(2264, 0x20), Dword(2344, 0x20)}},
      {merging, {{507, 1}}, {Word(238, 0x8), Words(262, {2, 4})}},
      {merging, {{806, 3}, {807, 2}}, {Words(262, {3, 2})}},
      {merging, {{820, 5}}, {Words(262, {1, 5})}},
      {List(806, {1, 3}), {{806, 3}}, {Word(262, 3)}},
      {dots, {{400, 3}}, {Word(224, 3), Words(232, {1200, 600}), Words(296, {150, 100})}},
      {dots,
       {{804, 1}, {419, 2}, {599, 1}},
       {Words(222, {1, 1}), Words(232, {600, 400}), Words(296, {600, 400}), Dword(2344, 0x40), Word(90, 600),
        Word(96, 400), Dword(kFields, 0x400)}},
      {Text(600) + Text(601) + Text(602),
       {{600, L"fifteen letters"}, {601, L"Grüße"}, {602, L"1234567"}},
       {Ansi(2200, "fifteen letters"), Ansi(2216, "Gr\xFC\xDF\x65"), Ansi(2192, "1234567")}},
  });
}

TEST(Fields, BindingEdgeAndOrientationMakeThePublicDuplex) {
  const std::string functions = Switch(501) + List(800, {1, 2}) + List(802, {0, 1, 2});
  std::vector<Stored> cases{{SwitchedOn(501), {{501, 2}}, {Word(94, 1), Dword(kFields, 0x1000)}}};
  // dmDuplex is 2 for turning on the long edge and 3 for the short one, so the same binding edge
  // gives different values as the page turns: edge 0 is 2 in portrait and 3 in landscape.
  for (const auto& [orientation, edge, duplex] : {std::tuple{1, 0, 2}, {1, 1, 3}, {1, 2, 2}, {2, 0, 3}, {2, 1, 2}}) {
    cases.push_back(
        {functions,
         {{501, 1}, {800, orientation}, {802, edge}},
         {Word(76, orientation), Word(94, duplex), Word(238, 0x4), Word(268, edge), Dword(kFields, 0x1001)}});
  }
  ExpectRoundTrips(cases);

  const Model model{functions + List(911, {1, 2, 3})};
  const Record portrait = Record::Fresh().With({Word(76, 1), Dword(kFields, 0x1001)});
  // The public duplex outranks the private edge at 268. In portrait edge 2 would mean duplex 2, so
  // a 3 beside it moves the edge to 1. The next record is the reverse, and with duplex 1 there is
  // nothing to contradict, so the edge stays.
  Call(model, portrait.With({Word(94, 3), Word(268, 2)})).Expect({{802, 1}, {911, 3}});
  Call(model, portrait.With({Word(94, 2), Word(268, 1)})).Expect({{802, 0}, {911, 2}});
  Call(model, portrait.With({Word(94, 1), Word(268, 1)})).Expect({{802, 1}, {501, 2}});

  model.Describe(functions + Switch(534) + SwitchedOn(587));
  Call withoutUnit{model, portrait.With({Word(94, 2), Word(238, 0x4)})};
  // With 534 off the record's duplex is undone in all its places: dmDuplex is 1, the bit 0x1000 is
  // gone from dmFields, and so is 0x4 at 238.
  EXPECT_RECORD(withoutUnit.Build(), portrait.With({Word(94, 1), Dword(kFields, 0x1)}));
}

TEST(Fields, JapaneseModelsKeepTheOverlayElsewhere) {
  const std::string overlay = Switch(511) + List(822, {1, 2}) + List(230, {0, 70000}) + List(832, {0, 5}) +
                              Items(231, {"1 ae='1'", "2 ae='-2'"}) + List(242, {1, 2});
  // The word at 282 holds the item of 822 and doubles as the switch: it stays 0 while 511 is off.
  // The second case has to leave the other overlay fields zero too. The 1 at 4144 comes from the
  // model's facts and is there either way.
  ExpectRoundTrips({{overlay,
                     {{511, 1}, {822, 2}, {230, 70000}, {832, 5}, {231, 2}},
                     {Word(282, 2), Dword(284, 70000), Words(288, {5, -2})}},
                    {overlay, {{511, 2}, {822, 1}}, {}}},
                   kJapaneseModel, {Dword(4144, 1)});

  const Model model{overlay, kJapaneseModel};
  // 42 is no item of function 230, yet the number of a form is taken from the record as it is.
  Call(model, Record::Fresh().With({Word(282, 1), Dword(284, 42)})).Expect({{230, 42}});
}

// The form-name list and the maker's overlay command choose a form by its number in every language.
TEST(Fields, OtherModelsKeepTheChosenFormBesideTheirOverlayBlock) {
  const std::string overlay = Switch(511) + List(230, {0, 70000});
  // Here the switch has a flag of its own at 2380, while the form stays at 284 as in the Japanese
  // models.
  ExpectRoundTrips({{overlay, {{511, 1}, {230, 70000}}, {Dword(2380, 1), Dword(284, 70000)}}});

  const Model model{overlay};
  Call(model, Record::Fresh().With({Dword(2380, 1), Dword(284, 42)})).Expect({{511, 1}, {230, 42}});
  // Without the overlay the form is no part of the job.
  EXPECT_RECORD(Call{model}.Choose({{230, 70000}}).Build(), Record::Fresh());
}

TEST(Fields, SomeGoOneWayOnly) {
  const Model model{Switch(554) + List(805, {2, 1}) + List(223, {2, 0}) + Switch(511) + List(242, {1, 2})};
  const Record record = Call{model}.Choose({{554, 1}, {805, 1}, {242, 2}}).Build();
  // The overlay's fields are written only while it is on.
  EXPECT_RECORD(record, Record::Fresh().With({Dword(kFields, 0x7800000), Dword(188, 2), Dword(2340, 0x4)}));
  // Loading the record brings none of the choices back: 554 and 805 are at their defaults again.
  Call(model, record).Expect({{554, 2}, {805, 2}, {223, 2}});
}

TEST(Fields, ValuesThatTheModelLacksAreClampedOrPassedOver) {
  const Model model{Number(300, 1, 1, 99) + Number(301) + Number(412, 0, -25, 25) + List(226, {300, 301}) +
                    List(201, {7, 258}) + Items(989, {"1 df='1' dg='258'"}) + Items(214, {"0", "4"}) +
                    Items(419, {"1 H='300' V='300'", "2 H='600' V='600'"})};
  // Each value misses its model in another way. The 1 at 88 is no item of 201, 125 is no multiple
  // of ten, and -32768 at 314 has no positive counterpart in 16 bits, though the sign of 412 is
  // turned on loading.
  const Record record = Record::Fresh().With({Dword(kFields, 0x300), Words(86, {5000, 1}), Word(270, 125),
                                              Word(314, -32768), Word(240, 77), Word(320, 4), Word(296, 123)});
  // Numbers are clamped, 5000 to 99 and the turned 32768 to 25, and 125 loses its last digit to
  // give 12. The 1 for 201 becomes 258 through df and dg of item 989. 226 and 419 find no match
  // for 77 and 123 and keep their defaults.
  Call(model, record).Expect({{300, 99}, {301, 12}, {412, 25}, {226, 300}, {201, 258}, {214, 4}, {419, 1}});
}

TEST(Fields, JobTextsThatDoNotFitLeaveNothingBehind) {
  const Model model{Text(600) + Text(601) + Text(602)};
  // The text runs through three neighboring fields: 8 bytes at 2192, 16 at 2200 and the rest from
  // 2216. The first two are full with no closing zero, and reading must still stop at their ends.
  Call call{model, Record::Fresh().With({Ansi(2192, "8765432lsixteen letters!a longer job")})};
  call.Expect({{602, L"8765432l"}, {600, L"sixteen letters!"}});
  // A text that fills its field leaves no room for the closing zero, so 602 and 600 are not
  // written at all, not even cut. The shorter job must also leave nothing of the longer one behind
  // it.
  EXPECT_RECORD(call.Choose({{601, L"job"}}).Build(), Record::Fresh().With({Ansi(2216, "job")}));
}

TEST(Fields, AModeEndsWhenThePublicFieldsNoLongerFitIt) {
  const Model model{Items(1000, {"0", "1", "2 h='m'"}) + List(801, {2, 1}) + SwitchedOn(599) +
                    Items(400, {"2 H='600' V='600'", "1 H='300' V='300'"})};
  const Record record = Call{model}.Choose({{1000, 1}}).Build();
  Call(model, record).Expect({{1000, 1}, {400, 2}});
  // A print quality of 300 in place of the mode's 600 ends the mode, and 400 follows the public
  // value.
  Call(model, record.With({Word(90, 300)})).Expect({{1000, 0}, {400, 1}});
  Call(model, record.With({Word(92, 1)})).Expect({{1000, 1}});
  // The changed color alone leaves mode 1 in force, but the same color beside a stored mode of 2
  // leads back to 0.
  Call(model, record.With({Word(92, 1), Word(292, 2)})).Expect({{1000, 0}});
}

TEST(Fields, TheAdministratorsLocksOverruleTheRecord) {
  const std::string locked = SwitchedOn(517) + SwitchedOn(532) + Switch(508) + List(204, {1, 2}) + List(232, {1, 4}) +
                             SwitchedOn(518) + Switch(533) + Text(600) + Text(602) + SwitchedOn(516) +
                             List(238, {3, 0}) + Switch(535) + SwitchedOn(591) + Switch(502) + SwitchedOn(515) +
                             List(239, {0, 1}) + SwitchedOn(536) + "<F a='509'><D/><E a='1'/><E a='2' A='l'/></F>" +
                             "<F a='551'><D/><E a='1'/><E a='2' A='l'/></F>";
  const Model model{locked};
  // The record turns on what the model locks: 0x820 at 2264 is 509 and 502, and 0x600 at 2348 is
  // 551 and 536.
  const Record record = Record::Fresh().With({Dword(2340, 0x2), Dword(2332, 0x1), Ansi(2200, "ada"), Ansi(2192, "1234"),
                                              Dword(2264, 0x820), Dword(2348, 0x600)});
  Call call{model, record};
  call.Expect({{508, 2}, {204, 1}, {600, L""}, {602, L""}, {535, 1}, {536, 2}, {502, 2}, {509, 2}, {551, 2}});
  // What the core shows is not all that is built. 204 reads 1 and 600 reads empty, yet the
  // record's own 0x1 at 2332 and its "ada" are passed on, while the text of 602 is dropped.
  EXPECT_RECORD(call.Build(),
                Record::Fresh().With({Dword(2332, 0x1), Ansi(2200, "ada"), Word(238, 0x100), Dword(2340, 0x2000)}));

  const host::Printer printer{model, {.sendDriverEvent = false}};
  // The second dword lands at 891, where 0x3 turns on 517 and 532. The first has to reach 2332
  // whole, although the model describes only function 232 out of the six that share it.
  StoreBlock(printer.handle(), {Dwords(887, {0x500003, 0x3})});
  EXPECT_EQ(Call(model, record, {.cfgxNum = 21, .printer = printer.handle()}).Build().DwordAt(2332), 0x500003U);
}

}  // namespace
}  // namespace conversion
