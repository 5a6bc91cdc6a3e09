// The XML engine, against what MSXML alone takes to parse the same file.
#include <windows.h>

#include <memory>
#include <string>

#include "base/com.h"
#include "base/xml_dom.h"
#include "bench/generated_model.h"
#include "bench/harness.h"
#include "core/xml/xml_core.h"
#include "host/description_file.h"

namespace {

using bench::kFirstFunction;
using bench::kModelFunctions;
using bench::kModelItems;

// Neither side's time includes freeing the document.
double TimeBareParse(const std::wstring& path) {
  ComPtr<IXMLDOMDocument> document;
  return bench::Milliseconds([&] {
    host::Require(
        SUCCEEDED(CoCreateInstance(CLSID_DOMDocument, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&document))),
        L"MSXML is missing");
    document->put_async(VARIANT_FALSE);
    VARIANT_BOOL parsed = VARIANT_FALSE;
    document->load(UniqueVariant{path}.get(), &parsed);
    host::Require(parsed, L"the model does not parse");
  });
}

void LoadEveryItem(UICore::CUICore& core, const host::DescriptionFile& model) {
  host::Require(core.Init(model), L"the model does not load");
  size_t items = 0;
  for (const FunctionID function : core.GetFunctionIDList()) items += core.GetItemList(function).size();
  host::Require(items == size_t{kModelFunctions} * kModelItems, L"items are missing");
}

bench::Measurement MeasureLoad() {
  const ComApartment apartment;
  const host::DescriptionFile model{bench::GeneratedModel()};
  return bench::CompareTimes(
      [&] {
        UICore::CUICore core;
        return bench::Milliseconds([&] { LoadEveryItem(core, model); });
      },
      [&] { return TimeBareParse(model.path()); });
}

// Every selection is accepted, so each one passes all the prohibit entries.
bench::Measurement MeasureSelect() {
  const ComApartment apartment;
  const host::DescriptionFile model{bench::GeneratedModel()};
  UICore::CUICore core;
  LoadEveryItem(core, model);
  const auto selectAll = [&] {
    for (ItemID item = 1; item < kModelItems; ++item) {
      for (unsigned index = 0; index < kModelFunctions; ++index) {
        host::Require(core.SetCurrentItemID(kFirstFunction + index, item), L"a selection was refused");
      }
    }
  };
  const auto measurement =
      bench::CompareTimes([&] { return bench::Milliseconds(selectAll) / (kModelFunctions * (kModelItems - 1)); },
                          [&] { return TimeBareParse(model.path()); });
  host::Require(
      core.SetCurrentItemID(kFirstFunction, kModelItems) && !core.SetCurrentItemID(kFirstFunction + 1, kModelItems),
      L"the prohibit entries are not in force");
  return measurement;
}

const bench::Benchmark load{"core.load", 2.5, MeasureLoad};
const bench::Benchmark selection{"core.select", 0.0005, MeasureSelect};

}  // namespace
