// Both property sheets, worked with real clicks and keys through the DLL's exports.

#include "host/ui/sheets.h"

#include <commctrl.h>

#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "printer/device_property.h"
#include "printer/driver_devmode.h"
#include "storage/facade.h"
#include "storage/key_map.h"
#include "storage/printer_data.h"
#include "tests/support/leaks.h"
#include "tests/support/mutator.h"
#include "tests/ui/framework/hook_probe.h"
#include "tests/ui/framework/own_templates.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/ids/dialog_ids.h"
#include "ui/framework/ids/string_ids.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr const wchar_t* kBlockValue = L"VQDeviceProperty";
constexpr DWORD kMegabyte = 1 << 20;

DWORD StoredMemory(const host::Printer& printer) {
  return RecordFrom<DeviceProperty>(printer.Data(kBlockValue)).value().installedMemory;
}

void ShowEveryPage(const host::Dialog& sheet) {
  const auto pages = std::ssize(sheet.PageTitles());
  for (int page = 0; page < pages; ++page) sheet.ShowPage(page);
}

// Closes every sheet and message box of this thread from the thread itself. Unlike host::User it needs no second
// thread, which would blur a count of handles, and no page that a user could work.
class Autopilot {
 public:
  ~Autopilot() {
    KillTimer(nullptr, timer_);
    thorough = true;
  }

  // Shows every page and presses OK; otherwise cancels at once.
  static inline bool thorough = true;

 private:
  static BOOL CALLBACK Close(HWND window, LPARAM) {
    if (!IsWindowVisible(window) || !IsWindowEnabled(window)) return TRUE;
    const HWND tabs = thorough ? FindWindowExW(window, nullptr, WC_TABCONTROLW, nullptr) : nullptr;
    for (int page = 0; page < TabCtrl_GetItemCount(tabs); ++page) {
      PropSheet_SetCurSel(window, nullptr, page);
      RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    PostMessageW(window, WM_COMMAND, tabs ? IDOK : IsWindowVisible(GetDlgItem(window, IDNO)) ? IDNO : IDCANCEL, 0);
    return TRUE;
  }

  UINT_PTR timer_ =
      SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR, DWORD) { EnumThreadWindows(GetCurrentThreadId(), Close, 0); });
};

// A model describes its user interface in XML files, or by its resource module and the built-in tables.
class EitherUI : public testing::TestWithParam<const char*> {
 protected:
  // Behind this port there is no printer to ask, so opening a sheet stores nothing.
  const host::Printer printer{host::Model{AnsiToWideString(GetParam())}, {.port = L"VORLAQ\\USBMemory:"}};
};

INSTANTIATE_TEST_SUITE_P(Sheets, EitherUI, testing::Values("sample", "resource"),
                         [](const auto& test) { return test.param; });

