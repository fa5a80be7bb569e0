#include "platform/os/Random.h"

#include <limits>
#include <mutex>
#include <random>

#include "platform/os/Process.h"

namespace os {

namespace {

// Dropped by a process reset, so each fresh process starts unpredictable again.
struct Source {
  Source() : engine(std::random_device{}()) {}
  std::mutex mutex;
  std::mt19937_64 engine;
};

}  // namespace

std::uint64_t Random::uniform(std::uint64_t upperBound) {
  if (upperBound == 0) return 0;
  auto source = Singleton<Source>::shared();
  std::lock_guard<std::mutex> lock(source->mutex);
  // Draws above the last whole multiple of the bound are drawn again, so no value is favoured.
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  const std::uint64_t limit = kMax - (kMax % upperBound + 1) % upperBound;
  std::uint64_t drawn = 0;
  do {
    drawn = source->engine();
  } while (drawn > limit);
  return drawn % upperBound;
}

void Random::seed(std::uint64_t value) {
  auto source = Singleton<Source>::shared();
  std::lock_guard<std::mutex> lock(source->mutex);
  source->engine.seed(value);
}

}  // namespace os
