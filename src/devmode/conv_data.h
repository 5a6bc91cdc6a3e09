// What the two converters share: small operations on the settings core, and the conversion of a table's row.
#pragma once

#include <windows.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_trap.h"
#include "core/ui_core.h"
#include "devmode/field_tables.h"

// Which way a setting moves, and on its way out whether its current or its default value is taken.
struct Conversion {
  static constexpr Conversion ToCore() noexcept { return {true, kFromCurrent}; }
  static constexpr Conversion ToRecord(ValueSource source) noexcept { return {false, source}; }

  bool toCore;
  ValueSource source;
};

// Every operation on a setting that the model lacks does nothing, and gives false or nothing.
class CConvData : public CErrorTrap {
 protected:
  struct AttributePair {
    uint32_t first;
    uint32_t second;
  };
  struct OptionAttributes {
    ItemID item;
    AttributePair values;
  };
  struct AttributeMatch {
    std::wstring_view name;
    int64_t value;  // Signed or not: its low 32 bits are compared.
  };
  enum class PriorityOrder : bool { kFirstToLast, kLastToFirst };

  // Names the core of the conversion that begins.
  void Attach(UICore::IUICore& core) noexcept { core_ = &core; }
  UICore::IUICore& core() const noexcept { return *core_; }
  // Every setting of the model once: those of the priority list, then the others by number.
  std::vector<FunctionID> LoadingOrder(PriorityOrder order) const;

  // Selects an item with its recommendations, or stores a number within its range.
  bool SetValue(FunctionID setting, uint32_t value);
  // Then selects whatever became current once more, so that its recommendations hold even after a refusal.
  bool SetValueChecked(FunctionID setting, uint32_t value);
  bool Reselect(FunctionID setting);
  bool SetValueIfVisible(FunctionID setting, uint32_t value);
  bool SetValueIfBits(FunctionID setting, DWORD field, DWORD mask, uint32_t value);
  // On when the bits are set and the core agrees, else off.
  void SetOnOrOff(FunctionID setting, DWORD field, DWORD mask);
  bool SetNibble(FunctionID setting, DWORD word, unsigned index);
  bool SetString(FunctionID setting, std::wstring_view text);
  bool SelectOptionByAttribute(FunctionID setting, std::initializer_list<AttributeMatch> wanted);
  // Switches on the settings that these items of a multiple selection stand for, and off those of its other items.
  bool SetMultiSelection(FunctionID setting, std::span<const ItemID> items);

  std::optional<uint32_t> GetValue(FunctionID setting, ValueSource source) const;
  // Whether a bit that stands for `value` is to be set.
  bool GetBit(FunctionID setting, ValueSource source, uint32_t value = kOn) const;
  // `word` with the setting's item in the nibble of that index.
  std::optional<DWORD> GetNibble(FunctionID setting, DWORD word, unsigned index, ValueSource source) const;
  static bool HasNibble(DWORD word, ItemID item) noexcept;
  // Nothing for a setting without a range.
  std::optional<int32_t> ClampToRange(FunctionID setting, int64_t value) const;
  std::optional<std::wstring> GetString(FunctionID setting, ValueSource source) const;
  std::optional<AttributePair> GetAttributes(FunctionID setting, std::wstring_view first, std::wstring_view second,
                                             ValueSource source) const;
  std::optional<OptionAttributes> GetOptionAttributes(FunctionID setting, std::wstring_view first,
                                                      std::wstring_view second, ValueSource source) const;
  // The items of a multiple selection that are switched on.
  std::vector<ItemID> GetMultiSelection(FunctionID setting) const;
  // The installed memory in the model's unit.
  std::optional<uint32_t> GetMemoryAmount(ValueSource source) const;
  // The first item with all these attribute values.
  std::optional<ItemID> FindItem(FunctionID setting, std::initializer_list<AttributeMatch> wanted) const;
  // The same with the default item to fall back on.
  ItemID FindItemByAttribute(FunctionID setting, std::wstring_view name, int64_t value) const;

  // The text of an ANSI field, which need not be terminated.
  static std::wstring AnsiToWide(std::span<const char> field);
  // A text that does not fit is stored as an empty one, since half a name or password is of no use.
  static bool WideToAnsi(std::span<char> field, std::wstring_view text);

  // Moves one setting by its row. Without a row, and when the core refuses the value, nothing happens.
  void ConvertByTable(FunctionID setting, std::span<BYTE> record, Conversion how, ConvFieldTable table);
  // Only the DEVMODE has public fields.
  virtual void ConvertDevmodeField(const ConvFieldDesc& /*row*/, Conversion /*how*/) {}
  virtual void ConvertNibbleField(const ConvFieldDesc& row, std::span<BYTE> record, Conversion how);
  static int32_t ReadField(const ConvFieldDesc& row, std::span<const BYTE> record);
  static void WriteField(const ConvFieldDesc& row, std::span<BYTE> record, uint32_t value);

 private:
  void ConvertNumber(const ConvFieldDesc& row, std::span<BYTE> record, Conversion how);
  void ConvertFlag(const ConvFieldDesc& row, std::span<BYTE> record, Conversion how);
  void ConvertText(const ConvFieldDesc& row, std::span<BYTE> record, Conversion how);
  std::optional<FunctionID> LinkedSetting(FunctionID setting, ItemID item) const;

  UICore::IUICore* core_ = nullptr;
};

// The records keep most values in 16 bits, and 0 for one that the model does not state.
constexpr WORD LowWord(std::optional<uint32_t> value) noexcept { return static_cast<WORD>(value.value_or(0)); }
constexpr SHORT LowShort(std::optional<uint32_t> value) noexcept { return static_cast<SHORT>(value.value_or(0)); }

template <typename Word>
constexpr void AssignBits(Word& word, DWORD mask, bool set) noexcept {
  word = static_cast<Word>(set ? word | mask : word & ~mask);
}
