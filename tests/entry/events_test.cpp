// A printer's life as the spooler and GDI tell it to the driver.

#include <windows.h>

#include <shlobj.h>

#include <atomic>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/identity.h"
#include "entry/events/driver_event_imp.h"
#include "entry/events/printer_event_imp.h"
#include "host/spooler/printer.h"
#include "host/spooler/runs.h"
#include "host/ui/user.h"
#include "printer/core_creator.h"
#include "printer/driver_devmode.h"
#include "printer/helper/job_queue.h"
#include "printer/helper/job_report.h"
#include "printer/helper/seraph.h"
#include "storage/key_map.h"
#include "storage/locator.h"
#include "storage/printer_data.h"
#include "storage/store_key.h"
#include "tests/support/leaks.h"
#include "vqui.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

constexpr auto kHelper = L"vqseraph.exe";
constexpr DWORD kUnknownJob = 4711;

int Send(const host::Printer& printer, int code, void* in = nullptr, void* out = nullptr) {
  return EXPORT_OF(printer, DrvDocumentEvent)(printer.handle(), nullptr, code, in ? 8 : 0, in, out ? 8 : 0, out);
}

// Gives what GDI would create the context with. `change` sees the record between the two events.
DriverDevmode CreateContext(const host::Printer& printer, DEVMODEW* wanted = nullptr,
                            void (*change)(DriverDevmode&) = nullptr) {
  DOCEVENT_CREATEDCPRE request{.pszDevice = printer.name(), .pdm = wanted};
  DriverDevmode* record = nullptr;
  host::Require(Send(printer, DOCUMENTEVENT_CREATEDCPRE, &request, &record) == 1, L"CreateDCPre failed");
  if (change) change(*record);
  const DriverDevmode copy = *record;
  EXPECT_EQ(Send(printer, DOCUMENTEVENT_CREATEDCPOST, &record), 1);
  return copy;
}

void StartJob(const host::Printer& printer, DWORD job) {
  EXPECT_EQ(Send(printer, DOCUMENTEVENT_STARTDOC), 1);
  EXPECT_EQ(Send(printer, DOCUMENTEVENT_STARTDOCPOST, &job), 1);
}

// The helper's command file for a job that the spooler knows.
std::string PrintDocument(const host::Printer& printer, std::wstring name) {
  DOC_INFO_1W document{.pDocName = name.data()};
  const DWORD job = StartDocPrinterW(printer.handle(), 1, WritableBytesOf(document).data());
  StartJob(printer, job);
  EndDocPrinter(printer.handle());
  return host::TakeRun(kHelper).details;
}

std::wstring CacheFolder(std::wstring_view driver) {
  return (*GetSpecialFolder(CSIDL_COMMON_APPDATA) + L"\\VORLAQ\\").append(driver) + L"\\CFGXBIN";
}

void MakeFolder(const std::wstring& path) { SHCreateDirectoryExW(nullptr, path.c_str(), nullptr); }

constexpr auto kPolicies = L"SOFTWARE\\Microsoft\\Internet Explorer\\Low Rights\\ElevationPolicy";

// The number of programs that may start from the browser without a prompt.
DWORD PolicyCount() {
  UniqueRegKey policies;
  DWORD count = 0;
  RegOpenKeyExW(HKEY_LOCAL_MACHINE, kPolicies, 0, KEY_READ, policies.put());
  RegQueryInfoKeyW(policies.get(), nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr, nullptr,
                   nullptr, nullptr);
  return count;
}

