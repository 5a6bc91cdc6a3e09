// A model of a few lines with one dialog, for tests of the kinds of control. It runs in the test's own process, so that
// a test sees both the windows and the settings behind them.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/xml/xml_core.h"
#include "host/spooler/model.h"
#include "host/ui/user.h"
#include "ui/framework/controls/factory.h"
#include "ui/framework/managers/ui_proc_mgr.h"

namespace workbench {

inline constexpr UINT kDialogId = 1250;

// What the model's strings 1 and 2 say; messages of a test's rules use them.
inline constexpr auto kWarningText = L"It costs more.";
inline constexpr auto kRefusalText = L"It jams.";

struct WindowKind {
  UINT windowClass;
  DWORD style;
  UIProc::CtrlVariant variant;  // CTRLVARIANT_BY_ID makes no object.
};

inline constexpr WindowKind kCheckBox{0x80, BS_AUTOCHECKBOX, UIProc::CTRLVARIANT_CHECKBOX};
inline constexpr WindowKind kRadio{0x80, BS_AUTORADIOBUTTON, UIProc::CTRLVARIANT_RADIO};
inline constexpr WindowKind kEdit{0x81, WS_BORDER | ES_AUTOHSCROLL, UIProc::CTRLVARIANT_TEXT};
inline constexpr WindowKind kLines{0x81, ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, UIProc::CTRLVARIANT_TEXT};
inline constexpr WindowKind kBareEdit{0x81, WS_BORDER | ES_AUTOHSCROLL, UIProc::CTRLVARIANT_BY_ID};
inline constexpr WindowKind kSpinEdit{0x81, WS_BORDER | ES_AUTOHSCROLL, UIProc::CTRLVARIANT_SPINTEXT};
inline constexpr WindowKind kUpDown{134, UDS_SETBUDDYINT, UIProc::CTRLVARIANT_BY_ID};
inline constexpr WindowKind kLabel{0x82, SS_LEFT, UIProc::CTRLVARIANT_STATIC};
inline constexpr WindowKind kBareLabel{0x82, SS_LEFT, UIProc::CTRLVARIANT_BY_ID};
inline constexpr WindowKind kMultiList{0x83, LBS_MULTIPLESEL | LBS_NOTIFY, UIProc::CTRLVARIANT_TEXTAREA};
inline constexpr WindowKind kCombo{0x85, CBS_DROPDOWNLIST, UIProc::CTRLVARIANT_COMBO};
inline constexpr WindowKind kSlider{141, TBS_HORZ, UIProc::CTRLVARIANT_SLIDER};

struct Widget {
  UINT id;
  WindowKind kind;
  FunctionID function = 0;
  int item = -1;
};

// The texts are the contents of the model's elements.
struct Description {
  std::string functions;
  std::string prohibits;
  std::string priority;
  std::string pageMarks;
  std::string dependencies;
  // The dialog also has the Default and Cancel buttons.
  std::vector<Widget> widgets;
  // Adds controls of classes that no variant names.
  std::function<void(UIProc::CPsDlgObj&)> addControls;
  UIProc::UIMode mode = UIProc::UIMODE_NORMAL;
};

// An on/off function. `rules` are the function's own hide and disable rules.
std::string OnOff(FunctionID function, ItemID initial, const std::string& rules = {}, int flags = 0);
// Forbids the two items together, with kRefusalText.
std::string Prohibit(FunctionID function, ItemID item, FunctionID other, ItemID otherItem);

// The loaded model, without windows.
class Settings {
 public:
  explicit Settings(const Description& description);

  UIProc::CUIProcMgr& manager() { return manager_; }
  UICore::CUICore& core() { return manager_.GetUICore(); }

 private:
  host::Model files_;
  UIProc::CUIProcMgr manager_{nullptr, UIProc::kMayChange, UIProc::SheetKind::kDocument};
};

// The model's dialog, open.
class Dialog : public host::Dialog {
 public:
  explicit Dialog(Description description);

  host::User& user() { return player_; }
  // Each looks at the settings on the dialog's own thread.
  std::optional<ItemID> Item(FunctionID function);
  int Number(FunctionID function);
  std::wstring Value(FunctionID function);
  // Gives the text of the message box that is open, and answers it.
  std::wstring AnswerMessage(int button = IDOK);

 private:
  void Run();

  Description description_;
  UICore::CUICore* core_ = nullptr;
  host::User player_;
};

}  // namespace workbench
