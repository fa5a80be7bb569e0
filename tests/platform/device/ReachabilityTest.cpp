#include "platform/device/Reachability.h"

#include <gtest/gtest.h>

#include "tests/support/platform/TestFixture.h"

namespace {

using ReachabilityTest = TestFixture;

TEST_F(ReachabilityTest, AHostHasItsOwnRouteElseTheDevicesRoute) {
  auto& reachability = os::Reachability::shared();
  reachability.setFlags(os::ReachabilityReachable | os::ReachabilityIsWWAN);
  EXPECT_EQ(reachability.flagsForHost("a.example"),
            os::ReachabilityReachable | os::ReachabilityIsWWAN);
  reachability.setFlagsForHost("a.example", 0u);
  reachability.setFlagsForHost("b.example", std::nullopt);
  EXPECT_EQ(reachability.flagsForHost("a.example"), 0u);
  EXPECT_EQ(reachability.flagsForHost("b.example"), std::nullopt);
  reachability.forgetHost("a.example");
  EXPECT_EQ(reachability.flagsForHost("a.example"),
            os::ReachabilityReachable | os::ReachabilityIsWWAN);
}

}  // namespace
