// The random source: bounded draws, and seeding that makes them repeatable.
#include "platform/os/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/support/platform/TestFixture.h"

namespace {

struct RandomTest : TestFixture {
  static std::vector<std::uint64_t> draws(std::uint64_t bound, int count) {
    std::vector<std::uint64_t> out;
    for (int i = 0; i < count; ++i) out.push_back(os::Random::uniform(bound));
    return out;
  }
};

TEST_F(RandomTest, DrawsStayBelowTheBoundAndReachEveryValue) {
  // A fixed seed makes the coverage check below repeatable instead of a matter of luck.
  os::Random::seed(7);
  // The last bound lies just above half the 64-bit range, far too large for 400 draws to cover, so
  // only the limit is checked for it.
  for (std::uint64_t bound : {1ULL, 2ULL, 3ULL, 10ULL, (1ULL << 63) + 1}) {
    SCOPED_TRACE(bound);
    std::set<std::uint64_t> seen;
    for (auto value : draws(bound, 400)) {
      EXPECT_LT(value, bound);
      seen.insert(value);
    }
    if (bound <= 10) EXPECT_EQ(seen.size(), bound);
  }
  // No value lies below 0, so this bound is a special case that answers 0.
  EXPECT_EQ(os::Random::uniform(0), 0u);
}

TEST_F(RandomTest, TheSameSeedGivesTheSameDraws) {
  os::Random::seed(42);
  const auto first = draws(1000, 20);
  // Drawing from another seed in between shows that reseeding discards the generator's current
  // state.
  os::Random::seed(43);
  const auto other = draws(1000, 20);
  os::Random::seed(42);
  EXPECT_EQ(draws(1000, 20), first);
  EXPECT_NE(other, first);
}

}  // namespace
