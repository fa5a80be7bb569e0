// The benchmark program's entry: runs the benchmarks with the console reporter, then prints one
// line per benchmark/baseline pair (see Baseline.h).
//
// The benchmarks tied to each other by pairs run as one group each, the repetitions of a group's
// benchmarks in a random order among themselves: on a shared machine the load drifts, and a pair
// measured one side after the other compared two loads. The groups and the other benchmarks keep
// their registered order; interleaving every benchmark with every other made the whole run several
// times longer.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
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

  // The machine's description once, not once per group; each group has its own header.
  bool ReportContext(const Context& context) override {
    if (!contextShown_) {
      contextShown_ = true;
      return ConsoleReporter::ReportContext(context);
    }
    name_field_width_ = context.name_field_width;
    printed_header_ = false;
    prev_counters_.clear();
    return true;
  }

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
  bool contextShown_ = false;
};

// The benchmarks tied to each other by pairs, each group's names in the order first named.
std::vector<std::vector<std::string>> pairGroups() {
  std::vector<std::vector<std::string>> groups;
  auto groupOf = [&](const std::string& name) -> long {
    for (size_t g = 0; g < groups.size(); ++g)
      if (std::find(groups[g].begin(), groups[g].end(), name) != groups[g].end())
        return static_cast<long>(g);
    return -1;
  };
  for (const auto& pair : pairs()) {
    const long a = groupOf(pair.benchmark);
    const long b = groupOf(pair.baseline);
    if (a < 0 && b < 0) {
      groups.push_back({pair.benchmark, pair.baseline});
    } else if (a < 0) {
      groups[static_cast<size_t>(b)].push_back(pair.benchmark);
    } else if (b < 0) {
      groups[static_cast<size_t>(a)].push_back(pair.baseline);
    } else if (a != b) {
      auto& into = groups[static_cast<size_t>(std::min(a, b))];
      auto& from = groups[static_cast<size_t>(std::max(a, b))];
      into.insert(into.end(), from.begin(), from.end());
      groups.erase(groups.begin() + std::max(a, b));
    }
  }
  return groups;
}

// The program's own name: the library keeps the first argument of every initialisation as the
// name it shows.
char* program = nullptr;

// Sets one of the library's flags, which have no setters of their own.
void setFlag(const std::string& flag) {
  std::string text = flag;
  char* args[] = {program, text.data(), nullptr};
  int count = 2;
  benchmark::Initialize(&count, args);
}

// The run names ("BM_Foo/45/repeats:5/real_time") of the benchmarks the filter chooses, in
// their registered order.
std::vector<std::string> chosenRuns() {
  std::ostringstream listing;
  benchmark::ConsoleReporter lister(benchmark::ConsoleReporter::OO_None);
  lister.SetOutputStream(&listing);
  lister.SetErrorStream(&listing);
  setFlag("--benchmark_list_tests=true");
  benchmark::RunSpecifiedBenchmarks(&lister);
  setFlag("--benchmark_list_tests=false");
  std::vector<std::string> runs;
  std::istringstream lines(listing.str());
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line.find(' ') == std::string::npos) runs.push_back(line);
  // Nothing chosen: the library's own message says why.
  if (runs.empty()) std::fputs(listing.str().c_str(), stderr);
  return runs;
}

// A filter (POSIX extended, as the library reads it) matching exactly the runs named.
std::string exactly(const std::vector<std::string>& runs) {
  std::string alternatives;
  for (const auto& run : runs) {
    if (!alternatives.empty()) alternatives += '|';
    for (char c : run) {
      if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos)
        alternatives += '\\';
      alternatives += c;
    }
  }
  return "^(" + alternatives + ")$";
}

// Whether a run is of the named benchmark ("BM_Foo" or "BM_Foo/45").
bool runOf(const std::string& run, const std::string& name) {
  return run.rfind(name, 0) == 0 && (run.size() == name.size() || run[name.size()] == '/');
}

}  // namespace

namespace plbench {

bool compareWithBaseline(const std::string& benchmark, const std::string& baseline, double aim) {
  pairs().push_back({benchmark, baseline, aim});
  return true;
}

}  // namespace plbench

int main(int argc, char** argv) {
  program = argv[0];
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Listing is the library's own work.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--benchmark_list_tests", 0) == 0 && arg != "--benchmark_list_tests=false") {
      benchmark::RunSpecifiedBenchmarks();
      return 0;
    }
  }
  BaselineReporter reporter;
  // The chosen benchmarks in their registered order, a pair's group where its first benchmark
  // stands, so that the benchmarks of one fixture still run together.
  const std::vector<std::string> runs = chosenRuns();
  const auto groups = pairGroups();
  std::vector<bool> done(runs.size(), false);
  std::vector<std::string> plain;
  const auto runPlain = [&] {
    if (plain.empty()) return;
    setFlag("--benchmark_enable_random_interleaving=false");
    benchmark::RunSpecifiedBenchmarks(&reporter, exactly(plain));
    plain.clear();
  };
  for (size_t i = 0; i < runs.size(); ++i) {
    if (done[i]) continue;
    const auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& names) {
      return std::any_of(names.begin(), names.end(),
                         [&](const std::string& name) { return runOf(runs[i], name); });
    });
    if (group == groups.end()) {
      plain.push_back(runs[i]);
      continue;
    }
    runPlain();
    std::vector<std::string> members;
    for (size_t j = i; j < runs.size(); ++j) {
      if (done[j] || std::none_of(group->begin(), group->end(),
                                  [&](const std::string& name) { return runOf(runs[j], name); }))
        continue;
      done[j] = true;
      members.push_back(runs[j]);
    }
    setFlag("--benchmark_enable_random_interleaving=true");
    benchmark::RunSpecifiedBenchmarks(&reporter, exactly(members));
  }
  runPlain();
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}
