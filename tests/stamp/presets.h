// A model with two built-in marks and one bitmap.
#pragma once

#include <string>

#include "core/ui_resource.h"
#include "tests/support/stamp_samples.h"

class TwoPresets : public IUIResource {
 public:
  static constexpr UINT kFirstName = 100;
  // A name that the model's strings lack.
  static constexpr UINT kMissingName = 999;
  // 32 by 16, with a black left half.
  static constexpr WORD kBitmap = 7;

  UINT GetStringID(UINT id) override { return id; }
  std::optional<std::wstring> GetString(UINT id) override {
    if (id == kMissingName) return std::nullopt;
    return L"string " + std::to_wstring(id);
  }
  std::optional<PresetMarkInfo> GetPresetMarkInfo(bool) override { return PresetMarkInfo{2, kFirstName}; }

  bool GetPresetMark(StampRecord& record, uint32_t index, bool tint, bool) override {
    record = TextStamp((tint ? L"tint " : L"stamp ") + std::to_wstring(index));
    record.number = static_cast<SHORT>(index);
    record.nameId = kFirstName + index;
    return index <= 2;
  }

  UniqueBitmap LoadBitmap(WORD id) override {
    const std::vector<DWORD> rows(16, 0xFFFF0000);
    return UniqueBitmap{id == kBitmap ? CreateBitmap(32, 16, 1, 1, rows.data()) : nullptr};
  }
};
