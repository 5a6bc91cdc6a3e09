// The customisation commands: a handle that owns an opened printer and a settings core, for a program that draws its
// own print dialog and reads and changes a few settings in small value codes.
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/bytes.h"
#include "base/error_trap.h"
#include "base/handles.h"
#include "base/spooler.h"
#include "devmode/data_manager.h"
#include "storage/trace.h"
#include "vqui.h"

namespace {

// A setting of the caller's dialog, one of its small value codes, and a command's answer.
using CustomizeItemKey = DWORD;
using CustomizeValue = DWORD;
using CustomizeResult = DWORD;

constexpr ItemID kNoItem = UINT32_MAX;  // A value that stands for no item at all.

// The position of an item in `items` is its value code, so reordering a list changes what callers'
// codes mean.
struct KeyRow {
  CustomizeItemKey key;
  FunctionID function;
  // Value code -> item; a value whose item is kNoItem can never be produced or set.
  std::span<const ItemID> items;
};

// Code 0 is kOff and code 2 is kOn; code 1 is held by kNoItem so that kOn keeps its place.
constexpr ItemID kDuplexItems[] = {kOff, kNoItem, kOn};
constexpr ItemID kColorItems[] = {1, 2, kNoItem};
constexpr ItemID kPagesItems[] = {1, 2, 3};
constexpr ItemID kOrderItems[] = {1, 2, 3, 4};
constexpr ItemID kOnOffItems[] = {kOff, kOn};
constexpr ItemID kEdgeItems[] = {0, 1, 2};

// Copies has no items because it is numeric: its value passes through as it is, without a code.
constexpr KeyRow kKeys[] = {
    {CUSTOMIZE_KEY_COPIES, FID_COPIES, {}},
    {CUSTOMIZE_KEY_DUPLEX, FID_DUPLEX, kDuplexItems},
    {CUSTOMIZE_KEY_COLOR, FID_COLOR_MODE, kColorItems},
    {CUSTOMIZE_KEY_PAGES, FID_CUSTOM_PAGE_MERGE, kPagesItems},
    {CUSTOMIZE_KEY_PAGE_ORDER, FID_CUSTOM_PAGE_MERGE_ORDER, kOrderItems},
    {CUSTOMIZE_KEY_PAGE_BORDER, FID_PAGE_MERGE_BORDER, kOnOffItems},
    {CUSTOMIZE_KEY_BINDING_EDGE, FID_BINDING_EDGE, kEdgeItems},
    {CUSTOMIZE_KEY_COLLATE, FID_COLLATE, kOnOffItems},
    {CUSTOMIZE_KEY_JOB_CORRAL, FID_JOB_CORRAL, kOnOffItems},
};

const KeyRow* FindKey(CustomizeItemKey key) {
  const auto row = std::ranges::find(kKeys, key, &KeyRow::key);
  return row == std::end(kKeys) ? nullptr : &*row;
}

std::optional<CustomizeValue> CodeOf(const KeyRow& key, ItemID item) {
  const auto at = std::ranges::find(key.items, item);
  // The test for kNoItem is needed because the search would find it in a list with a gap: in
  // kDuplexItems it sits at position 1 and would come back as code 1.
  if (item == kNoItem || at == key.items.end()) return std::nullopt;
  return static_cast<CustomizeValue>(at - key.items.begin());
}

std::optional<ItemID> ItemOf(const KeyRow& key, CustomizeValue code) {
  // For duplex, code 1 is refused as a gap and code 3 as past the end.
  if (code >= key.items.size() || key.items[code] == kNoItem) return std::nullopt;
  return key.items[code];
}

// Composite states of the items of the two page-merging keys.
enum CompositeState : int { kSelectable = 0, kDisabled = 1, kHidden = 2 };

// Hands data out as every command does: without a buffer the size it needs, into a large enough one the bytes. A
// buffer that is too small gets nothing, and neither does the size.
CustomizeResult GiveData(ByteView data, void* buffer, DWORD* size) {
  if (!size) return CUSTOMIZE_FAILED;
  if (!buffer) {
    *size = static_cast<DWORD>(data.size());
    return CUSTOMIZE_MORE_DATA;
  }
  // Sizes are in bytes, so three codes need 12. After a copy the size still holds the caller's
  // number, as it is written only when the buffer is null.
  if (*size < data.size()) return CUSTOMIZE_MORE_DATA;
  std::memcpy(buffer, data.data(), data.size());
  return CUSTOMIZE_OK;
}

CustomizeResult GiveCodes(const std::vector<DWORD>& codes, void* buffer, DWORD* size) {
  return GiveData({reinterpret_cast<const BYTE*>(codes.data()), codes.size() * sizeof(DWORD)}, buffer, size);
}

}  // namespace

