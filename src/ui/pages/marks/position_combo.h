// The list of a stamp's positions.
#pragma once

#include "ui/framework/controls/lists.h"

namespace UIProc {

// Choosing the current position counts as a change too, so that its recommendations are applied again.
class CPosCombo : public CCombo {
 public:
  using CCombo::CCombo;

  bool IsChanged() const override { return true; }
};

}  // namespace UIProc
