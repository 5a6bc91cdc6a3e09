// One sweep through every page and dialog of the sample printer and its variants: each dialog is opened from the
// control that leads to it, each control is worked once, and the sheet's OK still gives a record that the driver takes.

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/spooler.h"
#include "base/text.h"
#include "host/spooler/runs.h"
#include "host/ui/sheets.h"
#include "host/ui/tour.h"
#include "printer/model_info.h"
#include "tests/support/leaks.h"
#include "ui/framework/controls/control_manager.h"
#include "ui/framework/controls/factory.h"
#include "ui/framework/data/id_data.h"
#include "ui/framework/ids/dialog_ids.h"
#include "ui/framework/managers/ui_proc_mgr.h"
#include "ui/framework/ps_dlg_obj.h"
#include "ui/framework/templates/conv_dlg_tmpl.h"
#include "ui/framework/wnd_base.h"

namespace {

using UIProc::CIDData;

constexpr const wchar_t* kHelperProgram = L"vqseraph.exe";

// The page or dialog that the driver shows in a window; 0 for a window of someone else's, such as a message box.
UINT DialogIdOf(HWND window) {
  UIProc::CWndBase* object = UIProc::CWndBase::FromWindow(window);
  return object ? static_cast<UIProc::CControlMgr*>(object)->GetDlgID() : 0;
}

bool LeadsToADialog(int controlId) { return CIDData::GetSubDlgID(controlId, 0) != 0; }

// What one sweep of a sheet reached.
struct Walk {
  std::set<UINT> pages;
  // Each dialog, with the controls that opened it.
  std::map<UINT, std::set<int>> dialogs;
  // Each control that brought up a message box, with how many it brought up.
  std::map<int, int> messages;
  // The controls of the button-to-dialog table that a user could work where they were first seen.
  std::set<int> leads;
  std::set<int> openers;
  // Dialogs that are not the one that the table names for their control.
  std::vector<std::string> strays;
  int helperRuns = 0;

  void NoteLeads(const host::Dialog& window) {
    for (const host::Control& control : window.Controls()) {
      if (control.Usable() && LeadsToADialog(control.id())) leads.insert(control.id());
    }
  }

  void Visit(const host::TourStop& stop) {
    if (stop.opener == 0) {
      const HWND page = reinterpret_cast<HWND>(stop.window.Send(PSM_GETCURRENTPAGEHWND));
      pages.insert(DialogIdOf(page));
      NoteLeads(stop.window);
      return;
    }
    openers.insert(stop.opener);
    const UINT id = DialogIdOf(stop.window.hwnd());
    if (stop.isMessage || id == 0) {
      ++messages[stop.opener];
      return;
    }
    dialogs[id].insert(stop.opener);
    if (!stop.seenBefore) NoteLeads(stop.window);
    const UINT named = CIDData::GetSubDlgID(stop.opener, 0);
    if (named != 0 && id != named && id != CIDData::GetSubDlgID(stop.opener, 1)) {
      strays.push_back("control " + std::to_string(stop.opener) + " opened " + std::to_string(id) +
                       ", and its table row names " + std::to_string(named));
    }
  }

  std::string Report() const {
    std::string text = "pages:";
    for (const UINT page : pages) text += ' ' + std::to_string(page);
    text += "\ndialogs:";
    for (const auto& [id, from] : dialogs) {
      text += ' ' + std::to_string(id) + " (from";
      for (const int opener : from) text += ' ' + std::to_string(opener);
      text += ')';
    }
    text += "\nmessage boxes from:";
    for (const auto& [opener, count] : messages) text += ' ' + std::to_string(opener) + " x" + std::to_string(count);
    text += "\nhelper program runs: " + std::to_string(helperRuns) + '\n';
    return text;
  }
};

// Works every control of every page and dialog that it reaches, and answers each question with Yes.
template <typename Sheet>
Walk Sweep(Sheet& sheet) {
  Walk walk;
  host::TakeTour(
      sheet.user(), sheet, [&](const host::TourStop& stop) { walk.Visit(stop); },
      [&](const host::Control& button) {
        if (LeadsToADialog(button.id())) walk.leads.insert(button.id());
      });
  // The buttons that start the maker's programs go through its helper, which records each run and ends.
  while (host::WasStarted(kHelperProgram)) {
    host::TakeRun(kHelperProgram);
    ++walk.helperRuns;
  }
  return walk;
}

// Presses OK, and answers with Yes whatever the sheet asks before it closes.
template <typename Sheet>
bool PressOk(Sheet& sheet) {
  sheet.Ok();
  for (int question = 0; question < 5 && sheet.Exists(); ++question) {
    const host::Dialog asked = sheet.user().Above(sheet);
    asked.Answer(asked.Has(IDYES) ? IDYES : IDOK);
  }
  return sheet.Finish();
}

struct Variant {
  const char* name;
  LANGID language;
  // The sample's resource module lacks a few pages and dialogs that only its XML templates describe.
  bool xmlUI;
};

// What every run reaches at the least; a run may reach more.
std::set<UINT> LeastDocumentPages(bool xmlUI) {
  std::set<UINT> pages{PAGEID_BASE, PAGEID_LAYOUT, PAGEID_ENVIRONMENT, PAGEID_UTILITY};
  if (xmlUI) pages.insert(PAGEID_FAVORITE);
  return pages;
}

std::set<UINT> LeastDevicePages(bool xmlUI) {
  std::set<UINT> pages{PAGEID_PROP_ENVIRONMENT, PAGEID_UTILITY_PRT};
  if (xmlUI) pages.insert(PAGEID_FONTSUBS);
  return pages;
}

std::set<UINT> LeastDocumentDialogs(bool xmlUI) {
  std::set<UINT> dialogs{DLGID_PAGE_MERGE, DLGID_DUPLEX,       DLGID_EX_OPTIONS,
                         DLGID_FREE_SIZE,  DLGID_EXT_SETTINGS, DLGID_OUTPUT_SETTINGS};
  if (xmlUI) dialogs.insert(DLGID_HIDEMSG);
  return dialogs;
}

class EveryDialog : public testing::TestWithParam<Variant> {
 protected:
  // Behind this port there is no printer to ask, so the printer's answers play no part.
  const host::Printer printer{host::Model{AnsiToWideString(GetParam().name)}, {.port = L"VORLAQ\\USBMemory:"}};

