// The observable value: who hears a set, and that an observation ends with its subscription
// whichever of the two goes first.
#include "platform/os/Observable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(Observable, EveryObserverHearsEverySetUntilItsSubscriptionEnds) {
  os::Observable<double> height;
  std::vector<double> first, second;
  auto a = height.observe([&](double v) { first.push_back(v); });
  {
    auto b = height.observe([&](double v) { second.push_back(v); }, true);
    height.set(80);
    height.set(80);
  }
  height.set(126);
  a.reset();
  height.set(0);
  EXPECT_EQ(first, (std::vector<double>{80, 80, 126}));
  EXPECT_EQ(second, (std::vector<double>{0, 80, 80}));
  EXPECT_EQ(height.value(), 0);
  EXPECT_EQ(height.observerCount(), 0u);
}

TEST(Observable, ASubscriptionMayOutliveTheValueAndMayEndItselfWhileTold) {
  os::Subscription kept;
  {
    auto value = std::make_unique<os::Observable<int>>(1);
    int heard = 0;
    os::Subscription self;
    self = value->observe([&](int) {
      ++heard;
      self.reset();
    });
    kept = value->observe([](int) {});
    value->set(2);
    value->set(3);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(value->observerCount(), 1u);
  }
  EXPECT_TRUE(kept.active());
  kept.reset();  // the value has gone: nothing to remove, nothing to crash
  EXPECT_FALSE(kept.active());
}

}  // namespace
