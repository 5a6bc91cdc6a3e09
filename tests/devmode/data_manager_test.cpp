/*
 * Checks how CDataMgr::Init settles what a core starts with, from the configuration number, the
 * printer's stored data, the options and a given record. Questions about one setting go through
 * ItemAfterInit, which makes a new manager each time, so state passes from one check to the next
 * only through the printer's data and the store. Where a test needs the manager itself, for its
 * marks, its items or the record it makes, it keeps one and calls Init first.
 */
#include "devmode/data_manager.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/bytes.h"
#include "base/text.h"
#include "core/xml/xml_core.h"
#include "host/spooler/printer.h"
#include "printer/driver_devmode.h"
#include "storage/facade.h"
#include "storage/key_map.h"
#include "storage/printer_data.h"
#include "storage/store_key.h"

namespace {

using UIProc::CDataMgr;

std::optional<ItemID> ItemAfterInit(const host::Printer& printer, FunctionID function, int cfgxNum = kCfgxFull,
                                    const UIProc::DataOptions& options = {}, const DEVMODEW* devmode = nullptr) {
  // A failed Init gives nullopt, so it can never pass for an expected item.
  CDataMgr data;
  return data.Init(printer.handle(), devmode, cfgxNum, options) ? data.GetCore().GetCurrentItemID(function)
                                                                : std::nullopt;
}

TEST(DataManager, TellsTheRulesOfAConversionAndOfTheLanguage) {
  const host::Printer printer;
  EXPECT_EQ(ItemAfterInit(printer, FID_587, kCfgxConvert), kOff);
  EXPECT_EQ(ItemAfterInit(printer, FID_587, kCfgxConvertDefault), kOn);

  // The language is 0x409 while none is stored, then the stored 0x407, and at last 0x409 again
  // because the option outranks the store.
  EXPECT_EQ(ItemAfterInit(printer, FID_UI_LANGUAGE), 0x409u);
  ASSERT_TRUE(DDI::CIFAUDF::SetLangID(printer.driverName(), printer.name(), 0x407));
  EXPECT_EQ(ItemAfterInit(printer, FID_UI_LANGUAGE), 0x407u);
  EXPECT_EQ(ItemAfterInit(printer, FID_UI_LANGUAGE, kCfgxFull, {.resources = {.language = 0x409}}), 0x409u);
}

TEST(DataManager, TakesTheStoredOptionsUnlessTheyAreDueForAnUpdate) {
  const host::Printer printer;
  Bytes block = printer.Data(L"VQDeviceProperty");
  // Clearing the lowest bit at 809 stores the duplex unit as off, while the model has it on by
  // default. Off therefore shows that the block was read, and on that it was passed over.
  block.at(809) &= ~1;
  WritePrinterData(printer.handle(), L"VQDeviceProperty", block);
  EXPECT_EQ(ItemAfterInit(printer, FID_DUPLEX_UNIT, kCfgxFull, {.honorUpdateFlag = true}), kOff);

  StoreKey key = StoreKey::Create(StoreKeyPath({printer.driverName(), printer.name()}));
  ASSERT_TRUE(key.SetFixedText(L"CONFIG_UPDATE_FLAG_PRNTPROP", L"1") && key.Close());
  // The flag in the store counts only for a caller that honors it: the same printer gives on here
  // and off in the next check.
  EXPECT_EQ(ItemAfterInit(printer, FID_DUPLEX_UNIT, kCfgxFull, {.honorUpdateFlag = true}), kOn);
  EXPECT_EQ(ItemAfterInit(printer, FID_DUPLEX_UNIT), kOff);

  // With one byte too many the whole block is passed over, even for a caller that does not ask
  // about updates.
  block.push_back(0);
  WritePrinterData(printer.handle(), L"VQDeviceProperty", block);
  EXPECT_EQ(ItemAfterInit(printer, FID_DUPLEX_UNIT), kOn);
}

TEST(DataManager, KeepsJobsOfAPrinterWithALongNameFromBeingCombined) {
  // A name of 100 letters still allows combining, and 101 is the first length that does not.
  for (const size_t length : {100, 101}) {
    const host::Printer printer{host::Model{}, {.name = std::wstring(length, L'p')}};
    CDataMgr data;
    ASSERT_TRUE(data.Init(printer.handle(), nullptr, kCfgxFull));
    data.GetCore().SetCurrentItemID(FID_JOB_CORRAL, kOn);
    DriverDevmode combined = data.GetDEVMODE();
    combined.ClearTransientFlags();
    // The flag has to be in the record for both lengths; only then does off at 101 come from
    // loading the record.
    ASSERT_NE(combined.stateFlags & DevmodeStateFlags::kJobCorral, 0u);
    EXPECT_EQ(ItemAfterInit(printer, FID_JOB_CORRAL, kCfgxFull, {}, &combined.dm), OnOrOff(length == 100));
  }
}

TEST(DataManager, HasMarksOnlyForSheetsAndTheDeviceBlock) {
  const host::Printer printer;
  for (const int cfgxNum : {kCfgxFull, kCfgxUpdate, kCfgxCreateDCPre}) {
    CDataMgr data;
    ASSERT_TRUE(data.Init(printer.handle(), nullptr, cfgxNum));
    EXPECT_EQ(data.StampManager() && data.TintManager() && data.StampBridge(), cfgxNum != kCfgxCreateDCPre) << cfgxNum;
  }
}

// A job that a document kept names its mark of the user's own, whose number may belong to another mark by now: the
// marks that the job is printed with are the administrator's list, and what the job had.
TEST(DataManager, PrintsAJobWithTheUsersMarkOnlyWhileItsNumberHoldsItsName) {
  const host::Printer printer;
  const std::wstring longName(40, L'n');
  {
    // This manager ends with the block, so the later ones can know the two marks only from what
    // kSave has stored.
    CDataMgr data;
    ASSERT_TRUE(data.Init(printer.handle(), nullptr, kCfgxFull));
    UICore::CUICore& core = *data.XmlCore();
    ASSERT_TRUE(core.AddItem(FID_ADMIN_STAMP, 769, L"Crest", kUserItem, kSave));
    ASSERT_TRUE(core.AddItem(FID_ADMIN_TINT_BLOCK, 769, longName, kUserItem, kSave));
  }
  struct Row {
    StampRecord DriverDevmode::*mark;
    FunctionID list;
    std::wstring name;
    DWORD nameId;
    ItemID chosen;
  };
  // Every row asks for number 769, and chosen tells whether it stands. The name must match in
  // full, so Cres does not pass for Crest. The name of 40 letters must match in the form in which
  // SetFieldText leaves it, while its first 30 letters are too few.
  const Row rows[] = {
      {&DriverDevmode::stamp, FID_ADMIN_STAMP, L"Crest", 0, 769},
      {&DriverDevmode::stamp, FID_ADMIN_STAMP, L"Seal", 0, 0},
      {&DriverDevmode::stamp, FID_ADMIN_STAMP, L"Cres", 0, 0},
      // A name that the model's strings give is taken as it is.
      {&DriverDevmode::stamp, FID_ADMIN_STAMP, L"Seal", 34000, 769},
      // As a record holds it.
      {&DriverDevmode::tintBlock, FID_ADMIN_TINT_BLOCK, longName, 0, 769},
      {&DriverDevmode::tintBlock, FID_ADMIN_TINT_BLOCK, longName.substr(0, 30), 0, 0},
      {&DriverDevmode::tintBlock, FID_ADMIN_TINT_BLOCK, L"Seal", 0, 0},
  };
  for (const Row& row : rows) {
    host::Devmode job = printer.DefaultDevmode();
    // The mark is copied out, changed and copied back, as it may lie unaligned in the record. What
    // is not set here stays as in the default record.
    StampRecord mark = LoadUnaligned<StampRecord>(&(job.as<DriverDevmode>().*row.mark));
    mark.number = 769;
    mark.nameId = row.nameId;
    SetFieldText(mark.name, row.name);
    StoreUnaligned(&(job.as<DriverDevmode>().*row.mark), mark);
    EXPECT_EQ(ItemAfterInit(printer, row.list, kCfgxCreateDCPre, {}, job.get()), row.chosen)
        << row.list << ' ' << testing::PrintToString(row.name) << ' ' << row.nameId;
  }
}

TEST(DataManager, WorksFromADataFileAlone) {
  // With neither a printer nor a data file there is nothing to take a model from, and Init has to
  // say so.
  EXPECT_FALSE(CDataMgr{}.Init(nullptr, nullptr, kCfgxFull));

  const host::Model model;
  CDataMgr data;
  ASSERT_TRUE(data.Init(nullptr, nullptr, kCfgxFull, {.location = {.dataFile = model.dataFile()}}));
  EXPECT_EQ(data.GetCore().GetItemIDList(FID_STAMP), data.GetCore().GetItemIDList(FID_ADMIN_STAMP));
  EXPECT_EQ(data.GetDEVMODE().dm.dmPaperSize, DMPAPER_A4);
}

}  // namespace
