// The main page's choice between colour and monochrome.
#pragma once

#include "ui/framework/controls/buttons.h"

namespace UIProc {

// On a Japanese model a change also leaves the named mode, which was made for the other choice.
class CColRadio : public CRadio {
 public:
  using CRadio::CRadio;

  bool OnClick() override;
};

using CMonoRadioBasic = CColRadio;

}  // namespace UIProc