TEST(PrinterLife, FromInstallationToRemoval) {
  const host::Printer printer{host::Model{}, {.name = L"Office", .sendPrinterEvent = false}};
  const std::wstring& driver = printer.driverName();
  EXPECT_EQ(host::NamesIn(CacheFolder(driver)).size(), 11u);

  UniqueRegKey policies;
  ASSERT_EQ(RegCreateKeyW(HKEY_LOCAL_MACHINE, kPolicies, policies.put()), ERROR_SUCCESS);
  const ScopeExit noPolicies{[] { RegDeleteTreeW(HKEY_LOCAL_MACHINE, kPolicies); }};
  EXPECT_TRUE(printer.SendPrinterEvent(PRINTER_EVENT_INITIALIZE));
  EXPECT_EQ(printer.Data(L"VQDeviceProperty").size(), 955u);
  EXPECT_EQ(PolicyCount(), 1U);

  host::Devmode wanted = printer.DefaultDevmode();
  wanted->dmOrientation = DMORIENT_LANDSCAPE;
  const DriverDevmode context = CreateContext(printer, wanted.get());
  EXPECT_EQ(context.dm.dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_EQ(context.render.signature, 99);

  StartJob(printer, kUnknownJob);
  const host::Run run = host::TakeRun(kHelper);
  EXPECT_THAT(run.commandLine,
              StartsWith(L'"' + printer.files().folder() + L"vqseraph.exe\" /F \"" + host::TemporaryFolder() + L"VQA"));
  const std::string fixedPart =
      WideToAnsiString(L"/P \"Office\"\n/D \"" + driver + L"\"\n/O \"LPT1:\"\n/M \"" +
                       printer.files().Key(L"ModelName") + L"\"\n/BE\n/BH \"" + *GetUncComputerName() + L"\"\n/BU \"" +
                       *GetUserNameString() + L"\"\n/BD \"\"\n/BI \"4711\"\n/BTM \"");
  ASSERT_THAT(run.details, StartsWith(fixedPart));
  const std::string timePart = run.details.substr(fixedPart.size());
  EXPECT_THAT(timePart,
              MatchesRegex(R"(20\d+.\d\d\d\d"\n/MON\nqueued )" + timePart.substr(0, 4) + R"(-\d+-\d+ -?\d+\n)"));
  EXPECT_EQ(StoreKey::Open(StoreKeyPath({driver})).GetText(L"TempFilePathUser", 520), host::TemporaryFolder());

  // An upgrade keeps the settings that the printer has, and the cache.
  Bytes block = printer.Data(L"VQDeviceProperty");
  block[809] ^= 1;
  ASSERT_EQ(WritePrinterData(printer.handle(), L"VQDeviceProperty", block), DWORD{ERROR_SUCCESS});
  wchar_t upgraded[] = L"Office,LocalOnly";
  DRIVER_UPGRADE_INFO_1 upgrade{.pPrinterName = upgraded};
  EXPECT_TRUE(EXPORT_OF(printer, DrvUpgradePrinter)(1, WritableBytesOf(upgrade).data()));
  EXPECT_EQ(printer.Data(L"VQDeviceProperty"), block);
  EXPECT_EQ(host::NamesIn(CacheFolder(driver)).size(), 11u);

  for (const auto& each : {driver, driver + L" II"}) {
    for (const auto* key : {L"PresetData", L"HideMessage", L"MultiLanguage", L"CFGXBIN"}) {
      StoreKey::Create(StoreKeyPath({each, key, L"Office"})).SetDword(L"Value", 1);
    }
  }
  MakeFolder(CacheFolder(driver + L" II"));
  EXPECT_TRUE(printer.SendDriverEvent(DRIVER_EVENT_DELETE));
  EXPECT_EQ(PolicyCount(), 0U);
  EXPECT_FALSE(FolderExists(CacheFolder(driver)));
  EXPECT_TRUE(FolderExists(CacheFolder(driver + L" II")));
  EXPECT_TRUE(printer.SendDriverEvent(DRIVER_EVENT_DELETE)) << "without a cache to delete";
  for (const auto* key : {L"PresetData", L"HideMessage", L"MultiLanguage", L"CFGXBIN"}) {
    EXPECT_FALSE(StoreKey::Open(StoreKeyPath({driver, key}))) << key;
    EXPECT_TRUE(StoreKey::Open(StoreKeyPath({driver + L" II", key, L"Office"}))) << key;
  }
}

// The printer files the job preview's entry under the model's install name, and the driver's removal finds it there.
// It also looks under the driver's own name, for the data file that the removal gets may name no install name.
TEST(PrinterLife, RemovalFindsThePolicyUnderTheInstallNameAndTheDriversOwn) {
  constexpr auto kInstallName = L"Installed Otherwise";
  const struct {
    const wchar_t* installName;  // None: the driver's own.
    bool namedAtRemoval;
  } kCases[] = {{kInstallName, true}, {nullptr, false}};
  UniqueRegKey policies;
  ASSERT_EQ(RegCreateKeyW(HKEY_LOCAL_MACHINE, kPolicies, policies.put()), ERROR_SUCCESS);
  const ScopeExit noPolicies{[&] {
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, kPolicies);
    VQAUDFDeleteKey(StoreKeyPath({kInstallName}).c_str());
  }};
  for (const auto& [installName, namedAtRemoval] : kCases) {
    const host::Printer printer{host::Model{}, {.name = L"Office", .sendPrinterEvent = false}};
    const std::wstring filedUnder = installName ? installName : printer.driverName();
    printer.files().SetKey(L"DriverNameForInstall", filedUnder.c_str());
    const std::wstring marker = StoreKeyPath({filedUnder, L"REGISTAPP1"});
    ASSERT_TRUE(printer.SendPrinterEvent(PRINTER_EVENT_INITIALIZE)) << filedUnder;
    ASSERT_EQ(PolicyCount(), 1U) << filedUnder;
    ASSERT_TRUE(StoreKey::Open(marker)) << filedUnder;
    if (installName) {
      ASSERT_FALSE(StoreKey::Open(StoreKeyPath({printer.driverName(), L"REGISTAPP1"})));
    }

    if (!namedAtRemoval) printer.files().SetKey(L"DriverNameForInstall", nullptr);
    EXPECT_TRUE(printer.SendDriverEvent(DRIVER_EVENT_DELETE)) << filedUnder;
    EXPECT_EQ(PolicyCount(), 0U) << filedUnder;
    EXPECT_FALSE(StoreKey::Open(marker)) << filedUnder;
  }
}

TEST(PrinterLife, UpgradeGivesAPrinterItsBlock) {
  const host::Printer printer{host::Model{}, {.name = L"Office", .sendPrinterEvent = false}};
  wchar_t name[] = L"Office,LocalOnly";
  DRIVER_UPGRADE_INFO_1 info{.pPrinterName = name};
  EXPECT_TRUE(printer.Data(L"VQDeviceProperty").empty());
  EXPECT_TRUE(EXPORT_OF(printer, DrvUpgradePrinter)(1, WritableBytesOf(info).data()));
  EXPECT_EQ(printer.Data(L"VQDeviceProperty").size(), 955u);
}

TEST(PrinterLife, ConnectionNeedsAModelThatLoads) {
  const host::Printer printer{host::Model{}, {.sendPrinterEvent = false}};
  EXPECT_TRUE(printer.SendPrinterEvent(PRINTER_EVENT_ADD_CONNECTION));
  EXPECT_TRUE(StoreKey::Open(StoreKeyPath({printer.driverName()})));
  DeleteFileW(printer.files().PathOf(L"CFGX").c_str());
  EXPECT_FALSE(printer.SendPrinterEvent(PRINTER_EVENT_ADD_CONNECTION));
}

TEST(PrinterLife, ConnectionKeepsItsModulesBelowItsServer) {
  const std::wstring providerKey = L"SYSTEM\\CurrentControlSet\\Control\\Print\\Providers\\LanMan Print Services";
  EXPECT_EQ(ConnectionDataKeyPath(L"\\\\print.example", L"\\\\print.example\\Floor 2"),
            providerKey + L"\\Servers\\print.example\\Printers\\Floor 2\\PrinterDriverData");
  // A printer of this computer has no server, and a name that is not a plain name makes no key.
  for (const auto& [server, printer] : {std::pair<const wchar_t*, const wchar_t*>{nullptr, L"Office"},
                                        {L"\\\\", L"\\\\\\Office"},
                                        {L"\\\\..", L"\\\\..\\Office"},
                                        {L"\\\\host", L"\\\\host\\"},
                                        {L"\\\\host\\..", L"\\\\host\\Office"}}) {
    EXPECT_EQ(ConnectionDataKeyPath(server, printer), std::nullopt) << printer;
  }

  const host::Printer printer{host::Model{}, {.sendPrinterEvent = false}};
  EXPECT_TRUE(printer.SendPrinterEvent(PRINTER_EVENT_ADD_CONNECTION));
  EXPECT_FALSE(StoreKey::Open(providerKey));
}

TEST(DriverRemoval, DeletesNoFolderButTheDriversOwn) {
  const std::wstring victims[] = {CacheFolder(L".."), CacheFolder(L"."), CacheFolder(L"Other")};
  std::ranges::for_each(victims, MakeFolder);
  for (const std::wstring& name : {std::wstring{}, std::wstring{L".."}, std::wstring{L"x\\..\\Other"},
                                   std::wstring{L"Oth*"}, std::wstring(300, L'x')}) {
    EXPECT_FALSE(DeleteCfgxBinFolder(name)) << name;
  }
  EXPECT_TRUE(std::ranges::all_of(victims, FolderExists));
  const host::Driver driver;
  EXPECT_FALSE(EXPORT_OF(driver, DrvDriverEvent)(DRIVER_EVENT_DELETE, 3, nullptr, 0));
  EXPECT_TRUE(EXPORT_OF(driver, DrvDriverEvent)(DRIVER_EVENT_DELETE, 2, nullptr, 0));
  host::ForgetDriverState();
}

TEST(DeviceContext, LeaksNoDevmodeWhateverFails) {
  const host::Printer printer;
  const auto event = EXPORT_OF(printer, DrvDocumentEvent);
  EXPECT_TRUE(LeaksNothing(10, [&] {
    DEVMODEW* none = nullptr;
    DEVMODEW* record = nullptr;
    EXPECT_EQ(event(nullptr, nullptr, DOCUMENTEVENT_RESETDCPRE, 8, &none, 8, &record), -1);
    EXPECT_EQ(Send(printer, DOCUMENTEVENT_RESETDCPRE, &none, nullptr), -1);
    EXPECT_EQ(Send(printer, DOCUMENTEVENT_RESETDCPRE, &none, &record), 1);
    EXPECT_EQ(event(nullptr, nullptr, DOCUMENTEVENT_RESETDCPOST, 8, &record, 0, nullptr), 1);
    CreateContext(printer);
  }));
}

TEST(DeviceContext, WithoutAModelOnlyThePreEventsFail) {
  const host::Printer printer;
  for (const auto* key : {L"CFGX", L"CFGX_DC", L"CFGX_DCPRE", L"CFGX_SDP", L"CFGX_CVT", L"CFGX_CVTD"}) {
    DeleteFileW(printer.files().PathOf(key).c_str());
  }
  ASSERT_TRUE(DeleteCfgxBinFolder(printer.driverName()));
  DOCEVENT_CREATEDCPRE request{.pszDevice = printer.name()};
  DEVMODEW* none = nullptr;
  DEVMODEW* record = nullptr;
  EXPECT_EQ(Send(printer, DOCUMENTEVENT_CREATEDCPRE, &request, &record), -1);
  EXPECT_EQ(record, nullptr);
  EXPECT_EQ(Send(printer, DOCUMENTEVENT_RESETDCPRE, &none, &record), -1);
  EXPECT_EQ(record, nullptr);
  host::Devmode given = printer.DefaultDevmode();
  DEVMODEW* passed = given.get();
  EXPECT_EQ(Send(printer, DOCUMENTEVENT_CREATEDCPOST, &passed), 1);
  EXPECT_EQ(Send(printer, DOCUMENTEVENT_STARTDOC), -1);
  DWORD job = kUnknownJob;
  EXPECT_EQ(Send(printer, DOCUMENTEVENT_STARTDOCPOST, &job), 1);
  EXPECT_FALSE(host::WasStarted(kHelper));
}

TEST(DeviceContext, StartsFromThePrintersRecordWhileItIsSound) {
  const host::Printer printer;
  host::Devmode stored = printer.DefaultDevmode();
  stored->dmCopies = 12;
  const auto store = [&] {
    PRINTER_INFO_9W info{stored.get()};
    ASSERT_TRUE(SetPrinterW(printer.handle(), 9, WritableBytesOf(info).data(), 0));
  };
  store();
  EXPECT_EQ(CreateContext(printer).dm.dmCopies, 12);
  stored->dmDriverVersion = 0x123;
  store();
  const DriverDevmode fromTheModel = CreateContext(printer);
  EXPECT_EQ(fromTheModel.dm.dmCopies, 1);
  EXPECT_EQ(fromTheModel.dm.dmDriverVersion, printer.DefaultDevmode()->dmDriverVersion);
}

void SetDump(const std::wstring& name, const wchar_t* overwrite = L"0") {
  StoreKey clue = StoreKey::Create(StoreKeyPath({L"VQCLUE"}));
  EXPECT_TRUE(clue.SetFixedText(L"DEVDUMP", name) && clue.SetFixedText(L"DEVDUMP_OW", overwrite) && clue.Close());
}

TEST(DeviceContext, IsDumpedWithoutItsPassword) {
  const host::Printer printer;
  // The dump goes beside the trace log.
  const std::wstring dump = JoinPath(*GetStoreFolder(), L"dump.bin");
  const auto dumpTwice = [&](const wchar_t* overwrite) {
    SetDump(L"dump.bin", overwrite);
    for (int i = 0; i < 2; ++i)
      CreateContext(printer, nullptr, [](DriverDevmode& record) { std::memcpy(record.jobPassword, "73917391", 8); });
    return std::string{CharsOf(ReadWholeFile(dump).value_or(Bytes{}))};
  };
  const std::string appended = dumpTwice(L"0");
  ASSERT_EQ(appended.size(), 2 * (9 + 4740u));
  EXPECT_EQ(appended.substr(9 + 4740, 9), "PRINTING ");
  EXPECT_EQ(appended.substr(9 + 2192, 8), std::string(8, '\0'));
  EXPECT_EQ(dumpTwice(L"1").size(), 9 + 4740u);
  DeleteFileW(dump.c_str());
}

// Any account can name the dump, and whoever prints writes it: it may name no other file.
TEST(DeviceContext, IsDumpedNowhereElse) {
  const host::ScratchFolder folder;
  ASSERT_TRUE(CreateDirectoryW((folder / L"a").c_str(), nullptr));
  wchar_t previous[MAX_PATH];
  ASSERT_TRUE(GetCurrentDirectoryW(MAX_PATH, previous) && SetCurrentDirectoryW((folder / L"a").c_str()));
  const ScopeExit back{[&] { SetCurrentDirectoryW(previous); }};
  const Bytes record(sizeof(DriverDevmode), 1);
  for (const auto& [name, where] : {std::pair{folder / L"dump", folder / L"dump"},
                                    {L"..\\up", folder / L"up"},
                                    {L"a..b", folder / L"a\\a..b"},
                                    {L"a\\b", folder / L"a\\a\\b"},
                                    {L"a/b", folder / L"a\\a\\b"},
                                    {L"C:\\rooted", L"C:\\rooted"},
                                    {L"C:drive", folder / L"a\\drive"},
                                    {L"\\\\server\\share\\dump", L""},
                                    {L"\\\\.\\NUL", L""},
                                    {L"NUL", L""},
                                    {L"con.txt", L""},
                                    {L"LPT1", L""},
                                    {L"dump:stream", L""}}) {
    CreateDirectoryW((folder / L"a\\a").c_str(), nullptr);
    SetDump(name, L"1");
    EXPECT_FALSE(DumpDevModeToFile(record)) << name;
    EXPECT_TRUE(where.empty() || !FileExists(where)) << name;
    DeleteFileW(where.c_str());
  }
  SetDump(L"dump.bin");
  EXPECT_TRUE(DumpDevModeToFile(record));
  EXPECT_TRUE(DeleteFileW(JoinPath(*GetStoreFolder(), L"dump.bin").c_str()));
}

// Wine refuses to open most device names itself, but on Windows the open reaches the device.
TEST(DeviceContext, IsDumpedOnlyUnderAPlainFileName) {
  constexpr const wchar_t* kPlain[] = {L"dump.bin", L"dump",  L"a.b.c", L"console.txt", L"nullify",  L"CONIN",
                                       L"LPT",      L"LPT10", L"COMX",  L"lpt1x.log",   L"prn_file", L"AUX$"};
  constexpr const wchar_t* kPaths[] = {L"",       L".",         L"..",         L" ",
                                       L"a..b",   L"a*",        L"a?",         L"a/b",
                                       L"a\\b",   L"..\\up",    L"C:drive",    L"C:\\rooted",
                                       L"dump:x", L"tab\tname", L"\\\\.\\NUL", L"\\\\server\\share\\dump"};
  // Windows looks for a device name before the first dot, without trailing spaces, and takes the superscript digits
  // for digits.
  constexpr const wchar_t* kDevices[] = {L"CON",        L"con.txt",       L"Con .log", L"con  ",  L"NUL.",
                                         L"nul.tar.gz", L"PRN",           L"aux.c",    L"CONIN$", L"conout$.txt",
                                         L"LPT1",       L"lpt9.prn",      L"LPT0",     L"COM1",   L"com7 .x",
                                         L"COM\u00B9",  L"lpt\u00B2.txt", L"LPT\u00B3"};
  for (const wchar_t* name : kPlain) EXPECT_TRUE(IsPlainFileName(name)) << name;
  for (const wchar_t* name : kPaths) EXPECT_FALSE(IsPlainFileName(name)) << name;
  for (const wchar_t* name : kDevices) EXPECT_FALSE(IsPlainFileName(name)) << name;
}

TEST(JobStart, DocumentNameAddsNoSwitch) {
  const host::Printer printer{host::Model{}, {.port = L"C:\\job.prn"}};
  // The ANSI code page makes a plain quote of U+FF02 and of U+02BA.
  const std::string switches = PrintDocument(printer, L"a\"\n/E\r\n\uFF02 /V \u02BAb");
  EXPECT_THAT(switches, HasSubstr("\n/BD \"a' /E  ' /V 'b\"\n/BI \""));
  EXPECT_THAT(switches, EndsWith("\"\n/MON\n"));
}

TEST(JobStart, JobForTheCombiningProgramIsNotMonitored) {
  const host::Printer printer;
  const struct {
    void (*change)(DriverDevmode&);
    bool monitored;
  } cases[] = {
      {[](DriverDevmode& record) { record.stateFlags |= 0x400; }, false},
      {[](DriverDevmode& record) { record.stateFlags |= 0x400, record.dm.dmDriverVersion = 0x300; }, true},
      {[](DriverDevmode& record) { record.stateFlags |= 0x400, record.dm.dmDriverExtra = 2130; }, true},
  };
  for (const auto& [change, monitored] : cases) {
    CreateContext(printer, nullptr, change);
    StartJob(printer, kUnknownJob);
    EXPECT_FALSE(StoreKey::Open(StoreKeyPath({L"CORRAL"})));
    ASSERT_EQ(host::WasStarted(kHelper), monitored);
    if (monitored) host::TakeRun(kHelper);
  }
}

TEST(JobStart, GoesOnWithoutAMonitor) {
  const auto expectNoMonitor = [](const host::Printer& printer) {
    DWORD job = kUnknownJob;
    EXPECT_EQ(Send(printer, DOCUMENTEVENT_STARTDOCPOST, &job), 1);
    EXPECT_TRUE(EXPORT_OF(printer, ExecuteSeraph)(printer.handle(), job));
    EXPECT_FALSE(host::WasStarted(kHelper));
  };
  expectNoMonitor(host::Printer{host::Model{}, {.port = L"VORLAQ\\USBMemory:"}});
  const host::Printer printer{host::Model{}, {.name = L"Unwatched"}};
  for (const auto* behaviour : {L"silent", L"short", L"no-monitor"}) {
    const host::ScopedEnvironment module{L"VQUI_STATUS_MODULE", behaviour};
    expectNoMonitor(printer);
  }
  for (const auto* behaviour : {L"", L"long"}) {
    const host::ScopedEnvironment module{L"VQUI_STATUS_MODULE", behaviour};
    EXPECT_TRUE(EXPORT_OF(printer, ExecuteSeraph)(printer.handle(), 12));
    EXPECT_THAT(host::TakeRun(kHelper).details, HasSubstr("/BI \"12\"\n")) << behaviour;
  }
  DeleteFileW((printer.files().folder() + kHelper).c_str());
  expectNoMonitor(printer);
}

// A job's queue as a reader that has gone wrong leaves it: damaged indexes, or a receiver event that stays unsignalled.
// The writer takes the sender event down after each wait for the reader and puts it up when it leaves the queue; the
// reader here answers as soon as the sender has moved from where the test set it, so a writer that waited for it once
// more would be let in, and would write into the room that the silent queue has.
TEST(JobStart, ADamagedOrSilentQueueHoldsNoJobUp) {
  const host::Printer printer{host::Model{}, {.name = L"Office"}};
  const struct {
    DWORD job;
    WORD readIndex, writeIndex;
    BOOL readerReady, senderUp;
    bool timed;
    DWORD leastMs;
  } cases[] = {{5001, 0xFFFF, 0xFFFF, TRUE, TRUE, false, 0},
               {5002, 11, 3, TRUE, TRUE, false, 0},
               {5003, 0, 0, FALSE, TRUE, true, 2900},
               {5004, 0, 0, FALSE, FALSE, true, 2900}};
  for (const auto& [job, readIndex, writeIndex, readerReady, senderUp, timed, leastMs] : cases) {
    SCOPED_TRACE(job);
    const std::string tail = "X000" + std::to_string(job);
    const UniqueKernelHandle mapping{CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                                        sizeof(JobMibQueue),
                                                        ("Global\\OfficeSharedMemory" + tail).c_str())};
    const UniqueView view{MapViewOfFile(mapping.get(), FILE_MAP_ALL_ACCESS, 0, 0, 0)};
    ASSERT_TRUE(view);
    auto& queue = *static_cast<JobMibQueue*>(view.get());
    std::memset(&queue, 0xEE, sizeof queue);
    queue.capacity = JobMibQueue::kCapacity;
    queue.readIndex = readIndex;
    queue.writeIndex = writeIndex;
    const JobMibQueue before = queue;
    const UniqueKernelHandle sender{
        CreateEventA(nullptr, TRUE, senderUp, ("Global\\OfficeSharedSender" + tail).c_str())};
    const UniqueKernelHandle receiver{
        CreateEventA(nullptr, TRUE, readerReady, ("Global\\OfficeSharedReciever" + tail).c_str())};

    EXPECT_EQ(Send(printer, DOCUMENTEVENT_STARTDOC), 1);
    std::atomic<bool> posted{false};
    std::thread lateReader{[&] {
      while (!posted && (WaitForSingleObject(sender.get(), 0) == WAIT_OBJECT_0) == (senderUp != FALSE)) Sleep(1);
      SetEvent(receiver.get());
    }};
    DWORD id = job;
    const ULONGLONG start = GetTickCount64();
    EXPECT_EQ(Send(printer, DOCUMENTEVENT_STARTDOCPOST, &id), 1);
    EXPECT_GE(GetTickCount64() - start, leastMs) << "the writer waits for a silent reader";
    posted = true;
    lateReader.join();
    EXPECT_EQ(std::memcmp(&queue, &before, sizeof queue), 0) << "nothing is written into a queue without room, "
                                                                "nor after a wait for the reader has timed out";
    const std::string details = host::TakeRun(kHelper).details;
    EXPECT_THAT(details, HasSubstr("/BI \"" + std::to_string(job) + "\"\n"));
    EXPECT_EQ(details.find("/BTM \"\"") == details.npos, timed);
  }
}

