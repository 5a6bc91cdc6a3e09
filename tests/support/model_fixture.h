// A fixture for tests that need a settings core made from a few lines of XML.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/xml/xml_core.h"
#include "host/description_file.h"

// A list function with the items 1 to `count`, of which the first is the default.
inline std::string ListFunctionXml(FunctionID function, int count = 2) {
  std::string xml = "<F a='" + std::to_string(function) + "'><E a='1' A='l'/>";
  for (int item = 2; item <= count; ++item) xml += "<E a='" + std::to_string(item) + "'/>";
  return xml + "</F>";
}

class XmlCoreFixture : public testing::Test {
 protected:
  // `functions` are "F" elements; `blocks` are further children of the root, such as rules.
  void Load(std::string_view functions, std::string_view blocks = {}) {
    description.Write(BytesOfText("<n><g>" + std::string{functions} + "</g>" + std::string{blocks} + "</n>"));
    host::Require(Reopen(), L"the description does not load");
  }

  // Replaces the core by a new one on the same files.
  bool Reopen(const std::vector<FunctionID>* filter = nullptr) {
    core = std::make_unique<UICore::CUICore>();
    return core->Init(description, userItemsFile, itemListsFile, filter);
  }

  host::DescriptionFile description;
  IFile* userItemsFile = nullptr;
  IFile* itemListsFile = nullptr;
  std::unique_ptr<UICore::CUICore> core;
};
