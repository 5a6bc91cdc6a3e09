// The converters on the sample printer, whose rules take part in every load.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/text.h"
#include "devmode/conv_page_prop.h"
#include "host/spooler/printer.h"
#include "tests/devmode/conversion.h"
#include "tests/support/mutator.h"

namespace conversion {
namespace {

// These are checked on top of the rows in the converters' field tables. The round trip below goes
// through them as well, so a setting that is stored without a row in the public or private table
// belongs here.
constexpr FunctionID kSpecialSettings[] = {200, 201, 202, 203, 210, 211, 214, 216, 219, 220, 230, 231, 306,
                                           400, 419, 501, 502, 507, 511, 535, 536, 551, 554, 598, 600, 601,
                                           602, 802, 805, 806, 807, 815, 817, 820, 822, 831, 1000};

// Gives a copy of the record under its structure, so that stamp fields can be read by name instead
// of by offset.
DriverDevmode Layout(const Record& record) { return RecordFrom<DriverDevmode>(record.bytes()).value(); }

TEST(SamplePrinter, HasEveryStoredSetting) {
  const host::Model model;
  for (const int cfgxNum : {kCfgxFull, kCfgxCreateDCPre}) {
    const Call call{model, {.cfgxNum = cfgxNum}};
    for (const ConvFieldTable table : {PublicDevmodeFieldTable, PrivateDevmodeFieldTable, SecondaryDevmodeFieldTable,
                                       DevmodeArrayFieldTable, DevicePropertyFieldTable}) {
      for (const ConvFieldDesc& row : table) EXPECT_TRUE(call.core().HasFunction(row.setting)) << row.setting;
    }
    for (const FunctionID setting : kSpecialSettings) EXPECT_TRUE(call.core().HasFunction(setting)) << setting;
  }
}

// Loading sets off the model's rules again, in another order than the user did.
TEST(SamplePrinter, GivesBackEachChoiceThatAUserCanMake) {
  const host::Model model;
  // The starting record is built once and then reloaded, so that every choice below starts from
  // the same loaded state. The core of this call just tells what is on offer and is never changed.
  const Record defaults = Call{model}.Build();
  const Call offered{model, defaults};
  UICore::IUICore& core = offered.core();
  std::vector<FunctionID> settings{std::begin(kSpecialSettings), std::end(kSpecialSettings)};
  for (const ConvFieldTable table : {PublicDevmodeFieldTable, PrivateDevmodeFieldTable}) {
    for (const ConvFieldDesc& row : table) settings.push_back(row.setting);
  }
  // The rules set the first four, the printer has the fifth, and the last lives in the tint block's record.
  std::erase_if(settings, [&](FunctionID setting) {
    return testing::Value(setting, testing::AnyOf(535U, 536U, 554U, 598U, 805U, 223U)) ||
           core.GetFunctionType(setting) != FUNCTION_TYPE_SELECT || !core.IsFunctionEnabled(setting);
  });

  for (const FunctionID setting : settings) {
    for (const ItemID item : core.GetItemIDList(setting)) {
      // The current item would only give the defaults again, and a user cannot pick one that is
      // not visible.
      if (item == core.GetCurrentItemID(setting) || !core.IsItemVisible(setting, item)) continue;
      SCOPED_TRACE(testing::Message() << "item " << item << " of " << setting);
      // The choice is made in a fresh call, stored, loaded into a second call and stored again.
      // Both records have to agree in full, so a rule that changes any other stored setting during
      // the load shows as well.
      const Record chosen = Call(model, defaults).Choose({{setting, static_cast<int>(item)}}).Build();
      Call again{model, chosen};
      // The dialog, not a rule, makes the output paper follow the paper.
      if (setting == FID_PAPER_SIZE) {
        // The output paper in the second record may differ from the first, so the paper alone is
        // compared.
        again.Expect({{setting, static_cast<int>(item)}});
      } else {
        EXPECT_RECORD(again.Build(), chosen);
      }
    }
  }
}

TEST(SamplePrinter, PrintsTheUsersStampUnlessTheAdministratorForcesOne) {
  const host::Model model;
  // Choosing 210 and 211 is enough: after the reload the rules have 535 and 536 switched on too.
  const Record chosen = Call{model}.Choose({{210, 1}, {211, 2}}).Build();
  Call(model, chosen).Expect({{210, 1}, {535, 1}, {211, 2}, {536, 1}});

  const host::Printer printer{model};
  // The administrator's block has to be in the printer before the call is built with its handle.
  // Every use stores a new block, so the forced stamps do not depend on an earlier one.
  const auto printed = [&](const Record& record, const Patches& locks) {
    StoreBlock(printer.handle(), locks);
    return Layout(Call(model, record, {.cfgxNum = 21, .printer = printer.handle()}).Build());
  };
  // The stamp record begins at 380 and its file path 200 bytes further on. A text stamp has to
  // clear the old path there.
  const DriverDevmode own = printed(chosen.With({Wide(380 + 200, L"C:\\old.bmp")}), {});
  EXPECT_EQ(FieldText(own.stamp.text), L"CONFIDENTIAL");
  EXPECT_EQ(FieldText(own.stamp.file), L"");
  EXPECT_EQ(own.stamp.color, RGB(255, 0, 0));
  EXPECT_EQ(FieldText(own.tintBlock.text), L"VOID");

  // The user's choices are the same as before, yet the block's 1 and 2 lead to DRAFT and COPY
  // instead of CONFIDENTIAL and VOID.
  const DriverDevmode forced = printed(chosen, {Dword(891, 0x30), Words(897, {1, 2})});
  EXPECT_EQ(FieldText(forced.stamp.text), L"DRAFT");
  EXPECT_EQ(FieldText(forced.tintBlock.text), L"COPY");

  // With 0x600 at 2348 neither stamp is written: 1808 bytes are two records of 904, from 380 up to
  // 2188.
  const Record collected{BytesOf(printed(chosen.With({Word(2348, 0x600)}), {}))};
  EXPECT_HOLDS(collected, {Record{1808}.Slice(0, 1808, 380)});

  const DriverDevmode converted = Layout(Call(model, chosen, {.cfgxNum = 25}).Build());
  EXPECT_EQ(FieldText(converted.stamp.text), L"CONFIDENTIAL");
}

// A caller's record is as long as it says: no driver can know better.
Record Believable(Bytes bytes) {
  bytes.resize(std::max<size_t>(bytes.size(), 72));
  bytes.resize(std::max<size_t>(DevmodeSize(Record{bytes}.devmode()), 72), 0xA5);
  return Record{bytes};
}

TEST(SamplePrinter, SurvivesDamagedRecordsOfEveryVersion) {
  const host::Model model;
  const Record current = Call{model}.Choose({{210, 1}, {511, 1}, {501, 1}}).Build();
  // Everything is 0xFF but the header, the private size at 220 and the state at 2348. With these
  // in order the record passes as valid and its extreme values reach the settings instead of being
  // turned away early.
  const Record filled = Record{4740, 0xFF}.With({current.Slice(64, 8, 64), Word(220, 4520), Word(2348, 0)});
  // The counter runs on over all four originals, so the four variants take turns and the mutations
  // are spread among them.
  size_t round = 0;
  for (const Record& original : {current, filled, Believable(current.With({Words(66, {0x300, 220, 672})}).bytes()),
                                 Believable(filled.With({Words(66, {0x332, 220, 3000})}).bytes())}) {
    ForEachMutation(original.bytes(), 30, [&](const Bytes& bytes) {
      constexpr int kVariants[] = {kCfgxFull, kCfgxCreateDCPre, kCfgxSimpleDocProps, kCfgxConvert};
      // A mutation may hit the size words, so the length is matched to them again before the call.
      Call call{model, Believable(bytes), {.cfgxNum = kVariants[round++ % std::size(kVariants)]}};
      EXPECT_TRUE(IsValidDEVMODE(call.Build().devmode()));
    });
  }
}

TEST(SamplePrinter, SurvivesDamagedDeviceBlocks) {
  const host::Model model;
  const Call call{model};
  CConvPageProp converter;
  const DeviceProperty original = converter.GetDeviceProperty(call.core());
  for (const Record& start : {Record{BytesOf(original)}, Record{955, 0xFF}}) {
    ForEachMutation(start.bytes(), 300, [&](Bytes bytes) {
      // The converter gets a pointer without a length, so the block must always have the full
      // size.
      bytes.resize(sizeof original, 0x80);
      converter.SetDevicePropertytoUICore(GuardedBytes{bytes}.data<DeviceProperty>(), call.core());
      EXPECT_LE(Record{BytesOf(converter.GetDeviceProperty(call.core()))}.WordAt(37), 4);
    });
  }
  // The same core has taken in all the damaged blocks by now. Loading the original once more has
  // to bring every value back, which shows that nothing stuck.
  converter.SetDevicePropertytoUICore(&original, call.core());
  EXPECT_RECORD(Record{BytesOf(converter.GetDeviceProperty(call.core()))}, Record{BytesOf(original)});
}

}  // namespace
}  // namespace conversion
