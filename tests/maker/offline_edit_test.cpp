// Editing the sample printer's model without a printer, saving it, and installing what was saved.
#include <gtest/gtest.h>

#include "base/files.h"
#include "core/dictionary.h"
#include "core/xml/xml_core.h"
#include "host/spooler/printer.h"
#include "host/ui/sheets.h"
#include "storage/locator.h"
#include "tests/support/leaks.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/framework/ids/dialog_ids.h"
#include "vqui.h"

namespace {

constexpr FunctionID kMediaType = 202;
constexpr ItemID kLabels = 6;
constexpr FunctionID kTrayUnits = 900;  // items 399, 351, 352, 353 stand for the switches 570 to 573
constexpr FunctionID kUserName = 600;
// Asking to change this setting is answered with CFGX_NOT_EDITABLE.
constexpr FunctionID kUnlisted = 903;  // "bg" 2
constexpr FunctionID kOrientation = 800;
constexpr FunctionID kBooklet = 507;  // in the two-sided dialog

// A model description as a saved file holds it, loaded without a printer.
class Loaded {
 public:
  explicit Loaded(const host::ModelFiles& files, int cfgxNum = kCfgxFull) {
    locator_.Init(files.dataFile());
    // The variant has to be chosen before the core is initialised, because the core loads through
    // the locator.
    locator_.SetCfgxNum(cfgxNum);
    host::Require(core_.Init(locator_), L"the saved model does not load");
  }
  UICore::CUICore& core() { return core_; }

 private:
  // Declared ahead of the core, so that the locator is ready first and is destroyed last.
  CFilePagePath locator_;
  UICore::CUICore core_;
};

class OfflineEdit : public testing::Test {
 protected:
  // Each test starts with an open handle on its own model. A test that changes the model's files
  // first calls Exit(), edits, and then calls Init() again.
  void SetUp() override { ASSERT_EQ(Init(model_), CFGX_OK); }
  void TearDown() override { Exit(); }

  int Init(const host::ModelFiles& files) {
    return EXPORT_OF(driver_, VQ_CFGXInit)(&handle_, files.dataFile().c_str(), files.folder().c_str());
  }
  void Exit() {
    EXPORT_OF(driver_, VQ_CFGXExit)(handle_);
    // Clearing the handle lets TearDown() run after a test that has already called Exit(); the
    // export is then called with null.
    handle_ = nullptr;
  }
  // The value is a number or a pointer in disguise, depending on the kind. The count then means
  // characters of a text or pairs of switches. With check set, a value that conflicts with the
  // other settings is refused.
  int SetDefault(DWORD function, LONG_PTR value, int kind = CFGX_VALUE_NUMBER, int count = 1, BOOL check = FALSE) {
    return EXPORT_OF(driver_, VQ_CFGXSetDefault)(handle_, function, value, kind, count, check, FALSE);
  }
  int Switches(std::initializer_list<CfgxSwitch> pairs) {
    // The array behind the braces lives only until the end of the caller's full expression, which
    // is long enough because the pairs are used during the call.
    return SetDefault(kTrayUnits, reinterpret_cast<LONG_PTR>(pairs.begin()), CFGX_VALUE_SWITCHES,
                      static_cast<int>(pairs.size()));
  }
  int State(int dialog, int control) { return EXPORT_OF(driver_, VQ_CFGXGetControlState)(handle_, dialog, control); }
  int Save(const std::wstring& folder) { return EXPORT_OF(driver_, VQ_CFGXSave)(handle_, folder.c_str()); }
  std::wstring Version(int index) {
    // Zeroed, so that a call which writes nothing yields an empty text. The longest version text
    // that is accepted has 30 characters, well within 64.
    wchar_t text[64]{};
    EXPORT_OF(driver_, VQ_CFGXGetVersionString)(handle_, text, 64, index);
    return text;
  }

