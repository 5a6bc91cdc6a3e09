#include "core/binary/model_records.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "core/dictionary.h"
#include "core/model_facts.h"
#include "core/model_names.h"
#include "core/xml/xml_element.h"

namespace UICore {
namespace {

// The values of attr::kDefault, as text ids.
constexpr uint32_t kTrueTextId = 0;
constexpr uint32_t kFalseTextId = 1;

constexpr size_t kMaxRuleText = 255;
constexpr std::wstring_view kStringText = L"w";

std::optional<uint32_t> NumberOf(const XmlElement& element, std::wstring_view attribute) {
  const auto text = element.Attribute(attribute);
  return text ? std::optional{ParseUnsigned(*text)} : std::nullopt;
}

// Calls without windows show the names of these functions' items.
bool HasCachedNames(FunctionID function) {
  return function == FID_PAPER_SIZE || function == FID_PAPER_SOURCE || function == FID_OUTPUT_PAPER_SIZE ||
         function == FID_990;
}

bool KeepsStringIds(FunctionID function) {
  return HasCachedNames(function) || function == FID_ADMIN_STAMP || function == FID_ADMIN_TINT_BLOCK;
}

std::wstring WithCarriageReturns(std::wstring_view text) {
  std::wstring lines;
  for (const wchar_t unit : text) {
    if (unit == L'\n' && !lines.ends_with(L'\r')) lines += L'\r';
    lines += unit;
  }
  return lines;
}

// Reads the functions and rules of one document.
class DocumentReader {
 public:
  enum Source : bool { kDescription, kUserItems };

  DocumentReader(ModelRecords& records, Source source, std::span<const FunctionID> reducedSet = {})
      : records_{records}, source_{source}, reducedSet_{reducedSet.begin(), reducedSet.end()} {}

  void ReadFunctions(const XmlElement& root) {
    // Text ids are given out in order, and the rules of whole functions come first.
    std::vector<std::pair<FunctionID, XmlElement>> items;
    for (const XmlElement& element : root.Child(tag::kFunctions).Children(tag::kFunction)) {
      const auto function = NumberOf(element, attr::kId);
      if (!function) continue;
      ReadFlags(*function, element);
      for (const XmlElement& child : element.Children()) {
        const std::wstring name = child.Name();
        if (name == tag::kItem) items.emplace_back(*function, child);
        ReadStateRule(MakeFunctionItemKey(*function, ITEMID_WHOLE_FUNCTION), name, child);
      }
    }
    for (const auto& [function, element] : items) ReadItem(function, element);
  }

  void ReadConflicts(const XmlElement& root) {
    for (const XmlElement& element : root.Child(tag::kPriority).Children(tag::kFunction)) {
      records_.priority.Add(NumberOf(element, attr::kId).value_or(0));
    }
    for (const XmlElement& entry : root.Child(tag::kProhibits).Children(tag::kProhibit)) {
      ConditionList pairs;
      ReadConditions(entry, records_.prohibit.Texts(), pairs);
      records_.prohibit.AddEntry(pairs, records_.priority);
    }
  }

 private:
  // What goes into the function record of a function in the reduced set goes into the reduced record too.
  void ChangeFunction(FunctionID function, const auto& change) {
    change(records_.Functions());
    if (reducedSet_.contains(function)) change(records_.reducedFunctions);
  }

  void ReadFlags(FunctionID function, const XmlElement& element) {
    uint32_t flags = NumberOf(element, attr::kType).value_or(0);
    if (element.Attribute(attr::kHidden) == token::kMarked) flags |= FUNCTION_FLAG_HIDDEN;
    if (element.Attribute(attr::kDisabled) == token::kMarked) flags |= FUNCTION_FLAG_DISABLED;
    ChangeFunction(function, [&](FunctionInfo& record) { record.AddFlags(function, flags); });
  }

  void ReadItem(FunctionID function, const XmlElement& element) {
    const std::vector<NamedValue> attributes = element.Attributes();
    const auto id = std::ranges::find(attributes, attr::kId, &NamedValue::name);
    if (id == attributes.end()) return;
    const FunctionItemKey key = MakeFunctionItemKey(function, ParseUnsigned(id->value));
    if (source_ == kUserItems) records_.Attributes().RemoveItem(key);
    for (const NamedValue& attribute : attributes) ReadAttribute(key, attribute);

    XmlElement number;
    XmlElement text;
    bool hasRules = false;
    for (const XmlElement& child : element.Children()) {
      const std::wstring name = child.Name();
      if (name == tag::kNumber && !number) number = child;
      if (name == tag::kText && !text) text = child;
      if (name == tag::kName) records_.Functions().SetItemName(function, ItemOf(key), child.Text());
      if (name == tag::kRecommend && records_.IsFull()) {
        if (source_ == kUserItems && !std::exchange(hasRules, true)) records_.recommend.RemoveRules(key);
        ReadRecommendRule(key, child);
      }
      ReadStateRule(key, name, child);
    }

    if (number) return AddNumber(function, number);
    if (text) return AddText(function, text.Text());
    const NamedValue defaultMark{std::wstring{attr::kDefault}, std::wstring{token::kTrue}};
    AddChoice(function, ItemOf(key), std::ranges::find(attributes, defaultMark) != attributes.end());
  }