// One program's hold on one printer.
class CUICustomFunc {
 public:
  // Takes over the printer handle. There is no core until Build succeeds.
  explicit CUICustomFunc(UniquePrinter printer) : printer_{std::move(printer)} {}
  virtual ~CUICustomFunc() = default;

  // From the model's defaults, the printer's own DEVMODE, or the caller's.
  bool Build(DWORD from, const DEVMODEW* devmode);
  bool Rebuild(const DEVMODEW* devmode);
  CustomizeResult GetDevmode(void* buffer, DWORD* size);
  CustomizeResult GetValues(CustomizeItemKey key, bool selectableOnly, void* buffer, DWORD* size);
  CustomizeResult GetValue(CustomizeItemKey key, void* buffer, DWORD* size);
  CustomizeResult SetValue(CustomizeItemKey key, CustomizeValue value);
  // Selects item 1 of FID_580, by which the model's rules know a caller's own dialog.
  void MarkAsCustomDialog();

 private:
  bool BuildFrom(const DEVMODEW* devmode);
  // Null until a build has succeeded. The private helpers dereference this without a check, so a
  // public method has to test it before it calls them.
  UICore::IUICore* Core() const { return data_ && data_->IsInitialized() ? &data_->GetCore() : nullptr; }
  // 0 success, else the result; `values` gets codes or, for copies, {lowest, highest}.
  CustomizeResult ListValues(const KeyRow& key, bool selectableOnly, std::vector<DWORD>& values);
  int GetItemState(FunctionID function, ItemID item);
  int FunctionState(FunctionID function);
  int GetCompositeState(FunctionID function, ItemID item);
  bool IsKeyAvailable(FunctionID function);

  // Declared before data_ and so destroyed after it: the data manager, which was initialised with
  // this handle, goes before the printer is closed.
  UniquePrinter printer_;
  std::unique_ptr<UIProc::CDataMgr> data_;
};

bool CUICustomFunc::BuildFrom(const DEVMODEW* devmode) {
  if (!devmode) return false;
  auto data = std::make_unique<UIProc::CDataMgr>();
  // The new manager replaces the held one only after Init has succeeded, so a failure here leaves
  // data_ as it was.
  if (!data->Init(printer_.get(), devmode, kCfgxCustomize, UIProc::DataOptions{.honorUpdateFlag = true})) return false;
  data_ = std::move(data);
  return true;
}

bool CUICustomFunc::Build(DWORD from, const DEVMODEW* devmode) {
  switch (from) {
    case CUSTOMIZE_FROM_MODEL: {
      // Takes two managers: a temporary one, started without a DEVMODE, supplies the model's
      // default DEVMODE, and BuildFrom then starts the lasting one from that, with the transient
      // flags cleared.
      UIProc::CDataMgr defaults;
      if (!defaults.Init(printer_.get(), nullptr, kCfgxCustomize, UIProc::DataOptions{.honorUpdateFlag = true}))
        return false;
      DriverDevmode start = defaults.DevmodeConverter().GetDefaultDEVMODE(defaults.GetCore());
      start.ClearTransientFlags();
      return BuildFrom(&start.dm);
    }
    case CUSTOMIZE_FROM_PRINTER: {
      const auto info = GetPrinterInfo2(printer_.get());
      // The DEVMODE belongs to `info`, which lives until BuildFrom has returned. A printer without
      // one fails in BuildFrom's null check.
      return info && BuildFrom(info->pDevMode);
    }
    case CUSTOMIZE_FROM_DEVMODE:
      return BuildFrom(devmode);
    default:
      return false;
  }
}

