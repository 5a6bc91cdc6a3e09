// The DLL as a whole: what it imports, how it is loaded and unloaded, and how calls are routed and traced.

#include <windows.h>

#include <shlobj.h>

#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "entry/dispatch/dispatcher.h"
#include "host/spooler/printer.h"
#include "storage/facade.h"
#include "storage/key_map.h"
#include "tests/support/leaks.h"
#include "vqui.h"

namespace {

using testing::ElementsAre;

// Walks the import table in the loaded image, where each relative address is a plain offset from
// the module's base. A library counts as one of Windows' own if a file of its name stands in the
// system folder.
TEST(Module, ImportsOnlyWindowsOwnLibraries) {
  const host::Driver driver;
  const auto* base = reinterpret_cast<const BYTE*>(driver.module());
  const auto* headers =
      reinterpret_cast<const IMAGE_NT_HEADERS*>(base + LoadUnaligned<IMAGE_DOS_HEADER>(base).e_lfanew);
  const BYTE* entry = base + headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
  const std::wstring system = GetSpecialFolder(CSIDL_SYSTEM).value();
  // The table has no count. It ends at a descriptor whose Name is zero, which makes the condition
  // false.
  for (; const DWORD name = LoadUnaligned<IMAGE_IMPORT_DESCRIPTOR>(entry).Name;
       entry += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
    const std::wstring library = AnsiToWideString(reinterpret_cast<const char*>(base + name));
    EXPECT_TRUE(FileExists(JoinPath(system, library))) << library;
  }
}

// Reads the export directory of the loaded image instead of asking for each function with
// GetProcAddress, which could prove that the listed names exist but not that there are no others.
TEST(Module, ExportsTheDriversFunctionsAndNoOther) {
  const host::Driver driver;
  const auto* base = reinterpret_cast<const BYTE*>(driver.module());
  const auto* headers =
      reinterpret_cast<const IMAGE_NT_HEADERS*>(base + LoadUnaligned<IMAGE_DOS_HEADER>(base).e_lfanew);
  const auto directory = LoadUnaligned<IMAGE_EXPORT_DIRECTORY>(
      base + headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress);
  std::vector<std::string> names;
  for (DWORD index = 0; index < directory.NumberOfNames; ++index) {
    // AddressOfNames leads to an array of DWORDs, each of them again an offset from the base, so
    // reaching a name takes two steps.
    const DWORD name = LoadUnaligned<DWORD>(base + directory.AddressOfNames + index * sizeof(DWORD));
    names.emplace_back(reinterpret_cast<const char*>(base + name));
  }
  constexpr const char* kExports[] = {
      // For Windows.
      "DevQueryPrintEx",
      "DrvConvertDevMode",
      "DrvDeviceCapabilities",
      "DrvDevicePropertySheets",
      "DrvDocumentEvent",
      "DrvDocumentPropertySheets",
      "DrvDriverEvent",
      "DrvPrinterEvent",
      "DrvUpgradePrinter",
      // Settings by id.
      "VQDD_GetDrivInfo",
      "VQDD_GetCmdLevel",
      "VQDD_GetRange",
      "VQDD_GetData",
      "VQDD_SetData",
      "VQDD_GetOrgDevMode",
      // The model description, offline.
      "VQ_CFGXInit",
      "VQ_CFGXSetDefault",
      "VQ_CFGXSetDefaultByDevmode",
      "VQ_CFGXGetControlState",
      "VQ_CFGXSetControlState",
      "VQ_CFGXSetControlStateOnly",
      "VQ_CFGXSetFunctionState",
      "VQ_CFGXGetVersionString",
      "VQ_CFGXSetVersionString",
      "VQ_CFGXSave",
      "VQ_CFGXExit",
      "ShowUIfromCFGX",
      // Form overlays.
      "VQFormDrvSupportCapabilities",
      "VQFormPrinterSpec",
      "VQFormFitMagnification",
      "VQFormService",
      "GetFormBase",
      // Dialogs and stamp pictures.
      "DispPasswordDialog",
      "DispPageMergeDialog",
      "DispOutputSettingsDialog",
      "DispSecurityPrintingDialog",
      "CreateStampBitmap",
      "DeleteStampBitmap",
      // The rest: the resource service and the developer's tools among them.
      "ExecuteSeraph",
      "ValidateVQMIPrint",
      "DRVUICustomizeFunc",
      "VQMIResourceInit",
      "VQMIGetDlgTemplate",
      "VQMIGetString",
      "VQMIGetDynamicData",
      "VQMIGetHelpPath",
      "VQMIResourceExit",
      "CreateXMLFromUIResourceModule",
      "ConvertXML2CSV",
      "PreviewUI",
      "PreviewDialog",
      "AutoCheckString",
  };
  // The list above is grouped by purpose while the image keeps its names sorted, so order is
  // ignored. A missing, extra or repeated name still fails.
  EXPECT_THAT(names, testing::UnorderedElementsAreArray(kExports));
  // Nor any that is reached by its number alone.
  DWORD functions = 0;
  // This table has one slot for each ordinal from the base upwards, and unused ordinals inside the
  // range leave a zero slot. Only the filled slots are counted, so a gap in the numbering does no
  // harm.
  for (DWORD index = 0; index < directory.NumberOfFunctions; ++index) {
    functions += LoadUnaligned<DWORD>(base + directory.AddressOfFunctions + index * sizeof(DWORD)) != 0;
  }
  // An export without a name would fill a slot but add nothing to NumberOfNames. With 50 names and
  // one such function the counts would be 51 and 50.
  EXPECT_EQ(functions, directory.NumberOfNames);
}

// Callers may bind to this function by number, so adding or reordering exports must not move it.
// MAKEINTRESOURCEA(1) passes the number in place of a name pointer.
TEST(Module, KeepsOrdinalOneForTheCustomisationEntry) {
  const host::Driver driver;
  EXPECT_EQ(GetProcAddress(driver.module(), MAKEINTRESOURCEA(1)),
            GetProcAddress(driver.module(), "DRVUICustomizeFunc"));
}

TEST(Module, LeavesNothingBehindAfterLoadingThrowingAndUnloading) {
  // The libraries of Windows that the driver pulls in stay, as they do in a real host. Their leaks are not ours.
  for (const auto* library : {L"comctl32", L"comdlg32", L"iphlpapi", L"setupapi", L"version", L"ws2_32"})
    LoadLibraryW(library);
  const auto throwInside = [](const host::Driver& driver) {
    // Fails by an exception, for want of a printer.
    EXPECT_FALSE(EXPORT_OF(driver, ValidateVQMIPrint)(nullptr, nullptr, nullptr, 0));
  };
  // The temporary driver lives until throwInside returns, so each run is a full cycle of load,
  // throw and unload. The check below confirms that the last one really let go of the DLL.
  EXPECT_TRUE(LeaksNothing(200, [&] { throwInside(host::Driver{}); }));
  EXPECT_EQ(GetModuleHandleW(L"vqui.dll"), nullptr);

  // A thread that has thrown inside the DLL and outlives it must not be called back into it when it ends.
  std::optional<host::Driver> driver{std::in_place};
  // The driver is released on the thread that threw, before that thread returns. Its exit handlers
  // therefore run with the DLL already gone, and join waits until they have.
  std::thread{[&] {
    throwInside(*driver);
    driver.reset();
  }}.join();
}

TEST(Dispatch, AnswersBadSubCodesWithEachCallsOwnFailure) {
  const host::Driver driver;
  for (const WORD capability : {0, DC_EMF_COMPLIANT, DC_DATATYPE_PRODUCED, DC_MANUFACTURER, DC_MODEL, 36}) {
    EXPECT_EQ(EXPORT_OF(driver, DrvDeviceCapabilities)(nullptr, nullptr, capability, nullptr, nullptr), DWORD(-1));
  }
  LONG needed = 0;
  // One fault at a time: first an unknown mode with a valid size pointer, then a known mode with
  // none.
  for (const auto& [size, mode] : {std::pair<LONG*, DWORD>{&needed, 3}, {nullptr, CDM_CONVERT}}) {
    // Clears the code left by the previous case, which would otherwise satisfy the check even if
    // this call set none.
    SetLastError(0);
    EXPECT_FALSE(EXPORT_OF(driver, DrvConvertDevMode)(nullptr, nullptr, nullptr, size, mode));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_PARAMETER});
  }
  DOCUMENTPROPERTYHEADER header{};
  PROPSHEETUI_INFO withoutHeader{};
  PROPSHEETUI_INFO badReason{.Reason = 5, .lParamInit = reinterpret_cast<LPARAM>(&header)};
  // In turn: no info at all, an INIT call whose lParamInit is null, and a reason just past the
  // last defined one, PROPSHEETUI_REASON_GET_ICON (4).
  for (PROPSHEETUI_INFO* info : {static_cast<PROPSHEETUI_INFO*>(nullptr), &withoutHeader, &badReason}) {
    EXPECT_EQ(EXPORT_OF(driver, DrvDocumentPropertySheets)(info, 0), -1);
    EXPECT_EQ(EXPORT_OF(driver, DrvDevicePropertySheets)(info, 0), -1);
  }
  // Unlike its neighbours, this entry answers an unknown event with success.
  EXPECT_TRUE(EXPORT_OF(driver, DrvPrinterEvent)(nullptr, 9, 0, 0));
  EXPECT_FALSE(EXPORT_OF(driver, DrvDriverEvent)(3, 3, nullptr, 0));
  EXPECT_FALSE(EXPORT_OF(driver, DrvUpgradePrinter)(2, nullptr));
  // STARTDOCPOST is a known code, but here it comes without the job number it needs. The answer 0
  // is DOCUMENTEVENT_UNSUPPORTED, which is distinct from the failure value -1.
  for (const int code : {0, DOCUMENTEVENT_STARTDOCPOST, 15}) {
    EXPECT_EQ(EXPORT_OF(driver, DrvDocumentEvent)(nullptr, nullptr, code, 0, nullptr, 0, nullptr), 0);
  }
  host::ForgetDriverState();
}

