// Replays saved inputs through a fuzz target without a fuzzing engine:
//   fuzz_replay TARGET INPUT...
// every file named, and every file below every folder named, in name order. A broken promise or
// a sanitizer report stops the run, so the CTest test fails on the input that caused it.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Every target's entry point, renamed from LLVMFuzzerTestOneInput when it is built for replay.
#define PL_FUZZ_TARGET(name) extern "C" int pl_fuzz_##name(const std::uint8_t*, std::size_t);
#include "ReplayTargets.inc"
#undef PL_FUZZ_TARGET

namespace {

struct ReplayTarget {
  const char* name;
  int (*run)(const std::uint8_t*, std::size_t);
};

const ReplayTarget kReplayTargets[] = {
#define PL_FUZZ_TARGET(name) {#name, pl_fuzz_##name},
#include "ReplayTargets.inc"
#undef PL_FUZZ_TARGET
};

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s TARGET INPUT...\n", argv[0]);
    return 2;
  }
  const auto target =
      std::find_if(std::begin(kReplayTargets), std::end(kReplayTargets),
                   [&](const ReplayTarget& t) { return std::strcmp(t.name, argv[1]) == 0; });
  if (target == std::end(kReplayTargets)) {
    std::fprintf(stderr, "no such fuzz target: %s\n", argv[1]);
    return 2;
  }
  std::vector<fs::path> inputs;
  for (int i = 2; i < argc; ++i) {
    const fs::path arg = argv[i];
    if (fs::is_directory(arg)) {
      for (const auto& entry : fs::recursive_directory_iterator(arg))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    } else if (fs::is_regular_file(arg)) {
      inputs.push_back(arg);
    } else {
      std::fprintf(stderr, "no such input: %s\n", argv[i]);
      return 2;
    }
  }
  std::sort(inputs.begin(), inputs.end());
  if (inputs.empty()) {
    std::fprintf(stderr, "no inputs to replay\n");
    return 2;
  }
  for (const auto& path : inputs) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::fprintf(stderr, "replaying %s (%zu bytes)\n", path.c_str(), bytes.size());
    // A copy of exactly the input's size, so that a read past its end is caught as in the fuzzer.
    std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
    target->run(copy.data(), copy.size());
  }
  std::printf("%zu inputs replayed\n", inputs.size());
  return 0;
}
