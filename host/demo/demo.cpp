// demo document|device [FOLDER]: installs the sample printer, reports what it offers, opens one of its sheets and
// prints what was changed. Given a folder, it works the sheet by itself and saves pictures there.

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "base/text.h"
#include "core/dictionary.h"
#include "core/xml/xml_core.h"
#include "devmode/data_manager.h"
#include "host/ui/sheets.h"
#include "printer/capabilities.h"
#include "ui/framework/ids/control_ids.h"

namespace {

using Settings = std::map<FunctionID, std::pair<std::wstring, std::wstring>>;

void Print(const std::wstring& line) {
  std::printf("%s\n", WideToUtf8(line).c_str());
  // Without the flush, output sent to a pipe or file could stay in the buffer while a sheet is
  // open.
  std::fflush(stdout);
}

void PrintRow(std::wstring label, const std::wstring& value) {
  // Values line up at 24 characters, with two spaces at least: "Tray" is padded to 24, and a label
  // of 30 grows to 32.
  label.resize(std::max<size_t>(label.size() + 2, 24), L' ');
  Print(L"  " + label + value);
}

std::wstring Joined(const std::vector<std::wstring>& names) {
  std::wstring text;
  for (const auto& name : names) text += (text.empty() ? L"" : L", ") + name;
  return text;
}

// The name that the driver gives to a paper or a tray.
std::wstring NameOf(const host::Printer& printer, WORD numbers, WORD names, short number) {
  const auto list = printer.CapabilityList<short>(numbers);
  const auto found = std::ranges::find(list, number);
  // The two lists run in parallel, so the place of the number is the place of its name: a number
  // found at index 2 has the third name. A number that is not in the list gives "none".
  return found == list.end() ? L"none" : printer.CapabilityNames(names).at(found - list.begin());
}

void Report(const host::Printer& printer) {
  Print(L"Installed the printer \"" + std::wstring{printer.name()} + L"\". It offers:");
  PrintRow(L"Papers", Joined(printer.CapabilityNames(DC_PAPERNAMES)));
  PrintRow(L"Trays", Joined(printer.CapabilityNames(DC_BINNAMES)));
  std::vector<std::wstring> resolutions;
  for (const POINT dpi : printer.CapabilityList<POINT>(DC_ENUMRESOLUTIONS)) {
    resolutions.push_back(std::to_wstring(dpi.x) + L" x " + std::to_wstring(dpi.y) + L" dpi");
  }
  PrintRow(L"Resolutions", Joined(resolutions));

  const host::Devmode defaults = printer.DefaultDevmode();
  Print(L"Its default settings:");
  PrintRow(L"Paper", NameOf(printer, DC_PAPERS, DC_PAPERNAMES, defaults->dmPaperSize));
  PrintRow(L"Tray", NameOf(printer, DC_BINS, DC_BINNAMES, defaults->dmDefaultSource));
  PrintRow(L"Orientation", defaults->dmOrientation == DMORIENT_LANDSCAPE ? L"landscape" : L"portrait");
  PrintRow(L"Copies", std::to_wstring(defaults->dmCopies));
  PrintRow(L"Colour", defaults->dmColor == DMCOLOR_COLOR ? L"yes" : L"no");
  // Both ways of binding, along the long and the short edge, have values above DMDUP_SIMPLEX.
  PrintRow(L"Two-sided", defaults->dmDuplex > DMDUP_SIMPLEX ? L"yes" : L"no");
  PrintRow(L"Resolution", std::to_wstring(defaults->dmYResolution) + L" dpi");
}

// Empty for a setting that the model keeps for itself and shows nowhere.
std::wstring FunctionName(UIProc::CDataMgr& data, FunctionID function) {
  const auto name = data.XmlCore()->GetFunction(function)->GetAttributeInt(attr::kStringId);
  return name ? data.Strings().Text(*name) : std::wstring{};
}

std::wstring ValueText(UIProc::CDataMgr& data, FunctionID function) {
  UICore::IUICore& core = data.GetCore();
  const auto type = core.GetFunctionType(function);
  // The quotes keep an empty text visible in the list of changes.
  if (type == FUNCTION_TYPE_STRING) return L'"' + core.GetTextValue(function).value_or(std::wstring{}) + L'"';
  if (type == FUNCTION_TYPE_NUMERIC || type == FUNCTION_TYPE_NUMERIC_DECIMAL) {
    return std::to_wstring(core.GetNumericValue(function).value_or(0));
  }
  const ItemID item = core.GetCurrentItemID(function).value_or(0);
  // An item without a name of its own is shown by its number.
  return GetItemDisplayName(core, function, item, &data.Strings()).value_or(std::to_wstring(item));
}

// Most of a DEVMODE is private to the driver, so the driver's own code puts it into words.
Settings ReadSettings(const host::Printer& printer, const host::Devmode& devmode) {
  UIProc::CDataMgr data;
  // Each call loads a data manager of its own from the handle and the DEVMODE, so the result is a
  // snapshot that later changes to the sheet do not touch.
  host::Require(data.Init(printer.handle(), devmode.get(), kCfgxFull), L"cannot read the settings");
  Settings settings;
  for (const FunctionID function : data.GetCore().GetFunctionIDList()) {
    std::wstring name = FunctionName(data, function);
    // Functions without a name are left out here, so PrintChanges neither compares nor prints
    // them.
    if (!name.empty()) settings[function] = {std::move(name), ValueText(data, function)};
  }
  return settings;
}

void PrintChanges(const Settings& before, const Settings& after) {
  Print(before == after ? L"Nothing was changed." : L"These settings were changed:");
  for (const auto& [function, setting] : after) {
    const auto& [name, value] = setting;
    // Both maps must hold the same functions, as two readings of one printer do: at() throws for a
    // function that only `after` has.
    const std::wstring& old = before.at(function).second;
    if (value != old) PrintRow(name, old + L" -> " + value);
  }
}

void SavePages(const host::Dialog& sheet, const std::wstring& prefix) {
  for (int page = 0; page < std::ssize(sheet.PageTitles()); ++page) {
    sheet.ShowPage(page);
    // Pages count from 0 but files from 1, so the first page of the document sheet becomes
    // document-1.png.
    const std::wstring path = prefix + std::to_wstring(page + 1) + L".png";
    sheet.Capture().SavePng(path);
    Print(L"Saved " + path);
  }
}

// Changes three settings before taking the pictures, so that both the pictures and the list of
// changes have something to show. Accept closes the sheet and hands back the DEVMODE with these
// choices.
host::Devmode PlayDocumentSheet(const host::Printer& printer, const std::wstring& folder) {
  host::DocumentSheet sheet{printer};
  sheet[IDC_LANDSCAPE].Click();
  sheet[IDC_DUPLEX].Check();
  sheet[IDC_COPIES_EDIT].Enter(L"3");
  SavePages(sheet, folder + L"/document-");
  return sheet.Accept();
}

// Changes nothing and gives nothing back, since what this sheet sets does not travel in the
// caller's DEVMODE.
void PlayDeviceSheet(const host::Printer& printer, const std::wstring& folder) {
  host::DeviceSheet sheet{printer};
  SavePages(sheet, folder + L"/device-");
  sheet.Accept();
}

}  // namespace

