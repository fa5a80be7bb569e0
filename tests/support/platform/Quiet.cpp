#include "tests/support/platform/Quiet.h"

#include "platform/device/ObjectStorageClient.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UrlSession.h"
#include "tests/support/platform/FakeBackend.h"

namespace {

bool quiet(const FakeBackend* backend, double limitSeconds) {
  return os::MainQueue::runUntil(
      [&] {
        // A transfer posts its answer before it stops counting, a queue block whatever it posts
        // before it ends: once nothing else is on its way, a pump that runs nothing ends the wait.
        const size_t held = backend ? backend->holding() : 0;
        const auto transfers = [held] {
          return os::UrlSession::shared().transfersInFlight() > held ||
                 os::ObjectStorageClient::transfersInFlight() != 0;
        };
        if (transfers()) return false;
        if (os::DispatchQueue::blocksOnTheirWay() != 0) return false;
        // Work handed on is counted by its next holder before the last one lets go, but the counts
        // are read one after another: a block that started a transfer and ended between the two
        // reads above shows up in a second look at the transfers.
        if (transfers()) return false;
        return os::MainQueue::pump() == 0;
      },
      limitSeconds);
}

}  // namespace

bool waitUntilQuiet(double limitSeconds) {
  return quiet(nullptr, limitSeconds);
}

bool waitUntilQuiet(const FakeBackend& backend, double limitSeconds) {
  return quiet(&backend, limitSeconds);
}