bool CUICustomFunc::Rebuild(const DEVMODEW* devmode) {
  // Unlike a failed BuildFrom alone, a failed rebuild leaves no core at all, and the commands that
  // read or set values then fail until a later rebuild succeeds.
  data_.reset();
  return BuildFrom(devmode);
}

void CUICustomFunc::MarkAsCustomDialog() {
  if (UICore::IUICore* core = Core()) core->SetCurrentItemID(FID_580, kOn);
}

CustomizeResult CUICustomFunc::GetDevmode(void* buffer, DWORD* size) {
  if (!Core() || !size) return CUSTOMIZE_FAILED;
  if (!buffer) {
    *size = kDevmodeSize;
    return CUSTOMIZE_MORE_DATA;
  }
  // GiveData makes the same size checks, but making them here first means the DEVMODE is built
  // only when it can be delivered.
  if (*size < kDevmodeSize) return CUSTOMIZE_MORE_DATA;
  DriverDevmode devmode = data_->GetDEVMODE();
  devmode.ClearTransientFlags();
  return GiveData(BytesOf(devmode), buffer, size);
}

int CUICustomFunc::GetItemState(FunctionID function, ItemID item) {
  UICore::IUICore& core = *Core();
  // Visibility is asked first, so an item that is both invisible and disabled counts as hidden.
  if (!core.IsItemVisible(function, item, kMissingHolds, kMarkOnly)) return kHidden;
  return core.IsItemEnabled(function, item, kMissingHolds, kMarkOnly) ? kSelectable : kDisabled;
}

int CUICustomFunc::FunctionState(FunctionID function) {
  UICore::IUICore& core = *Core();
  if (!core.IsFunctionVisible(function, kMarkOnly)) return kHidden;
  return core.IsFunctionEnabled(function, kMarkOnly) ? kSelectable : kDisabled;
}

// Finds the state of an item of the two page-merging keys from the ordinary functions behind it:
// FID_PAGE_MERGE, its count and its two order functions. Items without a rule here count as
// selectable, and ListValues still puts them to the core's own item checks.
int CUICustomFunc::GetCompositeState(FunctionID function, ItemID item) {
  UICore::IUICore& core = *Core();
  if (function == FID_CUSTOM_PAGE_MERGE) {
    const int merge = FunctionState(FID_PAGE_MERGE);
    if (item == 1) return merge;
    if (item != 2 && item != 3) return kSelectable;
    const ItemID current = core.GetCurrentItemID(FID_PAGE_MERGE).value_or(kOff);
    // Item 1 follows the merge function itself, while items 2 and 3 stand for items 1 and 3 of the
    // count function.
    const int count = GetItemState(FID_PAGE_MERGE_COUNT, item == 2 ? 1 : 3);
    if (current != kOn && current != kOff) return kSelectable;
    switch (merge) {
      case kSelectable:
        return count;
      case kDisabled:
        // While merging is disabled, a selectable count is offered only if merging is already on.
        // With merging off it reports kDisabled, since choosing it would mean switching merging
        // on.
        return current == kOff && count == kSelectable ? kDisabled : count;
      default:
        // With the merge function hidden, the item still shows if merging is on and its count is
        // selectable; in every other case it is hidden.
        return current == kOn && count == kSelectable ? kSelectable : kHidden;
    }
  }
  if (function == FID_CUSTOM_PAGE_MERGE_ORDER) {
    const ItemID count = core.GetCurrentItemID(FID_PAGE_MERGE_COUNT).value_or(1);
    // The order items are numbered differently in the two functions: items 1 to 3 map to 4 to 6 of
    // FID_PAGE_MERGE_ORDER_2, and items 1 to 4 map to 0 to 3 of FID_PAGE_MERGE_ORDER_4. A model
    // without a current count is treated as count item 1.
    if (count == 1 && item >= 1 && item <= 3) return GetItemState(FID_PAGE_MERGE_ORDER_2, item + 3);
    if (count == 3 && item >= 1 && item <= 4) return GetItemState(FID_PAGE_MERGE_ORDER_4, item - 1);
  }
  return kSelectable;
}

