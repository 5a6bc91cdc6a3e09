/*
 * Builds a small model from a test's description and runs its one dialog for the test to drive.
 * Dialog hands Run to its player; there Settings writes the four model files and loads them into
 * the manager, and WorkbenchDialog then stays open in DoModal. Meanwhile the test reads the live
 * settings through core_, by way of the player, which works only until Run returns.
 */
#include "tests/ui/controls/workbench.h"

#include <sstream>

#include "tests/ui/framework/own_templates.h"
#include "ui/framework/ids/control_ids.h"
#include "ui/pages/common/normal_dialog.h"

namespace workbench {
namespace {

// The texts 1 and 2 must stay equal to kWarningText and kRefusalText in the header.
constexpr auto kStrings = R"(<y><F a="0x409" A="l">
  <E a="1" w="It costs more."/><E a="2" w="It jams."/><E a="5004" w="Mind:"/><E a="5005" w="Go on?"/></F></y>)";

// Puts each value in the place of the next "{}".
template <typename... Values>
std::string Fill(std::string_view pattern, const Values&... values) {
  std::ostringstream text;
  // Cuts the pattern down to what follows the filled place, so a "{}" inside a value is not filled
  // in turn. The pattern needs a "{}" for each value: without one, find gives npos and place + 2
  // wraps round to 1.
  const auto put = [&](const auto& value) {
    const size_t place = pattern.find("{}");
    text << pattern.substr(0, place) << value;
    pattern.remove_prefix(place + 2);
  };
  (put(values), ...);
  text << pattern;
  return text.str();
}

std::string TemplateOf(const Description& description) {
  std::string controls;
  int top = 4;
  const auto add = [&](const Widget& widget, bool create) {
    // Of the kinds in the header, only kMultiList and kLines get the tall 44 units.
    const int height = widget.kind.windowClass == kMultiList.windowClass || widget.kind.style & ES_WANTRETURN ? 44 : 14;
    controls += Fill(
        R"(<E a="{}" n="{}" O="{}" bk="{}" cc="{}" b="{}" {}><h a="0x409" H="4" V="{}" U="120" f="{}"/></E>)",
        widget.id, widget.kind.windowClass, widget.kind.style | WS_CHILD | WS_VISIBLE | WS_TABSTOP, create ? "l" : "m",
        int{widget.kind.variant}, widget.function, widget.item < 0 ? "" : Fill(R"(bo="{}")", widget.item), top, height);
    top += height + 2;
  };
  for (const Widget& widget : description.widgets) add(widget, widget.kind.variant != UIProc::CTRLVARIANT_BY_ID);
  // WS_GROUP starts a new group at each button, so radio buttons placed last among the widgets do
  // not share theirs with it.
  for (const UINT id : {IDC_DEFAULT, UINT{IDCANCEL}}) add({id, {0x80, BS_PUSHBUTTON | WS_GROUP}}, true);
  // By now top lies below the last button and serves as the dialog's height: with one check box it
  // goes from 4 to 20, 36 and 52.
  return Fill(R"(<T><F a="{}" O="{}"><h a="0x409" ad="MS Shell Dlg" T="Workbench" B="8" U="130" f="{}"/>{}</F></T>)",
              kDialogId, DWORD{WS_POPUP | WS_CAPTION | DS_SETFONT}, top, controls);
}

class WorkbenchDialog : public UIProc::CNormalDlg {
 public:
  WorkbenchDialog(UIProc::CUIProcMgr& manager, const Description& description)
      : CNormalDlg{manager, kDialogId}, description_{description} {}

 private:
  bool OnCreateControls() override {
    const bool created = CNormalDlg::OnCreateControls();
    if (description_.addControls) description_.addControls(*this);
    return created;
  }

  const Description& description_;
};

}  // namespace

// An initial item other than kOn and kOff marks both items "m".
std::string OnOff(FunctionID function, ItemID initial, const std::string& rules, int flags) {
  return Fill(R"(<F a="{}" bg="{}">{}<E a="1" A="{}"/><E a="2" A="{}"/></F>)", function, flags, rules,
              initial == kOn ? "l" : "m", initial == kOff ? "l" : "m");
}

std::string Prohibit(FunctionID function, ItemID item, FunctionID other, ItemID otherItem) {
  return Fill(R"(<l><E b="{}" a="{}"/><E b="{}" a="{}"/><M><q a="2001"/><y a="2"/><r a="0"/><s a="48"/></M></l>)",
              function, item, other, otherItem);
}

Settings::Settings(const Description& description) {
  WriteModelFile(
      files_, L"CFGX",
      Fill(R"(<m><i><a><v><A ag="9"><B ai="1"/></A></v></a><d/><o><f><F a="{}">{}</F></f></o></i>)"
           R"(<g>{}</g><j>{}</j><k>{}</k></m>)",
           kDialogId, description.pageMarks, description.functions, description.priority, description.prohibits));
  WriteModelFile(files_, L"StringData", kStrings);
  WriteModelFile(files_, L"DlgTmpl", TemplateOf(description));
  WriteModelFile(files_, L"UIDepend", Fill(R"(<Z><f a="{}">{}</f></Z>)", kDialogId, description.dependencies));
  host::Require(manager_.Init(nullptr, UIProc::kNoImageLists, {files_.dataFile(), files_.folder()}),
                L"the model does not load");
  manager_.SetUIMode(description.mode);
}

// player_ is the last member, so description_ and core_ are initialized before Run can use them.
Dialog::Dialog(Description description) : description_{std::move(description)}, player_{[this] { Run(); }} {
  static_cast<host::Dialog&>(*this) = player_.Top();
}

void Dialog::Run() {
  // The settings live on this stack, so core_ points at nothing valid once the dialog has closed
  // and Run returns.
  Settings settings{description_};
  core_ = &settings.core();
  WorkbenchDialog{settings.manager(), description_}.DoModal(nullptr);
}

std::optional<ItemID> Dialog::Item(FunctionID function) {
  std::optional<ItemID> item;
  player_.Do([&] { item = core_->GetCurrentItemID(function); });
  return item;
}

int Dialog::Number(FunctionID function) {
  int number = 0;
  // The function needs an item at 0 that holds a number, since neither step is checked here.
  player_.Do([&] { number = static_cast<int>(core_->GetItem(function, 0)->GetNumericValue().value()); });
  return number;
}

std::wstring Dialog::Value(FunctionID function) {
  std::wstring text;
  player_.Do([&] { text = core_->GetItem(function, 0)->GetTextValue().value(); });
  return text;
}

std::wstring Dialog::AnswerMessage(int button) { return player_.AnswerMessage(*this, button); }

}  // namespace workbench
