#pragma once
// Pairs a benchmark with the baseline it is measured against in the same run. At the end of the
// run the program prints, for every pair whose two sides ran, the ratio of the medians of their
// repetitions' real time per iteration, next to the aim.
#include <string>

namespace plbench {

// Repetitions of each side of a pair. A pair's repetitions run interleaved in a random order, and
// its ratio is of their medians: a slow moment of the shared machine then falls on a few runs of
// either side instead of on one side's only run.
constexpr int kPairRepetitions = 7;

// Call once per pair, e.g. from a namespace-scope initialiser beside the benchmarks. Names are
// the benchmark's registered name ("BM_Foo", or "BM_Foo/1" with an argument).
bool compareWithBaseline(const std::string& benchmark, const std::string& baseline, double aim);

}  // namespace plbench
