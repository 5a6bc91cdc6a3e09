/*
 * Sends the initialize event to printers built on the small model and reads the printer's stored
 * data back to see what the event left there. Model keys are set before the event, since its
 * outcome depends on them. The tests that need a first event, or none, turn off the one sent
 * during the printer's construction.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "devmode/stored_device_property.h"
#include "host/spooler/printer.h"
#include "storage/key_map.h"
#include "storage/printer_data.h"
#include "storage/store_key.h"
#include "tests/entry/small_model.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(PrinterInitialize, StoresTheModelsOptionsAndModuleNames) {
  const SmallModel model;
  model.SetKey(L"UMDModuleNT4", L"a");
  model.SetKey(L"XBLPT4Name", L"b");
  model.SetKey(L"XBPBidi", nullptr);
  const host::Printer printer{model, {.sendPrinterEvent = false}};
  ASSERT_TRUE(printer.SendPrinterEvent(PRINTER_EVENT_INITIALIZE));

  const Bytes block = printer.Data(L"VQDeviceProperty");
  ASSERT_EQ(block.size(), 955u);
  EXPECT_EQ(LoadUnaligned<DWORD>(&block[33]), 65536u);
  // One wide letter and its terminator make four bytes.
  EXPECT_THAT(printer.Data(L"SPLUserModePrinterDriver"), ElementsAre('a', 0, 0, 0));
  EXPECT_THAT(printer.Data(L"XBPLPT4Name"), ElementsAre('b', 0, 0, 0));
  // The null key leaves no bytes at all, not even a terminator.
  EXPECT_THAT(printer.Data(L"XBPBIDIName"), IsEmpty());
  EXPECT_THAT(printer.Data(L"LPT_MonitorPRIUp"), ElementsAre(1, 0, 0, 0));
  EXPECT_TRUE(StoreKey::Open(StoreKeyPath({printer.driverName()})));
}

TEST(PrinterInitialize, KeepsAValidBlockAndReplacesAnother) {
  const host::Printer printer{SmallModel{}};
  const Bytes original = printer.Data(L"VQDeviceProperty");
  // One changed byte leaves the length at 955, so the event must keep the block, change included.
  PatchDeviceProperty(printer, 809, {1});
  printer.SendPrinterEvent(PRINTER_EVENT_INITIALIZE);
  EXPECT_EQ(printer.Data(L"VQDeviceProperty").at(809), 1);

  // At 954 bytes the block is one short, so the event must write a fresh one.
  WritePrinterData(printer.handle(), L"VQDeviceProperty", Bytes(954, 1));
  printer.SendPrinterEvent(PRINTER_EVENT_INITIALIZE);
  EXPECT_EQ(printer.Data(L"VQDeviceProperty"), original);
}

TEST(PrinterInitialize, RefusesOnlyADriverWithoutAnInstallationName) {
  const host::Printer printer{SmallModel{}, {.sendPrinterEvent = false}};
  // With no such file the block cannot be built: the direct call reports this, while the event
  // still succeeds and stores nothing.
  printer.files().SetKey(L"CFGX_UPD", L"missing.xml");
  EXPECT_FALSE(WriteDevicePropertyToPrinterData(printer.handle()));
  EXPECT_TRUE(printer.SendPrinterEvent(PRINTER_EVENT_INITIALIZE));
  EXPECT_THAT(printer.Data(L"VQDeviceProperty"), IsEmpty());

  // The name goes in a writable array because the export takes a non-const string.
  wchar_t unknown[] = L"No such printer";
  EXPECT_TRUE(EXPORT_OF(printer, DrvPrinterEvent)(unknown, PRINTER_EVENT_INITIALIZE, 0, 0));
  printer.files().SetKey(L"DriverNameForInstall", nullptr);
  EXPECT_FALSE(printer.SendPrinterEvent(PRINTER_EVENT_INITIALIZE));
}

}  // namespace
