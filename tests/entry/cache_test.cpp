// Which calls the model cache serves, and that nobody can tell it from the XML.

#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "core/binary/data_file.h"
#include "host/spooler/printer.h"
#include "printer/core_creator.h"
#include "printer/driver_devmode.h"
#include "storage/facade.h"
#include "storage/key_map.h"
#include "storage/store_key.h"

namespace {

// The output record starts as a copy of the input, so its header already claims the size that the
// driver is asked to fill, and a field that is left alone shows the input's value.
Bytes Converted(const host::Printer& printer, host::Devmode in, DWORD mode) {
  host::Devmode out = in;
  LONG size = kDevmodeSize;
  EXPECT_TRUE(EXPORT_OF(printer, DrvConvertDevMode)(printer.name(), in.get(), out.get(), &size, mode));
  return out.bytes();
}

// The event takes the address of a record pointer and answers with a pointer to a record of the
// driver's own; 8 is the size of such a pointer. The bytes are copied out before RESETDCPOST hands
// that record back, because it must not be read afterwards.
Bytes ContextRecord(const host::Printer& printer, host::Devmode in) {
  const auto send = EXPORT_OF(printer, DrvDocumentEvent);
  DEVMODEW* wanted = in.get();
  DriverDevmode* record = nullptr;
  host::Require(send(printer.handle(), nullptr, DOCUMENTEVENT_RESETDCPRE, 8, &wanted, 8, &record) == 1,
                L"the event failed");
  const Bytes bytes(BytesOf(*record).begin(), BytesOf(*record).end());
  send(printer.handle(), nullptr, DOCUMENTEVENT_RESETDCPOST, 8, &record, 0, nullptr);
  return bytes;
}

std::map<std::string, Bytes> Answers(const host::Printer& printer, const host::Devmode& defaults) {
  std::map<std::string, Bytes> answers;
  for (WORD capability = 1; capability <= DC_MEDIATYPES; ++capability) {
    // The first four bytes hold the returned number and the list follows from offset 4, so one
    // comparison covers both the count and the contents.
    Bytes& answer = answers["capability " + std::to_string(capability)] = Bytes(16384);
    StoreUnaligned(answer.data(), printer.Capability(capability, &answer[4]));
  }
  host::Devmode changed = defaults;
  changed->dmPaperSize = DMPAPER_A5;
  changed->dmOrientation = DMORIENT_LANDSCAPE;
  changed->dmCopies = 4;
  changed->dmDuplex = DMDUP_HORIZONTAL;
  changed->dmColor = DMCOLOR_MONOCHROME;
  answers["default"] = printer.DefaultDevmode().bytes();
  answers["validated"] = printer.Validated(changed).bytes();
  answers["driver default"] = Converted(printer, defaults, CDM_DRIVER_DEFAULT);
  answers["converted"] = Converted(printer, changed, CDM_CONVERT);
  answers["context"] = ContextRecord(printer, changed);
  return answers;
}

// The offsets make a failure readable. A shorter right side makes at() throw instead of being read
// past its end.
std::vector<size_t> Differences(const Bytes& left, const Bytes& right) {
  std::vector<size_t> offsets;
  for (size_t at = 0; at < left.size(); ++at) {
    if (left[at] != right.at(at)) offsets.push_back(at);
  }
  return offsets;
}

// The order carries the proof: the XML answers are taken while no driver event has built a cache,
// then the event builds it, then the model's files are deleted. What still answers after that has
// to come from the cache.
TEST(Cache, AloneGivesTheSameAnswersAsTheXml) {
  const host::Printer printer{host::Model{}, {.sendDriverEvent = false, .storeDefaults = false}};
  const host::Devmode defaults = printer.DefaultDevmode();
  const auto fromXml = Answers(printer, defaults);

  ASSERT_TRUE(printer.SendDriverEvent(DRIVER_EVENT_INITIALIZE));
  for (const auto* key : {L"CFGX", L"CFGX_DC", L"CFGX_DCPRE", L"CFGX_SDP", L"CFGX_CVT", L"CFGX_CVTD", L"StringData"}) {
    DeleteFileW(printer.files().PathOf(key).c_str());
  }
  for (const auto& [name, answer] : Answers(printer, defaults)) {
    EXPECT_THAT(Differences(answer, fromXml.at(name)), testing::IsEmpty()) << name;
  }
}

// Whether the binary engine serves a call of that kind.
bool Cached(const host::Printer& printer, int cfgxNum) {
  UserIF::CCreateUICoreMgr creator;
  host::Require(creator.Create(printer.handle(), cfgxNum, UserIF::kWithUserFiles) && creator.Load(), L"no core");
  return creator.XmlCore() == nullptr;
}

std::vector<int> CachedKinds(const host::Printer& printer) {
  std::vector<int> kinds;
  for (const int kind : {0, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}) {
    if (Cached(printer, kind)) kinds.push_back(kind);
  }
  return kinds;
}

// Ten bytes in place of one cache file send kinds 21, 25, 26 and 28 to the XML, while 20 and 23
// are still served.
TEST(Cache, ServesCallsWithoutWindowsWhileItIsSound) {
  const host::Printer printer;
  EXPECT_THAT(CachedKinds(printer), testing::ElementsAre(20, 21, 23, 25, 26, 28));
  ReplaceWholeFile(*CfgxBinCache(printer.driverName()) + L"\\DisInfo.bin", Bytes(10));
  EXPECT_THAT(CachedKinds(printer), testing::ElementsAre(20, 23));
}

TEST(Cache, OfAPrinterWithItsOwnModelFollowsThatFile) {
  const host::Printer printer{host::Model{}, {.storeDefaults = false}};
  const host::Model own;
  const std::wstring& driver = printer.driverName();
  const auto storedTime = [&] { return DDI::CIFAUDF::GetCfgxBinFileTime(driver, printer.name()); };
  StoreKey::Create(StoreKeyPath({driver, printer.name()})).SetFixedText(L"CONFIG_EXTFILE_PATH", own.folder());
  ASSERT_TRUE(DDI::CIFAUDF::GetExtFilePath(driver, printer.name()));

  // A file in the place of the cache's folder makes the building fail.
  const std::wstring folder = JoinPath(*CfgxBinCache(driver), printer.name());
  // With the obstacle in place the call falls back to the XML and no file time is stored. Once it
  // is deleted, the next calls build the cache.
  ReplaceWholeFile(folder, {});
  EXPECT_FALSE(Cached(printer, kCfgxSimpleDocProps));
  EXPECT_FALSE(storedTime());
  DeleteFileW(folder.c_str());
  EXPECT_THAT(CachedKinds(printer), testing::ElementsAre(23));
  EXPECT_TRUE(storedTime());

  // Editing another file of the model changes nothing yet, since the cache is judged by the time
  // of CFGX: the copies stay 1 until that time moves.
  own.Replace(L"CFGX_DCPRE", R"(ak="999">1<)", R"(ak="999">6<)");
  EXPECT_EQ(printer.DefaultDevmode()->dmCopies, 1);
  // One more in the high half, with a low half of zero, is later than the stored time whatever its
  // low half was.
  const FILETIME later{.dwHighDateTime = storedTime()->dwHighDateTime + 1};
  SetFileTime(OpenFileHandle(own.PathOf(L"CFGX"), GENERIC_WRITE, 0, OPEN_EXISTING).get(), nullptr, nullptr, &later);
  EXPECT_EQ(printer.DefaultDevmode()->dmCopies, 6);
}

}  // namespace
