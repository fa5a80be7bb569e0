#include "platform/os/MainQueue.h"

#include <cstdlib>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/os/DebugReport.h"
#include "platform/os/Log.h"
#include "platform/os/Process.h"
#include "platform/os/RunLoop.h"

namespace os {

namespace {
DebugReport gViolation;
}  // namespace

void setMainThreadViolationHandler(std::function<void(const SourceLocation& where)> handler) {
  gViolation.setHandler(std::move(handler));
}

void assertMainThread(const SourceLocation& where) {
  if (RunLoop::isMainThread()) return;
  if (gViolation.report(where)) return;
  logError("Main-thread operation called off the main thread: %s (%s:%u)", where.function_name(),
           where.file_name(), static_cast<unsigned>(where.line()));
  std::abort();
}

void MainQueue::async(std::function<void()> block) {
  RunLoop::main().post(std::move(block));
}

void MainQueue::after(double seconds, std::function<void()> block) {
  RunLoop::main().postAfter(seconds, std::move(block));
}

void MainQueue::sync(const std::function<void()>& block) {
  if (RunLoop::isMainThread()) {
    block();
    return;
  }
  // Shared with the posted block, which may outlive this call when the wait is given up.
  struct Handoff {
    std::mutex mutex;
    std::condition_variable changed;
    bool started = false;
    bool done = false;
    bool abandoned = false;
  };
  auto handoff = std::make_shared<Handoff>();
  const std::function<void()>* target = &block;
  RunLoop::main().post([handoff, target] {
    {
      std::lock_guard<std::mutex> lock(handoff->mutex);
      if (handoff->abandoned) return;
      handoff->started = true;
    }
    (*target)();
    std::lock_guard<std::mutex> lock(handoff->mutex);
    handoff->done = true;
    handoff->changed.notify_all();
  });
  std::unique_lock<std::mutex> lock(handoff->mutex);
  for (;;) {
    if (handoff->changed.wait_for(lock, std::chrono::milliseconds(5),
                                  [&] { return handoff->done; })) {
      return;
    }
    // A reset on the main thread may be joining this very worker: a block that has not started
    // will never run, so waiting for it would hang both.
    if (!handoff->started && processResetting()) {
      handoff->abandoned = true;
      return;
    }
  }
}

bool MainQueue::isMainThread() {
  return RunLoop::isMainThread();
}
size_t MainQueue::pump() {
  return RunLoop::main().pump();
}
bool MainQueue::runUntil(const std::function<bool()>& done, double timeoutSeconds) {
  return RunLoop::main().runUntil(done, timeoutSeconds);
}

}  // namespace os