  void AddNumber(FunctionID function, const XmlElement& number) {
    ChangeFunction(function, [&](FunctionInfo& record) {
      record.OfferDefaultItem(function, ParseUnsigned(number.Text()));
      record.AddItem(function, NumberOf(number, attr::kMinimum).value_or(0));
      record.AddItem(function, NumberOf(number, attr::kMaximum).value_or(0));
      record.AddFlags(function, FUNCTION_TYPE_NUMERIC);
    });
  }

  void AddText(FunctionID function, const std::wstring& text) {
    const uint32_t id = text.empty() ? 0 : ::AddText(records_.Functions().Texts(), text);
    ChangeFunction(function, [&](FunctionInfo& record) {
      if (id != 0) record.SetText(id, text);
      record.OfferDefaultItem(function, id);
      record.AddItem(function, id);
      record.AddFlags(function, FUNCTION_TYPE_STRING);
    });
  }

  void AddChoice(FunctionID function, ItemID item, bool isDefault) {
    ChangeFunction(function, [&](FunctionInfo& record) {
      if (isDefault) record.OfferDefaultItem(function, item);
      if (source_ == kDescription || !record.HasItem(function, item)) record.AddItem(function, item);
    });
  }

  void ReadAttribute(FunctionItemKey key, const NamedValue& attribute) {
    const auto& [name, text] = attribute;
    const FunctionID function = FunctionOf(key);
    if (name == attr::kId || (name == attr::kStringId && !KeepsStringIds(function))) return;
    const bool reduced = reducedSet_.contains(function);
    uint32_t value = 0;
    if (name == attr::kDefault) {
      value = text == token::kTrue ? kTrueTextId : kFalseTextId;
    } else if (AttributeInfo::IsTextAttribute(name)) {
      value = records_.Attributes().AddAttributeText(text);
      if (reduced) records_.reducedAttributes.Texts()[value] = text;
    } else {
      value = ParseUnsigned(text);
    }
    if (name == attr::kStringId && HasCachedNames(function)) NoteUsedString(value);
    records_.Attributes().AddAttribute(key, name, value);
    if (reduced) records_.reducedAttributes.AddAttribute(key, name, value);
  }

  void NoteUsedString(uint32_t id) {
    if (source_ == kDescription) records_.usedStringIds.insert(id);
  }

  // Does nothing unless the element is a hide or disable rule.
  void ReadStateRule(FunctionItemKey key, std::wstring_view name, const XmlElement& rule) {
    if (name != tag::kHide && name != tag::kDisable) return;
    HideInfo& record = name == tag::kHide ? records_.hide : records_.disable;
    for (const XmlElement& group : rule.Children(tag::kConditions)) {
      ConditionList conditions;
      ReadConditions(group, record.Texts(), conditions);
      if (!conditions.empty()) record.AddConditionList(key, std::move(conditions));
    }
  }

  void ReadRecommendRule(FunctionItemKey key, const XmlElement& element) {
    TextMap& texts = records_.recommend.Texts();
    RecommendInfo::Rule rule;
    for (const XmlElement& child : element.Children()) {
      const std::wstring name = child.Name();
      if (name == tag::kConditions) ReadConditions(child, texts, rule.conditions);
      if (name != tag::kItem) continue;
      if (const auto setting = ReadPair(child, texts)) rule.settings.push_back(*setting);
    }
    if (!rule.settings.empty() || !rule.conditions.empty()) records_.recommend.AddRule(key, std::move(rule));
  }

  void ReadConditions(const XmlElement& group, TextMap& texts, ConditionList& conditions) {
    for (const XmlElement& element : group.Children(tag::kItem)) {
      const auto key = ReadPair(element, texts);
      if (key) conditions.push_back(element.Attribute(attr::kNegate) ? *key | kKeyNegated : *key);
    }
  }