TEST_P(EitherUI, OkHandsBackTheChanges) {
  host::DocumentSheet sheet{printer};
  ShowEveryPage(sheet);
  sheet[IDC_LANDSCAPE].Click();
  sheet[IDC_DUPLEX].Check();
  sheet[IDC_COPIES_EDIT].Type(L"12");
  const host::Devmode changed = sheet.Accept();
  EXPECT_EQ(changed->dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_EQ(changed->dmCopies, 12);
  EXPECT_NE(changed->dmDuplex, DMDUP_SIMPLEX);

  host::DocumentSheet again{printer, changed};
  EXPECT_TRUE(again[IDC_LANDSCAPE].Checked());
  EXPECT_EQ(again[IDC_COPIES_EDIT].Text(), L"12");
  EXPECT_EQ(again.Accept(), changed);
}

TEST_P(EitherUI, CancelHandsBackNone) {
  host::DocumentSheet sheet{printer};
  sheet[IDC_LANDSCAPE].Click();
  sheet[IDC_COPIES_EDIT].Enter(L"12");
  sheet.Cancel();
  EXPECT_FALSE(sheet.Finish());
  EXPECT_EQ(sheet.devmode(), printer.DefaultDevmode());
}

TEST_P(EitherUI, DeviceSheetStoresItsBlockOnOkOnly) {
  const Bytes block = printer.Data(kBlockValue);
  const Bytes damaged{1, 2, 3};
  WritePrinterData(printer.handle(), kBlockValue, damaged);
  for (const bool accept : {false, true}) {
    host::DeviceSheet sheet{printer};
    ShowEveryPage(sheet);
    sheet.Answer(accept ? IDOK : IDCANCEL);
    EXPECT_EQ(sheet.Finish(), accept);
    EXPECT_EQ(printer.Data(kBlockValue), accept ? block : damaged);
  }

  // What the user says is fitted, in place of what the printer would tell.
  host::DeviceSheet sheet{printer};
  ASSERT_FALSE(sheet[IDC_EQUIP_BY_HAND].Checked());
  sheet[IDC_EQUIP_BY_HAND].Click();
  sheet.Accept();
  EXPECT_NE(printer.Data(kBlockValue), block);
  EXPECT_TRUE(host::DeviceSheet{printer}[IDC_EQUIP_BY_HAND].Checked());
}

TEST_P(EitherUI, FiftyOpeningsLeakNothing) {
  const HookProbe probe;
  Autopilot autopilot;
  host::Devmode devmode = printer.DefaultDevmode();
  const auto openThreeTimes = [&] {
    autopilot.thorough = true;
    EXPECT_TRUE(printer.ShowDocumentSheet(devmode));
    EXPECT_TRUE(printer.ShowDeviceSheet());
    // All pages but one never get a window.
    autopilot.thorough = false;
    EXPECT_FALSE(printer.ShowDocumentSheet(devmode));
  };
  EXPECT_TRUE(LeaksNothing(17, openThreeTimes));
  EXPECT_FALSE(probe.SeesAHook());
}

TEST(Sheets, SpeakTheLanguageThatTheUserChose) {
  const host::Printer printer;
  EXPECT_THAT(host::DocumentSheet{printer}[IDC_LANDSCAPE].Text(), testing::HasSubstr(L"andscape"));

  host::DeviceSheet device{printer};
  device[IDC_UI_LANGUAGE].Select(L"Deutsch");
  device.Accept();

  host::DocumentSheet german{printer};
  EXPECT_THAT(german[IDC_LANDSCAPE].Text(), testing::HasSubstr(L"format"));
  EXPECT_THAT(german[IDC_MEDIA_TYPE].Items(), Contains(L"Etiketten"));
}

// The sample printer with a few small pages in place of its own.
class SmallSheet : public testing::Test {
 protected:
  const host::Printer& Install(const std::string& dialogs) {
    SetTemplates(model, dialogs);
    // A module without resources, or the pages that the XML lacks would come from there.
    model.SetKey(L"UIResourceModule", model.Key(L"QMON3Module").c_str());
    return printer.emplace(model, host::PrinterOptions{.sendDriverEvent = false});
  }

  static std::string CheckBox(UINT id, int row, const std::string& binding = {}) {
    return ButtonXml(id, BS_AUTOCHECKBOX, row, "cc='4' " + binding);
  }
  static std::string Radio(UINT id, int row, const std::string& binding) {
    return ButtonXml(id, BS_AUTORADIOBUTTON | WS_GROUP, row, "cc='6' " + binding);
  }

  host::Model model;
  std::optional<host::Printer> printer;
};

TEST_F(SmallSheet, FallsBackToTheGenericPages) {
  Install(DialogXml(PAGEID_DOC_FALLBACK) + DialogXml(PAGEID_DEV_FALLBACK));
  EXPECT_THAT(host::DocumentSheet{*printer}.PageTitles(), ElementsAre(L"1006"));
  EXPECT_THAT(host::DeviceSheet{*printer}.PageTitles(), ElementsAre(L"1007"));
}

TEST_F(SmallSheet, StartsOnTheFavouritesWhileTheUserWantsIt) {
  Install(DialogXml(PAGEID_LAYOUT) + DialogXml(PAGEID_BASE) + DialogXml(PAGEID_DOC_FALLBACK) +
          DialogXml(PAGEID_FAVORITE, ButtonXml(IDC_FAVORITE_SHOW_FIRST, BS_AUTOCHECKBOX, 0)));
  for (const auto& [startPage, wanted] : {std::pair{1, true}, {0, false}, {1, false}}) {
    host::DocumentSheet sheet{*printer};
    EXPECT_THAT(sheet.PageTitles(), ElementsAre(L"1008", L"1000", L"1001"));
    EXPECT_EQ(sheet.CurrentPage(), startPage);
    sheet[IDC_FAVORITE_SHOW_FIRST].Check(wanted);
    sheet.Accept();
    EXPECT_EQ(StoreKey::Open(PresetDataKeyPath(printer->driverName(), printer->name())).GetDword(L"SHOWFIRST"), wanted);
  }
}

TEST_F(SmallSheet, AsksBeforeItAppliesAnOverlayWithoutAForm) {
  Install(DialogXml(PAGEID_FAVORITE) +
          DialogXml(PAGEID_BASE, CheckBox(100, 0, "b='511'") + Radio(101, 1, "b='800' bo='2'")));
  host::DocumentSheet sheet{*printer};
  sheet[100].Check();
  sheet[101].Click();
  sheet.ShowPage(0);
  sheet[IDOK].Open().Answer(IDYES);
  ASSERT_TRUE(sheet.Exists());
  EXPECT_EQ(sheet.devmode()->dmOrientation, DMORIENT_PORTRAIT) << "one page has not applied yet";

  sheet[IDOK].Open().Answer(IDNO);
  EXPECT_TRUE(sheet.Finish());
  EXPECT_EQ(sheet.devmode()->dmOrientation, DMORIENT_LANDSCAPE);
}

TEST_F(SmallSheet, ConfirmsAnOverlayWithAForm) {
  const std::string formName =
      "<E a='102' n='129' O='0x50810000' bk='l' cc='5' b='632' bo='0'><h a='0x409' H='7' V='40' U='80' f='12'/></E>";
  Install(DialogXml(PAGEID_BASE, CheckBox(100, 0, "b='511'") + formName) +
          DialogXml(DLGID_OVERLAY_CONFIRM, ButtonXml(IDOK, 0, 0) + ButtonXml(IDCANCEL, 0, 1)));
  host::DocumentSheet sheet{*printer};
  sheet[100].Check();
  sheet[102].Type(L"Letterhead");
  const host::Dialog confirmation = sheet[IDOK].Open();
  EXPECT_EQ(confirmation.Text(), L"1254");
  confirmation.Ok();
  ASSERT_TRUE(sheet.Exists());
  sheet[IDOK].Open().Cancel();
  EXPECT_TRUE(sheet.Finish());
}

TEST_F(SmallSheet, OutlivesAPageThatIsDestroyedUnderItsMessageBox) {
  Install(DialogXml(PAGEID_BASE, CheckBox(100, 0, "b='511'")));
  host::DocumentSheet sheet{*printer};
  sheet[100].Check();
  const HWND page = GetParent(sheet[100].hwnd());
  const host::Dialog question = sheet[IDOK].Open();
  sheet.user().Do([&] { DestroyWindow(page); });
  question.Answer(IDNO);
  EXPECT_TRUE(sheet.Finish());
}

TEST_F(SmallSheet, StoresNoDeviceSettingsWithoutPermission) {
  Install(DialogXml(PAGEID_PROP_ENVIRONMENT, Radio(100, 0, "b='221' bo='3'")));
  for (const WORD flags : {DPS_NOPERMISSION, WORD{0}}) {
    host::DeviceSheet sheet{*printer, flags};
    sheet[100].Click();
    sheet.Accept();
    EXPECT_EQ(StoredMemory(*printer), (flags ? 256 : 1024) * kMegabyte);
  }
}

TEST_F(SmallSheet, AppliesAFontPageThatLacksItsTable) {
  Install(DialogXml(PAGEID_PROP_ENVIRONMENT, CheckBox(100, 0, "b='596'")) + DialogXml(PAGEID_FONTSUBS));
  const Bytes before = printer->Data(kBlockValue);
  host::DeviceSheet sheet{*printer};
  ASSERT_THAT(sheet.PageTitles(), ElementsAre(L"1101", L"1102"));
  sheet.ShowPage(1);
  sheet[100].Check();
  sheet.Accept();
  EXPECT_NE(printer->Data(kBlockValue), before) << "the other page's setting is stored all the same";
}

TEST_F(SmallSheet, RewritesOptionsThatWereSetByHandWhenItOpens) {
  Install(DialogXml(PAGEID_PROP_ENVIRONMENT, CheckBox(100, 0, "b='596'")));
  host::DeviceSheet first{*printer};
  first[100].Check();
  first.Accept();
  const Bytes block = printer->Data(kBlockValue);
  Bytes stale = block;
  stale.back() = 1;
  WritePrinterData(printer->handle(), kBlockValue, stale);

  const host::DeviceSheet second{*printer};
  EXPECT_EQ(printer->Data(kBlockValue), block);
}

TEST_F(SmallSheet, ClearsItsOwnUpdateFlagOnOk) {
  Install(DialogXml(PAGEID_BASE) + DialogXml(PAGEID_PROP_ENVIRONMENT));
  StoreKey key = StoreKey::Create(StoreKeyPath({printer->driverName(), printer->name()}));
  ASSERT_TRUE(key.SetText(L"CONFIG_UPDATE_FLAG_DOCPROP", L"1") && key.SetText(L"CONFIG_UPDATE_FLAG_PRNTPROP", L"1") &&
              key.Close());
  const auto flags = [&] {
    const auto isSet = [&](ConfigUpdateKind kind) {
      return DDI::CIFAUDF::GetConfigUpdateFlag(printer->name(), printer->driverName(), kind);
    };
    return std::pair{isSet(ConfigUpdateKind::kDocument), isSet(ConfigUpdateKind::kDevice)};
  };
  host::DeviceSheet{*printer}.Cancel();
  EXPECT_EQ(flags(), std::pair(true, true));
  host::DocumentSheet{*printer}.Accept();
  EXPECT_EQ(flags(), std::pair(false, true));
  host::DeviceSheet{*printer}.Accept();
  EXPECT_EQ(flags(), std::pair(false, false));
}

TEST_F(SmallSheet, ShowsTheTooltipOfTheControlUnderTheMouse) {
  Install(DialogXml(PAGEID_BASE, CheckBox(100, 0, "bh='" + std::to_string(IDS_WHATS_THIS) + "'")));
  host::DocumentSheet sheet{*printer};
  RECT place{};
  GetWindowRect(sheet[100].hwnd(), &place);
  SetCursorPos(place.left + 5, place.top + 5);
  PostMessageW(sheet[100].hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  HWND toolTip = nullptr;
  host::WaitUntil([&] { return IsWindowVisible(toolTip = FindWindowExW(nullptr, toolTip, TOOLTIPS_CLASSW, nullptr)); },
                  L"a tooltip");
  NMTTDISPINFOW request{{toolTip, reinterpret_cast<UINT_PTR>(sheet[100].hwnd()), TTN_GETDISPINFOW}};
  SendMessageW(GetParent(sheet[100].hwnd()), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&request));
  EXPECT_THAT(request.szText, testing::StartsWith(L"What"));
  SetCursorPos(0, 0);
}

class DamagedFile : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Sheets, DamagedFile, testing::Values("DlgTmpl", "StringData", "UIDepend"),
                         [](const auto& test) { return test.param; });

