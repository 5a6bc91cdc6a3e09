// A light handle on one element of an MSXML document, for reading it with plain loops:
//
//   for (const XmlElement& function : root.Child(L"g").Children(L"F")) use(function.Number(L"a"));
#pragma once

#include <windows.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/com.h"
#include "base/xml_dom.h"
#include "core/named_value.h"

namespace UICore {

class XmlChildren;

// An empty handle answers every question with nothing, so lookups can be chained. Elements are named by their local
// name, attributes by their name as written. Comments and texts are no children. A handle must not outlive the
// CXmlHandlerBase that it came from, which keeps COM running.
class XmlElement {
 public:
  XmlElement() = default;
  explicit XmlElement(ComPtr<IXMLDOMElement> element) noexcept : element_{std::move(element)} {}

  explicit operator bool() const noexcept { return get() != nullptr; }
  IXMLDOMElement* get() const noexcept { return element_.Get(); }

  std::wstring Name() const;
  // The text in front of the first child element. The layout between elements is none.
  std::wstring Text() const;
  // The same text, and the child elements, in one walk over the children.
  std::wstring TextAndChildren(std::vector<XmlElement>& children) const;

  std::optional<std::wstring> Attribute(std::wstring_view name) const;
  // By the rules of wcstol; base 0 takes "0x" for hexadecimal and a leading 0 for octal.
  std::optional<uint32_t> Number(std::wstring_view name, int base = 0) const;
  // In document order, without namespace declarations.
  std::vector<NamedValue> Attributes() const;
  // The namespace declarations as (prefix, URI); the default namespace has the empty prefix.
  std::vector<NamedValue> Namespaces() const;

  // Each of these takes any element when the name is empty. The name must outlive the range of Children.
  XmlChildren Children(std::wstring_view name = {}) const;
  XmlElement Child(std::wstring_view name = {}) const;
  XmlElement NextSibling(std::wstring_view name = {}) const;
  XmlElement Parent() const;
  // The first element of that name in document order, beginning with this one.
  XmlElement Find(std::wstring_view name) const;

  // Path queries. One can cost a third of a parse, so walk the children for anything that is asked per item.
  std::vector<XmlElement> Select(std::wstring_view path) const;
  XmlElement SelectFirst(std::wstring_view path) const;

 private:
  // Stops at the first child element when there is no list for the children.
  std::wstring WalkChildren(std::vector<XmlElement>* children) const;

  ComPtr<IXMLDOMElement> element_;
};

// The child elements of one element, fetched as the loop goes.
class XmlChildren {
 public:
  class Iterator {
   public:
    Iterator(XmlElement element, std::wstring_view name) noexcept : element_{std::move(element)}, name_{name} {}

    const XmlElement& operator*() const noexcept { return element_; }
    Iterator& operator++() {
      element_ = element_.NextSibling(name_);
      return *this;
    }
    bool operator==(std::default_sentinel_t) const noexcept { return !element_; }

   private:
    XmlElement element_;
    std::wstring_view name_;
  };

  XmlChildren(XmlElement first, std::wstring_view name) noexcept : first_{std::move(first), name} {}

  Iterator begin() const noexcept { return first_; }
  static std::default_sentinel_t end() noexcept { return {}; }

 private:
  Iterator first_;
};

inline XmlChildren XmlElement::Children(std::wstring_view name) const { return {Child(name), name}; }

}  // namespace UICore
