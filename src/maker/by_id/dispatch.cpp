// Finds the command of a number, runs it on a fresh object, and writes a changed DEVMODE back into the record.
#include <algorithm>
#include <cstring>
#include <memory>

#include "base/bytes.h"
#include "devmode/conv_page_prop.h"
#include "devmode/stored_device_property.h"
#include "maker/by_id/commands.h"

namespace VQDI {
namespace {

// The operation's view of the call, and the holder of one command class.
class IVqdi {
 public:
  virtual ~IVqdi() = default;
  virtual int GetRange(RecordView record, void* out) = 0;
  virtual int GetData(RecordView record, void* out) = 0;
  virtual int SetData(RecordView record, ULONG_PTR value) = 0;
};

template <typename T>
class CVqdi final : public CErrorTrap, public IVqdi, public IVqdiData {
 public:
  explicit CVqdi(VqddSession& data) : data_{data} {}

  int GetRange(RecordView record, void* out) override {
    return Run([&](T& command) { return command.GetRange(*this, record, out); });
  }
  int GetData(RecordView record, void* out) override {
    return Run([&](T& command) { return command.GetData(*this, record, out); });
  }
  int SetData(RecordView record, ULONG_PTR value) override {
    return Run([&](T& command) { return command.SetData(*this, record, value); });
  }

  UICore::IUICore& GetUICore() override { return data_.GetCore(); }
  IUIResource& GetUIResource() override { return data_.Strings(); }
  const UIProc::CLogPrinter& GetLogPrinter() override { return data_.LogPrinter(); }
  const UIProc::CUIInfo& GetUIInfo() override { return data_.UIInfo(); }
  const PRINTER_INFO_2W* GetPrinterInfo() override { return data_.PrinterInfo().Printer(); }
  const DRIVER_INFO_2W* GetDriverInfo() override { return data_.PrinterInfo().Driver(); }

 private:
  template <typename Operation>
  static int Run(Operation&& operation) noexcept {
    return Guarded(int{VQDD_FAILED}, [&]() -> int {
      T command;
      return operation(command);
    });
  }