  // Whether the model has a template for the dialog that the control leads to.
  bool DescribesDialogOf(int control, UIProc::SheetKind kind) const {
    UIProc::CUIProcMgr manager{printer.handle(), UIProc::kReadOnly, kind};
    if (!manager.Init(printer.DefaultDevmode().get())) return false;
    const auto dialog =
        UIProc::CreateDialogObject(manager, CIDData::GetSubDlgID(control, 0), UIProc::CPsDlgObj::kNoSlot);
    return dialog && manager.GetTemplates().GetDlgTemplate(manager.Strings(), dialog->GetCtrlID(dialog->GetDlgID()));
  }

  void ExpectWhole(const Walk& walk, UIProc::SheetKind kind, const std::set<UINT>& pages,
                   const std::set<UINT>& dialogs) {
    std::printf("%s %s\n%s", GetParam().name, testing::UnitTest::GetInstance()->current_test_info()->name(),
                walk.Report().c_str());
    EXPECT_THAT(walk.pages, testing::IsSupersetOf(pages));
    std::set<UINT> reached;
    for (const auto& [id, from] : walk.dialogs) reached.insert(id);
    EXPECT_THAT(reached, testing::IsSupersetOf(dialogs));
    EXPECT_THAT(walk.strays, testing::IsEmpty());
    // Whatever the table says leads to a dialog of the model's has been followed there.
    std::set<int> unfollowed;
    std::ranges::set_difference(walk.leads, walk.openers, std::inserter(unfollowed, unfollowed.end()));
    std::string absent;
    for (const int control : unfollowed) {
      if (DescribesDialogOf(control, kind)) {
        ADD_FAILURE() << "control " << control << " opens no dialog " << CIDData::GetSubDlgID(control, 0);
      } else {
        absent += ' ' + std::to_string(CIDData::GetSubDlgID(control, 0)) + " (of " + std::to_string(control) + ')';
      }
    }
    if (!absent.empty()) std::printf("the model has no template for:%s\n", absent.c_str());
  }
};

INSTANTIATE_TEST_SUITE_P(Sweep, EveryDialog,
                         testing::Values(Variant{"sample", MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), true},
                                         Variant{"resource", MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), false},
                                         Variant{"japanese", UIProc::kJapanese, true},
                                         Variant{"pictorial", MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), true}),
                         [](const auto& test) { return test.param.name; });

TEST_P(EveryDialog, SpeaksTheModelsLanguage) {
  UIProc::CUIProcMgr manager{printer.handle(), UIProc::kReadOnly, UIProc::SheetKind::kDocument};
  ASSERT_TRUE(manager.Init(printer.DefaultDevmode().get()));
  EXPECT_EQ(manager.LogPrinter().wLangID, GetParam().language);
}

TEST_P(EveryDialog, OfTheDocumentSheet) {
  host::DocumentSheet sheet{printer};
  const Walk walk = Sweep(sheet);
  ExpectWhole(walk, UIProc::SheetKind::kDocument, LeastDocumentPages(GetParam().xmlUI),
              LeastDocumentDialogs(GetParam().xmlUI));
  ASSERT_TRUE(PressOk(sheet));

  // The record after all those changes is one that the driver keeps as it stands, by either road.
  host::Devmode accepted = sheet.devmode();
  EXPECT_EQ(printer.Validated(accepted), accepted);
  host::Devmode converted{Bytes(accepted.bytes().size())};
  converted->dmSize = accepted->dmSize;
  converted->dmDriverExtra = accepted->dmDriverExtra;
  auto needed = static_cast<LONG>(accepted.bytes().size());
  ASSERT_TRUE(
      EXPORT_OF(printer, DrvConvertDevMode)(printer.name(), accepted.get(), converted.get(), &needed, CDM_CONVERT));
  EXPECT_EQ(converted, accepted);
}

TEST_P(EveryDialog, OfTheDeviceSheet) {
  host::DeviceSheet sheet{printer};
  const Walk walk = Sweep(sheet);
  ExpectWhole(walk, UIProc::SheetKind::kDevice, LeastDevicePages(GetParam().xmlUI), {DLGID_OPTIONS});
  EXPECT_TRUE(PressOk(sheet));
}

// Every window, picture and icon that a sweep opens is given back when it closes.
TEST(EveryDialogTwice, LeavesNothingBehind) {
  const host::Printer printer{host::Model{}, {.port = L"VORLAQ\\USBMemory:"}};
  const auto sweepBoth = [&] {
    host::DocumentSheet document{printer};
    Sweep(document);
    document.Cancel();
    EXPECT_FALSE(document.Finish());
    host::DeviceSheet device{printer};
    Sweep(device);
    device.Cancel();
    EXPECT_FALSE(device.Finish());
  };
  host::PassOverFileDialogs(true);
  EXPECT_TRUE(LeaksNothing(3, sweepBoth));
  host::PassOverFileDialogs(false);
}

}  // namespace
