// The commands behind the settings by number: one class for each number, which reads or changes the functions of a
// settings core that the export has loaded from the caller's DEVMODE.
#pragma once

#include <windows.h>

#include <winspool.h>

#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "base/error_trap.h"
#include "core/ui_core.h"
#include "devmode/conv_page_dev.h"
#include "printer/core_creator.h"
#include "printer/core_manager.h"
#include "vqui.h"

class IUIResource;

namespace VQDI {

// What the three exports and every command answer: VQDD_OK or one of the failures of the public header.
using VqddResult = int;
// The driver's half of the DEVMODE in the caller's record.
using DevmodePrivate = std::array<BYTE, kDevmodePrivateSize>;

// What one call builds: the printer's settings core with the caller's DEVMODE in it, the model information and
// strings, and the converter that makes the DEVMODE again. Nothing of it outlives the call.
class VqddSession {
 public:
  // The printer handle stays the caller's.
  bool VqddSetupCore(HANDLE printer, const DEVMODEW* devmode) noexcept;

  UICore::IUICore& GetCore() const noexcept { return *creator_.Core(); }
  UIProc::CUIPageResource& Strings() noexcept { return model_.Strings(); }
  const UIProc::CLogPrinter& LogPrinter() const noexcept { return model_.LogPrinter(); }
  const UIProc::CUIInfo& UIInfo() const noexcept { return model_.UIInfo(); }
  const UserIF::CPrinterHandleInfo& PrinterInfo() const noexcept { return creator_.PrinterInfo(); }
  DriverDevmode GetDEVMODE() { return devmodeConverter_.GetDEVMODE(GetCore()); }

 private:
  UserIF::CCreateUICoreMgr creator_;
  UserIF::CNeedUICoreMgr model_;
  CConvPageDev devmodeConverter_;
};

// What a command may use of the call.
class IVqdiData {
 public:
  virtual ~IVqdiData() = default;
  virtual UICore::IUICore& GetUICore() = 0;
  virtual IUIResource& GetUIResource() = 0;
  virtual const UIProc::CLogPrinter& GetLogPrinter() = 0;
  virtual const UIProc::CUIInfo& GetUIInfo() = 0;
  // Either may be null.
  virtual const PRINTER_INFO_2W* GetPrinterInfo() = 0;
  virtual const DRIVER_INFO_2W* GetDriverInfo() = 0;
};

// The caller's record, which may lie at any address. Only the named fields are read.
class RecordView {
 public:
  explicit RecordView(VqddDataRecord* record) noexcept : record_{record} {}

  DWORD Fields() const noexcept;
  bool HasField(DWORD field) const noexcept { return (Fields() & field) != 0; }
  BYTE* PublicPart() const noexcept;
  BYTE* PrivatePart() const noexcept;
  // Cut at the end of its field.
  std::string PrinterName() const;