TEST(JobStart, WarnsWhenTheStatusModuleIsSilent) {
  const host::Model model;
  model.Replace(L"CFGX_DC", R"(<S aa="11")", R"(<S aa="43")");
  const host::Printer printer{model};
  const host::ScopedEnvironment module{L"VQUI_STATUS_MODULE", L"silent"};
  int result = 0;
  host::User user{[&] { result = Send(printer, DOCUMENTEVENT_STARTDOC); }};
  EXPECT_THAT(user.Top().Message(), testing::Not(testing::IsEmpty()));
  user.Top().Ok();
  user.Finish();
  EXPECT_EQ(result, 1);
  EXPECT_EQ(host::EnvironmentValue(L"VQUI_STATUS_ASKED"), printer.driverName() + L'|' + printer.driverName());
}

TEST(Helper, EachModeStartsItsProgramWithItsOwnSwitches) {
  const host::Printer printer{host::Model{}, {.name = L"Front \"desk\""}};
  UserIF::CPrinterHandleInfo info;
  ASSERT_TRUE(info.Init(printer.handle()) && info.IsComplete());
  CFilePagePath locator;
  locator.InitForPrinter(info.PrinterName(), info.DataFile());
  SeraphProgramInfo programs = QuerySeraphProgramInfo(info.PrinterName(), info.DataFile());
  ASSERT_TRUE(programs.record);
  const std::wstring program = L'"' + printer.files().folder() + kHelper + L'"';
  const std::string head = "/P \"Front 'desk'\"\n/D \"" + WideToAnsiString(printer.driverName()) + "\"\n";
  const std::string model = "/M \"" + WideToAnsiString(printer.files().Key(L"ModelName")) + "\"\n";

  using enum SeraphLaunchMode;
  const std::pair<SeraphLaunchMode, std::string> files[] = {
      {kStatusWindow, head + "/O \"LPT1:\"\n" + model + "/DLG\n"},
      {kNoticeSettings, head + "/O \"LPT1:\"\n" + model + "/E\n"},
      {kOrderOnline, head + model + "/COU\n"},
      {kJobMonitor,
       head + "/O \"LPT1:\"\n" + model + "/BE\n/BH \"\"\n/BU \"\"\n/BD \"\"\n/BI \"\"\n/BTM \"\"\n/MON\n"}};
  for (const auto& [mode, details] : files) {
    ASSERT_TRUE(UIProc::CSeraph::Execute(info, locator, programs, mode)) << static_cast<int>(mode);
    const host::Run run = host::TakeRun(kHelper);
    EXPECT_THAT(run.commandLine, StartsWith(program + L" /F \"" + host::TemporaryFolder() + L"VQA"));
    EXPECT_EQ(run.details, details);
  }
  ASSERT_TRUE(UIProc::CSeraph::Execute(info, locator, programs, kVersion));
  EXPECT_EQ(host::TakeRun(kHelper).commandLine, program + L" /P \"Front 'desk'\" /V\n");

  // No other mode, no job monitor that the record does not allow, and nothing without the model's name.
  const auto startsNothing = [&](SeraphLaunchMode mode) {
    const auto before = host::NamesIn(host::TemporaryFolder());
    EXPECT_FALSE(UIProc::CSeraph::Execute(info, locator, programs, mode)) << static_cast<int>(mode);
    EXPECT_FALSE(host::WasStarted(kHelper));
    EXPECT_EQ(host::NamesIn(host::TemporaryFolder()), before) << "no command file";
  };
  startsNothing(SeraphLaunchMode{6});
  programs.record->monitorsJobs = 0;
  startsNothing(kJobMonitor);
  printer.files().SetKey(L"ModelName", nullptr);
  for (const auto& [mode, details] : files) startsNothing(mode);
  startsNothing(kVersion);
}

