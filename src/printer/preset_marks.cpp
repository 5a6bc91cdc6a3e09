// The model's built-in stamps and tint blocks. Each is an item of the administrator's list, whose attributes "_N" give
// the value that function N has for that mark.

#include <algorithm>
#include <string_view>

#include "base/text.h"
#include "core/ui_core.h"
#include "printer/ui_resource.h"
#include "stamp/record.h"

namespace UIProc {
namespace {

constexpr wchar_t kSettingPrefix = L'_';
constexpr wchar_t kStringReference = L'#';

constexpr FunctionID MarkList(bool tint) { return tint ? FID_ADMIN_TINT_BLOCK : FID_ADMIN_STAMP; }

class MarkReader {
 public:
  MarkReader(UICore::IUICore& core, CUIPageResource& strings, StampRecord& record)
      : core_{core}, strings_{strings}, record_{record} {}

  // Most properties have a function for stamps and another for tint blocks.
  void Take(FunctionID setting, const std::wstring& text) {
    const long number = ParseLong(text, 0);
    const auto value = static_cast<SHORT>(number);
    // clang-format off
    switch (setting) {
      case FID_STAMP_POSITION:
        record_.layout = number != 0 ? STAMP_LAYOUT_SINGLE : STAMP_LAYOUT_ROWS;
        record_.position = number != 0 ? value : SHORT{STAMP_POSITION_CENTER};
        break;
      case FID_TINT_POSITION: record_.layout = number == 1 ? STAMP_LAYOUT_ROWS : STAMP_LAYOUT_TILE; break;
      case FID_TINT_MOTTLE: record_.mottle = value; break;
      case FID_401: record_.offsetX = number; break;
      case FID_402: record_.offsetY = number; break;
      case FID_403: case FID_424: record_.density = value; break;
      case FID_404: case FID_422: record_.scale = value; break;
      case FID_STAMP_ANGLE: case FID_TINT_ANGLE: record_.angle = value; break;
      case FID_STAMP_SIZE: case FID_TINT_SIZE: record_.rowSpacing = value; break;
      case FID_STAMP_CHG_TOP_STR: case FID_TINT_CHG_TOP_STR: record_.lineStep = number == kOn ? 1 : 0; break;
      case FID_STAMP_TEXT: case FID_TINT_TEXT: SetFieldText(record_.text, Resolved(text)); break;
      case FID_STAMP_FONT: case FID_TINT_FONT: SetFieldText(record_.font, Resolved(text)); break;
      case FID_STAMP_COLOR: case FID_TINT_COLOR: record_.color = ColorOf(setting, number); break;
      case FID_STAMP_TEXT_AREA: case FID_TINT_TEXT_AREA: record_.style = number; break;
      case FID_821: record_.tileSize = value; break;
      case FID_223:
        SetOption(STAMP_OPTION_39_TINT_LOW, number == 2);
        SetOption(STAMP_OPTION_39_TINT_HIGH, number == 0);
        break;
      case FID_510: SetOption(STAMP_OPTION_40, number == kOn); break;
      case FID_814: SetOption(STAMP_OPTION_39_STAMP, number == 2); break;
      case FID_823: SetOption(STAMP_OPTION_INVERT, number == kOn); break;
      default: break;
    }
    // clang-format on
  }

 private:
  void SetOption(DWORD option, bool wanted) {
    if (wanted) record_.options |= option;
  }

  std::wstring Resolved(const std::wstring& text) {
    return text.starts_with(kStringReference) ? strings_.Text(ParseLong(std::wstring_view{text}.substr(1), 0)) : text;
  }

  COLORREF ColorOf(FunctionID function, ItemID item) {
    const auto part = [&](std::wstring_view name) { return core_.GetItemAttribute(function, item, name).value_or(0); };
    return RGB(part(attr::kRed), part(attr::kGreen), part(attr::kBlue));
  }

  UICore::IUICore& core_;
  CUIPageResource& strings_;
  StampRecord& record_;
};

}  // namespace

bool CUIPageResource::GetPresetMark(StampRecord& record, uint32_t index, bool tint, bool byItemId) {
  if (!core_ || index >= STAMP_NUMBER_FIRST_REGISTERED) return false;
  const FunctionID list = MarkList(tint);
  const std::vector<ItemID> items = core_->GetItemIDList(list);
  if (byItemId ? std::ranges::find(items, index) == items.end() : index >= items.size()) return false;
  const ItemID item = byItemId ? index : items[index];

  record = BlankMarkRecord(tint ? StampCollection::TintBlocks : StampCollection::Stamps);
  record.number = static_cast<SHORT>(index);
  record.kind = STAMP_KIND_USER_TEXT;
  record.sizeMode = tint ? STAMP_SIZE_PATTERN : STAMP_SIZE_FIT_PAGE;
  if (const auto nameId = core_->GetItemStringID(list, item)) {
    record.nameId = *nameId;
    SetFieldText(record.name, Text(*nameId));
  }

  MarkReader reader{*core_, *this, record};
  for (size_t at = 0, count = core_->GetItemAttributeCount(list, item); at < count; ++at) {
    const auto attribute = core_->GetItemAttributeAt(list, item, at);
    if (!attribute || !attribute->name.starts_with(kSettingPrefix)) continue;
    reader.Take(ParseLong(std::wstring_view{attribute->name}.substr(1)), attribute->value);
  }
  return true;
}

std::optional<PresetMarkInfo> CUIPageResource::GetPresetMarkInfo(bool tint) {
  if (!core_) return std::nullopt;
  const FunctionID list = MarkList(tint);
  const auto builtIn = static_cast<uint32_t>(std::ranges::count_if(
      core_->GetItemIDList(list), [](ItemID item) { return item < STAMP_NUMBER_FIRST_REGISTERED; }));
  return PresetMarkInfo{.count = builtIn > 0 ? builtIn - 1 : 0,
                        .stringId = core_->GetItemStringID(list, STAMP_NUMBER_NONE).value_or(0)};
}

}  // namespace UIProc
