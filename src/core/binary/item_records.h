// The records that say what a model has: its functions and items, their attributes, its strings and its capabilities.
#pragma once

#include <windows.h>

#include "core/binary/record.h"
#include "core/get_model_info.h"

// A function's flags word: its FunctionType, and these.
inline constexpr uint32_t kFunctionTypeBits = 0xF;
inline constexpr uint32_t FUNCTION_FLAG_DISABLED = 0x4000;
inline constexpr uint32_t FUNCTION_FLAG_HIDDEN = 0x8000;

// A string function's current text has the function's number plus this as its id.
inline constexpr uint32_t TEXT_ITEM_OFFSET = 0x20000;

// The functions, with the selection. A numeric function's "items" are its minimum and maximum and its current "item" is
// its value; a string function's are text ids. The selection and the items' names are not stored.
class FunctionInfo : public RecordWithTexts {
 public:
  std::wstring_view GetKey() const noexcept override { return L"FuncInfo"; }

  // Those that have a default item.
  std::vector<FunctionID> GetFunctions() const;
  std::optional<uint32_t> GetFlags(FunctionID function) const;
  FunctionType GetType(FunctionID function) const;
  void AddFlags(FunctionID function, uint32_t flags);

  // Null for a function without a list.
  const std::vector<ItemID>* GetItems(FunctionID function) const;
  bool HasItem(FunctionID function, ItemID item) const;
  void AddItem(FunctionID function, ItemID item);
  std::optional<uint32_t> GetMinimum(FunctionID function) const { return GetBound(function, 0); }
  std::optional<uint32_t> GetMaximum(FunctionID function) const { return GetBound(function, 1); }

  std::optional<ItemID> GetDefaultItem(FunctionID function) const;
  // The first default of a function stays, and is also its first current item.
  void OfferDefaultItem(FunctionID function, ItemID item);
  std::optional<ItemID> GetCurrentItem(FunctionID function) const;
  bool IsCurrentItem(FunctionID function, ItemID item) const { return GetCurrentItem(function) == item; }
  void SetCurrentItem(FunctionID function, ItemID item) { functions_[function].current = item; }

  void SetText(uint32_t id, std::wstring_view text) { Texts()[id] = text; }
  std::optional<std::wstring> GetItemName(FunctionID function, ItemID item) const;
  void SetItemName(FunctionID function, ItemID item, std::wstring_view name);

  // For hide and disable rules, which look only at the low 16 bits of the item that they name.
  bool CheckConditionList(const ConditionList& conditions, MissingOutcome missing) const;

 private:
  struct Function {
    std::optional<uint32_t> flags;
    std::optional<std::vector<ItemID>> items;
    std::optional<ItemID> defaultItem;
    std::optional<ItemID> current;
  };

  std::optional<uint32_t> GetBound(FunctionID function, size_t index) const;
  size_t EntryCount() const noexcept override;
  void WriteEntries(BlobWriter& out) const override;
  void ReadEntries(ByteReader& in, size_t count) override;

  std::map<FunctionID, Function> functions_;
  std::map<FunctionItemKey, std::wstring> names_;
  uint16_t version_ = 1;
};

// The same for the reduced set of functions, which is all that most calls need.
class FunctionInfo2 : public FunctionInfo {
 public:
  std::wstring_view GetKey() const noexcept override { return L"FuncInfo2"; }
};

class AttributeInfo : public RecordWithTexts {
 public:
  struct Attribute {
    std::wstring name;  // A blob keeps two characters of it.
    uint32_t value;     // A text id for a text attribute.
  };
  using Attributes = std::vector<Attribute>;

  static bool IsTextAttribute(std::wstring_view name) noexcept;
  std::wstring_view GetKey() const noexcept override { return L"AttrInfo"; }

  // Even beside one of the same name, which then stays the one that is found.
  void AddAttribute(FunctionItemKey key, std::wstring_view name, uint32_t value);
  void SetAttribute(FunctionID function, ItemID item, std::wstring_view name, uint32_t value);
  // Gives the id to use as a text attribute's value.
  uint32_t AddAttributeText(std::wstring_view text) { return AddText(Texts(), std::wstring{text}, 1); }

  const Attributes* FindItem(FunctionItemKey key) const { return FindValue(items_, key); }
  void RemoveItem(FunctionItemKey key) { items_.erase(key); }
  std::optional<uint32_t> GetAttribute(FunctionID function, ItemID item, std::wstring_view name) const;
  std::optional<std::wstring> GetAttributeText(FunctionID function, ItemID item, std::wstring_view name) const;

 private:
  size_t EntryCount() const noexcept override { return items_.size(); }
  void WriteEntries(BlobWriter& out) const override;
  void ReadEntries(ByteReader& in, size_t count) override;

  std::map<FunctionItemKey, Attributes> items_;
};

class AttributeInfo2 : public AttributeInfo {
 public:
  std::wstring_view GetKey() const noexcept override { return L"AttrInfo2"; }
};

// The blob has one count of strings for all languages, so it holds only those that every language has.
class StringInfo : public ICFXClassInfo {
 public:
  std::wstring_view GetKey() const noexcept override { return L"StrInfo"; }

  // The first text of an id stays.
  void AddString(uint32_t language, uint32_t id, std::wstring text) { strings_[language].emplace(id, std::move(text)); }
  std::optional<std::wstring> GetString(uint32_t language, uint32_t id) const;
  // Those that were loaded.
  const std::vector<LANGID>& GetLanguages() const noexcept { return languages_; }

 private:
  bool IsEmpty() const noexcept override { return strings_.empty(); }
  void WriteBody(BlobWriter& out) const override;
  void ReadBody(ByteReader& in) override;

  std::map<uint32_t, TextMap> strings_;
  std::vector<LANGID> languages_;
};

class ModelInfo : public ICFXClassInfo {
 public:
  std::wstring_view GetKey() const noexcept override { return L"ModelInfo"; }

  UICore::ModelInfoBlock fields{};

 private:
  bool IsEmpty() const noexcept override { return false; }
  void WriteBody(BlobWriter& out) const override { out.Write(fields); }
  void ReadBody(ByteReader& in) override { fields = in.Read<UICore::ModelInfoBlock>(); }
};
