// The benchmark program's entry: runs the benchmarks with the console reporter, then prints one
// line per benchmark/baseline pair (see Baseline.h).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "benchmarks/Baseline.h"

namespace {

struct Pair {
  std::string benchmark;
  std::string baseline;
  double aim;
};

std::vector<Pair>& pairs() {
  static std::vector<Pair> all;
  return all;
}

// Collects each repetition's real time per iteration while the console shows the run as usual.
class BaselineReporter final : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, as the library's own console output does by default.
  BaselineReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
      seconds_[name].push_back(run.real_accumulated_time / static_cast<double>(run.iterations));
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void printRatios() const {
    for (const auto& pair : pairs()) {
      auto measured = median(pair.benchmark);
      auto baseline = median(pair.baseline);
      if (measured.count == 0 || baseline.count == 0) continue;
      const double ratio = measured.value / baseline.value;
      std::printf("%s / %s: %.2fx (medians of %zu and %zu runs: %s vs %s; aim <= %gx)%s\n",
                  pair.benchmark.c_str(), pair.baseline.c_str(), ratio, measured.count,
                  baseline.count, text(measured.value).c_str(), text(baseline.value).c_str(),
                  pair.aim, ratio > pair.aim ? " ABOVE AIM" : "");
    }
    std::fflush(stdout);
  }

 private:
  struct Median {
    double value = 0;
    size_t count = 0;
  };

  Median median(const std::string& name) const {
    auto it = seconds_.find(name);
    if (it == seconds_.end() || it->second.empty()) return {};
    std::vector<double> v = it->second;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return {n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2, n};
  }

  static std::string text(double seconds) {
    char buf[32];
    if (seconds >= 1e-3)
      std::snprintf(buf, sizeof buf, "%.3f ms", seconds * 1e3);
    else
      std::snprintf(buf, sizeof buf, "%.1f us", seconds * 1e6);
    return buf;
  }

  std::map<std::string, std::vector<double>> seconds_;
};

}  // namespace

namespace plbench {

bool compareWithBaseline(const std::string& benchmark, const std::string& baseline, double aim) {
  pairs().push_back({benchmark, baseline, aim});
  return true;
}

}  // namespace plbench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  BaselineReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}
