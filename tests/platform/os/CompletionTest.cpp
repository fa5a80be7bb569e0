/*
 * Checks that a completion runs at most once, that one destroyed or overwritten while still owed
 * is reported, and that main-thread operations report calls from other threads. The fixture
 * replaces both process-wide handlers with ones that append to its vectors, which the tests then
 * inspect. Tests that expect a report are built only without NDEBUG.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/os/Completion.h"
#include "platform/os/MainQueue.h"
#include "platform/os/RunLoop.h"
#include "platform/os/SourceLocation.h"

namespace {

// Records what the debug checks report instead of logging or stopping.
class DebugChecks : public ::testing::Test {
 protected:
  void SetUp() override {
    os::setDroppedCompletionHandler(
        [this](const os::SourceLocation& made) { dropped.push_back(made.line()); });
    os::setMainThreadViolationHandler(
        [this](const os::SourceLocation& where) { violations.push_back(where.function_name()); });
  }
  // The handlers capture this, so they must be cleared before the fixture is destroyed.
  void TearDown() override {
    os::setDroppedCompletionHandler(nullptr);
    os::setMainThreadViolationHandler(nullptr);
  }
  std::vector<unsigned> dropped;
  // Filled on worker threads without a lock, so a test may read it only after joining the worker.
  std::vector<std::string> violations;
};

TEST_F(DebugChecks, CompletionRunsAtMostOnce) {
  int runs = 0;
  // Adding the value shows which call ran: 2 means the first alone, 5 the second alone and 7 both.
  os::Completion<int> done([&](int value) { runs += value; });
  ASSERT_TRUE(done);
  done(2);
  done(5);
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(done);
  EXPECT_TRUE(dropped.empty());
}

TEST_F(DebugChecks, MovedCompletionIsOwedOnlyByItsNewHolder) {
  int runs = 0;
  os::Completion<> first([&] { ++runs; });
  os::Completion<> second(std::move(first));
  EXPECT_FALSE(first);  // NOLINT(bugprone-use-after-move): moved-from is empty by contract
  second();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(dropped.empty());
}

#ifndef NDEBUG
TEST_F(DebugChecks, DroppedCompletionIsReportedWithWhereItWasMade) {
  unsigned line = 0;
  {
    // The completion must stay on the very next line, since the expected number is this one plus
    // 1.
    line = os::SourceLocation::current().line() + 1;
    os::Completion<const std::string&> owed([](const std::string&) {});
  }
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_EQ(dropped[0], line);

  // Overwriting an owed completion drops it as well.
  os::Completion<> a([] {});
  a = os::Completion<>([] {});
  EXPECT_EQ(dropped.size(), 2u);
  // Runs the replacement, so that a owes nothing when it goes out of scope.
  a();
}

TEST_F(DebugChecks, DismissedAndEmptyCompletionsAreNotReported) {
  {
    os::Completion<> cancelled([] {});
    cancelled.dismiss();
  }
  { os::Completion<> none; }
  {
    os::Completion<> ran([] {});
    ran();
  }
  EXPECT_TRUE(dropped.empty());
}

TEST_F(DebugChecks, MainThreadOperationOffTheMainThreadFailsItsAssertion) {
  auto mainOnly = [] { OS_ASSERT_MAIN_THREAD(); };
  mainOnly();
  EXPECT_TRUE(violations.empty());
  std::thread worker(mainOnly);
  worker.join();
  ASSERT_EQ(violations.size(), 1u);
}

TEST_F(DebugChecks, DrivingTheRunLoopOffTheMainThreadFailsItsAssertion) {
  // Each of the three calls reports once, and since the recording handler returns, the worker
  // carries on to the next.
  std::thread worker([] {
    os::MainQueue::pump();
    os::RunLoop::main().pushMode(os::RunLoopMode::Tracking);
    os::RunLoop::main().popMode();
  });
  worker.join();
  ASSERT_EQ(violations.size(), 3u);
  EXPECT_NE(violations[0].find("RunLoop::pump"), std::string::npos) << violations[0];
  // The condition already holds, so a timeout of 0 is enough; on the main thread this adds no
  // report.
  EXPECT_TRUE(os::MainQueue::runUntil([] { return true; }, 0));
  EXPECT_EQ(violations.size(), 3u);
}

using DebugChecksDeathTest = DebugChecks;
TEST_F(DebugChecksDeathTest, DefaultViolationStopsTheProcess) {
  // Clearing the recording handler brings back the default, which ends the process. EXPECT_DEATH
  // runs its block in a child process, so the test program itself survives.
  os::setMainThreadViolationHandler(nullptr);
  EXPECT_DEATH(
      {
        std::thread worker([] { OS_ASSERT_MAIN_THREAD(); });
        worker.join();
      },
      "off the main thread");
}
#endif

}  // namespace
