// The font page stores the substitutes that differ from the default, and only those.

#include "ui/pages/device/font_table.h"

#include <windows.h>

#include <tlhelp32.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/handles.h"
#include "host/spooler/printer.h"
#include "host/ui/sheets.h"
#include "storage/printer_data.h"
#include "tests/support/import_patch.h"
#include "tests/support/second_process.h"
#include "ui/framework/ids/control_ids.h"

namespace {

using namespace UIProc;
using testing::Contains;
using testing::ElementsAre;

constexpr const wchar_t* kDefault = L"Download as a soft font";

FontSubstEntry Entry(std::wstring_view face, std::wstring_view substitute) {
  FontSubstEntry entry{};
  std::ranges::copy(face, entry.face);
  std::ranges::copy(substitute, entry.substitute);
  return entry;
}

void Store(const host::Printer& printer, DWORD count, const std::vector<FontSubstEntry>& entries) {
  WritePrinterData(printer.handle(), kFontSubstCountValue, BytesOf(count), REG_DWORD);
  WritePrinterData(printer.handle(), kFontSubstTableValue,
                   {reinterpret_cast<const BYTE*>(entries.data()), entries.size() * sizeof(FontSubstEntry)});
}

DWORD StoredCount(const host::Printer& printer) {
  return RecordFrom<DWORD>(printer.Data(kFontSubstCountValue)).value_or(0xDEAD);
}

// The stored substitute of a face; empty when none is stored.
std::wstring SubstituteOf(const std::vector<FontSubstEntry>& stored, std::wstring_view face) {
  const auto entry = std::ranges::find_if(stored, [&](const FontSubstEntry& e) { return face == e.face; });
  return entry == stored.end() ? std::wstring{} : std::wstring{entry->substitute};
}

// The first row's face, which neither the model nor the tests here fix.
std::wstring FirstFace(const host::Control& list) {
  const std::wstring row = list.Items().at(0);
  return row.substr(0, row.find(L'\t'));
}

// The row of a face, whose text is the face, a tab and its substitute.
int RowOf(const host::Control& list, std::wstring_view face) {
  const auto rows = list.Items();
  const auto row = std::ranges::find_if(rows, [&](const std::wstring& text) { return text.starts_with(face); });
  return row == rows.end() ? -1 : static_cast<int>(row - rows.begin());
}

TEST(FontTable, StoresWhatDiffersAndForgetsItAgain) {
  const host::Printer printer;
  {
    host::DeviceSheet sheet{printer};
    const host::Control list = sheet[IDC_FONT_TABLE];
    const auto rows = list.Items();
    ASSERT_GT(rows.size(), 2u);
    EXPECT_EQ(std::ranges::count_if(rows, [](const std::wstring& row) { return row.starts_with(L"Tahoma\t"); }), 1);
    EXPECT_THAT(rows, Contains(std::wstring{L"Tahoma\t"} + kDefault));
    list.Select(RowOf(list, L"Tahoma\t"));
    EXPECT_EQ(sheet[IDC_FONT_TABLE_TEXT].Text(), L"Tahoma\t");
    sheet[IDC_PRINTER_FONT].Select(L"VQ Serif");
    EXPECT_EQ(list.Items()[RowOf(list, L"Tahoma\t")], L"Tahoma\tVQ Serif");
    sheet.Accept();
  }
  // The model's own substitute differs from the default too, so it is stored with the user's.
  ASSERT_EQ(StoredCount(printer), 2u);
  const auto stored = ReadFontSubstTable(printer.handle());
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(std::wstring{stored[0].face}, L"Symbol");
  EXPECT_EQ(std::wstring{stored[0].substitute}, L"VQ Symbol");
  EXPECT_EQ(std::wstring{stored[1].face}, L"Tahoma");
  EXPECT_EQ(std::wstring{stored[1].substitute}, L"VQ Serif");

  {
    host::DeviceSheet sheet{printer};
    const host::Control list = sheet[IDC_FONT_TABLE];
    list.Select(RowOf(list, L"Tahoma\t"));
    EXPECT_EQ(sheet[IDC_PRINTER_FONT].SelectedText(), L"VQ Serif");
    sheet[IDC_PRINTER_FONT].Select(kDefault);
    sheet.Accept();
  }
  EXPECT_EQ(StoredCount(printer), 1u) << "the user's substitute is gone";
  EXPECT_EQ(std::wstring{ReadFontSubstTable(printer.handle()).at(0).face}, L"Symbol");
}

// Opening the page selects the first row, and that row's stored substitute must outlive the selection.
TEST(FontTable, OpeningAndApplyingKeepsEveryStoredSubstitute) {
  const host::Printer printer;
  std::wstring first;
  {
    host::DeviceSheet sheet{printer};
    const auto rows = sheet[IDC_FONT_TABLE].Items();
    ASSERT_GT(rows.size(), 2u);
    first = rows[0].substr(0, rows[0].find(L'\t'));
    sheet.Cancel();
    sheet.Finish();
  }
  ASSERT_NE(first, L"Symbol") << "the model fixes that one";
  ASSERT_NE(first, L"Tahoma");
  Store(printer, 2, {Entry(first, L"VQ Mono"), Entry(L"Tahoma", L"VQ Serif")});
  {
    host::DeviceSheet sheet{printer};
    const host::Control list = sheet[IDC_FONT_TABLE];
    EXPECT_EQ(list.Items()[0], first + L"\tVQ Mono");
    EXPECT_EQ(sheet[IDC_FONT_TABLE_TEXT].Text(), first + L"\t");
    EXPECT_EQ(sheet[IDC_PRINTER_FONT].SelectedText(), L"VQ Mono");
    sheet.Accept();
  }
  const auto stored = ReadFontSubstTable(printer.handle());
  ASSERT_EQ(stored.size(), 3u);
  const auto substituteOf = [&](std::wstring_view face) { return SubstituteOf(stored, face); };
  EXPECT_EQ(substituteOf(first), L"VQ Mono");
  EXPECT_EQ(substituteOf(L"Tahoma"), L"VQ Serif");
  EXPECT_EQ(substituteOf(L"Symbol"), L"VQ Symbol");
}

TEST(FontTable, KeepsTheModelsSubstitutesAndDistrustsTheStoredCount) {
  const host::Printer printer;
  // Names that fill their fields without an end are cut within them.
  Store(printer, 1, {Entry(std::wstring(32, L'X'), std::wstring(32, L'Y'))});
  const auto unended = ReadFontSubstTable(printer.handle());
  ASSERT_EQ(unended.size(), 1u);
  EXPECT_EQ(std::wstring{unended[0].face}, std::wstring(31, L'X'));
  EXPECT_EQ(std::wstring{unended[0].substitute}, std::wstring(31, L'Y'));

  // The stored table claims far more entries than it holds, and names another substitute for a fixed font.
  Store(printer, 5000, {Entry(L"Symbol", L"VQ Sans"), Entry(L"Tahoma", L"VQ Mono")});
  EXPECT_EQ(ReadFontSubstTable(printer.handle()).size(), 2u);
  host::DeviceSheet sheet{printer};
  const host::Control list = sheet[IDC_FONT_TABLE];
  const int symbol = RowOf(list, L"Symbol\t");
  ASSERT_GE(symbol, 0);
  EXPECT_EQ(list.Items()[symbol], L"Symbol\tVQ Symbol");
  EXPECT_EQ(list.Items()[RowOf(list, L"Tahoma\t")], L"Tahoma\tVQ Mono");
  list.Select(symbol);
  EXPECT_FALSE(sheet[IDC_PRINTER_FONT].Enabled()) << "the model fixes it";
  list.Select(RowOf(list, L"Tahoma\t"));
  EXPECT_TRUE(sheet[IDC_PRINTER_FONT].Enabled());

  sheet[IDC_DEFAULT].Click();
  EXPECT_EQ(list.Items()[RowOf(list, L"Tahoma\t")], std::wstring{L"Tahoma\t"} + kDefault);
  EXPECT_EQ(list.Items()[RowOf(list, L"Symbol\t")], L"Symbol\tVQ Symbol");
  sheet.Accept();
  // Only the fixed font differs from the default now.
  const auto stored = ReadFontSubstTable(printer.handle());
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(std::wstring{stored[0].face}, L"Symbol");
}

// With the model's fixed font on the default too, putting every row back leaves nothing to substitute, and the
// count of 0 takes back what was stored.
TEST(FontTable, AllRowsAtTheirDefaultTakeBackTheStoredTable) {
  const host::Model model;
  model.Replace(L"CFGX", R"(<E a="1" A="l" j="32623" aj="5"/>)", R"(<E a="1" A="l" j="32623" aj="1"/>)");
  const host::Printer printer{model};
  Store(printer, 1, {Entry(L"Tahoma", L"VQ Mono")});
  {
    host::DeviceSheet sheet{printer};
    const host::Control list = sheet[IDC_FONT_TABLE];
    EXPECT_EQ(list.Items()[RowOf(list, L"Symbol\t")], std::wstring{L"Symbol\t"} + kDefault);
    EXPECT_EQ(list.Items()[RowOf(list, L"Tahoma\t")], L"Tahoma\tVQ Mono");
    list.Select(RowOf(list, L"Tahoma\t"));
    sheet[IDC_PRINTER_FONT].Select(kDefault);
    sheet.Accept();
  }
  EXPECT_EQ(StoredCount(printer), 0u);
  EXPECT_TRUE(ReadFontSubstTable(printer.handle()).empty());
}

// Two device sheets of the printer open at once, as when two programs show them: each keeps what the other stored.
TEST(FontTable, TwoOpenSheetsKeepEachOthersSubstitutes) {
  const host::Printer printer;
  Store(printer, 2, {Entry(L"Tahoma", L"VQ Mono"), Entry(L"Face Of Another Computer", L"VQ Sans")});
  std::wstring first;
  {
    host::DeviceSheet one{printer};
    host::DeviceSheet two{printer};
    // Each page reads the table when it is first shown.
    const host::Control list = one[IDC_FONT_TABLE];
    const host::Control other = two[IDC_FONT_TABLE];
    ASSERT_EQ(other.Items()[RowOf(other, L"Tahoma\t")], L"Tahoma\tVQ Mono");
    first = FirstFace(list);
    ASSERT_NE(first, L"Symbol");
    ASSERT_NE(first, L"Tahoma");

    list.Select(RowOf(list, L"Tahoma\t"));
    one[IDC_PRINTER_FONT].Select(kDefault);
    one.Accept();

    other.Select(0);
    two[IDC_PRINTER_FONT].Select(L"VQ Serif");
    two.Accept();
  }
  const auto stored = ReadFontSubstTable(printer.handle());
  const auto substituteOf = [&](std::wstring_view face) { return SubstituteOf(stored, face); };
  EXPECT_EQ(substituteOf(first), L"VQ Serif");
  EXPECT_EQ(substituteOf(L"Tahoma"), L"") << "the first sheet put it back to the default";
  EXPECT_EQ(substituteOf(L"Symbol"), L"VQ Symbol");
  EXPECT_EQ(substituteOf(L"Face Of Another Computer"), L"VQ Sans") << "a font that this computer lacks";
  EXPECT_EQ(stored.size(), 3u);

  host::DeviceSheet third{printer};
  const host::Control list = third[IDC_FONT_TABLE];
  EXPECT_EQ(list.Items()[0], first + L"\tVQ Serif");
  EXPECT_EQ(list.Items()[RowOf(list, L"Tahoma\t")], std::wstring{L"Tahoma\t"} + kDefault);
  third.Cancel();
  third.Finish();
}

// Another program's device sheet gives the first row a substitute of its own.
SECOND_PROCESS_PART(GivesTheFirstFontASerif) {
  const host::Printer printer = host::Printer::Installed(argument);
  host::DeviceSheet sheet{printer};
  const host::Control list = sheet[IDC_FONT_TABLE];
  EXPECT_EQ(list.Items()[RowOf(list, L"Tahoma\t")], L"Tahoma\tVQ Mono");
  list.Select(0);
  sheet[IDC_PRINTER_FONT].Select(L"VQ Serif");
  sheet.Accept();
  return sheet.Finish() ? 0 : 1;
}

TEST(FontTable, ASheetOfAnotherProgramKeepsWhatThisOneStored) {
  const host::Printer printer;
  Store(printer, 1, {Entry(L"Tahoma", L"VQ Mono")});
  std::wstring first;
  {
    host::DeviceSheet sheet{printer};
    const host::Control list = sheet[IDC_FONT_TABLE];
    first = FirstFace(list);
    ASSERT_EQ(RunInSecondProcess("GivesTheFirstFontASerif", printer.name()), 0);
    list.Select(RowOf(list, L"Tahoma\t"));
    sheet[IDC_PRINTER_FONT].Select(L"VQ Sans");
    sheet.Accept();
  }
  const auto stored = ReadFontSubstTable(printer.handle());
  const auto substituteOf = [&](std::wstring_view face) { return SubstituteOf(stored, face); };
  EXPECT_EQ(substituteOf(first), L"VQ Serif") << "what the other program stored";
  EXPECT_EQ(substituteOf(L"Tahoma"), L"VQ Sans");
  EXPECT_EQ(stored.size(), 3u);
}

// The driver as the sheets of this program loaded it.
HMODULE Driver() {
  const UniqueKernelHandle modules{CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, GetCurrentProcessId())};
  MODULEENTRY32W module{.dwSize = sizeof module};
  for (BOOL more = Module32FirstW(modules.get(), &module); more; more = Module32NextW(modules.get(), &module)) {
    if (GetProcAddress(module.hModule, "DrvDevicePropertySheets")) return module.hModule;
  }
  ADD_FAILURE() << "no driver is loaded";
  return nullptr;
}