// Tries the numbers 0 to 19, so both ends and the gap from 8 to 10 are covered. A new kind must be
// added to the expected list.
TEST(Dispatch, FactoryKnowsTwelveKinds) {
  std::vector<int> known;
  for (int kind = 0; kind < 20; ++kind) {
    std::unique_ptr<CErrorTrap> imp;
    const HRESULT result = DDI::CVQPageDDI{}.CreateImp(DDI::DdiImpKind{kind}, &imp);
    // Ties the result to the pointer: success must come with an object, and a refusal must leave
    // the pointer empty.
    EXPECT_EQ(result, imp ? S_OK : E_INVALIDARG);
    if (imp) known.push_back(kind);
  }
  EXPECT_THAT(known, ElementsAre(1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15));
  EXPECT_EQ(DDI::CVQPageDDI{}.CreateImp(DDI::DdiImpKind::ConvertDevMode, nullptr), E_INVALIDARG);
}

// The log's lines without their time and thread, each of which must be in the exact form.
std::vector<std::string> TracedOperations() {
  char thread[32];
  // The process and thread ids are in hex. At eight digits each the text takes 21 bytes with its
  // terminator, so 32 are enough. Only calls made on the thread that reads the log will match.
  std::snprintf(thread, sizeof thread, ",%lx,%lx\r\n", GetCurrentProcessId(), GetCurrentThreadId());
  // A log that does not exist reads as empty and gives no operations, which is what the caller
  // expects before tracing is on.
  const std::string log{CharsOf(ReadWholeFile(JoinPath(*GetStoreFolder(), L"trace.log")).value_or(Bytes{}))};
  std::vector<std::string> operations;
  for (size_t at = 0; at < log.size(); at = log.find('\n', at) + 1) {
    // The line keeps its newline, because the pattern must match the whole text including the
    // final CR and LF. A line from 0 with its newline at 40 is 41 characters long, and the next
    // starts at 41.
    const std::string line = log.substr(at, log.find('\n', at) + 1 - at);
    EXPECT_THAT(line, testing::MatchesRegex(R"(\w+::\w+ \d\d::\d\d::\d\d\.\d\d\d)" + std::string{thread}));
    operations.push_back(line.substr(0, line.find(' ')));
  }
  return operations;
}

