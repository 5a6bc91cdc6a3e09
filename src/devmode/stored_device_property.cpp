#include "devmode/stored_device_property.h"

#include <string>

#include "base/bytes.h"
#include "base/error_trap.h"
#include "devmode/conv_page_prop.h"
#include "devmode/data_manager.h"
#include "storage/locator.h"
#include "storage/printer_data.h"

namespace {

// What the spooler, the port monitor and the bidirectional library look up in the printer's data.
struct ModuleValue {
  const wchar_t* value;
  DriverInfoIndex name;
};

constexpr ModuleValue kModuleValues[] = {
    {L"SPLUserModePrinterDriver", DriverInfoIndex::kUMDModuleNT4},
    {L"XBPBIDIName", DriverInfoIndex::kXBPBidi},
    {L"XBAPI4Name", DriverInfoIndex::kXBAPI4Name},
    {L"XBAPIx32Name", DriverInfoIndex::kXBAPIx32Name},
    {L"XBAPIx64Name", DriverInfoIndex::kXBAPIx64Name},
    {L"XBPLPT4Name", DriverInfoIndex::kXBLPT4Name},
};

void WriteModuleNames(HANDLE printer, const UICore::IFilePath& locator) {
  const CNamePageAnswer names{locator};
  for (const ModuleValue& module : kModuleValues) {
    const auto name = names.GetName(module.name);
    if (!name) continue;
    const DWORD error = WritePrinterData(printer, module.value, BytesOfText(*name + L'\0'), REG_SZ);
    if (error != ERROR_SUCCESS) SetLastError(error);
  }
}

}  // namespace

std::optional<DeviceProperty> ReadDeviceProperty(HANDLE printer) noexcept {
  DeviceProperty block;
  if (VQREG::CVQRegProp::GetDeviceProperty(printer, WritableBytesOf(block)) != ERROR_SUCCESS) return std::nullopt;
  return block;
}

bool ApplyDevicePropertyData(UICore::IUICore& core, HANDLE printer) noexcept {
  const auto block = ReadDeviceProperty(printer);
  return block && Attempt([&] { CConvPageProp{}.SetDevicePropertytoUICore(&*block, core); });
}

bool WriteDevicePropertyToPrinterData(HANDLE printer) noexcept {
  if (!printer) return false;
  if (ReadDeviceProperty(printer)) return true;

  return Guarded(false, [&] {
    UIProc::CDataMgr data;
    if (!data.Init(printer, nullptr, kCfgxUpdate, {.resources = {.fillUIInfo = true}})) return false;
    const DeviceProperty block = data.PropertyConverter().GetDeviceProperty(data.GetCore());
    const bool stored = VQREG::CVQRegProp::SetDeviceProperty(printer, BytesOf(block)) == ERROR_SUCCESS;

    WriteModuleNames(printer, data.Locator());
    if (!data.LogPrinter().SpeaksVqpls() && data.UIInfo().Has(UIProc::kUiCapsRaiseMonitorPriority)) {
      WritePrinterData(printer, L"LPT_MonitorPRIUp", BytesOf(DWORD{1}), REG_DWORD);
    }
    return stored;
  });
}