// Most random faults only make a file ill-formed, so these stay within the values of its attributes.
Bytes WithDamagedValues(ByteView file, uint32_t seed) {
  constexpr std::string_view kValues[] = {"",     "0",     "1",     "2",          "-1", "141",
                                          "1000", "10101", "65535", "0xFFFFFFFF", "#9", "l"};
  constexpr uint32_t kOneIn = 60;
  std::minstd_rand random{seed};
  std::string text{CharsOf(file)};
  for (size_t at = text.find("?>"); (at = text.find("=\"", at)) != std::string::npos;) {
    at += 2;
    if (random() % kOneIn == 0) text.replace(at, text.find('"', at) - at, kValues[random() % std::size(kValues)]);
  }
  return {text.begin(), text.end()};
}

TEST_P(DamagedFile, CostsAPageOrAControlAtMost) {
  const host::Printer printer;
  const std::wstring path = printer.files().PathOf(AnsiToWideString(GetParam()).c_str());
  const Bytes original = ReadWholeFile(path).value();
  int accepted = 0;
  const auto open = [&](const Bytes& file) {
    ASSERT_TRUE(ReplaceWholeFile(path, file));
    host::Devmode devmode = printer.DefaultDevmode();
    accepted += printer.ShowDocumentSheet(devmode);
    EXPECT_TRUE(IsValidDEVMODE(devmode.get()));
  };

  const Autopilot autopilot;
  uint32_t seed = 0;
  ForEachMutation(original, 6, [&](const Bytes& file) {
    open(file);
    open(WithDamagedValues(original, ++seed));
  });
  EXPECT_GT(accepted, 0);
}

// An application may hand the sheet any record at all, of as many bytes as the record claims. The sheet opens on what
// it can make of it, and OK gives a record of the driver's own.
TEST(DamagedRecord, OpensTheSheetAndComesBackSound) {
  const host::Printer printer;
  const host::Devmode good = printer.DefaultDevmode();
  const Autopilot autopilot;
  ForEachMutation(good.bytes(), 12, [&](Bytes damaged) {
    constexpr size_t kHeader = offsetof(DEVMODEW, dmFields);
    damaged.resize(std::max(damaged.size(), kHeader));
    damaged.resize(std::max(DevmodeSize(reinterpret_cast<DEVMODEW*>(damaged.data())), kHeader));
    const GuardedBytes in{damaged};
    host::Devmode out{Bytes(good.bytes().size())};
    constexpr DWORD kMode = DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER;
    EXPECT_EQ(DocumentPropertiesW(nullptr, printer.handle(), printer.name(), out.get(), in.data<DEVMODEW>(), kMode),
              IDOK);
    EXPECT_TRUE(IsValidDEVMODE(out.get()));
  });
}

}  // namespace