// A value of the table that the driver cannot read while this lives, as when the spooler is short of memory.
class UnreadableValue {
 public:
  explicit UnreadableValue(const wchar_t* value)
      : patch_{"GetPrinterDataW", reinterpret_cast<const void*>(&Reading), Driver()} {
    value_ = value;
    reading_ = patch_.original<decltype(GetPrinterDataW)>();
    refusals_ = 0;
  }

  static int refusals() { return refusals_; }

 private:
  static DWORD WINAPI Reading(HANDLE printer, LPWSTR name, LPDWORD type, LPBYTE data, DWORD size, LPDWORD needed) {
    if (name && value_ == name) {
      ++refusals_;
      return ERROR_NOT_ENOUGH_MEMORY;
    }
    return reading_(printer, name, type, data, size, needed);
  }

  static inline std::wstring value_;
  static inline decltype(GetPrinterDataW)* reading_ = nullptr;
  static inline int refusals_ = 0;
  const ImportPatch patch_;
};

// What the apply cannot read is not an empty table: writing over it would lose every entry that this page did not
// change, those of fonts that only other computers have among them.
TEST(FontTable, ThatCannotBeReadIsNotWrittenOver) {
  for (const wchar_t* value : {kFontSubstCountValue, kFontSubstTableValue}) {
    SCOPED_TRACE(testing::Message() << "unreadable: " << value);
    const host::Printer printer;
    Store(printer, 2, {Entry(L"Tahoma", L"VQ Mono"), Entry(L"Face Of Another Computer", L"VQ Sans")});
    {
      host::DeviceSheet sheet{printer};
      const host::Control list = sheet[IDC_FONT_TABLE];
      list.Select(0);
      sheet[IDC_PRINTER_FONT].Select(L"VQ Serif");
      {
        const UnreadableValue unreadable{value};
        sheet.Ok();
        EXPECT_EQ(sheet.user().AnswerMessage(sheet), L"The font substitutions could not be saved.");
        EXPECT_GT(UnreadableValue::refusals(), 0);
      }
      EXPECT_EQ(list.Items()[0].substr(list.Items()[0].find(L'\t')), L"\tVQ Serif")
          << "the choice stays for another OK";
      sheet.Cancel();
      sheet.Finish();
    }
    EXPECT_EQ(StoredCount(printer), 2u);
    std::vector<std::wstring> stored;
    for (const FontSubstEntry& entry : ReadFontSubstTable(printer.handle()))
      stored.push_back(std::wstring{entry.face} + L" -> " + entry.substitute);
    EXPECT_THAT(stored, ElementsAre(L"Tahoma -> VQ Mono", L"Face Of Another Computer -> VQ Sans"));
  }
}

TEST(FontTable, CannotBeChangedWithoutPermission) {
  const host::Printer printer;
  host::DeviceSheet sheet{printer, DPS_NOPERMISSION};
  EXPECT_FALSE(sheet[IDC_PRINTER_FONT].Enabled());
  EXPECT_FALSE(sheet[IDC_DEFAULT].Enabled());
  sheet.Cancel();
  sheet.Finish();
}

}  // namespace
