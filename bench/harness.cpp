// bench [PREFIX]: prints "NAME RATIO LIMIT ok|MISS" and the two measured values for each benchmark.

#include "bench/harness.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>

#include "base/text.h"

namespace bench {
namespace {

// Benchmark objects put themselves into a registry while the program's static objects are built,
// and wmain then runs those whose names begin with the prefix, in the order of their names. Each
// yields two values, whose ratio is held against the limit. The exit code is 1 if one missed or
// none matched.
struct Entry {
  double limit;
  std::function<Measurement()> measure;
};

std::map<std::string, Entry>& Registry() {
  // Built on first use, because benchmarks in other source files register during static
  // initialization, whose order between files is not fixed.
  static std::map<std::string, Entry> entries;
  return entries;
}

// An exception counts as a miss, and the remaining benchmarks still run.
bool Run(const std::string& name, const Entry& entry) try {
  const auto [value, baseline, unit] = entry.measure();
  const double ratio = value / baseline;
  const bool ok = ratio <= entry.limit;
  // printf needs a terminating null, which a string_view does not promise, so a unit must be a
  // string literal.
  std::printf("%-18s %9.3g %7g %-4s  %.4g %s, %.4g %s\n", name.c_str(), ratio, entry.limit, ok ? "ok" : "MISS", value,
              unit.data(), baseline, unit.data());
  return ok;
} catch (const std::exception& error) {
  std::printf("%-18s %9s %7g MISS  %s\n", name.c_str(), "-", entry.limit, error.what());
  return false;
}

}  // namespace

double Milliseconds(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count();
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  // Of 15 values this is the eighth; of an even number, the upper of the middle two. An empty list
  // throws.
  return values.at(values.size() / 2);
}

Measurement Compare(const Work& measured, const Work& baseline, int runs) {
  return CompareTimes([&] { return Milliseconds(measured); }, [&] { return Milliseconds(baseline); }, runs);
}

Measurement CompareTimes(const std::function<double()>& measured, const std::function<double()>& baseline, int runs) {
  measured();
  baseline();
  std::vector<double> values;
  std::vector<double> baselines;
  for (int run = 0; run < runs; ++run) {
    values.push_back(measured());
    baselines.push_back(baseline());
  }
  return {Median(values), Median(baselines)};
}

Benchmark::Benchmark(std::string_view name, double limit, std::function<Measurement()> measure) {
  // emplace keeps the first entry of a name, so names must be unique across all source files.
  Registry().emplace(name, Entry{limit, std::move(measure)});
}

}  // namespace bench

int wmain(int argc, wchar_t** argv) {
  const std::string prefix = argc > 1 ? WideToUtf8(argv[1]) : "";
  int run = 0;
  int missed = 0;
  for (const auto& [name, entry] : bench::Registry()) {
    if (!name.starts_with(prefix)) continue;
    ++run;
    if (!bench::Run(name, entry)) ++missed;
    std::fflush(stdout);
  }
  if (run == 0) std::printf("No benchmark begins with \"%s\".\n", prefix.c_str());
  return run == 0 || missed > 0 ? 1 : 0;
}
