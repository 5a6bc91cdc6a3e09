#include "stamp/bridge/core_stamp_common.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/handles.h"
#include "core/xml/nodes.h"
#include "core/xml/xml_core.h"
#include "stamp/manager.h"
#include "stamp/record_from_core.h"
#include "stamp/settings.h"

namespace UICore {
namespace {

using Stamp::CStampDataValue;
using Stamp::CStampManager;
using Stamp::CStampWrapper;
using Stamp::IStampData;

// GetStampValueCopy's name for the default mark.
constexpr int kDefaultMark = -1;
// The item under which a model may keep the value that a new mark starts with.
constexpr ItemID kNewMarkItem = 0xFFFFFFFF;

StampCollection CollectionOf(bool tint) noexcept {
  return tint ? StampCollection::TintBlocks : StampCollection::Stamps;
}

bool IsListType(FunctionType type) noexcept {
  return type == FUNCTION_TYPE_SELECT || type == FUNCTION_TYPE_MULTI_SELECT;
}

CStampDataValue IntValue(uint32_t number) noexcept { return CStampDataValue{static_cast<int>(number)}; }

// The engine's own default item will not do for a number or a text: its value is the current one.
std::unique_ptr<CCoreItemInfo> OriginalDefault(CUICore& core, FunctionID function) {
  if (auto item = core.FindModelItem(function, kNewMarkItem)) return item;
  const CCoreItemInfo* live = core.GetDefaultItem(function);
  if (!live) return nullptr;
  auto item = core.FindModelItem(function, live->GetID().value_or(0));
  return item ? std::move(item) : CCoreItemInfo::CopyOf(*live);
}

std::unique_ptr<CCoreItemInfo> MakeSelectorItem(const Stamp::StampInfo& stamp, ItemID defaultNumber) {
  auto item = std::make_unique<CCoreItemInfo>(static_cast<ItemID>(stamp.number));
  const StampCategory category = StampCategoryOf(stamp.number);
  if (category == STAMP_CATEGORY_REGISTERED) {
    item->SetItemName(stamp.name);
    item->SetAttribute(attr::kUserItem, token::kTrue);
    item->SetAttributeInt(attr::kStringId, 0);
    return item;
  }
  if (item->GetID() == defaultNumber) item->SetAttribute(attr::kDefault, token::kTrue);
  item->SetAttributeInt(attr::kStringId, stamp.nameId);
  if (category == STAMP_CATEGORY_BUILT_IN) item->SetAttributeInt(attr::kBitmapId, stamp.bitmapId);
  return item;
}

}  // namespace

bool CCoreStampCommon::Attach(CUICore* core, IUIResource* resource, CStampManager* stamps, CStampManager* tints) {
  core_ = core;
  resource_ = resource;
  links_.reset();
  if (!core) return false;
  stamps_ = stamps;
  tints_ = tints;
  if (stamps && tints) core->SetStampBridge(this);
  return true;
}

CUICore& CCoreStampCommon::Core() const {
  ThrowUnless(core_);
  return *core_;
}

const std::vector<CCoreStampCommon::Link>& CCoreStampCommon::EnsureIdMap() {
  if (!links_) links_ = InitIdMap();
  return *links_;
}

const CCoreStampCommon::Link* CCoreStampCommon::FindLink(FunctionID function) {
  const auto& links = EnsureIdMap();
  const auto found = std::ranges::find(links, function, &Link::function);
  return found != links.end() ? &*found : nullptr;
}

int CCoreStampCommon::PropertyOfSetting(FunctionID function) {
  const Link* link = FindLink(function);
  return link ? static_cast<int>(link->property) : -1;
}

bool CCoreStampCommon::GetSettingKind(FunctionID function, bool& tint) {
  const Link* link = PropertyOfSetting(function) < 0 ? nullptr : FindLink(function);
  if (!link) return false;
  tint = link->tint;
  return true;
}

int CCoreStampCommon::ScaleAngleValue(int value, Transfer toward) noexcept {
  return toward == Transfer::kToSettings ? MulDiv(value, 1, kTenthsPerDegree) : MulDiv(value, kTenthsPerDegree, 1);
}

void CCoreStampCommon::SetIdPair(std::vector<Link>& links, StampPropertyId property, FunctionID stamp,
                                 FunctionID tint) {
  if (stamp != 0) links.push_back({stamp, property, false});
  if (tint != 0) links.push_back({tint, property, true});
}

bool CCoreStampCommon::BeginTransfer(Transfer /*direction*/) { return true; }
bool CCoreStampCommon::EndTransfer(Transfer /*direction*/) { return true; }

const CCoreStampCommon::Link& CCoreStampCommon::LinkOf(FunctionID function) {
  const Link* link = FindLink(function);
  ThrowUnless(link);
  return *link;
}

CStampManager& CCoreStampCommon::ManagerOf(bool tint) const {
  CStampManager* manager = tint ? tints_ : stamps_;
  ThrowUnless(manager);
  return *manager;
}

CStampManager& CCoreStampCommon::ManagerOfSelector(FunctionID selector) {
  const Link& link = LinkOf(selector);
  ThrowUnless(link.property == STAMP_PROP_NUMBER);
  return ManagerOf(link.tint);
}

bool CCoreStampCommon::SetCurrentFromCore(FunctionID function, const CCoreItemInfo* item) {
  return Guarded(false, [&] {
    if (!core_ || !item) return false;
    if (busy_) return true;
    // Most selections are of other settings, so this way out must not cost an exception.
    bool tint = false;
    if (!GetSettingKind(function, tint)) return false;
    RebuildCurrentRecord(tint);
    if (function == FID_STAMP_POSITION) FollowPosition(tint);
    return true;
  });
}

void CCoreStampCommon::RebuildCurrentRecord(bool tint) {
  CStampManager& manager = ManagerOf(tint);
  const StampRecord record =
      BuildStampRecordFromCore(Core(), resource_, CollectionOf(tint), {.updateCopyMacroSetting = true});
  ThrowUnless(manager.SetCurrentRecord(&record));
}

// Only the image knows which offsets put the stamp at a position, and the settings learn them from there. It is the
// current item that counts, as the selection may have been refused.
void CCoreStampCommon::FollowPosition(bool tint) {
  constexpr std::array<uint32_t, 2> kOffsets = {STAMP_PROP_OFFSET_LOW, STAMP_PROP_OFFSET_HIGH};
  const CCoreItemInfo* position = Core().GetCurrentItem(FID_STAMP_POSITION);
  CStampManager& manager = ManagerOf(tint);
  ThrowUnless(position && SetStampFromCoreItem(manager, FID_STAMP_POSITION, *position));
  ThrowUnless(ApplyStampToCore(manager, tint, kOffsets));
}

bool CCoreStampCommon::MakeRecordFromCore(StampRecord& record, bool tint) {
  return Attempt([&] {
    ThrowUnless(tint ? tints_ : stamps_);
    record = BuildStampRecordFromCore(Core(), resource_, CollectionOf(tint));
  });
}

std::optional<OwnedItems> CCoreStampCommon::BuildStampItems(FunctionID selector) {
  return Guarded(std::nullopt, [&]() -> std::optional<OwnedItems> {
    CStampManager& manager = ManagerOfSelector(selector);
    const ItemID defaultNumber = Core().GetDefaultItemID(selector).value_or(0);
    OwnedItems items;
    for (const auto category : {STAMP_CATEGORY_FIXED, STAMP_CATEGORY_BUILT_IN, STAMP_CATEGORY_REGISTERED}) {
      const std::vector<int> numbers = manager.ListNumbers(category).value();
      for (const int number : numbers) {
        items.push_back(MakeSelectorItem(manager.GetStampInfo(number).value(), defaultNumber));
        SetStampItemVisibility(*items.back());
      }
    }
    return items;
  });
}

bool CCoreStampCommon::AddNamedStamp(FunctionID selector, const CCoreItemInfo& item, SaveMode save) {
  return Guarded(false, [&] {
    CStampManager& manager = ManagerOfSelector(selector);
    if (!manager.AddNamed(item.GetItemName().value())) return false;
    const bool applied = ApplyStampToCore(manager, LinkOf(selector).tint, {});
    return (save == kNoSave || manager.SaveAll()) && applied;
  });
}

bool CCoreStampCommon::DeleteStamp(FunctionID selector, const CCoreItemInfo& item) {
  return Guarded(false,
                 [&] { return ManagerOfSelector(selector).DeleteByNumber(static_cast<int>(item.GetID().value())); });
}

bool CCoreStampCommon::ReplaceStamp(FunctionID selector, const CCoreItemInfo* item, SaveMode save) {
  return Guarded(false, [&] {
    CStampManager& manager = ManagerOfSelector(selector);
    const int number = item ? static_cast<int>(item->GetID().value()) : CStampManager::kCurrent;
    return manager.ReplaceByNumber(number) && (save == kNoSave || manager.SaveAll());
  });
}

bool CCoreStampCommon::ReloadStamps(bool tint) {
  return Guarded(false, [&] { return ManagerOf(tint).LoadAll(); });
}

bool CCoreStampCommon::AddStamp(bool tint) {
  return Guarded(false, [&] { return ManagerOf(tint).AddCurrentAsNew() && ManagerOf(tint).SaveAll(); });
}

// The record that holds the value to which a setting goes back.
StampRecord CCoreStampCommon::QueryStampValue(const Link& link, bool ofDefault) {
  ThrowUnless(link.property != STAMP_PROP_NUMBER);
  CStampManager& manager = ManagerOf(link.tint);
  if (ofDefault) return manager.GetStampByNumber(GetDefaultStampNumber(link.tint)).value();

  // What a stamp shows is only taken back when there is a kept copy to take it from.
  const bool isContent =
      link.property == STAMP_PROP_TEXT || link.property == STAMP_PROP_FILE || link.property == STAMP_PROP_KIND;
  if (isContent && !manager.QueryByNumber(CStampManager::kCurrent)) return manager.record();
  return manager.GetStampByNumber(manager.record().number).value();
}

CCoreItemInfo* CCoreStampCommon::GetStampValue(FunctionID function) {
  return Guarded(nullptr, [&] {
    const Link& link = LinkOf(function);
    StampRecord record = QueryStampValue(link, /*ofDefault=*/false);
    const CStampWrapper source{record};
    return &ItemFromStampValue(link, source.GetValue(link.property), source);
  });
}

std::unique_ptr<CCoreItemInfo> CCoreStampCommon::GetStampValueCopy(FunctionID function, int which) {
  return Guarded(nullptr, [&] {
    const Link& link = LinkOf(function);
    StampRecord record = QueryStampValue(link, which == kDefaultMark);
    const CStampWrapper source{record};
    auto copy = std::make_unique<CCoreItemInfo>();
    ItemFromStampValue(link, source.GetValue(link.property), source, copy.get());
    return copy;
  });
}

CCoreItemInfo& CCoreStampCommon::FindItemByName(FunctionID function, std::wstring_view name) const {
  for (CCoreItemInfo* item : Core().GetItemList(function)) {
    if (item->GetItemName().value() == name) return *item;
  }
  ThrowFailure();
}

// The item that stands for a value of `source`. A number or a text is written into it: into the engine's own node, or
// into `copy`, which first becomes a copy of that.
CCoreItemInfo& CCoreStampCommon::ItemFromStampValue(const Link& link, const CStampDataValue& value,
                                                    const IStampData& source, CCoreItemInfo* copy) const {
  const CStampDataValue setting = ReadStampProperty(link, value, source);
  const FunctionType type = Core().GetFunctionType(link.function);
  ThrowUnless(type != FUNCTION_TYPE_NUMERIC_DECIMAL);

  CCoreItemInfo* item = IsListType(type) && setting.type() == STAMP_VALUE_STRING
                            ? &FindItemByName(link.function, setting.GetString())
                            : Core().GetItem(link.function, IsListType(type) ? setting.GetInt() : 0);
  if (!item) item = Core().GetCurrentItem(link.function);
  ThrowUnless(item);
  if (copy) {
    copy->Assign(*item);
    item = copy;
  }

  if (link.property == STAMP_PROP_NUMBER) {
    const int nameId = source.GetValue(STAMP_PROP_NAME_ID).GetInt();
    // The current item, standing in for a stamp that the selector does not list, keeps its own name.
    if (nameId != 0 && item->GetID() == static_cast<ItemID>(setting.GetInt())) {
      item->SetAttributeInt(attr::kStringId, nameId);
    }
  }
  if (type == FUNCTION_TYPE_NUMERIC) item->SetNumericValue(setting.GetInt());
  if (type == FUNCTION_TYPE_STRING) item->SetTextValue(setting.GetString());
  return *item;
}

bool CCoreStampCommon::SetCoreFromStampValue(const CStampDataValue& value, FunctionID function, IStampData* source) {
  return Guarded(false, [&] {
    const Link& link = LinkOf(function);
    return Core().SetItem(function, &ItemFromStampValue(link, value, source ? *source : ManagerOf(link.tint)));
  });
}

bool CCoreStampCommon::ApplyStampToCore(IStampData& source, bool tint, std::span<const uint32_t> properties) {
  return Attempt([&] {
    // Each selection would otherwise build the manager's record anew, from settings that are only half written.
    const ScopeExit restore{[this, wasBusy = busy_] { busy_ = wasBusy; }};
    if (&source == (tint ? tints_ : stamps_)) busy_ = true;

    ThrowUnless(BeginTransfer(Transfer::kToSettings));
    for (const Link& link : EnsureIdMap()) {
      if (link.tint != tint || !Core().HasFunction(link.function)) continue;
      if (!properties.empty() && std::ranges::count(properties, static_cast<uint32_t>(link.property)) == 0) continue;
      // A setting that refuses its value keeps the old one.
      SetCoreFromStampValue(source.GetValue(link.property), link.function, &source);
    }
    ThrowUnless(EndTransfer(Transfer::kToSettings));
  });
}

CStampDataValue CCoreStampCommon::GetItemValue(FunctionID function, const CCoreItemInfo& item) const {
  const FunctionType type = Core().GetFunctionType(function);
  if (IsListType(type)) return IntValue(item.GetID().value());
  if (type == FUNCTION_TYPE_NUMERIC) return IntValue(item.GetNumericValue().value());
  ThrowUnless(type == FUNCTION_TYPE_STRING);
  return CStampDataValue{item.GetTextValue().value()};
}

CCoreStampCommon::StampValues CCoreStampCommon::CollectStampValues(const Link& link, const CCoreItemInfo& item,
                                                                   const IStampData& target) const {
  const CStampDataValue value = GetItemValue(link.function, item);
  StampValues values = ReadSettingValue(link, value, target);
  if (link.property == STAMP_PROP_NUMBER) {
    values[STAMP_PROP_NAME] = CStampDataValue{item.GetItemName().value_or(std::wstring{})};
    values[STAMP_PROP_NAME_ID] = IntValue(item.GetStringID().value_or(0));
    values[STAMP_PROP_BITMAP_ID] = IntValue(item.GetAttributeInt(attr::kBitmapId).value_or(0));
  }
  ThrowUnless(AdjustCollectedValues(link.function, link.property, values, value));
  return values;
}

bool CCoreStampCommon::SetStampFromCoreItem(IStampData& target, FunctionID function, const CCoreItemInfo& item) {
  return Attempt([&] {
    for (const auto& [property, value] : CollectStampValues(LinkOf(function), item, target)) {
      ThrowUnless(target.SetValue(value, property));
    }
  });
}

bool CCoreStampCommon::ApplyCoreToStamp(IStampData& target, ValueSource source, bool tint) {
  return Attempt([&] {
    CUICore& core = Core();
    ThrowUnless(BeginTransfer(Transfer::kToStamp));
    for (const Link& link : EnsureIdMap()) {
      if (link.tint != tint || !core.HasFunction(link.function) || IsSettingSkipped(link.function, target)) continue;
      const auto original = source == kFromDefault ? OriginalDefault(core, link.function) : nullptr;
      const CCoreItemInfo* item = source == kFromDefault ? original.get() : core.GetCurrentItem(link.function);
      if (item) ThrowUnless(SetStampFromCoreItem(target, link.function, *item));
    }
    ThrowUnless(EndTransfer(Transfer::kToStamp));
  });
}

}  // namespace UICore
