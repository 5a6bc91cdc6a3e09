// Reads the user interface's own XML files: string data, control dependencies and dialog templates.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/xml/xml_element.h"
#include "core/xml/xml_handler.h"

// Two levels of a document as lists of ids, in document order. Of two parents or numbers with one id, the first counts.
struct XmlIdTree {
  std::map<uint32_t, std::vector<uint32_t>> children;  // By parent.
  std::map<uint32_t, std::vector<uint32_t>> parents;   // By child.
  std::map<uint32_t, uint32_t> numbers;                // The attribute "n" of parents and children alike.
};

// The reader keeps COM running, so the elements that it hands out must not outlive it.
class CXmlToSTL : public UICore::CXmlHandlerBase {
 public:
  // Replaces the document. False when the file is missing or not well-formed.
  bool Open(const std::wstring& path);

  // The elements that a path query finds; none without a document.
  std::vector<UICore::XmlElement> SelectNodes(std::wstring_view query) const;

  // Adds the elements, and their children of that name, to `tree`. A child without an id is skipped.
  static void ReadSubtree(std::span<const UICore::XmlElement> elements, XmlIdTree& tree,
                          std::wstring_view childTag = L"E");
};