  // A function with an item, a number or a text.
  std::optional<FunctionItemKey> ReadPair(const XmlElement& element, TextMap& texts) {
    const auto function = NumberOf(element, attr::kFunction);
    auto item = NumberOf(element, attr::kId);
    if (!function || !item) return std::nullopt;
    if (const XmlElement number = element.Child(tag::kNumber))
      return MakeFunctionItemKey(*function, ParseUnsigned(number.Text()));
    const XmlElement text = element.Child(tag::kText);
    if (!text) return MakeFunctionItemKey(*function, *item);

    if (const auto stringId = NumberOf(text, attr::kStringId)) {
      item = stringId;
      NoteUsedString(*stringId);
    } else if (const std::wstring literal = text.Text(); !literal.empty()) {
      item = ::AddText(texts, WithCarriageReturns(literal).substr(0, kMaxRuleText));
    }
    return MakeFunctionItemKey(*function, *item) | kKeyIsText;
  }

  ModelRecords& records_;
  Source source_;
  std::set<FunctionID> reducedSet_;
};

LANGID ReadLanguage(const XmlElement& group) {
  const XmlElement language = group.Child(fact::kLanguages).Child();
  const auto primary = NumberOf(language, fact::kPrimaryLanguage.attribute);
  const auto sublanguage = NumberOf(language.Child(), fact::kSublanguage.attribute);
  return primary && sublanguage ? MAKELANGID(*primary, *sublanguage) : 0;
}

ModelInfoBlock ReadModelFacts(const XmlElement& information) {
  const XmlElement printer = information.Child(fact::kPrinterGroup);
  const XmlElement ui = information.Child(fact::kUIGroup);
  const auto dword = [](const XmlElement& group, fact::Place place) -> DWORD {
    return NumberOf(group.Child(place.element), place.attribute).value_or(0);
  };
  return {.wLangID = ReadLanguage(printer),
          .wCacheCalcType = LOWORD(dword(printer, fact::kCacheCalcType)),
          .wCapabilities1 = LOWORD(dword(printer, fact::kCapabilities1)),
          .wCapabilities2 = LOWORD(dword(printer, fact::kCapabilities2)),
          .wPanel = LOWORD(dword(printer, fact::kPanel)),
          .wFormSupport = LOWORD(dword(printer, fact::kFormSupport)),
          .wSlotStatus = LOWORD(dword(printer, fact::kSlotStatus)),
          .wPrintRatePPM = LOWORD(dword(printer, fact::kPrintRate)),
          .wBPP = LOWORD(dword(printer, fact::kBitsPerPixel)),
          .wBaseRes = LOWORD(dword(printer, fact::kBaseResolution)),
          .dwCapabilities3 = dword(printer, fact::kCapabilities3),
          .dwCapabilities4 = dword(printer, fact::kCapabilities4),
          .dwCapabilities5 = dword(printer, fact::kCapabilities5),
          .dwMinCollatableMem = dword(printer, fact::kMinCollatableMemory),
          .wPrtDlgTimeOutType = LOWORD(dword(ui, fact::kTimeOutType)),
          .dwUICapabilities1 = dword(ui, fact::kUICapabilities1)};
}

}  // namespace

std::vector<ICFXClassInfo*> ModelRecords::InUse() {
  if (!IsFull()) return {&reducedFunctions, &reducedAttributes, &hide, &strings, &model};
  return {&allFunctions, &allAttributes, &recommend, &prohibit, &priority, &disable, &hide, &strings, &model};
}

std::vector<ICFXClassInfo*> ModelRecords::All() {
  return {&reducedFunctions, &reducedAttributes, &allFunctions, &allAttributes, &hide, &disable,
          &recommend,        &prohibit,          &priority,     &strings,       &model};
}

bool ModelRecords::ReadDescription(const XmlElement& root, std::span<const FunctionID> reducedSet) {
  if (!root) return false;
  for (TextMap* texts : {&allAttributes.Texts(), &reducedAttributes.Texts()}) {
    texts->emplace(kTrueTextId, token::kTrue);
    texts->emplace(kFalseTextId, token::kFalse);
  }
  DocumentReader reader{*this, DocumentReader::kDescription, reducedSet};
  reader.ReadFunctions(root);
  reader.ReadConflicts(root);
  model.fields = ReadModelFacts(root.Child(tag::kModelInfo));
  return true;
}

bool ModelRecords::ReadUserItems(const XmlElement& root) {
  DocumentReader{*this, DocumentReader::kUserItems}.ReadFunctions(root);
  return static_cast<bool>(root);
}

bool ModelRecords::ReadStrings(const XmlElement& root) {
  for (const XmlElement& table : root.Children(tag::kFunction)) {
    const auto language = NumberOf(table, attr::kId);
    for (const XmlElement& entry : table.Children(tag::kItem)) {
      const auto id = NumberOf(entry, attr::kId);
      if (!language || !id || !usedStringIds.contains(*id)) continue;
      if (const auto text = entry.Attribute(kStringText)) strings.AddString(*language, *id, UnescapeLineBreaks(*text));
    }
  }
  return static_cast<bool>(root);
}

}  // namespace UICore