TEST(Dispatch, TracesEachCallWhileTracingIsOn) {
  const host::Printer printer;
  const auto call = [&] {
    EXPECT_TRUE(EXPORT_OF(printer, DevQueryPrintEx)(nullptr));
    for (const int event : {0, 2, 4, 5, 6, 7, 8}) EXPECT_TRUE(printer.SendPrinterEvent(event));
    // Code 13, STARTDOCPOST, is left out because without a job number it is not answered with 1.
    for (const int code : {6, 7, 8, 9, 10, 11, 12, 14}) {
      EXPECT_EQ(EXPORT_OF(printer, DrvDocumentEvent)(printer.handle(), nullptr, code, 0, nullptr, 0, nullptr), 1);
    }
  };
  call();
  // The first round runs with tracing off and must write nothing. It also ensures that the lines
  // found later come from the second round alone.
  EXPECT_THAT(TracedOperations(), ElementsAre());
  ASSERT_TRUE(DDI::CIFAUDF::SetTraceMode(1));
  call();
  // One line for each of the 16 calls, in the order made: one query, seven printer events and
  // eight document events. Printer event 2, for example, gives DeleteConnection.
  EXPECT_THAT(
      TracedOperations(),
      ElementsAre("DevQueryPrintEx::DevQueryPrintEx", "DrvPrinterEvent::ConfigurationChange",
                  "DrvPrinterEvent::DeleteConnection", "DrvPrinterEvent::Delete", "DrvPrinterEvent::CacheRefresh",
                  "DrvPrinterEvent::CacheDelete", "DrvPrinterEvent::AttributesChanged",
                  "DrvPrinterEvent::ConfigurationUpdate", "DrvDocumentEvent::StartPage", "DrvDocumentEvent::EndPage",
                  "DrvDocumentEvent::EndDocPre", "DrvDocumentEvent::AbortDoc", "DrvDocumentEvent::DeleteDC",
                  "DrvDocumentEvent::Escape", "DrvDocumentEvent::EndDocPost", "DrvDocumentEvent::QueryFilter"));
}