bool CUICustomFunc::IsKeyAvailable(FunctionID function) {
  UICore::IUICore& core = *Core();
  if (!core.IsFunctionVisible(function, kMarkAndRules)) return false;
  if (function != FID_CUSTOM_PAGE_MERGE && function != FID_CUSTOM_PAGE_MERGE_ORDER) return true;
  // A page-merging key needs at least one item that is not hidden; an empty item list does not
  // make it unavailable.
  const auto items = core.GetItemIDList(function);
  return items.empty() ||
         std::ranges::any_of(items, [&](ItemID item) { return GetCompositeState(function, item) != kHidden; });
}

CustomizeResult CUICustomFunc::ListValues(const KeyRow& key, bool selectableOnly, std::vector<DWORD>& values) {
  UICore::IUICore& core = *Core();
  const FunctionID function = key.function;
  const FunctionType type = core.GetFunctionType(function);
  if (type == FUNCTION_TYPE_NUMERIC) {
    if (!core.IsFunctionVisible(function, kMarkAndRules)) return CUSTOMIZE_UNSUPPORTED;
    // A disabled number gives a range of one value: with 5 copies set it is {5, 5}, so SetValue
    // accepts nothing but 5. `selectableOnly` makes no difference for numbers.
    if (core.IsFunctionEnabled(function, kMarkAndRules)) {
      values = {core.GetFunctionAttribute(function, attr::kMinimum).value_or(0),
                core.GetFunctionAttribute(function, attr::kMaximum).value_or(0)};
    } else {
      const DWORD current = core.GetNumericValue(function).value_or(0);
      values = {current, current};
    }
    return CUSTOMIZE_OK;
  }
  if (type != FUNCTION_TYPE_SELECT) return CUSTOMIZE_UNSUPPORTED;
  // A model without the function has no list of its items.
  if (!core.HasFunction(function)) return CUSTOMIZE_FAILED;

  const auto all = core.GetItemIDList(function);
  std::vector<ItemID> items = all;
  if (selectableOnly) {
    if (!IsKeyAvailable(function)) return CUSTOMIZE_UNSUPPORTED;
    const auto current = core.GetCurrentItemID(function);
    if (!current) return CUSTOMIZE_FAILED;
    items.clear();
    if (core.IsFunctionEnabled(function, kMarkAndRules)) {
      const bool composite = function == FID_CUSTOM_PAGE_MERGE || function == FID_CUSTOM_PAGE_MERGE_ORDER;
      for (const ItemID item : all) {
        // Each item is really selected for a moment, because the checks below are to see the
        // settings as they would be with it chosen. kNoPropagate is used for the trial and for the
        // way back.
        const bool tried = core.SetCurrentItemID(function, item, kNoPropagate);
        const bool kept = tried && !(composite && GetCompositeState(function, item) == kHidden) &&
                          core.IsItemVisible(function, item, kMissingHolds, kMarkAndRules) &&
                          !(composite && GetCompositeState(function, item) == kDisabled) &&
                          core.IsItemEnabled(function, item, kMissingHolds, kMarkAndRules);
        // Has to come after all the checks, and before the next item, so that each trial starts
        // from the caller's selection. A refused trial is not set back.
        if (tried) core.SetCurrentItemID(function, *current, kNoPropagate);
        if (kept) items.push_back(item);
      }
    }
    // A disabled function, or one where no item passed, still reports its current item: duplex
    // disabled at kOff lists just code 0.
    if (items.empty()) items.push_back(*current);
  }
  // Items without a code are dropped, so the list can end up empty although the call succeeds.
  for (const ItemID item : items)
    if (const auto code = CodeOf(key, item)) values.push_back(*code);
  return CUSTOMIZE_OK;
}

