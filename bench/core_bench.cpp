// The XML engine against what MSXML alone takes to parse the same file, and the binary engine against the XML engine.
#include <windows.h>

#include <memory>
#include <string>

#include "base/com.h"
#include "base/xml_dom.h"
#include "bench/bare_parse.h"
#include "bench/generated_model.h"
#include "bench/harness.h"
#include "core/binary/binary_core.h"
#include "core/xml/xml_core.h"
#include "host/description_file.h"
#include "storage/facade.h"

namespace {

using bench::kFirstFunction;
using bench::kModelFunctions;
using bench::kModelItems;

// Measures the two settings engines on generated models. Loading and selecting in CUICore are set
// against a bare MSXML parse, loading CUICore2 from its cache against CUICore's Init, and a model
// of ten times the functions against the usual one. CUICore2 finds its cache under kDriver, so
// BuildCache must run before Initialize, and ForgetDriverState clears up when such a benchmark
// ends.
void LoadEveryItem(UICore::CUICore& core, const host::DescriptionFile& model) {
  host::Require(core.Init(model), L"the model does not load");
  size_t items = 0;
  for (const FunctionID function : core.GetFunctionIDList()) items += core.GetItemList(function).size();
  // 250 functions with 8 items each make 2000. The larger model of MeasureScale would fail here,
  // so it loads its items by itself.
  host::Require(items == size_t{kModelFunctions} * kModelItems, L"items are missing");
}

bench::Measurement MeasureLoad() {
  const ComApartment apartment;
  const host::DescriptionFile model{bench::GeneratedModel()};
  return bench::CompareTimes(
      [&] {
        // Made and destroyed outside the timed call, so that freeing the engine stays out of the
        // time, as freeing the document does in TimeBareParse.
        UICore::CUICore core;
        return bench::Milliseconds([&] { LoadEveryItem(core, model); });
      },
      [&] { return bench::TimeBareParse(model.path()); });
}

// Every selection is accepted, so each one passes all the prohibit entries.
bench::Measurement MeasureSelect() {
  const ComApartment apartment;
  const host::DescriptionFile model{bench::GeneratedModel()};
  UICore::CUICore core;
  LoadEveryItem(core, model);
  const auto selectAll = [&] {
    // Stops before the last item, which neighbours may not have together. That leaves 7 items for
    // 250 functions, the 1750 selections by which the time is divided.
    for (ItemID item = 1; item < kModelItems; ++item) {
      for (unsigned index = 0; index < kModelFunctions; ++index) {
        host::Require(core.SetCurrentItemID(kFirstFunction + index, item), L"a selection was refused");
      }
    }
  };
  const auto measurement =
      bench::CompareTimes([&] { return bench::Milliseconds(selectAll) / (kModelFunctions * (kModelItems - 1)); },
                          [&] { return bench::TimeBareParse(model.path()); });
  // The first function takes item 8, and only then must the second be refused it. It comes after
  // the timing, so that it does not disturb the measured selections.
  host::Require(
      core.SetCurrentItemID(kFirstFunction, kModelItems) && !core.SetCurrentItemID(kFirstFunction + 1, kModelItems),
      L"the prohibit entries are not in force");
  return measurement;
}

constexpr auto kDriver = L"Benchmark";

void BuildCache(const host::DescriptionFile& model, const std::vector<FunctionID>& functions) {
  const host::DescriptionFile strings{R"(<n><F a="1033"><E a="1" w="One"/></F></n>)"};
  UICore::CUICore2 builder;
  // The order matters: SaveBin writes what the two loads put into the builder, and the chain stops
  // at the first step that fails.
  host::Require(DDI::CIFAUDF::CreateStoreFile() && builder.LoadXML(model.path(), functions, false) &&
                    builder.LoadStringXML(strings.path()) && builder.SaveBin(kDriver, {}),
                L"the cache cannot be built");
}

bench::Measurement MeasureCache() {
  const ComApartment apartment;
  const ScopeExit tidy{host::ForgetDriverState};
  const host::DescriptionFile model{bench::GeneratedModel()};
  BuildCache(model, {kFirstFunction});
  return bench::Compare(
      [] {
        // Compare times the whole lambda, so making and destroying the engine counts here, on both
        // sides.
        UICore::CUICore2 core;
        host::Require(core.Initialize(nullptr, kDriver, {}, UICore::kFullEngineKind, {}), L"the cache does not load");
      },
      [&] { host::Require(UICore::CUICore{}.Init(model), L"the model does not load"); });
}

bench::Measurement MeasureScale() {
  const ComApartment apartment;
  const ScopeExit tidy{host::ForgetDriverState};
  const auto loadAndBuild = [](const host::DescriptionFile& model) {
    UICore::CUICore core;
    host::Require(core.Init(model), L"the model does not load");
    for (const FunctionID function : core.GetFunctionIDList()) core.GetItemList(function);
    BuildCache(model, core.GetFunctionIDList());
  };
  const host::DescriptionFile usual{bench::GeneratedModel()};
  const host::DescriptionFile large{bench::GeneratedModel(10 * kModelFunctions)};
  return bench::Compare([&] { loadAndBuild(large); }, [&] { loadAndBuild(usual); }, 7);
}

const bench::Benchmark cache{"core.cache", 0.2, MeasureCache};
// Ten times the functions may take up to 13 times as long, which leaves some room above linear
// growth.
const bench::Benchmark scale{"core.scale", 13, MeasureScale};
const bench::Benchmark load{"core.load", 2.5, MeasureLoad};
// The value is the time of a single selection: against a parse of 10 ms, it may take 5
// microseconds.
const bench::Benchmark selection{"core.select", 0.0005, MeasureSelect};

}  // namespace
