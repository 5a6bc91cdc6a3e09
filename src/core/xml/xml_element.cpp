/*
 * Reads an MSXML tree through handles that turn each missing node or failed call into an empty
 * handle, an empty text or no value. The helpers at the top wrap the raw COM calls and accept
 * null, which is what lets the methods be chained without checks. Child, NextSibling and the loop
 * over Children all end in ElementFrom, which steps over comments and texts. Text and
 * TextAndChildren share one walk over the child nodes. Nothing here changes the document.
 */
#include "core/xml/xml_element.h"

#include <utility>

#include "base/text.h"

namespace UICore {
namespace {

constexpr std::wstring_view kDeclaration = L"xmlns";
// The colon belongs to it, so that an attribute whose name merely begins with "xmlns" is not taken
// for a declaration.
constexpr std::wstring_view kPrefixedDeclaration = L"xmlns:";

// MSXML answers "there is none" with S_FALSE and a null pointer.
ComPtr<IXMLDOMNode> FirstChildOf(IXMLDOMNode* node) {
  ComPtr<IXMLDOMNode> child;
  if (node) node->get_firstChild(&child);
  return child;
}

ComPtr<IXMLDOMNode> NextSiblingOf(IXMLDOMNode* node) {
  ComPtr<IXMLDOMNode> sibling;
  if (node) node->get_nextSibling(&sibling);
  return sibling;
}

// NODE_INVALID remains for a null node or a failed call, and matches none of the types asked for.
DOMNodeType TypeOf(IXMLDOMNode* node) {
  DOMNodeType type = NODE_INVALID;
  if (node) node->get_nodeType(&type);
  return type;
}

XmlElement AsElement(const ComPtr<IXMLDOMNode>& node) {
  ComPtr<IXMLDOMElement> element;
  if (TypeOf(node.Get()) == NODE_ELEMENT) node.As(&element);
  return XmlElement{std::move(element)};
}

std::wstring ValueOf(IXMLDOMNode& node) {
  UniqueVariant value;
  node.get_nodeValue(value.put());
  return std::wstring{value.text()};
}

// The first element of that name among `node` and the siblings behind it.
XmlElement ElementFrom(ComPtr<IXMLDOMNode> node, std::wstring_view name) {
  for (; node; node = NextSiblingOf(node.Get())) {
    XmlElement element = AsElement(node);
    if (element && (name.empty() || element.Name() == name)) return element;
  }
  return {};
}

ComPtr<IXMLDOMNamedNodeMap> AttributeMapOf(IXMLDOMElement* element) {
  ComPtr<IXMLDOMNamedNodeMap> map;
  if (element) element->get_attributes(&map);
  return map;
}

// Takes the full name with its prefix, because IsDeclaration has to see "xmlns:".
NamedValue ReadAttribute(IXMLDOMNode& attribute) {
  UniqueBstr name;
  attribute.get_nodeName(name.put());
  return {std::wstring{BstrText(name.get())}, ValueOf(attribute)};
}

bool IsDeclaration(const NamedValue& attribute) {
  return attribute.name == kDeclaration || attribute.name.starts_with(kPrefixedDeclaration);
}

}  // namespace

// The base name has no prefix: an element written as p:item answers "item".
std::wstring XmlElement::Name() const {
  UniqueBstr name;
  if (element_) element_->get_baseName(name.put());
  return std::wstring{BstrText(name.get())};
}

std::wstring XmlElement::Text() const { return WalkChildren(nullptr); }

std::wstring XmlElement::TextAndChildren(std::vector<XmlElement>& children) const { return WalkChildren(&children); }

// Collects text until the first child element. Neighbouring texts and CDATA sections are joined,
// and a comment between them does not end the text: ab, a comment and cd give "abcd".
std::wstring XmlElement::WalkChildren(std::vector<XmlElement>* children) const {
  std::wstring text;
  bool inFront = true;
  for (auto node = FirstChildOf(get()); node; node = NextSiblingOf(node.Get())) {
    const DOMNodeType type = TypeOf(node.Get());
    if (type == NODE_ELEMENT) {
      // The exchange lets this happen once, at the first child element. Blank text in front of it
      // is layout and is dropped; in an element without child elements, blank text is content and
      // stays.
      if (std::exchange(inFront, false) && text.find_first_not_of(L" \t\r\n") == std::wstring::npos) text.clear();
      if (!children) return text;
      ComPtr<IXMLDOMElement> element;
      if (SUCCEEDED(node.As(&element))) children->emplace_back(std::move(element));
    } else if (inFront && (type == NODE_TEXT || type == NODE_CDATA_SECTION)) {
      text += ValueOf(*node.Get());
    }
  }
  return text;
}

std::optional<std::wstring> XmlElement::Attribute(std::wstring_view name) const {
  UniqueVariant value;
  // MSXML answers S_FALSE for an attribute that does not exist. One that exists but is empty gives
  // an empty string instead.
  if (!element_ || element_->getAttribute(MakeBstr(name).get(), value.put()) != S_OK) return std::nullopt;
  return std::wstring{value.text()};
}

// Only a missing attribute gives no value; text that is no number gives 0. A negative number wraps
// around, so "-1" becomes 4294967295.
std::optional<uint32_t> XmlElement::Number(std::wstring_view name, int base) const {
  const auto text = Attribute(name);
  if (!text) return std::nullopt;
  return static_cast<uint32_t>(ParseLong(*text, base));
}

std::vector<NamedValue> XmlElement::Attributes() const {
  std::vector<NamedValue> attributes;
  const auto map = AttributeMapOf(get());
  LONG count = 0;
  // The count only saves reallocations; the loop ends by the answer of nextNode.
  if (map && SUCCEEDED(map->get_length(&count)) && count > 0) attributes.reserve(static_cast<size_t>(count));
  for (ComPtr<IXMLDOMNode> node; map && map->nextNode(node.ReleaseAndGetAddressOf()) == S_OK;) {
    if (NamedValue attribute = ReadAttribute(*node.Get()); !IsDeclaration(attribute)) {
      attributes.push_back(std::move(attribute));
    }
  }
  return attributes;
}

std::vector<NamedValue> XmlElement::Namespaces() const {
  std::vector<NamedValue> declarations;
  const auto map = AttributeMapOf(get());
  LONG count = 0;
  if (map) map->get_length(&count);
  for (LONG index = 0; index < count; ++index) {
    ComPtr<IXMLDOMNode> node;
    if (map->get_item(index, &node) != S_OK) continue;
    if (NamedValue attribute = ReadAttribute(*node.Get()); IsDeclaration(attribute)) {
      // "xmlns:a" leaves "a". The plain "xmlns" is shorter than the six characters to erase, so it
      // leaves the empty prefix of the default namespace.
      attribute.name.erase(0, kPrefixedDeclaration.size());
      declarations.push_back(std::move(attribute));
    }
  }

  // Not every parser lists the default namespace among the attributes, but each knows the one that the element itself
  // uses.
  UniqueBstr prefix;
  UniqueBstr uri;
  // No prefix is a valid answer here and comes as S_FALSE, hence the looser test. The pair may
  // already be in the list; AddNamespace drops the duplicate.
  if (element_ && element_->get_namespaceURI(uri.put()) == S_OK && SUCCEEDED(element_->get_prefix(prefix.put()))) {
    declarations.push_back({std::wstring{BstrText(prefix.get())}, std::wstring{BstrText(uri.get())}});
  }
  return declarations;
}

XmlElement XmlElement::Child(std::wstring_view name) const { return ElementFrom(FirstChildOf(get()), name); }

XmlElement XmlElement::NextSibling(std::wstring_view name) const { return ElementFrom(NextSiblingOf(get()), name); }

// Above the root stands the document node, which is no element, so the root has an empty parent.
XmlElement XmlElement::Parent() const {
  ComPtr<IXMLDOMNode> parent;
  if (element_) element_->get_parentNode(&parent);
  return AsElement(parent);
}

// Without recursion, because the file decides how deep it goes.
XmlElement XmlElement::Find(std::wstring_view name) const {
  if (!element_ || Name() == name) return *this;
  // Starts below this element, so its own siblings are not searched.
  std::vector<XmlElement> pending{Child()};
  while (!pending.empty()) {
    XmlElement element = std::move(pending.back());
    pending.pop_back();
    if (!element) continue;
    if (element.Name() == name) return element;
    pending.push_back(element.NextSibling());
    // Pushed last and therefore taken first, which keeps document order. With A holding B, and C
    // behind A, the stack hands out A, B, C.
    pending.push_back(element.Child());
  }
  return {};
}

std::vector<XmlElement> XmlElement::Select(std::wstring_view path) const {
  std::vector<XmlElement> elements;
  ComPtr<IXMLDOMNodeList> list;
  if (!element_ || element_->selectNodes(MakeBstr(path).get(), &list) != S_OK) return elements;
  for (ComPtr<IXMLDOMNode> node; list->nextNode(node.ReleaseAndGetAddressOf()) == S_OK;) {
    // A path can also match attributes or texts, and those are left out.
    if (XmlElement element = AsElement(node)) elements.push_back(std::move(element));
  }
  return elements;
}

// Only the first match counts: if it is no element, the handle is empty even when an element would
// follow.
XmlElement XmlElement::SelectFirst(std::wstring_view path) const {
  ComPtr<IXMLDOMNode> node;
  if (element_) element_->selectSingleNode(MakeBstr(path).get(), &node);
  return AsElement(node);
}

}  // namespace UICore
