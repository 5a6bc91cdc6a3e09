// Moves a job's settings between the driver's DEVMODE and the settings core, and decides how far a record is trusted.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "devmode/conv_data.h"
#include "printer/device_property.h"
#include "printer/driver_devmode.h"

namespace UIProc {
class CLogPrinter;
}
namespace UserIF {
class CCreateUICoreMgr;
class CNeedUICoreMgr;
}  // namespace UserIF

class IConvDev : public CConvData {
 public:
  // A record keeps, of the one that was loaded, every byte in which no setting of the model lives.
  virtual DriverDevmode GetDEVMODE(UICore::IUICore& core) = 0;
  virtual DriverDevmode GetDefaultDEVMODE(UICore::IUICore& core) = 0;
  static constexpr DWORD GetSize() noexcept { return kDevmodeSize; }
};

// Call Init once, then load and build as often as needed. A caller's record may be of any size, version and driver,
// and lie at any address.
class CConvPageDev : public IConvDev {
 public:
  // Chooses between the caller's record, the printer's stored one and the defaults, by the locator's CfgxNum. Only
  // `modelInfo` must outlive the call. With `addForms`, loading adds the printer's forms to the paper lists.
  bool Init(HANDLE printer, const DEVMODEW* devmode, const UserIF::CCreateUICoreMgr& context,
            UserIF::CNeedUICoreMgr* modelInfo, bool addForms, const DeviceProperty* block) noexcept;
  // `devmode` is the record that Init was given. A value that the core refuses is no failure.
  bool SetDEVMODEtoUICore(const DEVMODEW* devmode, UICore::IUICore& core);

  DriverDevmode GetDEVMODE(UICore::IUICore& core, ValueSource source);
  DriverDevmode GetDEVMODE(UICore::IUICore& core) override { return GetDEVMODE(core, kFromCurrent); }
  DriverDevmode GetDefaultDEVMODE(UICore::IUICore& core) override { return GetDEVMODE(core, kFromDefault); }

  // Null unless the record has the size of ours; it need not be valid.
  static std::unique_ptr<DriverDevmode> DuplicateDevmode(const DEVMODEW* devmode);
  // The record in hexadecimal for the trace log, without its password. `fallback` stands in for a null one.
  static std::string DumpDevmode(const DEVMODEW* devmode, const DEVMODEW* fallback, int cfgxNum, bool incoming);

 private:
  struct MarkKind;
  static const MarkKind kStampMark;
  static const MarkKind kTintMark;

  // conv_page_dev.cpp: whole records.
  void ChooseRecord(const DEVMODEW* devmode, const DEVMODEW* printerRecord);
  void TakeRecord(const DriverDevmode& record);
  void SetDefaultDevmode();
  bool LoadInputDEVMODE(const DEVMODEW* devmode);
  bool TakeOverlayOfSource();
  bool ConvertSettings(std::span<const FunctionID> settings, Conversion how);
  bool ConvertListedSettings(Conversion how);
  void ConvertAllToRecord(ValueSource source);
  void FillRenderBlock(const UIProc::CLogPrinter& model);
  const UIProc::CLogPrinter* model() const noexcept;
  bool IsJapaneseModel() const noexcept;

  // upgrade.cpp: records of older versions and of other drivers.
  bool UpgradeDevmode(const DEVMODEW* devmode);

  // convert_settings.cpp: the dispatcher, and the settings that need more than a table's row.
  bool ConvertSetting(FunctionID setting, Conversion how);
  void ConvertGeneric(FunctionID setting, Conversion how);
  void ConvertDevmodeField(const ConvFieldDesc& row, Conversion how) override;
  void ConvertNibbleField(const ConvFieldDesc& row, std::span<BYTE> record, Conversion how) override;
  const DriverDevmode* RecordWith(DWORD field) const noexcept;
  void ConvertWord(FunctionID setting, WORD& field, Conversion how);
  bool IsHeaderForced() const;
  void ConvertJobText(FunctionID setting, std::span<char> field, Conversion how);
  void ConvertUserName(Conversion how);
  void ConvertJobName(Conversion how);
  void ConvertPassword(Conversion how);
  void ConvertJobCorral(Conversion how);
  void ConvertFontSubstitution(Conversion how);
  void ConvertEquipmentMode(Conversion how);
  void Convert598(Conversion how);
  void Convert831(Conversion how);

