#pragma once
// Records the main-thread assertions that fail while it lives, instead of stopping the process,
// and runs an operation on a worker thread to trip them. The assertion is compiled out when NDEBUG
// is defined, so tests that use this belong inside #ifndef NDEBUG.
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include "platform/os/SourceLocation.h"

#include "platform/os/MainQueue.h"

class MainThreadViolations {
 public:
  MainThreadViolations() {
    os::setMainThreadViolationHandler([this](const os::SourceLocation& where) {
      std::lock_guard<std::mutex> lock(mutex_);
      functions_.push_back(where.function_name());
    });
  }
  ~MainThreadViolations() { os::setMainThreadViolationHandler(nullptr); }
  MainThreadViolations(const MainThreadViolations&) = delete;
  MainThreadViolations& operator=(const MainThreadViolations&) = delete;

  // Runs `operation` on a new thread and waits for it; returns the functions whose assertion
  // failed meanwhile, first failure first.
  std::vector<std::string> offMainThread(const std::function<void()>& operation) {
    clear();
    std::thread worker(operation);
    worker.join();
    return functions();
  }
  // The same on this (the main) thread: nothing should be recorded.
  std::vector<std::string> onMainThread(const std::function<void()>& operation) {
    clear();
    operation();
    return functions();
  }

 private:
  void clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    functions_.clear();
  }
  std::vector<std::string> functions() {
    std::lock_guard<std::mutex> lock(mutex_);
    return functions_;
  }

  std::mutex mutex_;
  std::vector<std::string> functions_;
};