// Shows no sheet, and hands the mode of a document request back in its output.
LONG RecordHeader(PROPSHEETUI_INFO* info, LPARAM) {
  if (info->Reason == PROPSHEETUI_REASON_INIT) {
    auto& header = *reinterpret_cast<DOCUMENTPROPERTYHEADER*>(info->lParamInit);
    // PrinterProperties is given this same callback, and a device header has no pdmOut. The size
    // tells the two apart before the output is touched.
    if (header.cbSize == sizeof header) header.pdmOut->dmFields = header.fMode;
  }
  return -1;
}

TEST(OldInterface, AnswersWithoutAndThroughTheCommonSheet) {
  const host::Printer printer;
  DDI::CVQPageDDI ddi;
  host::Devmode out{Bytes(4740)};
  // With mode 0 and no buffers the call only reports how many bytes a record needs, the size that
  // out was given above.
  EXPECT_EQ(ddi.DrvDocumentProperties(nullptr, printer.handle(), printer.name(), nullptr, nullptr, 0, nullptr), 4740);
  EXPECT_EQ(
      ddi.DrvDocumentProperties(nullptr, printer.handle(), printer.name(), out.get(), nullptr, DM_OUT_BUFFER, nullptr),
      IDOK);
  EXPECT_EQ(out, printer.DefaultDevmode());

  EXPECT_EQ(
      ddi.DrvAdvancedDocumentProperties(nullptr, printer.handle(), printer.name(), out.get(), nullptr, RecordHeader),
      0);
  // The callback stored the request's mode here. It includes DM_OUT_BUFFER (2) and DM_IN_PROMPT
  // (4) but not DM_IN_BUFFER (8), as no input record was passed.
  EXPECT_EQ(out->dmFields, 0x16u);
  EXPECT_TRUE(ddi.PrinterProperties(nullptr, printer.handle(), RecordHeader));
  // The four bytes are the DWORD 1, lowest byte first.
  EXPECT_THAT(printer.Data(L"VQPermission"), ElementsAre(1, 0, 0, 0));
}

}  // namespace
