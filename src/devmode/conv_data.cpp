#include "devmode/conv_data.h"

#include <algorithm>
#include <climits>

#include "base/bytes.h"
#include "base/text.h"

namespace {

constexpr unsigned kNibbleBits = 4;
constexpr DWORD kNibbleMask = 0xF;

bool IsNumeric(FunctionType type) noexcept {
  return type == FUNCTION_TYPE_NUMERIC || type == FUNCTION_TYPE_NUMERIC_DECIMAL;
}

}  // namespace

std::vector<FunctionID> CConvData::LoadingOrder(PriorityOrder order) const {
  std::vector<FunctionID> priority = core().GetPriority();
  std::vector<FunctionID> settings = priority;
  if (order == PriorityOrder::kLastToFirst) std::ranges::reverse(settings);

  std::ranges::sort(priority);
  for (const FunctionID setting : core().GetFunctionIDList()) {
    if (!std::ranges::binary_search(priority, setting)) settings.push_back(setting);
  }
  return settings;
}

bool CConvData::SetValue(FunctionID setting, uint32_t value) {
  if (!core().HasFunction(setting)) return false;
  if (!IsNumeric(core().GetFunctionType(setting))) {
    return core().SetCurrentItemID(setting, value, core().HasRecommend(setting, value) ? kPropagate : kNoPropagate);
  }
  const auto inRange = ClampToRange(setting, static_cast<int32_t>(value));
  return inRange && core().SetNumericValue(setting, *inRange);
}

std::optional<int32_t> CConvData::ClampToRange(FunctionID setting, int64_t value) const {
  const auto range = GetAttributes(setting, attr::kMinimum, attr::kMaximum, kFromCurrent);
  if (!range) return std::nullopt;
  // Not std::clamp: a model may give the limits the wrong way round.
  value = std::max<int64_t>(value, static_cast<int32_t>(range->first));
  return static_cast<int32_t>(std::min<int64_t>(value, static_cast<int32_t>(range->second)));
}

bool CConvData::SetValueChecked(FunctionID setting, uint32_t value) {
  if (!core().HasFunction(setting)) return false;
  SetValue(setting, value);
  Reselect(setting);
  return true;
}

bool CConvData::Reselect(FunctionID setting) {
  const auto current = core().GetCurrentItemID(setting);
  return current && SetValue(setting, *current);
}

bool CConvData::SetValueIfVisible(FunctionID setting, uint32_t value) {
  if (core().GetFunctionType(setting) == FUNCTION_TYPE_SELECT && !core().IsItemVisible(setting, value)) return false;
  return SetValue(setting, value);
}

bool CConvData::SetValueIfBits(FunctionID setting, DWORD field, DWORD mask, uint32_t value) {
  return (field & mask) == mask && SetValue(setting, value);
}

void CConvData::SetOnOrOff(FunctionID setting, DWORD field, DWORD mask) {
  if (!SetValueIfBits(setting, field, mask, kOn)) SetValue(setting, kOff);
}

bool CConvData::SetNibble(FunctionID setting, DWORD word, unsigned index) {
  return SetValue(setting, (word >> (kNibbleBits * index) & kNibbleMask) + 1);
}

bool CConvData::SetString(FunctionID setting, std::wstring_view text) { return core().SetTextValue(setting, text); }

bool CConvData::SelectOptionByAttribute(FunctionID setting, std::initializer_list<AttributeMatch> wanted) {
  const auto item = FindItem(setting, wanted);
  if (item) SetValue(setting, *item);
  return item.has_value();
}

std::optional<FunctionID> CConvData::LinkedSetting(FunctionID setting, ItemID item) const {
  const auto linked = core().GetItemAttribute(setting, item, attr::kLinkedFunction);
  return linked && static_cast<int32_t>(*linked) > 0 ? linked : std::nullopt;
}

bool CConvData::SetMultiSelection(FunctionID setting, std::span<const ItemID> items) {
  if (core().GetFunctionType(setting) != FUNCTION_TYPE_MULTI_SELECT) return false;
  for (const ItemID item : core().GetItemIDList(setting)) {
    if (const auto linked = LinkedSetting(setting, item)) SetValue(*linked, kOff);
  }
  for (const ItemID item : items) {
    if (const auto linked = LinkedSetting(setting, item)) SetValue(*linked, kOn);
  }
  return true;
}

std::optional<uint32_t> CConvData::GetValue(FunctionID setting, ValueSource source) const {
  if (!core().HasFunction(setting)) return std::nullopt;
  if (IsNumeric(core().GetFunctionType(setting))) return core().GetNumericValue(setting, source);
  return core().GetItemID(setting, source);
}

bool CConvData::GetBit(FunctionID setting, ValueSource source, uint32_t value) const {
  return GetValue(setting, source) == value;
}

std::optional<DWORD> CConvData::GetNibble(FunctionID setting, DWORD word, unsigned index, ValueSource source) const {
  const auto item = core().GetItemID(setting, source);
  if (!item) return std::nullopt;
  const unsigned shift = kNibbleBits * index;
  return (word & ~(kNibbleMask << shift)) | ((*item - 1) & kNibbleMask) << shift;
}

bool CConvData::HasNibble(DWORD word, ItemID item) noexcept {
  for (unsigned shift = 0; shift < sizeof word * CHAR_BIT; shift += kNibbleBits) {
    if ((word >> shift & kNibbleMask) + 1 == item) return true;
  }
  return false;
}

std::optional<std::wstring> CConvData::GetString(FunctionID setting, ValueSource source) const {
  return core().GetTextValue(setting, source);
}

