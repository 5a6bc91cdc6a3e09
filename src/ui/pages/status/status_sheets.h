// The printer's own status sheets: a short raw job that has the printer compose one, or a page printed through the
// driver whose DEVMODE names the sheet.
#pragma once

#include <windows.h>

#include <string_view>

#include "base/bytes.h"
#include "printer/driver_devmode.h"
#include "ui/framework/controls/buttons.h"

namespace UICore {
class CUICore;
}

class CConvPageDev;

namespace UIProc {

// The job-language text of the raw job, one entry a write.
std::span<const std::string_view> StatusSheetJob(bool firstForm) noexcept;
// False when the job could not be started or a write failed; such a job is aborted.
bool SendStatusSheetJob(const CComCtrl& control);
bool PrintStatusSheetThroughDriver(UICore::CUICore* core, CConvPageDev& converter, std::wstring_view printer,
                                   StatusSheetKind kind, int slot);

class CPrintStatusSheetButton : public CButton {
 public:
  using CButton::CButton;

  bool OnClick() override;
  CtrlState FilterState(CtrlState state) override;
};

template <StatusSheetKind kKind>
class CStatusSheetButtonTmpl : public CButton {
 public:
  using CButton::CButton;

  bool OnClick() override;
};
using CConfigButton = CStatusSheetButtonTmpl<StatusSheetKind::kConfiguration>;
using CSupplyButton = CStatusSheetButtonTmpl<StatusSheetKind::kSupplies>;
using CUsageButton = CStatusSheetButtonTmpl<StatusSheetKind::kUsageHistory>;

class CReserveJobsButton : public CButton {
 public:
  using CButton::CButton;

  bool OnClick() override;
  CtrlState FilterState(CtrlState state) override;
};

class CConsumablesInfoButton : public CButton {
 public:
  using CButton::CButton;

  bool OnClick() override;
  CtrlState FilterState(CtrlState state) override;
};

}  // namespace UIProc
