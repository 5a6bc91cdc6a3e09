// Where and how the plain settings are stored in the DEVMODE and in the device-property block.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "core/core_types.h"

enum class ConvFieldKind : uint8_t {
  kNumber,  // A signed WORD or DWORD.
  kFlag,    // Bits of a WORD or DWORD.
  kPublic,  // A public DEVMODE field, which counts only with its bit in dmFields.
  kText,    // UTF-16.
  kNibble,  // Four bits of a DWORD, holding the item less one.
};

struct ConvFieldDesc {
  FunctionID setting;
  ConvFieldKind kind;
  // The first place is read and all are written. 0 means no place.
  std::array<uint16_t, 3> offsets;
  uint16_t width;  // In bytes.
  // A flag's bits, a public field's bit in dmFields, or the index of a nibble.
  uint32_t mask = 0;
  // A number is stored multiplied by this.
  int factor = 1;
  // What a set and a clear flag stand for. Without an off item, a clear flag says nothing.
  ItemID on = kOn;
  std::optional<ItemID> off = kOff;
};

using ConvFieldTable = std::span<const ConvFieldDesc>;

extern const ConvFieldTable PublicDevmodeFieldTable;
extern const ConvFieldTable PrivateDevmodeFieldTable;
// The form overlay's fields: the first for Japanese-language models, the second for all others.
extern const ConvFieldTable SecondaryDevmodeFieldTable;
extern const ConvFieldTable DevmodeArrayFieldTable;
extern const ConvFieldTable DevicePropertyFieldTable;

// Null when the table has no row for the setting.
const ConvFieldDesc* FindField(ConvFieldTable table, FunctionID setting) noexcept;
