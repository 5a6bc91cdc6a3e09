#include "ui/framework/data/depend_data.h"

#include <string>
#include <string_view>

#include "core/model_names.h"
#include "storage/locator.h"

// The vocabulary of the model's dependency file.
namespace UIDependFile {

constexpr std::wstring_view kGroupsQuery = L"//Z/f";
constexpr std::wstring_view kDependentTag = L"F";
constexpr std::wstring_view kSourceTag = L"E";

}  // namespace UIDependFile

using UIDependFile::kDependentTag;
using UIDependFile::kGroupsQuery;
using UIDependFile::kSourceTag;

bool CUIDependData::Load(const UICore::IFilePath& locator) {
  const auto path = locator.GetFilePath(ModelFileKind::kUIDepend);
  CXmlToSTL reader;
  if (!path || !reader.Open(*path)) return false;

  const auto groups = reader.SelectNodes(kGroupsQuery);
  CXmlToSTL::ReadSubtree(groups, groups_, kDependentTag);

  // By ascending dialog id, which decides for a control that two dialogs list. Only a decimal id counts here.
  std::map<UINT, std::vector<UICore::XmlElement>> dependents;
  for (const UICore::XmlElement& group : groups) {
    const UINT id = group.Number(attr::kId).value_or(0);
    if (group.Attribute(attr::kId) != std::to_wstring(id)) continue;
    for (const UICore::XmlElement& control : group.Children(kDependentTag)) dependents[id].push_back(control);
  }
  for (const auto& [id, controls] : dependents) CXmlToSTL::ReadSubtree(controls, controls_, kSourceTag);
  return true;
}

UINT CUIDependData::GetDependencyKind(UINT controlId) const noexcept {
  const auto kind = controls_.numbers.find(controlId);
  return kind == controls_.numbers.end() ? 0 : kind->second;
}

std::span<const UINT> CUIDependData::ListOf(const IdLists& lists, UINT id) noexcept {
  const auto list = lists.find(id);
  return list == lists.end() ? std::span<const UINT>{} : list->second;
}
