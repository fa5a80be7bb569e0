// The guard that keeps an action from being sent twice: busy from its begin until its ticket
// ends, by an answer or by the last holder of the ticket going (an answer that never comes).
#include "ui/base/PLBusyGuard.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/os/MainQueue.h"
#include "tests/support/platform/TestFixture.h"

namespace {

class PLBusyGuardTest : public TestFixture {};

TEST_F(PLBusyGuardTest, ASecondBeginWaitsUntilTheActionEnds) {
  struct Case {
    const char* name;
    std::function<void(PLBusyGuard::TicketPtr&)> end;
  };
  const Case cases[] = {
      {"an answer", [](PLBusyGuard::TicketPtr& t) { t->done(); }},
      {"the callbacks dropped unanswered", [](PLBusyGuard::TicketPtr& t) { t.reset(); }},
      {"an answer through ending()",
       [](PLBusyGuard::TicketPtr& t) {
         std::string told;
         auto failure = PLBusyGuard::ending(
             t, [&](const std::optional<std::string>& message) { told = message.value_or(""); });
         std::function<void(const std::optional<std::string>&)> callback = failure;
         callback(std::string("失败"));
         EXPECT_EQ(told, "失败");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PLBusyGuard guard;
    auto ticket = guard.begin();
    ASSERT_NE(ticket, nullptr);
    EXPECT_TRUE(guard.busy());
    EXPECT_EQ(guard.begin(), nullptr);
    c.end(ticket);
    EXPECT_FALSE(guard.busy());
    EXPECT_NE(guard.begin(), nullptr);
  }
}

TEST_F(PLBusyGuardTest, AnEndedTicketLeavesTheNextActionBusy) {
  PLBusyGuard guard;
  auto first = guard.begin();
  first->done();
  auto second = guard.begin();
  ASSERT_NE(second, nullptr);
  first->done();
  first.reset();
  EXPECT_TRUE(guard.busy());
}

TEST_F(PLBusyGuardTest, ATicketMayOutliveItsGuardOrGoOnAnotherThread) {
  PLBusyGuard::TicketPtr orphan;
  {
    PLBusyGuard gone;
    orphan = gone.begin();
  }
  orphan->done();
  orphan.reset();

  PLBusyGuard guard;
  auto ticket = guard.begin();
  std::thread([t = std::move(ticket)]() mutable { t.reset(); }).join();
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return !guard.busy(); }));
}

}  // namespace
