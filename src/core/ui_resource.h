// The texts, pictures and built-in marks of the user interface, as the layers below it see them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "base/handles.h"

struct StampRecord;

struct PresetMarkInfo {
  uint32_t count = 0;     // without the "no mark" choice
  uint32_t stringId = 0;  // the name of that choice
};

class IUIResource {
 public:
  virtual ~IUIResource() = default;

  // The id under which the resource module keeps this string for the user's language.
  virtual UINT GetStringID(UINT id) = 0;
  virtual std::optional<std::wstring> GetString(UINT id) = 0;
  // Fills a fresh record for the built-in stamp or tint block at that position, or with that item id.
  virtual bool GetPresetMark(StampRecord& record, uint32_t index, bool tint, bool byItemId) = 0;
  virtual std::optional<PresetMarkInfo> GetPresetMarkInfo(bool tint) = 0;
  virtual UniqueBitmap LoadBitmap(WORD id) = 0;
};
