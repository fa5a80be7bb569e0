#include "platform/os/MainQueue.h"

#include <future>

#include "platform/os/RunLoop.h"

namespace os {

void MainQueue::async(std::function<void()> block) { RunLoop::main().post(std::move(block)); }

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

bool MainQueue::isMainThread() { return RunLoop::isMainThread(); }
size_t MainQueue::pump() { return RunLoop::main().pump(); }
bool MainQueue::runUntil(const std::function<bool()>& done, double timeoutSeconds) {
  return RunLoop::main().runUntil(done, timeoutSeconds);
}

}  // namespace os
