#include "printer/xml_reader.h"

#include <utility>

#include "core/model_names.h"

using UICore::XmlElement;

namespace {

constexpr std::wstring_view kNumber = L"n";

}  // namespace

bool CXmlToSTL::Open(const std::wstring& path) { return Load(path) && Root(); }

std::vector<XmlElement> CXmlToSTL::SelectNodes(std::wstring_view query) const { return Root().Select(query); }

void CXmlToSTL::ReadSubtree(std::span<const XmlElement> elements, XmlIdTree& tree, std::wstring_view childTag) {
  for (const XmlElement& parent : elements) {
    const uint32_t parentId = parent.Number(attr::kId).value_or(0);
    tree.numbers.try_emplace(parentId, parent.Number(kNumber).value_or(0));

    std::vector<uint32_t> children;
    for (const XmlElement& child : parent.Children(childTag)) {
      const auto childId = child.Number(attr::kId);
      if (!childId) continue;
      tree.numbers.try_emplace(*childId, child.Number(kNumber).value_or(0));
      tree.parents[*childId].push_back(parentId);
      children.push_back(*childId);
    }
    tree.children.try_emplace(parentId, std::move(children));
  }
}
