// The buttons that start the maker's helper programs, and the controls that ask the printer for its status now or
// stop the driver from asking.
#pragma once

#include <string>

#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/statics.h"

namespace UIProc {

class CSimpleStatusButton : public CButton {
 public:
  using CButton::CButton;

  bool OnClick() override;
  CtrlState FilterState(CtrlState state) override;
};

class CNoticeSettingButton : public CButton {
 public:
  using CButton::CButton;

  bool OnClick() override;
  CtrlState FilterState(CtrlState state) override;
};

// The group of the two buttons above, which goes with them.
class CQMONGroup : public CStatic {
 public:
  using CStatic::CStatic;

  void Init() override { Refresh(kWithDependents); }
  CtrlState FilterState(CtrlState state) override;
};

class COrderOnlineButton : public CButton {
 public:
  using CButton::CButton;

  bool OnClick() override;
  CtrlState FilterState(CtrlState state) override;
};

// Opens the jobs that wait in the preview program.
class CExecuteJobConPrvButton : public CButton {
 public:
  using CButton::CButton;

  bool OnClick() override;
  CtrlState FilterState(CtrlState state) override;
};

// Its bound setting shows whether a query runs: item 1 while it does, 2 after.
class CGetInformationButton : public CButton {
 public:
  using CButton::CButton;

  bool OnClick() override;
  bool StoreValue(Propagation propagation) override;

 private:
  ItemID value_ = kOff;
};

class CDispTonerRadio : public CRadio {
 public:
  using CRadio::CRadio;

  bool OnClick() override;
};

class CNoDispTonerRadio : public CRadio {
 public:
  using CRadio::CRadio;

  bool OnClick() override;
};

// The command line of the preview program: the quoted path, then the driver, the printer and the user in one quoted
// argument, with every double quote of theirs made "!".
std::wstring JobPreviewCommandLine(const std::wstring& program, std::wstring driver, std::wstring printer,
                                   std::wstring user);

}  // namespace UIProc