  // convert_layout.cpp: how pages are put on sheets.
  void ConvertCollate(Conversion how);
  bool CanCollateInPrinter() const;
  void ConvertDuplex(Conversion how);
  void ConvertBindingEdge(Conversion how);
  void ConvertBooklet(Conversion how);
  void ConvertPageMergeCount(Conversion how);
  void ConvertPageMergeOrder(FunctionID setting, ItemID mode, Conversion how);

  // convert_quality.cpp: resolution and colour.
  void ConvertResolution(Conversion how);
  void Convert419(Conversion how);
  void SetActiveResolution(DevmodeResolution resolution, ValueSource source);
  void ConvertManualSetting(Conversion how);
  void ConvertHalftone(Conversion how);
  void ConvertIcm(Conversion how);
  void Convert214(Conversion how);
  void Convert216(Conversion how);
  void Convert219(Conversion how);
  void Convert220(Conversion how);

  // convert_paper.cpp: papers, sources and media.
  void ConvertPaperSize(Conversion how);
  void LoadPaperSize();
  void StorePaperSize(ValueSource source);
  void ConvertOutputPaperSize(Conversion how);
  void SetUserPaperAttributes(DevmodePaperSize size);
  void SelectOutputPaper(ItemID paper);
  ValueSource ApplyLocalePaper(FunctionID setting, ValueSource source);
  void FillRenderPaper(DevmodeRenderPaper& paper, FunctionID setting, ItemID item, SIZE size);
  DevmodePrintableSize GetPrintableSize(FunctionID setting, ItemID paper) const;
  void ConvertZoomRate(Conversion how);
  int32_t ComputeFitZoom() const;
  void ConvertPaperSource(Conversion how);
  ItemID MapSourceCode(uint32_t code) const;
  void ConvertMediaType(Conversion how);

  // system_forms.cpp
  void AddSystemForms(ItemID paper);

  // convert_marks.cpp: what is laid over the page.
  bool ConvertFormOverlay(Conversion how);
  bool ConvertFormMode(Conversion how);
  bool ConvertFormName(Conversion how);
  bool ConvertFuncLevel(Conversion how);
  void ConvertOverlayField(FunctionID setting, Conversion how);
  bool ConvertStampOn(Conversion how);
  bool ConvertTintBlockOn(Conversion how);
  bool LoadMarkSwitch(const MarkKind& kind, DWORD field, DWORD mask);
  void ConvertMarkRecord(const MarkKind& kind, StampRecord& mark, Conversion how);
  void ConvertStampRecord(Conversion how);
  void ConvertTintRecord(Conversion how);
  void LoadMark(const MarkKind& kind, const StampRecord& mark);
  bool IsMarkStored(const MarkKind& kind, const StampRecord& mark) const;
  void StoreMark(const MarkKind& kind, StampRecord& mark, ValueSource source);
  void StoreMarkForPrinting(const MarkKind& kind, StampRecord& mark);
  StampRecord BuildMark(const MarkKind& kind, bool administrator) const;
  bool TestMarkColour(const MarkKind& kind) const;

  DriverDevmode record_{};
  // The printer's own record. It supplies the public fields that a caller's does not mark as valid.
  std::unique_ptr<DriverDevmode> stored_;
  HANDLE printer_ = nullptr;
  UserIF::CNeedUICoreMgr* modelInfo_ = nullptr;
  std::optional<DWORD> adminHeaderItems_;
  std::optional<std::wstring> deviceName_;
  std::optional<std::string> moduleName_;
  int cfgxNum_ = 0;
  bool addForms_ = false;
  bool partlyTrusted_ = false;    // Only the settings of FID_DEVMODE_SETTING_LIST are loaded.
  bool useDefaults_ = false;      // Nothing is loaded.
  bool invalidInput_ = false;     // The caller's record has to be upgraded.
  bool skipValidation_ = false;   // The upgraded record goes back without passing through the core.
  bool publicTableOnly_ = false;  // The private fields of the tables stay as they are.
};
