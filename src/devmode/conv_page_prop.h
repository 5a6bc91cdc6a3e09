// Moves the printer-wide settings between the device-property block and the settings core.
#pragma once

#include "devmode/conv_data.h"
#include "printer/device_property.h"

class IConvProp : public CConvData {
 public:
  // A block is zero wherever no setting of the model lives.
  virtual DeviceProperty GetDeviceProperty(UICore::IUICore& core) = 0;
  virtual DeviceProperty GetDefaultDeviceProperty(UICore::IUICore& core) = 0;
  static constexpr DWORD GetSize() noexcept { return sizeof(DeviceProperty); }
};

class CConvPageProp : public IConvProp {
 public:
  // Without a block the core stays as it is. A value that the model does not offer is passed over.
  void SetDevicePropertytoUICore(const DeviceProperty* block, UICore::IUICore& core);
  DeviceProperty GetDeviceProperty(UICore::IUICore& core) override { return Build(core, kFromCurrent); }
  DeviceProperty GetDefaultDeviceProperty(UICore::IUICore& core) override { return Build(core, kFromDefault); }

 private:
  DeviceProperty Build(UICore::IUICore& core, ValueSource source);
  void ConvertSetting(FunctionID setting, DeviceProperty& block, Conversion how);
  void ConvertMemory(DeviceProperty& block, Conversion how);
  // The optional paper sources, and the optional output trays.
  void ConvertOptionSources(DeviceProperty& block, Conversion how);
  void ConvertOption906(DeviceProperty& block, Conversion how);
  void ConvertOptions(FunctionID options, FunctionID trays, DeviceOptions& lists, Conversion how);
  void ConvertSourceAttributes(DeviceProperty& block, Conversion how);
  std::optional<ItemID> FindTrayOfOption(FunctionID trays, ItemID option) const;
};