std::optional<CConvData::AttributePair> CConvData::GetAttributes(FunctionID setting, std::wstring_view first,
                                                                 std::wstring_view second, ValueSource source) const {
  const auto firstValue = core().GetFunctionAttribute(setting, first, source);
  const auto secondValue = core().GetFunctionAttribute(setting, second, source);
  if (!firstValue || !secondValue) return std::nullopt;
  return AttributePair{*firstValue, *secondValue};
}

std::optional<CConvData::OptionAttributes> CConvData::GetOptionAttributes(FunctionID setting, std::wstring_view first,
                                                                          std::wstring_view second,
                                                                          ValueSource source) const {
  const auto item = core().GetItemID(setting, source);
  const auto values = GetAttributes(setting, first, second, source);
  if (!item || !values) return std::nullopt;
  return OptionAttributes{*item, *values};
}

std::vector<ItemID> CConvData::GetMultiSelection(FunctionID setting) const {
  if (core().GetFunctionType(setting) != FUNCTION_TYPE_MULTI_SELECT) return {};
  std::vector<ItemID> items = core().GetItemIDList(setting);
  std::erase_if(items, [&](ItemID item) {
    const auto linked = LinkedSetting(setting, item);
    return !linked || !core().IsOn(*linked);
  });
  return items;
}

std::optional<uint32_t> CConvData::GetMemoryAmount(ValueSource source) const {
  if (core().HasFunction(FID_MEMORY)) return core().GetFunctionAttribute(FID_MEMORY, attr::kMemoryAmount, source);
  return GetValue(FID_MEMORY_SIZE, source);
}

std::optional<ItemID> CConvData::FindItem(FunctionID setting, std::initializer_list<AttributeMatch> wanted) const {
  for (const ItemID item : core().GetItemIDList(setting)) {
    const auto matches = [&](const AttributeMatch& attribute) {
      return core().GetItemAttribute(setting, item, attribute.name) == static_cast<uint32_t>(attribute.value);
    };
    if (std::ranges::all_of(wanted, matches)) return item;
  }
  return std::nullopt;
}

ItemID CConvData::FindItemByAttribute(FunctionID setting, std::wstring_view name, int64_t value) const {
  const auto item = FindItem(setting, {{name, value}});
  return item ? *item : core().GetDefaultItemID(setting).value_or(0);
}

std::wstring CConvData::AnsiToWide(std::span<const char> field) { return AnsiToWideString(FieldText(field)); }

bool CConvData::WideToAnsi(std::span<char> field, std::wstring_view text) {
  if (SetFieldText(field, WideToThreadAnsi(text))) return true;
  SetFieldText(field, "");
  return false;
}

void CConvData::ConvertByTable(FunctionID setting, std::span<BYTE> record, Conversion how, ConvFieldTable table) {
  const ConvFieldDesc* row = FindField(table, setting);
  if (!row || !core().HasFunction(setting)) return;
  switch (row->kind) {
    case ConvFieldKind::kNumber:
      return ConvertNumber(*row, record, how);
    case ConvFieldKind::kFlag:
      return ConvertFlag(*row, record, how);
    case ConvFieldKind::kPublic:
      return ConvertDevmodeField(*row, how);
    case ConvFieldKind::kText:
      return ConvertText(*row, record, how);
    case ConvFieldKind::kNibble:
      return ConvertNibbleField(*row, record, how);
  }
}

int32_t CConvData::ReadField(const ConvFieldDesc& row, std::span<const BYTE> record) {
  const BYTE* field = record.subspan(row.offsets[0], row.width).data();
  return row.width == sizeof(int16_t) ? LoadUnaligned<int16_t>(field) : LoadUnaligned<int32_t>(field);
}

void CConvData::WriteField(const ConvFieldDesc& row, std::span<BYTE> record, uint32_t value) {
  for (const size_t offset : row.offsets) {
    if (offset != 0) std::ranges::copy(BytesOf(value).first(row.width), record.subspan(offset, row.width).begin());
  }
}

void CConvData::ConvertNumber(const ConvFieldDesc& row, std::span<BYTE> record, Conversion how) {
  if (how.toCore) {
    SetValue(row.setting, static_cast<uint32_t>(int64_t{ReadField(row, record)} / row.factor));
  } else if (const auto value = GetValue(row.setting, how.source)) {
    WriteField(row, record, *value * static_cast<uint32_t>(row.factor));
  }
}

void CConvData::ConvertFlag(const ConvFieldDesc& row, std::span<BYTE> record, Conversion how) {
  auto word = static_cast<DWORD>(ReadField(row, record));
  if (how.toCore) {
    if (!SetValueIfBits(row.setting, word, row.mask, row.on) && row.off) SetValue(row.setting, *row.off);
    return;
  }
  AssignBits(word, row.mask, GetBit(row.setting, how.source, row.on));
  WriteField(row, record, word);
}

void CConvData::ConvertText(const ConvFieldDesc& row, std::span<BYTE> record, Conversion how) {
  const std::span<BYTE> field = record.subspan(row.offsets[0], row.width);
  if (how.toCore) {
    SetString(row.setting, TextFromBytes(field));
  } else if (auto text = GetString(row.setting, how.source)) {
    text->resize(field.size() / sizeof(wchar_t));
    text->back() = L'\0';
    std::ranges::copy(BytesOfText(*text), field.begin());
  }
}

void CConvData::ConvertNibbleField(const ConvFieldDesc& row, std::span<BYTE> record, Conversion how) {
  const auto word = static_cast<DWORD>(ReadField(row, record));
  if (how.toCore) {
    SetNibble(row.setting, word, row.mask);
  } else if (const auto changed = GetNibble(row.setting, word, row.mask, how.source)) {
    WriteField(row, record, *changed);
  }
}