 private:
  VqddDataRecord* record_;
};

// One setting number. Each operation answers a VQDD_ result; `out` and `value` have been checked by the export.
class CVqdiCmd : public CErrorTrap {
 public:
  virtual VqddResult GetRange(IVqdiData& context, RecordView record, void* out) = 0;
  virtual VqddResult GetData(IVqdiData& context, RecordView record, void* out) = 0;
  virtual VqddResult SetData(IVqdiData& context, RecordView record, ULONG_PTR value) = 0;
};

// Dispatches a number to its command. The manager holds the core that the caller's DEVMODE was moved into.
VqddResult VqdiGetRange(VqddSession& data, RecordView record, int id, void* out);
VqddResult VqdiGetData(VqddSession& data, RecordView record, int id, void* out);
// Also writes the new DEVMODE into the record when the command succeeds.
VqddResult VqdiSetData(VqddSession& data, RecordView record, int id, ULONG_PTR value);

// The one way in which every command changes a function: an item, or the number of a numeric function.
bool VqdiSetValue(UICore::IUICore& core, FunctionID function, uint32_t value);

// What the commands share.
std::optional<ItemID> CurrentItem(UICore::IUICore& core, FunctionID function);
bool IsCurrent(UICore::IUICore& core, FunctionID function, ItemID item);
bool IsVisible(UICore::IUICore& core, FunctionID function, ItemID item);
std::vector<ItemID> VisibleItems(UICore::IUICore& core, FunctionID function);
// An attribute of the current item.
std::optional<uint32_t> CurrentAttribute(UICore::IUICore& core, FunctionID function, std::wstring_view name);
// Fills a ItemListRecord, or gives only the count while its pointer is null.
void WriteItemList(void* out, std::span<const WORD> entries);
void WriteWord(void* out, WORD value);
inline WORD LowWord(ULONG_PTR value) noexcept { return static_cast<WORD>(value & 0xFFFF); }
// A pointer inside a caller's structure, which may lie at any address.
inline WORD* LoadWordPointer(const void* source) noexcept {
  WORD* pointer = nullptr;
  std::memcpy(&pointer, source, sizeof pointer);
  return pointer;
}

// The commands, one for each number.
// Copies (300).
class CCopies final : public CVqdiCmd {
 public:
  VqddResult GetRange(IVqdiData& context, RecordView record, void* out) override;
  VqddResult GetData(IVqdiData& context, RecordView record, void* out) override;
  VqddResult SetData(IVqdiData& context, RecordView record, ULONG_PTR value) override;
};
// Orientation (800); it has no range.
class COrient final : public CVqdiCmd {
 public:
  VqddResult GetRange(IVqdiData& context, RecordView record, void* out) override;
  VqddResult GetData(IVqdiData& context, RecordView record, void* out) override;
  VqddResult SetData(IVqdiData& context, RecordView record, ULONG_PTR value) override;
};
// Paper size (200), with zoom to the output paper.
class CPaperSize final : public CVqdiCmd {
 public:
  VqddResult GetRange(IVqdiData& context, RecordView record, void* out) override;
  VqddResult GetData(IVqdiData& context, RecordView record, void* out) override;
  VqddResult SetData(IVqdiData& context, RecordView record, ULONG_PTR value) override;
};
// The same in structures with a version and a size.
class CPaperSizeEx final : public CVqdiCmd {
 public:
  VqddResult GetRange(IVqdiData& context, RecordView record, void* out) override;
  VqddResult GetData(IVqdiData& context, RecordView record, void* out) override;
  VqddResult SetData(IVqdiData& context, RecordView record, ULONG_PTR value) override;
};
// Paper source (201).
class CPaperSource final : public CVqdiCmd {
 public:
  VqddResult GetRange(IVqdiData& context, RecordView record, void* out) override;
  VqddResult GetData(IVqdiData& context, RecordView record, void* out) override;
  VqddResult SetData(IVqdiData& context, RecordView record, ULONG_PTR value) override;
};
// Colour or black and white (801).
class CColor final : public CVqdiCmd {
 public:
  VqddResult GetRange(IVqdiData& context, RecordView record, void* out) override;
  VqddResult GetData(IVqdiData& context, RecordView record, void* out) override;
  VqddResult SetData(IVqdiData& context, RecordView record, ULONG_PTR value) override;
};
// Media by the item attribute "P" (202).
class CMedia final : public CVqdiCmd {
 public:
  VqddResult GetRange(IVqdiData& context, RecordView record, void* out) override;
  VqddResult GetData(IVqdiData& context, RecordView record, void* out) override;
  VqddResult SetData(IVqdiData& context, RecordView record, ULONG_PTR value) override;
};
// Pages per sheet and booklet.
class CThumbNail final : public CVqdiCmd {
 public:
  VqddResult GetRange(IVqdiData& context, RecordView record, void* out) override;
  VqddResult GetData(IVqdiData& context, RecordView record, void* out) override;
  VqddResult SetData(IVqdiData& context, RecordView record, ULONG_PTR value) override;
};
// Zoom by rate or to an output paper.
class CZoom final : public CVqdiCmd {
 public:
  VqddResult GetRange(IVqdiData& context, RecordView record, void* out) override;
  VqddResult GetData(IVqdiData& context, RecordView record, void* out) override;
  VqddResult SetData(IVqdiData& context, RecordView record, ULONG_PTR value) override;
};
// The form overlay, through the form library.
class COverlay final : public CVqdiCmd {
 public:
  VqddResult GetRange(IVqdiData& context, RecordView record, void* out) override;
  VqddResult GetData(IVqdiData& context, RecordView record, void* out) override;
  VqddResult SetData(IVqdiData& context, RecordView record, ULONG_PTR value) override;
};
// Halftones, in black and white only.
class CHalftone final : public CVqdiCmd {
 public:
  VqddResult GetRange(IVqdiData& context, RecordView record, void* out) override;
  VqddResult GetData(IVqdiData& context, RecordView record, void* out) override;
  VqddResult SetData(IVqdiData& context, RecordView record, ULONG_PTR value) override;
};
// TrueType fonts replaced by device fonts (817).
class CFontSubs final : public CVqdiCmd {
 public:
  VqddResult GetRange(IVqdiData& context, RecordView record, void* out) override;
  VqddResult GetData(IVqdiData& context, RecordView record, void* out) override;
  VqddResult SetData(IVqdiData& context, RecordView record, ULONG_PTR value) override;
};
// Two-sided printing with its binding edge and margins.
class CDuplex final : public CVqdiCmd {
 public:
  VqddResult GetRange(IVqdiData& context, RecordView record, void* out) override;
  VqddResult GetData(IVqdiData& context, RecordView record, void* out) override;
  VqddResult SetData(IVqdiData& context, RecordView record, ULONG_PTR value) override;
};
// Resolution in dots per inch (400).
class CResolution final : public CVqdiCmd {
 public:
  VqddResult GetRange(IVqdiData& context, RecordView record, void* out) override;
  VqddResult GetData(IVqdiData& context, RecordView record, void* out) override;
  VqddResult SetData(IVqdiData& context, RecordView record, ULONG_PTR value) override;
};
// Turned by half a turn (505).
class CUpsideDown final : public CVqdiCmd {
 public:
  VqddResult GetRange(IVqdiData& context, RecordView record, void* out) override;
  VqddResult GetData(IVqdiData& context, RecordView record, void* out) override;
  VqddResult SetData(IVqdiData& context, RecordView record, ULONG_PTR value) override;
};
// The offsets of the front page (415, 416).
class COffset final : public CVqdiCmd {
 public:
  VqddResult GetRange(IVqdiData& context, RecordView record, void* out) override;
  VqddResult GetData(IVqdiData& context, RecordView record, void* out) override;
  VqddResult SetData(IVqdiData& context, RecordView record, ULONG_PTR value) override;
};
// Last page first (537).
class CBackward final : public CVqdiCmd {
 public:
  VqddResult GetRange(IVqdiData& context, RecordView record, void* out) override;
  VqddResult GetData(IVqdiData& context, RecordView record, void* out) override;
  VqddResult SetData(IVqdiData& context, RecordView record, ULONG_PTR value) override;
};
// Collation (502).
class CCollate final : public CVqdiCmd {
 public:
  VqddResult GetRange(IVqdiData& context, RecordView record, void* out) override;
  VqddResult GetData(IVqdiData& context, RecordView record, void* out) override;
  VqddResult SetData(IVqdiData& context, RecordView record, ULONG_PTR value) override;
};
// The output tray, and the mailbox number.
class CFaceupDown final : public CVqdiCmd {
 public:
  VqddResult GetRange(IVqdiData& context, RecordView record, void* out) override;
  VqddResult GetData(IVqdiData& context, RecordView record, void* out) override;
  VqddResult SetData(IVqdiData& context, RecordView record, ULONG_PTR value) override;
};
// Media by the item attribute "Q" (202).
class CMType final : public CVqdiCmd {
 public:
  VqddResult GetRange(IVqdiData& context, RecordView record, void* out) override;
  VqddResult GetData(IVqdiData& context, RecordView record, void* out) override;
  VqddResult SetData(IVqdiData& context, RecordView record, ULONG_PTR value) override;
};

}  // namespace VQDI