  host::Driver driver_;
  host::Model model_;
  HANDLE handle_ = nullptr;
};

TEST_F(OfflineEdit, SavedDefaultsAndHiddenControlsReachAnInstalledPrinter) {
  ASSERT_EQ(SetDefault(FID_COPIES, 5), CFGX_OK);
  ASSERT_EQ(SetDefault(FID_DUPLEX, kOn), CFGX_OK);
  ASSERT_EQ(EXPORT_OF(driver_, VQ_CFGXSetControlState)(handle_, PAGEID_BASE, IDC_JOB_CORRAL, CFGX_STATE_HIDDEN),
            CFGX_OK);
  ASSERT_EQ(EXPORT_OF(driver_, VQ_CFGXSetVersionString)(handle_, L"2.5.0 (64-bit)", 1), CFGX_OK);
  EXPECT_EQ(State(PAGEID_BASE, IDC_JOB_CORRAL), CFGX_STATE_HIDDEN);
  // A control that nobody touched keeps its state.
  EXPECT_EQ(State(PAGEID_BASE, IDC_COPIES_EDIT), CFGX_STATE_SHOWN);
  ASSERT_EQ(Save(model_.folder()), CFGX_OK);
  // The edit is closed before the printer is installed, so the printer sees only what was saved
  // into the model's folder.
  Exit();

  {
    const host::Printer printer{model_};
    const host::Devmode devmode = printer.DefaultDevmode();
    EXPECT_EQ(devmode->dmCopies, 5);
    // The driver's setting is just on or off, so the test does not care which edge the devmode
    // names.
    EXPECT_NE(devmode->dmDuplex, DMDUP_SIMPLEX);
    host::DocumentSheet sheet{printer};
    EXPECT_EQ(sheet[IDC_COPIES_EDIT].Text(), L"5");
    EXPECT_TRUE(sheet[IDC_DUPLEX].Checked());
    EXPECT_FALSE(sheet[IDC_JOB_CORRAL].Visible());
    sheet.Cancel();
    sheet.Finish();
  }

  // The saved files open again with what was set.
  ASSERT_EQ(Init(model_), CFGX_OK);
  EXPECT_EQ(Version(1), L"2.5.0 (64-bit)");
  // Index 0 was not set, so it still has the text the model came with.
  EXPECT_EQ(Version(0), L"1.0.0 (32-bit)");
  EXPECT_EQ(State(PAGEID_BASE, IDC_JOB_CORRAL), CFGX_STATE_HIDDEN);
}

TEST_F(OfflineEdit, SaveIntoAnotherFolderReplacesItsSetAndLeavesTheSourcesAlone) {
  const host::Model other;
  // Read before the save, to show that writing into another folder leaves the model's own file
  // untouched.
  const Bytes source = ReadWholeFile(model_.PathOf(L"CFGX")).value();
  ASSERT_EQ(SetDefault(FID_COPIES, 12), CFGX_OK);
  ASSERT_EQ(Save(other.folder()), CFGX_OK);
  EXPECT_EQ(ReadWholeFile(model_.PathOf(L"CFGX")), source);
  for (const int variant : {kCfgxFull, kCfgxDeviceCaps, kCfgxGD, kCfgxCreateDCPre}) {
    Loaded saved{other, variant};
    // Not each of the four variants need carry the copies setting, so it is compared only where it
    // is present.
    if (saved.core().HasFunction(FID_COPIES)) {
      EXPECT_EQ(saved.core().GetNumericValue(FID_COPIES, kFromDefault), 12U) << variant;
    }
  }
  // Another spelling of the model's own folder is still the same folder.
  std::wstring spelled = model_.folder();
  // Without its closing separator and in capitals the path differs as text but names the same
  // folder on Windows. A plain comparison of strings would take it for a different one.
  spelled.pop_back();
  CharUpperW(spelled.data());
  ASSERT_EQ(Save(spelled), CFGX_OK);
  EXPECT_EQ(Loaded{model_}.core().GetNumericValue(FID_COPIES, kFromDefault), 12U);
}

TEST_F(OfflineEdit, DefaultsOfEachKindOfSetting) {
  // Switches: only those named change.
  EXPECT_EQ(Switches({{351, 1}, {353, 1}}), CFGX_OK);
  // An item that stands for no switch is accepted and does not fail the call.
  EXPECT_EQ(Switches({{9999, 1}}), CFGX_OK);
  // A text, with exactly the characters counted.
  EXPECT_EQ(SetDefault(kUserName, reinterpret_cast<LONG_PTR>(L"Alice and Bob"), CFGX_VALUE_TEXT, 5), CFGX_OK);
  // A refusal leaves the earlier default.
  ASSERT_EQ(SetDefault(kMediaType, kLabels, CFGX_VALUE_NUMBER, 1, TRUE), CFGX_OK);
  // The same value is accepted without the check in the first test. Here the check is on and
  // labels have just become the default medium, and the answer is a refusal.
  EXPECT_EQ(SetDefault(FID_DUPLEX, kOn, CFGX_VALUE_NUMBER, 1, TRUE), CFGX_REFUSED);
  ASSERT_EQ(Save(model_.folder()), CFGX_OK);

  Loaded saved{model_};
  UICore::CUICore& core = saved.core();
  // Items 351 and 353 were named, so 571 and 573 are on. 572 and 570 were not named and keep the
  // model's own defaults, off and on.
  for (const auto& [function, on] : {std::pair{571U, true}, {572U, false}, {573U, true}, {570U, true}}) {
    EXPECT_EQ(core.GetDefaultItemID(function), on ? kOn : kOff) << function;
  }
  // Five characters were counted, so the rest of "Alice and Bob" is left out.
  EXPECT_EQ(core.GetTextValue(kUserName, kFromDefault), L"Alice");
  EXPECT_EQ(core.GetDefaultItemID(kMediaType), kLabels);
  EXPECT_EQ(core.GetDefaultItemID(FID_DUPLEX), kOff);
  // The old default gives up its mark.
  EXPECT_FALSE(core.GetItem(kMediaType, 1)->IsDefault());
}

TEST_F(OfflineEdit, DefaultsComeFromAnInstalledPrintersDevmode) {
  host::Printer printer{model_};
  host::Devmode devmode = printer.DefaultDevmode();
  devmode->dmCopies = 7;
  devmode->dmDuplex = DMDUP_VERTICAL;
  devmode = printer.Validated(devmode);
  const auto byDevmode = EXPORT_OF(driver_, VQ_CFGXSetDefaultByDevmode);
  ASSERT_EQ(byDevmode(handle_, printer.name(), devmode.get()), CFGX_OK);
  // An unknown printer and an empty name are told apart: the first has its own code, the second
  // counts as a bad argument. None of these three failures disturbs the defaults taken over by the
  // call before them, as the saved file shows.
  EXPECT_EQ(byDevmode(handle_, L"No such printer", devmode.get()), CFGX_NO_PRINTER);
  EXPECT_EQ(byDevmode(handle_, printer.name(), nullptr), CFGX_BAD_ARGUMENT);
  EXPECT_EQ(byDevmode(handle_, L"", devmode.get()), CFGX_BAD_ARGUMENT);
  ASSERT_EQ(Save(model_.folder()), CFGX_OK);

  Loaded saved{model_};
  EXPECT_EQ(saved.core().GetNumericValue(FID_COPIES, kFromDefault), 7U);
  // DMDUP_VERTICAL names an edge, while the setting behind it only knows on.
  EXPECT_EQ(saved.core().GetDefaultItemID(FID_DUPLEX), kOn);
}

TEST_F(OfflineEdit, RefusesWhatDoesNotFit) {
  struct Case {
    int result;
    int expected;
    const char* what;
  };
  // The calls run while the array is being filled, from top to bottom and on the same handle. The
  // loop below merely compares the results, so a case that succeeds, like the one with 30
  // characters, changes the state for those after it.
  const Case cases[] = {
      {SetDefault(FID_COPIES, reinterpret_cast<LONG_PTR>(L"5"), CFGX_VALUE_TEXT), CFGX_WRONG_KIND, "text for a number"},
      {SetDefault(kMediaType, 1, CFGX_VALUE_TEXT), CFGX_WRONG_KIND, "text for a list"},
      {SetDefault(kUnlisted, 0), CFGX_NOT_EDITABLE, "a setting that is not editable"},
      {SetDefault(123456, 0), CFGX_NOT_EDITABLE, "a setting that the model lacks"},
      {SetDefault(kUserName, reinterpret_cast<LONG_PTR>(L"x"), CFGX_VALUE_TEXT, 0), CFGX_BAD_ARGUMENT, "no characters"},
      {SetDefault(kTrayUnits, 0, CFGX_VALUE_SWITCHES, 1), CFGX_BAD_ARGUMENT, "no pairs"},
      {EXPORT_OF(driver_, VQ_CFGXSetControlStateOnly)(handle_, PAGEID_BASE, 0, CFGX_STATE_DISABLED),
       CFGX_DIALOG_DISABLED, "a disabled dialog"},
      {EXPORT_OF(driver_, VQ_CFGXSetControlStateOnly)(handle_, PAGEID_BASE, IDC_JOB_CORRAL, 4), CFGX_BAD_ARGUMENT,
       "an unknown state"},
      {EXPORT_OF(driver_, VQ_CFGXSetControlStateOnly)(handle_, 0, IDC_JOB_CORRAL, 1), CFGX_BAD_ARGUMENT, "dialog 0"},
      {EXPORT_OF(driver_, VQ_CFGXSetVersionString)(handle_, L"0123456789012345678901234567890", 0), CFGX_TEXT_TOO_LONG,
       "31 characters"},
      {EXPORT_OF(driver_, VQ_CFGXSetVersionString)(handle_, L"012345678901234567890123456789", 0), CFGX_OK,
       "30 characters"},
      {EXPORT_OF(driver_, VQ_CFGXSetVersionString)(handle_, L"1.0", 2), CFGX_BAD_ARGUMENT, "index 2"},
      {EXPORT_OF(driver_, VQ_CFGXSetVersionString)(handle_, L"", 0), CFGX_BAD_ARGUMENT, "an empty text"},
      {Save(model_.PathOf(L"CFGX")), CFGX_BAD_FOLDER, "a file as folder"},
      {Save(L""), CFGX_BAD_ARGUMENT, "no folder"},
      {EXPORT_OF(driver_, VQ_CFGXSave)(nullptr, model_.folder().c_str()), CFGX_BAD_ARGUMENT, "no handle"},
      {EXPORT_OF(driver_, VQ_CFGXInit)(nullptr, model_.dataFile().c_str(), model_.folder().c_str()), CFGX_BAD_ARGUMENT,
       "nowhere to put the handle"},
  };
  for (const Case& test : cases) EXPECT_EQ(test.result, test.expected) << test.what;

  HANDLE other = nullptr;
  EXPECT_EQ(EXPORT_OF(driver_, VQ_CFGXInit)(&other, L"", model_.folder().c_str()), CFGX_BAD_ARGUMENT);
  EXPECT_EQ(EXPORT_OF(driver_, VQ_CFGXInit)(&other, model_.dataFile().c_str(), model_.dataFile().c_str()),
            CFGX_BAD_FOLDER);
  // A failed start leaves the caller's handle as it was, so there is nothing to close.
  EXPECT_EQ(other, nullptr);
  // Closing null must be harmless, because TearDown() does just that after a test that closed its
  // own handle.
  EXPORT_OF(driver_, VQ_CFGXExit)(nullptr);
}

TEST_F(OfflineEdit, VersionTextsGoOnlyIntoABufferWithRoomForThem) {
  // Without a buffer the call only reports the length, not counting the terminator.
  const int length = EXPORT_OF(driver_, VQ_CFGXGetVersionString)(handle_, nullptr, 0, 1);
  ASSERT_EQ(length, 14) << "1.0.0 (64-bit)";
  std::wstring buffer(length + 1, L'*');
  // Room for 14 characters is one short, since the terminator needs a fifteenth. The length is
  // still returned, so success cannot be told from the result alone.
  EXPECT_EQ(EXPORT_OF(driver_, VQ_CFGXGetVersionString)(handle_, buffer.data(), length, 1), length);
  // All 15 stars are still there: a text that does not fit is not written in part either.
  EXPECT_EQ(buffer, std::wstring(length + 1, L'*'));
  EXPECT_EQ(EXPORT_OF(driver_, VQ_CFGXGetVersionString)(handle_, buffer.data(), length + 1, 1), length);
  EXPECT_STREQ(buffer.c_str(), L"1.0.0 (64-bit)");
}

TEST_F(OfflineEdit, StatesOfControlsDialogsAndTheSettingsBehindThem) {
  // Control 0 stands for the dialog itself.
  EXPECT_EQ(State(PAGEID_LAYOUT, 0), CFGX_STATE_SHOWN);
  ASSERT_EQ(EXPORT_OF(driver_, VQ_CFGXSetControlStateOnly)(handle_, PAGEID_LAYOUT, 0, CFGX_STATE_HIDDEN), CFGX_OK);
  EXPECT_EQ(State(PAGEID_LAYOUT, 0), CFGX_STATE_HIDDEN);
  ASSERT_EQ(EXPORT_OF(driver_, VQ_CFGXSetControlStateOnly)(handle_, PAGEID_BASE, IDC_JOB_CORRAL, CFGX_STATE_DISABLED),
            CFGX_OK);
  EXPECT_EQ(State(PAGEID_BASE, IDC_JOB_CORRAL), CFGX_STATE_DISABLED);

  // A radio button stands for one item; the setting is hidden only with its last item.
  ASSERT_EQ(EXPORT_OF(driver_, VQ_CFGXSetFunctionState)(handle_, 0, IDC_LANDSCAPE, CFGX_STATE_HIDDEN), CFGX_OK);
  // Saving does not end the edit. The handle keeps its marks, so the landscape item hidden here
  // still counts when portrait is hidden later.
  ASSERT_EQ(Save(model_.folder()), CFGX_OK);
  {
    Loaded saved{model_};
    EXPECT_TRUE(saved.core().GetItem(kOrientation, DMORIENT_LANDSCAPE)->IsMarkedHidden());
    EXPECT_FALSE(saved.core().GetItem(kOrientation, DMORIENT_PORTRAIT)->IsMarkedHidden());
    EXPECT_FALSE(saved.core().GetFunction(kOrientation)->IsMarkedHidden());
  }
  // Portrait is the last item left, so hiding it hides the whole setting. Dialog 0 is allowed in
  // this call, whereas setting a control's state with dialog 0 is a bad argument.
  ASSERT_EQ(EXPORT_OF(driver_, VQ_CFGXSetFunctionState)(handle_, 0, IDC_PORTRAIT, CFGX_STATE_HIDDEN), CFGX_OK);
  // A whole dialog disables everything behind its controls.
  ASSERT_EQ(EXPORT_OF(driver_, VQ_CFGXSetFunctionState)(handle_, DLGID_DUPLEX, 0, CFGX_STATE_DISABLED), CFGX_OK);
  ASSERT_EQ(Save(model_.folder()), CFGX_OK);

  Loaded saved{model_};
  EXPECT_TRUE(saved.core().GetFunction(kOrientation)->IsMarkedHidden());
  EXPECT_FALSE(saved.core().IsFunctionEnabled(kBooklet, kMarkOnly));
  // A setting behind neither the radio buttons nor the two-sided dialog is left alone.
  EXPECT_EQ(Loaded{model_}.core().GetFunction(FID_COPIES)->IsMarkedHidden(), false);
}

TEST_F(OfflineEdit, MarksOfASettingThatIsNotEditableAreNotSaved) {
  // SetUp() opened the model as it was. It has to be opened again for the edited file to count.
  Exit();
  // Dropping bg="1" is what makes this setting one that is not editable.
  model_.Replace(L"CFGX", "<F a=\"551\" j=\"37843\" bg=\"1\">", "<F a=\"551\" j=\"37843\">");
  ASSERT_EQ(Init(model_), CFGX_OK);
  // Both calls succeed, and the difference shows only in the saved file. The two-sided setting is
  // there for comparison: it remains editable, so its mark must survive.
  for (const int control : {IDC_JOB_CORRAL, IDC_DUPLEX}) {
    ASSERT_EQ(EXPORT_OF(driver_, VQ_CFGXSetFunctionState)(handle_, 0, control, CFGX_STATE_HIDDEN), CFGX_OK);
  }
  ASSERT_EQ(Save(model_.folder()), CFGX_OK);
  Loaded saved{model_};
  EXPECT_FALSE(saved.core().GetFunction(FID_JOB_CORRAL)->IsMarkedHidden());
  EXPECT_TRUE(saved.core().GetFunction(FID_DUPLEX)->IsMarkedHidden());
}

TEST_F(OfflineEdit, AFileThatCannotBeReplacedLeavesTheFolderAsItWas) {
  const host::Model other;
  std::vector<Bytes> before;
  for (const wchar_t* key : {L"CFGX", L"CFGX_DC", L"CFGX_GD", L"CFGX_DCPRE"}) {
    before.push_back(ReadWholeFile(other.PathOf(key)).value());
  }
  ASSERT_EQ(SetDefault(FID_COPIES, 3), CFGX_OK);
  {
    // Another program reads the third file and lets nobody write it.
    const UniqueKernelHandle reader =
        OpenFileHandle(other.PathOf(L"CFGX_GD"), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    ASSERT_TRUE(reader);
    // The failure comes at the third file, so the two ahead of it may have been replaced already
    // and must then be put back.
    EXPECT_EQ(Save(other.folder()), CFGX_FILE_FAILED);
  }
  size_t index = 0;
  for (const wchar_t* key : {L"CFGX", L"CFGX_DC", L"CFGX_GD", L"CFGX_DCPRE"}) {
    EXPECT_EQ(ReadWholeFile(other.PathOf(key)), before[index++]) << key;
  }
  // The reader closed at the end of its block. The same handle can now save, so the failed attempt
  // did not spoil the edit.
  EXPECT_EQ(Save(other.folder()), CFGX_OK);
}

TEST_F(OfflineEdit, AHandleLeavesNothingBehind) {
  // The handle from SetUp() is closed first, so that the count of temporary entries starts with no
  // edit open.
  Exit();
  const host::Model other;
  const auto temporary = [] { return host::NamesIn(host::TemporaryFolder()).size(); };
  const size_t before = temporary();
  EXPECT_TRUE(LeaksNothing(5, [&] {
    ASSERT_EQ(Init(model_), CFGX_OK);
    ASSERT_EQ(SetDefault(FID_COPIES, 2), CFGX_OK);
    ASSERT_EQ(Save(other.folder()), CFGX_OK);
    // A refused save is part of each round, so the path that fails is checked for leftovers too.
    EXPECT_EQ(Save(model_.dataFile()), CFGX_BAD_FOLDER);
    Exit();
  }));
  EXPECT_EQ(temporary(), before);
}

TEST_F(OfflineEdit, ANameThatLeavesTheFolderIsNotWritten) {
  Exit();
  // The name climbs out of the model's folder and straight back in. Seen from that folder it still
  // finds the file, so the model loads; seen from another folder it points outside. The last
  // character is dropped because the folder ends in a separator.
  const std::wstring name = L"..\\" + std::wstring{FileNameOf(model_.folder().substr(0, model_.folder().size() - 1))} +
                            L"\\" + model_.Key(L"CFGX_GD");
  model_.SetKey(L"CFGX_GD", name.c_str());
  ASSERT_EQ(Init(model_), CFGX_OK);
  const host::Model other;
  const Bytes before = ReadWholeFile(other.PathOf(L"CFGX")).value();
  EXPECT_EQ(Save(other.folder()), CFGX_INTERNAL);
  // The first file's name is harmless, yet it is not replaced either: one bad name stops the whole
  // set.
  EXPECT_EQ(ReadWholeFile(other.PathOf(L"CFGX")), before);
}

}  // namespace
