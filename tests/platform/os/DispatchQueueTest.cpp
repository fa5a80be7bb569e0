#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/Clock.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "tests/support/platform/TestFixture.h"

namespace {

using Kind = os::DispatchQueue::Kind;

class DispatchQueueSync : public TestFixture {
 protected:
  static std::shared_ptr<os::DispatchQueue> make(Kind kind, const std::string& name) {
    return kind == Kind::Serial ? os::DispatchQueue::serial(name)
                                : os::DispatchQueue::concurrent(name);
  }
  // Long enough for a blocked caller to have queued itself, and for a fault to show.
  static void pause() { std::this_thread::sleep_for(std::chrono::milliseconds(30)); }
};

// Both kinds of sync run the block on the caller's own thread, as the queue's current block, and
// only after the blocks submitted before them.
TEST_F(DispatchQueueSync, RunsOnTheCallingThreadAsTheQueuesBlock) {
  struct Case {
    Kind kind;
    bool barrier;
  };
  for (const Case c : {Case{Kind::Serial, false}, Case{Kind::Serial, true},
                       Case{Kind::Concurrent, false}, Case{Kind::Concurrent, true}}) {
    SCOPED_TRACE(std::string(c.kind == Kind::Serial ? "serial" : "concurrent") +
                 (c.barrier ? " barrierSync" : " sync"));
    // Declared before the queue, so they outlive the block that its destructor waits for.
    os::Semaphore gate;
    std::atomic<bool> earlierDone{false};
    auto queue = make(c.kind, "plQueue");
    queue->async([&] {
      gate.wait();
      earlierDone = true;
    });
    std::thread::id ranOn;
    bool current = false, afterEarlier = false;
    std::string name;
    std::thread caller([&] {
      auto block = [&] {
        ranOn = std::this_thread::get_id();
        current = queue->isCurrent();
        name = os::DispatchQueue::currentName();
        afterEarlier = earlierDone;
      };
      c.barrier ? queue->barrierSync(block) : queue->sync(block);
      EXPECT_FALSE(queue->isCurrent());
    });
    const auto callerId = caller.get_id();
    pause();
    // A concurrent queue lets a plain sync run beside the blocked block.
    const bool mayPass = c.kind == Kind::Concurrent && !c.barrier;
    if (!mayPass) {
      EXPECT_EQ(ranOn, std::thread::id()) << "ran before the earlier block ended";
    }
    gate.signal();
    caller.join();
    EXPECT_EQ(ranOn, callerId);
    EXPECT_TRUE(current);
    EXPECT_EQ(name, "plQueue");
    if (!mayPass) {
      EXPECT_TRUE(afterEarlier);
    }
  }
}

// A barrier waits for the readers in flight and keeps the readers behind it waiting, whether the
// barrier or the readers run on their callers' threads.
TEST_F(DispatchQueueSync, BarriersOnCallingThreadsExcludeReaders) {
  auto queue = os::DispatchQueue::concurrent("plSingletonQueue");
  std::atomic<int> readers{0};
  std::atomic<int> writers{0};
  std::atomic<bool> overlap{false};
  int value = 0;
  auto read = [&] {
    ++readers;
    if (writers.load() != 0) overlap = true;
    std::this_thread::yield();
    --readers;
  };
  auto write = [&] {
    if (++writers != 1 || readers.load() != 0) overlap = true;
    std::this_thread::yield();
    ++value;
    --writers;
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i) {
        if (i % 10 == t) {
          queue->barrierSync(write);
        } else if (i % 10 == 9) {
          queue->barrierAsync(write);
        } else if (i % 2 == 0) {
          queue->sync(read);
        } else {
          queue->async(read);
        }
      }
    });
  }
  for (auto& t : threads) t.join();
  queue->drain();
  EXPECT_FALSE(overlap);
  EXPECT_EQ(value, 4 * 40);
}

// The block may let go of the queue's last owner; the queue ends after the sync, not under it.
TEST_F(DispatchQueueSync, QueueLetGoInsideASyncBlock) {
  for (Kind kind : {Kind::Serial, Kind::Concurrent}) {
    auto queue = make(kind, "q");
    bool ran = false;
    queue->sync([&] {
      queue.reset();
      ran = true;
    });
    EXPECT_TRUE(ran);
  }
}

// A worker waiting for the main queue while the main thread resets the process (which joins that
// worker) gives up the block instead of hanging both; the block never runs.
TEST_F(DispatchQueueSync, AResetLetsGoABlockWaitingForTheMainQueue) {
  std::atomic<bool> waiting{false};
  std::atomic<bool> ran{false};
  std::atomic<bool> returned{false};
  os::DispatchQueue::global()->async([&] {
    waiting = true;
    os::MainQueue::sync([&] { ran = true; });
    returned = true;
  });
  while (!waiting) std::this_thread::yield();
  pause();  // the worker is now inside sync, its block posted
  os::resetProcess();
  EXPECT_TRUE(returned);
  EXPECT_FALSE(ran);
  os::MainQueue::pump();
  EXPECT_FALSE(ran);
}

// A suspended queue starts nothing until its suspensions are all resumed; then the blocks run in
// the order they came, on workers or, inline, on the resuming thread.
class DispatchQueueSuspension : public TestFixture {};

TEST_F(DispatchQueueSuspension, InlineBlocksWaitForTheLastResume) {
  os::DispatchQueue::setInline(true);
  for (Kind kind : {Kind::Serial, Kind::Concurrent}) {
    auto queue =
        kind == Kind::Serial ? os::DispatchQueue::serial("q") : os::DispatchQueue::concurrent("q");
    std::vector<std::string> ran;
    queue->suspend();
    queue->suspend();
    queue->async([&] { ran.push_back("first"); });
    queue->barrierAsync([&] { ran.push_back("barrier"); });
    queue->after(1, [&] { ran.push_back("later"); });
    os::Clock::advance(1);
    queue->resume();
    EXPECT_TRUE(ran.empty()) << "one suspension is still standing";
    std::thread::id ranOn;
    queue->async([&] {
      ranOn = std::this_thread::get_id();
      ran.push_back("last");
    });
    queue->resume();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "barrier", "later", "last"}));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    queue->resume();  // nothing left to resume: no effect
    queue->async([&] { ran.push_back("after"); });
    EXPECT_EQ(ran.back(), "after");
  }
}

// A block submitted while suspended sees what was done before the resume: it cannot have run
// earlier. Sync callers wait behind it.
TEST_F(DispatchQueueSuspension, ThreadedBlocksRunAfterTheResume) {
  for (Kind kind : {Kind::Serial, Kind::Concurrent}) {
    auto queue =
        kind == Kind::Serial ? os::DispatchQueue::serial("q") : os::DispatchQueue::concurrent("q");
    std::mutex mutex;
    std::string state = "before";
    std::vector<std::string> seen;
    queue->suspend();
    for (int i = 0; i < 3; ++i)
      queue->barrierAsync([&] {
        std::lock_guard<std::mutex> lock(mutex);
        seen.push_back(state);
      });
    {
      std::lock_guard<std::mutex> lock(mutex);
      state = "resumed";
    }
    std::atomic<bool> syncRan{false};
    std::thread caller([&] { queue->sync([&] { syncRan = true; }); });
    queue->resume();
    caller.join();
    queue->drain();
    EXPECT_TRUE(syncRan);
    EXPECT_EQ(seen, (std::vector<std::string>(3, "resumed")));
  }
}

}  // namespace
