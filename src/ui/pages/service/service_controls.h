// The version page and its trace log, and the button that starts the maker's driver update program.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/statics.h"
#include "ui/pages/common/dialog_buttons.h"

namespace UIProc {

class CDriverUpdateButton : public CButton {
 public:
  using CButton::CButton;

  bool OnClick() override;
  CtrlState FilterState(CtrlState state) override;
  // Starts nothing when a piece of the command is missing.
  bool RunUpdateTool(HANDLE printer, HWND owner) const;
};

// The update program's switches: the driver, its data file, the owner window and the language.
std::string UpdateToolParameters(std::string_view driver, std::string_view dataFile, HWND owner, LANGID language);
// The language that the user chose for the printer, or else that of the UI strings.
LANGID UpdateToolLanguage(const CComCtrl& control);

class CVersionStatic : public CStatic {
 public:
  using CStatic::CStatic;

  void Init() override;
};

class CCopyrightStatic : public CStatic {
 public:
  using CStatic::CStatic;

  void Init() override;
};

// Shows the helper program's version; greyed when the status module told nothing of it.
class CVersionSeraphButton : public CButton {
 public:
  using CButton::CButton;

  void Init() override;
  CtrlState FilterState(CtrlState /*state*/) override { return state_; }
  bool OnClick() override;

 private:
  CtrlState state_ = CTRLSTATE_GRAYED;
};

// The version page's own OK button, which takes the focus.
class CAboutOKButton : public COKButton {
 public:
  using COKButton::COKButton;

  void Init() override;
};

// Where every process with the driver writes its trace.
std::optional<std::wstring> TraceLogPath();
bool SaveTraceLogAs(HWND owner, const std::wstring& log);

class CTraceSaveButton : public CButton {
 public:
  using CButton::CButton;

  bool OnClick() override;
};

class CTraceDeleteButton : public CButton {
 public:
  using CButton::CButton;

  bool OnClick() override;
};

class CTraceUpdateButton : public CButton {
 public:
  using CButton::CButton;

  bool OnClick() override;
};

}  // namespace UIProc
