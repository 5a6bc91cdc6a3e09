/*
 * Carries the printer-wide settings both ways between a fixed-layout block and the settings core.
 * Loading and building both send setting after setting through one dispatcher, and the Conversion
 * passed along tells each converter which way to copy and, when building, which values to read.
 * Memory, optional units and paper sources have converters of their own, while other settings go
 * through a field table. Both entry points attach the core first, because the converters reach it
 * through core().
 */
#include "devmode/conv_page_prop.h"

#include <algorithm>
#include <string>

#include "base/bytes.h"

namespace {

std::vector<ItemID> ItemsOf(const DeviceItemList& list) {
  // The count comes from the block and may exceed the array, so it is capped before it sizes the
  // loop.
  std::vector<ItemID> items(std::min<size_t>(list.count, DeviceItemList::kCapacity));
  for (size_t i = 0; i < items.size(); ++i) items[i] = list.items[i];
  return items;
}

void Append(DeviceItemList& list, ItemID item) noexcept {
  // Once the list is full, further items are dropped and the count stays at the capacity.
  if (list.count < DeviceItemList::kCapacity) list.items[list.count++] = static_cast<WORD>(item);
}

}  // namespace

void CConvPageProp::SetDevicePropertytoUICore(const DeviceProperty* block, UICore::IUICore& core) {
  if (!block) return;
  Attach(core);
  // The converters take a writable block for both directions, so loading hands them a copy of the
  // caller's const one.
  DeviceProperty copy = *block;
  for (const FunctionID setting : LoadingOrder(PriorityOrder::kFirstToLast)) {
    ConvertSetting(setting, copy, Conversion::ToCore());
  }
}

DeviceProperty CConvPageProp::Build(UICore::IUICore& core, ValueSource source) {
  Attach(core);
  // Must start zeroed: the option lists and the visible-source count grow from what is already
  // there.
  DeviceProperty block{};
  for (const FunctionID setting : core.GetFunctionIDList())
    ConvertSetting(setting, block, Conversion::ToRecord(source));
  return block;
}

void CConvPageProp::ConvertSetting(FunctionID setting, DeviceProperty& block, Conversion how) {
  switch (setting) {
    case FID_PAPER_SOURCE:
      return ConvertSourceAttributes(block, how);
    // A model with both settings gets here twice, with the same result each time.
    case FID_MEMORY:
    case FID_MEMORY_SIZE:
      return ConvertMemory(block, how);
    case FID_OPT_SOURCE:
      return ConvertOptionSources(block, how);
    case FID_906:
      return ConvertOption906(block, how);
    default:
      return ConvertByTable(setting, WritableBytesOf(block), how, DevicePropertyFieldTable);
  }
}

void CConvPageProp::ConvertOptionSources(DeviceProperty& block, Conversion how) {
  ConvertOptions(FID_OPT_SOURCE, FID_PAPER_SOURCE, block.sourceOptions, how);
}

void CConvPageProp::ConvertOption906(DeviceProperty& block, Conversion how) {
  ConvertOptions(FID_906, FID_OUTPUT_TRAY, block.outputOptions, how);
}

// A model gives its memory as a list of sizes or as a free number. With both, the list counts.
void CConvPageProp::ConvertMemory(DeviceProperty& block, Conversion how) {
  const bool listed = core().HasFunction(FID_MEMORY);
  const auto unit = core().GetFunctionAttribute(listed ? FID_MEMORY : FID_MEMORY_SIZE, attr::kUnit, how.source);
  if (!unit) return;

  if (!how.toCore) {
    if (const auto amount = GetMemoryAmount(how.source)) block.installedMemory = *amount * *unit;
    return;
  }
  if (*unit == 0) return;
  // The block holds the product of amount and unit. With a unit of 1024, 65536 gives 64; a
  // remainder is lost, so 65000 gives 63.
  const uint32_t amount = block.installedMemory / *unit;
  if (listed) {
    SelectOptionByAttribute(FID_MEMORY, {{attr::kMemoryAmount, amount}});
  } else {
    SetValue(FID_MEMORY_SIZE, amount);
  }
}

void CConvPageProp::ConvertOptions(FunctionID options, FunctionID trays, DeviceOptions& lists, Conversion how) {
  if (how.toCore) {
    SetMultiSelection(options, ItemsOf(lists.installed));
    return;
  }
  // The tray list is derived here and not read back when loading. It does not run parallel to the
  // options: if only the second of two options has a tray, that tray comes first.
  for (const ItemID option : GetMultiSelection(options)) {
    Append(lists.installed, option);
    if (const auto tray = FindTrayOfOption(trays, option)) Append(lists.trays, *tray);
  }
}

// A tray names the options that bring it in attributes numbered from 1.
std::optional<ItemID> CConvPageProp::FindTrayOfOption(FunctionID trays, ItemID option) const {
  for (const ItemID tray : core().GetItemIDList(trays)) {
    for (int number = 1;; ++number) {
      const auto named =
          core().GetItemAttribute(trays, tray, std::wstring{attr::kOptionPrefix} + std::to_wstring(number));
      // The first missing number ends the search, so after 1 and 2 an attribute numbered 4 would
      // not be seen.
      if (!named) break;
      if (*named == option) return tray;
    }
  }
  return std::nullopt;
}

void CConvPageProp::ConvertSourceAttributes(DeviceProperty& block, Conversion how) {
  if (how.toCore) {
    for (const DeviceSourceEntry& entry : block.sources) {
      // Item 0 marks an empty slot, which building can leave between filled ones.
      if (entry.item == 0) continue;
      core().SetItemAttribute(FID_PAPER_SOURCE, entry.item, attr::kTrayPaper, entry.paper);
      core().SetItemAttribute(FID_PAPER_SOURCE, entry.item, attr::kTrayDirection, entry.direction);
      core().SetItemAttribute(FID_PAPER_SOURCE, entry.item, attr::kTrayMedia, entry.media);
    }
    return;
  }

  const std::vector<ItemID> sources = core().GetItemIDList(FID_PAPER_SOURCE);
  for (size_t i = 0; i < std::min(sources.size(), DeviceProperty::kSourceCount); ++i) {
    const ItemID source = sources[i];
    if (core().IsItemVisible(FID_PAPER_SOURCE, source)) ++block.visibleSourceCount;
    const auto paper = core().GetItemAttribute(FID_PAPER_SOURCE, source, attr::kTrayPaper);
    const auto direction = core().GetItemAttribute(FID_PAPER_SOURCE, source, attr::kTrayDirection);
    const auto media = core().GetItemAttribute(FID_PAPER_SOURCE, source, attr::kTrayMedia);
    // A slot follows the source's place in the core's list. If the second of three sources lacks
    // paper or media, slot 1 stays zero and slot 2 is still filled.
    if (paper && media) block.sources[i] = {LowWord(source), LowWord(paper), LowWord(direction), LowWord(media)};
  }
}
