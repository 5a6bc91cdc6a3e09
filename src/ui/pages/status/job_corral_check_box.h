// The check box that hands jobs to the job-combining program.
#pragma once

#include <string>

#include "ui/framework/controls/buttons.h"

namespace UIProc {

class CQuillonCheckBox : public CCheckBox {
 public:
  using CCheckBox::CCheckBox;

  CtrlState FilterState(CtrlState state) override;
  // Ticking it shows a warning that the user can hide.
  bool OnClick() override;

 private:
  std::wstring BuildWarningText() const;
};

}  // namespace UIProc
