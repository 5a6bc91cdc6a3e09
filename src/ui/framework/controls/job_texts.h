// The user name, job name and password under which the printer holds a confidential job.
#pragma once

#include <string_view>

#include "ui/framework/controls/texts.h"

namespace UIProc {

// The model may restrict the characters. The name travels as ANSI text, so it must survive that.
class CUserNameText : public CText {
 public:
  using CText::CText;

  void Init() override;
  bool CheckText(std::wstring_view text) const override;
};

class CJobNameText : public CUserNameText {
 public:
  using CUserNameText::CUserNameText;
};

// Digits, unless the model allows more.
class CPasswordText : public CText {
 public:
  using CText::CText;

  void Init() override;
};

// For the dialog that asks for the three as a job starts. They can be typed whatever the rules say, and each keystroke
// refreshes the dialog, whose OK button waits for them.
template <typename Text>
class CPasswordTextTmpl : public Text {
 public:
  using Text::Text;

  void Init() override {
    this->commitScope_ = kRefreshAll;
    Text::Init();
  }
  CtrlState FilterState(CtrlState /*state*/) override { return CTRLSTATE_NORMAL; }
};

}  // namespace UIProc
