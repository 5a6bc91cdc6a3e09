// The converters of the settings that put pages on sheets and sheets in order.

#include "devmode/conv_page_dev.h"
#include "printer/model_info.h"

namespace {

// The items of FID_BINDING_EDGE, as the page is read. Windows speaks of the paper's long and short edge instead.
constexpr ItemID kLeftEdge = 0;
constexpr ItemID kTopEdge = 1;

// The header item that prints the number of the copy.
constexpr ItemID kHeaderCopyNumber = 6;

}  // namespace

void CConvPageDev::ConvertCollate(Conversion how) {
  DEVMODEW& dm = record_.dm;
  if (how.toCore) {
    // The administrator's header or stamp may number the copies, and then decides.
    if (IsHeaderForced() && !core().IsFunctionEnabledByRule(FID_COLLATE)) return;
    if (core().IsOn(FID_NOT_ALLOW_STAMP) && core().IsOn(FID_591)) return;
    if (record_.compatibilityFlags & CompatibilityFlags::kPublicCollate) {
      SetOnOrOff(FID_COLLATE, static_cast<WORD>(dm.dmCollate), DMCOLLATE_TRUE);
    } else {
      SetOnOrOff(FID_COLLATE, record_.jobFlags, JobFlags::kCollate);
    }
    return;
  }

  const bool collate = GetBit(FID_COLLATE, how.source);
  AssignBits(record_.jobFlags, JobFlags::kCollate, collate);
  if (GetBit(FID_PUBLIC_COLLATE, how.source)) {
    dm.dmFields |= DM_COLLATE;
    dm.dmCollate = static_cast<short>(collate ? dm.dmCollate | DMCOLLATE_TRUE : DMCOLLATE_FALSE);
  }
}

// The printer repeats a job that it can store, unless the copies differ.
bool CConvPageDev::CanCollateInPrinter() const {
  if (!(record_.jobFlags & JobFlags::kCollate) || HasNibble(record_.headerItems, kHeaderCopyNumber)) return false;
  if (core().IsOn(FID_538) || core().IsOn(FID_541)) return true;
  if (!model() || model()->dwMinCollatableMem == 0) return false;

  const FunctionID memory = core().HasFunction(FID_MEMORY) ? FID_MEMORY : FID_MEMORY_SIZE;
  const uint64_t unit = core().GetFunctionAttribute(memory, attr::kUnit).value_or(1);
  return GetMemoryAmount(kFromCurrent).value_or(0) * unit >= model()->dwMinCollatableMem;
}

void CConvPageDev::ConvertDuplex(Conversion how) {
  const bool unavailable = core().GetCurrentItemID(FID_DUPLEX_UNIT) == kOff && core().IsOn(FID_587);
  if (how.toCore) {
    const DriverDevmode* record = RecordWith(DM_DUPLEX);
    if (unavailable || !record) return;
    SetValue(FID_DUPLEX, OnOrOff(record->dm.dmDuplex != DMDUP_SIMPLEX));
    SetValue(FID_DUPLEX_MODE, record->dm.dmDuplex);
    return;
  }

  const bool duplex = !unavailable && GetBit(FID_DUPLEX, how.source);
  const bool portrait = GetBit(FID_ORIENTATION, how.source, DMORIENT_PORTRAIT);
  const bool shortEdge =
      core().HasFunction(FID_BINDING_EDGE) && portrait == GetBit(FID_BINDING_EDGE, how.source, kTopEdge);
  AssignBits(record_.dm.dmFields, DM_DUPLEX, !unavailable);
  AssignBits(record_.layoutFlags, LayoutFlags::kDuplex, duplex);
  record_.dm.dmDuplex = DMDUP_SIMPLEX;
  if (duplex) record_.dm.dmDuplex = shortEdge ? DMDUP_HORIZONTAL : DMDUP_VERTICAL;
}

void CConvPageDev::ConvertBindingEdge(Conversion how) {
  if (!how.toCore) {
    record_.bindingEdge = LowWord(GetValue(FID_BINDING_EDGE, how.source));
    return;
  }

  // An application may have changed the public fields, so they overrule the private one.
  const DEVMODEW& dm = record_.dm;
  ItemID edge = record_.bindingEdge;
  if (dm.dmDuplex == DMDUP_VERTICAL || dm.dmDuplex == DMDUP_HORIZONTAL) {
    if ((dm.dmOrientation == DMORIENT_PORTRAIT) == (dm.dmDuplex == DMDUP_HORIZONTAL)) {
      edge = kTopEdge;
    } else if (edge == kTopEdge) {
      edge = kLeftEdge;
    }
  }
  SetValue(FID_BINDING_EDGE, edge);
}

// To the rendering module a booklet is one more way of merging pages.
void CConvPageDev::ConvertBooklet(Conversion how) {
  if (how.toCore) {
    SetValue(FID_BOOKLET, OnOrOff(record_.pageMergeMode == PageMergeMode::kBooklet));
  } else if (GetBit(FID_BOOKLET, how.source)) {
    record_.layoutFlags |= LayoutFlags::kPageMerge;
    record_.pageMergeMode = PageMergeMode::kBooklet;
  }
}

void CConvPageDev::ConvertPageMergeCount(Conversion how) {
  if (how.toCore || !GetBit(FID_BOOKLET, how.source)) ConvertWord(FID_PAGE_MERGE_COUNT, record_.pageMergeMode, how);
}

// The orders for two and for four pages share one field.
void CConvPageDev::ConvertPageMergeOrder(FunctionID setting, ItemID mode, Conversion how) {
  const bool inUse = how.toCore ? record_.pageMergeMode == mode : GetBit(FID_PAGE_MERGE_COUNT, how.source, mode);
  if (inUse) ConvertWord(setting, record_.pageMergeOrder, how);
}
