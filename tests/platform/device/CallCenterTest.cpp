/*
 * Sends call events through a call centre and checks that the handler set last receives them in
 * order, away from the main thread. The handler writes into a shared, locked record, which the
 * test reads after draining the centre's queue.
 */
#include "platform/device/CallCenter.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "platform/os/MainQueue.h"
#include "tests/support/platform/TestFixture.h"

namespace {

using CallCenterTest = TestFixture;

// Written on the centre's queue and read by the test, hence the mutex. The flag stays true once a
// single event has arrived on the main thread.
struct Heard {
  std::mutex mutex;
  std::vector<os::CallState> states;
  std::vector<std::string> ids;
  bool onMain = false;
};

TEST_F(CallCenterTest, EventsReachTheCurrentHandlerInOrderOffTheMainThread) {
  os::CallCenter center;
  auto heard = std::make_shared<Heard>();
  center.setCallEventHandler([](const os::Call&) { ADD_FAILURE() << "replaced handler ran"; });
  center.setCallEventHandler([heard](const os::Call& call) {
    std::lock_guard<std::mutex> lock(heard->mutex);
    heard->states.push_back(call.callState);
    heard->ids.push_back(call.callID);
    heard->onMain = heard->onMain || os::MainQueue::isMainThread();
  });
  center.deliverCallEvent({"a", os::CallState::Dialing});
  center.deliverCallEvent({"a", os::CallState::Connected});
  center.deliverCallEvent({"b", os::CallState::Incoming});
  // Delivery is asynchronous; without the drain the record could be read before the events arrive.
  center.queue()->drain();

  std::lock_guard<std::mutex> lock(heard->mutex);
  EXPECT_EQ(heard->states,
            (std::vector<os::CallState>{os::CallState::Dialing, os::CallState::Connected,
                                        os::CallState::Incoming}));
  EXPECT_EQ(heard->ids, (std::vector<std::string>{"a", "a", "b"}));
  EXPECT_FALSE(heard->onMain);
}

}  // namespace
