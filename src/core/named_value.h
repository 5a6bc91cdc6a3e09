// An attribute as a pair of texts.
#pragma once

#include <string>

namespace UICore {

struct NamedValue {
  std::wstring name;
  std::wstring value;

  bool operator==(const NamedValue&) const = default;
};

}  // namespace UICore
