#include "platform/os/MainQueue.h"

#include <cstdlib>
#include <future>

#include "platform/os/DebugReport.h"
#include "platform/os/Log.h"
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
  std::promise<void> done;
  auto future = done.get_future();
  RunLoop::main().post([&] {
    block();
    done.set_value();
  });
  future.wait();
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