CustomizeResult CUICustomFunc::GetValues(CustomizeItemKey key, bool selectableOnly, void* buffer, DWORD* size) {
  const KeyRow* row = FindKey(key);
  if (!Core() || !row || !size) return CUSTOMIZE_FAILED;
  std::vector<DWORD> values;
  // Any result other than 0 is an error and goes straight to the caller, without touching the
  // buffer or the size.
  if (const DWORD result = ListValues(*row, selectableOnly, values)) return result;
  return GiveCodes(values, buffer, size);
}

CustomizeResult CUICustomFunc::GetValue(CustomizeItemKey key, void* buffer, DWORD* size) {
  const KeyRow* row = FindKey(key);
  // An unknown key is answered with CUSTOMIZE_UNSUPPORTED here, but with CUSTOMIZE_FAILED in
  // GetValues and SetValue.
  if (!row) return CUSTOMIZE_UNSUPPORTED;
  UICore::IUICore* core = Core();
  if (!core) return CUSTOMIZE_FAILED;
  std::optional<DWORD> value;
  switch (core->GetFunctionType(row->function)) {
    case FUNCTION_TYPE_NUMERIC:
      value = core->GetNumericValue(row->function);
      break;
    case FUNCTION_TYPE_SELECT: {
      const auto item = core->GetCurrentItemID(row->function);
      // A current item that has no code leaves `value` empty, which is reported as unsupported
      // below.
      if (item) value = CodeOf(*row, *item);
      break;
    }
    default:
      break;
  }
  if (!value) return CUSTOMIZE_UNSUPPORTED;
  return GiveCodes({*value}, buffer, size);
}

CustomizeResult CUICustomFunc::SetValue(CustomizeItemKey key, CustomizeValue value) {
  UICore::IUICore* core = Core();
  const KeyRow* row = FindKey(key);
  if (!core || !row) return CUSTOMIZE_FAILED;
  std::vector<DWORD> selectable;
  // The selectable values are worked out afresh for each call, since they depend on the other
  // settings at that moment.
  if (const DWORD result = ListValues(*row, true, selectable)) return result;
  if (selectable.empty()) return CUSTOMIZE_NOT_SELECTABLE;

  switch (core->GetFunctionType(row->function)) {
    case FUNCTION_TYPE_NUMERIC:
      // For a number the list holds exactly two entries, the lowest and the highest value, and
      // both are allowed.
      if (value < selectable[0] || value > selectable[1]) return CUSTOMIZE_FAILED;
      core->SetNumericValue(row->function, value);
      return CUSTOMIZE_OK;
    case FUNCTION_TYPE_SELECT: {
      std::vector<DWORD> all;
      if (const DWORD result = ListValues(*row, false, all)) return result;
      // The full list separates two refusals: a code that the model does not have at all fails,
      // while one that it has but cannot choose now is not selectable. For colour, code 2 has no
      // item and so always fails.
      if (std::ranges::find(all, value) == all.end()) return CUSTOMIZE_FAILED;
      if (std::ranges::find(selectable, value) == selectable.end()) return CUSTOMIZE_NOT_SELECTABLE;
      const auto item = ItemOf(*row, value);
      if (!item) return CUSTOMIZE_FAILED;
      // Unlike the trials in ListValues, the real change is made with kPropagate.
      return core->SetCurrentItemID(row->function, *item, kPropagate) ? CUSTOMIZE_OK : CUSTOMIZE_NOT_SELECTABLE;
    }
    default:
      return CUSTOMIZE_OK;
  }
}

