// Every printer-wide setting's place in the device-property block.

#include <gtest/gtest.h>

#include "devmode/conv_page_prop.h"
#include "tests/devmode/conversion.h"

namespace conversion {
namespace {

Record Block(const Patches& patches = {}) { return Record{955}.With(patches); }
Record BuildBlock(const Call& call) { return Record{BytesOf(CConvPageProp{}.GetDeviceProperty(call.core()))}; }

// The call can be const because core() hands out a changeable core even then. It is returned so
// that Expect can follow in the same statement.
const Call& Load(const Call& call, const Record& block) {
  const auto property = RecordFrom<DeviceProperty>(block.bytes());
  CConvPageProp{}.SetDevicePropertytoUICore(&*property, call.core());
  return call;
}

// The loading is done by a second Call, so its values cannot be left over from the choosing. The
// whole block is compared, which means that a stray byte elsewhere fails too.
void ExpectRoundTrip(const Model& model, const std::string& functions, const Choices& choices, const Patches& bytes) {
  SCOPED_TRACE(functions);
  model.Describe(functions);
  EXPECT_RECORD(BuildBlock(Call{model}.Choose(choices)), Block(bytes));
  Load(Call{model}, Block(bytes)).Expect(choices);
}

TEST(DeviceBlock, HoldsTheSettingsOfItsTable) {
  constexpr std::tuple<FunctionID, size_t, int> kFlags[] = {
      {534, 809, 0x1},  {805, 809, 0x2},   {596, 809, 0x1000}, {538, 809, 0x4},   {541, 809, 0x800}, {542, 809, 0x40},
      {595, 809, 0x80}, {539, 809, 0x100}, {540, 809, 0x400},  {514, 809, 0x200}, {517, 891, 0x1},   {532, 891, 0x2},
      {519, 891, 0x8},  {515, 891, 0x10},  {516, 891, 0x20},   {518, 891, 0x40},  {533, 891, 0x80}};
  const Model model;
  for (const auto& [function, offset, mask] : kFlags) {
    ExpectRoundTrip(model, Switch(function), {{function, 1}}, {Word(offset, mask)});
    // A zero bit has to switch off a function whose default is on, not leave it as it was.
    ExpectRoundTrip(model, SwitchedOn(function), {{function, 2}}, {});
  }
  for (const auto& [function, offset] : {std::pair{224U, 851}, {239U, 897}, {238U, 899}}) {
    ExpectRoundTrip(model, List(function, {0, 770}), {{function, 770}}, {Word(offset, 770)});
  }
  for (FunctionID n = 0; n < 6; ++n) {
    // Six functions share the dword at 887 with four bits each, which hold the item less one: item
    // 10 of function 234 is 9 << 8, or 0x900.
    ExpectRoundTrip(model, List(232 + n, {1, 10}), {{232 + n, 10}}, {Dword(887, 9 << 4 * n)});
  }
}

TEST(DeviceBlock, HoldsTheMemoryInBytes) {
  const std::string number = "<F a='307' n='2'><E a='0' A='l' an='1024'><x s='1' ak='9000'>64</x></E></F>";
  const Model model;
  // Item 2 is 256 times 1048576 bytes, and this is stored rather than the 64 of function 307.
  // Where 221 is lacking, 307 counts in units of 1024, so 5000 gives 5120000.
  ExpectRoundTrip(model, Items(221, {"1 af='64' an='1048576'", "2 af='256' an='1048576'"}) + number, {{221, 2}},
                  {Dword(33, 268435456)});
  ExpectRoundTrip(model, number, {{307, 5000}}, {Dword(33, 5120000)});

  // Both items come to 0 bytes, as does the block, and the first is chosen.
  model.Describe(Items(221, {"1 af='64' an='0'", "2 af='0' an='0'"}));
  Load(Call{model}, Block()).Expect({{221, 1}});
}

TEST(DeviceBlock, HoldsTheOptionsAndTheTraysThatTheyBring) {
  const std::string options =
      "<F a='900' n='1'><E a='399' A='l' g='570'/><E a='351' g='571'/><E a='352' g='572'/><E a='353' g='0'/></F>"
      "<F a='906' n='1'><E a='371' A='l' g='573'/></F>" +
      SwitchedOn(570) + Switch(571) + Switch(572) + Switch(573) + Items(226, {"300", "302 ay1='371'"}) +
      Items(201, {"263 bl='1' bm='2' bn='3'", "258 ay1='399' bl='4'", "259 ay1='9' ay2='352' bl='5' bn='6'",
                  "260 h='m'", "4", "5", "6 bl='1' bn='1'"});
  const Model model;
  // Each list starts with its count: 351 and 352 are on and 399 is off, so 37 holds 2, 351, 352.
  // From 903 on each entry takes eight bytes, a number with its bl, bm and bn, where a lacking one
  // is 0, as in 259, 5, 0, 6.
  ExpectRoundTrip(model, options, {{570, 2}, {571, 1}, {572, 1}, {573, 1}},
                  {Words(37, {2, 351, 352}), Words(59, {1, 259}), Words(81, {1, 371}), Words(103, {1, 302}),
                   Word(125, 5), Words(903, {263, 1, 2, 3}), Words(919, {259, 5, 0, 6})});

  // A count is believed only as far as its list reaches.
  const Call call{model};
  // The list at 37 has room for ten numbers before the next count at 59. The 352 put there must
  // not be read as an option, so 572 stays off.
  Load(call, Block({Words(37, {0xFFFF, 351}), Word(59, 352), Words(943, {258, 7, 8, 9})}))
      .Expect({{570, 2}, {571, 1}, {572, 2}});
  // The entry of 258 was found by its number in the sixth place, at 943, and goes back to the
  // second, at 911.
  const Record rebuilt = BuildBlock(call);
  EXPECT_HOLDS(rebuilt, {Words(911, {258, 7, 8, 9})});
}

TEST(DeviceBlock, IsLoadedFromTheFrontOfThePriorityList) {
  const Model model{
      "<F a='538'><E a='1'><R><E b='541' a='2'/></R></E><E a='2' A='l'/></F>"
      "<F a='541'><E a='1'><R><E b='538' a='2'/></R></E><E a='2' A='l'/></F>",
      {},
      "<j><E a='541'/><E a='538'/></j>"};
  const Call call{model};
  // 0x804 asks for both 538 and 541, which exclude each other. 541 comes first in the list and is
  // loaded first; then 538 is loaded and turns it off.
  Load(call, Block({Word(809, 0x804)})).Expect({{538, 1}, {541, 2}});
  // The default block does not follow what was loaded: 538 is on, yet every byte is zero.
  EXPECT_RECORD(Record{BytesOf(CConvPageProp{}.GetDefaultDeviceProperty(call.core()))}, Block());
}

}  // namespace
}  // namespace conversion
