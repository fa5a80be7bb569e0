/*
 * Sets network flags by hand and checks how they are read back, per host and as a kind of network.
 * Both tests work on shared objects, Reachability for the flags and ReachabilityMonitor for the
 * status derived from them.
 */
#include "platform/device/Reachability.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/device/ReachabilityMonitor.h"
#include "tests/support/platform/TestFixture.h"

namespace {

using ReachabilityTest = TestFixture;

TEST_F(ReachabilityTest, AHostHasItsOwnRouteElseTheDevicesRoute) {
  auto& reachability = os::Reachability::shared();
  reachability.setFlags(os::ReachabilityReachable | os::ReachabilityIsWWAN);
  EXPECT_EQ(reachability.flagsForHost("a.example"),
            os::ReachabilityReachable | os::ReachabilityIsWWAN);
  // Zero flags mean a host known to be unreachable, while nullopt means that nothing is known.
  // Both count as a route of the host's own and hide the device's flags until the host is
  // forgotten.
  reachability.setFlagsForHost("a.example", 0u);
  reachability.setFlagsForHost("b.example", std::nullopt);
  EXPECT_EQ(reachability.flagsForHost("a.example"), 0u);
  EXPECT_EQ(reachability.flagsForHost("b.example"), std::nullopt);
  reachability.forgetHost("a.example");
  EXPECT_EQ(reachability.flagsForHost("a.example"),
            os::ReachabilityReachable | os::ReachabilityIsWWAN);
}

}  // namespace

namespace {

TEST_F(ReachabilityTest, TheMonitorKnowsTheKindOfNetworkOnlyWhileItMonitors) {
  using Status = os::NetworkReachabilityStatus;
  auto& monitor = os::ReachabilityMonitor::shared();
  auto& reachability = os::Reachability::shared();
  struct Case {
    std::optional<unsigned> flags;
    Status status;
  };
  // Reachable is not enough by itself: together with ConnectionRequired it counts as not
  // reachable.
  const Case cases[] = {
      {os::ReachabilityReachable, Status::ViaWiFi},
      {os::ReachabilityReachable | os::ReachabilityIsWWAN, Status::ViaWWAN},
      {0u, Status::NotReachable},
      {os::ReachabilityReachable | os::ReachabilityConnectionRequired, Status::NotReachable},
      {std::nullopt, Status::Unknown},
  };
  for (const auto& c : cases) {
    reachability.setFlags(c.flags);
    // The flags are already set, yet the status stays Unknown until monitoring starts. From the
    // second round on, this also checks that stopMonitoring put it back.
    EXPECT_EQ(monitor.networkReachabilityStatus(), Status::Unknown);
    monitor.startMonitoring();
    EXPECT_EQ(monitor.networkReachabilityStatus(), c.status);
    monitor.stopMonitoring();
  }
}

}  // namespace