namespace {

// The caller's buffer receives a pointer, so it needs 8 bytes in a 64-bit process and 4 in a
// 32-bit one.
constexpr DWORD kHandleRoom = sizeof(void*);

CustomizeResult Open(DWORD_PTR from, DWORD_PTR name, DWORD_PTR nameBytes, void* out, DWORD* outSize,
                     const DEVMODEW* devmode) {
  if (!name || !outSize || !out) return CUSTOMIZE_FAILED;
  // The name as the caller counted it, with a terminator whatever it held.
  std::vector<wchar_t> printerName(nameBytes / sizeof(wchar_t) + 1, L'\0');
  std::memcpy(printerName.data(), reinterpret_cast<const void*>(name), nameBytes / sizeof(wchar_t) * sizeof(wchar_t));
  UniquePrinter printer = OpenPrinterByName(printerName.data());
  if (!printer) return CUSTOMIZE_FAILED;
  auto customizer = std::make_unique<CUICustomFunc>(std::move(printer));
  if (!customizer->Build(static_cast<DWORD>(from), devmode) || *outSize < kHandleRoom) return CUSTOMIZE_FAILED;
  customizer->MarkAsCustomDialog();
  // Ownership passes to the caller only after the last step that can fail, so an earlier return
  // closes the printer and frees the object. CUSTOMIZE_RELEASE takes it back.
  CUICustomFunc* handle = customizer.release();
  std::memcpy(out, &handle, sizeof handle);
  return CUSTOMIZE_OK;
}

}  // namespace

DWORD WINAPI DRVUICustomizeFunc(void* handle, DWORD command, DWORD_PTR a1, DWORD_PTR a2, DWORD_PTR a3, void* a4,
                                DWORD* a5, const DEVMODEW* a6, DWORD_PTR) {
  WriteTrace("DRVUICustomizeFunc");
  return Guarded(DWORD{CUSTOMIZE_FAILED}, [&]() -> DWORD {
    // Opening comes before the handle check because there is no handle yet. It also reads the
    // arguments differently: a1 is the source to build from, not a key, and a2 and a3 are the
    // printer name and its length.
    if (command == CUSTOMIZE_OPEN) return Open(a1, a2, a3, a4, a5, a6);
    auto* customizer = static_cast<CUICustomFunc*>(handle);
    if (!customizer) return CUSTOMIZE_FAILED;
    const auto key = static_cast<DWORD>(a1);
    switch (command) {
      case CUSTOMIZE_REBUILD:
        // The DEVMODE for a rebuild comes in a2; a6 is used only when opening.
        return customizer->Rebuild(reinterpret_cast<const DEVMODEW*>(a2)) ? CUSTOMIZE_OK : CUSTOMIZE_FAILED;
      case CUSTOMIZE_GET_DEVMODE:
        return customizer->GetDevmode(a4, a5);
      case CUSTOMIZE_GET_SELECTABLE:
        return customizer->GetValues(key, true, a4, a5);
      case CUSTOMIZE_GET_ALL:
        return customizer->GetValues(key, false, a4, a5);
      case CUSTOMIZE_GET_VALUE:
        return customizer->GetValue(key, a4, a5);
      case CUSTOMIZE_SET_VALUE:
        return customizer->SetValue(key, static_cast<DWORD>(a2));
      case CUSTOMIZE_RELEASE: {
        // Takes ownership back, so the object is destroyed on leaving this block and the handle
        // must not be used again.
        const std::unique_ptr<CUICustomFunc> released{customizer};
        return CUSTOMIZE_OK;
      }
      default:
        return CUSTOMIZE_UNSUPPORTED;
    }
  });
}