  VqddSession& data_;
};

using HolderFactory = std::unique_ptr<IVqdi> (*)(VqddSession&);

template <typename T>
std::unique_ptr<IVqdi> MakeHolder(VqddSession& data) {
  return std::make_unique<CVqdi<T>>(data);
}

struct CommandRow {
  int id;
  HolderFactory make;
};

// The orientation has no range, so the range operation does not list it.
constexpr CommandRow kCommands[] = {
    {VQDD_ID_COPIES, MakeHolder<CCopies>},
    {VQDD_ID_ORIENT, MakeHolder<COrient>},
    {VQDD_ID_PAPER_SIZE, MakeHolder<CPaperSize>},
    {VQDD_ID_PAPER_SOURCE, MakeHolder<CPaperSource>},
    {VQDD_ID_COLOR, MakeHolder<CColor>},
    {VQDD_ID_MEDIA, MakeHolder<CMedia>},
    {VQDD_ID_THUMBNAIL, MakeHolder<CThumbNail>},
    {VQDD_ID_ZOOM, MakeHolder<CZoom>},
    {VQDD_ID_OVERLAY, MakeHolder<COverlay>},
    {VQDD_ID_HALFTONE, MakeHolder<CHalftone>},
    {VQDD_ID_FONT_SUBS, MakeHolder<CFontSubs>},
    {VQDD_ID_DUPLEX, MakeHolder<CDuplex>},
    {VQDD_ID_RESOLUTION, MakeHolder<CResolution>},
    {VQDD_ID_UPSIDE_DOWN, MakeHolder<CUpsideDown>},
    {VQDD_ID_OFFSET, MakeHolder<COffset>},
    {VQDD_ID_PAPER_SIZE_EX, MakeHolder<CPaperSizeEx>},
    {VQDD_ID_BACKWARD, MakeHolder<CBackward>},
    {VQDD_ID_COLLATE, MakeHolder<CCollate>},
    {VQDD_ID_FACEUP_DOWN, MakeHolder<CFaceupDown>},
    {VQDD_ID_MTYPE, MakeHolder<CMType>},
};

// Numbers that a printer of this family never offers.
constexpr int kRefused[] = {240, 250, 290, 300, 310, 320, 330, 340};

std::unique_ptr<IVqdi> HolderFor(VqddSession& data, int id) {
  for (const CommandRow& row : kCommands)
    if (row.id == id) return row.make(data);
  return nullptr;
}

template <typename Operation>
int Dispatch(VqddSession& data, int id, bool hasRange, Operation&& operation) {
  if (std::ranges::find(kRefused, id) != std::end(kRefused)) return VQDD_NOT_OFFERED;
  if (hasRange && id == VQDD_ID_ORIENT) return VQDD_BAD_ARGUMENT;
  const auto holder = HolderFor(data, id);
  return holder ? operation(*holder) : VQDD_BAD_ARGUMENT;
}

}  // namespace

bool VqddSession::VqddSetupCore(HANDLE printer, const DEVMODEW* devmode) noexcept {
  return Attempt([&] {
    ThrowUnless(creator_.Create(printer, kCfgxFull, UserIF::kWithoutUserFiles) && creator_.Load());
    UICore::IUICore& core = GetCore();
    const UserIF::ResourceOptions resources{.fillUIInfo = true};
    ThrowUnless(model_.Init(core, creator_.Locator(), resources));
    core.SetStringResource(&model_.Strings());
    const std::optional<DeviceProperty> block = ReadDeviceProperty(printer);
    ThrowUnless(
        devmodeConverter_.Init(printer, devmode, creator_, &model_, /*addForms=*/false, block ? &*block : nullptr));
    // A printer without its installed options has not been set up, and is not served.
    ThrowUnless(block.has_value());
    CConvPageProp{}.SetDevicePropertytoUICore(&*block, core);
    ThrowUnless(devmodeConverter_.SetDEVMODEtoUICore(devmode, core));
  });
}

DWORD RecordView::Fields() const noexcept { return LoadUnaligned<DWORD>(PublicPart() + offsetof(DEVMODEW, dmFields)); }

BYTE* RecordView::PublicPart() const noexcept {
  return reinterpret_cast<BYTE*>(record_) + LoadUnaligned<SHORT>(&record_->publicOffset);
}

BYTE* RecordView::PrivatePart() const noexcept {
  return reinterpret_cast<BYTE*>(record_) + LoadUnaligned<SHORT>(&record_->privateOffset);
}

std::string RecordView::PrinterName() const {
  const char* name = record_->printerName;
  return {name, strnlen(name, sizeof record_->printerName)};
}

VqddResult VqdiGetRange(VqddSession& data, RecordView record, int id, void* out) {
  if (!out) return VQDD_BAD_ARGUMENT;
  return Dispatch(data, id, true, [&](IVqdi& holder) { return holder.GetRange(record, out); });
}

VqddResult VqdiGetData(VqddSession& data, RecordView record, int id, void* out) {
  if (!out) return VQDD_BAD_ARGUMENT;
  return Dispatch(data, id, false, [&](IVqdi& holder) { return holder.GetData(record, out); });
}

VqddResult VqdiSetData(VqddSession& data, RecordView record, int id, ULONG_PTR value) {
  return Guarded(int{VQDD_FAILED}, [&]() -> int {
    const int result = Dispatch(data, id, false, [&](IVqdi& holder) { return holder.SetData(record, value); });
    if (result != VQDD_OK) return result;
    DriverDevmode changed = data.GetDEVMODE();
    changed.ClearTransientFlags();
    const auto* bytes = reinterpret_cast<const BYTE*>(&changed);
    std::memcpy(record.PublicPart(), bytes, sizeof(DEVMODEW));
    std::memcpy(record.PrivatePart(), bytes + sizeof(DEVMODEW), sizeof(DevmodePrivate));
    return VQDD_OK;
  });
}

bool VqdiSetValue(UICore::IUICore& core, FunctionID function, uint32_t value) {
  const FunctionType type = core.GetFunctionType(function);
  if (type != FUNCTION_TYPE_NUMERIC && type != FUNCTION_TYPE_NUMERIC_DECIMAL) {
    const Propagation propagation = core.HasRecommend(function, value) ? kPropagate : kNoPropagate;
    return core.SetCurrentItemID(function, value, propagation);
  }
  const auto item = core.GetCurrentItemID(function);
  if (!item || !core.SetNumericValue(function, value)) return false;
  const Propagation propagation = core.HasRecommend(function, *item) ? kPropagate : kNoPropagate;
  return core.SetCurrentItemID(function, *item, propagation);
}

std::optional<ItemID> CurrentItem(UICore::IUICore& core, FunctionID function) {
  return core.GetCurrentItemID(function);
}

bool IsCurrent(UICore::IUICore& core, FunctionID function, ItemID item) {
  return core.GetCurrentItemID(function) == item;
}

bool IsVisible(UICore::IUICore& core, FunctionID function, ItemID item) {
  return core.IsItemVisible(function, item, kMissingHolds, kMarkAndRules);
}

std::vector<ItemID> VisibleItems(UICore::IUICore& core, FunctionID function) {
  std::vector<ItemID> items;
  for (const ItemID item : core.GetItemIDList(function))
    if (IsVisible(core, function, item)) items.push_back(item);
  return items;
}

std::optional<uint32_t> CurrentAttribute(UICore::IUICore& core, FunctionID function, std::wstring_view name) {
  return core.GetFunctionAttribute(function, name);
}

void WriteItemList(void* out, std::span<const WORD> entries) {
  auto* bytes = static_cast<BYTE*>(out);
  StoreUnaligned(bytes + offsetof(ItemListRecord, count), static_cast<WORD>(entries.size()));
  StoreUnaligned(bytes + offsetof(ItemListRecord, entrySize), WORD{sizeof(WORD)});
  WORD* list = LoadWordPointer(bytes + offsetof(ItemListRecord, entries));
  if (!list) return;
  for (size_t i = 0; i < entries.size(); ++i) StoreUnaligned(list + i, entries[i]);
}

void WriteWord(void* out, WORD value) { StoreUnaligned(out, value); }

}  // namespace VQDI