TEST(QuickAnswers, ValidateARecordAndListThePapers) {
  const host::Printer printer;
  const DEVMODEW foreign{.dmSpecVersion = 0x401, .dmSize = sizeof foreign, .dmFields = DM_COPIES, .dmCopies = 7};
  host::Devmode out{Bytes(VQ_DEVMODE_SIZE)};
  EXPECT_FALSE(EXPORT_OF(printer, ValidateVQMIPrint)(printer.handle(), &foreign, nullptr, 0));
  ASSERT_TRUE(EXPORT_OF(printer, ValidateVQMIPrint)(printer.handle(), &foreign, out.get(), 0));
  EXPECT_EQ(out->dmCopies, 7);
  EXPECT_EQ(out->dmDriverExtra, 4520);

  const auto papers = printer.CapabilityList<WORD>(DC_PAPERS);
  ASSERT_EQ(EXPORT_OF(printer, GetFormBase)(printer.handle(), nullptr), papers.size());
  std::vector<WORD> list(1 + 48 * papers.size());
  EXPORT_OF(printer, GetFormBase)(printer.handle(), list.data());
  EXPECT_EQ(list[0], papers.size());
  EXPECT_EQ(list[1 + 48], papers[1]);
  EXPECT_EQ(EXPORT_OF(printer, GetFormBase)(nullptr, list.data()), 0);
}

}  // namespace