int wmain(int argc, wchar_t** argv) try {
  const std::wstring_view sheet = argc > 1 ? argv[1] : L"document";
  host::Require(sheet == L"document" || sheet == L"device", L"usage: demo document|device [FOLDER]");
  const host::Printer printer{host::Model{}, {.port = L"C:\\job.prn"}};
  Report(printer);

  host::Devmode devmode = printer.DefaultDevmode();
  // Read before any sheet opens, because the document sheet may write to `devmode`.
  const Settings before = ReadSettings(printer, devmode);
  // A folder means that the program works the sheet, and no folder that the user does. Only the
  // document sheet alters `devmode`, so changes made in the device sheet can show up below only
  // through what the second reading gets by the printer's handle.
  if (argc > 2 && sheet == L"device") {
    PlayDeviceSheet(printer, argv[2]);
  } else if (argc > 2) {
    devmode = PlayDocumentSheet(printer, argv[2]);
  } else if (!(sheet == L"device" ? printer.ShowDeviceSheet() : printer.ShowDocumentSheet(devmode))) {
    Print(L"The sheet was cancelled.");
    // A cancel is no failure, so the exit code stays 0 and nothing is compared.
    return 0;
  }
  PrintChanges(before, ReadSettings(printer, devmode));
  return 0;
} catch (const std::exception& error) {
  // The catch belongs to the whole function, so every failed Require above ends here with exit
  // code 1, after the printer has been destroyed.
  std::fprintf(stderr, "demo: %s\n", error.what());
  return 1;
}
