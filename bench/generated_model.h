// The large model on which both settings engines are measured.
#pragma once

#include <string>

#include "core/core_types.h"
#include "core/dictionary.h"

namespace bench {

inline constexpr FunctionID kFirstFunction = FID_PAPER_SIZE;
inline constexpr unsigned kModelFunctions = 250;
inline constexpr ItemID kModelItems = 8;

// Functions from kFirstFunction on, in that priority, each with the items 1 (the default) to kModelItems. An item is
// hidden while the next function has the item of the same number, and the last items of two neighbours exclude each
// other. The first function also has a disable rule, which the binary cache needs. Item n has the string id n.
inline std::string GeneratedModel(unsigned functionCount = kModelFunctions) {
  const auto pair = [&](unsigned index, ItemID item) {
    return "<E b=\"" + std::to_string(kFirstFunction + index % functionCount) + "\" a=\"" + std::to_string(item) +
           "\"/>";
  };
  std::string functions;
  std::string prohibits;
  std::string priority;
  for (unsigned index = 0; index < functionCount; ++index) {
    const std::string start = "<F a=\"" + std::to_string(kFirstFunction + index) + "\"";
    functions += start + ">";
    if (index == 0) functions += "<D><C>" + pair(1, 2) + "</C></D>";
    for (ItemID item = 1; item <= kModelItems; ++item) {
      const std::string id = std::to_string(item);
      functions += "<E a=\"" + id + "\" j=\"" + id + (item == 1 ? "\" A=\"l\">" : "\">");
      functions += "<H><C>" + pair(index + 1, item) + "</C></H></E>";
    }
    functions += "</F>";
    prohibits += "<l>" + pair(index, kModelItems) + pair(index + 1, kModelItems) + "</l>";
    priority += start + "/>";
  }
  return "<n><i><a/><d/></i><g>" + functions + "</g><k>" + prohibits + "</k><j>" + priority + "</j></n>";
}

}  // namespace bench
