// A benchmark is the ratio of two values measured in one run, so it means the same on any machine.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace bench {

struct Measurement {
  double value;
  double baseline;
  std::string_view unit = "ms";
};

using Work = std::function<void()>;

double Milliseconds(const Work& work);
double Median(std::vector<double> values);
// The median times of both, run in turns after one run each to warm up.
Measurement Compare(const Work& measured, const Work& baseline, int runs = 15);
// The same for work that times itself, in order to leave its preparation out.
Measurement CompareTimes(const std::function<double()>& measured, const std::function<double()>& baseline,
                         int runs = 15);

// Define one at namespace scope: const bench::Benchmark read{"store.read", 8, MeasureRead};
// `measure` must check that the work succeeded (host::Require), as failing is usually fast.
struct Benchmark {
  Benchmark(std::string_view name, double limit, std::function<Measurement()> measure);
};

}  // namespace bench
